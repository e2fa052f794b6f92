#pragma once

#include <QString>
#include <QVariant>

// Configuration of the installation: server bases, identifiers, keys.
// Read from the INI file named by DORV_CONFIG (or set in code by tests),
// falling back to the built-in default of each key.
namespace AppSettings {

// Keys in use; each module documents its own default beside its use.
inline constexpr const char* ContentBase = "server/contentBase";
inline constexpr const char* ConsumerBase = "server/consumerBase";
inline constexpr const char* CorporateBase = "server/corporateBase";
inline constexpr const char* ApplicationId = "app/identifier";
inline constexpr const char* TranslateUrl = "translate/url";
inline constexpr const char* TranslateKey = "translate/key";
inline constexpr const char* ReachabilityUrl = "reach/url";
inline constexpr const char* FacebookAppId = "facebook/appId";
inline constexpr const char* GoogleClientId = "google/clientId";
inline constexpr const char* StoreId = "store/id";

QVariant value(const char* key, const QVariant& fallback = {});
QString text(const char* key, const QString& fallback = {});
// Overrides for this process (tests, command line); win over the file.
void set(const char* key, const QVariant& value);
void clearOverrides();
// Loads the INI file given (or DORV_CONFIG when empty).
void load(const QString& iniPath = {});

} // namespace AppSettings
