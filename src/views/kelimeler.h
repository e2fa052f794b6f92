#pragma once

#include "vuk/LevelObj.h"
#include "Screen.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The word results screen: the open level's title and its words, listed by
// the panel `results`.
class kelimeler : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Kelimeler)
    Q_PROPERTY(QString lblpart READ lblpart NOTIFY loaded)
    Q_PROPERTY(QVariantList words READ words NOTIFY loaded)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loaded)

public:
    explicit kelimeler(QQuickItem* parent = nullptr) : Screen(parent) {}

    QString lblpart() const { return m_title; }
    // The level's words (vukObject values), in wordID order.
    QVariantList words() const { return m_words; }
    QString title() const { return QStringLiteral("ResultPage"); }
    bool isLoaded() const { return m_loaded; }

    // The back button and the device's back key: a new exercise menu.
    Q_INVOKABLE void backButton();
    Q_INVOKABLE void backKey() { backButton(); }

signals:
    void loaded();

private:
    void start() override;

    QString m_title;
    QVariantList m_words;
    bool m_loaded = false;
};
