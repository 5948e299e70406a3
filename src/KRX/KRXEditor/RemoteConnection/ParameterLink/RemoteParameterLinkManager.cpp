/*
 * Passes each linking request on to the settings areas' link objects it owns. The connection
 * manager hands over the two host prefixes and the master flag in CreateAssignments, and asks for
 * metering afterwards. Configuration changes come as pairs of calls, the remove before the create,
 * so that links of the old layout are gone before those of the new one are queued.
 */
#include "KRX/KRXEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"

#include "QZNet/Core/Syscall.h"

cRemoteParameterLinkManager::cRemoteParameterLinkManager(std::vector<tLinkPtr> Links, tLinkPtr ChannelGangingLink,
                                                         tLinkPtr IPCtlrManagerLink, tLinkPtr MeteringLink)
    : mLinks(std::move(Links)), mChannelGangingLink(std::move(ChannelGangingLink)),
      mIPCtlrManagerLink(std::move(IPCtlrManagerLink)), mMeteringLink(std::move(MeteringLink))
{
}

// Leaves the list empty and the three pointers null, so every forwarding method finds nothing to
// do.
cRemoteParameterLinkManager::cRemoteParameterLinkManager() = default;

cRemoteParameterLinkManager::~cRemoteParameterLinkManager()
{
    // The areas go in their order, then the three held apart.
    for (tLinkPtr& link : mLinks)
        link.reset();
    mChannelGangingLink.reset();
    mIPCtlrManagerLink.reset();
    mMeteringLink.reset();
}

void cRemoteParameterLinkManager::CreateAssignments(const std::string& StageBoxPrefix,
                                                    const std::string& SurfacePrefix, bool LocalIsMaster)
{
    // The dispatch thread delivers nothing while the areas read local objects.
    cSyscallPollLocker lock;
    // Null while the area is absent, so it is tested; the entries of mLinks are called untested
    // and must not be null.
    if (mChannelGangingLink)
        mChannelGangingLink->CreateAssignments(StageBoxPrefix, SurfacePrefix, LocalIsMaster);
    if (mIPCtlrManagerLink)
        mIPCtlrManagerLink->CreateAssignments(StageBoxPrefix, SurfacePrefix, LocalIsMaster);
    for (tLinkPtr& link : mLinks)
        link->CreateAssignments(StageBoxPrefix, SurfacePrefix, LocalIsMaster);
}

void cRemoteParameterLinkManager::CreateMeteringAssignments(const std::string& StageBoxPrefix,
                                                            const std::string& SurfacePrefix, bool LocalIsMaster)
{
    cSyscallPollLocker lock;
    if (mMeteringLink)
        mMeteringLink->CreateAssignments(StageBoxPrefix, SurfacePrefix, LocalIsMaster);
}

// Ganging follows the mixer configuration, so it takes part here; the remote controllers and the
// metering are not told.
void cRemoteParameterLinkManager::RemoveMixerConfigDependentAssignments()
{
    if (mChannelGangingLink)
        mChannelGangingLink->RemoveMixerConfigurationDependentAssignments();
    for (tLinkPtr& link : mLinks)
        link->RemoveMixerConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::CreateMixerConfigDependentAssignments()
{
    if (mChannelGangingLink)
        mChannelGangingLink->CreateMixerConfigurationDependentAssignments();
    for (tLinkPtr& link : mLinks)
        link->CreateMixerConfigurationDependentAssignments();
}

// Only the areas in the list hear of an input configuration change, not the ganging.
void cRemoteParameterLinkManager::RemoveInputConfigDependentAssignments()
{
    for (tLinkPtr& link : mLinks)
        link->RemoveInputConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::CreateInputConfigDependentAssignments()
{
    for (tLinkPtr& link : mLinks)
        link->CreateInputConfigurationDependentAssignments();
}
