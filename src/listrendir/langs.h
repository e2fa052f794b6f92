#pragma once

#include "vuk/langObje.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Tile of a language: circular background, icon, title. The list that shows
// the tiles tells whether names are Turkish.
class langs : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LangsTile)
    Q_PROPERTY(langObje* lang READ lang WRITE setLang NOTIFY changed)
    Q_PROPERTY(bool turkish READ turkish WRITE setTurkish NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QUrl icon READ icon NOTIFY changed)
    Q_PROPERTY(QString mark READ mark NOTIFY changed)
    Q_PROPERTY(QString markFont READ markFont NOTIFY changed)

public:
    explicit langs(QQuickItem* parent = nullptr);

    langObje* lang() const { return m_lang; }
    void setLang(langObje* lang);
    bool turkish() const { return m_turkish; }
    void setTurkish(bool on);
    QString label() const;
    QUrl icon() const;
    // Drawn in the circle when the icon file is missing.
    QString mark() const;
    QString markFont() const;

signals:
    void changed();

private:
    QPointer<langObje> m_lang;
    bool m_turkish = false;
};
