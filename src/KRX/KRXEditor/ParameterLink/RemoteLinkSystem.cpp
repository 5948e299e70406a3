/*
 * Gives the link areas access to the running editor through global objects that may not exist yet
 * or at all. Small helpers walk the chain from the application or discovery instance and return
 * null at the first gap, and the methods turn that null into a default value or do nothing.
 * Nothing found this way is cached, so each call sees the objects as they are at that moment. The
 * two configuration getters prefer the local identity and hold the poll lock while they read.
 */
#include "KRX/KRXEditor/ParameterLink/RemoteLinkSystem.h"

#include "KRX/KRXCommon/IPController/IPCtlrManagerHolderBase.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/EditorMeteringRepeater.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/Metering/MeteringSources.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/Surface/Core/Root/SurfaceHardwareDiscovery.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

namespace
{
cStageBoxDiscoveryObjectBase* RemoteLinkRackDiscovery()
{
    return cDiscovery::Instance() ? cDiscovery::Instance()->GetStageBoxDiscoveryObject() : nullptr;
}

// The null checks follow the ownership chain from application to mix rack to audio core; callers
// must still test the result.
cChannelGangingMaster* RemoteLinkLocalGanging()
{
    cApplication* application = cApplication::Instance();
    if (!application || !application->GetStageBox() || !application->GetStageBox()->GetAudioCore())
        return nullptr;
    return application->GetStageBox()->GetAudioCore()->GetChannelGanging();
}

const cSurfaceHardwareDiscoveryBase* RemoteLinkSurfaceHardware()
{
    cApplication* application = cApplication::Instance();
    if (!application || !application->GetSurface())
        return nullptr;
    return application->GetSurface()->GetSurfaceHardwareDiscovery();
}
} // namespace

cRemoteLinkSystem& cRemoteLinkSystem::Default()
{
    // Constructed on the first call and shared by all later ones, so link objects may keep a
    // reference to it for the life of the process.
    static cRemoteLinkSystem instance;
    return instance;
}

// While linked, the local mix rack's identity and the unit's hold one
// configuration: each copies the other's changes. The local identity stores a
// change before it tells anyone, while the discovery object hears of it after
// the configuration connection may already have reported it, and links made
// from the discovery's copy then would follow the configuration before.
sMixerConfigurationSettings cRemoteLinkSystem::GetRemoteMixerConfiguration() const
{
    // Held until the returned copy has been built, so the global identity is tested, read and
    // copied under one lock.
    const cSyscallPollLocker lock;
    if (const cNolbaIdentification* identity = gNolbaIdentification)
        return identity->GetMixerConfiguration();
    cStageBoxDiscoveryObjectBase* rack = RemoteLinkRackDiscovery();
    return rack ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sIPStereoConfigurationData cRemoteLinkSystem::GetRemoteInputStereoConfiguration() const
{
    // Same lock and same preference for the local identity as the mixer getter, so both
    // configurations come from the same source.
    const cSyscallPollLocker lock;
    if (const cNolbaIdentification* identity = gNolbaIdentification)
        return identity->GetInputConfiguration().mIPStereoConfiguration;
    cStageBoxDiscoveryObjectBase* rack = RemoteLinkRackDiscovery();
    return rack ? rack->GetInputConfiguration().mIPStereoConfiguration : sIPStereoConfigurationData();
}

std::vector<std::string> cRemoteLinkSystem::GetSurfaceBankSwitcherNames() const
{
    std::vector<std::string> names;
    // Without a surface the list stays empty, and callers loop over nothing.
    if (const cSurfaceHardwareDiscoveryBase* hardware = RemoteLinkSurfaceHardware())
        for (eBank bank : hardware->GetBankList())
            names.push_back(hardware->GetBankSwitcherName(bank).toStdString());
    return names;
}

int cRemoteLinkSystem::GetSurfaceNumberOfSoftKeys() const
{
    const cSurfaceHardwareDiscoveryBase* hardware = RemoteLinkSurfaceHardware();
    // Falls back to the class constant when there is no surface, so the count is usable even then.
    return hardware ? hardware->GetNumberOfSoftKeys() : cSurfaceHardwareDiscoveryBase::kNumberOfSoftKeys;
}

bool cRemoteLinkSystem::IsLocalGangLinkingPrevented() const
{
    cChannelGangingMaster* ganging = RemoteLinkLocalGanging();
    return ganging && ganging->GetPreventGangLinking();
}

void cRemoteLinkSystem::SuspendLocalGangLinks()
{
    if (cChannelGangingMaster* ganging = RemoteLinkLocalGanging()) {
        // Existing links go first; the flag then keeps new ones from being made until
        // ResumeLocalGangLinks.
        ganging->UnlinkGangs();
        ganging->SetPreventGangLinking(true);
    }
}

void cRemoteLinkSystem::ResumeLocalGangLinks()
{
    if (cChannelGangingMaster* ganging = RemoteLinkLocalGanging()) {
        // The flag has to be cleared before LinkGangs, since it exists to hold gang linking off.
        ganging->SetPreventGangLinking(false);
        ganging->LinkGangs();
    }
}

void cRemoteLinkSystem::SetLocalDeviceLinking(bool on, bool surfaceToo)
{
    cApplication* application = cApplication::Instance();
    if (!application)
        return;
    if (application->GetStageBox() && application->GetStageBox()->GetAudioCore()) {
        cIPCtlrManagerHolder* rack = application->GetStageBox()->GetAudioCore()->GetIPCtlrManagerHolder();
        // The cast gives null both for a missing holder and for one of another type, and either is
        // passed over silently.
        if (auto* holder = dynamic_cast<cIPCtlrManagerHolderBase*>(rack))
            holder->SetLocalDeviceLinking(on);
    }
    // Handled apart from the rack, so a missing audio core does not keep the surface from being
    // switched. With surfaceToo false the surface keeps its present state.
    if (surfaceToo && application->GetSurface())
        if (auto* holder = dynamic_cast<cIPCtlrManagerHolderBase*>(application->GetSurface()->GetIPCtlrManagerHolder()))
            holder->SetLocalDeviceLinking(on);
}

cMeteringRepeaterBase* cRemoteLinkSystem::GetMeteringRepeater() const
{
    cApplication* application = cApplication::Instance();
    return application ? application->GetMeteringRepeater() : nullptr;
}

void cRemoteLinkSystem::SetLocalMetering(bool on)
{
    // Looked up by name on each call; without a router or a registered object the request is
    // dropped.
    cNetObject* sources = gRegistryRouter ? gRegistryRouter->FindObjectByName("Metering Sources") : nullptr;
    if (!sources)
        return;
    cQZNetMessage message(1);
    message.mConnectionId = 0;
    message.mDestination = sources->GetHandle();
    // No object stands behind this request, so it carries an invalid handle as its source.
    message.mSource = INVALID_HANDLE;
    message.mMethod = M_METERING_ENABLE;
    message.SetDataBufferUBYTE(on ? 1 : 0, 0);
    SyscallSendMessage(message);
}
