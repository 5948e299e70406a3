#pragma once
// The strip control of one DCA group: level, mute, scene safe, name and
// colour from "DCA Levels and Mutes" and the name-colour manager; its PAFL key
// follows the DCA's PAFL parameter of the current PAFL number.
#include "KRX/Surface/Core/Strips/StripLevelOnlyChannel.h"

class cStripDCAChannel : public cStripLevelOnlyChannel
{
public:
    static constexpr const char* kLevelsAndMutes = "DCA Levels and Mutes";

    cStripDCAChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager, cStripRackContext* rack);

    void CreateAssignments();
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
};
