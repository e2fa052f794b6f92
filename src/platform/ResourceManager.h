#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The interface texts: key-to-text bundles ("alerts", "buttons") per locale,
// read from qrc:/Dorv/Alerts/bundles/<bundle>_<locale>.json, looked up along
// the locale chain. Every key must exist in every shipped locale: a key that
// is missing in any of them is recorded and warned about.
//
// QML reads the texts through the singleton ResourceManager.qml, whose
// getString() depends on the locale chain: bindings follow a change of locale.
class ResourceManager : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Bundles)
    QML_SINGLETON
    Q_PROPERTY(QStringList localeChain READ localeChain WRITE setLocaleChain NOTIFY localeChainChanged)

public:
    static ResourceManager* instance();
    static ResourceManager* create(QQmlEngine*, QJSEngine*);

    static QStringList shippedLocales() { return {QStringLiteral("tr_TR"), QStringLiteral("en_US")}; }
    static QStringList bundleNames() { return {QStringLiteral("alerts"), QStringLiteral("buttons")}; }

    QStringList localeChain() const { return m_chain; }
    void setLocaleChain(const QStringList& chain);

    // The text of key in bundle for the first locale of the chain that has it,
    // with "{0}", "{1}"... replaced by params; the key itself when none has it.
    Q_INVOKABLE QString getString(const QString& bundle, const QString& key,
                                  const QVariantList& params = {});

    bool hasKey(const QString& bundle, const QString& key, const QString& locale);
    QStringList keys(const QString& bundle, const QString& locale);

    // Lookups of keys missing in some shipped locale ("bundle/key@locale").
    QStringList misses() const { return m_misses; }
    void clearMisses() { m_misses.clear(); }

    static QString fill(QString text, const QVariantList& params);

signals:
    void localeChainChanged();

private:
    explicit ResourceManager(QObject* parent = nullptr);
    const QHash<QString, QString>& table(const QString& bundle, const QString& locale);

    QStringList m_chain{QStringLiteral("en_US")};
    QHash<QString, QHash<QString, QString>> m_tables; // "bundle_locale" -> key -> text
    QStringList m_misses;
};
