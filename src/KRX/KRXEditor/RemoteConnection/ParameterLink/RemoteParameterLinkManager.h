#pragma once
// Owns one link object per settings area and makes all their links, in a
// fixed order, when the editor has connected to a unit: the channel ganging
// first (it suspends the local gang links), then the remote controllers, then
// the areas in their order; the metering links come apart, after every other
// link has been made. Configuration changes re-make the dependent links.
#include "KRX/KRXEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include <memory>
#include <string>
#include <vector>

class cRemoteParameterLinkManager
{
public:
    using tLinkPtr = std::unique_ptr<cRemoteParameterLink>;

    // The areas' links in their linking order, and the three the manager
    // reaches apart; any of the three may be null while its area is absent.
    cRemoteParameterLinkManager(std::vector<tLinkPtr> Links, tLinkPtr ChannelGangingLink, tLinkPtr IPCtlrManagerLink,
                                tLinkPtr MeteringLink);
    cRemoteParameterLinkManager();
    virtual ~cRemoteParameterLinkManager();

    // Under the poll lock: channel ganging, remote controllers, then every area in order.
    void CreateAssignments(const std::string& StageBoxPrefix, const std::string& SurfacePrefix, bool LocalIsMaster);
    // Under the poll lock: the metering links alone.
    void CreateMeteringAssignments(const std::string& StageBoxPrefix, const std::string& SurfacePrefix,
                                   bool LocalIsMaster);
    void RemoveMixerConfigDependentAssignments();
    void CreateMixerConfigDependentAssignments();
    void RemoveInputConfigDependentAssignments();
    void CreateInputConfigDependentAssignments();

    size_t GetNumberOfLinks() const { return mLinks.size(); }

private:
    std::vector<tLinkPtr> mLinks;
    tLinkPtr mChannelGangingLink;
    tLinkPtr mIPCtlrManagerLink;
    tLinkPtr mMeteringLink;
};
