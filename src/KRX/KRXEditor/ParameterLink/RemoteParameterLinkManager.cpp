/*
 * Owns one link object per settings area and passes the connection's requests on to them in a
 * fixed order. CreateAssignments covers ganging, the remote controllers and the ordered list; the
 * meters have a call of their own, meant to come afterwards. On a configuration change the Remove
 * pass takes the dependent links down and the Create pass makes them anew. CreateAssignments,
 * CreateMeteringAssignments and ReEnableSurpressedLocalLinks hold the poll lock while they run.
 */
#include "KRX/KRXEditor/ParameterLink/RemoteParameterLinkManager.h"

#include "KRX/KRXEditor/ParameterLink/ChannelProcessingRemoteParameterLinks.h"
#include "KRX/KRXEditor/ParameterLink/MixerBusRemoteParameterLinks.h"
#include "KRX/KRXEditor/ParameterLink/SurfaceStatusRemoteParameterLinks.h"
#include "QZNet/Core/Syscall.h"

cRemoteParameterLinkManager::cRemoteParameterLinkManager(cRemoteLinkSystem& system)
{
    // The order of the list is the order in which the areas queue their links. With the room
    // reserved, emplace_back need not reallocate, so it cannot throw and lose the object behind
    // the raw pointer; the constant has to follow the number of entries.
    mLinks.reserve(kNumberOfOrderedLinks);
    mLinks.emplace_back(new cPEQAttributesRemoteParameterLink(system));
    mLinks.emplace_back(new cMixMixerRemoteParameterLink(system));
    mLinks.emplace_back(new cInputMixerRemoteParameterLink(system));
    mLinks.emplace_back(new cMixProcessingRemoteParameterLink(system));
    mLinks.emplace_back(new cNameAndColourRemoteParameterLink(system));
    mLinks.emplace_back(new cBankSwitcherRemoteParameterLink(system));
    mLinks.emplace_back(new cChannelMapperRemoteParameterLink(system));
    mLinks.emplace_back(new cFXManagerRemoteParameterLink(system));
    mLinks.emplace_back(new cInputProcessingRemoteParameterLink(system));
    mLinks.emplace_back(new cFXSendMixerRemoteParameterLink(system));
    mLinks.emplace_back(new cFXReturnMixerRemoteParameterLink(system));
    mLinks.emplace_back(new cFXReturnPEQRemoteParameterLink(system));
    mLinks.emplace_back(new cSoftkeyRemoteParameterLink(system));
    mLinks.emplace_back(new cOutputPolarityRemoteParameterLink(system));
    mLinks.emplace_back(new cPreampRemoteParameterLink(system));
    mLinks.emplace_back(new cDigitalInputsRemoteParameterLink(system));
    mLinks.emplace_back(new cDigitalOutputsRemoteParameterLink(system));
    mLinks.emplace_back(new cCorvexNetObjectRemoteParameterLink(system));
    mLinks.emplace_back(new cDCALevelsAndMutesRemoteParameterLink(system));
    mLinks.emplace_back(new cDirectOutputRemoteParameterLink(system));
    mLinks.emplace_back(new cSignalGenRemoteParameterLink(system));
    mLinks.emplace_back(new cAudioClockSourceRemoteParameterLink(system));
    mLinks.emplace_back(new cWordClockRemoteParameterLink(system));
    mLinks.emplace_back(new cSurfaceAESSampleRateRemoteParameterLink(system));
    mLinks.emplace_back(new cPAFLSettingsRemoteParameterLink(system));
    mLinks.emplace_back(new cMonitorMixerRemoteParameterLink(system));
    mLinks.emplace_back(new cTalkbackSettingsRemoteParameterLink(system));
    mLinks.emplace_back(new cMIDISettingsRemoteParameterLink(system));
    mLinks.emplace_back(new cCustomMeteringManagerRemoteParameterLink(system));
    mLinks.emplace_back(new cSceneSafeManagerRemoteParameterLink(system));
    mLinks.emplace_back(new cLibraryManagerRemoteParameterLink(system));
    mLinks.emplace_back(new cMonitorManagerRemoteParameterLink(system));
    mLinks.emplace_back(new cMIDIStripRemoteParameterLink(system));
    mLinks.emplace_back(new cDimmerRemoteParameterLink(system));
    mLinks.emplace_back(new cCorvexStatusManagerRemoteParameterLink(system));
    mLinks.emplace_back(new cSoftRotariesControlManagerRemoteParameterLink(system));
    mLinks.emplace_back(new cSouthConfigManagerRemoteParameterLink(system));
    mLinks.emplace_back(new cEventLogRemoteParameterLink(system));
    mLinks.emplace_back(new cLastShowRecalledManagerRemoteParameterLink(system));
    // These three stay outside the list because they are called apart from it: ganging and the
    // controllers before it, the meters on their own.
    mChannelGangingLink = std::make_unique<cChannelGangingRemoteParameterLink>(system);
    mIPCtlrManagerLink = std::make_unique<cIPCtlrManagerRemoteParameterLink>(system);
    mMeteringLink = std::make_unique<cMeteringRemoteParameterLink>(system);
}

