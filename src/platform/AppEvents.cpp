#include "AppEvents.h"

#include <QDebug>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcEvents, "dorv.appevents")

class LoggingEvents : public AppEvents
{
public:
    void logEvent(const QString& name, const QVariant& value, const QVariantMap& params) override
    {
        qCInfo(lcEvents).noquote() << name << value << params;
    }
};
AppEvents* g_sink = nullptr;
}

AppEvents* AppEvents::instance()
{
    static LoggingEvents fallback;
    return g_sink ? g_sink : &fallback;
}

void AppEvents::setInstance(AppEvents* sink) { g_sink = sink; }
