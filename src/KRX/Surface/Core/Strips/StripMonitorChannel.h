#pragma once
// The strip control of a personal monitor mix: the mono wedge or the stereo
// in-ear mix. Level, mute, name and colour come from the rack's monitor
// mixer and name-colour manager, the meters from the metering repeater; the
// socket text names the output the mix is patched to. Its PAFL and
// scene-safe keys never light.
#include "KRX/Surface/Core/Strips/StripLevelOnlyChannel.h"

class cStripOutputPatches;

class cStripMonitorChannel : public cStripLevelOnlyChannel
{
public:
    static constexpr UBYTE kMixIndex = 255;

    // `patches` may be none: the socket text then stays blank.
    cStripMonitorChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                         cStripRackContext* rack, const cStripOutputPatches* patches);

    void CreateAssignments();
    void NewOutputPatch() override { SetSocketIDString(); }
    void SurfacePAFL(bool on, cChannelListener* listener) override;
    void SurfaceSceneSafe(bool on, cChannelListener* listener) override;

    void SetSocketIDString();
    const char* GetSocketIDString() const { return mSocketIdString; }

private:
    const cStripOutputPatches* mPatches;
};