// The ganging and controller pointers stay null here, which is why the other methods test them. A
// null meteringLink is accepted too, but the entries of links are used unchecked and must not be
// null.
cRemoteParameterLinkManager::cRemoteParameterLinkManager(std::vector<tLinkPtr> links, tLinkPtr meteringLink)
    : mLinks(std::move(links)), mMeteringLink(std::move(meteringLink))
{
}

// The listed areas go first, in list order, then ganging, the controllers and the meters; left to
// the members, destruction would run in reverse order of declaration. The body has to be in this
// file, as the header only forward-declares the link classes.
cRemoteParameterLinkManager::~cRemoteParameterLinkManager()
{
    for (auto& link : mLinks)
        link.reset();
    mChannelGangingLink.reset();
    mIPCtlrManagerLink.reset();
    mMeteringLink.reset();
}

void cRemoteParameterLinkManager::CreateAssignments(const std::string& stageBoxPrefix,
                                                    const std::string& surfacePrefix, bool localIsMaster)
{
    cSyscallPollLocker lock;
    if (mChannelGangingLink)
        mChannelGangingLink->CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
    if (mIPCtlrManagerLink)
        mIPCtlrManagerLink->CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
    for (auto& link : mLinks)
        link->CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
}

void cRemoteParameterLinkManager::CreateMeteringAssignments(const std::string& stageBoxPrefix,
                                                            const std::string& surfacePrefix, bool localIsMaster)
{
    cSyscallPollLocker lock;
    if (mMeteringLink)
        mMeteringLink->CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
}

// The controllers and the meters are not asked. An area with nothing that depends on the mixer
// configuration inherits the empty base method, so the call does nothing for it.
void cRemoteParameterLinkManager::RemoveMixerConfigDependentAssignments()
{
    if (mChannelGangingLink)
        mChannelGangingLink->RemoveMixerConfigurationDependentAssignments();
    for (auto& link : mLinks)
        link->RemoveMixerConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::CreateMixerConfigDependentAssignments()
{
    if (mChannelGangingLink)
        mChannelGangingLink->CreateMixerConfigurationDependentAssignments();
    for (auto& link : mLinks)
        link->CreateMixerConfigurationDependentAssignments();
}

// Ganging takes no part in the input passes, unlike the mixer ones: only the listed areas are
// asked.
void cRemoteParameterLinkManager::RemoveInputConfigDependentAssignments()
{
    for (auto& link : mLinks)
        link->RemoveInputConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::CreateInputConfigDependentAssignments()
{
    for (auto& link : mLinks)
        link->CreateInputConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::ReEnableSurpressedLocalLinks()
{
    // Called on the GUI thread once the unit has gone: the gang links and the
    // controllers' managers it gives back are net objects the dispatch thread
    // is delivering to, as when they were held off.
    cSyscallPollLocker lock;
    if (mChannelGangingLink)
        mChannelGangingLink->ReLinkLocalChannelGangs();
    if (mIPCtlrManagerLink)
        mIPCtlrManagerLink->AllowLocalIPCtrlLinks();
    // AllowSuppressedLocalState is called on the meters alone. An area in the list that overrides
    // it would need a call of its own here.
    if (mMeteringLink)
        mMeteringLink->AllowSuppressedLocalState();
}
