#pragma once

#include "vuk/ViewData.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The membership screen (placeholder): shows which navigation object it was given.
class uyelik : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Uyelik)
    Q_PROPERTY(ViewData* viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY viewDataChanged)

public:
    explicit uyelik(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ViewData* viewData() const { return m_data; }
    void setViewData(ViewData* data);
    QString summary() const;

signals:
    void viewDataChanged();

private:
    QPointer<ViewData> m_data;
};
