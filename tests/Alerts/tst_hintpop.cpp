// The hint page in its web view. The web view renders only with a real
// display, so this test runs under Xvfb (see tests/CMakeLists.txt).
#include "AppFixture.h"
#include "TestSupport.h"

#include "Alerts/bilgi.h"
#include "Alerts/hintpop.h"
#include "main/yardim/general.h"
#include "platform/ResourceManager.h"
#include "platform/Timers.h"
#include "vuk/contentObje.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QHttpServer>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>

using namespace TestSupport;

namespace {

// The chain is a setting of the shared instance, so it is saved, cut down to the one locale for
// the lookup, and put back before returning. A dialog that is open at the time therefore goes on
// with the chain the test chose.
QString buttonsText(const QString& locale, const char* key)
{
    ResourceManager* rm = ResourceManager::instance();
    const QStringList chain = rm->localeChain();
    rm->setLocaleChain({locale});
    const QString t = rm->getString(QStringLiteral("buttons"), QLatin1String(key));
    rm->setLocaleChain(chain);
    return t;
}

// Gives null while the view holds no item of that name; hintPage relies on this to show that the
// web view does not exist before placing.
QQuickItem* part(PopupDialog* d, const char* name) { return findItem(d->view(), QLatin1String(name)); }

// The frame is reached as the parent of the popup's content item. Position is in scene
// coordinates, size is the item's own, so the result compares directly with the screen's size. The
// view must already have a content item with a parent.
QRectF frameOf(PopupDialog* d)
{
    auto* item = d->view()->property("contentItem").value<QQuickItem*>()->parentItem();
    return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
}

// Rounded to whole numbers because share() uses the result as pixel coordinates in a grabbed
// window, which fits when one scene unit is one image pixel.
QRect sceneRect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect(); }

// Share of the pixels of area close to colour.
double share(const QImage& image, const QRect& area, QColor colour)
{
    // Every second pixel in both directions is enough for a share and costs a quarter of the
    // reads. An area of 200 x 100 gives 100 * 50 = 5000 samples; 600 hits among them return 0.12.
    // QRect's bottom() and right() are still inside the rectangle, hence the <= in both loops.
    int hits = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            ++all;
            // Each channel may be off by up to 39, which leaves room for scaling and blending at
            // edges. For the green (0, 160, 0) that accepts green values from 121 to 199, so white
            // (255) stays out, and the red box (208, 16, 16) can't be mistaken for the picture.
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40)
                ++hits;
        }
    // An empty area has no samples and counts as 0 instead of dividing by zero.
    return all ? double(hits) / all : 0;
}

// One flat colour, so the picture can be stretched to any size by the page and share() still finds
// the same colour.
QByteArray png(QColor colour)
{
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save() needs a device that is already open for writing; the buffer writes straight
    // into bytes.
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// The content server's pictures, on a free port of this machine.
class PictureServer
{
public:
    PictureServer()
    {
        // The argument matches a single path segment. Each name is answered with the same green
        // picture and recorded first, so a test can tell what the page asked for. The handler
        // keeps this, so the server object has to stay where it was built.
        m_server.route(QStringLiteral("/mobile/hint/<arg>"), [this](const QString& name) {
            m_requests << name;
            return QHttpServerResponse(QByteArrayLiteral("image/png"), png(QColor(0, 160, 0)));
        });
        // Port 0 lets the system pick a free one, so parallel runs don't collide. Listening comes
        // before bind(), which accepts only a listening server, and before base(), which reads the
        // chosen port.
        QVERIFY(m_tcp.listen(QHostAddress::LocalHost, 0));
        m_server.bind(&m_tcp);
    }
    // The closing slash matters: "green.png" resolves to /mobile/hint/green.png, whereas without
    // it the last segment "hint" would be replaced and the route would not match.
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/mobile/hint/").arg(m_tcp.serverPort())); }
    QStringList m_requests;

private:
    // Declared before m_tcp so that m_tcp is destroyed first. bind() makes the TCP server a child
    // of this one, and a child still attached would be deleted by its parent although it is a
    // plain member.
    QHttpServer m_server;
    QTcpServer m_tcp;
};

} // namespace

