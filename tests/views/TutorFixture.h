#pragma once

#include "MenuFixture.h"

#include "Alerts/hintpop.h"
#include "component/testler/PopQuiz.h"
#include "component/testler/makeSentence.h"
#include "component/testler/touchcomp.h"
#include "component/testler/yesno.h"
#include "main/yardim/RandomSource.h"
#include "platform/Timers.h"
#include "views/ogretici.h"

#include <QSignalSpy>
#include <QTest>

namespace TestSupport {

// The tutor over a learner's level in the menu fixture, driven through its
// view: time on the manual clock, slides scaled down, the question types
// drawn from a seeded sequence.
struct Tutor
{
    QmlWarningGuard guard;
    MenuApp f;
    ogretici* screen = nullptr;

    explicit Tutor(const QVariantMap& level = {{"lastpart", 1}}, const QString& scores = {})
    {
        Timers::setManual(true);
        Timers::setScale(0.01);
        RandomSource::seed(11);
        f.addLearner();
        f.setLevel(level);
        f.addWords(scores);
        f.addPictures();
        // The hint columns of contents, as every start adds them.
        SqLiteService().modifyTable();
    }
    ~Tutor()
    {
        Timers::setManual(false);
        Timers::setScale(1.0);
        RandomSource::reset();
    }

    // A hint page for the part, not seen yet unless told.
    void addHint(int part, bool seen = false, const QString& html = {})
    {
        f.exec(QStringLiteral("INSERT INTO contents (content_id, level_id, main_language_id, learning_language_id, name, "
                              "content, part, type, iscomplate) VALUES (%1, %2, %3, %4, 'hint', :v, %5, 'h', %6)")
                   .arg(100 + part)
                   .arg(f.levelNo)
                   .arg(f.mainLang)
                   .arg(f.learnLang)
                   .arg(part)
                   .arg(seen ? 1 : 0),
               html.isEmpty() ? QStringLiteral("<h1>Part %1</h1><p>A hint.</p>").arg(part) : html);
    }
    int hintSeen(int part) { return f.value(QStringLiteral("SELECT iscomplate FROM contents WHERE content_id = %1").arg(100 + part)).toInt(); }

    // Starts the app with a plain screen for the exercise menu, which would
    // otherwise send the level on its own visit.
    bool plainMenu()
    {
        if (!f.start())
            return false;
        f.app->setScreenUrl(QStringLiteral("egzersizler"), f.views.screen(QStringLiteral("egzersizler")));
        return true;
    }
    bool open(ViewData* data = nullptr)
    {
        if (!f.app && !f.start())
            return false;
        screen = f.push<ogretici>(QStringLiteral("ogretici"), data);
        return screen != nullptr;
    }
    QQuickItem* item(const char* name) const { return findItem(screen, QString::fromLatin1(name)); }
    bool shown(const char* name) const
    {
        QQuickItem* i = item(name);
        return i && i->isVisible();
    }
    QString lblpart() const { return item("lblpart") ? item("lblpart")->property("text").toString() : QString(); }

