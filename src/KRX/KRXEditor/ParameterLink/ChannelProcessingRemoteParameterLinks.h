#pragma once
// The areas of channel processing and rack settings that do not depend on the
// configurations: made once, in the link manager's order.
#include "KRX/KRXEditor/ParameterLink/StaticRemoteParameterLink.h"

VORDA_STATIC_REMOTE_PARAMETER_LINK(cInputProcessingRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cChannelMapperRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cDCALevelsAndMutesRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cDirectOutputRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cFXManagerRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cFXReturnPEQRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cPEQAttributesRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cMonitorMixerRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cMonitorManagerRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cSignalGenRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cTalkbackSettingsRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cMIDISettingsRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cLastShowRecalledManagerRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cNameAndColourRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cOutputPolarityRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cPreampRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cDigitalInputsRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cDigitalOutputsRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cAudioClockSourceRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cWordClockRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cSurfaceAESSampleRateRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cSceneSafeManagerRemoteParameterLink)

// Runs before every other area: the local gang links would fight the unit's,
// so they are taken down and held off until every connection has ended.
class cChannelGangingRemoteParameterLink : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;

    void CreateAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix,
                           bool localIsMaster) override;
    void CreateStaticAssignments() override;
    // Gives the local gang links back, even when they were held off before
    // the connection.
    void ReLinkLocalChannelGangs();
};
