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
    Q_PROPERTY(QString mark READ mark NOTIFY langChanged)
    Q_PROPERTY(QString markFont READ markFont NOTIFY langChanged)

public:
    explicit LangRenderer(QQuickItem* parent = nullptr);

    langObje* lang() const { return m_lang; }
    void setLang(langObje* lang);

    // Written on the language's badge: its code as a learner knows it where
    // it writes in Latin letters ("Nl", not the folder code "dt"), else the
    // first letters of its name in its own script.
    static QString markOf(const langObje* lang);
    // The embedded family that draws that script.
    static QString fontOf(const langObje* lang);
    QString mark() const { return markOf(m_lang); }
    QString markFont() const { return fontOf(m_lang); }

signals:
    // Another row, or a field of the row changed.
    void langChanged();

private:
    QPointer<langObje> m_lang;
};
