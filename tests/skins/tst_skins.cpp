/*
 * Checks the skins in a real window: which parts they show per state, how the controls drive those
 * states, and what ends up as pixels. init() builds a fresh engine and window from kHarness before
 * each test row and cleanup() destroys them, so colours, skins and enabled flags set by one row do
 * not reach the next. Table-driven tests put a skin on a plain object through loadSkin(), while
 * others use the real button, pane or dialog and read the window back with grab(). Values that may
 * lag are polled with the QTRY macros; a plain QCOMPARE after a change demands that it is
 * immediate.
 */
#include "TestSupport.h"

#include "skins/SkinCatalog.h"

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>

namespace {

// The tests reach these parts by objectName, so renaming one breaks its lookup. The loader and the
// dialog share the spot at 40,40, which works because the dialog stays closed until a test opens
// it. Pixel tests look for the magenta background to see that nothing was drawn over it.
const char* const kHarness = R"(
import QtQuick
import QtQuick.Controls
import Dorv
Window {
    width: 405; height: 720; visible: true
    color: "#FF00FF"
    QtObject {
        id: fake
        objectName: "fake"
        property bool down: false
        property bool hovered: false
        property bool enabled: true
        property string text: "Start"
        property url icon: "qrc:/Dorv/skins/images/close.svg"
    }
    SkinLoader { objectName: "loader"; x: 40; y: 40; control: fake }
    SkinButton { objectName: "button"; x: 40; y: 300; text: "Start"; hoverEnabled: true }
    SkinPane { objectName: "pane"; x: 40; y: 420; width: 300; height: 100 }
    Popup {
        id: dialog
        objectName: "dialog"
        x: 40; y: 40; width: 300; height: 200
        property var backgroundColor: "#D0D0D0"
        property real backgroundAlpha: 1
        background: SkinLoader { skin: "skinablepopupcontainerskin"; control: dialog }
    }
}
)";

// Must stay the same URL as the icon property of the fake object in kHarness: @icon in the table
// is replaced by this value and compared with what the skin took from that object.
const QString kIcon = QStringLiteral("qrc:/Dorv/skins/images/close.svg");

// What each button skin shows per state. "*" rows hold for every state unless a
// row of the state names the same key. A check is "object.property=value"
// ("." is the skin itself), "!object" says the skin has no such part, and
// "@icon" stands for the button's own icon.
struct Row
{
    // Matched case-sensitively against SkinCatalog::names, so the spelling must be the catalog's.
    const char* skin;
    // Either "*" or a state exactly as SkinCatalog::states spells it.
    const char* state;
    // Split at every single space, so a value cannot contain one, and where a list runs over two
    // string literals the first must end in a space. An empty value, as in "icon.source=", demands
    // that the property is empty.
    const char* checks;
};

