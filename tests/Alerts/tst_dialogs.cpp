/*
 * Drives the message dialogs and the wait dialog through a real window: a test opens one over a
 * plain screen, reads the named parts of its view, clicks or removes it, then looks at the closed
 * signal and the screen's opacity. The app is made anew before a test row and torn down after it,
 * while the locale chain and the timer scale outlive it and are put back in cleanup. Two ways of
 * ending a dialog are kept apart: closing emits closed once, and remove() emits nothing. For the
 * message dialogs closing also brings the screen back to full opacity, which removal does not.
 */
#include "AppFixture.h"
#include "TestSupport.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "Alerts/evethayir.h"
#include "Alerts/tamam.h"
#include "main/yardim/PopUpUtils.h"
#include "main/yardim/general.h"
#include "platform/ResourceManager.h"
#include "platform/Timers.h"

#include <QGuiApplication>
#include <QSignalSpy>

using namespace TestSupport;

namespace {

// Reads a button text in the given locale whatever chain the test has set. The chain is swapped
// for that single locale and put back after the read, so the dialog under test keeps its language.
QString buttonsText(const QString& locale, const char* key)
{
    ResourceManager* rm = ResourceManager::instance();
    const QStringList chain = rm->localeChain();
    rm->setLocaleChain({locale});
    const QString t = rm->getString(QStringLiteral("buttons"), QLatin1String(key));
    rm->setLocaleChain(chain);
    return t;
}

// Gives null when the view has no part of that name; the tests rely on this to show that a button
// is absent.
QQuickItem* part(PopupDialog* d, const char* name) { return findItem(d->view(), QLatin1String(name)); }

// The popup's frame in window coordinates.
QRectF frameOf(PopupDialog* d)
{
    auto* popup = d->view();
    auto* item = popup->property("background").value<QQuickItem*>();
    if (!item)
        item = popup->property("contentItem").value<QQuickItem*>()->parentItem();
    const QQuickItem* frame = item->parentItem();
    // The item's own origin is mapped to the scene, so the result can be compared with fractions
    // of the screen's size wherever the popup is parented.
    return QRectF(frame->mapToScene(QPointF(0, 0)), frame->size());
}

// Turns the type name of a data row into the matching template call, since a data column cannot
// carry a C++ type. A name that matches none of the three tests ends up as tamam, so a misspelt
// row would quietly open that dialog.
PopupDialog* open(const QString& type, const QString& message = QString())
{
    if (type == QLatin1String("bilgi"))
        return PopupDialog::open<bilgi>(message);
    if (type == QLatin1String("evethayir"))
        return PopupDialog::open<evethayir>(message);
    if (type == QLatin1String("bekleyin"))
        return PopupDialog::open<bekleyin>(message);
    return PopupDialog::open<tamam>(message);
}

} // namespace

// Stands in for a downloader: a progress from 0 to 100 with its signal.
class Progress : public QObject
{
    Q_OBJECT
public:
    double progress() const { return m_value; }
    // Emits even when the value is unchanged and takes values beyond 100, which the download test
    // needs for its overshoot.
    void set(double v)
    {
        m_value = v;
        emit progressChanged();
    }
signals:
    void progressChanged();

private:
    double m_value = 0;
};

class tst_dialogs : public QObject
{
    Q_OBJECT
    TestViews views;
    // Set in init and cleared in cleanup, so dialogs and click counts do not carry over from one
    // data row to the next.
    std::unique_ptr<dorv> app;
    // Looked up on each call, because pushing a screen changes which one is active.
    QQuickItem* screen() { return app->activeScreen(); }

private slots:
    void init()
    {
        app = startApp(views.screen(QStringLiteral("screen")));
        QVERIFY(app);
        // Clicks and frame positions need a window that is really on show.
        QVERIFY(QTest::qWaitForWindowExposed(app->window()));
    }
    void cleanup()
    {
        // A failed check returns from the test at once and can leave dialogs open. They are
        // removed here while the app and its window still exist.
        for (PopupDialog* d : PopupDialog::openPopups())
            d->remove();
        app.reset();
        // Tests change the chain on the shared resource manager, so without this the last locale
        // of one test would decide the texts of the next.
        ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")});
        Timers::setScale(1.0);
    }

