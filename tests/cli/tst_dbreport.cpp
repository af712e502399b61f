// The production record in a database, through the companion: the same
// tests on an SQLite file and on a PostgreSQL server of the test's own.
#include "cliprocess.h"
#include "pgserver.h"
#include "simulatorprocess.h"
#include "testfiles.h"

#include <QtSql>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

using Simulators = std::vector<std::unique_ptr<SimulatorProcess>>;

bool startSimulators(int count, Simulators* simulators, QStringList* ports)
{
    for (int i = 0; i < count; ++i) {
        simulators->push_back(std::make_unique<SimulatorProcess>());
        if (!simulators->back()->start()) {
            qWarning("simulator: %s", qPrintable(simulators->back()->errorString()));
            return false;
        }
        *ports << simulators->back()->portName();
    }
    return true;
}

} // namespace

class TestDbReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachDeviceHasItsRecordOnce_data();
    void eachDeviceHasItsRecordOnce();
    void aStoppedServerStopsNoShift();
    void aSilentServerHoldsNoRunLong();
    void refusedBeforeAnyDeviceIsTouched_data();
    void refusedBeforeAnyDeviceIsTouched();
    void aDatabaseCountsAsItsFile_data();
    void aDatabaseCountsAsItsFile();

private:
    QString target(const QString& backend) const;
    // The records' lines in the database, by id; empty (said) when it cannot be read.
    QMap<QString, QJsonObject> records(const QString& backend);
    bool exec(const QString& backend, const QString& statement);
    QString path(const QString& name) const { return m_dir->filePath(name); }

    PgServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
};

void TestDbReport::initTestCase()
{
    // Never skipped: a machine that cannot run the server fails here.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    qputenv("PGPASSFILE", QFile::encodeName(m_server.passFile()));
}

void TestDbReport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = path("program.app");
    QVERIFY(writeFile(m_program, readFile(QFINDTESTDATA("../../fuzz/corpus/configfile/filled.app"))));
    // A loaded machine (the sanitizers, tests side by side) may take longer to
    // sign in than a station waits; only the silent server's test holds to it.
    qputenv("PGCONNECT_TIMEOUT", "30");
}

void TestDbReport::cleanup()
{
    QVERIFY(exec("postgresql", "DROP TABLE IF EXISTS kvr210c_records, kvr210c_schema"));
    for (const QString& backend : QSqlDatabase::connectionNames()) {
        QSqlDatabase::removeDatabase(backend);
    }
}

QString TestDbReport::target(const QString& backend) const
{
    return backend == "sqlite" ? "sqlite:" + path("records.db") : m_server.url();
}

bool TestDbReport::exec(const QString& backend, const QString& statement)
{
    QSqlDatabase db = QSqlDatabase::contains(backend)
        ? QSqlDatabase::database(backend, false)
        : QSqlDatabase::addDatabase(backend == "sqlite" ? "QSQLITE" : "QPSQL", backend);
    if (backend == "sqlite") {
        db.setDatabaseName(path("records.db"));
    } else {
        db.setHostName(m_server.socketFolder());
        db.setUserName(PgServer::User);
        db.setDatabaseName("postgres");
        db.setConnectOptions("options='-c client_min_messages=warning'");
    }
    // Afresh each time: the server may have been restarted since.
    db.close();
    if (!db.open()) {
        qWarning("%s", qPrintable(db.lastError().text()));
        return false;
    }
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text() + db.lastError().text()));
        return false;
    }
    return true;
}

QMap<QString, QJsonObject> TestDbReport::records(const QString& backend)
{
    QMap<QString, QJsonObject> byId;
    if (!exec(backend, "SELECT 1")) {
        return byId;
    }
    QSqlQuery query(QSqlDatabase::database(backend));
    // Before the first run made the table, there are none.
    query.exec("SELECT id, station, slot, result, line FROM kvr210c_records");
    while (query.next()) {
        const QJsonObject line = QJsonDocument::fromJson(query.value(4).toString().toUtf8()).object();
        // The columns hold what the line holds.
        if (line["id"] != query.value(0).toString() || line["station"] != query.value(1).toString()
            || line["slot"] != query.value(2).toString() || line["result"] != query.value(3).toString()) {
            qWarning("a record's columns differ from its line: %s", qPrintable(query.value(4).toString()));
            return {};
        }
        byId.insert(query.value(0).toString(), line);
    }
    return byId;
}

void TestDbReport::eachDeviceHasItsRecordOnce_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("stations"); // processes at once
    QTest::addColumn<int>("devicesEach");
    for (const QString backend : {"sqlite", "postgresql"}) {
        QTest::addRow("%s, a store to 4", qPrintable(backend)) << backend << 1 << 4;
        QTest::addRow("%s, 4 stations of 8", qPrintable(backend)) << backend << 4 << 8;
    }
}

