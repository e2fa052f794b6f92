/*
 * Loads the word card's view with chosen texts and languages and reads font size, family,
 * direction and text back from its two labels. The size tests show that each label is sized by its
 * own length and the card's width, and the translate test taps the button twice to see the large
 * text change and return. The sound test sets up its own fixture instead of using open(), because
 * another sound must already be playing when the card is loaded.
 */
#include "WidgetFixture.h"

#include "component/testler/ogrenme.h"

#include <QFont>

using namespace TestSupport;

// The tutor's word card, driven through its view.
class tst_ogrenme : public QObject
{
    Q_OBJECT

    struct Setup
    {
        WidgetFixture f;
        // Null when the view did not load, so the tests check it first.
        ogrenme* card = nullptr;
    };

    // The size is a parameter because the expected font sizes are shares of the card's width.
    static std::unique_ptr<Setup> open(const QString& learning, const QString& main, const QString& learnLang = QStringLiteral("en"),
                                       const QString& mainLang = QStringLiteral("tr"), QSizeF size = {405, 620})
    {
        auto s = std::make_unique<Setup>();
        // Only the two texts of the packet's word 3 are replaced in this copy.
        vukObject item = s->f.paket().at(3);
        item.learningword = learning;
        item.mainword = main;
        s->card = s->f.load<ogrenme>(ogrenme::viewUrl(),
                                     {{QStringLiteral("item"), QVariant::fromValue(item)},
                                      {QStringLiteral("learningLang"), QVariant::fromValue(s->f.lang(learnLang))},
                                      {QStringLiteral("mainLang"), QVariant::fromValue(s->f.lang(mainLang))}},
                                     size);
        return s;
    }
    // Reads the label's present font at each call, so it also shows a change made after loading.
    static int pixelSize(QQuickItem* label) { return label->property("font").value<QFont>().pixelSize(); }
    static QString family(QQuickItem* label) { return label->property("font").value<QFont>().family(); }
    // A right-to-left text is recognised by the embedding mark U+202B at its start, not by its
    // letters.
    static bool runsRtl(QQuickItem* label) { return label->property("text").toString().startsWith(QChar(0x202B)); }

private slots:
    // Each label's own length picks its share of the card's width (1000 px wide,
    // so a share reads as pixels).
    void sizes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("txt");
        QTest::addColumn<int>("txttr");
        // The rows sit on both sides of each limit. The large text takes 0.1 of the width up to 15
        // letters, 0.08 up to 40, 0.06 up to 60, 0.05 up to 99 and 0.04 from 100; the translation
        // takes 0.06, 0.05 and then 0.04 from 41 on.
        QTest::newRow("1") << 1 << 100 << 60;
        QTest::newRow("15") << 15 << 100 << 60;
        QTest::newRow("16") << 16 << 80 << 50;
        QTest::newRow("40") << 40 << 80 << 50;
        QTest::newRow("41") << 41 << 60 << 40;
        QTest::newRow("60") << 60 << 60 << 40;
        QTest::newRow("61") << 61 << 50 << 40;
        QTest::newRow("99") << 99 << 50 << 40;
        QTest::newRow("100") << 100 << 40 << 40;
        // An empty text falls into the smallest size, the same as 100 letters, and not into that
        // of the short texts.
        QTest::newRow("0") << 0 << 40 << 40;
    }
    void sizes()
    {
        QFETCH(int, length);
        QFETCH(int, txt);
        QFETCH(int, txttr);
        QmlWarningGuard guard;
        // Both texts get the same length, so one row checks the shares of both labels at once.
        auto s = open(QString(length, QLatin1Char('a')), QString(length, QLatin1Char('b')), QStringLiteral("en"),
                      QStringLiteral("tr"), {1000, 900});
        QVERIFY(s->card);
        QCOMPARE(pixelSize(s->f.item(QStringLiteral("txt"))), txt);
        QCOMPARE(pixelSize(s->f.item(QStringLiteral("txttr"))), txttr);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Sizes follow the card's width; none falls under the smallest readable text.
    void sizesFollowWidth()
    {
        // Five letters against 120, so the two labels take the largest and the smallest share for
        // the large text and the translation to differ clearly.
        auto s = open(QStringLiteral("kitap"), QString(120, QLatin1Char('b')));
        QVERIFY(s->card);
        QCOMPARE(pixelSize(s->f.item(QStringLiteral("txt"))), 40); // 0.1 x 405
        QCOMPARE(pixelSize(s->f.item(QStringLiteral("txttr"))), 16); // 0.04 x 405 = 16
        // The card is resized while it lives: the sizes must follow without the view being loaded
        // again.
        s->card->setWidth(300);
        QCOMPARE(pixelSize(s->f.item(QStringLiteral("txt"))), 30);
        QCOMPARE(pixelSize(s->f.item(QStringLiteral("txttr"))), 16); // 12 would be too small to read
    }

    // Translate swaps the large text only; it keeps the learning word's size,
    // direction and font. The translation stays as it is.
    void translate_data()
    {
        QTest::addColumn<QString>("learnLang");
        QTest::addColumn<QString>("mainLang");
        QTest::addColumn<QString>("learning");
        QTest::addColumn<QString>("main");
        // Chosen by the learning language and expected to stay even while the label shows the
        // translation.
        QTest::addColumn<QString>("txtFamily");
        QTest::addColumn<bool>("txtRtl");
        QTest::addColumn<QString>("txttrFamily");
        QTest::addColumn<bool>("txttrRtl");
        QTest::newRow("Latin") << "en" << "tr" << "the book" << "kitap" << "Roboto" << false << "Roboto" << false;
        // Each side's font and direction come from its own language, so the rows mix scripts to
        // show that one side does not affect the other.
        QTest::newRow("Arabic learning") << "ar" << "tr" << QString::fromUtf8("هذا كتاب جديد") << "bu yeni bir kitap"
                                         << "arabicFont" << true << "Roboto" << false;
        QTest::newRow("Hebrew main") << "en" << "iw" << "the book" << QString::fromUtf8("הספר") << "Roboto" << false
                                     << "arabicFont" << true;
        QTest::newRow("Korean learning") << "kr" << "en" << QString::fromUtf8("안녕하세요") << "hello" << "gulim" << false
                                         << "Roboto" << false;
    }
    void translate()
    {
        QFETCH(QString, learnLang);
        QFETCH(QString, mainLang);
        QFETCH(QString, learning);
        QFETCH(QString, main);
        QFETCH(QString, txtFamily);
        QFETCH(bool, txtRtl);
        QFETCH(QString, txttrFamily);
        QFETCH(bool, txttrRtl);
        QmlWarningGuard guard;
        auto s = open(learning, main, learnLang, mainLang);
        QVERIFY(s->card);
        QQuickItem* txt = s->f.item(QStringLiteral("txt"));
        QQuickItem* txttr = s->f.item(QStringLiteral("txttr"));
        // Taken before the first tap. In the Arabic row the learning text has 13 letters and the
        // translation 17: sized by the text on show, the label would drop from 40 to 32 after the
        // swap.
        const int size = pixelSize(txt);
        // A failed QCOMPARE leaves only this lambda, not the test. The failure is recorded all the
        // same, and the following taps and pictures still run.
        auto check = [&](const QString& shown) {
            // The marks that open and close the embedding, U+202B and U+202C, are removed from a
            // copy, so only the words are compared here; the direction has its own check.
            QCOMPARE(txt->property("text").toString().remove(QChar(0x202B)).remove(QChar(0x202C)), shown);
            QCOMPARE(pixelSize(txt), size);
            QCOMPARE(family(txt), txtFamily);
            QCOMPARE(runsRtl(txt), txtRtl);
            QCOMPARE(txttr->property("text").toString().remove(QChar(0x202B)).remove(QChar(0x202C)), main);
            QCOMPARE(family(txttr), txttrFamily);
            QCOMPARE(runsRtl(txttr), txttrRtl);
        };
        check(learning);
        s->f.shot(QStringLiteral("ogrenme_") + QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        // The button toggles: this tap shows the translation and the next one brings the learning
        // word back.
        click(s->f.item(QStringLiteral("translateit")));
        check(main);
        s->f.shot(QStringLiteral("ogrenme_") + QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                  + QStringLiteral("_translated"));
        click(s->f.item(QStringLiteral("translateit")));
        check(learning);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Silent until replay; replay stops what plays and starts the word again;
    // taps on the picture and the texts do nothing.
    void sounds()
    {
        WidgetFixture f;
        // A player outside the card, started before the card exists. It shows whether loading the
        // card stops other sounds and whether replay does.
        SoundPlayer* before = SoundPlayer::create(&f.owner);
        before->start(QUrl(QStringLiteral("file:///sesler/previous.mp3")));
        // Drops previous.mp3 from the record, so that what follows is the card's doing.
        f.takeSounds();
        vukObject item = f.paket().at(3);
        auto* card = f.load<ogrenme>(ogrenme::viewUrl(),
                                     {{QStringLiteral("item"), QVariant::fromValue(item)},
                                      {QStringLiteral("learningLang"), QVariant::fromValue(f.lang(QStringLiteral("en")))},
                                      {QStringLiteral("mainLang"), QVariant::fromValue(f.lang(QStringLiteral("tr")))}});
        QVERIFY(card);
        // Loading the card must leave the other sound alone.
        QVERIFY(before->isPlaying());
        click(f.item(QStringLiteral("imaj")));
        click(f.item(QStringLiteral("txt")));
        // Nothing was taken from the record since the card was loaded, so the empty list covers
        // the loading as well as the two taps.
        QCOMPARE(f.takeSounds(), QStringList{});
        QVERIFY(!card->ceviri());
        click(f.item(QStringLiteral("playagain")));
        QVERIFY(!before->isPlaying());
        QCOMPARE(f.takeSounds(), QStringList{"3.mp3"});
        // Tapped again while the word still plays: it has to be started a second time, not
        // ignored.
        click(f.item(QStringLiteral("playagain")));
        QCOMPARE(f.takeSounds(), QStringList{"3.mp3"});
        QVERIFY(f.sounds.last()->isPlaying());
    }
};

DORV_TEST_MAIN(tst_ogrenme)
#include "tst_ogrenme.moc"
