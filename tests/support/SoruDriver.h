#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

// Answers the question widget an exercise screen shows, through its view,
// as a learner would: by tapping its controls found by objectName.
namespace SoruDriver {

// The widget in the screen's host area `wrap`, or nullptr.
QQuickItem* widget(QQuickItem* screen);
// "touchcomp", "PopQuiz", "yesno" or "makeSentence" (the view's objectName).
QString kind(QQuickItem* screen);
// The asked word's learning text.
QString asked(QQuickItem* screen);
// Taps the right answer; false when the widget is not found or not ready.
bool answerRight(QQuickItem* screen);
// Taps one wrong answer (the building widget: every tile in a wrong order).
bool answerWrong(QQuickItem* screen);

} // namespace SoruDriver
