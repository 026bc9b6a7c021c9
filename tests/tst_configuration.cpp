// Build-time settings, and a broken backend address stopping the program at
// the first request (checked in a child process).

#include "backend/configuration.h"
#include "backend/network.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString writeInfo(const QTemporaryDir &dir, const QByteArray &json)
{
    QFile file(dir.filePath(QStringLiteral("info.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void valueOrFault_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected"); // or the error's name
        QTest::newRow("blanks kept") << QByteArray("{\"BACKEND_URL\": \"  http://x/ \\t\"}") << "  http://x/ \t";
        QTest::newRow("missing") << QByteArray("{\"OTHER\": \"x\"}") << "missingKey";
        QTest::newRow("null") << QByteArray("{\"BACKEND_URL\": null}") << "invalidValue";
        QTest::newRow("number") << QByteArray("{\"BACKEND_URL\": 8080}") << "invalidValue";
        QTest::newRow("unreadable file") << QByteArray("not json") << "missingKey";
    }

    void valueOrFault()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        qputenv("STINT_INFO_FILE", writeInfo(m_dir, json).toLocal8Bit());
        const QString key = QStringLiteral("BACKEND_URL");
        try {
            QCOMPARE(Configuration::value(key), expected);
            QCOMPARE(Configuration::text(key, QStringLiteral("-")), expected);
        } catch (Configuration::Error thrown) {
            QCOMPARE(QString::fromLatin1(Configuration::errorName(thrown)), expected);
            QCOMPARE(Configuration::text(key, QStringLiteral("-")), QStringLiteral("-"));
        }
    }

    void requestsGoToTheRootOfTheBase_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "http://127.0.0.1:8080"
                               << "http://127.0.0.1:8080/api/v1/tasks";
        QTest::newRow("path, query and fragment dropped") << "https://api.example.com:444/a/b?x=1#top"
                                                          << "https://api.example.com:444/api/v1/tasks";
    }

    void requestsGoToTheRootOfTheBase()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("BACKEND_URL"), base}}).toJson();
        qputenv("STINT_INFO_FILE", writeInfo(m_dir, json).toLocal8Bit());
        QCOMPARE(Network::backendRequest(QStringLiteral("/api/v1/tasks")).url().toString(), expected);
    }

    void brokenBaseStopsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("report");
        QTest::newRow("missing key") << QByteArray("{}") << "Configuration: BACKEND_URL: missingKey";
        // Shown without the password, and without raw control characters.
        QTest::newRow("credentials") << QByteArray("{\"BACKEND_URL\": \"http://al:s3cret@exa mple.com/x\"}")
                                     << "\"http://exa mple.com/x\" is not a URL";
        QTest::newRow("control character")
                << QByteArray("{\"BACKEND_URL\": \"http://a\\u001bb\"}") << "\"http://a\\x1bb\" is not a URL";
    }

    void brokenBaseStopsTheProgram()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, report);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("STINT_CONFIGURATION_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("STINT_INFO_FILE"), writeInfo(m_dir, json));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_abort=0")); // the abort is no ASan report
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        const QString stderrText = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(stderrText.contains(report), qPrintable(stderrText));
        QVERIFY(!stderrText.contains(QLatin1String("s3cret")));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("STINT_CONFIGURATION_CHILD")) {
        Network::backendRequest(QStringLiteral("/api/v1/tasks")); // where a bad setting surfaces
        return 0;
    }
    TestConfiguration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configuration.moc"
