/*
 * Hands out one process-wide source of device facts: the object installed with setInstance(), or
 * else a built-in one that asks Qt for the locale and OS and the settings for the application
 * identifier.
 */
#include "DeviceInfo.h"

#include "AppSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSysInfo>

namespace {
DeviceInfo* g_device = nullptr;
}

DeviceInfo* DeviceInfo::instance()
{
    // Built on the first call, even when a double is installed, and kept until the process exits.
    static SystemDeviceInfo system;
    return g_device ? g_device : &system;
}

void DeviceInfo::setInstance(DeviceInfo* device) { g_device = device; }

QStringList SystemDeviceInfo::preferredLanguages() const { return QLocale::system().uiLanguages(); }

QString SystemDeviceInfo::systemLanguageCode() const
{
    return QLocale::languageToCode(QLocale::system().language());
}

QString SystemDeviceInfo::operatingSystem() const { return QSysInfo::prettyProductName(); }

QString SystemDeviceInfo::manufacturer() const { return QSysInfo::productType(); }

QString SystemDeviceInfo::applicationId() const
{
    return AppSettings::text(AppSettings::ApplicationId, QStringLiteral("com.palvenzo.dorv"));
}

void SystemDeviceInfo::keepAwake(bool) {}

void SystemDeviceInfo::exitApplication() { QCoreApplication::quit(); }
