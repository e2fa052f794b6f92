#pragma once

#include "LangRenderer.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Tile of a language: circular background, icon, title. The list that shows
// the tiles tells whether names are Turkish.
class langs : public LangRenderer
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LangsTile)
    Q_PROPERTY(bool turkish READ turkish WRITE setTurkish NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QUrl icon READ icon NOTIFY changed)

public:
    explicit langs(QQuickItem* parent = nullptr);

    bool turkish() const { return m_turkish; }
    void setTurkish(bool on);
    QString label() const;
    QUrl icon() const;

signals:
    void changed();

private:
    bool m_turkish = false;
};
