#pragma once
// Keeps the input configuration of the editor and the unit's mix rack in
// step (identity parameter 0x1003) and reports its first synchronisation and
// every later change.
#include "KRX/KRXEditor/RemoteConnection/ConfigurationRemoteConnection.h"

class cInputConfigurationRemoteConnection : public cConfigurationRemoteConnection
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Input Configuration Remote Connection";
    static constexpr UWORD kIdentityParameter = 0x1003;

    cInputConfigurationRemoteConnection();

    void LocalInputConfigurationReceived() { ConfigurationReceived(); }

signals:
    void InitialInputConfigurationSynchronised();
    void InputConfigurationChanged();

public slots:
    // Queued after the change signal, so the links are re-made on the GUI thread.
    void InputConfigurationChangedSlot();

protected:
    void EmitInitialSynchronised() override { emit InitialInputConfigurationSynchronised(); }
    void EmitChanged() override { emit InputConfigurationChanged(); }
};
