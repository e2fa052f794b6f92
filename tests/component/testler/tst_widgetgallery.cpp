/*
 * Loads one widget per data row in a given script and interface language, taps it into a typical
 * state, saves a picture and then inspects the items on screen. script() supplies four words and
 * the font expected to draw them, and paketFor() spreads these over a full packet. After the part
 * that differs by widget, all rows run the same checks: named parts stay inside the widget, texts
 * fit their labels, and the script's letters are drawn by the expected font. That last check looks
 * at the glyphs, since a label's font property tells only what was asked for.
 */
#include "WidgetFixture.h"

#include "component/testler/PopQuiz.h"
#include "component/testler/makeSentence.h"
#include "component/testler/ogrenme.h"
#include "component/testler/quizsecenek.h"
#include "component/testler/touchcomp.h"
#include "component/testler/touchme.h"
#include "component/testler/yesno.h"
#include "platform/ResourceManager.h"
#include "platform/Timers.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

using namespace TestSupport;

// Every question widget and the word card with Latin, Arabic, Hebrew and
// Korean words, in both interface languages, after a few taps, one picture
// each. Every text is checked to fit its label and to be drawn by the font
// its script asks for.
class tst_widgetgallery : public QObject
{
    Q_OBJECT

    struct Script
    {
        // The language key the fixture looks up, and also the key by which ofScript() picks the
        // letters to check.
        QString sortlang;
        QStringList block; // learning texts of the words 0 to 3; 2 is the asked one
        QString family;    // the font file's own family that must draw the script
    };

    // The four texts have the same meaning in the same order in each script, matching the Turkish
    // list in paketFor(). Any other name gives the Latin set.
    static Script script(const QString& name)
    {
        if (name == QLatin1String("ar"))
            return {name, QString::fromUtf8("الكتاب الأحمر|تفاحة|بيتي كبير جدا|ماء").split('|'),
                    QStringLiteral("Noto Naskh Arabic")};
        if (name == QLatin1String("iw"))
            return {name, QString::fromUtf8("הספר האדום|תפוח|הבית שלי גדול מאוד|מים").split('|'),
                    QStringLiteral("Noto Sans Hebrew")};
        if (name == QLatin1String("kr"))
            return {name, QString::fromUtf8("빨간 책|사과|우리 집은 아주 커요|물").split('|'), QStringLiteral("NanumGothic")};
        return {QStringLiteral("en"), QStringList{"the red book", "apple", "my house is very big", "water"},
                QStringLiteral("Roboto")};
    }

    // The script's letters: what its own font must draw.
    static bool ofScript(QChar c, const QString& sortlang)
    {
        // Blanks, digits and common punctuation belong to no single script, so they are left out
        // here and may come from any font.
        if (sortlang == QLatin1String("ar"))
            return c.script() == QChar::Script_Arabic;
        if (sortlang == QLatin1String("iw"))
            return c.script() == QChar::Script_Hebrew;
        if (sortlang == QLatin1String("kr"))
            return c.script() == QChar::Script_Hangul;
        return c.script() == QChar::Script_Latin;
    }

    // The families that draw each run of the script's letters in a label.
    static QStringList familiesDrawing(const QString& text, const QFont& font, const QString& sortlang)
    {
        // Lays the text out again with the label's font, outside the scene. When that font lacks a
        // letter, Qt takes another one silently; the glyph runs name the font really used.
        QTextLayout layout(text, font);
        layout.beginLayout();
        // The lines are far wider than any label, so the text is not wrapped and the runs follow
        // the text alone.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(100000);
        layout.endLayout();
        QStringList out;
        // Walks the text in stretches of the script's letters: "빨간 책" gives the ranges 0 to 2 and
        // 3 to 4, and the blank between them is skipped.
        for (int i = 0; i < text.size();) {
            if (!ofScript(text.at(i), sortlang)) {
                ++i;
                continue;
            }
            int end = i;
            while (end < text.size() && ofScript(text.at(end), sortlang))
                ++end;
            // One stretch can come back as several runs when more than one font draws it, so each
            // family is noted once.
            for (const QGlyphRun& run : layout.glyphRuns(i, end - i))
                if (!out.contains(run.rawFont().familyName()))
                    out << run.rawFont().familyName();
            i = end;
        }
        // Empty when the text has none of the script's letters, as with a Turkish label in a
        // Korean row. The caller then has nothing to compare.
        return out;
    }

