#pragma once

#include "vuk/langObje.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Icon list row of a language: its icon and its name in the device language.
class langsrender : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LangsRender)
    Q_PROPERTY(langObje* lang READ lang WRITE setLang NOTIFY langChanged)
    Q_PROPERTY(QString label READ label NOTIFY langChanged)
    Q_PROPERTY(QUrl icon READ icon NOTIFY langChanged)
    Q_PROPERTY(QString mark READ mark NOTIFY langChanged)
    Q_PROPERTY(QString markFont READ markFont NOTIFY langChanged)

public:
    explicit langsrender(QQuickItem* parent = nullptr);

    // "assets/langicons/<id>.png" of the application folder; empty when the file is not there.
    static QUrl iconFor(int langId);
    // The Turkish name when turkish, else the English one.
    static QString nameOf(const langObje* lang, bool turkish);
    // Written on the language's badge: its code as a learner
    // knows it where it writes in Latin letters ("Nl", not the folder code
    // "dt"), else the first letters of its name in its own script.
    static QString markOf(const langObje* lang);
    // The embedded family that draws that script.
    static QString fontOf(const langObje* lang);

    langObje* lang() const { return m_lang; }
    void setLang(langObje* lang);
    QString label() const;
    QUrl icon() const { return m_lang ? iconFor(m_lang->id()) : QUrl(); }
    QString mark() const { return markOf(m_lang); }
    QString markFont() const { return fontOf(m_lang); }

signals:
    void langChanged();

private:
    QPointer<langObje> m_lang;
};