    // The card frame of the last presentation, once it has slid to its place.
    QQuickItem* card() const { return findItem(screen, QStringLiteral("kart%1").arg(screen->cardSerial())); }
    bool cardInPlace() const
    {
        QQuickItem* c = card();
        return c && qFuzzyIsNull(c->x());
    }
    // The learning text on the card in place.
    QString cardText() const
    {
        QQuickItem* t = findItem(card(), QStringLiteral("txt"));
        return t ? t->property("text").toString() : QString();
    }
    // The question widget the view made.
    QQuickItem* widget() const
    {
        QQuickItem* loader = item("question");
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    // The open hint page, placed (its OK shows 10 ms after it opened).
    hintpop* hint()
    {
        const QList<PopupDialog*> open = PopupDialog::openPopups();
        auto* h = open.isEmpty() ? nullptr : qobject_cast<hintpop*>(open.last());
        if (h && !h->placed())
            Timers::advance(10);
        return h;
    }
    void closeHint()
    {
        hintpop* h = hint();
        QVERIFY(h);
        QQuickItem* ok = findItem(h->view(), QStringLiteral("btnOK"));
        QVERIFY(ok && ok->isVisible());
        click(ok);
    }
    // Yes or no on the open yes/no dialog.
    static void answerDialog(bool yes)
    {
        const QList<PopupDialog*> open = PopupDialog::openPopups();
        QVERIFY(!open.isEmpty());
        click(findItem(open.last()->view(), yes ? QStringLiteral("yes") : QStringLiteral("no")));
    }

    // Waits for the card of the card position to slide in; true when it shows that word.
    bool cardShows(int index)
    {
        if (!QTest::qWaitFor([this] { return cardInPlace(); }, 3000))
            return false;
        return screen->card().wordID == index + 1 && cardText() == QStringLiteral("word %1").arg(index + 1);
    }

    // One frame drawn: positioners have placed what was just made.
    void settle()
    {
        QSignalSpy frame(f.window(), &QQuickWindow::frameSwapped);
        f.window()->update();
        QVERIFY(frame.wait(2000));
    }

    // The window once its pictures have loaded.
    void shot(const QString& name)
    {
        QVERIFY2(QTest::qWaitFor([this] { return !imagesLoading(f.window()->contentItem()); }, 3000), "pictures still loading");
        settle();
        screenshot(f.window(), name);
    }

    // Answers the question on screen through its widget.
    void answer(bool right)
    {
        QQuickItem* w = widget();
        QVERIFY(w);
        settle();
        const vukObject asked = screen->currentItem();
        if (auto* t = qobject_cast<touchcomp*>(w)) {
            for (touchme* tile : t->tiles())
                if ((tile->str() == asked.learningword) == right) {
                    click(findItem(findItem(w, "touchme" + tile->number()), QStringLiteral("myIMG")));
                    return;
                }
            QFAIL("no tile to tap");
        } else if (auto* y = qobject_cast<yesno*>(w)) {
            click(findItem(w, y->ifade() == right ? QStringLiteral("btnDogru") : QStringLiteral("btnYanlis")));
        } else if (auto* p = qobject_cast<PopQuiz*>(w)) {
            for (quizsecenek* row : p->secenekler()->items<quizsecenek>())
                if ((row->text() == asked.learningword) == right) {
                    click(findItem(w, "quizsecenek" + row->number()));
                    return;
                }
            QFAIL("no option to tap");
        } else if (auto* m = qobject_cast<makeSentence*>(w)) {
            QStringList order = m->answer();
            if (!right)
                std::reverse(order.begin(), order.end());
            for (const QString& piece : order) {
                QQuickItem* tile = nullptr;
                for (QQuickItem* t : findItems(findItem(w, QStringLiteral("kaynak")), QStringLiteral("tile")))
                    if (t->property("parca").value<QObject*>()->property("text").toString() == piece)
                        tile = t;
                QVERIFY2(tile, qPrintable(piece));
                click(tile);
            }
        } else {
            QFAIL("no widget on screen");
        }
    }
    // A right answer, then the pause after it.
    void answerRight()
    {
        answer(true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!screen->clickable(), qPrintable(QStringLiteral("type %1 of word %2 not judged right")
                                                      .arg(screen->secilentest())
                                                      .arg(screen->currentItem().wordID)));
        Timers::advance(ogretici::PauseMs);
    }

    // The four cards of the current part by btnAnladim, then its four
    // questions answered right. The part's hint, when unseen, is closed first.
    void walkPart()
    {
        if (hintpop* h = hint()) {
            Q_UNUSED(h);
            closeHint();
            Timers::advance(ogretici::PauseMs);
        }
        const int first = (screen->part() - 1) * 4;
        for (int k = 0; k < 4; ++k) {
            QVERIFY2(cardShows(first + k), qPrintable(QStringLiteral("card %1").arg(first + k)));
            click(item("btnAnladim"));
        }
        for (int k = 0; k < 4; ++k) {
            QVERIFY(widget());
            QCOMPARE(screen->sira(), first + k);
            answerRight();
            if (QTest::currentTestFailed())
                return;
        }
    }
};

} // namespace TestSupport
