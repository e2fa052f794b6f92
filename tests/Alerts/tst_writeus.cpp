#include "SettingsFixture.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "Alerts/writeus.h"

#include <QJsonObject>

using namespace TestSupport;

namespace {

// The settings dialog with the support dialog opened from it.
struct SupportApp : SettingsApp
{
    // Null until openSupport() has succeeded. part() and type() need it set, so each test checks
    // openSupport() first. It is a plain pointer and must not be used after the dialog has closed.
    writeus* support = nullptr;
    bool openSupport()
    {
        if (!open())
            return false;
        click(item("btnContact"));
        // Found by its type among the open dialogs; null means the click opened none, and the
        // function returns false.
        support = LevelListApp::openDialog<writeus>();
        return support != nullptr;
    }
    QQuickItem* part(const char* name) const { return inDialog(support, name); }
    // Sets the text as a whole, without key events, so line breaks and blanks arrive exactly as
    // given.
    void type(const QString& text) { part("message")->setProperty("text", text); }
    // Reads what the server stored, as opposed to requestCount(), which counts what was asked of
    // it.
    QStringList sentMessages() const
    {
        QStringList out;
        for (const QVariantMap& row : server.rows(QStringLiteral("messages")))
            out << row.value(QStringLiteral("message")).toString();
        return out;
    }
};

} // namespace

