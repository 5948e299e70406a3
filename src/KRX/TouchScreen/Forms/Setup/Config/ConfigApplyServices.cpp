/*
 * Passes the apply requests of the configuration pages on to the busy client, the scene client and
 * the current mix rack, and re-emits the clients' signals as its own. Every call checks its target
 * first, so a missing client makes it do nothing and a missing rack makes a send return false.
 */
#include "KRX/TouchScreen/Forms/Setup/Config/ConfigApplyServices.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"

cConfigApplySystemServices::cConfigApplySystemServices(cSystemBusyStatusClient* busy,
                                                       cSceneManagerIntermediateClient* scenes, QObject* parent)
    : cConfigApplyServices(parent), mBusy(busy), mScenes(scenes)
{
    // Signal connected to signal: the client's change is emitted again from this object.
    if (busy)
        connect(busy, &cSystemBusyStatusClient::SystemBusyChanged, this, &cConfigApplyServices::SystemBusyChanged);
    if (scenes) {
        connect(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored, this,
                &cConfigApplyServices::CurrentSettingsStored);
        connect(scenes, &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, this,
                &cConfigApplyServices::SceneCurrentSettingsRecalled);
    }
}

// The QPointer turns null when the client is destroyed, and the system then counts as not busy.
bool cConfigApplySystemServices::IsSystemBusy() const { return mBusy && mBusy->IsSystemBusy(); }

void cConfigApplySystemServices::SetSystemBusy()
{
    if (mBusy)
        mBusy->SetSystemBusy(true);
}

void cConfigApplySystemServices::StoreCurrentSettings()
{
    if (mScenes)
        mScenes->StoreCurrentSettings();
}

void cConfigApplySystemServices::RecallCurrentSettings()
{
    if (mScenes)
        mScenes->RecallCurrentSettings();
}

bool cConfigApplySystemServices::SendMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    // Looked up for each send and not kept, so the message goes to the rack object current at that
    // moment. True means the message was handed over, not that the rack has answered.
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (!rack)
        return false;
    rack->SendMixerConfigurationSetMessage(&settings, false);
    return true;
}

bool cConfigApplySystemServices::SendInputConfiguration(const sInputConfigurationSettings& settings)
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (!rack)
        return false;
    rack->SendInputConfigurationSetMessage(&settings);
    return true;
}