// Each test function, and each data row, gets its own app from init() and gives it back in
// cleanup(). The tests follow one hint popup from opening through the delayed placing of its page
// to closing or removal; hintMarkup alone checks the markup filter without a popup.
class tst_hintpop : public QObject
{
    Q_OBJECT
    TestViews views;
    std::unique_ptr<dorv> app;
    QQuickItem* screen() { return app->activeScreen(); }

private slots:
    void init()
    {
        app = startApp(views.screen(QStringLiteral("screen"), QStringLiteral("#ffffff")));
        QVERIFY(app);
        // The web view draws only in an exposed window, so no test starts before that.
        QVERIFY(QTest::qWaitForWindowExposed(app->window()));
    }
    void cleanup()
    {
        // Popups go while the app still exists. This also runs after a failed check, when a test
        // has left its dialogs open.
        for (PopupDialog* d : PopupDialog::openPopups())
            d->remove();
        app.reset();
        // Locale chain and timer scale are not part of the app and outlive it; without the reset
        // the slowed timers of one test would carry over into the next.
        ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")});
        Timers::setScale(1.0);
    }

    void hintPage_data()
    {
        QTest::addColumn<bool>("contiueAfterClose");
        QTest::addColumn<QString>("locale");
        QTest::newRow("go on, tr") << true << "tr_TR";
        QTest::newRow("reopened, en") << false << "en_US";
    }

