/*
 * Answers whether the machine is on a network and whether by Wi-Fi, through an object that
 * setInstance() can replace. The system object prefers Qt's network backend and falls back to
 * scanning the interfaces whenever the backend cannot tell, deciding this anew on each call.
 */
#include "NetworkState.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

namespace {
NetworkState* g_state = nullptr;

QNetworkInformation* information()
{
    // Loading is tried once; the reachability test below repeats, so a backend that learns its
    // state later is then used.
    static const bool loaded = QNetworkInformation::loadDefaultBackend();
    QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
    if (info && info->supports(QNetworkInformation::Feature::Reachability)
        && info->reachability() != QNetworkInformation::Reachability::Unknown)
        return info;
    return nullptr;
}

template <class Pred>
bool anyActiveInterface(Pred pred)
{
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) || (f & QNetworkInterface::IsLoopBack))
            continue;
        if (!i.addressEntries().isEmpty() && pred(i))
            return true;
    }
    return false;
}
}

NetworkState* NetworkState::instance()
{
    static SystemNetworkState system;
    return g_state ? g_state : &system;
}

void NetworkState::setInstance(NetworkState* state) { g_state = state; }

bool SystemNetworkState::connected() const
{
    if (QNetworkInformation* info = information()) {
        const auto r = info->reachability();
        // Site means a network without known internet access, so true does not promise that a
        // server can be reached.
        return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Site;
    }
    return interfacesConnected();
}

bool SystemNetworkState::wifi() const
{
    if (QNetworkInformation* info = information();
        info && info->supports(QNetworkInformation::Feature::TransportMedium)
        && info->transportMedium() != QNetworkInformation::TransportMedium::Unknown)
        return connected() && info->transportMedium() == QNetworkInformation::TransportMedium::WiFi;
    // Also reached when the backend knows reachability but not the medium; then any active Wi-Fi
    // interface counts, even beside a cable.
    return interfacesWifi();
}

bool SystemNetworkState::interfacesConnected()
{
    return anyActiveInterface([](const QNetworkInterface&) { return true; });
}

bool SystemNetworkState::interfacesWifi()
{
    return anyActiveInterface([](const QNetworkInterface& i) { return i.type() == QNetworkInterface::Wifi; });
}
