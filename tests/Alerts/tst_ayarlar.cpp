#include "SettingsFixture.h"

#include "Alerts/bilgi.h"
#include "Alerts/dilsec.h"
#include "Alerts/evethayir.h"
#include "Alerts/writeus.h"
#include "platform/ResourceManager.h"

#include <QFile>
#include <QQuickItem>

using namespace TestSupport;

// Every test builds its own SettingsApp, so the cases share just process-wide state such as the
// locale chain.
class tst_ayarlar : public QObject
{
    Q_OBJECT

private slots:
    // Rows switch the locale, and a failed check leaves its test early, so the reset is done here
    // and not at the end of the tests.
    void cleanup() { ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")}); }

    // The learner's facts and languages, the switch from isreview, and the
    // password row only for an e-mail account; photographed in both locales.
    void showsTheLearner_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("usertype");
        QTest::addColumn<int>("isreview");
        QTest::addColumn<QString>("mainName");
        QTest::addColumn<QString>("learningName");
        QTest::addColumn<bool>("passwordRow");
        QTest::newRow("tr_TR e-mail account") << "tr_TR" << "form" << 0 << QStringLiteral("Türkçe")
                                              << QStringLiteral("İngilizce") << true;
        QTest::newRow("en_US e-mail account") << "en_US" << "form" << 1 << "Turkish" << "English" << true;
        // Only usertype "form" has a password to change here; "fb" and "gg" must hide the row.
        QTest::newRow("en_US Facebook account") << "en_US" << "fb" << 0 << "Turkish" << "English" << false;
        QTest::newRow("tr_TR Google account") << "tr_TR" << "gg" << 1 << QStringLiteral("Türkçe")
                                              << QStringLiteral("İngilizce") << false;
    }
    void showsTheLearner()
    {
        QFETCH(QString, locale);
        QFETCH(QString, usertype);
        QFETCH(int, isreview);
        QFETCH(QString, mainName);
        QFETCH(QString, learningName);
        QFETCH(bool, passwordRow);
        QmlWarningGuard guard;
        SettingsApp f;
        // The names follow the device's language, the texts the locale.
        f.device.languages = {QString(locale).replace(QLatin1Char('_'), QLatin1Char('-'))};
        // Set before open, so the dialog is built with the texts of this locale.
        ResourceManager::instance()->setLocaleChain({locale});
        QVERIFY(f.open(usertype, isreview));

        QCOMPARE(f.dialog->activeView(), f.list);
        QCOMPARE(f.list->opacity(), 0.2);
        const QObject* frame = f.dialog->view();
        // Unlike a small popup, this one covers the list completely, from 0, 0 to the list's size.
        QCOMPARE(QRectF(frame->property("x").toReal(), frame->property("y").toReal(), frame->property("width").toReal(),
                        frame->property("height").toReal()),
                 QRectF(QPointF(0, 0), f.list->size()));
        QCOMPARE(textOf(f.dialog, "lblName"), QStringLiteral("Ayşe"));
        QCOMPARE(textOf(f.dialog, "lblEmail"), QStringLiteral("ayse@example.org"));
        QCOMPARE(textOf(f.dialog, "lblUserCode"), QStringLiteral("TR-4711"));
        QCOMPARE(textOf(f.dialog, "lblMainLanguage"), mainName);
        QCOMPARE(textOf(f.dialog, "lblLearningLanguage"), learningName);
        // The switch is the reverse of the stored value: isreview 0 means sounds on, 1 means off.
        QCOMPARE(f.item("alertSounds")->property("checked").toBool(), isreview == 0);
        QCOMPARE(f.item("parola")->isVisible(), passwordRow);
        if (passwordRow) {
            QCOMPARE(textOf(f.dialog, "lblPass"), buttonText("LBL_CHANGE_PASSWORD"));
            QVERIFY(f.item("btnChangePassword")->height() >= 48);
        }
        // QVERIFY2 leaves the test when a button is missing, so the lines after it can use b.
        for (const char* name : {"btnChangeLang", "btnContact", "btnreset", "btnclose"}) {
            QQuickItem* b = f.item(name);
            QVERIFY2(b && b->isVisible() && b->height() >= 48, name);
            QCOMPARE(accessibleRole(b), QAccessible::Button);
            QVERIFY2(!accessibleName(b).isEmpty(), name);
        }
        QCOMPARE(accessibleName(f.item("alertSounds")), buttonText("ANSWER_SOUNDS"));
        screenshot(f.app->window(), QStringLiteral("ayarlar_%1_%2").arg(usertype, locale));

        click(f.item("btnclose"));
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QCOMPARE(f.list->opacity(), 1.0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Each move of the switch writes isreview into the shared learner and its
    // row and sends the coins and points.
    void soundSwitchWritesIsreviewAndSendsTheBalance()
    {
        QmlWarningGuard guard;
        SettingsApp f;
        QVERIFY(f.open());
        CheckDb db(f.dbFile);
        QQuickItem* sw = f.item("alertSounds");
        // open() stores isreview 0, so the switch starts on; three clicks give 1, 0 and 1.
        for (int expected : {1, 0, 1}) {
            // Counted anew in each round, so the check asks for one more request per move whatever
            // was sent before.
            const int before = f.count(QStringLiteral("bakiyeguncelle"));
            click(sw);
            QCOMPARE(sw->property("checked").toBool(), expected == 0);
            // The shared learner and the row are compared without waiting: both must be written by
            // the time the click returns. Only the request is waited for.
            QCOMPARE(f.list->viewData()->user().isreview, expected);
            QCOMPARE(db.one(QStringLiteral("SELECT isreview FROM users WHERE id = ?"), {f.userId}).toInt(), expected);
            QTRY_COMPARE(f.count(QStringLiteral("bakiyeguncelle")), before + 1);
            const auto sent = f.server.lastRequest(QStringLiteral("bakiyeguncelle"));
            QCOMPARE(sent->value(QStringLiteral("userid")), QString::number(f.userId));
            // The balance is the same in every round, since moving the switch changes neither
            // coins nor points.
            QCOMPARE(sent->value(QStringLiteral("bakiye")), QStringLiteral("200"));
            QCOMPARE(sent->value(QStringLiteral("puan")), QStringLiteral("12"));
        }
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The new password goes out once with the learner's id; the reply decides
    // the message; no password stays in the dialog or on the device.
    void passwordChange_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<StandInServer::Fault>("fault");
        QTest::addColumn<QString>("message"); // empty: no dialog
        QTest::addColumn<bool>("changed");
        // The space and the non-ASCII letter check that the password reaches the server unaltered.
        QTest::newRow("accepted") << "Yeni şifre1" << StandInServer::Fault::None << "PASSWORD_CHANGED" << true;
        QTest::newRow("refused") << "abc" << StandInServer::Fault::None << "NEW_PASSWORD_ALERT" << false;
        // An unreadable reply must not pass as success, so it gives the same message as a refusal.
        QTest::newRow("reply not JSON") << "s3cret" << StandInServer::Fault::NotJson << "NEW_PASSWORD_ALERT" << false;
        // With no reply at all there is no dialog to wait for, and the test watches the busy state
        // instead.
        QTest::newRow("no answer") << "s3cret" << StandInServer::Fault::Drop << "" << false;
    }
    void passwordChange()
    {
        QFETCH(QString, password);
        QFETCH(StandInServer::Fault, fault);
        QFETCH(QString, message);
        QFETCH(bool, changed);
        QmlWarningGuard guard;
        SettingsApp f;
        QVERIFY(f.open());
        // Set after open and for this one command, so the requests made while starting are
        // answered normally.
        f.server.setFault(fault, QStringLiteral("changepassword"));
        CheckDb db(f.dbFile);
        // Taken before anything is typed, to show afterwards that neither the row nor the learner
        // in memory has changed.
        const QVariantMap rowBefore = db.level(f.userId, 2, 1);
        const UserObj learnerBefore = f.list->viewData()->user();

        QVERIFY(f.typePassword(password));
        QQuickItem* field = f.item("changePass");
        // Masked, and kept away from prediction and suggestions.
        QCOMPARE(field->property("echoMode").toInt(), 2 /* TextInput.Password */);
        const int hints = field->property("inputMethodHints").toInt();
        QVERIFY(hints & Qt::ImhSensitiveData);
        QVERIFY(hints & Qt::ImhNoPredictiveText);
        // Screen readers learn from this state that the field is a password; masking the display
        // alone would not tell them.
        QVERIFY(QAccessible::queryAccessibleInterface(field)->state().passwordEdit);
        // One button does both jobs: it opens the field and then confirms it, so its spoken name
        // must change in between.
        QCOMPARE(accessibleName(f.item("btnChangePassword")), buttonText("A11Y_SAVE_PASSWORD"));
        screenshot(f.app->window(), QStringLiteral("ayarlar_password_editing"));
        click(f.item("btnChangePassword"));

        QTRY_COMPARE(f.count(QStringLiteral("changepassword")), 1);
        const auto sent = f.server.lastRequest(QStringLiteral("changepassword"));
        // Compares the complete list of names, so an extra field in the request would fail too.
        QCOMPARE(sent->names(), (QStringList{QStringLiteral("userid"), QStringLiteral("newpass")}));
        QCOMPARE(sent->value(QStringLiteral("userid")), QString::number(f.userId));
        QCOMPARE(sent->value(QStringLiteral("newpass")), password);
        // The row is idle at once, its field and text gone.
        QVERIFY(!f.item("changePass"));
        QCOMPARE(textOf(f.dialog, "lblPass"), buttonText("LBL_CHANGE_PASSWORD"));

        // When busy ends, the lost reply has been dealt with; only then does the absence of a
        // message mean something.
        if (message.isEmpty()) {
            QTRY_VERIFY(!f.dialog->passwordBusy());
            QVERIFY(!LevelListApp::openDialog<bilgi>());
        } else {
            bilgi* told = nullptr;
            QTRY_VERIFY((told = LevelListApp::openDialog<bilgi>()));
            QCOMPARE(told->message(), buttonText(message.toLatin1().constData()));
            // The message is dismissed so that the settings dialog can be checked afterwards as
            // the one still open.
            click(inDialog(told, "yes"));
        }
        // Asks the server itself whether the new password now works, which must hold for the
        // accepted row alone.
        QCOMPARE(f.server.checkPassword(f.userId, password), changed);
        QVERIFY(LevelListApp::openDialog<ayarlar>() == f.dialog);
        for (const QString& t : allTexts(f.dialog))
            QVERIFY2(!t.contains(password), qPrintable(t));
        // Nothing of it on the device: the learner and the stored rows are as before.
        QCOMPARE(f.list->viewData()->user(), learnerBefore);
        QCOMPARE(db.level(f.userId, 2, 1), rowBefore);
        // SQLite may keep recent writes in a -wal or -journal file beside the database, so these
        // are searched as well. Either may be absent, and a file that can't be opened is skipped.
        for (const QString& file : {f.dbFile, f.dbFile + QStringLiteral("-wal"), f.dbFile + QStringLiteral("-journal")}) {
            QFile stored(file);
            if (stored.open(QIODevice::ReadOnly))
                QVERIFY2(!stored.readAll().contains(password.toUtf8()), qPrintable(file));
        }
        // Nor in the log.
        for (const QString& line : guard.allWarnings())
            QVERIFY2(!line.contains(password), qPrintable(line));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Two quick taps with nothing typed send nothing; a double tap on the
    // confirm sends one request, and the button waits for its reply.
    void emptyPasswordAndDoubleTaps()
    {
        QmlWarningGuard guard;
        SettingsApp f;
        QVERIFY(f.open());
        QQuickItem* button = f.item("btnChangePassword");
        // The first click opens the field; the second finds it empty and closes it again, without
        // becoming busy.
        click(button);
        QTRY_VERIFY(f.item("changePass"));
        click(button);
        QVERIFY(!f.item("changePass"));
        QVERIFY(f.item("lblPass"));
        QVERIFY(!f.dialog->passwordBusy());

        // Holding the reply keeps the request pending, so the second click surely falls within the
        // wait.
        f.server.setFault(StandInServer::Fault::Hold, QStringLiteral("changepassword"));
        QVERIFY(f.typePassword(QStringLiteral("s3cret")));
        click(button);
        // This click must neither send again nor reopen the field, which is why the field's
        // absence is checked below.
        click(button);
        QTRY_COMPARE(f.server.heldCount(), 1);
        QVERIFY(!button->isEnabled());
        QVERIFY(!f.item("changePass"));
        // The result 1 confirms that a single request was waiting.
        QCOMPARE(f.server.releaseHeld(), 1);
        QTRY_VERIFY(LevelListApp::openDialog<bilgi>());
        QVERIFY(button->isEnabled());
        // The count covers the whole test, so it also proves that the earlier taps on the empty
        // field sent nothing.
        QCOMPARE(f.count(QStringLiteral("changepassword")), 1);
        QVERIFY(f.server.checkPassword(f.userId, QStringLiteral("s3cret")));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The change of language is the level list's: its classes request and its
    // chooser; the settings dialog closes.
    void changeLanguageRunsTheListsChange()
    {
        QmlWarningGuard guard;
        SettingsApp f;
        QVERIFY(f.open());
        // The list may already have asked for its classes while starting, so the check compares
        // with this count.
        const int before = f.count(QStringLiteral("getclasses"));
        click(f.item("btnChangeLang"));
        // The settings close with the click, but the chooser is waited for.
        QVERIFY(!LevelListApp::openDialog<ayarlar>());
        QTRY_VERIFY(LevelListApp::openDialog<dilsec>());
        QCOMPARE(f.count(QStringLiteral("getclasses")), before + 1);
        // The chooser must belong to the list; the settings dialog it was started from is already
        // gone.
        QCOMPARE(LevelListApp::openDialog<dilsec>()->activeView(), f.list);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Contact opens the support dialog over the settings, with the learner's
    // and the learning language's ids.
    void contactOpensSupportAboveTheSettings()
    {
        QmlWarningGuard guard;
        SettingsApp f;
        QVERIFY(f.open());
        click(f.item("btnContact"));
        writeus* support = LevelListApp::openDialog<writeus>();
        QVERIFY(support);
        QCOMPARE(support->usr.id, f.userId);
        QVERIFY(support->learninglang);
        QCOMPARE(support->learninglang->id(), 2);
        // The list runs from bottom to top: the settings stay open and support lies above them.
        QCOMPARE(PopupDialog::openPopups(), (QList<PopupDialog*>{f.dialog, support}));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Reset asks first; yes runs the level list's reset (data gone, settings
    // store kept, start view back, no dialog left); no changes nothing.
    void resetAll_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void resetAll()
    {
        QFETCH(bool, yes);
        QmlWarningGuard guard;
        SettingsApp f;
        // Stored before the app starts, as a mark that must outlive the reset.
        SettingsStore::open()->setValue(QStringLiteral("rate2"), true);
        QVERIFY(f.open());
        click(f.item("btnreset"));
        auto* ask = LevelListApp::openDialog<evethayir>();
        QVERIFY(ask);
        QCOMPARE(ask->ikon, QStringLiteral("question"));
        QCOMPARE(ask->message(), ResourceManager::instance()->getString("alerts", "RESET_ALL"));
        click(inDialog(ask, yes ? "yes" : "no"));
        if (yes) {
            // The reset finishes some time after the click, so the start screen and the empty
            // popup list are waited for before the files are checked.
            QTRY_COMPARE(f.app->activeScreen()->objectName(), QStringLiteral("start"));
            QTRY_VERIFY(PopupDialog::openPopups().isEmpty());
            QVERIFY(!QFile::exists(f.dbFile));
            QVERIFY(!QFile::exists(f.storage.filePath(QStringLiteral("videvirazo"))));
        } else {
            // Only the question has closed; the settings dialog below it is still there.
            QCOMPARE(PopupDialog::openPopups(), (QList<PopupDialog*>{f.dialog}));
            QVERIFY(QFile::exists(f.dbFile));
            QVERIFY(QFile::exists(f.storage.filePath(QStringLiteral("videvirazo"))));
        }
        // Checked for both answers: neither the loaded flag nor the stored mark may be lost, even
        // when the data is deleted.
        QVERIFY(f.loaded());
        QVERIFY(SettingsStore::open()->value(QStringLiteral("rate2")).toBool());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_ayarlar)
#include "tst_ayarlar.moc"
