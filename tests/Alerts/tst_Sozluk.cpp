#include "../views/MenuFixture.h"

#include "Alerts/Sozluk.h"
#include "StandInProviders.h"
#include "platform/AppSettings.h"
#include "views/egzersizler.h"

#include <QUrlQuery>

using namespace TestSupport;

namespace {

// A learner at a level of a learning language, on the exercise menu, with the
// dictionary opened from its menu and the stand-in as translation service.
struct DictionaryApp : MenuApp
{
    Sozluk* dict = nullptr;
    StandInProviders* service = nullptr;

    // The languages are set here because openDictionary stores the learner afterwards. The address
    // and key are overrides in the process-wide AppSettings.
    DictionaryApp(int main, int learning)
    {
        mainLang = main;
        learnLang = learning;
        service = providerRoutesOf(server);
        AppSettings::set(AppSettings::TranslateUrl, server.baseUrl() + QStringLiteral("api/v1.5/tr.json/translate"));
        AppSettings::set(AppSettings::TranslateKey, service->translateKey);
    }
    // Without this the next test would start with this server's address and key, or with the wrong
    // ones a failure case has set.
    ~DictionaryApp() { AppSettings::clearOverrides(); }

    // Must return true before item, text or type is used, since they work on dict.
    bool openDictionary()
    {
        addLearner();
        setLevel({});
        addWords();
        if (!start())
            return false;
        auto* menu = push<egzersizler>(QStringLiteral("egzersizler"));
        // The menu's words must be ready before its entries are clicked.
        if (!menu || !QTest::qWaitFor([&] { return menu->words() == egzersizler::Ready; }))
            return false;
        click(findItem(menu, QStringLiteral("anamenu")));
        QQuickItem* entry = findItem(menu, QStringLiteral("sozluk"));
        // The entry may exist before the opened menu is laid out; a click needs it visible and
        // with a height.
        if (!entry || !QTest::qWaitFor([&] { return entry->isVisible() && entry->height() > 0; }))
            return false;
        click(entry);
        const QList<PopupDialog*> open = PopupDialog::openPopups();
        // The last popup is the one opened latest; if it is another kind of dialog the cast gives
        // null and the test stops here.
        dict = open.isEmpty() ? nullptr : qobject_cast<Sozluk*>(open.last());
        return dict != nullptr;
    }
    QQuickItem* item(const char* name) const { return dialogItem(dict, QLatin1String(name)); }
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    void type(const QString& t) { item("text")->setProperty("text", t); }
    // lang and text of each translation request the service received.
    QStringList requests() const
    {
        QStringList out;
        for (const QString& line : service->log) {
            // Takes what follows the first question mark: a line ending in "?lang=tr-ru&text=elma"
            // becomes "tr-ru elma". Full decoding turns percent codes back into letters, so
            // Cyrillic text can be compared directly. An empty text leaves "tr-ru " with its
            // trailing space.
            const QUrlQuery q(line.section(QLatin1Char('?'), 1));
            out << q.queryItemValue(QStringLiteral("lang"), QUrl::FullyDecoded) + QLatin1Char(' ')
                    + q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
        }
        return out;
    }
    QString failedText() const { return MenuApp::text("alerts", "TRANSLATE_FAILED"); }
};

} // namespace

