#pragma once

#include "vuk/LevelObj.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Tile of the level grid: the level's number, its title in the device's
// language, its icon and a ring for its progress. Follows the record's fields.
class levellist : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Levellist)
    Q_PROPERTY(LevelObj* level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(int number READ number NOTIFY levelChanged)
    Q_PROPERTY(QString title READ title NOTIFY levelChanged)
    Q_PROPERTY(QUrl icon READ icon NOTIFY levelChanged)
    Q_PROPERTY(int percent READ percent NOTIFY levelChanged)
    Q_PROPERTY(bool open READ open NOTIFY levelChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY levelChanged)
    // What a screen reader says for the tile, in the interface language.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY accessibleNameChanged)

public:
    explicit levellist(QQuickItem* parent = nullptr);

    // "assets/levelicons/<levelid>.png" of the application folder; empty when missing.
    static QUrl iconFor(int levelId);
    // Progress from 0 to 100: the word points and the four practice counters
    // against their full sum (80 + 4 x 40).
    static int percentOf(const LevelObj& level);

    LevelObj* level() const { return m_level; }
    void setLevel(LevelObj* level);
    int number() const { return m_level ? m_level->levelno() : 0; }
    QString title() const;
    QUrl icon() const { return m_level ? iconFor(m_level->levelid() ? m_level->levelid() : m_level->id()) : QUrl(); }
    int percent() const { return m_level ? percentOf(*m_level) : 0; }
    bool open() const { return m_level && m_level->isopen() != 0; }
    bool complete() const { return m_level && m_level->iscomplate() != 0; }
    QString accessibleName() const;

signals:
    void levelChanged();
    void accessibleNameChanged();

private:
    QPointer<LevelObj> m_level;
};
