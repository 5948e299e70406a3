/*
 * Links a monitor strip to its level, mute, name, colour and meter parameters and works out the
 * text for the output it is patched to. The strip type chooses between the mono and stereo
 * parameter sets and decides how the source is looked up. The constructor does both jobs, and a
 * later output patch change reruns only the text search.
 */
#include "KRX/Surface/Core/Strips/StripMonitorChannel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripOutputPatches.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>
#include <cstring>

namespace StripMonitorChannelFile {
constexpr const char* kMonitorMixer = "Monitor Mixer";
constexpr const char* kNameColours = "Monitor Channel Name Colour Manager";
constexpr const char* kRepeater = "Metering Repeater";

// The output tables searched for the socket text, in order; the first match wins.
struct sSocketSearch
{
    cStripOutputPatches::eOutputTable mTable;
    UBYTE mFirst;
    UBYTE mLast;
    const char* mFormat;
    // Negative where a table's range starts above the first printed number: index 16 with -15
    // prints 1, and index 47 prints 32.
    int mNumberOffset; // added to the output's index for the text
    bool mStereoSlash;
};
// Both ends of a range are included. The eGVekOutputs table appears twice because its two ranges
// print different prefixes and restart the numbering.
constexpr sSocketSearch kSocketSearches[] = {
    {cStripOutputPatches::eLocalOutputs, 0, 31, "R-%d", 1, true},
    {cStripOutputPatches::eCorvex1Outputs, 0, 31, "Zv1-%d", 1, false},
    {cStripOutputPatches::eCorvex2Outputs, 0, 31, "Zv3-%d", 1, false},
    {cStripOutputPatches::eGVekOutputs, 0, 13, "S-%d", 1, true},
    {cStripOutputPatches::eGVekOutputs, 16, 47, "Zv5-%d", -15, true},
    {cStripOutputPatches::eXqOutputs, 0, 39, "M-%d", 1, false},
};
} // namespace StripMonitorChannelFile

cStripMonitorChannel::cStripMonitorChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                           cStripRackContext* rack, const cStripOutputPatches* patches)
    : cStripLevelOnlyChannel(name, config, manager, rack), mPatches(patches)
{
    // Both fields take the fixed index 255, replacing whatever the caller put in the config; type
    // and number are kept.
    mConfig.mDSPChannel = kMixIndex;
    mConfig.mMixNumber = kMixIndex;
    mStereo = mConfig.mType == eStereoIEMChannelStrip;
    SetSocketIDString();
    CreateAssignments();
}

void cStripMonitorChannel::CreateAssignments()
{
    using namespace StripMonitorChannelFile;
    bool stereo = false;
    if (mConfig.mType == eStereoIEMChannelStrip) {
        stereo = true;
    } else if (mConfig.mType != eMonoWedgeChannelStrip) {
        // A type that is neither wedge nor stereo in-ear is logged and left with no links at all.
        QZ_ERROR("Invalid mChannelStripType");
        return;
    }
    LinkFromRack(kMonitorMixer, stereo ? 0x1002 : 0x1000, M_MAIN_LEVEL, true);
    LinkFromRack(kMonitorMixer, stereo ? 0x1003 : 0x1001, M_MUTE, true);
    LinkFromRack(kNameColours, stereo ? 0x1003 : 0x1002, M_COLOUR, false);
    LinkFromRack(kNameColours, stereo ? 0x1001 : 0x1000, M_NAME, false);
    // The repeater is a surface object: no rack prefix, and meters need no sync.
    CreateAssignmentsUtility(kRepeater, stereo ? 0x16D7 : 0x16D9, mObjectName, M_METER_MONO_LEFT, false, 0, 0);
    CreateAssignmentsUtility(kRepeater, stereo ? 0x192A : 0x192C, mObjectName, M_PEAK_MONO_LEFT, false, 0, 0);
    if (stereo) {
        CreateAssignmentsUtility(kRepeater, 0x16D8, mObjectName, M_METER_RIGHT, false, 0, 0);
        CreateAssignmentsUtility(kRepeater, 0x192B, mObjectName, M_PEAK_RIGHT, false, 0, 0);
    }
}

void cStripMonitorChannel::SetSocketIDString()
{
    using namespace StripMonitorChannelFile;
    // Blanked first, so a mix that is no longer patched loses its old text when the search finds
    // nothing.
    std::snprintf(mSocketIdString, sizeof(mSocketIdString), "%s", "      ");
    if (!mPatches)
        return;
    // Sources are counted in single legs, so a stereo mix n is looked up by its first leg, 2n: mix
    // 0 is source 0, mix 1 would be source 2.
    const bool stereo = mConfig.mType == eStereoIEMChannelStrip;
    const sAudioSource wanted(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(mConfig.mType),
                              UWORD(stereo ? 2 * mConfig.mNumber : mConfig.mNumber));
    for (const sSocketSearch& search : kSocketSearches) {
        for (int output = search.mFirst; output <= search.mLast; ++output) {
            if (mPatches->GetOutputSource(search.mTable, UBYTE(output)) != wanted)
                continue;
            char text[16];
            std::snprintf(text, sizeof(text), search.mFormat, output + search.mNumberOffset);
            // The slash marks a stereo mix, in the tables that ask for it: local output index 4
            // reads "R-5/" for stereo and "R-5" for mono.
            if (stereo && search.mStereoSlash)
                std::strncat(text, "/", sizeof(text) - std::strlen(text) - 1);
            std::snprintf(mSocketIdString, sizeof(mSocketIdString), "%s", text);
            return;
        }
    }
}

void cStripMonitorChannel::SurfacePAFL(bool, cChannelListener* listener)
{
    if (listener)
        listener->SetPAFL(false);
}

void cStripMonitorChannel::SurfaceSceneSafe(bool, cChannelListener* listener)
{
    if (listener)
        listener->SetMix(false);
}
