/*
 * Checks the helper classes for text, maths, lists, languages, popups and lesson flow by giving
 * them fixed input and comparing exact results. Facts about the device come from one fake that is
 * installed for the whole run, and random numbers come from RandomSource, which a test can replace
 * with a chosen number or a seed. Most tests are data-driven: a slot ending in _data fills the
 * rows and Qt Test runs the slot of the same name once per row. init runs before each row, so a
 * changed language or random source does not leak into the next one.
 */
#include "TestSupport.h"

#include "StandInServer.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/Math_Yardim.h"
#include "main/yardim/PopUpUtils.h"
#include "main/yardim/RandomSource.h"
#include "main/yardim/diziYardim.h"
#include "main/yardim/general.h"
#include "main/yardim/str_Helper.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <algorithm>

namespace {

// Answers from plain public fields, so a test picks a language or application ID by assigning to
// the field.
class FakeDevice : public DeviceInfo
{
public:
    QStringList preferred{QStringLiteral("tr-TR")};
    QString system = QStringLiteral("tr");
    QString appId = QStringLiteral("com.palvenzo.dorv");
    QStringList preferredLanguages() const override { return preferred; }
    QString systemLanguageCode() const override { return system; }
    QString operatingSystem() const override { return QStringLiteral("TestOS 1"); }
    QString manufacturer() const override { return QStringLiteral("Acme"); }
    QString applicationId() const override { return appId; }
    // Does nothing, like exitApplication below, so code under test cannot end the test process.
    void keepAwake(bool) override {}
    void exitApplication() override {}
};

} // namespace

class tst_yardim : public QObject
{
    Q_OBJECT

    FakeDevice device;

private slots:
    // The installed pointer refers to the member above, so the later assignments to device.system,
    // device.preferred and device.appId reach the code under test without installing it again.
    void initTestCase() { DeviceInfo::setInstance(&device); }
    void cleanupTestCase()
    {
        // Uninstalled first, because the fake is destroyed together with this test object and the
        // pointer would then dangle.
        DeviceInfo::setInstance(nullptr);
        RandomSource::reset();
        // Drops the lookup that findNextGame installs. init leaves that lookup alone, so it stays
        // in force for the slots that run after it.
        general::setTextLookup({});
    }
    void init()
    {
        // Assigning a new value resets the fields but keeps the object's address, so the pointer
        // given to setInstance stays valid.
        device = FakeDevice();
        RandomSource::reset();
    }

