/*
 * Runs the strip of a matrix and keeps two flags for each source mix: whether it feeds the matrix
 * and whether it does so before the fader. The constructor counts the sources and links both flags
 * of each to the rack's mixer; incoming messages then update the flags, and the global switches
 * change them and report each change. The on and pre keys drive those global switches only while
 * this very matrix is the current mix.
 */
#include "KRX/Surface/Core/Strips/StripMatrixChannel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace StripMatrixChannelFile {
// The configuration with the matrix's mix number.
sStripConfig MatrixConfig(sStripConfig config, const cStripRackContext* rack)
{
    // The type is needed beside the number because mono and stereo matrices are numbered
    // separately. The result later serves as the column in the mixer's source addresses; without a
    // rack it is 0.
    const UBYTE mix = rack ? rack->GetMixerConfiguration().GetNumberOfMixChannel(config.mType, config.mNumber) : 0;
    config.mMixNumber = mix;
    config.mDSPChannel = mix;
    return config;
}
} // namespace StripMatrixChannelFile

cStripMatrixChannel::cStripMatrixChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                         cStripRackContext* rack, cChannelMapperDiscovery* discovery,
                                         const cPatchExpanderStatus* surfaceExpanders,
                                         const cPatchExpanderStatus* rackExpanders)
    : cMixStripKeys(name, kNumberOfParameters, StripMatrixChannelFile::MatrixConfig(config, rack), manager, rack,
                discovery, surfaceExpanders, rackExpanders)
{
    mStereo = mConfig.mType == eStereoMatrixChannelStrip;
    if (mRack) {
        const sMixerConfigurationSettings& c = mRack->GetMixerConfiguration();
        // Counts the mixes that can feed a matrix, stereo ones twice. With 8 mono groups, 4 mono
        // auxes, 2 stereo auxes and 2 main mix channels that is 8 + 4 + 2 + 2 * 2 = 18, so sources
        // 0 to 17. It must be set before the links are made, which loop up to it.
        mSources = c.mNumberOfMonoGroups + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes +
                   c.GetNumberOfMainMixChannels() +
                   2 * (c.mNumberOfStereoGroups + c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes);
        // The flag arrays hold kMixes entries and the loops index them up to mSources, so this
        // limit keeps them in bounds.
        if (mSources > kMixes)
            mSources = kMixes;
    }
    SetSocketIDString();
    SetDSPChannelString();
    CreateMatrixSourceAssignments(mRack ? mRack->GetMixRackPrefix() : "");
}

cStripMatrixChannel::~cStripMatrixChannel()
{
    Unregister();
}

void cStripMatrixChannel::CreateMatrixSourceAssignments(const char* prefix)
{
    auto link = [&](const char* object, UWORD source, UWORD parameter, bool twoWay) {
        LinkRackObject(prefix, object, source, parameter, twoWay);
    };
    CreateAssignments();
    const int d = mConfig.mMixNumber;
    // The very parameters each source strip links as its send to this matrix.
    for (int a = 0; a < mSources; ++a) {
        // Each source has a row of 64 addresses with one column per destination mix. Source 3 into
        // mix 20 gives 0x6280 + 192 + 20 = 0x6354 for on and 0x7354 for pre, linked to parameters
        // 0x1037 and 0x1077. A mix number of 64 or more would land in the next source's row.
        link("Mix Mixer", UWORD(0x6280 + 64 * a + d), UWORD(M_SOURCE_ON + a), true);
        link("Mix Mixer", UWORD(0x7280 + 64 * a + d), UWORD(M_SOURCE_PRE + a), true);
    }
    const char* names =
        mStereo ? "Stereo Matrix Channel Name Colour Manager" : "Mono Matrix Channel Name Colour Manager";
    const UBYTE n = mConfig.mNumber;
    link(names, UWORD(0x1000 + n), M_NAME, false);
    link(names, UWORD((mStereo ? 0x1020 : 0x1040) + n), M_COLOUR, false);
}