    static void collectTexts(QQuickItem* item, QList<QQuickItem*>& out)
    {
        // In Qt Quick the children of a hidden item count as hidden too, so the whole branch can
        // be skipped.
        if (!item->isVisible())
            return;
        // Tested by class name, because QQuickText is not part of Qt's public C++ API.
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            out << item;
        for (QQuickItem* child : item->childItems())
            collectTexts(child, out);
    }

    // Named parts that lie (partly) outside the widget.
    static void collectOutside(QQuickItem* item, const QRectF& bounds, QStringList& out)
    {
        if (!item->isVisible())
            return;
        // Mapped to the scene like the bounds, so that positions at any depth can be compared.
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Half a pixel is allowed on each side for fractional positions. Items without a name or
        // without an area are not reported, but their children are still visited.
        if (!item->objectName().isEmpty() && !r.isEmpty() && !bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            out << item->objectName() + QStringLiteral(" %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        for (QQuickItem* child : item->childItems())
            collectOutside(child, bounds, out);
    }

    static QList<vukObject> paketFor(WidgetFixture& f, const Script& sc)
    {
        QStringList texts;
        // The four texts repeat through 40 words, so any four neighbours hold each text once. The
        // options around word 2 are then all different, and the asked word is the longest of them.
        for (int i = 0; i < 40; ++i)
            texts << sc.block.at(i % 4);
        QList<vukObject> paket = f.paket(texts);
        const QStringList tr{"kırmızı kitap", "elma", "evim çok büyük", "su"};
        // The translations are Turkish in all rows, so right-to-left and Korean words appear
        // beside Latin ones.
        for (int i = 0; i < paket.size(); ++i)
            paket[i].mainword = tr.at(i % 4);
        return paket;
    }

private slots:
    void init() { Timers::setScale(0.01); }
    void cleanup()
    {
        Timers::setScale(1.0);
        // The resource manager is a single shared instance, so a row's interface language would
        // otherwise reach the next one.
        ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")});
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("locale");
        // Six widgets, four scripts and two interface languages make 48 rows. A tag such as
        // popquiz_ar_tr_TR also names the picture.
        for (const char* widget : {"popquiz", "touchcomp", "yesno", "sentence", "word", "ogrenme"})
            for (const char* lang : {"en", "ar", "iw", "kr"})
                for (const char* locale : {"en_US", "tr_TR"})
                    QTest::addRow("%s_%s_%s", widget, lang, locale) << widget << lang << locale;
    }
    void pictures()
    {
        QFETCH(QString, widget);
        QFETCH(QString, lang);
        QFETCH(QString, locale);
        QmlWarningGuard guard;
        // Set before the view is loaded, so that its interface texts are looked up in the row's
        // language from the start.
        ResourceManager::instance()->setLocaleChain({locale});
        WidgetFixture f;
        const Script sc = script(lang);
        const QList<vukObject> paket = paketFor(f, sc);
        const QVariant user = QVariant::fromValue(WidgetFixture::learner());
        const QVariant veriler = QVariant::fromValue(f.veriler(sc.sortlang));

        if (widget == QLatin1String("popquiz")) {
            auto* quiz = f.load<PopQuiz>(PopQuiz::viewUrl(), {{"Paket", QVariant::fromValue(paket)},
                                                               {"soruNo", 2},
                                                               {"veriler", veriler},
                                                               {"user", user}});
            QVERIFY(quiz);
            // One wrong tap, then the right one.
            QQuickItem* right = nullptr;
            QQuickItem* wrong = nullptr;
            // The four texts differ, so one row matches. Of the other three, the last one visited
            // is kept as the wrong choice.
            for (int n = 1; n <= 4; ++n) {
                QQuickItem* row = f.item(QStringLiteral("quizsecenek%1").arg(n));
                (row->property("secenek").value<quizsecenek*>()->text() == sc.block.at(2) ? right : wrong) = row;
            }
            click(wrong);
            click(right);
            QCOMPARE(quiz->cevap(), 1);
        } else if (widget == QLatin1String("touchcomp")) {
            auto* quiz = f.load<touchcomp>(touchcomp::viewUrl(),
                                           {{"myPaket", QVariant::fromValue(paket)}, {"sorulacak", 2}, {"user", user}});
            QVERIFY(quiz);
            // Two passes, because the tiles have no fixed order and the wrong tap must come first:
            // after the right one the question is locked.
            for (int n = 1; n <= 4; ++n) {
                QQuickItem* tile = f.item(QStringLiteral("touchme%1").arg(n));
                if (tile->property("touch").value<touchme*>()->str() == sc.block.at(3))
                    click(f.item(tile, QStringLiteral("myIMG")));
            }
            for (int n = 1; n <= 4; ++n) {
                QQuickItem* tile = f.item(QStringLiteral("touchme%1").arg(n));
                if (tile->property("touch").value<touchme*>()->str() == sc.block.at(2))
                    click(f.item(tile, QStringLiteral("myIMG")));
            }
            QCOMPARE(quiz->cevap(), 1);
        } else if (widget == QLatin1String("yesno")) {
            auto* quiz = f.load<yesno>(yesno::viewUrl(), {{"Paket", QVariant::fromValue(paket)}, {"soruNo", 2}, {"user", user}});
            QVERIFY(quiz);
            // The verdict is not compared here; this tap only brings the widget into its answered
            // state for the picture and the checks below.
            click(f.item(QStringLiteral("btnDogru")));
        } else if (widget == QLatin1String("sentence") || widget == QLatin1String("word")) {
            // The row's widget name doubles as the kind of question, "sentence" or "word".
            auto* quiz = f.load<makeSentence>(makeSentence::viewUrl(), {{"veriler", veriler},
                                                                         {"soruItem", QVariant::fromValue(paket.at(2))},
                                                                         {"soruNo", 2},
                                                                         {"tur", widget},
                                                                         {"user", user}});
            QVERIFY(quiz);
            // The first piece in its place, then the last piece where the second belongs.
            const QStringList answer = quiz->answer();
            // For the sentence "my house is very big" this taps "my" and "big", so the target
            // shows a right tile beside a wrong one.
            for (const QString& piece : {answer.first(), answer.last()}) {
                QQuickItem* grid = f.item(f.item(QStringLiteral("kaynak")), QStringLiteral("grid"));
                for (QQuickItem* t : grid->childItems())
                    if (t->objectName() == QLatin1String("tile")
                        && t->property("parca").value<makeSentenceParca*>()->text() == piece) {
                        click(t);
                        // Lets the source close its gap now, so that the next tap finds its tile
                        // in the place where it is drawn. The loop then stops, as the children
                        // have changed.
                        QMetaObject::invokeMethod(grid, "forceLayout");
                        break;
                    }
            }
            // Both taps must have moved a tile; otherwise the picture would show less than
            // intended.
            QCOMPARE(quiz->hedef()->count(), 2);
        } else {
            auto* card = f.load<ogrenme>(ogrenme::viewUrl(), {{"item", QVariant::fromValue(paket.at(2))},
                                                              {"learningLang", QVariant::fromValue(f.lang(sc.sortlang))},
                                                              {"mainLang", QVariant::fromValue(f.lang(QStringLiteral("tr")))}});
            QVERIFY(card);
        }
        // Taken before the checks, so a row that fails them still leaves a picture to look at.
        f.shot(QStringLiteral("gallery_%1").arg(QString::fromLatin1(QTest::currentDataTag())));

        QStringList outside;
        QQuickItem* w = f.widget.get();
        collectOutside(w, w->mapRectToScene(QRectF(0, 0, w->width(), w->height())), outside);
        // The message lists each part that sticks out, with its position and size.
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String(", "))));
        // The bounds above are the widget's own, so one that had grown with its content would pass
        // that check. The fixed height rules this out.
        QCOMPARE(w->height(), 620.0);

