#pragma once

#include <QString>
#include <QStringList>

// Facts about the device and its few controls. The system implementation reads
// the locale and the OS; tests install a double.
class DeviceInfo
{
public:
    virtual ~DeviceInfo() = default;
    virtual QStringList preferredLanguages() const = 0; // e.g. "tr-TR", "en-US"
    virtual QString systemLanguageCode() const = 0;     // e.g. "tr"
    virtual QString operatingSystem() const = 0;
    virtual QString manufacturer() const = 0;
    virtual QString applicationId() const = 0;
    virtual void keepAwake(bool on) = 0;
    virtual void exitApplication() = 0;

    static DeviceInfo* instance();
    // Does not take ownership; nullptr restores the system implementation.
    static void setInstance(DeviceInfo* device);
};

class SystemDeviceInfo : public DeviceInfo
{
public:
    QStringList preferredLanguages() const override;
    QString systemLanguageCode() const override;
    QString operatingSystem() const override;
    QString manufacturer() const override;
    QString applicationId() const override;
    void keepAwake(bool on) override;
    void exitApplication() override;
};
