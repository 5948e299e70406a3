#pragma once
// Ties every settings area of the editor to its twin on a real unit, in a
// fixed order: channel ganging first, the remote controllers next, then the
// 39 other areas; the meters only once all of those are made. Re-makes the
// configuration-dependent links on a configuration change, and gives the
// local gang links and remote-controller linking back when connections end.
#include "KRX/KRXEditor/ParameterLink/RemoteLinkSystem.h"

#include <memory>
#include <string>
#include <vector>

class cRemoteParameterLink;
class cChannelGangingRemoteParameterLink;
class cIPCtlrManagerRemoteParameterLink;
class cMeteringRemoteParameterLink;

class cRemoteParameterLinkManager
{
public:
    static constexpr size_t kNumberOfOrderedLinks = 39;

    using tLinkPtr = std::unique_ptr<cRemoteParameterLink>;

    explicit cRemoteParameterLinkManager(cRemoteLinkSystem& system = cRemoteLinkSystem::Default());
    // Only the given areas, in their order, and the metering apart; no gang
    // or remote-controller links. For driving the connection on areas of
    // one's own.
    cRemoteParameterLinkManager(std::vector<tLinkPtr> links, tLinkPtr meteringLink);
    virtual ~cRemoteParameterLinkManager();

    // Both run under the poll lock, so no message is delivered while the
    // areas read local objects and queue their commands.
    void CreateAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix, bool localIsMaster);
    void CreateMeteringAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix,
                                   bool localIsMaster);

    void RemoveMixerConfigDependentAssignments();
    void CreateMixerConfigDependentAssignments();
    void RemoveInputConfigDependentAssignments();
    void CreateInputConfigDependentAssignments();

    void ReEnableSurpressedLocalLinks();

    const std::vector<std::unique_ptr<cRemoteParameterLink>>& GetLinks() const { return mLinks; }

private:
    std::vector<std::unique_ptr<cRemoteParameterLink>> mLinks;
    std::unique_ptr<cChannelGangingRemoteParameterLink> mChannelGangingLink;
    std::unique_ptr<cIPCtlrManagerRemoteParameterLink> mIPCtlrManagerLink;
    tLinkPtr mMeteringLink;
};
