/*
 * Answers a question by reading the right answer from the widget's own state and clicking the
 * control that does or does not match it. Each call looks up the widget in `wrap` afresh and casts
 * it to one of the four question types, so nothing is kept from one question to the next. The
 * queries return an empty value and the answering calls return false when no type fits.
 */
#include "SoruDriver.h"

#include "TestSupport.h"

#include "component/testler/PopQuiz.h"
#include "component/testler/makeSentence.h"
#include "component/testler/quizsecenek.h"
#include "component/testler/touchcomp.h"
#include "component/testler/touchme.h"
#include "component/testler/yesno.h"

#include <algorithm>

namespace SoruDriver {

QQuickItem* widget(QQuickItem* screen)
{
    QQuickItem* wrap = TestSupport::findItem(screen, QStringLiteral("wrap"));
    return wrap ? wrap->property("widget").value<QQuickItem*>() : nullptr;
}

QString kind(QQuickItem* screen)
{
    QQuickItem* w = widget(screen);
    return w ? w->objectName() : QString();
}

QString asked(QQuickItem* screen)
{
    // A null widget needs no check here: qobject_cast gives null for null, so each branch is
    // passed over and the result is empty.
    QQuickItem* w = widget(screen);
    if (auto* t = qobject_cast<touchcomp*>(w))
        return t->myPaket().value(t->sorulacak()).learningword;
    if (auto* p = qobject_cast<PopQuiz*>(w))
        return p->Paket().value(p->soruNo()).learningword;
    if (auto* y = qobject_cast<yesno*>(w))
        return y->Paket().value(y->soruNo()).learningword;
    if (auto* m = qobject_cast<makeSentence*>(w))
        return m->soruItem().learningword;
    return {};
}

namespace {

bool tapTouch(touchcomp* quiz, bool right)
{
    const QString text = quiz->myPaket().value(quiz->sorulacak()).learningword;
    for (int n = 1; n <= 4; ++n) {
        for (QQuickItem* tile : TestSupport::findItems(quiz, QStringLiteral("touchme%1").arg(n))) {
            // The comparison serves both ways. With right = true a tile with another text gives
            // false != true and is skipped; with right = false the matching tile gives true !=
            // false and is skipped. Tiles whose picture is disabled are passed over too.
            auto* data = tile->property("touch").value<touchme*>();
            if (!data || (data->str() == text) != right || !data->myIMGEnabled())
                continue;
            TestSupport::click(TestSupport::findItem(tile, QStringLiteral("myIMG")));
            return true;
        }
    }
    return false;
}

bool tapOption(PopQuiz* quiz, bool right)
{
    const QString text = quiz->Paket().value(quiz->soruNo()).learningword;
    for (int n = 1; n <= 4; ++n) {
        for (QQuickItem* row : TestSupport::findItems(quiz, QStringLiteral("quizsecenek%1").arg(n))) {
            // Same test as in tapTouch: it keeps matching rows for a right answer and the others
            // for a wrong one, and leaves out disabled rows.
            auto* data = row->property("secenek").value<quizsecenek*>();
            if (!data || (data->text() == text) != right || !data->enabled())
                continue;
            TestSupport::click(row);
            return true;
        }
    }
    return false;
}

bool build(makeSentence* quiz, bool right)
{
    QStringList order = quiz->answer();
    if (!right) {
        // The wrong order is the reversed one. An answer that reads the same both ways, such as a
        // single piece or "a b a", has no wrong order here, so the result is false before any tile
        // is tapped.
        std::reverse(order.begin(), order.end());
        if (order == quiz->answer())
            return false;
    }
    // Tiles placed earlier go back to the source first.
    for (int guard = 0; guard < 100; ++guard) {
        // The search runs again after each click because the click changes which tiles lie in
        // `hedef`. The bound of 100 ends the loop when a click moves nothing.
        const QList<QQuickItem*> placed = TestSupport::findItems(TestSupport::findItem(quiz, QStringLiteral("hedef")), QStringLiteral("tile"));
        if (placed.isEmpty())
            break;
        TestSupport::click(placed.first());
    }
    QQuickItem* source = TestSupport::findItem(quiz, QStringLiteral("kaynak"));
    for (const QString& piece : order) {
        bool tapped = false;
        // The source is searched again for each piece, since the previous tap may have changed its
        // tiles. Of several tiles with the same text the first in tree order is tapped.
        for (QQuickItem* tile : TestSupport::findItems(source, QStringLiteral("tile"))) {
            auto* data = tile->property("parca").value<makeSentenceParca*>();
            if (data && data->text() == piece) {
                TestSupport::click(tile);
                tapped = true;
                break;
            }
        }
        if (!tapped)
            return false;
    }
    return true;
}

// Lays out what a new widget holds (positioners place their items at polish).
void settle(QQuickItem* item)
{
    item->ensurePolished();
    for (QQuickItem* child : item->childItems())
        settle(child);
}

bool answer(QQuickItem* screen, bool right)
{
    QQuickItem* w = widget(screen);
    if (!w)
        return false;
    // Clicks aim at an item's centre, so sizes and positions must be final before any tile is
    // looked up.
    settle(w);
    if (auto* t = qobject_cast<touchcomp*>(w))
        return tapTouch(t, right);
    if (auto* p = qobject_cast<PopQuiz*>(w))
        return tapOption(p, right);
    if (auto* y = qobject_cast<yesno*>(w)) {
        // True statement and right answer: true == true presses btnDogru. True statement and wrong
        // answer presses btnYanlis. False statement and wrong answer: false == false presses
        // btnDogru.
        const bool pressTrue = y->ifade() == right;
        QQuickItem* button = TestSupport::findItem(y, pressTrue ? QStringLiteral("btnDogru") : QStringLiteral("btnYanlis"));
        if (!button)
            return false;
        TestSupport::click(button);
        return true;
    }
    if (auto* m = qobject_cast<makeSentence*>(w))
        return build(m, right);
    return false;
}

} // namespace

bool answerRight(QQuickItem* screen) { return answer(screen, true); }
bool answerWrong(QQuickItem* screen) { return answer(screen, false); }

} // namespace SoruDriver
