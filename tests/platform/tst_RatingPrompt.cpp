/*
 * Drives LocalRatingPrompt by writing its usage counts into an ini file and then starting it as
 * the app would. startMonitoring() adds the current launch and decides whether to ask; a presenter
 * installed by init() takes the place of the dialog and keeps the answer callback, so a test can
 * answer as the user. The last test removes that presenter and clicks through the real dialog.
 * Each test creates its TestStorage before it seeds or reads the counts.
 */
#include "TestSupport.h"

#include "ProviderDoubles.h"
#include "platform/AppPaths.h"
#include "platform/RatingPrompt.h"

#include <QDateTime>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSettings>
#include <QSignalSpy>

namespace {
// QSettings cannot be copied; returning the temporary works because C++17 constructs it directly
// in the caller's variable.
QSettings counts()
{
    return QSettings(QDir(AppPaths::storageFolder()).filePath("rateprompt.ini"), QSettings::IniFormat);
}
// Days of use and launches so far (this start adds one launch).
void seed(int daysAgo, int launches, int hoursShort = 0)
{
    QSettings s = counts();
    // hoursShort moves the start date later: 10 days with 1 hour short means 9 days and 23 hours
    // of use.
    s.setValue("since", QDateTime::currentDateTimeUtc().addDays(-daysAgo).addSecs(3600 * hoursShort));
    s.setValue("launches", launches);
    s.setValue("version", QCoreApplication::applicationVersion());
    s.sync();
}
RatingPromptOptions options()
{
    RatingPromptOptions o;
    o.storeId = "com.dorv.vezoruz";
    o.title = "Rate us";
    o.message = "Do you like it?";
    o.rateButtonLabel = "Rate now";
    o.cancelButtonLabel = "Never";
    o.remindButtonLabel = "Later";
    return o;
}
}

class tst_RatingPrompt : public QObject
{
    Q_OBJECT
    QList<RatingPrompt::Choice> m_pending;
    // The callback handed to the presenter. Calling it stands for pressing one of the dialog's
    // buttons.
    std::function<void(RatingPrompt::Choice)> m_answer;
    int m_shown = 0;

private slots:
    void init()
    {
        // The launch count and the presenter are static and outlive each prompt object. Without
        // the reset, a row's startMonitoring() could not be relied on to count as a new launch.
        LocalRatingPrompt::resetLaunchCount();
        m_shown = 0;
        m_answer = nullptr;
        LocalRatingPrompt::setPresenter([this](const RatingPromptOptions&, std::function<void(RatingPrompt::Choice)> a) {
            ++m_shown;
            m_answer = std::move(a);
        });
    }
    // The presenter captures this test object, so it is not left installed after a test.
    void cleanup() { LocalRatingPrompt::setPresenter({}); }