        // Every text fits its label; the script's letters come from its font.
        QList<QQuickItem*> texts;
        collectTexts(f.widget.get(), texts);
        // Without this a view that shows no text at all would pass the loop below.
        QVERIFY(!texts.isEmpty());
        for (QQuickItem* t : texts) {
            const QString text = t->property("text").toString();
            // Names the label and its text in the failure message. It is kept in a variable
            // because constData() points into it.
            const QByteArray what = (t->objectName() + QLatin1String(": ") + text).toUtf8();
            // A shortened text could satisfy both size checks that follow, so it is ruled out
            // first.
            QVERIFY2(!t->property("truncated").toBool(), what.constData());
            QVERIFY2(t->property("contentWidth").toReal() <= t->width() + 0.5, what.constData());
            QVERIFY2(t->property("contentHeight").toReal() <= t->height() + 0.5, what.constData());
            const QStringList drawing = familiesDrawing(text, t->property("font").value<QFont>(), sc.sortlang);
            // Latin rows also cover the Turkish words and interface texts, since their letters
            // belong to the same script and must come from Roboto too.
            for (const QString& family : drawing)
                QVERIFY2(family.compare(sc.family, Qt::CaseInsensitive) == 0, (what + " drawn by " + family.toUtf8()).constData());
        }
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_widgetgallery)
#include "tst_widgetgallery.moc"
