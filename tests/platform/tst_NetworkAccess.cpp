/*
 * Runs six network clients against local servers that can be told to misbehave, and checks what
 * each client reports, how many requests arrive and what is left on disk. run does the work for
 * one client: it prepares a storage folder, starts the client at an address, waits for its signal
 * and returns an Outcome. All requests pass through one counting layer, which can also make them
 * fail. Faults, logs and settings are shared between tests, so init resets them before every row.
 * The last tests call the redirect rule and the unpacker directly, without a client.
 */
#include "ContentFixtures.h"
#include "StandInProviders.h"
#include "TestSupport.h"

#include "main/ag/baglantikontrol.h"
#include "main/services/Login.h"
#include "main/services/YandexTranslate.h"
#include "main/services/Youtube.h"
#include "main/services/Yukleyici.h"
#include "main/services/Zip.h"
#include "platform/AppSettings.h"
#include "platform/NetworkAccess.h"
#include "platform/OAuthSignIn.h"
#include "vuk/FacebookHelper.h"
#include "vuk/contentObje.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using namespace ContentFixtures;
using Fault = StandInContent::Fault;
using CommandFault = StandInServer::Fault;

namespace {

// Counts what the clients hand to the network, between them and it; when
// failing, sends each request to a closed port instead.
class CountingLayer : public NetworkAccess::Layer
{
public:
    // Addresses as the clients asked for them, in order, also for requests that are then made to
    // fail.
    QList<QUrl> sent;
    bool failing = false;
    QNetworkReply* createRequest(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QIODevice* body,
                                 const Network& network) override
    {
        // Recorded before the address is replaced, so a failing run can still be checked against
        // the intended address.
        sent << request.url();
        if (!failing)
            return network(op, request, body);
        // The request is const, so a copy gets the new address. Operation and body stay the same,
        // and the client sees an ordinary connection error through a real reply.
        QNetworkRequest nowhere = request;
        nowhere.setUrl(QUrl(QStringLiteral("http://127.0.0.1:1/")));
        return network(op, nowhere, body);
    }
};

// This process's resident memory and its peak since the last reset, in bytes.
qint64 statusBytes(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A line reads like "VmRSS: 2048 kB": the text after the field name is trimmed, the part
    // before the space is taken, and 2048 * 1024 gives 2097152 bytes.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Writing 5 to this Linux file sets the recorded peak back to the present size. False means it
// could not be written, and the caller then uses the present size in place of the peak.
bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace

// Declared ahead because Setup takes a reference to the class, while the class needs Setup and
// Entries as column types.
class tst_NetworkAccess;
using Setup = std::function<QString(tst_NetworkAccess&)>;
using Entries = QList<ZipEntry>;
// Qt Test keeps row values in Qt's type system, so both types must be registered before addColumn
// and QFETCH can use them.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Entries)

// Every client against the stand-in's faults, through the one network seam.
class tst_NetworkAccess : public QObject
{
    Q_OBJECT

public:
    enum Client { Command, Archive, Video, Translate, Reach, Provider };
    Q_ENUM(Client)

private:
    QTemporaryDir m_files; // "mobile/resimler/1.zip" and "videos/lesson1.mp4"
    QByteArray m_archive;
    ContentServer* m_server = nullptr;
    StandInServer* m_away = nullptr; // another loopback address: nothing may reach it
    // Installed by address for the whole run, so it has to be uninstalled before this object goes.
    CountingLayer m_layer;

    struct Outcome
    {
        // The names of all signals received, joined together: two signals would read
        // "successerror", and "nothing" means that none came in time.
        QString event;
        int reached = 0; // requests the stand-in saw for this client
        QMap<QString, QByteArray> before, after; // the storage folder around the run
    };

    int reachedServer(Client c) const
    {
        if (c == Command)
            return m_server->server().requestCount();
        if (c == Archive || c == Video)
            return int(m_server->content().requests().size());
        return int(providerRoutesOf(m_server->server())->log.size());
    }
    // Adds commands and content requests, so a stray request of either kind shows up.
    int reachedAway() const
    {
        return m_away->requestCount() + int(contentRoutesOf(*m_away)->requests().size());
    }

    // Runs one client from start to finish in a storage folder of its own and reports what
    // happened. It changes settings without restoring them; init clears them before the next run.
    Outcome run(Client client, const QString& address)
    {
        TestSupport::TestStorage storage;
        storage.makeContentTree();
        // A file of another level, which a failed or successful download for level 1 must leave
        // alone.
        writeFile(storage.filePath("videvirazo/resimler/7/1.jpg"), "another level");
        Outcome out;
        // Taken once the folder is fully prepared, so any later difference comes from the client.
        out.before = snapshot(storage.path());
        QString event;
        // Makes a handler that appends its signal's name. Appending, not assigning, is what
        // exposes a second signal.
        auto on = [&event](const char* name) { return [&event, name] { event += QString::fromLatin1(name); }; };
        std::unique_ptr<QObject> keep;
        // Declared outside the switch because the video client is given its address; the client is
        // destroyed by keep.reset() before this object goes out of scope.
        contentObje content;
        switch (client) {
        case Command: {
            AppSettings::set(AppSettings::ConsumerBase, address);
            // Both bases get the address, so the result does not depend on which edition the app
            // takes itself for.
            AppSettings::set(AppSettings::CorporateBase, address);
            auto* l = new Login;
            keep.reset(l);
            connect(l, &Login::success, this, on("success"));
            connect(l, &Login::error, this, on("error"));
            // The password contains characters that have a meaning in form encoding.
            l->register_(QStringLiteral("yeni@example.com"), QStringLiteral("gizli+&="), 2, 1);
            break;
        }
        case Archive: {
            auto* y = new Yukleyici(storage.filePath("videvirazo/resimler"));
            keep.reset(y);
            connect(y, &Yukleyici::zipsuccess, this, on("zipsuccess"));
            connect(y, &Yukleyici::ziperror, this, on("ziperror"));
            connect(y, &Yukleyici::error, this, on("error"));
            y->indir(address);
            break;
        }
        case Video: {
            content.setUrl(address);
            content.setName(QStringLiteral("lesson1"));
            // The download starts from the constructor, with no separate call. Connecting
            // afterwards is in time because the signals come only once the event loop runs.
            auto* v = new Youtube(&content, storage.filePath("videvirazo/contents/tren1/video/lesson1.mp4"));
            keep.reset(v);
            connect(v, &Youtube::success, this, on("success"));
            connect(v, &Youtube::error, this, on("error"));
            break;
        }
        case Translate: {
            AppSettings::set(AppSettings::TranslateUrl, address);
            AppSettings::set(AppSettings::TranslateKey, providerRoutesOf(m_server->server())->translateKey);
            auto* t = new YandexTranslate;
            keep.reset(t);
            connect(t, &YandexTranslate::success, this, on("success"));
            connect(t, &YandexTranslate::error, this, on("error"));
            t->search(QStringLiteral("merhaba"), QStringLiteral("tr-en"));
            break;
        }
        case Reach: {
            AppSettings::set(AppSettings::ReachabilityUrl, address);
            auto* r = new baglantikontrol;
            keep.reset(r);
            connect(r, &baglantikontrol::success, this, on("success"));
            connect(r, &baglantikontrol::error, this, on("error"));
            r->check();
            break;
        }
        case Provider: {
            // The profile request carries the sign-in token: it must not go astray.
            AppSettings::set(ProviderSettings::FacebookGraphUrl, address);
            auto* f = new FacebookHelper;
            keep.reset(f);
            // Set directly, which skips the sign-in and leaves the profile request as the only
            // one.
            f->_accessToken = QStringLiteral("fb-token");
            connect(f, &FacebookHelper::success, this, on("success"));
            connect(f, &FacebookHelper::error, this, on("error"));
            f->callGraph();
            break;
        }
        }
        // A client that never answers ends as "nothing" after 20 seconds and fails the comparison
        // with a readable word.
        if (!QTest::qWaitFor([&] { return !event.isEmpty(); }, 20000))
            event = QStringLiteral("nothing");
        QTest::qWait(100); // one event, and only one
        out.event = event;
        out.reached = reachedServer(client);
        // The client is destroyed before the second snapshot, so the snapshot shows what remains
        // on disk once it is gone.
        keep.reset();
        out.after = snapshot(storage.path());
        return out;
    }

private slots:
    void initTestCase()
    {
        // One folder entry and forty pictures of 3000 bytes, each filled with a letter chosen by
        // its number, so a mixed-up picture can be told from the right one.
        Entries pictures{{"1/", {}, ZipEntry::Folder}};
        for (int n = 1; n <= 40; ++n)
            pictures.append({QStringLiteral("1/%1.jpg").arg(n), QByteArray(3000, char('a' + n % 26))});
        m_archive = makeZip(pictures);
        QVERIFY(writeFile(m_files.filePath("mobile/resimler/1.zip"), m_archive));
        // 3 MiB, so that the cap of 1 MiB in one of the fault rows cuts it off.
        QVERIFY(writeFile(m_files.filePath("videos/lesson1.mp4"), QByteArray(3 * 1024 * 1024, 'v')));
        m_server = new ContentServer;
        m_server->content().setContentFolder(m_files.path());
        m_server->content().setVideoFolder(m_files.filePath("videos"));
        m_away = new StandInServer(this);
        // Port 0 lets the system pick a free port, and a result of 0 means that listening failed.
        // The second loopback address counts as another host.
        QVERIFY2(m_away->listen(0, QHostAddress(QStringLiteral("127.0.0.2"))) != 0, "no second loopback address");
        // Serves the same files as the main server, so a redirect wrongly followed would succeed
        // there and be noticed.
        contentRoutesOf(*m_away)->setContentFolder(m_files.path());
        NetworkAccess::setLayer(&m_layer);
    }

    void cleanupTestCase()
    {
        // Taken out first, so no later request passes through a layer that is about to be
        // destroyed.
        NetworkAccess::setLayer(nullptr);
        delete m_server;
        AppSettings::clearOverrides();
    }

    // Brings both servers, the settings and the layer back to a quiet start. Besides Qt Test,
    // everyClientThroughTheSeam calls it between its two passes.
    void init()
    {
        AppSettings::clearOverrides();
        m_server->server().clearFaults();
        m_server->server().clearLog();
        m_server->content().clearFaults();
        m_server->content().clearRequests();
        m_away->clearLog();
        contentRoutesOf(*m_away)->clearRequests();
        providerRoutesOf(m_server->server())->log.clear();
        m_layer.sent.clear();
        m_layer.failing = false;
    }

    // Every client sends through the one seam: a fault put there reaches each
    // of them (one "error", nothing at the stand-in), and without it each one
    // is answered.
    void everyClientThroughTheSeam_data()
    {
        QTest::addColumn<Client>("client");
        QTest::addColumn<QString>("path"); // below the stand-in's base; empty: a command
        QTest::addColumn<QString>("answered");
        QTest::newRow("web command") << Command << "" << "success";
        QTest::newRow("archive") << Archive << "mobile/resimler/1.zip" << "zipsuccess";
        QTest::newRow("video") << Video << "videos/lesson1.mp4" << "success";
        QTest::newRow("translation") << Translate << "api/v1.5/tr.json/translate" << "success";
        QTest::newRow("reachability") << Reach << "reach/" << "success";
        QTest::newRow("provider profile") << Provider << "facebook/me" << "success";
    }
    void everyClientThroughTheSeam()
    {
        QFETCH(Client, client);
        QFETCH(QString, path);
        QFETCH(QString, answered);
        const QString address = path.isEmpty() ? m_server->server().consumerBase() : m_server->baseUrl() + path;
        // The healthy pass comes first, then the same client with the layer failing.
        for (const bool failing : {false, true}) {
            // Qt Test calls init once per row, but a row holds two passes; without this the second
            // would count the requests of the first.
            init();
            m_layer.failing = failing;
            // These two clients log a warning when they fail. ignoreMessage also demands it: the
            // test fails if the warning does not come.
            if (failing && (client == Translate || client == Provider))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("failed")));
            const Outcome out = run(client, address);
            QCOMPARE(out.event, failing ? QStringLiteral("error") : answered);
            QCOMPARE(m_layer.sent.size(), 1);
            // Compares only the start, since a client may add a query to the address.
            QVERIFY2(m_layer.sent.first().toString().startsWith(address), qPrintable(m_layer.sent.first().toString()));
            // In the failing pass the request was sent, as the size above shows, but never
            // arrived.
            QCOMPARE(out.reached, failing ? 0 : 1);
        }
    }