void cStripMatrixChannel::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Parameters from M_SOURCE_ON to M_UNUSED_LAST are dealt with here and never reach the base
    // class; all others go straight to it.
    if (method < M_SOURCE_ON || method > M_UNUSED_LAST) {
        cMixStrip::EntrypointMessage(message);
        return;
    }
    // Unused parameters are dropped without a length check, and a source message without its one
    // byte changes nothing.
    if (method >= M_UNUSED_FIRST || !RequireLength(message, 1))
        return;
    const bool value = message.GetDataBufferUBYTE(0) != 0;
    // The distance from the first parameter is the source's mix number: 0x1037 sets
    // mSourceAssign[3] and 0x1077 sets mSourcePre[3].
    if (method < M_SOURCE_PRE)
        mSourceAssign[method - M_SOURCE_ON] = value;
    else
        mSourcePre[method - M_SOURCE_PRE] = value;
}

void cStripMatrixChannel::SetAll(bool pre, bool value)
{
    bool* flags = pre ? mSourcePre : mSourceAssign;
    for (int a = 0; a < mSources; ++a) {
        // Sources that already have the value are skipped, so only real changes are reported: with
        // 18 sources of which 5 are on, switching all on sends 13 messages.
        if (flags[a] == value)
            continue;
        flags[a] = value;
        InformUBYTE(UWORD((pre ? M_SOURCE_PRE : M_SOURCE_ON) + a), BoolToUBYTE(value));
    }
}

void cStripMatrixChannel::SetGlobalAssign(bool on) { SetAll(false, on); }

void cStripMatrixChannel::SetGlobalPre(bool pre) { SetAll(true, pre); }

void cStripMatrixChannel::ShowKeysAndFader(cChannelListener* listener)
{
    const int type = mCurrentMixChannelType;
    if (type == 9 || type > eStereoIEMChannelStrip) {
        QZ_ERROR("Unknown mCurrentMixChannelType");
        return;
    }
    if (type >= eDCAChannelStrip)
        return; // DCA, wedge and IEM: as the mix strip set them
    // The same test guards ToggleOn and TogglePre, so the keys get mode 1 exactly when they can
    // act on the feeds. Change the three together.
    const eChannelStripShiftMode mode = IsThisMatrixCurrent() ? eShiftMode1 : eShiftMode2;
    mFaderFollowsMainLevel = true;
    ShowKeys(listener, {eMainChannelStrip, false, mode, false, mode, mMainLevel});
}

void cStripMatrixChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    // Has to run before the keys are shown, because their mode depends on the current mix type and
    // number.
    cMixStrip::SelectMixChannel(type, number, dspChannel);
    ShowKeysAndFader(nullptr);
}

void cStripMatrixChannel::Connect(cChannelListener* listener)
{
    cMixStrip::Connect(listener);
    if (!listener)
        return;
    ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripMatrixChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    // The matrix strip has no pan of its own here: the position is only passed to the listeners,
    // and no value is stored or shown as text.
    UpdateListenersPanRotary(listener, value);
}

void cStripMatrixChannel::ToggleOn(cChannelListener*)
{
    switch (mCurrentMixChannelType) {
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        // The permission is asked before which matrix is current.
        if (HasPermission(eUP_ChannelRouting) && IsThisMatrixCurrent()) {
            // The value comes from an alternating flag, not from the state of the feeds. It starts
            // false, so the first press switches every feed off and the second switches them all
            // on. With another matrix current the key does nothing.
            SetGlobalAssign(mGlobalAssignNext);
            mGlobalAssignNext = !mGlobalAssignNext;
        }
        break;
    default: ToggleOutputAssignOn(); break;
    }
}

void cStripMatrixChannel::TogglePre()
{
    const int type = mCurrentMixChannelType;
    if ((type == eMonoMatrixChannelStrip || type == eStereoMatrixChannelStrip) && HasPermission(eUP_ChannelRouting) &&
        IsThisMatrixCurrent()) {
        // Alternates like the on key but starts with true, so the first press sets all feeds to
        // pre. The flag moves on only when the switch was really made, so a refused press does not
        // upset the order.
        SetGlobalPre(mGlobalPreNext);
        mGlobalPreNext = !mGlobalPreNext;
    }
}
