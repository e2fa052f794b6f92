/*
 * Serves interface texts from JSON resource files, reading each bundle and locale pair when it is
 * first asked for and keeping the parsed table in m_tables. A text lookup first checks the key
 * against the shipped locales, then walks the locale chain and passes the first hit through the
 * placeholder filler. C++ and QML share one object, so a chain set on either side changes what
 * both read.
 */
#include "ResourceManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcBundles, "dorv.bundles")

namespace {
QString bundleFile(const QString& bundle, const QString& locale)
{
    return QStringLiteral(":/Dorv/Alerts/bundles/%1_%2.json").arg(bundle, locale);
}
}

ResourceManager::ResourceManager(QObject* parent) : QObject(parent) {}

ResourceManager* ResourceManager::instance()
{
    // Built on the first call and parented to qApp, so the application object has to exist before
    // anyone asks for the instance.
    static ResourceManager* manager = new ResourceManager(qApp);
    return manager;
}

ResourceManager* ResourceManager::create(QQmlEngine*, QJSEngine*)
{
    ResourceManager* m = instance();
    // A QML singleton returned from create() would otherwise belong to the engine and be deleted
    // with it, while C++ callers still hold the same pointer.
    QQmlEngine::setObjectOwnership(m, QQmlEngine::CppOwnership);
    return m;
}

void ResourceManager::setLocaleChain(const QStringList& chain)
{
    // Setting an equal chain emits nothing, so bindings are not evaluated again for no change.
    if (chain == m_chain)
        return;
    m_chain = chain;
    emit localeChainChanged();
}

// The reference points into m_tables, and a later call that loads another table may move the
// entries: use it before calling again. A file that cannot be opened is cached as an empty table
// and is not tried again.
const QHash<QString, QString>& ResourceManager::table(const QString& bundle, const QString& locale)
{
    const QString id = bundle + QLatin1Char('_') + locale;
    auto it = m_tables.find(id);
    if (it != m_tables.end())
        return *it;
    QHash<QString, QString> entries;
    QFile f(bundleFile(bundle, locale));
    if (f.open(QIODevice::ReadOnly)) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
        if (err.error != QJsonParseError::NoError)
            qCWarning(lcBundles).noquote() << "qrc" + bundleFile(bundle, locale) << "is not valid JSON:" << err.errorString();
        // After a parse error the document is null and its object empty, so the loop adds nothing.
        // A value that is not a string is stored as an empty text, and its key still counts as
        // present.
        const QJsonObject o = doc.object();
        for (auto e = o.begin(); e != o.end(); ++e)
            entries.insert(e.key(), e.value().toString());
    }
    return *m_tables.insert(id, entries);
}

bool ResourceManager::hasKey(const QString& bundle, const QString& key, const QString& locale)
{
    return table(bundle, locale).contains(key);
}

QStringList ResourceManager::keys(const QString& bundle, const QString& locale)
{
    QStringList k = table(bundle, locale).keys();
    k.sort();
    return k;
}

QString ResourceManager::fill(QString text, const QVariantList& params)
{
    if (params.isEmpty())
        return text;
    // One pass, so a filled-in value is never filled again.
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\d+)\\}"));
    QString out;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int index = m.captured(1).toInt();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        // With the single parameter 3, "{0} of {1}" becomes "3 of {1}": a placeholder without a
        // parameter stays as written.
        out += index < params.size() ? params.at(index).toString() : m.captured();
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QString ResourceManager::getString(const QString& bundle, const QString& key, const QVariantList& params)
{
    // A key missing in any shipped locale is a fault even if the current chain has it.
    for (const QString& locale : shippedLocales()) {
        if (!hasKey(bundle, key, locale)) {
            const QString miss = bundle + QLatin1Char('/') + key + QLatin1Char('@') + locale;
            if (!m_misses.contains(miss))
                m_misses << miss;
            // Names the bundle file so the tests' QML-warning guard catches it.
            qCWarning(lcBundles).noquote() << "qrc" + bundleFile(bundle, locale) << "has no key" << key;
        }
    }
    // An empty text counts as found and ends the walk; only an absent key moves on to the next
    // locale.
    for (const QString& locale : m_chain) {
        const auto& t = table(bundle, locale);
        auto it = t.constFind(key);
        if (it != t.constEnd())
            return fill(*it, params);
    }
    return key;
}
