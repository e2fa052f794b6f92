/*
 * Loads the PopQuiz view into a window, taps its option rows and picture with simulated clicks,
 * and checks the verdict, lock, styles, fonts and sounds that result. Most tests go through
 * open(), which builds a fresh fixture, loads the view with its fields and records the verdict at
 * every clicked signal; rows() then gives the options in screen order, and data() and label()
 * reach an option's model object and its text item. The tests find the right row by comparing its
 * text with the asked word, not by its place. Each data function feeds the test of the same name,
 * one widget per data row.
 */
#include "WidgetFixture.h"

#include "component/testler/PopQuiz.h"
#include "component/testler/quizsecenek.h"

#include <QFont>
#include <QSignalSpy>

#include <algorithm>

using namespace TestSupport;

// The reading question, driven through its view.
class tst_PopQuiz : public QObject
{
    Q_OBJECT

    struct Setup
    {
        // Owns the loaded widget, so quiz is valid only as long as this fixture and until its next
        // load().
        WidgetFixture f;
        PopQuiz* quiz = nullptr;
        QList<int> heard; // cevap as the host reads it at each click
    };

    // Returns a Setup even when the view fails to load; quiz is then null and nothing is
    // connected, so callers check quiz before anything else.
    static std::unique_ptr<Setup> open(int asked, const QStringList& texts = {}, const QString& lang = QStringLiteral("en"),
                                       int isreview = 0, QSizeF size = {405, 620})
    {
        // On the heap because the lambda below keeps a raw pointer to it: moving the unique_ptr
        // out to the caller leaves the address unchanged.
        auto s = std::make_unique<Setup>();
        s->quiz = s->f.load<PopQuiz>(PopQuiz::viewUrl(),
                                     {{QStringLiteral("Paket"), QVariant::fromValue(s->f.paket(texts))},
                                      {QStringLiteral("soruNo"), asked},
                                      {QStringLiteral("veriler"), QVariant::fromValue(s->f.veriler(lang))},
                                      {QStringLiteral("user"), QVariant::fromValue(WidgetFixture::learner(isreview))}},
                                     size);
        if (s->quiz) {
            Setup* raw = s.get();
            // Runs inside the emission of clicked, so it stores the verdict as it stands at that
            // moment. A tap that changes nothing still adds an entry, which is how a tap after the
            // lock shows up in heard. The quiz is the context object, so the connection ends with
            // it.
            QObject::connect(s->quiz, &SoruWidget::clicked, s->quiz, [raw] { raw->heard << raw->quiz->cevap(); });
        }
        return s;
    }