// Language ids come in pairs, main first: DictionaryApp(1, 2) translates from Turkish to English.
class tst_Sozluk : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, also a failed one, so a row's locale does not reach the next.
    void cleanup() { ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")}); }

    // The pair from the code table, in both directions, a request after each
    // swap (also with an empty text), the Turkish names on any device.
    void pairsAndSwaps_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("learning");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("mainName");
        QTest::addColumn<QString>("learningName");
        QTest::addColumn<QString>("translation");
        // The stored codes differ from the service's: id 7 is stored as rs but asked for as ru, 3
        // as dt but nl, 15 as lh but pl.
        QTest::newRow("Russian rs, en_US") << "en_US" << 1 << 7 << "tr-ru" << QStringLiteral("Türkçe")
                                           << QStringLiteral("Rusça") << QStringLiteral("яблоко");
        QTest::newRow("Dutch dt, tr_TR") << "tr_TR" << 1 << 3 << "tr-nl" << QStringLiteral("Türkçe")
                                         << QStringLiteral("Felemenkçe") << QStringLiteral("appel");
        QTest::newRow("Polish lh") << "en_US" << 1 << 15 << "tr-pl" << QStringLiteral("Türkçe")
                                   << QStringLiteral("Lehçe") << QStringLiteral("jabłko");
        QTest::newRow("English unchanged") << "en_US" << 1 << 2 << "tr-en" << QStringLiteral("Türkçe")
                                           << QStringLiteral("İngilizce") << QStringLiteral("apple");
        // Here the code that needs mapping is on the main side, so the pair starts with it.
        QTest::newRow("main language mapped too") << "en_US" << 7 << 1 << "ru-tr" << QStringLiteral("Rusça")
                                                  << QStringLiteral("Türkçe") << QStringLiteral("elma");
    }
    void pairsAndSwaps()
    {
        QFETCH(QString, locale);
        QFETCH(int, main);
        QFETCH(int, learning);
        QFETCH(QString, pair);
        QFETCH(QString, mainName);
        QFETCH(QString, learningName);
        QFETCH(QString, translation);
        QmlWarningGuard guard;
        DictionaryApp f(main, learning);
        ResourceManager::instance()->setLocaleChain({locale});
        QVERIFY(f.openDictionary());
        QQuickItem* screen = f.dict->activeView();
        // The screen below is dimmed while the dialog is open; closing must bring it back to 1.0.
        QCOMPARE(screen->opacity(), 0.2);
        const QObject* frame = f.dict->view();
        // Centred across and flush with the top: on a screen of 400 by 800 the frame is at 60, 0
        // and measures 280 by 480.
        QCOMPARE(QRectF(frame->property("x").toReal(), frame->property("y").toReal(), frame->property("width").toReal(),
                        frame->property("height").toReal()),
                 QRectF(0.15 * screen->width(), 0, 0.7 * screen->width(), 0.6 * screen->height()));
        QCOMPARE(f.dict->dilcifti(), pair);
        QCOMPARE(f.text("txtfrom"), mainName);
        QCOMPARE(f.text("txtto"), learningName);
        QCOMPARE(accessibleRole(f.item("imgChange")), QAccessible::Button);
        for (const char* name : {"yes", "no", "imgChange", "text"})
            QVERIFY2(f.item(name)->height() >= 48, name);

        // The rows use main language 1 or 7, so the word typed is Turkish or Russian.
        const QString source = main == 1 ? QStringLiteral("elma") : QStringLiteral("яблоко");
        f.type(source);
        click(f.item("yes"));
        QTRY_COMPARE(f.text("result"), translation);
        screenshot(f.window(), QStringLiteral("Sozluk_%1_%2").arg(pair, locale));

        // Swaps the halves around the dash: "tr-ru" gives "ru" and then "tr", joined as "ru-tr".
        const QString reversed = pair.section(QLatin1Char('-'), 1) + QLatin1Char('-') + pair.section(QLatin1Char('-'), 0, 0);
        click(f.item("imgChange"));
        QCOMPARE(f.text("txtfrom"), learningName);
        QCOMPARE(f.text("txtto"), mainName);
        // The swap alone sends the second request. It must be logged before the text is cleared
        // and the third one starts, or the order checked below would not be certain.
        QTRY_COMPARE(f.requests().size(), 2);
        f.type(QString());
        click(f.item("imgChange"));
        QCOMPARE(f.text("txtfrom"), mainName);
        // For tr-ru the log must read "tr-ru elma", "ru-tr elma" and "tr-ru ", the last with
        // nothing after the space.
        QTRY_COMPARE(f.requests(), (QStringList{pair + QLatin1Char(' ') + source, reversed + QLatin1Char(' ') + source,
                                                pair + QLatin1Char(' ')}));
        // The mapped codes stay in the dialog: the stored rows keep their own.
        QCOMPARE(f.value(QStringLiteral("SELECT group_concat(sortlang) FROM (SELECT sortlang FROM langs "
                                        "WHERE id IN (3, 7, 15) ORDER BY id)"))
                     .toString(),
                 QStringLiteral("dt,rs,lh"));

        // Closing is immediate, so the popup list is checked without waiting.
        click(f.item("no"));
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QCOMPARE(screen->opacity(), 1.0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // One string is shown alone; several are joined by commas.
    void resultJoinsTheServicesStrings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one") << "kitap" << "book";
        QTest::newRow("several") << QStringLiteral("yüz") << "face, hundred, swim";
    }
    void resultJoinsTheServicesStrings()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QmlWarningGuard guard;
        DictionaryApp f(1, 2);
        QVERIFY(f.openDictionary());
        f.type(typed);
        click(f.item("yes"));
        // For the second row the service's three strings arrive as one text, "face, hundred,
        // swim", in the service's order.
        QTRY_COMPARE(f.text("result"), shown);
        QVERIFY(!f.dict->failed());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A reply to an older request that arrives last changes nothing.
    void onlyTheNewestRequestIsShown()
    {
        QmlWarningGuard guard;
        DictionaryApp f(1, 2);
        QVERIFY(f.openDictionary());
        // Only the reply for this text is held back; the one for "kitap" passes.
        f.service->holdTexts = {QStringLiteral("elma")};
        f.type(QStringLiteral("elma"));
        click(f.item("yes"));
        // Waits until the service really holds the first request, so the next one is certain to be
        // the newer.
        QTRY_COMPARE(f.service->heldTranslations(), 1);
        f.type(QStringLiteral("kitap"));
        click(f.item("yes"));
        QTRY_COMPARE(f.text("result"), QStringLiteral("book"));
        // The old reply is let go only after "book" is shown, which makes it the last to arrive.
        QCOMPARE(f.service->releaseHeldTranslations(), 1);
        // The held reply has been read (its client is gone); the newest stays.
        QTRY_VERIFY(f.dict->findChildren<YandexTranslate*>().isEmpty());
        // Checked only after the client has gone; earlier, the late reply could still have been on
        // its way and the check would prove nothing.
        QCOMPARE(f.text("result"), QStringLiteral("book"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A failing newest request says so instead of leaving the last
    // translation standing; the next good one replaces the message.
    void aFailedTranslationSaysSo_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("refused key") << "key";
        QTest::newRow("no service") << "address";
        QTest::newRow("not JSON") << "page";
    }
    void aFailedTranslationSaysSo()
    {
        QFETCH(QString, how);
        QmlWarningGuard guard;
        DictionaryApp f(1, 2);
        QVERIFY(f.openDictionary());
        f.type(QStringLiteral("elma"));
        click(f.item("yes"));
        // A good translation comes first, so that a leftover "apple" can be told from the failure
        // text.
        QTRY_COMPARE(f.text("result"), QStringLiteral("apple"));

        // The dialog stays open while the settings change, so the new values must be read for the
        // next request. Port 1 on the local host stands for an address where nobody answers; the
        // last case reaches the server at a path whose reply isn't JSON.
        if (how == QLatin1String("key"))
            AppSettings::set(AppSettings::TranslateKey, QStringLiteral("wrong"));
        else if (how == QLatin1String("address"))
            AppSettings::set(AppSettings::TranslateUrl, QStringLiteral("http://127.0.0.1:1/api/v1.5/tr.json/translate"));
        else
            AppSettings::set(AppSettings::TranslateUrl, f.server.baseUrl() + QStringLiteral("reach/"));
        f.type(QStringLiteral("kitap"));
        click(f.item("yes"));
        QTRY_COMPARE(f.text("result"), f.failedText());
        QVERIFY(f.dict->failed());
        screenshot(f.window(), QStringLiteral("Sozluk_failed_%1").arg(how));

        // Both settings are restored whichever one the row changed. The text is not typed again,
        // so the same "kitap" that failed must now give "book".
        AppSettings::set(AppSettings::TranslateUrl, f.server.baseUrl() + QStringLiteral("api/v1.5/tr.json/translate"));
        AppSettings::set(AppSettings::TranslateKey, f.service->translateKey);
        click(f.item("yes"));
        QTRY_COMPARE(f.text("result"), QStringLiteral("book"));
        QVERIFY(!f.dict->failed());
        // Refused and failed requests are the service's or the network's: no QML warning.
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output is included below, after the class
// is complete.
DORV_TEST_MAIN(tst_Sozluk)
#include "tst_Sozluk.moc"
