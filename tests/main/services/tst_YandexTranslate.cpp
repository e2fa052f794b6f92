#include "TestSupport.h"

#include "ProviderStandIn.h"
#include "StandInContent.h"
#include "main/services/YandexTranslate.h"
#include "platform/AppSettings.h"
#include "platform/NetworkAccess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {
// A word-list zip as the content server serves it: "<ham>/<level>.txt" entries.
void writeLists(const QString& folder, const QString& ham, int level, const QString& entries)
{
    // The archive is created inside this folder, so the folder has to exist before the zip is
    // opened.
    QDir().mkpath(folder + "/mobile/textler");
    QuaZip zip(folder + "/mobile/textler/" + ham + ".zip");
    QVERIFY(zip.open(QuaZip::mdCreate));
    QuaZipFile f(&zip);
    QVERIFY(f.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("%1/%2.txt").arg(ham).arg(level))));
    // Encoding the entries keeps their separators and Turkish letters from breaking the key=value
    // form: "elma@armut@" is stored as "elma%40armut%40".
    f.write("sayi=40&yabanci=" + QUrl::toPercentEncoding(entries));
    // The entry is closed before the archive, because closing the archive writes the directory
    // that lists its finished entries.
    f.close();
    zip.close();
}

// Runs one whole search and returns the first element of the "text" array. Without a success
// signal in ten seconds it returns a placeholder that matches no expected word, so the caller's
// comparison fails and shows why.
QString translated(const QString& text, const QString& pair)
{
    YandexTranslate t;
    QSignalSpy ok(&t, &YandexTranslate::success);
    t.search(text, pair);
    if (!ok.wait(10000))
        return QStringLiteral("(no answer)");
    return QJsonDocument::fromJson(t.getData().toUtf8()).object().value("text").toArray().first().toString();
}
}

class tst_YandexTranslate : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProviderStandIn> m_stand;

