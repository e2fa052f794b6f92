#pragma once

#include "StandInProviders.h"

#include <QHttpServer>
#include <QString>

#include <memory>

// The providers' stand-in routes on their own server on 127.0.0.1, for tests
// that need no web service.
class ProviderStandIn
{
public:
    ProviderStandIn()
    {
        port = http.listen(QHostAddress::LocalHost, 0);
        state = installProviderRoutes(http, &http);
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port); }
    QHttpServer http;
    quint16 port = 0;
    StandInProviders* state = nullptr;
};
