#pragma once

#include "StandInProviders.h"
#include "StandInServer.h"

#include <QString>

// The stand-in server on 127.0.0.1 with its providers' state at hand.
class ProviderStandIn
{
public:
    ProviderStandIn()
    {
        port = server.listen();
        state = providerRoutesOf(server);
    }
    QString baseUrl() const { return server.baseUrl(); }
    StandInServer server;
    quint16 port = 0;
    StandInProviders* state = nullptr;
};