private slots:
    void init()
    {
        // Qt calls init() before every test function and every data row, so neither the request
        // log nor held texts carry over from one row to the next.
        m_stand = std::make_unique<ProviderStandIn>();
        QVERIFY(m_stand->port);
        AppSettings::set(AppSettings::TranslateUrl, m_stand->baseUrl() + "api/v1.5/tr.json/translate");
        AppSettings::set(AppSettings::TranslateKey, m_stand->state->translateKey);
    }
    void cleanup()
    {
        m_stand.reset();
        AppSettings::clearOverrides();
    }

    // A client deleted while its request is under way takes the request with it.
    void aDeletedClientAbortsItsRequest()
    {
        // Passes each request on to the real network and remembers the reply. QPointer turns null
        // by itself when the reply is destroyed, which is how the test sees the request go.
        struct Capture : NetworkAccess::Layer
        {
            QPointer<QNetworkReply> last;
            QNetworkReply* createRequest(QNetworkAccessManager::Operation op, const QNetworkRequest& request,
                                         QIODevice* body, const Network& network) override
            {
                last = network(op, request, body);
                return last;
            }
        } capture;
        NetworkAccess::setLayer(&capture);
        m_stand->state->holdTexts = {QStringLiteral("elma")};
        auto* client = new YandexTranslate;
        QSignalSpy answered(client, &YandexTranslate::success);
        client->search(QStringLiteral("elma"), QStringLiteral("tr-en"));
        QTRY_COMPARE(m_stand->state->heldTranslations(), 1);
        // The reply must still exist here, or the null check after the delete would prove nothing.
        QVERIFY(capture.last);
        delete client;
        // Retries while running the event loop, so a reply that is destroyed by a deferred delete
        // also passes.
        QTRY_VERIFY(capture.last.isNull());
        NetworkAccess::setLayer(nullptr);
    }

    void defaults()
    {
        // Drops the overrides made by init(), so that the built-in address and key are what
        // requestUrl() uses.
        AppSettings::clearOverrides();
        const QUrl u = YandexTranslate::requestUrl("x", "tr-en");
        QCOMPARE(u.scheme(), QStringLiteral("https"));
        QCOMPARE(u.path(), QStringLiteral("/api/v1.5/tr.json/translate"));
        QVERIFY(u.query().contains("key=&")); // no key is built in
    }

    void translates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("encodedText");
        // The letter ı is the UTF-8 bytes C4 B1, hence %C4%B1, and the blank must be sent as %20.
        QTest::newRow("Turkish letters and a blank") << QStringLiteral("kırmızı elma") << "tr-en" << "red apple"
                                                     << "text=k%C4%B1rm%C4%B1z%C4%B1%20elma";
        QTest::newRow("other way") << "good morning" << "en-tr" << QStringLiteral("günaydın") << "text=good%20morning";
        // A bare & would end the parameter and a bare + may be read as a blank, so they must
        // travel as %26 and %2B.
        QTest::newRow("plus and ampersand stay themselves") << "a+b & c" << "en-tr" << "a+b & c"
                                                           << "text=a%2Bb%20%26%20c";
    }
    void translates()
    {
        QFETCH(QString, text);
        QFETCH(QString, pair);
        QFETCH(QString, answer);
        QFETCH(QString, encodedText);
        YandexTranslate t;
        QSignalSpy ok(&t, &YandexTranslate::success);
        QSignalSpy bad(&t, &YandexTranslate::error);
        t.search(text, pair);
        QVERIFY(ok.wait(10000));
        QCOMPARE(bad.count(), 0);
        const QJsonObject o = QJsonDocument::fromJson(t.getData().toUtf8()).object();
        QCOMPARE(o.value("text").toArray().first().toString(), answer);
        QCOMPARE(o.value("lang").toString(), pair);
        const QString line = m_stand->state->log.last();
        // This fixes the parameter order too: lang comes first and another parameter follows it.
        QVERIFY2(line.startsWith("GET /api/v1.5/tr.json/translate?lang=" + pair + "&"), qPrintable(line));
        QVERIFY2(line.contains(encodedText), qPrintable(line));
    }

    // The stand-in answers from the demo word lists: entry n of one language is entry n of the other.
    void translatesFromTheWordLists()
    {
        QTemporaryDir content;
        // Both lists use the same level and order, since position pairs the words: armut and pear
        // are each the second entry.
        writeLists(content.path(), "turkce", 3, QStringLiteral("elma@armut@kırmızı kalem@"));
        writeLists(content.path(), "ingilizce", 3, QStringLiteral("apple@pear@red pen@"));
        contentRoutesOf(m_stand->server)->setContentFolder(content.path());
        QCOMPARE(translated("armut", "tr-en"), QStringLiteral("pear"));
        // The capital R differs from the stored "red pen", so this also checks that case does not
        // matter in the lookup.
        QCOMPARE(translated("Red pen", "en-tr"), QStringLiteral("kırmızı kalem"));
        // A word in neither list comes back as it was sent.
        QCOMPARE(translated("zeytin", "tr-en"), QStringLiteral("zeytin"));
    }

    // A body that is not JSON is handed over unchanged.
    void nonJsonBodyIsHandedOver()
    {
        AppSettings::set(AppSettings::TranslateUrl, m_stand->baseUrl() + "reach/");
        YandexTranslate t;
        QSignalSpy ok(&t, &YandexTranslate::success);
        t.search("elma", "tr-en");
        QVERIFY(ok.wait(10000));
        QCOMPARE(t.getData(), QString::fromUtf8(m_stand->state->reachPage));
    }

    void refusalsAreAnswers_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("code"); // the service's own code in its answer
        QTest::newRow("wrong key") << "key" << 401;
        QTest::newRow("unsupported pair") << "pair" << 501;
    }
    // The service refuses with an error status and a JSON body: that body is the
    // answer and reaches the caller; the key never shows in a log line.
    void refusalsAreAnswers()
    {
        QFETCH(QString, setup);
        QFETCH(int, code);
        const QString secret = QStringLiteral("trnsl.1.1.20270101T000000Z.0123456789abcdef.secret");
        if (setup == "key")
            AppSettings::set(AppSettings::TranslateKey, secret);
        TestSupport::QmlWarningGuard log;
        YandexTranslate t;
        QSignalSpy ok(&t, &YandexTranslate::success);
        QSignalSpy bad(&t, &YandexTranslate::error);
        t.search("elma", setup == "pair" ? "turkish-english" : "tr-en");
        QVERIFY(ok.wait(10000));
        QCOMPARE(bad.count(), 0);
        const QJsonObject o = QJsonDocument::fromJson(t.getData().toUtf8()).object();
        QCOMPARE(o.value("code").toInt(), code);
        QVERIFY(!o.contains("text"));
        QVERIFY(!log.allWarnings().join('\n').contains(secret));
        QVERIFY(!log.allWarnings().join('\n').contains(m_stand->state->translateKey));
    }

    // What separates these from the refusals is the body: an error status that carries one ends in
    // success, one without ends in error.
    void failures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("service down") << "down";
        QTest::newRow("bad address") << "address";
        QTest::newRow("error status without a body") << "nobody";
    }
    // Each failure is "error"; the key never shows in a log line.
    void failures()
    {
        QFETCH(QString, setup);
        if (setup == "down")
            AppSettings::set(AppSettings::TranslateUrl, "http://127.0.0.1:1/api/v1.5/tr.json/translate");
        if (setup == "address")
            AppSettings::set(AppSettings::TranslateUrl, "::not a url");
        if (setup == "nobody")
            AppSettings::set(AppSettings::TranslateUrl, m_stand->baseUrl() + "nothing/here");
        TestSupport::QmlWarningGuard log;
        YandexTranslate t;
        QSignalSpy ok(&t, &YandexTranslate::success);
        QSignalSpy bad(&t, &YandexTranslate::error);
        t.search("elma", "tr-en");
        // wait() only counts signals emitted while it runs, so error has to arrive after search()
        // has returned, even for an unusable address.
        QVERIFY(bad.wait(10000));
        QCOMPARE(ok.count(), 0);
        QVERIFY(t.getData().isEmpty());
        QVERIFY(!log.allWarnings().join('\n').contains(m_stand->state->translateKey));
    }
};

DORV_TEST_MAIN(tst_YandexTranslate)
#include "tst_YandexTranslate.moc"
