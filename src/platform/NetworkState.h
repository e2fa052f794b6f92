#pragma once

// Whether the device is on a network, and whether by Wi-Fi. The system
// implementation asks QNetworkInformation and, where no backend loads (often
// the case on desktops and in containers), the network interfaces.
class NetworkState
{
public:
    virtual ~NetworkState() = default;
    virtual bool connected() const = 0;
    virtual bool wifi() const = 0;

    static NetworkState* instance();
    // Connected by any network or by Wi-Fi.
    static bool online() { return instance()->connected() || instance()->wifi(); }
    // Does not take ownership; nullptr restores the system implementation.
    static void setInstance(NetworkState* state);
};

class SystemNetworkState : public NetworkState
{
public:
    bool connected() const override;
    bool wifi() const override;
    // The interface-based answer used when no backend is there.
    static bool interfacesConnected();
    static bool interfacesWifi();
};