// Each button skin needs at least one row, or buttonSkinStates_data() fails. The "*" rows are
// applied first wherever they stand.
const Row kButtonTable[] = {
    {"fbconnectbuttonSkin", "*", "shadow.opacity=1 background.visible=true icon.source=@icon label.text=Start"},
    {"fbconnectbuttonSkin", "down", "shadow.opacity=0"},
    {"fbconnect", "*", ".layer.enabled=true !shadow !background !icon !label"},
    {"standartButton", "*", "shadow.opacity=1 background.visible=true icon.source=@icon label.text=Start"},
    {"standartButton", "down", "shadow.opacity=0"},
    {"standartbuttonsari", "*", "shadow.opacity=1 background.visible=true !icon label.text=Start"},
    {"standartbuttonsari", "down", "shadow.opacity=0"},
    {"brownButtonSkin", "*", "shadow.opacity=1 fill.opacity=1 icon.source=@icon label.text=Start"},
    {"brownButtonSkin", "down", "shadow.opacity=0"},
    {"brownButtonSkin", "disabled", "fill.opacity=0.4"},
    {"quicktourSkin", "*", "!shadow background.visible=true icon.source=@icon label.text=Start"},
    {"backbutton", "*", "background.visible=true !label"},
    {"backbutton", "up", "icon.source=back.svg"},
    {"backbutton", "over", "icon.source=back_over.svg"},
    {"backbutton", "down", "icon.source=back_down.svg"},
    {"backbutton", "disabled", "icon.source="},
    {"backwhite", "*", "!background !label"},
    {"backwhite", "up", "icon.source=back_white.svg"},
    {"backwhite", "over", "icon.source=back_over.svg"},
    {"backwhite", "down", "icon.source=back_down.svg"},
    {"backwhite", "disabled", "icon.source="},
    {"speaker", "*", "!background !label"},
    {"speaker", "up", "icon.source=speaker.svg"},
    {"speaker", "over", "icon.source="},
    {"speaker", "down", "icon.source=speaker_grey.svg"},
    {"speaker", "disabled", "icon.source=speaker_grey.svg"},
    {"mesajKutusu", "*", "picture.source=messagebox.svg label.textFormat=1 label.text=Start"},
    {"addNewUserSkin", "*", "icon.source=newuser.svg label.text=Start"},
    {"addNewUserSkin", "down", "icon.source=newuser_down.svg"},
    {"registerButtonskins", "*", "shadow.opacity=0 icon.source=@icon label.text=Start"},
    {"registerButtonskins", "down", "shadow.opacity=1"},
    {"closeButton", "*", "picture.source=close.svg !label !icon"},
    {"footer_button_skin", "*", "icon.source=@icon !label !background"},
    {"bos_button", "*",
     ".layer.enabled=true ellipse.opacity=0.85 ellipse.topColor=#64b5f6 ellipse.bottomColor=#1565c0 icon.source=@icon"},
    {"bos_button", "over", "ellipse.opacity=1"},
    {"bos_button", "down", "ellipse.topColor=#1f1f1f ellipse.bottomColor=#1f1f1f"},
    {"ogreticiFooterSkin", "*",
     ".layer.enabled=true ellipse.topColor=#ff8a65 ellipse.bottomColor=#ff5533 icon.opacity=1 "
     "icon.source=@icon secondPicture.source=gloss.svg label.text=Start"},
    {"ogreticiFooterSkin", "up", "ellipse.topColor=#ffffff ellipse.bottomColor=#ffffff"},
    {"ogreticiFooterSkin", "down", "ellipse.topColor=#ff5533 ellipse.bottomColor=#ff5533"},
    {"ogreticiFooterSkin", "disabled", "icon.opacity=0.5"},
    {"text_button_db", "*", ".layer.enabled=true icon.visible=false secondPicture.source= label.text=Start"},
    {"text_button_db", "up", "icon.visible=true icon.source=@icon"},
    {"text_button_db", "disabled", "secondPicture.source=lock.svg"},
    {"trueorfalseButtonSkin", "*", "background.source=answerbutton_bg.svg icon.source=@icon label.text=Start"},
    {"trueButtonSkin", "*", "icon.source=true.svg label.text=Start"},
    {"trueButtonSkin", "down", "icon.source=true_down.svg"},
    {"falseButtonSkin", "*", "icon.source=false.svg label.text=Start"},
    {"falseButtonSkin", "down", "icon.source=false_down.svg"},
};

// Crops the item's rectangle out of a picture of the whole window, so whatever lies below or above
// the item is included. The tests rely on this: where a skin is transparent, the window's colour
// shows.
QImage grab(QQuickItem* item)
{
    const QImage window = item->window()->grabWindow();
    // Scene coordinates are used directly as image pixels, which fits a device pixel ratio of 1.
    // toAlignedRect() rounds outwards to whole pixels.
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // RGB32 carries no alpha, so pixels read back as opaque and can be compared with qRgb() values
    // and with other grabs.
    return window.copy(r.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
}

// Compares what a property holds with the table's text form of it.
bool matches(const QVariant& actual, const QString& expected)
{
    // Compared as colours, so the case of the hex digits does not matter.
    if (expected.startsWith(QLatin1Char('#')))
        return actual.value<QColor>() == QColor::fromString(expected);
    // A bare file name matches the end of the URL. The added slash makes the whole name count:
    // "user.svg" would not pass for "newuser.svg". A full URL such as kIcon contains a slash and
    // goes on to the exact comparison below.
    if (expected.endsWith(QLatin1String(".svg")) && !expected.contains(QLatin1Char('/')))
        return actual.toUrl().toString().endsWith(QLatin1Char('/') + expected);
    if (expected == QLatin1String("true") || expected == QLatin1String("false"))
        return actual.toBool() == (expected == QLatin1String("true"));
    bool isNumber = false;
    const double n = expected.toDouble(&isNumber);
    // The tolerance absorbs rounding in values such as 0.85. Strings are kept out, so a label that
    // reads "1" is compared as text.
    if (isNumber && actual.canConvert<double>() && actual.metaType().id() != QMetaType::QString)
        return qAbs(actual.toDouble() - n) < 1e-6;
    // An unset source is an empty URL, whose text equals the empty value of a check such as
    // "icon.source=".
    if (actual.metaType().id() == QMetaType::QUrl)
        return actual.toUrl().toString() == expected;
    return actual.toString() == expected;
}

} // namespace

