/*
 * Ties one DCA strip to the rack by adding the DCA number to a base address for each control. The
 * constructor makes the lasting links, while CreatePAFLAssignments stands apart because its
 * address also depends on the PAFL number and its link can be removed.
 */
#include "KRX/Surface/Core/Strips/StripDCAChannel.h"

namespace StripDCAChannelFile {
constexpr UWORD kLevelBase = 0x1000;
constexpr UWORD kMuteBase = 0x1020;
constexpr UWORD kPAFLBase = 0x1040;
constexpr UWORD kPAFLStride = 10;
constexpr UWORD kSceneSafeBase = 0x1CA0;
constexpr UWORD kNameBase = 0x1000;
constexpr UWORD kColourBase = 0x1018;
} // namespace StripDCAChannelFile

cStripDCAChannel::cStripDCAChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                   cStripRackContext* rack)
    : cStripLevelOnlyChannel(name, config, manager, rack)
{
    mConfig.mDSPChannel = mConfig.mNumber;
    mConfig.mMixNumber = mConfig.mNumber;
    mStereo = false;
    SetDSPChannelString();
    CreateAssignments();
}

void cStripDCAChannel::CreateAssignments()
{
    using namespace StripDCAChannelFile;
    const UBYTE n = mConfig.mNumber;
    LinkFromRack(kLevelsAndMutes, UWORD(kLevelBase + n), M_MAIN_LEVEL, true);
    LinkFromRack(kLevelsAndMutes, UWORD(kMuteBase + n), M_MUTE, true);
    LinkFromRack("Scene safe manager", UWORD(kSceneSafeBase + n), M_MAIN_SCENE_SAFE, true);
    LinkFromRack("DCA Channel Name Colour Manager", UWORD(kNameBase + n), M_NAME, false);
    LinkFromRack("DCA Channel Name Colour Manager", UWORD(kColourBase + n), M_COLOUR, false);
}

void cStripDCAChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    using namespace StripDCAChannelFile;
    // Each DCA has ten PAFL parameters in a row, so DCA 3 with PAFL number 2 is at 0x1040 + 30 + 2
    // = 0x1060.
    LinkFromRack(kLevelsAndMutes, UWORD(kPAFLBase + kPAFLStride * mConfig.mNumber + paflNumber), M_PAFL, true,
                 remove);
}
