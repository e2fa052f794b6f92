#pragma once

#include "LangRenderer.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Icon list row of a language: its icon and its name in the device language.
class langsrender : public LangRenderer
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LangsRender)
    Q_PROPERTY(QString label READ label NOTIFY langChanged)
    Q_PROPERTY(QUrl icon READ icon NOTIFY langChanged)

public:
    explicit langsrender(QQuickItem* parent = nullptr);

    // "assets/langicons/<id>.png" of the application folder; empty when the file is not there.
    static QUrl iconFor(int langId);
    // The Turkish name when turkish, else the English one.
    static QString nameOf(const langObje* lang, bool turkish);

    QString label() const;
    QUrl icon() const { return lang() ? iconFor(lang()->id()) : QUrl(); }
};