void TestDbReport::eachDeviceHasItsRecordOnce()
{
    QFETCH(QString, backend);
    QFETCH(int, stations);
    QFETCH(int, devicesEach);
    Simulators simulators;
    QStringList ports;
    QVERIFY(startSimulators(stations * devicesEach, &simulators, &ports));
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < stations; ++i) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(KVR_CLI_PATH,
                                {"store", m_program, "--port", ports.mid(i * devicesEach, devicesEach).join(','),
                                 "--report", target(backend), "--spool", path("spool.jsonl"), "--station-name",
                                 QStringLiteral("bench %1").arg(i)});
    }
    for (const auto& process : processes) {
        QVERIFY(process->waitForFinished(120000));
        QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
    }
    const QMap<QString, QJsonObject> stored = records(backend);
    QCOMPARE(stored.size(), stations * devicesEach);
    for (const QJsonObject& line : stored) {
        const qsizetype device = ports.indexOf(line["slot"].toString());
        QVERIFY2(device >= 0, qPrintable(line["slot"].toString()));
        QCOMPARE(line["station"].toString(), QStringLiteral("bench %1").arg(device / devicesEach));
        QCOMPARE(line["result"].toString(), QStringLiteral("stored"));
        ports[device].clear(); // once
    }
    QVERIFY(!QFile::exists(path("spool.jsonl")));
}

// The server stopped for maintenance in the middle of a shift, then started again.
void TestDbReport::aStoppedServerStopsNoShift()
{
    const QString backend = "postgresql";
    QProcess shift;
    shift.start(KVR_CLI_PATH,
                {"store", m_program, "--watch", "--port", path("a1") + "," + path("a2") + "," + path("a3"), "--report",
                 target(backend), "--spool", path("spool.jsonl")});
    QVERIFY(shift.waitForStarted());
    QByteArray err;
    // Waits until the device's record is in the database, or said to wait in the spool.
    const auto plugIn = [&](SimulatorProcess* device, const QString& slot, int inDatabase, int spooled) {
        return device->start() && QFile::link(device->portName(), path(slot))
            && QTest::qWaitFor(
                   [&] {
                       err += shift.readAllStandardError();
                       return err.count("waits in the spool") == spooled
                           && (inDatabase == 0 || records(backend).size() == inDatabase);
                   },
                   30000);
    };
    SimulatorProcess a1, a2, a3;
    QVERIFY2(plugIn(&a1, "a1", 1, 0), err.constData());
    QVERIFY(m_server.stop());
    QVERIFY2(plugIn(&a2, "a2", 0, 1), err.constData());
    const QByteArray spooled = readFile(path("spool.jsonl"));
    QCOMPARE(spooled.count('\n'), 1);
    QVERIFY(m_server.start());
    // The next device's record brings the spool along.
    QVERIFY2(plugIn(&a3, "a3", 3, 1), err.constData());
    ::kill(pid_t(shift.processId()), SIGINT);
    QVERIFY(shift.waitForFinished(10000));
    QCOMPARE(shift.exitCode(), 130);
    QVERIFY(readFile(path("spool.jsonl")).isEmpty());
    const QString out = QString::fromUtf8(shift.readAllStandardOutput());
    QVERIFY2(out.contains("Records the database did not take at once: 1, still in the spool: 0\n"), qPrintable(out));

    // A spool sent again (a crash before it was emptied) adds nothing.
    QVERIFY(writeFile(path("again.jsonl"), spooled));
    const CliRun push = runCli(KVR_CLI_PATH, {"report", "push", path("again.jsonl"), "--report", target(backend)});
    QVERIFY2(push.exitCode == 0, qPrintable(push.err));
    QCOMPARE(records(backend).size(), 3);
    QVERIFY(readFile(path("again.jsonl")).isEmpty());
}

// A server that takes connections and never answers: each attempt is given up
// within seconds, and the record waits in the spool.
void TestDbReport::aSilentServerHoldsNoRunLong()
{
    qunsetenv("PGCONNECT_TIMEOUT");
    SimulatorProcess device;
    QVERIFY(device.start());
    QVERIFY(m_server.pause(true));
    const CliRun run = runCli(KVR_CLI_PATH,
                              {"store", m_program, "--port", device.portName(), "--report", target("postgresql"),
                               "--spool", path("spool.jsonl")});
    QVERIFY(m_server.pause(false));
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.elapsedMs < 20000, qPrintable(QString::number(run.elapsedMs)));
    QCOMPARE(readFile(path("spool.jsonl")).count('\n'), 1);
}