    void dueAfterTenDaysAndTenLaunches_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<int>("launchesBefore");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("hoursShort");
        // 9 launches before plus the one made by the test reach the limit of 10 exactly; 10 days
        // is the other limit, also met exactly.
        QTest::newRow("both reached") << 10 << 9 << true << 0;
        QTest::newRow("days short") << 9 << 50 << false << 0;
        // Fails if the age is worked out from calendar dates instead of elapsed time.
        QTest::newRow("an hour short of ten days") << 10 << 50 << false << 1;
        // 8 + 1 = 9 launches: one too few, however many days have passed.
        QTest::newRow("launches short") << 30 << 8 << false << 0;
        QTest::newRow("first start") << 0 << 0 << false << 0;
    }
    void dueAfterTenDaysAndTenLaunches()
    {
        QFETCH(int, daysAgo);
        QFETCH(int, launchesBefore);
        QFETCH(bool, shown);
        QFETCH(int, hoursShort);
        TestSupport::TestStorage storage;
        // The "first start" row leaves the storage without any counts, so the prompt has to create
        // them itself.
        if (launchesBefore)
            seed(daysAgo, launchesBefore, hoursShort);
        LocalRatingPrompt p;
        QSignalSpy shownSpy(&p, &RatingPrompt::promptShown);
        p.configure(options());
        p.startMonitoring();
        QCOMPARE(m_shown, shown ? 1 : 0);
        QCOMPARE(shownSpy.count(), m_shown);
        // The launch is counted whether or not the prompt was shown.
        QCOMPARE(counts().value("launches").toInt(), launchesBefore + 1);
    }

    void choices_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("askedAgainTomorrow");
        QTest::newRow("rate") << int(RatingPrompt::Choice::Rate) << false;
        QTest::newRow("never") << int(RatingPrompt::Choice::Never) << false;
        QTest::newRow("later") << int(RatingPrompt::Choice::Later) << true;
    }
    void choices()
    {
        QFETCH(int, choice);
        QFETCH(bool, askedAgainTomorrow);
        TestSupport::TestStorage storage;
        FollowingBrowser browser;
        browser.ignore = true;
        seed(12, 20);
        LocalRatingPrompt p;
        QSignalSpy rated(&p, &RatingPrompt::userRated);
        QSignalSpy declined(&p, &RatingPrompt::userDeclined);
        QSignalSpy later(&p, &RatingPrompt::remindLater);
        QSignalSpy store(&p, &RatingPrompt::storeOpened);
        p.configure(options());
        p.startMonitoring();
        QCOMPARE(m_shown, 1);
        // The answer is handled within this call: the signals are counted right after it, with no
        // event loop in between.
        m_answer(RatingPrompt::Choice(choice));
        QCOMPARE(rated.count(), choice == int(RatingPrompt::Choice::Rate) ? 1 : 0);
        QCOMPARE(declined.count(), choice == int(RatingPrompt::Choice::Never) ? 1 : 0);
        QCOMPARE(later.count(), choice == int(RatingPrompt::Choice::Later) ? 1 : 0);
        QCOMPARE(store.count(), rated.count());
        if (rated.count())
            QCOMPARE(browser.opened, (QList<QUrl>{QUrl("https://play.google.com/store/apps/details?id=com.dorv.vezoruz")}));
        else
            QVERIFY(browser.opened.isEmpty());

        // Right away: not again. A day later: only after "later".
        QVERIFY(!p.checkNow());
        QSettings s = counts();
        // Moves a stored reminder one second into the past, in place of waiting for it. The sync
        // below makes the change visible to the prompt's next check.
        if (s.contains("remindAt"))
            s.setValue("remindAt", QDateTime::currentDateTimeUtc().addSecs(-1));
        s.sync();
        QCOMPARE(p.checkNow(), askedAgainTomorrow);
    }

    // Without a presenter the app's own dialog comes up over the window.
    void dialogOverTheWindow()
    {
        // Undoes what init() installed; otherwise the presenter would swallow the request and no
        // dialog would open.
        LocalRatingPrompt::setPresenter({});
        TestSupport::TestStorage storage;
        TestSupport::QmlWarningGuard guard;
        FollowingBrowser browser;
        browser.ignore = true;
        seed(12, 20);
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/")); // as the app's engine: the dialog wears the app's skins
        engine.loadData("import QtQuick\nimport QtQuick.Controls\nApplicationWindow { width: 360; height: 640; visible: true;"
                        " color: 'white' }");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        // The prompt is started after the window is on screen, since the dialog needs a window to
        // appear over.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        LocalRatingPrompt p;
        QSignalSpy rated(&p, &RatingPrompt::userRated);
        p.configure(options());
        p.startMonitoring();
        QQuickItem* rate = nullptr;
        // The whole condition is retried, assignment included, until the button exists, is visible
        // and has been given a width. Clicking an item that is not laid out yet could miss it.
        QTRY_VERIFY((rate = TestSupport::findItem(window, "btnRateNow")) && rate->isVisible() && rate->width() > 0);
        QTest::qWait(300); // the popup's enter transition
        TestSupport::screenshot(window, "ratePrompt");
        TestSupport::click(rate);
        QTRY_COMPARE(rated.count(), 1);
        QCOMPARE(browser.opened.size(), 1);
        // The button has to leave the window after the click, which shows that the dialog closes
        // itself.
        QTRY_VERIFY(!TestSupport::findItem(window, "btnRateNow"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_RatingPrompt)
#include "tst_RatingPrompt.moc"
