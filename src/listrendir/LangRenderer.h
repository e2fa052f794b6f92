#pragma once

#include "vuk/langObje.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// What every language renderer shares: the langs row it shows, followed
// field by field while it is set.
class LangRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(langObje* lang READ lang WRITE setLang NOTIFY langChanged)

public:
    explicit LangRenderer(QQuickItem* parent = nullptr);

    langObje* lang() const { return m_lang; }
    void setLang(langObje* lang);

signals:
    // Another row, or a field of the row changed.
    void langChanged();

private:
    QPointer<langObje> m_lang;
};