void TestDbReport::refusedBeforeAnyDeviceIsTouched_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("report"); // empty: the backend's own
    QTest::addColumn<QString>("passFile"); // empty: the right one
    QTest::addColumn<bool>("newerTable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown kind") << "sqlite"
                                  << "mysql://kvr@host/db"
                                  << "" << false << "a database is sqlite:";
    QTest::newRow("password in the address") << "postgresql"
                                             << "postgresql://kvr:secret@localhost/db"
                                             << "" << false << "never given on the command line";
    QTest::newRow("empty password in the address") << "postgresql"
                                                   << "postgresql://kvr:@localhost/db"
                                                   << "" << false << "never given on the command line";
    QTest::newRow("password setting") << "postgresql"
                                      << "postgresql:///db?password=secret"
                                      << "" << false << "never given on the command line";
    QTest::newRow("no database named") << "postgresql"
                                       << "postgresql://kvr@localhost/"
                                       << "" << false << "name the database";
    QTest::newRow("refused password") << "postgresql"
                                      << ""
                                      << "wrong" << false << "refused the connection";
    QTest::newRow("newer table, sqlite") << "sqlite"
                                         << ""
                                         << "" << true << "newer kvr210c-cli";
    QTest::newRow("newer table, postgresql") << "postgresql"
                                             << ""
                                             << "" << true << "newer kvr210c-cli";
}

void TestDbReport::refusedBeforeAnyDeviceIsTouched()
{
    QFETCH(QString, backend);
    QFETCH(QString, report);
    QFETCH(QString, passFile);
    QFETCH(bool, newerTable);
    QFETCH(QString, reason);
    if (newerTable) {
        QVERIFY(exec(backend, "CREATE TABLE kvr210c_schema (version INTEGER NOT NULL)"));
        QVERIFY(exec(backend, "INSERT INTO kvr210c_schema (version) VALUES (99)"));
    }
    SimulatorProcess device;
    QVERIFY(device.start());
    const CliRun run = runCli(
        KVR_CLI_PATH,
        {"store", m_program, "--port", device.portName(), "--report", report.isEmpty() ? target(backend) : report},
        30000, {}, {}, {"PGPASSFILE=" + (passFile.isEmpty() ? m_server.passFile() : m_server.wrongPassFile())});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    QVERIFY(device.settle());
    QCOMPARE(device.countLogLines("frame KVR210"), 0);
}

void TestDbReport::aDatabaseCountsAsItsFile_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("counted"); // in the totals: the period took effect
    for (const QString backend : {"sqlite", "postgresql"}) {
        const auto row = [&](const char* name, const QStringList& options, const QString& counted) {
            QTest::addRow("%s, %s", qPrintable(backend), name) << backend << options << counted;
        };
        row("by config", {}, "  total   18\n");
        row("by slot", {"--by", "slot"}, "  total   18\n");
        row("by station", {"--by", "station"}, "  total   18\n");
        row("since a date", {"--since", "2026-03-03"}, ""); // local midnight: depends on the zone
        row("until a time", {"--by", "slot", "--until", "2026-03-02T09:00Z"}, "  total   8\n");
        row("between, with an offset",
            {"--by", "station", "--since", "2026-03-02T10:00+01:00", "--until", "2026-03-03 10:00:00Z"},
            "  total   6\n");
    }
}

// The same records, written as a file and sent to a database, count the same.
void TestDbReport::aDatabaseCountsAsItsFile()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, options);
    QFETCH(QString, counted);
    // Three days of two stations at three slots, two configurations, a failure now and then.
    QByteArray lines;
    for (int i = 0; i < 18; ++i) {
        const QDateTime start = QDateTime({2026, 3, 1 + i / 6}, {6 + i % 6 * 2, 30}, Qt::UTC);
        lines += QJsonDocument(QJsonObject{{"command", "store"},
                                           {"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                           {"file", i % 4 ? "a.app" : "b.app"},
                                           {"sha256", QString(64, i % 4 ? 'a' : 'b')},
                                           {"port", QStringLiteral("/dev/ttyUSB%1").arg(i % 3)},
                                           {"slot", QStringLiteral("A%1").arg(i % 3)},
                                           {"station", i % 2 ? "bench 1" : "bench 2"},
                                           {"start", start.toString(Qt::ISODateWithMs)},
                                           {"end", start.addSecs(20).toString(Qt::ISODateWithMs)},
                                           {"result", i % 5 ? "stored" : "failed"}})
                     .toJson(QJsonDocument::Compact)
            + '\n';
    }
    QVERIFY(writeFile(path("records.jsonl"), lines));
    QVERIFY(writeFile(path("spool.jsonl"), lines));
    const CliRun push = runCli(KVR_CLI_PATH, {"report", "push", path("spool.jsonl"), "--report", target(backend)});
    QVERIFY2(push.exitCode == 0, qPrintable(push.err));
    const CliRun file = runCli(KVR_CLI_PATH, QStringList{"summary", path("records.jsonl")} + options);
    const CliRun database = runCli(KVR_CLI_PATH, QStringList{"summary", target(backend)} + options);
    QVERIFY2(file.exitCode == 0 && database.exitCode == 0, qPrintable(file.err + database.err));
    QCOMPARE(database.out, file.out);
    QVERIFY2(file.out.endsWith(counted.toUtf8()), file.out.constData());
}

QTEST_GUILESS_MAIN(TestDbReport)
#include "tst_dbreport.moc"