class tst_skins : public QObject
{
    Q_OBJECT

    QQmlEngine* m_engine = nullptr;
    // Owns the window and what is in it. m_window is a plain pointer to the same object, valid
    // only between init() and cleanup().
    std::unique_ptr<QObject> m_root;
    QQuickWindow* m_window = nullptr;

    QQuickItem* item(const char* name) { return TestSupport::findItem(m_window, QString::fromLatin1(name)); }
    // The fake control is a plain QtObject and not a visual item, so it is looked up with
    // findByName() and not with item().
    QObject* fake() { return TestSupport::findByName(m_window, QStringLiteral("fake")); }

    // Loads a skin into the loader with the stand-in control in the given state.
    QQuickItem* loadSkin(const QString& skin, const QString& state)
    {
        // The control gets its state before the skin loads, so the new skin meets that state from
        // the start. For "up" the three comparisons leave the object at rest: not down, not
        // hovered, enabled.
        QObject* control = fake();
        control->setProperty("down", state == QLatin1String("down"));
        control->setProperty("hovered", state == QLatin1String("over"));
        control->setProperty("enabled", state != QLatin1String("disabled"));
        QQuickItem* loader = item("loader");
        // Clearing the name first makes the next write a real change even when the loader already
        // names this skin.
        loader->setProperty("skin", QString());
        loader->setProperty("skin", skin);
        // Read right after the write, so this depends on the loader having its item at once.
        // Callers check the result for null.
        auto* skinItem = loader->property("item").value<QQuickItem*>();
        return skinItem;
    }

    // A real button drawn by the given skin.
    QQuickItem* button(const QString& skin)
    {
        // Returns without waiting for layout or rendering; tests that read pixels first wait until
        // the button has a width.
        QQuickItem* b = item("button");
        b->setProperty("skin", skin);
        b->setEnabled(true);
        return b;
    }

private slots:
    void init()
    {
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(m_engine);
        // The text comes from no file, so this URL serves as the base for relative names and as
        // the name shown in error messages.
        c.setData(kHarness, QUrl(QStringLiteral("qrc:/skins_harness.qml")));
        QVERIFY2(c.isReady(), qPrintable(c.errorString()));
        m_root.reset(c.create());
        m_window = qobject_cast<QQuickWindow*>(m_root.get());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        // The QML objects must go before the engine that made them; the other order would leave
        // them alive without it.
        m_root.reset();
        // The engine also has this test object as parent, but that would free it only at the very
        // end, after one engine per row had piled up.
        delete m_engine;
        m_engine = nullptr;
    }

