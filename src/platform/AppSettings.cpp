#include "AppSettings.h"

#include <QHash>
#include <QSettings>

namespace {
QHash<QString, QVariant>& overrides()
{
    static QHash<QString, QVariant> o;
    return o;
}
QHash<QString, QVariant>& fileValues()
{
    static QHash<QString, QVariant> f;
    return f;
}
bool g_loaded = false;
}

namespace AppSettings {

void load(const QString& iniPath)
{
    g_loaded = true;
    fileValues().clear();
    const QString path = iniPath.isEmpty() ? qEnvironmentVariable("DORV_CONFIG") : iniPath;
    if (path.isEmpty())
        return;
    QSettings ini(path, QSettings::IniFormat);
    for (const QString& k : ini.allKeys())
        fileValues().insert(k, ini.value(k));
}

QVariant value(const char* key, const QVariant& fallback)
{
    if (!g_loaded)
        load();
    const QString k = QString::fromLatin1(key);
    if (overrides().contains(k))
        return overrides().value(k);
    if (fileValues().contains(k))
        return fileValues().value(k);
    return fallback;
}

QString text(const char* key, const QString& fallback) { return value(key, fallback).toString(); }

void set(const char* key, const QVariant& v) { overrides().insert(QString::fromLatin1(key), v); }

void clearOverrides() { overrides().clear(); }

} // namespace AppSettings