    void messageDialog_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("button"); // the one pressed
        QTest::addColumn<bool>("commit");
        QTest::addColumn<QSizeF>("fraction");
        QTest::addColumn<qreal>("top");      // of the screen height
        QTest::addColumn<qreal>("opacity");  // of the screen while open
        // Four rows for two locales give eight runs. evethayir takes two of the four because its
        // buttons deliver different commit values.
        for (const char* loc : {"tr_TR", "en_US"}) {
            const QString l = QLatin1String(loc);
            QTest::addRow("bilgi %s", loc) << "bilgi" << l << "yes" << true << QSizeF(0.85, 0.5) << 0.15 << 0.2;
            QTest::addRow("evethayir yes %s", loc) << "evethayir" << l << "yes" << true << QSizeF(0.85, 0.5) << 0.15 << 0.3;
            QTest::addRow("evethayir no %s", loc) << "evethayir" << l << "no" << false << QSizeF(0.85, 0.5) << 0.15 << 0.3;
            QTest::addRow("tamam %s", loc) << "tamam" << l << "yes" << true << QSizeF(0.7, 0.4) << 0.12 << 0.0;
        }
    }

    void messageDialog()
    {
        QFETCH(QString, type);
        QFETCH(QString, locale);
        QFETCH(QString, button);
        QFETCH(bool, commit);
        QFETCH(QSizeF, fraction);
        QFETCH(qreal, top);
        QFETCH(qreal, opacity);

        QmlWarningGuard guard;
        ResourceManager::instance()->setLocaleChain({locale});
        const QString message = ResourceManager::instance()->getString(QStringLiteral("alerts"), QStringLiteral("RESET_ALL"));
        // The dialog is destroyed some time after it closes. QPointer turns null at that moment,
        // which is how the end of its life is checked below.
        QPointer<PopupDialog> d = open(type, message);
        QSignalSpy closed(d.data(), &PopupDialog::closed);
        QVERIFY(d->isOpen());
        QCOMPARE(d->activeView(), screen());

        const QSizeF s = screen()->size();
        // The frame is centred across and placed by a fraction from the top. On a screen of 400 by
        // 800, the bilgi row gives x = (400 - 340) / 2 = 30, y = 120, width 340 and height 400.
        const QRectF expected((s.width() - fraction.width() * s.width()) / 2, top * s.height(),
                              fraction.width() * s.width(), fraction.height() * s.height());
        QCOMPARE(frameOf(d), expected);
        // The dialog dims the screen beneath it, not itself, and the amount depends on its type.
        QCOMPARE(screen()->opacity(), opacity);
        QCOMPARE(part(d, "alertMessageText")->property("text").toString(), message);

        // The popup skin draws the grey box; over the hidden screen no box.
        QQuickItem* fill = part(d, "bgFill");
        QVERIFY(fill);
        auto box = [&] { return part(d, "background")->isVisible() && fill->opacity() > 0; };
        // Polled, since the box may not have its final state right after opening. For tamam the
        // expected value is false, because its screen is fully hidden.
        QTRY_COMPARE(box(), type != QLatin1String("tamam"));
        if (type == QLatin1String("tamam")) {
            // This text is the same in both locales; it does not come from the buttons resources
            // as the texts of the other two do.
            QCOMPARE(part(d, "yes")->property("text").toString(), QStringLiteral("Tamam"));
            QVERIFY(part(d, "alertType"));
            QVERIFY(!part(d, "no"));
        } else {
            QVERIFY(part(d, "thislogom"));
            QVERIFY(part(d, "butonlar"));
            // The single button of bilgi and the accepting button of evethayir share the part name
            // yes, but take their texts from different keys.
            QCOMPARE(part(d, "yes")->property("text").toString(),
                     buttonsText(locale, type == QLatin1String("bilgi") ? "OK" : "YES"));
            if (type == QLatin1String("evethayir"))
                QCOMPARE(part(d, "no")->property("text").toString(), buttonsText(locale, "NO"));
            else
                QVERIFY(!part(d, "no"));
        }
        // Both evethayir rows of a locale look alike and would write the same file name, so the
        // picture is taken for one of them.
        if (button == QLatin1String("yes"))
            screenshot(app->window(), type + QLatin1Char('_') + locale);

        // The screen takes no input while the dialog is open.
        QTest::mouseClick(app->window(), Qt::LeftButton, {}, QPoint(10, 700));
        QCOMPARE(screen()->property("clicks").toInt(), 0);

        click(part(d, button.toLatin1().constData()));
        // Checked without waiting: the signal has to arrive while the click is handled, and
        // exactly once.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), commit);
        // The second argument is the data of the choice. A message dialog has none, so the variant
        // is invalid.
        QVERIFY(!closed.at(0).at(1).isValid());
        QCOMPARE(screen()->opacity(), 1.0);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        // The dialog leaves the list of open popups at once, but its object may go later, hence
        // the polling here and not above.
        QTRY_VERIFY(!d);
        // The same click at the same point now counts. This proves that the earlier one was held
        // back by the dialog and did not just miss the screen.
        QTest::mouseClick(app->window(), Qt::LeftButton, {}, QPoint(10, 700));
        QCOMPARE(screen()->property("clicks").toInt(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The opacity is set to the value of the newest dialog, not multiplied with what was there.
    // Starting from the 0.0 of tamam, a product would stay 0.0 and the screen would never show
    // again behind bilgi.
    void opacityIsNotStacked()
    {
        QmlWarningGuard guard;
        QPointer<PopupDialog> hidden = PopupDialog::open<tamam>(QStringLiteral("first"));
        QCOMPARE(screen()->opacity(), 0.0);
        QPointer<PopupDialog> info = PopupDialog::open<bilgi>(QStringLiteral("second"));
        QCOMPARE(screen()->opacity(), 0.2); // its own value over a hidden screen
        QPointer<PopupDialog> question = PopupDialog::open<evethayir>(QStringLiteral("third"));
        QCOMPARE(screen()->opacity(), 0.3);
        // The list keeps the order of opening, oldest first.
        QCOMPARE(PopupDialog::openPopups(), (QList<PopupDialog*>{hidden, info, question}));
        screenshot(app->window(), QStringLiteral("dialogs_stacked"));
        // The last one opened lies on top and takes the input.
        click(part(question, "yes"));
        // Closing the top dialog goes straight to 1.0, although the two beneath it are still open;
        // their 0.2 and 0.0 are not restored.
        QCOMPARE(screen()->opacity(), 1.0);
        QVERIFY(info && info->isOpen());
        QVERIFY(hidden && hidden->isOpen());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void emptyMessageAndFixedPlace()
    {
        QmlWarningGuard guard;
        QPointer<PopupDialog> d = PopupDialog::open<bilgi>();
        QCOMPARE(part(d, "alertMessageText")->property("text").toString(), QString());
        QVERIFY(part(d, "yes")->isVisible());
        const QRectF before = frameOf(d);
        // Computed once: a later change of the screen's size leaves it.
        app->window()->resize(600, 900);
        // The screen must have taken the new width before the frames are compared, or an unchanged
        // frame would prove nothing.
        QTRY_COMPARE(screen()->width(), 600.0);
        QCOMPARE(frameOf(d), before);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A message (a server's text, a filled-in placeholder) is shown as given, markup included.
    void messageShownAsGiven_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("bilgi") << "bilgi" << "alertMessageText";
        QTest::newRow("evethayir") << "evethayir" << "alertMessageText";
        QTest::newRow("tamam") << "tamam" << "alertMessageText";
        QTest::newRow("bekleyin") << "bekleyin" << "message";
    }

    void messageShownAsGiven()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QmlWarningGuard guard;
        // Holds a tag, a line break and an entity, so that reading it as markup would change both
        // the look and the number of lines.
        const QString message = QStringLiteral("<b>1</b><br>2 &amp; 3");
        QPointer<PopupDialog> d = open(type, message);
        QQuickItem* text = part(d, label.toLatin1().constData());
        // The property gives back the raw string however it is drawn, so the line count below is
        // the check that matters.
        QCOMPARE(text->property("text").toString(), message);
        // Read as markup it would break into two lines.
        QCOMPARE(text->property("lineCount").toInt(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void removalGivesNoCloseEvent()
    {
        QmlWarningGuard guard;
        QPointer<PopupDialog> plain = PopupDialog::open<bilgi>(QStringLiteral("plain"));
        // The id is set in the callback that runs as part of opening. It is what spares this
        // dialog from closeAllPopups below.
        QPointer<PopupDialog> kept = PopupDialog::open<evethayir>(
            QStringLiteral("kept"), [](evethayir& d) { d.setPopupId(QStringLiteral("keep")); });
        QSignalSpy plainClosed(plain.data(), &PopupDialog::closed);
        QSignalSpy keptClosed(kept.data(), &PopupDialog::closed);

        // Those without an id go; the screen stays at the opacity set last.
        const QList<QObject*> found = PopUpUtils().closeAllPopups(screen());
        // The result holds both dialogs, the spared one too, so its size is not the number
        // removed.
        QCOMPARE(found.size(), 2);
        QTRY_VERIFY(!plain);
        QVERIFY(kept && kept->isOpen());
        // 0.3 is the value evethayir set when it opened last; removing bilgi does not touch it.
        QCOMPARE(screen()->opacity(), 0.3);

        // Unlike the call above, this one takes dialogs with an id as well.
        general().removeAllPopup();
        QTRY_VERIFY(!kept);
        QCOMPARE(plainClosed.count(), 0);
        QCOMPARE(keptClosed.count(), 0);
        // Removal leaves the screen dimmed. Code that removes dialogs this way and stays on the
        // screen has to bring the opacity back by itself.
        QCOMPARE(screen()->opacity(), 0.3);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The flag counts at opening time: the third row sets it afterwards and still expects no bar.
    void pleaseWait_data()
    {
        QTest::addColumn<bool>("progressBefore");
        QTest::addColumn<bool>("progressAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("barShown");
        QTest::newRow("with bar and message") << true << false << "WAIT_PLS" << true;
        QTest::newRow("busy indicator alone") << false << false << "" << false;
        QTest::newRow("progress set after show") << false << true << "WAIT_PLS" << false;
        QTest::newRow("bar without message") << true << false << "" << true;
    }

    void pleaseWait()
    {
        QFETCH(bool, progressBefore);
        QFETCH(bool, progressAfter);
        QFETCH(QString, message);
        QFETCH(bool, barShown);
        // Both passes run in the same app, so each must end with its dialog gone and the click
        // count still at 0.
        for (const QString& locale : {QStringLiteral("tr_TR"), QStringLiteral("en_US")}) {
            QmlWarningGuard guard;
            ResourceManager::instance()->setLocaleChain({locale});
            // A value that no dialog sets by itself, so any change made by the wait dialog would
            // show.
            screen()->setOpacity(0.7);
            const QString text = message.isEmpty()
                ? QString()
                : ResourceManager::instance()->getString(QStringLiteral("alerts"), message);
            QPointer<bekleyin> d = PopupDialog::open<bekleyin>(text, [&](bekleyin& w) { w.progress = progressBefore; });
            // Keeps true where the flag was set before opening, and switches it on late in the
            // third row alone.
            d->progress = progressAfter || progressBefore;
            QSignalSpy closed(d.data(), &PopupDialog::closed);

            const QSizeF s = screen()->size();
            // A quarter of the width is left free on either side. A screen of 400 by 800 gives x
            // 100, y 320, width 200 and height 160.
            QCOMPARE(frameOf(d), QRectF(0.25 * s.width(), 0.4 * s.height(), 0.5 * s.width(), 0.2 * s.height()));
            QCOMPARE(screen()->opacity(), 0.7);
            QVERIFY(part(d, "bsy_1")->isVisible());
            QTest::mouseClick(app->window(), Qt::LeftButton, {}, QPoint(10, 700));
            QCOMPARE(screen()->property("clicks").toInt(), 0);
            QCOMPARE(part(d, "message")->property("text").toString(), text);
            QCOMPARE(part(d, "rngLoad")->isVisible(), barShown);

            // The downloader moves the value it is handed; the bar follows.
            QObject* range = d->rngLoad();
            QVERIFY(range);
            QQuickItem* bar = part(d, "rngLoad");
            QCOMPARE(bar->property("from").toDouble(), 0.0);
            QCOMPARE(bar->property("to").toDouble(), 100.0);
            range->setProperty("value", 42.0);
            // The position is the share of the range: (42 - 0) / (100 - 0) = 0.42.
            QCOMPARE(bar->property("position").toDouble(), 0.42);
            QTest::qWait(300); // the indicator animates in
            // The row's tag becomes part of the file name with its spaces replaced, as in
            // bekleyin_with_bar_and_message_tr_TR.
            screenshot(app->window(), QStringLiteral("bekleyin_%1_%2").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')), locale));

            d->remove();
            QTRY_VERIFY(!d);
            QCOMPARE(closed.count(), 0);
            QCOMPARE(screen()->opacity(), 0.7);
            DORV_VERIFY_NO_QML_WARNINGS(guard);
        }
    }

    // A download's progress reaches the bar without the downloader touching the dialog.
    void pleaseWaitFollowsADownload()
    {
        QmlWarningGuard guard;
        Progress download;
        download.set(10);
        QPointer<bekleyin> d = PopupDialog::open<bekleyin>(QString(), [](bekleyin& w) { w.progress = true; });
        // The value was already 10 before this call and no signal follows, so the 0.1 below shows
        // that follow() also takes over the current value.
        d->follow(&download);
        QQuickItem* bar = part(d, "rngLoad");
        QCOMPARE(bar->property("position").toDouble(), 0.1);
        download.set(64);
        QCOMPARE(bar->property("position").toDouble(), 0.64);
        download.set(140); // a server that says more than it sends
        // 140 of 100 would be 1.4; the position stops at the end of the range.
        QCOMPARE(bar->property("position").toDouble(), 1.0);
        d->remove();
        QTRY_VERIFY(!d);
        download.set(20); // the dialog is gone: nothing to move
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Two wait dialogs are independent: ending one leaves the other open, and the second even
    // outlasts a change of screen.
    void pleaseWaitClosedOrRemovedEach()
    {
        QmlWarningGuard guard;
        QPointer<bekleyin> a = PopupDialog::open<bekleyin>(QStringLiteral("a"));
        QPointer<bekleyin> b = PopupDialog::open<bekleyin>(QStringLiteral("b"));
        QSignalSpy aClosed(a.data(), &PopupDialog::closed);
        // Closing delivers commit false.
        a->close();
        QCOMPARE(aClosed.count(), 1);
        QCOMPARE(aClosed.at(0).at(0).toBool(), false);
        QVERIFY(b && b->isOpen());
        // An open wait dialog stays over the next screen.
        app->push(views.screen(QStringLiteral("next"), QStringLiteral("#c9e4a8")), nullptr);
        QVERIFY(b->view()->property("visible").toBool());
        b->remove();
        QTRY_VERIFY(!b);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_dialogs)
#include "tst_dialogs.moc"
