// The tutor's hint page in its web view, which draws only on a real display:
// this test runs under Xvfb (see tests/CMakeLists.txt).
#include "TutorFixture.h"

using TestSupport::Tutor;
using TestSupport::findItem;

class tst_ogretici_display : public QObject
{
    Q_OBJECT

    // Share of the pixels of area close to colour.
    static double share(const QImage& image, const QRect& area, QColor colour)
    {
        int hits = 0, all = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                ++all;
                hits += qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                        && qAbs(c.blue() - colour.blue()) < 40;
            }
        return all ? double(hits) / all : 0;
    }

private slots:
    // Part 1's page opens over the tutor before its first card and draws its
    // styles; the device's back key takes it away with the screen, and no web
    // view is left on the menu.
    void hintPageOverTheTutor()
    {
        Tutor t;
        t.addHint(1, false,
                  QStringLiteral("<style>.box{background:#2e7d32;color:white;padding:16px;font-size:22px}</style>"
                                 "<div class=\"box\">Bölüm 1: <b>a / an</b></div>"
                                 "<p>Before a vowel sound: <b>an apple</b>; otherwise: <b>a book</b>.</p>"));
        QVERIFY(t.plainMenu());
        QVERIFY(t.open());
        hintpop* page = t.hint();
        QVERIFY(page && page->placed());
        QQuickItem* web = findItem(page->view(), QStringLiteral("webView"));
        QVERIFY(web);
        QTRY_VERIFY_WITH_TIMEOUT(!web->property("loading").toBool() && web->property("loadProgress").toInt() == 100,
                                 20000);
        const QRect area = web->mapRectToScene(QRectF(0, 0, web->width(), web->height())).toRect();
        QTRY_VERIFY_WITH_TIMEOUT(share(t.f.window()->grabWindow(), area, QColor(0x2e, 0x7d, 0x32)) > 0.02, 10000);
        QVERIFY(!t.card());
        t.shot("ogretici-hint");

        t.f.app->backPressed();
        QTRY_COMPARE(t.f.activeName(), QStringLiteral("egzersizler"));
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QTRY_VERIFY(!findItem(t.f.window()->contentItem(), QStringLiteral("webView")));
        QCOMPARE(t.hintSeen(1), 0);
        QCOMPARE(t.f.levelValue("lastpart").toInt(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }
};

DORV_TEST_MAIN(tst_ogretici_display)
#include "tst_ogretici_display.moc"