    void findNextGame_data()
    {
        // The columns stand in the order of the decision: isdownloaded first, then konus, dinle,
        // oku and yaz, each done at 40, and iscomplate last.
        QTest::addColumn<int>("isdownloaded");
        QTest::addColumn<int>("konus");
        QTest::addColumn<int>("dinle");
        QTest::addColumn<int>("oku");
        QTest::addColumn<int>("yaz");
        QTest::addColumn<int>("iscomplate");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("key");
        QTest::newRow("fresh level") << 0 << 0 << 0 << 0 << 0 << 0 << "learn" << "START_LEARNING";
        // isdownloaded of 0 outranks everything else, even four finished scores and a set
        // iscomplate.
        QTest::newRow("tutor not done, rest done") << 0 << 40 << 40 << 40 << 40 << 1 << "learn" << "START_LEARNING";
        QTest::newRow("first unfinished wins") << 1 << 39 << 0 << 0 << 0 << 0 << "speak" << "START_SPEAKING";
        // Done means exactly 40, not at least 40: a score of 41 still sends the learner back to
        // speaking.
        QTest::newRow("above 40 is unfinished") << 1 << 41 << 40 << 40 << 40 << 0 << "speak" << "START_SPEAKING";
        QTest::newRow("listening") << 1 << 40 << 12 << 0 << 0 << 0 << "image" << "START_LISTENING";
        // iscomplate is 1 here and yet reading comes next, so the flag counts only after all four
        // scores are 40.
        QTest::newRow("reading") << 1 << 40 << 40 << 0 << 40 << 1 << "popquiz" << "START_READING";
        QTest::newRow("writing") << 1 << 40 << 40 << 40 << 39 << 0 << "writing" << "START_WRITING";
        QTest::newRow("assessment") << 1 << 40 << 40 << 40 << 40 << 0 << "exam" << "START_ASSESSMENT";
        QTest::newRow("finished") << 1 << 40 << 40 << 40 << 40 << 1 << "finish" << "";
    }
    void findNextGame()
    {
        QFETCH(int, isdownloaded);
        QFETCH(int, konus);
        QFETCH(int, dinle);
        QFETCH(int, oku);
        QFETCH(int, yaz);
        QFETCH(int, iscomplate);
        QFETCH(QString, game);
        QFETCH(QString, key);
        // Returns the bundle and key themselves, such as "alerts:START_READING", so the comparison
        // shows which text was asked for and does not depend on a translation.
        general::setTextLookup([](const QString& bundle, const QString& k) { return bundle + QLatin1Char(':') + k; });
        LevelObj level;
        level.setIsdownloaded(isdownloaded);
        level.setKonus(konus);
        level.setDinle(dinle);
        level.setOku(oku);
        level.setYaz(yaz);
        level.setIscomplate(iscomplate);
        const NextGame next = general().findNextGame(level);
        QCOMPARE(next.game, game);
        // An empty key stands for no message: the finished level must give an empty string and not
        // "alerts:".
        QCOMPARE(next.successMesage, key.isEmpty() ? QString() : QStringLiteral("alerts:") + key);
        QCOMPARE(next.soruTipi, game == QLatin1String("finish") ? QString() : QStringLiteral("r"));
    }