    void buttonSkinStates_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("checks");
        const QStringList skins = SkinCatalog::names(QStringLiteral("button"));
        // Adding or removing a button skin fails here until this count is changed; a new skin
        // needs its table rows too.
        QCOMPARE(skins.size(), 20);
        for (const QString& skin : skins) {
            bool described = false;
            for (const QString& state : SkinCatalog::states(skin)) {
                QMap<QString, QString> checks;
                // Two passes over the table: the "*" rows first, then the rows of this state, so a
                // later check with the same key replaces the general one. For standartButton/down,
                // "shadow.opacity=1" is stored and then overwritten by "shadow.opacity=0", while
                // the other three checks stay.
                for (const char* which : {"*", "state"}) {
                    for (const Row& r : kButtonTable) {
                        if (skin != QLatin1String(r.skin))
                            continue;
                        const bool wild = QLatin1String(r.state) == QLatin1String("*");
                        // Skips rows that belong to the other pass and, in the second pass, rows
                        // of other states. The word "state" only marks the second pass; no row is
                        // compared with it.
                        if ((qstrcmp(which, "*") == 0) != wild || (!wild && state != QLatin1String(r.state)))
                            continue;
                        // One matching row in any state is enough for the skin to count as
                        // described.
                        described = true;
                        for (const QString& c : QString::fromLatin1(r.checks).split(QLatin1Char(' '))) {
                            const int eq = c.indexOf(QLatin1Char('='));
                            // The key is the text before the equals sign, or the whole text of a
                            // "!" check. So "!label" and "label.text" are different keys, and a
                            // state row cannot cancel a "!label" from the "*" row by naming
                            // label.text.
                            checks[eq < 0 ? c : c.left(eq)] = c;
                        }
                    }
                }
                // The map hands out its checks sorted by key and not in table order, so no check
                // may depend on one before it.
                QTest::addRow("%s/%s", qPrintable(skin), qPrintable(state)) << skin << state << checks.values();
            }
            QVERIFY2(described, qPrintable(skin + QStringLiteral(" has no row in the table")));
        }
    }

    void buttonSkinStates()
    {
        QFETCH(QString, skin);
        QFETCH(QString, state);
        QFETCH(QStringList, checks);
        TestSupport::QmlWarningGuard guard;
        QQuickItem* s = loadSkin(skin, state);
        QVERIFY2(s, qPrintable(skin));
        // Both the skin's own property and its QML state must name the state already; unlike the
        // part checks below, neither is polled.
        QCOMPARE(s->property("skinState").toString(), state);
        QCOMPARE(s->state(), state);
        for (const QString& check : checks) {
            if (check.startsWith(QLatin1Char('!'))) {
                QVERIFY2(!TestSupport::findByName(s, check.mid(1)), qPrintable(check));
                continue;
            }
            // Splits at the first dot and the first equals sign. "fill.opacity=0.4" gives the
            // object fill, the property opacity and the value 0.4; ".layer.enabled=true" gives an
            // empty object name, which means the skin, and the property layer.enabled.
            const int dot = check.indexOf(QLatin1Char('.'));
            const int eq = check.indexOf(QLatin1Char('='));
            const QString objectName = check.left(dot);
            const QString property = check.mid(dot + 1, eq - dot - 1);
            QString expected = check.mid(eq + 1);
            if (expected == QLatin1String("@icon"))
                expected = kIcon;
            QObject* target = objectName.isEmpty() ? s : TestSupport::findByName(s, objectName);
            QVERIFY2(target, qPrintable(QStringLiteral("no part ") + objectName));
            // Transitions may still be running: wait for them to land.
            QTRY_VERIFY2(matches(QQmlProperty::read(target, property), expected),
                         qPrintable(check + QStringLiteral(" but is ")
                                    + QQmlProperty::read(target, property).toString()));
        }
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void otherSkinsStartInTheirFirstState_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"container", "image", "popup"})
            for (const QString& skin : SkinCatalog::names(QString::fromLatin1(kind)))
                QTest::newRow(qPrintable(skin)) << skin << QString::fromLatin1(kind);
    }

    void otherSkinsStartInTheirFirstState()
    {
        QFETCH(QString, skin);
        QFETCH(QString, kind);
        TestSupport::QmlWarningGuard guard;
        QQuickItem* s = loadSkin(skin, QStringLiteral("up"));
        QVERIFY(s);
        // Image skins begin as uninitialized, since nothing has given them a picture; containers
        // and popups begin as normal.
        const QString expected = kind == QLatin1String("image") ? QStringLiteral("uninitialized") : QStringLiteral("normal");
        QCOMPARE(s->state(), expected);
        // Changed after loading, so this shows that the skin follows its control and does not just
        // read it once.
        fake()->setProperty("enabled", false);
        QCOMPARE(s->state(), QStringLiteral("disabled"));
        if (skin == QLatin1String("MainTestSkin_bg"))
            QVERIFY(QQmlProperty::read(s, QStringLiteral("layer.enabled")).toBool());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void controlsNameNoSkinThemselves_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* control : {"SkinButton", "SkinPane", "SkinImage"})
            QTest::newRow(control) << QString::fromLatin1(control);
    }

    // Only the layout picks a control's skin: left alone, a control draws none.
    void controlsNameNoSkinThemselves()
    {
        QFETCH(QString, control);
        TestSupport::QmlWarningGuard guard;
        QQmlComponent c(m_engine);
        // The control's type name fills the %1 place. No skin is named, and the control is created
        // outside any window.
        c.setData(QStringLiteral("import QtQuick\nimport Dorv\n%1 { width: 80; height: 40 }").arg(control).toUtf8(),
                  QUrl(QStringLiteral("qrc:/bare.qml")));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("skin").toString(), QString());
        auto* loader = o->property("background").value<QQuickItem*>();
        QVERIFY(loader);
        // The loader must exist as the control's background but hold no item.
        QVERIFY(!loader->property("item").value<QQuickItem*>());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void unknownSkinNameLoadsNothing()
    {
        QCOMPARE(SkinCatalog::kind(QStringLiteral("noSuchSkin")), QString());
        QVERIFY(SkinCatalog::url(QString()).isEmpty());
        // Button skins resolve into the buttonSkins subfolder, while the popup skin below sits
        // directly in skins.
        QVERIFY(SkinCatalog::url(QStringLiteral("standartButton")).toString().endsWith(
            QLatin1String("/skins/buttonSkins/standartButton.qml")));
        QVERIFY(SkinCatalog::url(QStringLiteral("skinablepopupcontainerskin")).toString() ==
                QLatin1String("qrc:/Dorv/skins/skinablepopupcontainerskin.qml"));
    }

    // A real button moves its skin through the four states.
    void buttonDrivesItsSkinState()
    {
        TestSupport::QmlWarningGuard guard;
        QQuickItem* b = button(QStringLiteral("standartButton"));
        // This pointer is kept for the whole test, so the skin has to stay the same item while its
        // state changes.
        auto* skin = b->property("background").value<QQuickItem*>()->property("item").value<QQuickItem*>();
        QVERIFY(skin);
        QCOMPARE(skin->state(), QStringLiteral("up"));
        const QPoint centre = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
        // The harness turns hoverEnabled on for this button, which lets a mere mouse move lead to
        // the over state.
        QTest::mouseMove(m_window, centre);
        QTRY_COMPARE(skin->state(), QStringLiteral("over"));
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE(skin->state(), QStringLiteral("down"));
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        // The pointer still rests on the button after the release, so the skin falls back to over
        // and not to up.
        QTRY_COMPARE(skin->state(), QStringLiteral("over"));
        // Disabled wins over hover, as the pointer has not left the button.
        b->setEnabled(false);
        QCOMPARE(skin->state(), QStringLiteral("disabled"));
        b->setProperty("text", QStringLiteral("Again"));
        QCOMPARE(skin->property("text").toString(), QStringLiteral("Again"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Pixels: whatever lies below an fbconnect button stays visible, in every state.
    void fbconnectDrawsNothing()
    {
        QQuickItem* b = button(QStringLiteral("fbconnect"));
        // Without a width there would be no pixels to judge.
        QTRY_VERIFY(b->width() > 0);
        const QPoint centre = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
        const auto allMagenta = [&] {
            const QImage img = grab(b);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) != qRgb(255, 0, 255))
                        return false;
            // A null image has no pixels, so both loops would end without a mismatch; this makes
            // it count as a failure.
            return !img.isNull();
        };
        QVERIFY(allMagenta());
        QTest::mouseMove(m_window, centre);
        QVERIFY(allMagenta());
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(allMagenta());
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        b->setEnabled(false);
        QVERIFY(allMagenta());
    }

    void brownButtonDisabledIsLighter()
    {
        QQuickItem* b = button(QStringLiteral("brownButtonSkin"));
        b->setProperty("text", QString());
        // Over white, a fill at 0.4 opacity turns lighter: a colour channel of 100 becomes 0.4 x
        // 100 + 0.6 x 255 = 193.
        m_window->setColor(Qt::white);
        QTRY_VERIFY(b->width() > 0);
        const QPoint p(int(b->width() / 2), int(b->height() / 2)); // fill, no label
        const QColor enabled = grab(b).pixelColor(p);
        b->setEnabled(false);
        // Passes as soon as the fill is more than 30 steps lighter, which may be in the middle of
        // a transition. The check after it therefore asks only that the pixel is not yet plain
        // white.
        QTRY_VERIFY(grab(b).pixelColor(p).lightness() > enabled.lightness() + 30);
        const QColor disabled = grab(b).pixelColor(p);
        QVERIFY2(disabled.lightness() < 255, "the fill still shows");
        b->setEnabled(true);
        QTRY_COMPARE(grab(b).pixelColor(p), enabled);
    }

    // These are the skins whose table rows give the shadow an opacity of 1 at rest and 0 while
    // down. registerButtonskins does the reverse, so it has no place here.
    void shadowGoesWhilePressed_data()
    {
        QTest::addColumn<QString>("skin");
        for (const char* skin : {"standartButton", "fbconnectbuttonSkin", "standartbuttonsari", "brownButtonSkin"})
            QTest::newRow(skin) << QString::fromLatin1(skin);
    }

    // The shadow below the button's face goes while it is pressed and comes back on release.
    void shadowGoesWhilePressed()
    {
        QFETCH(QString, skin);
        QQuickItem* b = button(skin);
        m_window->setColor(Qt::white);
        QTRY_VERIFY(b->width() > 0);
        // Two rows up from the bottom end: for a height of 50 this is row 48. The pixel has to lie
        // in the strip of shadow that the button's face does not cover.
        const QPoint shadowPixel(int(b->width() / 2), int(b->height()) - 2);
        const auto shadowShown = [&] { return grab(b).pixelColor(shadowPixel) != QColor(Qt::white); };
        QVERIFY(shadowShown());
        const QPoint centre = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        // The pixel must become exactly the window's white, so this waits for any fade to finish
        // and does not accept a paler shadow.
        QTRY_COMPARE(grab(b).pixelColor(shadowPixel), QColor(Qt::white));
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(shadowShown());
    }

    void headerGivesLabelsItsTextColour()
    {
        TestSupport::QmlWarningGuard guard;
        QQmlComponent c(m_engine);
        // The first label names no colour and must take white from the pane; the second names red
        // and must keep it.
        c.setData("import QtQuick\nimport QtQuick.Controls\nimport Dorv\n"
                  "SkinPane { skin: 'header'; width: 200; height: 56\n"
                  "  Label { objectName: 'title'; text: 'Levels' }\n"
                  "  Label { objectName: 'own'; text: 'x'; color: 'red' } }",
                  QUrl(QStringLiteral("qrc:/header.qml")));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QQuickItem* title = TestSupport::findItem(o.get(), QStringLiteral("title"));
        QCOMPARE(title->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(TestSupport::findItem(o.get(), QStringLiteral("own"))->property("color").value<QColor>(),
                 QColor(Qt::red));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void speakerLooksTheSamePressedAndDisabled()
    {
        QQuickItem* b = button(QStringLiteral("speaker"));
        m_window->setColor(Qt::white);
        QTRY_VERIFY(b->width() > 0);
        const QImage up = grab(b);
        const QPoint centre = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        // The press must visibly change the button first. Otherwise the last comparison would also
        // pass for a button that looks the same in every state.
        QTRY_VERIFY(grab(b) != up);
        const QImage pressed = grab(b);
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        // Takes the pointer off the button, which starts at 40,300, so hover plays no part in the
        // disabled picture.
        QTest::mouseMove(m_window, QPoint(1, 1));
        b->setEnabled(false);
        QTRY_COMPARE(grab(b), pressed);
    }

    void textButtonShowsLockWhenDisabled()
    {
        QQuickItem* b = button(QStringLiteral("text_button_db"));
        // icon.source is a property inside a group. QQmlProperty resolves the dotted path, which
        // QObject::setProperty() does not.
        QQmlProperty(b, QStringLiteral("icon.source")).write(kIcon);
        m_window->setColor(Qt::white);
        QTRY_VERIFY(b->width() > 0);
        auto* skin = b->property("background").value<QQuickItem*>()->property("item").value<QQuickItem*>();
        QQuickItem* icon = TestSupport::findItem(skin, QStringLiteral("icon"));
        QQuickItem* second = TestSupport::findItem(skin, QStringLiteral("secondPicture"));
        QVERIFY(icon->isVisible());
        QVERIFY(second->property("source").toUrl().isEmpty());
        const QImage atRest = grab(b);
        b->setEnabled(false);
        // The icon hides and the lock's source is set at once, so these two checks do not wait;
        // only the rendered difference is polled.
        QVERIFY(!icon->isVisible());
        QVERIFY(second->property("source").toUrl().toString().endsWith(QLatin1String("lock.svg")));
        QTRY_VERIFY(grab(b) != atRest);
    }

    void containerSkinLooksTheSameDisabled_data()
    {
        QTest::addColumn<QString>("skin");
        for (const QString& skin : SkinCatalog::names(QStringLiteral("container")))
            QTest::newRow(qPrintable(skin)) << skin;
    }

    void containerSkinLooksTheSameDisabled()
    {
        QFETCH(QString, skin);
        TestSupport::QmlWarningGuard guard;
        QQuickItem* pane = item("pane");
        pane->setProperty("skin", skin);
        m_window->setColor(Qt::white);
        QTest::qWait(50);
        const QImage enabled = grab(pane);
        // A middle pixel other than white proves that the skin drew something; without this, a
        // pane that draws nothing would pass the comparison below. The two skins named here may
        // leave the middle white.
        QVERIFY(enabled.pixelColor(enabled.width() / 2, enabled.height() / 2) != QColor(Qt::white)
                || skin == QLatin1String("basaal") || skin == QLatin1String("ogrenme"));
        pane->setEnabled(false);
        auto* s = pane->property("background").value<QQuickItem*>()->property("item").value<QQuickItem*>();
        QCOMPARE(s->state(), QStringLiteral("disabled"));
        QTest::qWait(50);
        // The state has changed to disabled, yet each pixel must equal the earlier grab.
        QCOMPARE(grab(pane), enabled);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The dialog's colour and alpha styles decide the box, read again at the next layout.
    void popupBackgroundFollowsDialogStyle()
    {
        TestSupport::QmlWarningGuard guard;
        QObject* dialog = TestSupport::findByName(m_window, QStringLiteral("dialog"));
        QVERIFY(dialog);
        QMetaObject::invokeMethod(dialog, "open");
        auto* loader = dialog->property("background").value<QQuickItem*>();
        // The skin may get its item only after the dialog opens, so wait before taking pointers to
        // the parts inside it.
        QTRY_VERIFY(loader->property("item").value<QQuickItem*>());
        auto* skin = loader->property("item").value<QQuickItem*>();
        QQuickItem* background = TestSupport::findItem(skin, QStringLiteral("background"));
        QQuickItem* fill = TestSupport::findItem(skin, QStringLiteral("bgFill"));
        QVERIFY(background && fill);
        // The middle of the 300 by 200 dialog, counted from the loader's own corner.
        const QPoint inside(150, 100);
        QTRY_COMPARE(grab(loader).pixelColor(inside), QColor(QStringLiteral("#D0D0D0")));
        QVERIFY(background->isVisible());
        QCOMPARE(fill->property("opacity").toReal(), 1.0);

        dialog->setProperty("backgroundColor", QStringLiteral("#336699")); // changed while open
        QTRY_COMPARE(fill->property("color").value<QColor>(), QColor(QStringLiteral("#336699")));
        QTRY_COMPARE(grab(loader).pixelColor(inside), QColor(QStringLiteral("#336699")));

        dialog->setProperty("backgroundAlpha", 0.0); // colour set, but nothing drawn
        QTRY_COMPARE(fill->property("opacity").toReal(), 0.0);
        // With an alpha of 0 the box stays a visible item with a fully transparent fill, while a
        // missing colour, tested below, hides the box itself. In both cases the window's magenta
        // shows through.
        QVERIFY(background->isVisible());
        QTRY_COMPARE(grab(loader).pixelColor(inside), QColor(Qt::magenta));

        dialog->setProperty("backgroundAlpha", 1.0);
        dialog->setProperty("backgroundColor", QVariant()); // no colour style: no box
        QTRY_VERIFY(!background->isVisible());
        QTRY_COMPARE(grab(loader).pixelColor(inside), QColor(Qt::magenta));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The skin's state combines two independent facts, whether the dialog is open and whether it
    // is enabled. The test walks through all four results: normal, disabled, disabledAndClosed and
    // closed, then back to normal and closed.
    void popupSkinStatesFollowTheDialog()
    {
        TestSupport::QmlWarningGuard guard;
        QObject* dialog = TestSupport::findByName(m_window, QStringLiteral("dialog"));
        QMetaObject::invokeMethod(dialog, "open");
        auto* loader = dialog->property("background").value<QQuickItem*>();
        QTRY_VERIFY(loader->property("item").value<QQuickItem*>());
        auto* skin = loader->property("item").value<QQuickItem*>();
        QQuickItem* chrome = TestSupport::findItem(skin, QStringLiteral("chrome"));
        QCOMPARE(skin->state(), QStringLiteral("normal"));
        QCOMPARE(skin->opacity(), 1.0);

        dialog->setProperty("enabled", false);
        QCOMPARE(skin->state(), QStringLiteral("disabled"));
        // The dimming sits on the skin item and must be there at once. Showing and hiding sits on
        // the chrome part, which is polled because it may lag behind the state.
        QCOMPARE(skin->opacity(), 0.5);

        QMetaObject::invokeMethod(dialog, "close");
        QCOMPARE(skin->state(), QStringLiteral("disabledAndClosed"));
        QTRY_VERIFY(!chrome->isVisible());

        // Enabling a closed dialog drops only the disabled half of the state; it must not bring
        // the dialog back.
        dialog->setProperty("enabled", true);
        QCOMPARE(skin->state(), QStringLiteral("closed"));
        QMetaObject::invokeMethod(dialog, "open");
        QCOMPARE(skin->state(), QStringLiteral("normal"));
        QTRY_COMPARE(chrome->opacity(), 1.0);
        QVERIFY(chrome->isVisible());

        QMetaObject::invokeMethod(dialog, "close");
        QCOMPARE(skin->state(), QStringLiteral("closed"));
        QTRY_VERIFY(!chrome->isVisible());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void imageSkinFollowsItsPicture()
    {
        TestSupport::QmlWarningGuard guard;
        QQmlComponent c(m_engine);
        c.setData("import QtQuick\nimport Dorv\nSkinImage { skin: 'myimageSkin'; width: 80; height: 40 }",
                  QUrl(QStringLiteral("qrc:/img.qml")));
        std::unique_ptr<QObject> o(c.create());
        auto* image = qobject_cast<QQuickItem*>(o.get());
        QVERIFY(image);
        // Puts the image into the window's scene. A visual parent does not own its child, so o
        // still deletes the image when the test returns, before cleanup() destroys the window.
        image->setParentItem(m_window->contentItem());
        auto* skin = image->property("background").value<QQuickItem*>()->property("item").value<QQuickItem*>();
        QVERIFY(skin);
        QCOMPARE(skin->state(), QStringLiteral("uninitialized"));
        image->setProperty("source", QUrl(QStringLiteral("qrc:/Dorv/skins/images/lock.svg")));
        // Polled, since the picture need not be loaded as soon as its source is set.
        QTRY_COMPARE(skin->state(), QStringLiteral("ready"));
        QQuickItem* bitmap = TestSupport::findItem(skin, QStringLiteral("bitmap"));
        QCOMPARE(bitmap->size(), QSizeF(80, 40)); // fills its control
        image->setEnabled(false);
        QCOMPARE(skin->state(), QStringLiteral("disabled"));
        // Unlike the popup skin, which drops to 0.5 when disabled, the picture keeps its full
        // opacity.
        QCOMPARE(bitmap->opacity(), 1.0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_skins)
#include "tst_skins.moc"
