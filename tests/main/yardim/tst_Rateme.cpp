/*
 * Checks the rating prompt from both ends: how a Rateme configures and starts it, and what each
 * outcome leaves in the settings. The first two tests swap in recording prompts, so they can read
 * the options and emit outcome signals by hand. The last runs LocalRatingPrompt with a presenter
 * callback in place of a dialog, and follows the launch count through an ini file over eleven
 * simulated launches. Each test creates its TestStorage before any Rateme, and the keys and counts
 * are read back from storage, not from the object.
 */
#include "TestSupport.h"

#include "ProviderDoubles.h"
#include "main/yardim/Rateme.h"
#include "platform/RatingPrompt.h"
#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>

#include <memory>

class tst_Rateme : public QObject
{
    Q_OBJECT
private slots:
    void setsUpThePrompt()
    {
        TestSupport::TestStorage storage;
        RecordingRatingPrompts prompts;
        Rateme r("RATE_US", "SUPPORT", "RATE_NOW", "NEVER_AGAIN", "ASK_LATER", 1);
        RecordingRatingPrompt* p = prompts.last();
        // QVERIFY leaves the function on failure, so the dereferences below run only when the
        // constructor really made a prompt.
        QVERIFY(p);
        QCOMPARE(p->configured, 1);
        QCOMPARE(p->started, 1);
        const RatingPromptOptions& o = p->options;
        QCOMPARE(o.storeId, QStringLiteral("com.dorv.vezoruz"));
        QCOMPARE(o.daysUntilPrompt, 10);
        QCOMPARE(o.usesUntilPrompt, 10);
        QCOMPARE(o.remindPeriodDays, 1);
        QVERIFY(o.promptAutomatically);
        // Comparing the five texts as one list pins the constructor's argument order: title,
        // message, rate, cancel, remind. Two swapped labels would fail here.
        QCOMPARE((QStringList{o.title, o.message, o.rateButtonLabel, o.cancelButtonLabel, o.remindButtonLabel}),
                 (QStringList{"RATE_US", "SUPPORT", "RATE_NOW", "NEVER_AGAIN", "ASK_LATER"}));
        QVERIFY(o.updateMessage.isEmpty());
        QVERIFY(o.promptForNewVersionIfUserRated);
        QVERIFY(!o.onlyPromptIfLatestVersion);
        QCOMPARE(o.appStoreId, 0);
        QCOMPARE(o.appStoreGenreId, 0);
        QVERIFY(o.ratingsUrl.isEmpty());
        QVERIFY(o.useNativeReviewWhereAvailable);
        QCOMPARE(o.store, QStringLiteral("googleplay"));
    }