    void hintPage()
    {
        QFETCH(bool, contiueAfterClose);
        QFETCH(QString, locale);
        // Created before the first dialog so that warnings from loading its view are caught as
        // well; it is evaluated at the end of the test.
        QmlWarningGuard guard;
        ResourceManager::instance()->setLocaleChain({locale});
        // A dimming popup is opened first on purpose: the screen drops to 0.2, so the 1.0 checked
        // after the hint opens is a real change and not the starting value.
        QPointer<PopupDialog> dim = PopupDialog::open<bilgi>(QStringLiteral("below"));
        QCOMPARE(screen()->opacity(), 0.2);

        contentObje record;
        record.setContent(QStringLiteral("<h2>Artikel</h2><p>Im Deutschen haben Nomen <b>drei</b> Artikel: "
                                         "<i>der</i>, <i>die</i>, <i>das</i>.</p>"
                                         "<script>alert(1)</script><img src=\"http://127.0.0.1:9/x.png\">"
                                         "<a href=\"http://127.0.0.1:9/\">weiter</a>"));
        // The dialog receives a pointer to the record, which lives on this function's stack.
        // QPointer turns null once the dialog is deleted.
        QPointer<hintpop> d = PopupDialog::open<hintpop>(QString(), [&](hintpop& h) {
            h.content = &record;
            h.contiueAfterClose = contiueAfterClose;
        });
        QSignalSpy closed(d.data(), &PopupDialog::closed);
        QCOMPARE(screen()->opacity(), 1.0);
        QCOMPARE(frameOf(d), QRectF(QPointF(0, 0), screen()->size()));

        // Before the page is placed: no bars, no OK, no page.
        QVERIFY(!part(d, "header")->isVisible());
        QVERIFY(!part(d, "footer")->isVisible());
        QVERIFY(!part(d, "webView"));
        QTRY_VERIFY(d->placed());

        const QSizeF stage = app->window()->contentItem()->size();
        QQuickItem* web = part(d, "webView");
        QVERIFY(web);
        // int() cuts the fractions off. A stage of 810 x 610 gives x 20 (from 20.25), y 61, width
        // 729 and height 475 (from 475.8). The top of 61 equals the header's height, so the page
        // starts right below a header at the top edge.
        QCOMPARE(QRectF(web->mapToScene(QPointF(0, 0)), web->size()),
                 QRectF(int(0.025 * stage.width()), int(0.1 * stage.height()), int(0.9 * stage.width()),
                        int(0.78 * stage.height())));
        QVERIFY(part(d, "header")->isVisible());
        QVERIFY(part(d, "footer")->isVisible());
        QCOMPARE(part(d, "header")->height(), int(0.1 * stage.height()));
        QCOMPARE(part(d, "footer")->height(), int(0.1 * stage.height()));
        // The title is the same Turkish text in both rows, while the OK button follows the locale;
        // the en_US row tells the two apart.
        QCOMPARE(part(d, "lblpart")->property("text").toString(), QStringLiteral("işte bir ipucu"));
        QCOMPARE(part(d, "btnOK")->property("text").toString(), buttonsText(locale, "OK"));
        QVERIFY(part(d, "hinticon"));
        // Only spot checks that the page went through the filter; hintMarkup covers the filter
        // itself.
        QVERIFY(!d->page().contains(QLatin1String("script")));
        QVERIFY(!d->page().contains(QLatin1String("href")));
        QVERIFY(d->page().contains(QLatin1String("<b>drei</b>")));
        // A view that has not begun to load also reports loading as false, so the progress must
        // have reached 100 too.
        QTRY_VERIFY_WITH_TIMEOUT(!web->property("loading").toBool() && web->property("loadProgress").toInt() == 100,
                                 20000);
        QTest::qWait(100);
        screenshot(app->window(), QStringLiteral("hintpop_") + locale);

        click(part(d, "btnOK"));
        QCOMPARE(closed.count(), 1);
        // The signal's argument is the flag set at opening, handed back unchanged; the two rows
        // cover both values.
        QCOMPARE(closed.at(0).at(0).toBool(), contiueAfterClose);
        QCOMPARE(screen()->opacity(), 1.0);
        // Retried because the web view's item may leave the window only after the event loop has
        // run.
        QTRY_VERIFY(!findItem(app->window(), QStringLiteral("webView")));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The page waits for its paced 10 ms (scaled here to 400 ms).
    void hintPagePlacedAfterItsTimer()
    {
        Timers::setScale(40);
        // Nothing is put into this record: a hint without content is still placed and still gets
        // its web view.
        contentObje record;
        QPointer<hintpop> d = PopupDialog::open<hintpop>(QString(), [&](hintpop& h) { h.content = &record; });
        // 150 ms is well short of the 400 ms, so an unplaced page here shows that the timer is
        // being waited for.
        QTest::qWait(150);
        QVERIFY(!d->placed());
        QVERIFY(!part(d, "footer")->isVisible());
        QTRY_VERIFY(d->placed());
        QVERIFY(part(d, "footer")->isVisible());
        QVERIFY(part(d, "webView"));
    }

    void hintPageRemoved_data()
    {
        QTest::addColumn<bool>("afterPlacing");
        QTest::newRow("before its 10 ms") << false;
        QTest::newRow("with its page") << true;
    }

    void hintPageRemoved()
    {
        QFETCH(bool, afterPlacing);
        QmlWarningGuard guard;
        contentObje record;
        record.setContent(QStringLiteral("<p>ipucu</p>"));
        QPointer<hintpop> d = PopupDialog::open<hintpop>(QString(), [&](hintpop& h) { h.content = &record; });
        QSignalSpy closed(d.data(), &PopupDialog::closed);
        // Without this wait the removal comes while the placing timer is still pending, which is
        // what the first row is for.
        if (afterPlacing)
            QTRY_VERIFY(d->placed());
        general().removeAllPopup();
        // Longer than the unscaled 10 ms, so a timer that survived the removal would fire now and
        // show itself in the checks below.
        QTest::qWait(30);
        // Null means the dialog object itself is gone. Removal, unlike a click on OK, must not
        // emit closed, since a listener would take that for the learner's answer.
        QVERIFY(!d);
        QCOMPARE(closed.count(), 0);
        QVERIFY(!findItem(app->window(), QStringLiteral("webView")));
        QVERIFY(!findItem(app->window(), QStringLiteral("hintpop")));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The page shows its styles and its pictures (a relative one from the
    // content server) and stays where it is, whatever it tries.
    void pageRendersAndStays()
    {
        QmlWarningGuard guard;
        // Stands in for the content server; baseUrl below points the page's relative addresses at
        // it.
        PictureServer pictures;
        contentObje record;
        record.setContent(QStringLiteral(
            "<style>.box { background: #d01010; height: 120px; }</style>"
            "<div class=\"box\"></div><p>Nomen <b>drei</b></p>"
            "<img src=\"green.png\" style=\"width: 100%; height: 160px\">"));
        QPointer<hintpop> d = PopupDialog::open<hintpop>(QString(), [&](hintpop& h) {
            h.content = &record;
            h.baseUrl = pictures.base();
        });
        QTRY_VERIFY(d->placed());
        QQuickItem* web = part(d, "webView");
        QVERIFY(web);
        QTRY_VERIFY_WITH_TIMEOUT(!web->property("loading").toBool() && web->property("loadProgress").toInt() == 100,
                                 20000);
        // The recorded name proves that the relative address was resolved against baseUrl; the
        // colour check further down proves that the picture was also drawn.
        QTRY_VERIFY_WITH_TIMEOUT(pictures.m_requests.contains(QStringLiteral("green.png")), 10000);
        const QRect area = sceneRect(web);
        // Grabs the window anew at each call, as the QTRY checks need: a single image would never
        // change between tries.
        auto drawn = [&](QColor c) { return share(app->window()->grabWindow(), area, c); };
        // The 120 px box in a view 475 high covers about a quarter of it at full width, so 0.1
        // leaves room for margins.
        QTRY_VERIFY_WITH_TIMEOUT(drawn(QColor(0xd0, 0x10, 0x10)) > 0.1, 10000); // the style sheet
        QTRY_VERIFY_WITH_TIMEOUT(drawn(QColor(0, 160, 0)) > 0.1, 10000);        // the picture
        screenshot(app->window(), QStringLiteral("hintpop_webview"));
        const QUrl home = web->property("url").toUrl();

        // A load started from outside the page (the page itself has no way to
        // start one) does not take the learner away: the page comes back.
        QVERIFY(QMetaObject::invokeMethod(web, "runJavaScript",
                                          Q_ARG(QString, QStringLiteral("location.href = '%1away'")
                                                             .arg(pictures.base().toString()))));
        // Any of three signs shows that the load was really attempted: the view counted a turn
        // back, its address changed, or the server was asked for "away". Without this wait
        // onPage() could succeed before anything had happened.
        QTRY_VERIFY_WITH_TIMEOUT(web->property("turnedBack").toInt() > 0 || web->property("url").toUrl() != home
                                     || pictures.m_requests.contains(QStringLiteral("away")),
                                 10000);
        // The page again: the engine names it by its base or by its data address.
        auto onPage = [&] {
            const QUrl u = web->property("url").toUrl();
            return u == home || u == pictures.base() || u.toString().startsWith(QLatin1String("data:text/html"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(onPage(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!web->property("loading").toBool(), 10000);
        // The address alone does not show that the page is drawn again, so its red box is looked
        // for once more.
        QTRY_VERIFY_WITH_TIMEOUT(drawn(QColor(0xd0, 0x10, 0x10)) > 0.1, 10000);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Each row gives the markup, the pieces that must be gone and the pieces that must remain. An
    // empty "gone" list marks markup the filter has to leave alone.
    void hintMarkup_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("script") << "<p>a</p><SCRIPT type=x>steal()</script><p>b</p>" << QStringList{"steal", "SCRIPT"}
                                << QStringList{"<p>a</p>", "<p>b</p>"};
        // No closing tag ever comes, yet the opening tag must go and the text before it must stay.
        QTest::newRow("unclosed script tag") << "<p>a</p><script src=//evil/x.js>" << QStringList{"script", "evil"}
                                             << QStringList{"<p>a</p>"};
        // The handler's value is listed along with its name, so dropping just the name would fail.
        QTest::newRow("event handler") << "<p onclick=\"go()\" onmouseover='x()'>a</p>" << QStringList{"onclick", "go()", "x()"}
                                       << QStringList{"a</p>"};
        QTest::newRow("web picture stays") << "<img src=\"https://pictures.example/p.png\" alt=x>t"
                                           << QStringList{} << QStringList{"<img src=\"https://pictures.example/p.png\""};
        QTest::newRow("relative picture stays") << "<img src='p/1.png'>" << QStringList{} << QStringList{"src='p/1.png'"};
        // Quoted, unquoted and disguised schemes (leading blank, tab inside the word), a srcset
        // mixing a relative and a local picture, and a data address that is not a picture. The img
        // tags themselves may stay.
        QTest::newRow("local or scripted picture")
            << "<img src=\"file:///etc/passwd\"><img src=javascript:go()><img src=\" java\tscript:x\">"
               "<img srcset=\"a.png 1x, file:///b.png 2x\"><img src=\"data:text/html,x\">"
            << QStringList{"file:", "javascript", "java\tscript", "passwd", "srcset", "text/html"} << QStringList{"<img"};
        QTest::newRow("link") << "<a href=\"http://evil.example/\">more</a>" << QStringList{"evil", "href"}
                              << QStringList{"more"};
        // "in<" is the text inside the iframe with the start of its closing tag: the content must
        // go with the frame.
        QTest::newRow("frames and objects") << "<iframe src=x>in</iframe><object data=y></object><embed src=z>ok"
                                            << QStringList{"iframe", "object", "embed", "in<"} << QStringList{"ok"};
        QTest::newRow("css web picture stays") << "<p style=\"background:url(http://pictures.example/a.png)\">c</p>"
                                           << QStringList{} << QStringList{"url(http://pictures.example/a.png)", "c</p>"};
        // The reference is replaced by none, which keeps the declaration valid instead of cutting
        // a hole into the style.
        QTest::newRow("css local reference") << "<p style=\"background:url('file:///a.png')\">c</p>"
                                             << QStringList{"file:"} << QStringList{"background:none", "c</p>"};
        QTest::newRow("style sheet stays") << "<style>p { color: #c00; }</style><p>s</p>" << QStringList{}
                                           << QStringList{"<style>p { color: #c00; }</style>", "<p>s</p>"};
        // Only the offending parts leave the style sheet; its tags stay, and so does the markup
        // behind it.
        QTest::newRow("style sheet imports nothing")
            << "<style>@import 'x.css'; p { background: url(javascript:x); width: expression(go()) }</style><p>s</p>"
            << QStringList{"@import", "x.css", "javascript", "expression("} << QStringList{"<style>", "</style>", "<p>s</p>"};
        QTest::newRow("meta refresh and base") << "<meta http-equiv=refresh content=\"0;url=http://evil.example/\">"
                                                  "<base href=\"http://evil.example/\"><p>m</p>"
                                               << QStringList{"refresh", "evil"} << QStringList{"<p>m</p>"};
        QTest::newRow("plain markup stays") << "<h1>Başlık</h1><ul><li>bir</li></ul><table><tr><td>1</td></tr></table>"
                                            << QStringList{} << QStringList{"<h1>Başlık</h1>", "<li>bir</li>", "<td>1</td>"};
    }

    void hintMarkup()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, kept);
        // A static function, called directly on the string. The "gone" pieces are searched without
        // regard to case, the "kept" ones exactly; a failure prints the filtered result.
        const QString safe = hintpop::safeHtml(html);
        for (const QString& g : gone)
            QVERIFY2(!safe.contains(g, Qt::CaseInsensitive), qPrintable(safe));
        for (const QString& k : kept)
            QVERIFY2(safe.contains(k), qPrintable(safe));
    }
};

// The test class is defined in this .cpp, so its meta-object code has to be included below.
DORV_TEST_MAIN(tst_hintpop)
#include "tst_hintpop.moc"
