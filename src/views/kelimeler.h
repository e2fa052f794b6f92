#pragma once

#include "vuk/LevelObj.h"
#include "vuk/ViewData.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The word results screen: the open level's title and its words, listed by
// the panel `results`.
class kelimeler : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Kelimeler)
    Q_PROPERTY(ViewData* viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(QString lblpart READ lblpart NOTIFY loaded)
    Q_PROPERTY(QVariantList words READ words NOTIFY loaded)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loaded)

public:
    explicit kelimeler(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    ViewData* viewData() const { return m_data; }
    void setViewData(ViewData* data);
    QString lblpart() const { return m_title; }
    // The level's words (vukObject values), in wordID order.
    QVariantList words() const { return m_words; }
    QString title() const { return QStringLiteral("ResultPage"); }
    bool isLoaded() const { return m_loaded; }

    // The back button and the device's back key: a new exercise menu.
    Q_INVOKABLE void backButton();
    Q_INVOKABLE void backKey() { backButton(); }

signals:
    void viewDataChanged();
    void loaded();

protected:
    void componentComplete() override;

private:
    void load();

    QPointer<ViewData> m_data;
    QString m_title;
    QVariantList m_words;
    bool m_started = false;
    bool m_loaded = false;
    bool m_left = false;
};