class tst_writeus : public QObject
{
    Q_OBJECT

private slots:
    // The locale chain belongs to a shared instance that outlives each SupportApp, so the tr_TR
    // row would otherwise affect later tests.
    void cleanup() { ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")}); }

    // The message goes out as typed with the two ids, under the please-wait
    // dialog; the confirmation's OK closes the support dialog and leaves the
    // settings open over a screen at full opacity.
    void sendsTheMessageAndClosesAfterTheConfirmation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("message");
        QTest::newRow("en_US, a question") << "en_US" << QStringLiteral("Level 3 has no sound. Can you help?");
        QTest::newRow("tr_TR, lines and letters") << "tr_TR" << QStringLiteral("Merhaba,\nşu kelime yanlış: ağaç & çiçek");
        // Three blanks are a message: they must reach the server unchanged, in contrast to the
        // empty text refused in anEmptyMessageSendsNothing.
        QTest::newRow("blanks only, untrimmed") << "en_US" << QStringLiteral("   ");
    }
    void sendsTheMessageAndClosesAfterTheConfirmation()
    {
        QFETCH(QString, locale);
        QFETCH(QString, message);
        QmlWarningGuard guard;
        SupportApp f;
        // Set before the dialogs open, so that their texts are looked up in this locale.
        ResourceManager::instance()->setLocaleChain({locale});
        QVERIFY(f.openSupport());
        QCOMPARE(f.support->activeView(), f.list);
        QCOMPARE(f.list->opacity(), 0.2);
        // The dialog spans the full width and the upper 70 percent of the list: a list 600 high
        // gives a frame of 420.
        const QObject* frame = f.support->view();
        QCOMPARE(QRectF(frame->property("x").toReal(), frame->property("y").toReal(), frame->property("width").toReal(),
                        frame->property("height").toReal()),
                 QRectF(0, 0, f.list->width(), 0.7 * f.list->height()));
        for (const char* name : {"btnSend", "btnBack"})
            QVERIFY2(f.part(name)->height() >= 48 && accessibleRole(f.part(name)) == QAccessible::Button, name);
        QCOMPARE(accessibleRole(f.part("message")), QAccessible::EditableText);
        QCOMPARE(textOf(f.support, "lblpart"), buttonText("CONTACT_US"));

        // The answer is held so that the please-wait dialog and the disabled button can be checked
        // while the request is under way; with a quick reply both might be gone already.
        f.server.setFault(StandInServer::Fault::Hold, QStringLiteral("writeus"));
        f.type(message);
        if (!message.trimmed().isEmpty())
            screenshot(f.app->window(), QStringLiteral("writeus_%1").arg(locale));
        click(f.part("btnSend"));
        QTRY_COMPARE(f.server.heldCount(), 1);
        QVERIFY(LevelListApp::openDialog<bekleyin>());
        QVERIFY(!f.part("btnSend")->isEnabled());
        // The return value is the number of answers let go, here the one request that was waiting.
        QCOMPARE(f.server.releaseHeld(), 1);

        bilgi* told = nullptr;
        // The pointer is assigned inside the condition, so the retry ends with the dialog it
        // found. The extra parentheses mark the assignment as intended.
        QTRY_VERIFY((told = LevelListApp::openDialog<bilgi>()));
        QCOMPARE(told->message(), ResourceManager::instance()->getString("alerts", "SUPPORT_SUCCESS"));
        QVERIFY(!LevelListApp::openDialog<bekleyin>());
        const auto sent = f.server.lastRequest(QStringLiteral("writeus"));
        // Names and order are compared as a whole, so an additional field would fail too.
        QCOMPARE(sent->names(), (QStringList{"userid", "langid", "message"}));
        QCOMPARE(sent->value(QStringLiteral("userid")), QString::number(f.userId));
        QCOMPARE(sent->value(QStringLiteral("langid")), QStringLiteral("2"));
        QCOMPARE(sent->value(QStringLiteral("message")), message);
        // The request carried the text as typed; this checks that exactly one row with the same
        // text was stored.
        QCOMPARE(f.sentMessages(), QStringList{message});

        click(inDialog(told, "yes"));
        // One click has to close both the confirmation and the support dialog, leaving just the
        // settings.
        QTRY_COMPARE(PopupDialog::openPopups(), (QList<PopupDialog*>{f.dialog}));
        QCOMPARE(f.list->opacity(), 1.0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Only a message without any character is refused, with the fixed text.
    void anEmptyMessageSendsNothing()
    {
        QmlWarningGuard guard;
        SupportApp f;
        QVERIFY(f.openSupport());
        click(f.part("btnSend"));
        // Looked up without waiting: no request is involved, so the refusal must be there as soon
        // as the click returns.
        bilgi* told = LevelListApp::openDialog<bilgi>();
        QVERIFY(told);
        QCOMPARE(told->message(), QStringLiteral("Lütfen Önce Mesajınızı Girin"));
        click(inDialog(told, "yes"));
        // After the refusal the support dialog is still open, so the learner can type and try
        // again.
        QCOMPARE(PopupDialog::openPopups(), (QList<PopupDialog*>{f.dialog, f.support}));
        QCOMPARE(f.server.requestCount(QStringLiteral("writeus")), 0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A refusal, an unreadable reply or no answer: the wait goes, nothing is
    // said, the text stays and the learner can send it again.
    void aFailedSendKeepsTheText_data()
    {
        QTest::addColumn<StandInServer::Fault>("fault");
        QTest::addColumn<bool>("refused");
        // A refusal is a well-formed reply, not a transport fault, hence the separate flag: the
        // server answers normally and the test edits that answer.
        QTest::newRow("status false") << StandInServer::Fault::None << true;
        QTest::newRow("not JSON") << StandInServer::Fault::NotJson << false;
        QTest::newRow("no answer") << StandInServer::Fault::Drop << false;
    }
    void aFailedSendKeepsTheText()
    {
        QFETCH(StandInServer::Fault, fault);
        QFETCH(bool, refused);
        QmlWarningGuard guard;
        SupportApp f;
        QVERIFY(f.openSupport());
        f.server.setFault(fault, QStringLiteral("writeus"));
        if (refused)
            f.server.setReplyEdit(QStringLiteral("writeus"), [](QJsonObject& reply) {
                reply[QStringLiteral("data")] = QJsonObject{{QStringLiteral("status"), false}};
            });
        const QString message = QStringLiteral("Bir sorum var");
        f.type(message);
        click(f.part("btnSend"));
        // Waiting for the request first makes sure the attempt got as far as the server before its
        // end is awaited.
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("writeus")), 1);
        QTRY_VERIFY(!f.support->sending());
        // Exactly these two, in this order: neither the please-wait dialog nor a message is left
        // over.
        QCOMPARE(PopupDialog::openPopups(), (QList<PopupDialog*>{f.dialog, f.support}));
        QCOMPARE(textOf(f.support, "message"), message);
        QVERIFY(f.part("btnSend")->isEnabled());

        // Fault and reply edit are separate settings, so both are cleared; the second attempt then
        // meets a normal server.
        f.server.clearFaults();
        f.server.setReplyEdit(QStringLiteral("writeus"), {});
        click(f.part("btnSend"));
        QTRY_VERIFY(LevelListApp::openDialog<bilgi>());
        // Two in total, one for the failed attempt and one for the repeat; nothing was sent again
        // on its own.
        QCOMPARE(f.server.requestCount(QStringLiteral("writeus")), 2);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A double tap on Send sends the message once.
    void aDoubleTapSendsOnce()
    {
        QmlWarningGuard guard;
        SupportApp f;
        QVERIFY(f.openSupport());
        // With the answer held, the second click surely falls into the time the first request is
        // still open.
        f.server.setFault(StandInServer::Fault::Hold, QStringLiteral("writeus"));
        f.type(QStringLiteral("once"));
        click(f.part("btnSend"));
        click(f.part("btnSend"));
        QTRY_COMPARE(f.server.heldCount(), 1);
        f.server.releaseHeld();
        QTRY_VERIFY(LevelListApp::openDialog<bilgi>());
        // Counted after the confirmation has appeared, so a late second request would have had
        // time to show.
        QCOMPARE(f.server.requestCount(QStringLiteral("writeus")), 1);
        QCOMPARE(f.sentMessages(), QStringList{QStringLiteral("once")});
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Back closes whatever was typed and sends nothing.
    void backClosesWithoutSending()
    {
        QmlWarningGuard guard;
        SupportApp f;
        QVERIFY(f.openSupport());
        f.type(QStringLiteral("not sent"));
        click(f.part("btnBack"));
        // Just the settings remain, and no confirmation is asked for although text was typed.
        QCOMPARE(PopupDialog::openPopups(), (QList<PopupDialog*>{f.dialog}));
        QCOMPARE(f.list->opacity(), 1.0);
        QCOMPARE(f.server.requestCount(QStringLiteral("writeus")), 0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_writeus)
#include "tst_writeus.moc"
