// The settings and the order of their sources, and a broken backend address
// stopping the program at the first request (checked in a child process);
// the "Connect Google" form: what it refuses and why, when it shows, and where
// the secret goes (the keyring, or memory when there is none; never a plain
// file).

#include "accounts/googleclient.h"
#include "accounts/tokenstore.h"
#include "backend/configuration.h"
#include "backend/network.h"
#include "support/stdoutcapture.h"
#include "ui/googleclientform.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString goodId = u"1234-abc.apps.googleusercontent.com"_s;

void writeFile(const QString &path, const QByteArray &json)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

QByteArray client(const char *id, const char *secret)
{
    return QByteArray("{\"GOOGLE_CLIENT_ID\": \"") + id + "\", \"GOOGLE_CLIENT_SECRET\": \"" + secret + "\"}";
}

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir, m_home;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The sources, each left out when empty: STINT_INFO_FILE, the two system
    // folders of XDG_CONFIG_DIRS (the first one named first), the user's.
    void writeSources(const QByteArray &info, const QByteArray &system1 = {}, const QByteArray &system2 = {},
                      const QByteArray &user = {})
    {
        QDir(path(QStringLiteral("sources"))).removeRecursively();
        const QString root = path(QStringLiteral("sources/"));
        const QList<std::pair<QString, QByteArray>> files = {{root + "info.json", info},
                                                             {root + "system1/stint/stint.json", system1},
                                                             {root + "system2/stint/stint.json", system2},
                                                             {root + "user/stint/stint.json", user}};
        for (const auto &[file, json] : files) {
            if (!json.isEmpty())
                writeFile(file, json);
        }
        qputenv("STINT_INFO_FILE", (root + "info.json").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", (root + "system1:" + root + "system2").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root + "user").toLocal8Bit());
    }

    // A loaded client, and the form on it.
    struct Form
    {
        GoogleClient client;
        GoogleClientForm form;
        explicit Form(TokenStore *store) : client(store)
        {
            bool loaded = false;
            client.load([&] { loaded = true; });
            if (!QTest::qWaitFor([&] { return loaded; }, 5000))
                qFatal("the client did not load");
            form.setClient(&client);
        }
    };

private Q_SLOTS:
    // First, while no settings file names a client; the entered one lives
    // in m_home.
    void initTestCase()
    {
        qputenv("STINT_INFO_FILE", m_home.filePath(u"none.json"_s).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(u"config"_s).toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("StintTest"));
        QCoreApplication::setApplicationName(QStringLiteral("StintConfiguration"));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("reason"); // empty: saved
        QTest::newRow("no id") << u" "_s << u"s"_s << u"Enter the client ID."_s;
        QTest::newRow("a project name") << u"my-project"_s << u"s"_s
                                        << u"A client ID ends in .apps.googleusercontent.com."_s;
        QTest::newRow("another host") << goodId + u".example.com"_s << u"s"_s
                                      << u"A client ID ends in .apps.googleusercontent.com."_s;
        QTest::newRow("no secret") << goodId << u" \t"_s << u"Enter the client secret."_s;
        QTest::newRow("pasted with blanks") << u" %1\n"_s.arg(goodId) << u" GOCSPX-x "_s << QString();
    }

    // Refused with one line saying why, or kept (without the blanks), after
    // which the form gives way to the sign-in button.
    void checks()
    {
        QFETCH(QString, id);
        QFETCH(QString, secret);
        QFETCH(QString, reason);
        MemoryTokenStore store;
        Form form(&store);
        QVERIFY(form.form.isShown());
        QCOMPARE(form.form.save(id, secret), reason.isEmpty());
        QCOMPARE(form.form.reason(), reason);
        QCOMPARE(form.form.isShown(), !reason.isEmpty());
        if (reason.isEmpty()) {
            QCOMPARE(form.client.settings().clientId, goodId);
            QCOMPARE(form.client.settings().clientSecret, u"GOCSPX-x"_s);
        }
        form.client.remove();
    }

    // "Google Client…" opens the form on a client that is set up; Cancel
    // closes it, Remove forgets the client (and says so, for the sign-out).
    void editAndRemove()
    {
        MemoryTokenStore store;
        Form form(&store);
        QVERIFY(form.form.save(goodId, u"s"_s));
        form.form.edit();
        QVERIFY(form.form.isShown() && form.form.isEditing());
        QVERIFY(!form.form.save(u"x"_s, u"s"_s));
        form.form.cancel();
        QVERIFY(!form.form.isShown());
        QCOMPARE(form.form.reason(), QString());
        QCOMPARE(form.client.clientId(), goodId);

        QSignalSpy removed(&form.client, &GoogleClient::removed);
        form.form.edit();
        form.form.remove();
        QCOMPARE(removed.count(), 1);
        QVERIFY(form.form.isShown() && !form.form.isEditing());
        QCOMPARE(form.client.clientId(), QString());
    }

    // Without a keyring the secret is kept for this run, said once, and is
    // found in no file; the next start asks for it again.
    void keyringAbsent()
    {
        StdoutCapture capture;
        KeychainTokenStore keyring(u"google-client-secret"_s, u"the Google client secret"_s);
        {
            Form form(&keyring);
            QVERIFY(form.form.save(goodId, u"GOCSPX-first"_s));
            QVERIFY(form.form.save(goodId, u"GOCSPX-second"_s));
            QTRY_COMPARE(capture.lines().size(), 1);
            QTest::qWait(200);
            QCOMPARE(capture.lines().size(), 1);
            Form sameRun(&keyring);
            QCOMPARE(sameRun.client.settings().clientSecret, u"GOCSPX-second"_s);
            QVERIFY(!sameRun.form.isShown());
        }
        for (QDirIterator files(m_home.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("GOCSPX"), qPrintable(file.fileName()));
        }
        MemoryTokenStore nextRun;
        Form next(&nextRun);
        QCOMPARE(next.client.clientId(), goodId);
        QVERIFY(next.form.isShown());
        next.client.remove();
    }
    void valueOrFault_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("expected"); // or the error's name
        QTest::newRow("blanks kept") << QByteArray("{\"BACKEND_URL\": \"  http://x/ \\t\"}") << QByteArray()
                                     << "  http://x/ \t";
        QTest::newRow("missing") << QByteArray("{\"OTHER\": \"x\"}") << QByteArray() << "missingKey";
        QTest::newRow("null") << QByteArray("{\"BACKEND_URL\": null}") << QByteArray() << "invalidValue";
        QTest::newRow("number") << QByteArray("{\"BACKEND_URL\": 8080}") << QByteArray() << "invalidValue";
        QTest::newRow("unreadable file") << QByteArray("not json") << QByteArray() << "missingKey";
        QTest::newRow("a later number") << QByteArray("{\"BACKEND_URL\": \"http://x/\"}")
                                        << QByteArray("{\"BACKEND_URL\": 1}") << "invalidValue";
    }

    void valueOrFault()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, user);
        QFETCH(QString, expected);
        StdoutCapture capture;
        writeSources(json, {}, {}, user);
        const QString key = QStringLiteral("BACKEND_URL");
        try {
            QCOMPARE(Configuration::value(key), expected);
            QCOMPARE(Configuration::text(key, QStringLiteral("-")), expected);
        } catch (Configuration::Error thrown) {
            QCOMPARE(QString::fromLatin1(Configuration::errorName(thrown)), expected);
            QCOMPARE(Configuration::text(key, QStringLiteral("-")), QStringLiteral("-"));
        }
    }

    // Later sources win key by key: the compiled-in settings (here the info
    // file), the system's files (the first folder of XDG_CONFIG_DIRS over the
    // next), the user's file, the client entered in the popover. A broken
    // file is skipped, said once.
    void sourcesInOrder_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QByteArray>("system1");
        QTest::addColumn<QByteArray>("system2");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("entered"); // id, or id/secret ("se" when not given)
        QTest::addColumn<QString>("expected"); // id/secret
        QTest::addColumn<int>("skippedLines");
        const QByteArray a = client("1-a", "sa"), b = client("1-b", "sb"), c = client("1-c", "sc"),
                         d = client("1-d", "sd"), none, secretOnly("{\"GOOGLE_CLIENT_SECRET\": \"sx\"}"),
                         broken("{\"GOOGLE_CLIENT_ID\""), array("[1]");
        const auto row = [](const char *name, const QByteArray &info, const QByteArray &system1,
                            const QByteArray &system2, const QByteArray &user, const char *entered,
                            const char *expected, int skippedLines = 0) {
            QTest::newRow(name) << info << system1 << system2 << user << QString::fromLatin1(entered)
                                << QString::fromLatin1(expected) << skippedLines;
        };
        row("compiled in", a, none, none, none, "", "1-a/sa");
        row("system over compiled in", a, none, b, none, "", "1-b/sb");
        row("first system folder first", a, c, b, none, "", "1-c/sc");
        row("user over system", a, c, b, d, "", "1-d/sd");
        row("key by key", a, secretOnly, none, none, "", "1-a/sx");
        row("entered over all", a, c, b, d, "1-e", "1-e/se");
        // Its secret missing from the keyring: never the files' secret.
        row("entered without its secret", a, none, none, d, "1-e/", "1-e/");
        row("broken user file skipped", a, none, b, broken, "", "1-b/sb", 1);
        row("not an object", a, array, none, none, "", "1-a/sa", 1);
    }

    void sourcesInOrder()
    {
        QFETCH(QByteArray, info);
        QFETCH(QByteArray, system1);
        QFETCH(QByteArray, system2);
        QFETCH(QByteArray, user);
        QFETCH(QString, entered);
        QFETCH(QString, expected);
        QFETCH(int, skippedLines);
        StdoutCapture capture;
        writeSources(info, system1, system2, user);
        MemoryTokenStore secretStore;
        GoogleClient googleClient(&secretStore);
        if (!entered.isEmpty())
            googleClient.save(entered.section(u'/', 0, 0),
                              entered.contains(u'/') ? entered.section(u'/', 1) : QStringLiteral("se"));
        for (int i = 0; i < 2; ++i) { // a broken file is said once
            const SignInSettings settings = googleClient.settings();
            QCOMPARE(settings.clientId + u'/' + settings.clientSecret, expected);
        }
        googleClient.remove();
        QCOMPARE(capture.lines().size(), skippedLines);
        if (skippedLines)
            QVERIFY2(capture.lines().first().startsWith(QStringLiteral("The settings in ") + path("sources/")),
                     qPrintable(capture.lines().first()));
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
        writeSources(QJsonDocument(QJsonObject{{QStringLiteral("BACKEND_URL"), base}}).toJson());
        QCOMPARE(Network::backendRequest(QStringLiteral("/api/v1/tasks")).url().toString(), expected);
    }

    // A base address that is there but unusable stops the program; none at
    // all does not (the app then runs its own backend).
    void brokenBaseStopsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("report"); // empty: no stop
        QTest::newRow("missing key") << QByteArray("{}") << "";
        QTest::newRow("not text") << QByteArray("{\"BACKEND_URL\": true}")
                                  << "Configuration: BACKEND_URL: invalidValue";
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
        writeSources(json);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("STINT_CONFIGURATION_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_abort=0")); // the abort is no ASan report
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        const QString stderrText = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), report.isEmpty() ? QProcess::NormalExit : QProcess::CrashExit);
        QVERIFY2(stderrText.contains(report), qPrintable(stderrText));
        QVERIFY(!stderrText.contains(QLatin1String("s3cret")));
    }
};

int main(int argc, char *argv[])
{
    // No session bus, so no keyring: the keyring of whoever runs the tests
    // stays untouched.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("STINT_CONFIGURATION_CHILD")) {
        Network::backendRequest(QStringLiteral("/api/v1/tasks")); // where a bad setting surfaces
        return 0;
    }
    TestConfiguration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configuration.moc"