    // The option rows from top to bottom.
    static QList<QQuickItem*> rows(Setup& s)
    {
        // A row that isn't found is skipped, so the list can be shorter than four.
        QList<QQuickItem*> out;
        for (int n = 1; n <= 4; ++n)
            if (QQuickItem* row = s.f.item(QStringLiteral("quizsecenek%1").arg(n)))
                out << row;
        // Sorted by scene position because the number in the object name need not match the place
        // on screen.
        std::sort(out.begin(), out.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return out;
    }
    // Here "secenek" is a property of the row that holds the option's object; in label() the same
    // word is the name of an item below the row.
    static quizsecenek* data(QQuickItem* row) { return row->property("secenek").value<quizsecenek*>(); }
    static QQuickItem* label(WidgetFixture& f, QQuickItem* row) { return f.item(row, QStringLiteral("secenek")); }

private slots:
    // Taps as the learner makes them and the verdict the host reads at each:
    // r the right row, w the next wrong row, t the twin of the right text, p the picture.
    void taps_data()
    {
        // The rows in use have four options, two of them with the right text, so a taps string can
        // hold at most two w, and at most one of them after r or t.
        QTest::addColumn<QString>("taps");
        QTest::addColumn<QList<int>>("heard");
        QTest::newRow("right") << "r" << QList<int>{1};
        QTest::newRow("wrong") << "w" << QList<int>{0};
        QTest::newRow("two wrong, then right") << "wwr" << QList<int>{0, 0, 1};
        // The second tap hits a locked widget: clicked still arrives and the verdict stays 1.
        QTest::newRow("locked after right") << "rw" << QList<int>{1, 1};
        QTest::newRow("picture before any option") << "p" << QList<int>{0};
        QTest::newRow("picture keeps the last verdict") << "wpr" << QList<int>{0, 0, 1};
        QTest::newRow("the same text twice in a block") << "t" << QList<int>{1};
    }
    void taps()
    {
        QFETCH(QString, taps);
        QFETCH(QList<int>, heard);
        // Created before the view loads, so that warnings from loading count too.
        QmlWarningGuard guard;
        QStringList texts;
        for (int i = 0; i < 40; ++i)
            texts << QStringLiteral("word %1").arg(i);
        texts[6] = texts[5]; // asked 5: word 6 reads the same
        auto s = open(5, texts);
        QVERIFY(s->quiz);
        // An untouched question reads 0, the same value as a wrong tap.
        QCOMPARE(s->quiz->cevap(), 0);
        const QList<QQuickItem*> all = rows(*s);
        QCOMPARE(all.size(), 4);
        QList<QQuickItem*> wrong;
        QQuickItem* right = nullptr;
        QQuickItem* twin = nullptr;
        // The upper of the two rows with the right text becomes right, the lower one twin. Either
        // may be word 5 or word 6; they can't be told apart by text.
        for (QQuickItem* row : all) {
            if (data(row)->text() != texts[5])
                wrong << row;
            else if (!right)
                right = row;
            else
                twin = row;
        }
        QVERIFY(right && twin);
        QList<QQuickItem*> wrongTapped;
        for (const QChar c : taps) {
            if (c == QLatin1Char('r'))
                click(right);
            else if (c == QLatin1Char('t'))
                click(twin);
            else if (c == QLatin1Char('p'))
                click(s->f.item(QStringLiteral("img")));
            else {
                // Moves the row from wrong to wrongTapped, so what remains in wrong at the end was
                // not tapped.
                wrongTapped << wrong.takeFirst();
                click(wrongTapped.last());
            }
        }
        QCOMPARE(s->heard, heard);
        const bool locked = taps.contains(QLatin1Char('r')) || taps.contains(QLatin1Char('t'));
        QCOMPARE(s->quiz->kilitli(), locked);
        // What the taps left on the rows.
        const QString rightTapped = taps.contains(QLatin1Char('t')) ? QStringLiteral("t") : QStringLiteral("r");
        // Only the tapped one of the two matching rows is expected to carry the right style.
        QQuickItem* judgedRight = taps.contains(QLatin1Char('t')) ? twin : right;
        if (locked) {
            QCOMPARE(data(judgedRight)->stil(), QStringLiteral("true title"));
            QVERIFY(!judgedRight->isEnabled());
            QCOMPARE(label(s->f, judgedRight)->property("color").value<QColor>(), QColor("#2E7D32"));
        }
        // For "rw" the lock is at 0 and the last w at 1, so this is true; for "wwr" they are 2 and
        // 1, so it is false. The test for >= 0 matters for "w" alone, where the lock index is -1
        // and any w would seem to follow it.
        const bool wrongAfterLock = taps.indexOf(rightTapped) >= 0 && taps.lastIndexOf(QLatin1Char('w')) > taps.indexOf(rightTapped);
        for (QQuickItem* row : wrongTapped) {
            // Only the last wrong tap can have come after the lock. Such a row stays unstyled and
            // enabled, while one tapped earlier is marked false and disabled.
            const bool beforeLock = !(wrongAfterLock && row == wrongTapped.last());
            QCOMPARE(data(row)->rowStil(), beforeLock ? QStringLiteral("false title") : QString());
            QCOMPARE(row->isEnabled(), !beforeLock);
        }
        for (QQuickItem* row : wrong)
            QVERIFY(row->isEnabled() && data(row)->rowStil().isEmpty());
        s->f.shot(QStringLiteral("popquiz_taps_") + QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A pointer passing over the rows judges nothing; only a press does.
    void hoverDoesNotJudge()
    {
        auto s = open(2);
        QVERIFY(s->quiz);
        // The spy starts after loading, so it counts only changes caused by the pointer.
        QSignalSpy verdicts(s->quiz, &SoruWidget::cevapChanged);
        for (QQuickItem* row : rows(*s))
            QTest::mouseMove(&s->f.window, row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
        QCOMPARE(verdicts.count(), 0);
        QCOMPARE(s->quiz->cevap(), 0);
        QVERIFY(s->heard.isEmpty());
    }

    // The block of four around the asked word, numbered 1 to 4 from the top.
    void optionSets_data()
    {
        // In these rows the block starts at asked - asked % 4: 21 gives 20 to 23, and 39 gives 36
        // to 39.
        QTest::addColumn<int>("asked");
        QTest::addColumn<QStringList>("block");
        QTest::newRow("first") << 0 << QStringList{"word 0", "word 1", "word 2", "word 3"};
        QTest::newRow("middle") << 21 << QStringList{"word 20", "word 21", "word 22", "word 23"};
        QTest::newRow("last") << 39 << QStringList{"word 36", "word 37", "word 38", "word 39"};
    }
    void optionSets()
    {
        QFETCH(int, asked);
        QFETCH(QStringList, block);
        auto s = open(asked);
        QVERIFY(s->quiz);
        QStringList shown;
        QStringList numbers;
        for (QQuickItem* row : rows(*s)) {
            shown << label(s->f, row)->property("text").toString();
            numbers << s->f.item(row, QStringLiteral("number"))->property("text").toString();
        }
        QCOMPARE(numbers, (QStringList{"1", "2", "3", "4"}));
        // The order of the options is not part of the check. Sorting as text suits these blocks
        // because their numbers have equally many digits; a block of 8 to 11 would sort as 10, 11,
        // 8, 9.
        shown.sort();
        QCOMPARE(shown, block);
        QCOMPARE(s->f.item(QStringLiteral("img"))->property("source").toUrl().fileName(),
                 QStringLiteral("resim%1.png").arg(asked));
    }

    // The size class follows the asked word's length; right and wrong carry the same.
    void sizeClasses_data()
    {
        // The lengths sit on both sides of each limit: up to 40 is title, 41 to 79 buyukFont, from
        // 80 popquizfont.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("sizeClass");
        QTest::newRow("39") << 39 << "title";
        QTest::newRow("40") << 40 << "title";
        QTest::newRow("41") << 41 << "buyukFont";
        QTest::newRow("79") << 79 << "buyukFont";
        QTest::newRow("80") << 80 << "popquizfont";
    }
    void sizeClasses()
    {
        QFETCH(int, length);
        QFETCH(QString, sizeClass);
        QStringList texts;
        // Equal lengths but different letters, so the asked text, a run of b, can be told from the
        // others. Four texts are enough because the block of word 1 is words 0 to 3.
        for (int i = 0; i < 4; ++i)
            texts << QString(length, QChar(u'a' + i));
        auto s = open(1, texts);
        QVERIFY(s->quiz);
        QQuickItem* right = nullptr;
        QQuickItem* wrong = nullptr;
        // Each row that doesn't match overwrites wrong, so the lowest of them is the one tapped.
        for (QQuickItem* row : rows(*s))
            (data(row)->text() == texts[1] ? right : wrong) = row;
        // The wrong row goes first: once the right one is tapped the widget locks and a wrong tap
        // leaves no style.
        click(wrong);
        click(right);
        QCOMPARE(data(wrong)->rowStil(), QStringLiteral("false ") + sizeClass);
        QCOMPARE(data(right)->stil(), QStringLiteral("true ") + sizeClass);
        QCOMPARE(label(s->f, right)->property("font").value<QFont>().bold(), sizeClass == QLatin1String("title"));
    }

    // Each option's own length picks its share of the widget's width; never under 16 px.
    void optionFontSizes_data()
    {
        // The shares are 6% for 1 to 70 characters, 5% for 71 to 119, and 3% from 120 and for an
        // empty text. At width 405 they give 24.3, 20.25 and 12.15, so 24, 20 and, through the
        // lower limit, 16.
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("band edges, wide") << 1000.0 << QList<int>{70, 71, 119, 120} << QList<int>{60, 50, 50, 30};
        QTest::newRow("1 and 0 characters") << 1000.0 << QList<int>{1, 0, 200, 2} << QList<int>{60, 30, 30, 60};
        QTest::newRow("phone width") << 405.0 << QList<int>{1, 71, 120, 3} << QList<int>{24, 20, 16, 24};
    }
    void optionFontSizes()
    {
        QFETCH(double, width);
        QFETCH(QList<int>, lengths);
        QFETCH(QList<int>, sizes);
        QStringList texts;
        // A letter of its own keeps texts of equal length distinct, since the row is traced back
        // to its length through its text. For the same reason only one length per data row may be
        // 0.
        for (int i = 0; i < 4; ++i)
            texts << QString(lengths[i], QChar(u'k' + i));
        auto s = open(0, texts, QStringLiteral("en"), 0, {width, 620});
        QVERIFY(s->quiz);
        for (QQuickItem* row : rows(*s)) {
            const int i = int(texts.indexOf(data(row)->text()));
            QVERIFY(i >= 0);
            QCOMPARE(label(s->f, row)->property("font").value<QFont>().pixelSize(), sizes[i]);
        }
        if (QTest::currentDataTag() == QLatin1String("band edges, wide"))
            s->f.shot(QStringLiteral("popquiz_long_options"));
    }

    // The widget is silent on creation and stops what was playing; the right
    // tap plays the right-answer sound unless the learner turned it off.
    void sounds_data()
    {
        QTest::addColumn<int>("isreview");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("sound on") << 0 << QStringList{"dogru.mp3"};
        QTest::newRow("sound off") << 1 << QStringList{};
    }
    void sounds()
    {
        QFETCH(int, isreview);
        QFETCH(QStringList, heard);
        // Built by hand instead of through open(), because another player has to be running before
        // the widget is created. No clicked handler is connected, so the Setup's own heard stays
        // empty.
        auto s = std::make_unique<Setup>();
        SoundPlayer* before = SoundPlayer::create(&s->f.owner);
        before->start(QUrl(QStringLiteral("file:///sesler/previous.mp3")));
        QVERIFY(before->isPlaying());
        s->quiz = s->f.load<PopQuiz>(PopQuiz::viewUrl(),
                                     {{QStringLiteral("Paket"), QVariant::fromValue(s->f.paket())},
                                      {QStringLiteral("soruNo"), 9},
                                      {QStringLiteral("veriler"), QVariant::fromValue(s->f.veriler(QStringLiteral("en")))},
                                      {QStringLiteral("user"), QVariant::fromValue(WidgetFixture::learner(isreview))}});
        QVERIFY(s->quiz);
        QVERIFY(!before->isPlaying());
        // Marks the log as read, so the start of previous.mp3 isn't counted with the taps below.
        s->f.takeSounds();
        // Wrong rows come before the right one, while the widget is still unlocked and judges
        // them.
        for (QQuickItem* row : rows(*s))
            if (data(row)->text() != QLatin1String("word 9"))
                click(row);
        QCOMPARE(s->f.takeSounds(), QStringList{});
        for (QQuickItem* row : rows(*s))
            if (data(row)->text() == QLatin1String("word 9"))
                click(row);
        QCOMPARE(s->f.takeSounds(), heard);
        QCOMPARE(s->quiz->cevap(), 1);
    }

    // Arabic and Hebrew run right to left in "arabicFont", Korean takes "gulim".
    void scripts_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("rtl");
        QTest::newRow("Arabic") << "ar" << QString::fromUtf8("كتاب") << "arabicFont" << true;
        QTest::newRow("Hebrew") << "iw" << QString::fromUtf8("ספר") << "arabicFont" << true;
        QTest::newRow("Korean") << "kr" << QString::fromUtf8("책상") << "gulim" << false;
        QTest::newRow("Latin") << "en" << "book" << "Roboto" << false;
    }
    void scripts()
    {
        QFETCH(QString, lang);
        QFETCH(QString, word);
        QFETCH(QString, family);
        QFETCH(bool, rtl);
        QmlWarningGuard guard;
        QStringList texts;
        // The number makes the options differ, while each keeps the script under test.
        for (int i = 0; i < 40; ++i)
            texts << word + QString::number(i);
        auto s = open(2, texts, lang);
        QVERIFY(s->quiz);
        for (QQuickItem* row : rows(*s)) {
            QQuickItem* text = label(s->f, row);
            QCOMPARE(text->property("font").value<QFont>().family(), family);
            // U+202B, the right-to-left embedding mark, is expected at the front of the displayed
            // text for right-to-left languages only.
            QCOMPARE(text->property("text").toString().startsWith(QChar(0x202B)), rtl);
            // The effective value includes layout mirroring, so it tells the side on which the
            // text really ends up.
            const Qt::Alignment align = Qt::Alignment(text->property("effectiveHorizontalAlignment").toInt());
            QCOMPARE(align, rtl ? Qt::AlignRight : Qt::AlignLeft);
            // The number badge sits on the reading side.
            QQuickItem* number = s->f.item(row, QStringLiteral("number"));
            const double numberX = number->mapToScene({0, 0}).x();
            // Right-to-left rows have the left edge of the badge beyond the middle of the row, the
            // others before it.
            QCOMPARE(numberX > row->mapToScene({row->width() / 2, 0}).x(), rtl);
        }
        s->f.shot(QStringLiteral("popquiz_") + lang);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

// The test class has Q_OBJECT and is defined in a .cpp, so its moc output is included after it.
DORV_TEST_MAIN(tst_PopQuiz)
#include "tst_PopQuiz.moc"