    // What each client reports, what reaches the stand-in, and what the
    // storage folder holds afterwards, for each way the far side misbehaves.
    void faults_data()
    {
        QTest::addColumn<Client>("client");
        // Arranges the fault and gives the address (a command's base).
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("reached"); // -1: no request may leave the app at all
        QTest::addColumn<bool>("landed"); // the content is on disk afterwards

        auto command = [](CommandFault f) {
            // Returns a function and does not set the fault here: rows are built before any of
            // them runs, and init clears faults before each one.
            return Setup([f](tst_NetworkAccess& t) {
                t.m_server->server().setFault(f, QStringLiteral("register"));
                t.m_server->server().setRedirectTarget(t.m_away->baseUrl());
                return t.m_server->server().consumerBase();
            });
        };
        // Does for downloads what command does for commands. more runs last, so a row can override
        // the redirect target or add a setting.
        auto content = [](Fault f, const QString& path, std::function<void(tst_NetworkAccess&)> more = {}) {
            return Setup([f, path, more](tst_NetworkAccess& t) {
                t.m_server->content().setFault(f);
                t.m_server->content().setRedirectTarget(t.m_away->baseUrl());
                if (more)
                    more(t);
                return t.m_server->baseUrl() + path;
            });
        };
        auto fixed = [](const QString& address) { return Setup([address](tst_NetworkAccess&) { return address; }); };
        const QString zip = QStringLiteral("mobile/resimler/1.zip");
        const QString video = QStringLiteral("videos/lesson1.mp4");

        // landed is false even on success, because a command must leave the storage folder
        // unchanged.
        QTest::newRow("command answered") << Command << command(CommandFault::None) << "success" << 1 << false;
        // A count of 1 shows that the client does not repeat a command whose reply was lost; the
        // server may already have acted on it.
        QTest::newRow("command dropped after the read: sent once")
            << Command << command(CommandFault::Drop) << "error" << 1 << false;
        QTest::newRow("command redirected to another host")
            << Command << command(CommandFault::Redirect) << "error" << 1 << false;
        QTest::newRow("command reply over the cap") << Command << command(CommandFault::Flood) << "error" << 1 << false;

        QTest::newRow("archive") << Archive << content(Fault::None, zip) << "zipsuccess" << 1 << true;
        // Two requests arrive: the first is answered with the redirect and the second fetches the
        // file from the new place on the same host.
        QTest::newRow("archive moved on the same host")
            << Archive << content(Fault::Redirect, zip, [](tst_NetworkAccess& t) {
                   t.m_server->content().setRedirectTarget(t.m_server->baseUrl() + QStringLiteral("moved/"));
               }) << "zipsuccess" << 2 << true;
        QTest::newRow("archive redirected to another host")
            << Archive << content(Fault::Redirect, zip) << "error" << 1 << false;
        // With no length announced, only counting the bytes as they arrive can stop this one at 8
        // MiB.
        QTest::newRow("archive over the download cap, length unannounced")
            << Archive << content(Fault::Flood, zip, [](tst_NetworkAccess&) {
                   AppSettings::set(NetworkAccess::DownloadCapKey, 8 * 1024 * 1024);
               }) << "error" << 1 << false;
        // Here the download itself succeeds and the unpacking refuses, hence "ziperror" and not
        // "error".
        QTest::newRow("archive bomb") << Archive << content(Fault::Bomb, zip) << "ziperror" << 1 << false;
        QTest::newRow("archive at a file: address") << Archive << fixed("file:///etc/passwd") << "error" << -1 << false;
        // The address comes from a range reserved for documentation. The refusal has to come
        // before anything is sent, which -1 demands.
        QTest::newRow("archive over plain http to another host")
            << Archive << fixed("http://192.0.2.1/mobile/resimler/1.zip") << "error" << -1 << false;

        QTest::newRow("video") << Video << content(Fault::None, video) << "success" << 1 << true;
        QTest::newRow("video redirected to another host")
            << Video << content(Fault::Redirect, video) << "error" << 1 << false;
        // The file has 3 MiB and the cap is 1 MiB, so the announced length alone already shows
        // that it is too large.
        QTest::newRow("video over the download cap, length announced")
            << Video << content(Fault::None, video, [](tst_NetworkAccess&) {
                   AppSettings::set(NetworkAccess::DownloadCapKey, 1024 * 1024);
               }) << "error" << 1 << false;
        QTest::newRow("video at a file: address") << Video << fixed("file:///etc/passwd") << "error" << -1 << false;
        QTest::newRow("video over plain http to another host")
            << Video << fixed("http://192.0.2.1/videos/lesson1.mp4") << "error" << -1 << false;

        QTest::newRow("translation at a file: address")
            << Translate << fixed("file:///etc/passwd") << "error" << -1 << false;
        QTest::newRow("reachability over plain http to another host")
            << Reach << fixed("http://192.0.2.1/") << "error" << -1 << false;
        QTest::newRow("provider profile at a file: address")
            << Provider << fixed("file:///etc/passwd") << "error" << -1 << false;
        QTest::newRow("provider profile over plain http to another host")
            << Provider << fixed("http://192.0.2.1/me") << "error" << -1 << false;
    }

