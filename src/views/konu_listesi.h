#pragma once

#include "vuk/ViewData.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The level list (placeholder): shows which navigation object it was given.
class konu_listesi : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Konu_listesi)
    Q_PROPERTY(ViewData* viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY viewDataChanged)

public:
    explicit konu_listesi(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ViewData* viewData() const { return m_data; }
    void setViewData(ViewData* data);
    QString summary() const;

signals:
    void viewDataChanged();

private:
    QPointer<ViewData> m_data;
};
