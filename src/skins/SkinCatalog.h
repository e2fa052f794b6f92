#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Where each named skin lives. Layouts pick a skin by its name; the catalog
// turns the name into the skin's view file.
class SkinCatalog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SkinCatalog(QObject* parent = nullptr);

    // "button", "container", "image", "popup", or empty for an unknown name.
    Q_INVOKABLE static QString kind(const QString& name);
    // The skin's view file, or an empty URL (with a warning) for an unknown name.
    Q_INVOKABLE static QUrl url(const QString& name);
    // Every skin of a kind (all skins for an empty kind), in a fixed order.
    Q_INVOKABLE static QStringList names(const QString& kind = {});
    // The states a skin of that kind moves between.
    Q_INVOKABLE static QStringList states(const QString& name);
};