    void faults()
    {
        QFETCH(Client, client);
        QFETCH(Setup, setup);
        QFETCH(QString, event);
        QFETCH(int, reached);
        QFETCH(bool, landed);
        // The fault is set here, after init has cleared the old ones.
        const QString address = setup(*this);
        // Read before the run, and the peak is reset right after it, so the difference below
        // covers this client alone.
        const qint64 idle = statusBytes("VmRSS:");
        const bool peakReset = resetPeak();

        const Outcome out = run(client, address);

        QCOMPARE(out.event, event);
        if (reached < 0) {
            QVERIFY2(m_layer.sent.isEmpty(), "a refused address must not leave the app");
            QCOMPARE(out.reached, 0);
        } else {
            QCOMPARE(out.reached, reached);
        }
        // Holds for every row, including those that redirect to the other server.
        QCOMPARE(reachedAway(), 0);
        if (!landed) {
            // Compares the whole folder, so a partial file, a leftover temporary file or a changed
            // neighbour all fail here.
            QCOMPARE(out.after, out.before);
        } else if (client == Archive) {
            // The last picture shows that unpacking reached the end: 40 % 26 = 14, so it is filled
            // with the letter o.
            QCOMPARE(out.after.value("videvirazo/resimler/1/40.jpg"), QByteArray(3000, char('a' + 40 % 26)));
            // The downloaded archive must be removed once it is unpacked.
            QVERIFY(!out.after.contains("videvirazo/resimler/file.zip"));
        } else {
            QCOMPARE(out.after.value("videvirazo/contents/tren1/video/lesson1.mp4").size(), 3 * 1024 * 1024);
        }
        // Floods of a gigabyte stop at the cap: memory stays flat.
        const qint64 peak = statusBytes(peakReset ? "VmHWM:" : "VmRSS:");
        // Without the status file both readings are -1 and the growth comes out as 0.
        QVERIFY2(peak - idle < 48 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(peak - idle)));
    }

    // Which redirects a download or text request follows (the stand-in speaks
    // plain http only, so the https cases are judged here).
    void redirectRule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("follows");
        QTest::newRow("same host, https") << "https://cdn.example.com/a" << "https://cdn.example.com/b/a" << true;
        QTest::newRow("same host in capitals") << "https://cdn.example.com/a" << "https://CDN.example.com/b" << true;
        // Only the hosts are compared: port 5 on one side and the default port on the other still
        // count as the same place.
        QTest::newRow("up to https, same host") << "http://127.0.0.1:5/a" << "https://127.0.0.1/a" << true;
        QTest::newRow("down to http, same host") << "https://cdn.example.com/a" << "http://cdn.example.com/a" << false;
        // Plain http is accepted for loopback addresses elsewhere, but that does not permit a step
        // down from https.
        QTest::newRow("down to http, loopback") << "https://127.0.0.1/a" << "http://127.0.0.1/a" << false;
        QTest::newRow("another host") << "https://cdn.example.com/a" << "https://evil.example.net/a" << false;
        // Hosts must match exactly; a shared parent domain is not enough.
        QTest::newRow("a sub-host") << "https://example.com/a" << "https://cdn.example.com/a" << false;
        QTest::newRow("another loopback address") << "http://127.0.0.1:5/a" << "http://127.0.0.2:5/a" << false;
        QTest::newRow("to a file") << "https://cdn.example.com/a" << "file:///etc/passwd" << false;
        QTest::newRow("to another scheme") << "https://cdn.example.com/a" << "ftp://cdn.example.com/a" << false;
    }
    void redirectRule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, follows);
        QCOMPARE(NetworkAccess::mayFollow(QUrl(from), QUrl(to)), follows);
    }

    // Names in one archive that land on one file: the archive fails whole.
    void collidingEntryNames_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::newRow("twice the same name") << Entries{{"1/1.jpg", "a"}, {"1/1.jpg", "b"}};
        // Clashes even where the file system would keep the two names apart, so an archive behaves
        // the same on every platform.
        QTest::newRow("names differing in case") << Entries{{"1/a.jpg", "a"}, {"1/A.jpg", "b"}};
        QTest::newRow("folders differing in case") << Entries{{"ing/1.txt", "a"}, {"ING/1.txt", "b"}};
        // One path cannot be a file and a folder at once.
        QTest::newRow("a file and a folder of one name") << Entries{{"1", "a"}, {"1/", {}, ZipEntry::Folder}};
        // "./1/1.jpg" comes down to "1/1.jpg", so names are compared after tidying the path and
        // not as they are written.
        QTest::newRow("one name spelt two ways") << Entries{{"1/1.jpg", "a"}, {"./1/1.jpg", "b"}};
    }
    void collidingEntryNames()
    {
        QFETCH(Entries, entries);
        QTemporaryDir root;
        const QString target = root.filePath("videvirazo/resimler");
        // Already there before the unpacking and must survive its failure.
        QVERIFY(writeFile(target + "/7/1.jpg", "kept"));
        QVERIFY(writeFile(root.filePath("file.zip"), makeZip(entries)));
        const auto before = snapshot(root.path());
        const ZipResult r = Zip(target).unziple(root.filePath("file.zip"));
        QVERIFY(!r.ok);
        // Checks the reason as well, so a failure for some other cause does not pass.
        QVERIFY2(r.error.contains(QLatin1String("two entries")), qPrintable(r.error));
        // Taken from the root and not the target, so it also covers the archive and anything left
        // beside the target folder.
        QCOMPARE(snapshot(root.path()), before);
    }

    // The caps and the free-space check are settings; each one stops an
    // archive that the others let through, and the target stays as it was.
    void unpackLimits_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("why");
        // The single entry holds a little over 3 MiB, so a total of 2 MiB must refuse it.
        QTest::newRow("total size") << QByteArray(Zip::TotalCapKey) << QVariant(2 * 1024 * 1024) << "more than";
        QTest::newRow("ratio of an entry") << QByteArray(Zip::RatioCapKey) << QVariant(2.0) << "times its size";
        // Asks for 2 to the power of 60 bytes to stay free, more than a disk has, so the check
        // must fail on any machine.
        QTest::newRow("free space") << QByteArray(Zip::ReserveKey) << QVariant(qint64(1) << 60) << "free space";
        // An empty setting leaves the defaults in force and shows that the same archive passes
        // them.
        QTest::newRow("within every limit") << QByteArray() << QVariant() << "";
    }
    void unpackLimits()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QVariant, value);
        QFETCH(QString, why);
        if (!setting.isEmpty())
            AppSettings::set(setting.constData(), value);
        // 3 MiB of words packed a few to 1: within the defaults, over each tightened limit.
        QByteArrayList words;
        quint32 seed = 7;
        // A simple generator with a fixed seed that wraps at 32 bits, so every run builds the same
        // text. Callers shift by 16 because the low bits of such a generator repeat quickly.
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (int w = 0; w < 500; ++w) {
            QByteArray word;
            for (int c = 0; c < 7; ++c)
                word += char('a' + (next() >> 16) % 26);
            words << word;
        }
        QByteArray text("yabanci=");
        // Each step adds eight bytes, so about 393,000 words come from a stock of 500. That
        // repetition makes the text compress beyond the ratio of 2 but not as far as a bomb.
        while (text.size() < 3 * 1024 * 1024)
            text += words[int((next() >> 16) % 500)] + '@';
        QTemporaryDir root;
        const QString target = root.filePath("videvirazo/textler");
        QVERIFY(writeFile(target + "/turkce/9.txt", "kept"));
        QVERIFY(writeFile(root.filePath("file.zip"), makeZip({{"ingilizce/1.txt", text}})));
        const auto before = snapshot(root.path());
        const ZipResult r = Zip(target).unziple(root.filePath("file.zip"));
        if (why.isEmpty()) {
            QVERIFY2(r.ok, qPrintable(r.error));
            // Compares the full content, not only the presence of the file.
            QCOMPARE(snapshot(target).value("ingilizce/1.txt"), text);
            return;
        }
        QVERIFY(!r.ok);
        // Each limit has its own wording, so this proves that the intended one stopped the
        // archive.
        QVERIFY2(r.error.contains(why), qPrintable(r.error));
        QCOMPARE(snapshot(root.path()), before);
    }
};

DORV_TEST_MAIN(tst_NetworkAccess)
#include "tst_NetworkAccess.moc"