    void getDeviceLang_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("lang");
        // Only the first preference counts, and only its part before the hyphen: en-GB ahead of
        // tr-TR gives en.
        QTest::newRow("en-GB") << QStringList{"en-GB", "tr-TR"} << "en";
        QTest::newRow("tr alone") << QStringList{"tr"} << "tr";
        // The cut is at the first hyphen, so a tag of three parts also comes down to its language:
        // zh-Hant-TW gives zh.
        QTest::newRow("script subtag") << QStringList{"zh-Hant-TW"} << "zh";
        // With no preferences the answer is an empty string; taking the first item of the list
        // unchecked would fail here.
        QTest::newRow("none") << QStringList{} << "";
    }
    void getDeviceLang()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, lang);
        device.preferred = preferred;
        QCOMPARE(general().getDeviceLang(), lang);
    }

    // The title follows the system language code, not the preferred languages.
    void getLangTitle_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("title");
        QTest::newRow("tr") << "tr" << "Selamlaşma";
        QTest::newRow("en") << "en" << "Greetings";
        QTest::newRow("de") << "de" << "Begrüßung";
        // The region is ignored, so de-AT finds the German title that is stored for de.
        QTest::newRow("de-AT") << "de-AT" << "Begrüßung";
        // A language without a title of its own gives an empty string; there is no fallback to
        // Turkish or English.
        QTest::newRow("fr") << "fr" << "";
        QTest::newRow("zh-CN") << "zh-CN" << "";
    }
    void getLangTitle()
    {
        QFETCH(QString, system);
        QFETCH(QString, title);
        device.system = system;
        // Held at Turkish in every row, so a title that followed the preferred languages would be
        // wrong in all rows but the first.
        device.preferred = {QStringLiteral("tr-TR")};
        LevelObj level;
        level.setTitle(QStringLiteral("Selamlaşma"));
        level.setEn(QStringLiteral("Greetings"));
        level.setDe(QStringLiteral("Begrüßung"));
        QCOMPARE(general().getLangTitle(level), title);
    }

    void moral_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("tr 0") << "tr" << 0 << "Harikasın!";
        QTest::newRow("tr 3") << "tr" << 3 << "İnanılmazsın!";
        QTest::newRow("tr 6") << "tr" << 6 << "Bravo Çok İyisin!";
        QTest::newRow("en 1") << "en" << 1 << "you're perfect!";
        QTest::newRow("en 4") << "en" << 4 << "You're Succesfull!";
        // Any language but Turkish draws from the English list, unlike getLangTitle, which gives
        // nothing for French.
        QTest::newRow("other is English") << "fr" << 5 << "You're Excellent!";
    }
    void moral()
    {
        QFETCH(QString, system);
        QFETCH(int, index);
        QFETCH(QString, text);
        device.system = system;
        // r inside the index's seventh of [0, 1)
        RandomSource::setSource([index] { return (index + 0.5) / 7.0; });
        // For index 3 the source returns 3.5 / 7 = 0.5, and 0.5 * 7 = 3.5 cuts down to 3. Aiming
        // at the middle of each seventh keeps rounding from reaching a neighbouring message.
        QCOMPARE(general().moral(), text);
    }

    // The last langs row whose sortlang is the device language, else the second row.
    void getMainLang_data()
    {
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("sortlang");
        QTest::newRow("tr-TR") << "tr-TR" << "tr";
        QTest::newRow("en-GB") << "en-GB" << "en";
        // "second" is a marker for the test body and not a language code.
        QTest::newRow("no match: second row") << "xx-YY" << "second";
    }
    void getMainLang()
    {
        QFETCH(QString, preferred);
        QFETCH(QString, sortlang);
        TestSupport::TestStorage storage;
        // The database has to be in place before the service and getMainLang read from it.
        storage.installDatabase();
        device.preferred = {preferred};
        SqLiteService db;
        const QList<langObje*> langs = db.getLangs(this);
        // Guards the at(1) below, which needs at least two rows.
        QVERIFY(langs.size() >= 2);
        // The fallback is read from the database, so the test does not fix which language the
        // second row holds.
        const QString want = sortlang == QLatin1String("second") ? langs.at(1)->sortlang() : sortlang;
        // The caller owns the returned object, hence the smart pointer.
        std::unique_ptr<langObje> pick(general().getMainLang());
        QVERIFY(pick);
        QCOMPARE(pick->sortlang(), want);
        qDeleteAll(langs);
    }

    void getApp_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("edition");
        QTest::newRow("consumer") << "com.palvenzo.dorv" << "l";
        // The word is found anywhere in the ID, even in the middle of a longer segment.
        QTest::newRow("word inside") << "tr.supapalvenzox" << "l";
        QTest::newRow("corporate") << "com.kurum.dorv" << "e";
        // An empty ID does not contain the word, so it falls to the same edition as any unknown
        // ID.
        QTest::newRow("empty") << "" << "e";
    }
    void getApp()
    {
        QFETCH(QString, appId);
        QFETCH(QString, edition);
        device.appId = appId;
        QCOMPARE(general().getApp(), edition);
    }

    void yuzdeHesapla_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("percent");
        // 23900 / 240 is 99.58 and is cut to 99, so 100 appears only once a has reached b.
        QTest::newRow("239/240") << 239 << 240 << 99;
        QTest::newRow("0/240") << 0 << 240 << 0;
        QTest::newRow("240/240") << 240 << 240 << 100;
        QTest::newRow("1/3") << 1 << 3 << 33;
        QTest::newRow("2/3") << 2 << 3 << 66;
        // -100 / 3 is -33.3; cutting gives -33 where rounding down would give -34.
        QTest::newRow("negative cut toward zero") << -1 << 3 << -33;
        // A zero divisor must give 0 and not a division error.
        QTest::newRow("divisor 0") << 5 << 0 << 0;
        // 21474836 * 100 = 2147483600 lies just below the int limit of 2147483647; one more in a
        // would pass it.
        QTest::newRow("large") << 21474836 << 1 << 2147483600;
    }
    void yuzdeHesapla()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, percent);
        QCOMPARE(Math_Yardim().yuzdeHesapla(a, b), percent);
    }

    // floor(a + r * (b + 1 - a)) at the edges of r.
    void randomRangeFormula_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("value");
        QTest::newRow("r 0 gives a") << 0.0 << 3 << 9 << 3;
        // 3 + 0.999999 * 7 = 9.999993, which floors to 9: the + 1 in the formula is what makes b
        // reachable.
        QTest::newRow("r near 1 gives b") << 0.999999 << 3 << 9 << 9;
        QTest::newRow("middle") << 0.5 << 0 << 6 << 3;
        QTest::newRow("0..0") << 0.73 << 0 << 0 << 0;
        QTest::newRow("negative range") << 0.0 << -5 << -1 << -5;
        // 1 + 0.5 * 40 = 21.
        QTest::newRow("1..40") << 0.5 << 1 << 40 << 21;
    }
    void randomRangeFormula()
    {
        QFETCH(double, r);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, value);
        RandomSource::setSource([r] { return r; });
        QCOMPARE(Math_Yardim().randomIntRange(a, b), value);
        // The variant returning double uses the same formula and must also give a whole number.
        // The source is constant, so both calls see the same r.
        QCOMPARE(Math_Yardim().randomNumberRange(a, b), double(value));
    }

    // A fixed seed gives a fixed sequence; every value of the range comes out.
    void randomRangesWithFixedSeed()
    {
        // Seeds on every call, so each list depends on its seed alone and not on earlier draws.
        auto draw = [](quint32 seed) {
            RandomSource::seed(seed);
            QList<int> out;
            for (int i = 0; i < 700; ++i)
                out << Math_Yardim().randomIntRange(0, 6);
            return out;
        };
        const QList<int> first = draw(1234);
        QCOMPARE(draw(1234), first);
        QVERIFY(draw(99) != first);
        QList<int> counts(7, 0);
        for (int v : first) {
            // Checked before the value is used as an index, since counts has only the places 0 to
            // 6.
            QVERIFY(v >= 0 && v <= 6);
            ++counts[v];
        }
        for (int c : counts)
            QVERIFY2(c > 50 && c < 150, qPrintable(QString::number(c))); // 100 expected each
        RandomSource::seed(5);
        // With one value in the range, floor(r * 1) is 0 for every r below 1.
        for (int i = 0; i < 50; ++i)
            QCOMPARE(Math_Yardim().randomIntRange(0, 0), 0);
    }

    void strTemizle_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // The marks go but the spaces stay, so words keep their boundaries.
        QTest::newRow("greeting") << "Hello, world!" << "Hello world";
        QTest::newRow("question and dot") << "Nasılsın? İyiyim." << "Nasılsın İyiyim";
        QTest::newRow("others stay") << "a:b;c'd" << "a:b;c'd";
        QTest::newRow("only marks") << "?.!," << "";
        // The Arabic comma and the full-width exclamation mark are other characters than the ASCII
        // ones, so they stay.
        QTest::newRow("non-Latin") << "مرحبا، 你好！" << "مرحبا، 你好！";
    }
    void strTemizle()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(str_Helper().strTemizle(in), out);
    }

    void enUzunKelime_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("longest");
        QTest::newRow("full stop counts, then goes") << QStringList{"I", "am", "happy."} << "happy";
        // A later word must be strictly longer to win, so a tie keeps the earlier one.
        QTest::newRow("first of equal length") << QStringList{"ab", "cd"} << "ab";
        // The search starts from "a", and a word of one letter is not longer than that, so the
        // start value comes back. The empty list in the next row ends the same way.
        QTest::newRow("one-letter words") << QStringList{"I", "o"} << "a";
        QTest::newRow("empty list") << QStringList{} << "a";
        // Lengths are compared with the marks still on: "cat!" has 4 characters and beats "dog"
        // with 3, then loses its mark.
        QTest::newRow("mark makes it longer") << QStringList{"dog", "cat!"} << "cat";
        QTest::newRow("Turkish") << QStringList{"ben", "güzelim", "sen"} << "güzelim";
    }
    void enUzunKelime()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, longest);
        QCOMPARE(str_Helper().enUzunKelime(words), longest);
    }

    void shuffleKeepsItems()
    {
        RandomSource::seed(7);
        // Contains a duplicate on purpose: the counts below show that equal items are neither
        // merged nor lost.
        const QStringList in{"x", "y", "x"};
        const QList<QString> out = diziYardim().shuffle(QList<QString>(in));
        QCOMPARE(in, (QStringList{"x", "y", "x"}));
        QCOMPARE(out.size(), 3);
        QCOMPARE(out.count(QStringLiteral("x")), 2);
        QCOMPARE(out.count(QStringLiteral("y")), 1);
        QVERIFY(diziYardim().shuffle(QList<int>{}).isEmpty());

        // Takes position floor(r * remaining) each time.
        const QList<double> rs{0.99, 0.0, 0.6};
        // Traced for 1, 2, 3: 0.99 * 3 cuts to position 2 and takes 3; 0.0 takes 1; 0.6 * 1 cuts
        // to 0 and takes the 2 that is left. The list of numbers has three entries, so a fourth
        // draw would run past its end.
        int i = 0;
        RandomSource::setSource([&] { return rs.at(i++); });
        QCOMPARE(diziYardim().shuffle(QList<int>{1, 2, 3}), (QList<int>{3, 1, 2}));

        // Every order of three turns up with a fixed seed.
        RandomSource::seed(42);
        QSet<QString> orders;
        for (int n = 0; n < 200; ++n) {
            const QVariantList s = diziYardim().shuffle(QVariantList{1, 2, 3});
            // Joins the three items into a key such as "312", so the set counts distinct orders.
            orders.insert(QStringLiteral("%1%2%3").arg(s[0].toInt()).arg(s[1].toInt()).arg(s[2].toInt()));
        }
        // Three items have 3 * 2 * 1 = 6 orders.
        QCOMPARE(orders.size(), 6);
    }

    // Registered popups: closeAllPopups spares those with an id, removeAllPopup takes all;
    // neither gives a close event.
    void popups()
    {
        QQmlEngine engine;
        QQmlComponent c(&engine);
        // Each object from this component counts its own closed signals in closeHandled.
        c.setData("import QtQuick\nItem { id: root; signal closed()\n"
                  "  property int closeHandled: 0\n  onClosed: closeHandled++ }",
                  QUrl(QStringLiteral("qrc:/popup-test.qml")));
        QScopedPointer<QObject> screen(c.create());
        QVERIFY(screen);
        auto* screenItem = qobject_cast<QQuickItem*>(screen.data());

        // Builds an item below the screen item. The QML declares no popupId, so setProperty adds
        // it as a dynamic property, and an item without an id has no such property at all.
        auto makePopup = [&](const QString& id, bool visible) {
            QObject* p = c.create();
            auto* item = qobject_cast<QQuickItem*>(p);
            item->setParentItem(screenItem);
            item->setVisible(visible);
            if (!id.isEmpty())
                p->setProperty("popupId", id);
            return p;
        };
        // QPointer turns null when its object is destroyed, which is how the checks below see a
        // deletion.
        QPointer<QObject> plain = makePopup({}, true);
        QPointer<QObject> hidden = makePopup({}, false);
        QPointer<QObject> withId = makePopup(QStringLiteral("bekleyin"), true);
        QPointer<QObject> elsewhere = makePopup({}, true);
        int customRemoved = 0;
        PopUpUtils::registerPopup(plain, screenItem);
        PopUpUtils::registerPopup(hidden, screenItem);
        // A popup registered with its own removal function has to arrange its deletion itself, as
        // this one does with deleteLater.
        PopUpUtils::registerPopup(withId, screenItem, [&] { ++customRemoved; withId->deleteLater(); });
        // Registered without a screen although its visual parent is screenItem: the list for a
        // screen follows the registration and not the item tree.
        PopUpUtils::registerPopup(elsewhere, nullptr);

        QCOMPARE(PopUpUtils::getAllPopups(), (QList<QObject*>{plain, hidden, withId, elsewhere}));
        QCOMPARE(PopUpUtils::getAllPopups(screenItem), (QList<QObject*>{plain, hidden, withId}));
        // The second argument narrows the list to visible popups, so hidden drops out.
        QCOMPARE(general::getAllPopups(screenItem, true), (QList<QObject*>{plain, withId}));

        const QList<QObject*> found = PopUpUtils().closeAllPopups(screenItem);
        // The returned list names every popup found on the screen, including the one with an id
        // that is spared.
        QCOMPARE(found, (QList<QObject*>{plain, hidden, withId}));
        // Deletion is deferred, and no event loop runs between these lines, so the pending
        // deletions are delivered by hand before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!plain);
        QVERIFY(!hidden);
        QVERIFY(withId);
        QVERIFY(elsewhere);
        QCOMPARE(PopUpUtils::getAllPopups(), (QList<QObject*>{withId, elsewhere}));

        general().removeAllPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!withId);
        QVERIFY(!elsewhere);
        // Once in total: removeAllPopup ran the custom removal, and closeAllPopups before it did
        // not.
        QCOMPARE(customRemoved, 1);
        QVERIFY(PopUpUtils::getAllPopups().isEmpty());
        QCOMPARE(screen->property("closeHandled").toInt(), 0);
    }

    // A default removal blocks the popup's signals: its close handler does not run.
    void removedPopupGivesNoCloseEvent()
    {
        QObject popup;
        int closes = 0;
        // A plain QObject has no closed signal, so a change of name takes its part.
        connect(&popup, &QObject::objectNameChanged, this, [&] { ++closes; });
        PopUpUtils::registerPopup(&popup);
        PopUpUtils::removePopup(&popup);
        popup.setObjectName(QStringLiteral("closing")); // would be the close event
        QCOMPARE(closes, 0);
        QVERIFY(PopUpUtils::getAllPopups().isEmpty());
        popup.blockSignals(false);
        // The popup lives on the stack, so the deletion that the removal has posted must be
        // withdrawn before an event loop could deliver it.
        QCoreApplication::removePostedEvents(&popup, QEvent::DeferredDelete);
    }

    // updateUser sends bakiyeguncelle without waiting and cleans up after itself.
    void updateUserSendsBalance()
    {
        StandInServer server;
        QVERIFY(server.listen());
        // Has to be set before the call, which takes its server address from the settings.
        AppSettings::set(AppSettings::ConsumerBase, server.consumerBase());
        UserObj u;
        u.id = 8;
        u.langcoin = 240;
        u.puan = 17;
        general().updateUser(u);
        // Still zero straight after the call: the request goes out only once the event loop runs,
        // which QTRY_COMPARE below sees to.
        QCOMPARE(server.requestCount(), 0);
        QTRY_COMPARE(server.requestCount(QStringLiteral("bakiyeguncelle")), 1);
        // Compares names, values and order of the fields; langcoin travels under the name bakiye.
        QCOMPARE(server.lastRequest()->fields,
                 (QList<QPair<QString, QString>>{{"userid", "8"}, {"bakiye", "240"}, {"puan", "17"}}));
        // init does not clear settings, and the address would point to a server that is gone after
        // this slot.
        AppSettings::clearOverrides();
    }
};

DORV_TEST_MAIN(tst_yardim)
#include "tst_yardim.moc"
