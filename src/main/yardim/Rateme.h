#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/RatingPrompt.h"

// Sets up and starts the store-rating prompt. When the learner chooses to
// rate, or the prompt facility fails, "rate<number>" is set to true in the
// settings store "dorv" (numbers 1 and 2 only).
class Rateme : public QObject
{
    Q_OBJECT
public:
    Rateme(const QString& title, const QString& message, const QString& rateLabel, const QString& neverLabel,
           const QString& laterLabel, int promptNo, QObject* parent = nullptr);

    int promptNo() const { return m_no; }
    RatingPrompt* prompt() const { return m_prompt; }

    // The prompt the screens start: the "alerts" texts RATE_US,
    // SUPPORT_PALVENZO_ON_APP_CENTER, RATE_NOW, NEVER_AGAIN and ASK_LATER with
    // prompt number 1; "rate2" is set to true right after.
    static Rateme* askToRate(QObject* parent);

    // The store identifier setting ("com.dorv.vezoruz" by default).
    static QString storeId();

    // Called at every launch: counts it, and when an earlier launch started
    // the prompt's monitoring, monitors again (the prompt may come now).
    // Returns the resumed prompt, or nullptr when none was started yet.
    static Rateme* launched(QObject* parent);

private:
    void markRated();
    int m_no;
    QPointer<RatingPrompt> m_prompt;
};
