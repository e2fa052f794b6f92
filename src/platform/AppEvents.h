#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Where the app events of the screens go ("level_atlandi",
// "fb_mobile_complete_registration", "fb_mobile_level_achieved"). The default
// sink only logs them; tests install a recorder.
class AppEvents
{
public:
    virtual ~AppEvents() = default;
    // value: invalid for an event without a value.
    virtual void logEvent(const QString& name, const QVariant& value, const QVariantMap& params) = 0;

    static AppEvents* instance();
    // Does not take ownership; nullptr restores the logging sink.
    static void setInstance(AppEvents* sink);
};