    void outcomes_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("keysSet");
        const QStringList none;
        QTest::newRow("1 rated") << 1 << "rated" << QStringList{"rate1"};
        QTest::newRow("2 rated") << 2 << "rated" << QStringList{"rate2"};
        // A failed prompt sets the same key as a rating, so "failed" with number 1 expects rate1,
        // just like "rated".
        QTest::newRow("1 error counts as rated") << 1 << "failed" << QStringList{"rate1"};
        // Only numbers 1 and 2 have a key; with 3 even a rating must leave the settings untouched.
        QTest::newRow("3 rated sets nothing") << 3 << "rated" << none;
        QTest::newRow("1 declined") << 1 << "declined" << none;
        QTest::newRow("1 later") << 1 << "later" << none;
        QTest::newRow("1 store opened") << 1 << "store" << none;
        QTest::newRow("1 shown") << 1 << "shown" << none;
        QTest::newRow("1 update") << 1 << "update" << none;
    }
    void outcomes()
    {
        QFETCH(int, number);
        QFETCH(QString, event);
        QFETCH(QStringList, keysSet);
        TestSupport::TestStorage storage;
        RecordingRatingPrompts prompts;
        Rateme r("t", "m", "r", "n", "l", number);
        RecordingRatingPrompt* p = prompts.last();
        // Event names without a branch of their own fall through to updateDetected, which is how
        // the "update" row gets there.
        if (event == "rated")
            emit p->userRated();
        else if (event == "failed")
            emit p->failed("store unavailable");
        else if (event == "declined")
            emit p->userDeclined();
        else if (event == "later")
            emit p->remindLater();
        else if (event == "store")
            emit p->storeOpened();
        else if (event == "shown")
            emit p->promptShown();
        else
            emit p->updateDetected();
        auto store = SettingsStore::open();
        QStringList set;
        // rate3 is probed as well, so a key wrongly written for number 3 would show up in the list
        // instead of passing unnoticed.
        for (const char* k : {"rate1", "rate2", "rate3"})
            if (store->value(k).toBool())
                set << k;
        QCOMPARE(set, keysSet);
    }

    // Every launch counts, whether or not a screen makes a prompt; once a
    // prompt was set up, each later launch checks again and the learner's
    // choice sets the key of the prompt that was set up.
    void launchesCountAndLaterLaunchesCheck()
    {
        TestSupport::TestStorage storage;
        FollowingBrowser browser;
        browser.ignore = true;
        int shown = 0;
        std::function<void(RatingPrompt::Choice)> answer;
        // A failed QCOMPARE in here returns from the lambda only, leaving shown and answer
        // unchanged. The answer callback is kept so the test can choose later, as a learner would.
        LocalRatingPrompt::setPresenter([&](const RatingPromptOptions& o, std::function<void(RatingPrompt::Choice)> a) {
            QCOMPARE(o.title, QStringLiteral("RATE_US"));
            ++shown;
            answer = std::move(a);
        });
        QSettings counts(QDir(storage.path()).filePath("rateprompt.ini"), QSettings::IniFormat);
        // The caller owns the result, which is null as long as no prompt has been set up.
        auto launch = [] {
            LocalRatingPrompt::resetLaunchCount(); // a new process
            return std::unique_ptr<Rateme>(Rateme::launched(nullptr));
        };
        for (int i = 0; i < 3; ++i)
            QVERIFY(!launch()); // nothing set up yet: counted, nothing shown
        counts.sync();
        QCOMPARE(counts.value("launches").toInt(), 3);

        // The success screen sets the prompt up once (on a fourth launch).
        LocalRatingPrompt::resetLaunchCount();
        { Rateme setUp("RATE_US", "SUPPORT", "RATE_NOW", "NEVER_AGAIN", "ASK_LATER", 1); }
        // Launch four is under the ten uses required, so setting up must not show anything yet.
        QCOMPARE(shown, 0);
        // Ten days on, launches go on without any screen making a prompt.
        counts.setValue("since", QDateTime::currentDateTimeUtc().addDays(-11));
        counts.sync();
        // Declared outside the loop so that the object from launch ten is still alive when answer
        // is called.
        std::unique_ptr<Rateme> r;
        for (int i = 5; i <= 10; ++i) {
            r = launch();
            QVERIFY(r);
            // Launches five to nine stay silent; the tenth meets the limit of ten uses and shows
            // the prompt once.
            QCOMPARE(shown, i == 10 ? 1 : 0);
        }
        counts.sync();
        QCOMPARE(counts.value("launches").toInt(), 10);
        answer(RatingPrompt::Choice::Rate);
        // launched() was given no number, so rate1 proves that the 1 passed at set-up was
        // remembered across launches.
        QVERIFY(SettingsStore::open()->value("rate1").toBool());
        QVERIFY(!SettingsStore::open()->value("rate2").toBool());
        r = launch();
        QCOMPARE(shown, 1); // rated: never again
        // The presenter holds references to shown and answer, so it is replaced before those
        // locals go out of scope.
        LocalRatingPrompt::setPresenter({});
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// the class.
DORV_TEST_MAIN(tst_Rateme)
#include "tst_Rateme.moc"
