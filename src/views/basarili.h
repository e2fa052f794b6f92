#pragma once

#include "main/yardim/general.h"
#include "vuk/LevelObj.h"
#include "Screen.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class FacebookHelper;

// The success screen after a finished step: 40 coins, the flags the step
// earns stored and sent, a praise, what was done and what comes next, and the
// way on to the next step of the level's chain.
class basarili : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Basarili)
    Q_PROPERTY(QString titlemsg READ titlemsg NOTIFY shownChanged)
    Q_PROPERTY(QString mesaj READ mesaj NOTIFY shownChanged)
    Q_PROPERTY(QUrl icon READ icon NOTIFY shownChanged)
    Q_PROPERTY(QString nextGame READ nextGame NOTIFY shownChanged)
    Q_PROPERTY(bool finished READ hasLeft NOTIFY leftChanged)

public:
    static constexpr int Reward = 40;

    explicit basarili(QQuickItem* parent = nullptr);
    ~basarili() override;

    // The screen pushed for the next step's code ("finish": the exercise menu).
    static QString screenFor(const QString& nextGame);
    // Sets the flags the finished step `game` earns on the level.
    static void earnFlags(const QString& game, LevelObj& level);

    QString titlemsg() const { return m_title; }
    QString mesaj() const { return m_message; }
    QUrl icon() const { return m_icon; }
    QString nextGame() const { return m_next.game; }
    LevelObj* level() const { return m_level; }

    // The continue button: acts once; later taps do nothing.
    Q_INVOKABLE void continueTapped();
    Q_INVOKABLE void backKey();

signals:
    void shownChanged();

private:
    // Continue or the back key has acted: the screen has left (`finished`).
    void start() override;
    void basla();
    void leave(const QString& screen);

    QPointer<LevelObj> m_level;
    QPointer<FacebookHelper> m_facebook;
    NextGame m_next;
    QString m_title;
    QString m_message;
    QUrl m_icon;
};
