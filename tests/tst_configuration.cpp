// Build-time settings: a missing key and a value that is not text are told
// apart, text comes back exactly as stored, and a broken backend address stops
// the program at the first request (checked in a child process).

#include "backend/configuration.h"
#include "backend/network.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char childModeVariable[] = "STINT_CONFIGURATION_CHILD";

QString writeInfo(const QTemporaryDir &dir, const QByteArray &json)
{
    const QString path = dir.filePath(QStringLiteral("info.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    void useInfo(const QByteArray &json)
    {
        qputenv("STINT_INFO_FILE", writeInfo(m_dir, json).toLocal8Bit());
    }

    // Runs this executable in child mode against `json`; returns its stderr.
    QString runChild(const QByteArray &mode, const QByteArray &json, QProcess::ExitStatus *status)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childModeVariable), QString::fromLatin1(mode));
        env.insert(QStringLiteral("STINT_INFO_FILE"), writeInfo(m_dir, json));
        // A fatal error aborts; keep ASan from turning that into a report.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_abort=0"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(30000))
            qFatal("child did not finish");
        *status = child.exitStatus();
        return QString::fromLocal8Bit(child.readAllStandardError());
    }

private Q_SLOTS:
    // Text comes back exactly as stored; a missing key and a value that is
    // not text are told apart.
    void valueOrFault_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected"); // or the error's name
        QTest::newRow("address") << QByteArray("{\"BACKEND_URL\": \"https://api.example.com/\"}")
                                 << "https://api.example.com/";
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
        useInfo(json);
        try {
            QCOMPARE(Configuration::value(QStringLiteral("BACKEND_URL")), expected);
        } catch (Configuration::Error thrown) {
            QCOMPARE(QString::fromLatin1(Configuration::errorName(thrown)), expected);
        }
    }

    void requestsGoToTheRootOfTheBase_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/api/v1/tasks";
        QTest::newRow("path, query and fragment dropped") << "https://api.example.com:444/a/b?x=1#top"
                                                          << "https://api.example.com:444/api/v1/tasks";
    }

    void requestsGoToTheRootOfTheBase()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        useInfo(QJsonDocument(QJsonObject{{QStringLiteral("BACKEND_URL"), base}}).toJson());
        const QNetworkRequest request = Network::backendRequest(QStringLiteral("/api/v1/tasks"));
        QCOMPARE(request.url().toString(), expected);
    }

    void brokenBaseStopsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("report");
        QTest::newRow("missing key") << QByteArray("{}") << "Configuration: BACKEND_URL: missingKey";
        QTest::newRow("empty text") << QByteArray("{\"BACKEND_URL\": \"\"}") << "is not a URL";
        // Shown without the password, and without raw control characters.
        QTest::newRow("credentials") << QByteArray("{\"BACKEND_URL\": \"http://al:s3cret@exa mple.com/x\"}")
                                     << "\"http://exa mple.com/x\" is not a URL";
        QTest::newRow("control character") << QByteArray("{\"BACKEND_URL\": \"http://a\\u001bb\"}")
                                           << "\"http://a\\x1bb\" is not a URL";
    }

    void brokenBaseStopsTheProgram()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, report);
        QProcess::ExitStatus status = QProcess::NormalExit;
        const QString stderrText = runChild("request", json, &status);
        QCOMPARE(status, QProcess::CrashExit);
        QVERIFY2(stderrText.contains(report), qPrintable(stderrText));
        QVERIFY(!stderrText.contains(QLatin1String("s3cret")));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariable(childModeVariable) == u"request") {
        // Building the first request is where a bad setting surfaces.
        Network::backendRequest(QStringLiteral("/api/v1/tasks"));
        return 0;
    }
    TestConfiguration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configuration.moc"
