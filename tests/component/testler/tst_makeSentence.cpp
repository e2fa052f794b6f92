/*
 * Loads the question view with a given text, taps its tiles with simulated clicks and compares the
 * pieces, verdicts, styles, sounds and geometry with tables. open() makes the question for a test
 * and records the verdict at each clicked signal, so a test can check the whole sequence and not
 * just the end. Tests read the tiles back through tiles(), which walks the live items, and build()
 * turns a list of texts into taps. A tap moves a tile between the two areas, so the grids must be
 * laid out again before the next tap is aimed.
 */
#include "WidgetFixture.h"

#include "component/testler/makeSentence.h"

#include <algorithm>

using namespace TestSupport;

// The word and sentence building question, driven through its view.
class tst_makeSentence : public QObject
{
    Q_OBJECT

    struct Setup
    {
        WidgetFixture f;
        // Stays null when the view could not be loaded, so the tests verify it before anything
        // else touches it.
        makeSentence* quiz = nullptr;
        // The verdict as it stood at each clicked signal, oldest first. Taps that leave the
        // verdict as it was add an entry too.
        QList<int> heard;
    };

    // Returned by pointer because the lambda below keeps the Setup's address: the object must stay
    // where it is on the heap while its ownership passes to the test. isreview goes into the
    // learner; building_data() uses 1 for the case without a right-answer sound.
    static std::unique_ptr<Setup> open(const QString& text, const QString& tur, const QString& lang = QStringLiteral("en"),
                                       int isreview = 0, QSizeF size = {405, 620})
    {
        auto s = std::make_unique<Setup>();
        // A copy of the packet's word 12 with only its learning text replaced. The rest stays as
        // the packet made it, and building() expects the sound 12.mp3 at creation.
        vukObject item = s->f.paket().at(12);
        item.learningword = text;
        s->quiz = s->f.load<makeSentence>(makeSentence::viewUrl(),
                                          {{QStringLiteral("veriler"), QVariant::fromValue(s->f.veriler(lang))},
                                           {QStringLiteral("soruItem"), QVariant::fromValue(item)},
                                           {QStringLiteral("soruNo"), 12},
                                           {QStringLiteral("tur"), tur},
                                           {QStringLiteral("user"), QVariant::fromValue(WidgetFixture::learner(isreview))}},
                                          size);
        if (s->quiz) {
            // A plain pointer for the lambda, since the unique_ptr itself is handed to the caller.
            // The connection has the quiz as its context object and so ends with it.
            Setup* raw = s.get();
            QObject::connect(s->quiz, &SoruWidget::clicked, s->quiz, [raw] { raw->heard << raw->quiz->cevap(); });
        }
        return s;
    }

