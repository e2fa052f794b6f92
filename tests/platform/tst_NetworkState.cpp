/*
 * Checks that NetworkState::instance() is the system implementation by default, that its Wi-Fi
 * answer implies a connection, and that a scoped double replaces it for as long as the double
 * lives.
 */
#include "TestSupport.h"

#include "ProviderDoubles.h"
#include "platform/NetworkState.h"

class tst_NetworkState : public QObject
{
    Q_OBJECT
private slots:
    // The system answer never says Wi-Fi without a connection, with or without a backend.
    void systemAnswerIsConsistent()
    {
        NetworkState* n = NetworkState::instance();
        QVERIFY(dynamic_cast<SystemNetworkState*>(n));
        if (n->wifi())
            QVERIFY(n->connected());
        if (SystemNetworkState::interfacesWifi())
            QVERIFY(SystemNetworkState::interfacesConnected());
    }

    void doubleReplacesAndRestores()
    {
        {
            // Offline wins over the Wi-Fi flag: wifi() must be false here too.
            FixedNetworkState offline(false, true);
            QVERIFY(!NetworkState::instance()->connected());
            QVERIFY(!NetworkState::instance()->wifi());
        }
        QVERIFY(dynamic_cast<SystemNetworkState*>(NetworkState::instance()));
    }
};

DORV_TEST_MAIN(tst_NetworkState)
#include "tst_NetworkState.moc"
