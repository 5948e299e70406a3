#pragma once
// Keeps the mixer configuration of the editor and the unit's mix rack in
// step (identity parameter 0x1002) and reports its first synchronisation and
// every later change.
#include "KRX/KRXEditor/RemoteConnection/ConfigurationRemoteConnection.h"

class cMixerConfigurationRemoteConnection : public cConfigurationRemoteConnection
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Mixer Configuration Remote Connection";
    static constexpr UWORD kIdentityParameter = 0x1002;

    cMixerConfigurationRemoteConnection();

    void MixerConfigurationReceived() { ConfigurationReceived(); }

signals:
    void InitialMixerConfigurationSynchronised();
    void MixerConfigurationChanged();

public slots:
    // Queued after the change signal, so the links are re-made on the GUI thread.
    void MixerConfigurationChangedSlot();

protected:
    void EmitInitialSynchronised() override { emit InitialMixerConfigurationSynchronised(); }
    void EmitChanged() override { emit MixerConfigurationChanged(); }
};