    // The tiles of an area in its own order (the grid's children in model order).
    static QList<QQuickItem*> tiles(Setup& s, const QString& area)
    {
        // Read afresh at each call. A list taken before a tap still shows the old distribution of
        // the tiles, so callers ask again after tapping.
        QList<QQuickItem*> out;
        QQuickItem* grid = s.f.item(s.f.item(area), QStringLiteral("grid"));
        // An area without a grid counts as having no tiles, so loops over the result do nothing.
        if (!grid)
            return out;
        // A grid can have children that are not tiles, so the object name decides what counts.
        for (QQuickItem* child : grid->childItems())
            if (child->objectName() == QLatin1String("tile"))
                out << child;
        return out;
    }
    // The grids place moved tiles at their next polish; tap where they will be.
    static void layoutNow(Setup& s)
    {
        // Both grids, because a tap takes a tile out of one and puts it into the other. The method
        // is invoked by name since it belongs to the QML item.
        for (const char* area : {"hedef", "kaynak"})
            QMetaObject::invokeMethod(s.f.item(s.f.item(QLatin1String(area)), QStringLiteral("grid")), "forceLayout");
    }
    // Read from the piece object behind the tile, not from the label that draws it.
    static QString text(QQuickItem* tile) { return tile->property("parca").value<makeSentenceParca*>()->text(); }
    // The name of the tile's style: lblStyle for a plain tile, dogru for a piece in its right
    // place and yanlis for one in a wrong place.
    static QString stil(QQuickItem* tile) { return tile->property("parca").value<makeSentenceParca*>()->stil(); }
    // Taps the source tiles so that the target reads `order` (by text).
    static void build(Setup& s, const QStringList& order)
    {
        // One tap per listed text, even when several tiles carry it: for "book" the first "o"
        // takes one tile and the second "o" the other. A text that no source tile carries is
        // passed over without a failure, so the caller has to check the outcome.
        for (const QString& piece : order) {
            for (QQuickItem* t : tiles(s, QStringLiteral("kaynak")))
                if (text(t) == piece) {
                    click(t);
                    // Without this the next click could be aimed at the place a tile had before
                    // the move.
                    layoutNow(s);
                    break;
                }
        }
    }

private slots:
    // The pieces to build and the prompt, whatever the text.
    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QStringList>("answer");
        // Empty when the prompt label must be hidden.
        QTest::addColumn<QString>("prompt");
        QTest::newRow("sentence") << "I am here" << "sentence" << QStringList{"I", "am", "here"} << "";
        // The hidden word is shown as seven dots whatever its length: "book" and "cat" give the
        // same prompt, so the dots don't tell how many letters to find.
        QTest::newRow("word") << "book" << "word" << QStringList{"b", "o", "o", "k"} << ".......";
        // Both words have five letters once the punctuation is gone, and the first of equals is
        // taken. Just the word itself is replaced, so its comma stays in the prompt.
        QTest::newRow("first longest, stripped") << "Hello, world!" << "word" << QStringList{"H", "e", "l", "l", "o"}
                                                 << "......., world!";
        // Splitting at each blank gives "a", "" and "b". The empty piece is a tile like the others
        // and has to be tapped too, or the sentence stays incomplete.
        QTest::newRow("two blanks give an empty tile") << "a  b" << "sentence" << QStringList{"a", "", "b"} << "";
        QTest::newRow("any other kind is a word") << "cat" << "kelime" << QStringList{"c", "a", "t"} << ".......";
        // With no word longer than one letter, the letters of the whole text become the pieces and
        // the dots stand for all of it.
        QTest::newRow("one-letter words") << "I o" << "word" << QStringList{"I", "o"} << ".......";
        QTest::newRow("only punctuation") << "?!" << "word" << QStringList{"?", "!"} << ".......";
        // Without its dots the first word is "USA", which does not occur in "U.S.A. now", so it
        // can't be cut out of the prompt. The whole text is asked instead: its six letters without
        // dots and blank.
        QTest::newRow("stripped word not in the text") << "U.S.A. now" << "word"
                                                       << QStringList{"U", "S", "A", "n", "o", "w"} << ".......";
        // Two of these four characters take two QChars each. Splitting the six units one by one
        // would give broken halves; four whole pieces are expected.
        QTest::newRow("two-unit characters") << QString::fromUtf8("a\U00020B9Fb\U0001F600") << "word"
                                             << QStringList{"a", QString::fromUtf8("\U00020B9F"), "b",
                                                            QString::fromUtf8("\U0001F600")}
                                             << ".......";
        // One piece per syllable for a word. The next row has the same text as a sentence, where
        // the missing blank leaves a single piece.
        QTest::newRow("Korean without blanks, word") << QString::fromUtf8("안녕하세요") << "word"
                                                     << QString::fromUtf8("안,녕,하,세,요").split(',') << ".......";
        QTest::newRow("Korean without blanks, sentence") << QString::fromUtf8("안녕하세요") << "sentence"
                                                         << QStringList{QString::fromUtf8("안녕하세요")} << "";
        QTest::newRow("one character") << QString::fromUtf8("가") << "word" << QStringList{QString::fromUtf8("가")}
                                       << ".......";
        QTest::newRow("the letter a") << "a" << "word" << QStringList{"a"} << ".......";
    }
    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(QString, tur);
        QFETCH(QStringList, answer);
        QFETCH(QString, prompt);
        // Set up before the view is loaded, so that warnings from loading count as well as those
        // from the taps.
        QmlWarningGuard guard;
        auto s = open(text, tur);
        QVERIFY(s->quiz);
        QCOMPARE(s->quiz->answer(), answer);
        // 2 means not judged yet: pieces are still missing. A finished build gives 1 when right
        // and 0 when wrong.
        QCOMPARE(s->quiz->cevap(), 2);
        QStringList shown;
        for (QQuickItem* t : tiles(*s, QStringLiteral("kaynak")))
            shown << t->property("parca").value<makeSentenceParca*>()->text();
        // Both lists are sorted before they are compared, so the source may show the pieces in any
        // order. Repeated pieces still count: "book" needs two tiles with "o".
        QStringList sorted = answer;
        sorted.sort();
        shown.sort();
        QCOMPARE(shown, sorted);
        QQuickItem* label = s->f.item(QStringLiteral("prompt"));
        // Visibility follows the kind of question; the text is compared only in rows where the
        // label is shown.
        QCOMPARE(label->isVisible(), !prompt.isEmpty());
        if (!prompt.isEmpty())
            QCOMPARE(label->property("text").toString(), prompt);
        // Built in its order, it is right: never a dead end.
        build(*s, answer);
        QCOMPARE(s->quiz->cevap(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // An empty text leaves nothing to build: judged right at once.
    void emptyText()
    {
        auto s = open(QString(), QStringLiteral("word"));
        QVERIFY(s->quiz);
        QCOMPARE(s->quiz->cevap(), 1);
        // There is no tile to tap, so the prompt is tapped to make the question report. The host
        // then hears the verdict 1 that already stood.
        click(s->f.item(QStringLiteral("prompt")));
        QCOMPARE(s->heard, QList<int>{1});
    }

    // Taps and the verdicts the host reads; "-x" taps the target tile x back.
    void building_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<int>("isreview");
        // One value per tap. It is 2 until the target is full for the first time; after a wrong
        // build it stays 0, also while tiles are missing again, until a right build turns it to 1.
        QTest::addColumn<QList<int>>("heard");
        QTest::addColumn<QStringList>("styles"); // of the target tiles at the end
        // How often dogru.mp3 is expected among the sounds started by the taps.
        QTest::addColumn<int>("rightSounds");
        QTest::newRow("right order") << "I am here" << QStringList{"I", "am", "here"} << 0 << QList<int>{2, 2, 1}
                                     << QStringList{"dogru", "dogru", "dogru"} << 1;
        // Styles go by place: "am" and "I" have changed places and are wrong, while "here" is
        // third as it should be.
        QTest::newRow("wrong order") << "I am here" << QStringList{"am", "I", "here"} << 0 << QList<int>{2, 2, 0}
                                     << QStringList{"yanlis", "yanlis", "dogru"} << 0;
        QTest::newRow("one back: the rest keep their styles, the verdict stays")
            << "I am here" << QStringList{"am", "I", "here", "-am"} << 0 << QList<int>{2, 2, 0, 0}
            << QStringList{"yanlis", "dogru"} << 0;
        // "I" is placed second and styled yanlis, then moves up when "am" leaves. It ends as dogru
        // without being tapped again, so placing further tiles must judge those already there.
        QTest::newRow("two back, then right") << "I am here" << QStringList{"am", "I", "here", "-am", "-here", "am", "here"}
                                              << 0 << QList<int>{2, 2, 0, 0, 0, 0, 1}
                                              << QStringList{"dogru", "dogru", "dogru"} << 1;
        // Even an empty target does not bring the verdict back to 2: the three taps back and the
        // first two of the new build still report 0.
        QTest::newRow("wrong, all back, then right")
            << "I am here" << QStringList{"am", "I", "here", "-am", "-I", "-here", "I", "am", "here"} << 0
            << QList<int>{2, 2, 0, 0, 0, 0, 0, 0, 1} << QStringList{"dogru", "dogru", "dogru"} << 1;
        // The two "o" tiles can't be told apart, so the place is judged by the text and not by
        // which tile was tapped.
        QTest::newRow("either o fits") << "book" << QStringList{"b", "o", "o", "k"} << 0 << QList<int>{2, 2, 2, 1}
                                       << QStringList{"dogru", "dogru", "dogru", "dogru"} << 1;
        QTest::newRow("sound off") << "I am here" << QStringList{"I", "am", "here"} << 1 << QList<int>{2, 2, 1}
                                   << QStringList{"dogru", "dogru", "dogru"} << 0;
    }
    void building()
    {
        QFETCH(QString, phrase);
        QFETCH(QStringList, taps);
        QFETCH(int, isreview);
        QFETCH(QList<int>, heard);
        QFETCH(QStringList, styles);
        QFETCH(int, rightSounds);
        QmlWarningGuard guard;
        auto s = open(phrase, phrase.contains(QLatin1Char(' ')) ? QStringLiteral("sentence") : QStringLiteral("word"),
                      QStringLiteral("en"), isreview);
        QVERIFY(s->quiz);
        // The word's own sound at creation. Taking it here empties the record, so the later count
        // sees only what the taps started.
        QCOMPARE(s->f.takeSounds(), QStringList{"12.mp3"});
        for (const QString& tap : taps) {
            if (tap.startsWith(QLatin1Char('-'))) {
                // The tile is found by the text after the minus sign, "-am" giving "am", and the
                // loop ends at the first match because the tap changes the target.
                for (QQuickItem* t : tiles(*s, QStringLiteral("hedef")))
                    if (text(t) == tap.mid(1)) {
                        click(t);
                        layoutNow(*s);
                        break;
                    }
                // Back in the source it is a plain tile again.
                QCOMPARE(stil(tiles(*s, QStringLiteral("kaynak")).last()), QStringLiteral("lblStyle"));
            } else {
                build(*s, {tap});
            }
        }
        QCOMPARE(s->heard, heard);
        QStringList got;
        for (QQuickItem* t : tiles(*s, QStringLiteral("hedef")))
            got << stil(t);
        QCOMPARE(got, styles);
        const QStringList sounds = s->f.takeSounds();
        QCOMPARE(sounds.count(QStringLiteral("dogru.mp3")), rightSounds);
        if (rightSounds)
            QCOMPARE(s->f.lastVolume(), 0.2f);
        s->f.shot(QStringLiteral("makesentence_") + QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Tiles, prompt and areas by the Part's fractions; the script's font and direction.
    void layout_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("tileFont");
        QTest::addColumn<int>("promptFont");
        // The family the label asks for, not the one that ends up drawing it. Hebrew shares
        // arabicFont with Arabic.
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("rtl");
        // The sizes are shares of the width: a tenth for the tiles of a word and a twentieth for
        // those of a sentence and for the prompt. At 1000 that is 100 and 50; at 405 the fractions
        // are cut, 40.5 to 40 and 20.25 to 20.
        QTest::newRow("word, wide") << "en" << "house" << "word" << QSizeF(1000, 800) << 100 << 50 << "Roboto" << false;
        QTest::newRow("sentence, wide") << "en" << "a b c" << "sentence" << QSizeF(1000, 800) << 50 << 50 << "Roboto" << false;
        QTest::newRow("word, phone") << "en" << "house" << "word" << QSizeF(405, 620) << 40 << 20 << "Roboto" << false;
        QTest::newRow("Arabic word") << "ar" << QString::fromUtf8("هذا كتاب") << "word" << QSizeF(405, 620) << 40 << 20
                                     << "arabicFont" << true;
        QTest::newRow("Arabic sentence") << "ar" << QString::fromUtf8("هذا كتاب جديد") << "sentence" << QSizeF(405, 620)
                                         << 20 << 20 << "arabicFont" << true;
        QTest::newRow("Hebrew sentence") << "iw" << QString::fromUtf8("זה ספר") << "sentence" << QSizeF(405, 620) << 20
                                         << 20 << "arabicFont" << true;
        QTest::newRow("Korean word") << "kr" << QString::fromUtf8("안녕하세요") << "word" << QSizeF(405, 620) << 40 << 20
                                     << "gulim" << false;
    }
    void layout()
    {
        QFETCH(QString, lang);
        QFETCH(QString, phrase);
        QFETCH(QString, tur);
        QFETCH(QSizeF, size);
        QFETCH(int, tileFont);
        QFETCH(int, promptFont);
        QFETCH(QString, family);
        QFETCH(bool, rtl);
        QmlWarningGuard guard;
        auto s = open(phrase, tur, lang, 0, size);
        QVERIFY(s->quiz);
        const QList<QQuickItem*> source = tiles(*s, QStringLiteral("kaynak"));
        QVERIFY(!source.isEmpty());
        for (QQuickItem* t : source) {
            // Slightly less than a quarter of the width, so four tiles fit in a row: at 405 a tile
            // is about 96.4 wide and four take 385.7.
            QCOMPARE(t->width(), size.width() / 4.2);
            QCOMPARE(t->height(), size.height() / 10);
            const QFont font = s->f.item(t, QStringLiteral("tileText"))->property("font").value<QFont>();
            QCOMPARE(font.pixelSize(), tileFont);
            QCOMPARE(font.family(), family);
        }
        QQuickItem* hedef = s->f.item(QStringLiteral("hedef"));
        // A word leaves room for the prompt above the target, 124 of 620. A sentence has no
        // prompt, so its target starts at the top.
        QCOMPARE(hedef->y(), tur == QLatin1String("word") ? size.height() / 5 : 0.0);
        if (tur == QLatin1String("word")) {
            QQuickItem* prompt = s->f.item(QStringLiteral("prompt"));
            QCOMPARE(prompt->property("font").value<QFont>().pixelSize(), promptFont);
            QCOMPARE(prompt->property("font").value<QFont>().family(), family);
            // U+202B opens a right-to-left embedding. It must lead the prompt in right-to-left
            // scripts and be absent in the others.
            QCOMPARE(prompt->property("text").toString().startsWith(QChar(0x202B)), rtl);
            QCOMPARE(prompt->y(), size.height() / 30);
        }
        // The first place of the target is on the reading side: the right for Arabic and Hebrew.
        build(*s, {s->quiz->answer().first(), s->quiz->answer().value(1)});
        const QList<QQuickItem*> placed = tiles(*s, QStringLiteral("hedef"));
        // An answer of one piece would give one placed tile: value(1) is then an empty string, for
        // which build() finds nothing to tap.
        QCOMPARE(placed.size(), std::min<qsizetype>(2, s->quiz->answer().size()));
        // The style comes with the placement. The row need not be complete for the first tile to
        // show dogru.
        QCOMPARE(stil(placed.first()), QStringLiteral("dogru"));
        // Compared in scene coordinates, so that a mirrored parent is taken into account as well.
        if (placed.size() == 2)
            QCOMPARE(placed.at(0)->mapToScene({0, 0}).x() > placed.at(1)->mapToScene({0, 0}).x(), rtl);
        // Order alone would also hold for two tiles in the middle. The right edge of the first
        // must lie in the last tenth of the width, beyond 364.5 of 405.
        if (rtl)
            QVERIFY(placed.first()->mapToScene({placed.first()->width(), 0}).x() > size.width() * 0.9);
        s->f.shot(QStringLiteral("makesentence_layout_") + QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included after
// it; otherwise its meta-object code would be missing at link time.
DORV_TEST_MAIN(tst_makeSentence)
#include "tst_makeSentence.moc"
