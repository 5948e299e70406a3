/*
 * Runs the strip of a main mix and decides, from the type of the current mix, what its pan rotary,
 * on and pre keys, and fader act on. The constructor works out the main's mix number before the
 * base class is built, then links the name, the colour and, on a stereo main, the output balance.
 * Later control follows one pattern: the mix strip's own handling runs first, then this class lays
 * its pan display and keys over the result. With a matrix current the keys and rotary work on the
 * send to that matrix, otherwise on the main's own output.
 */
#include "KRX/Surface/Core/Strips/StripMainChannel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace StripMainChannelFile {
constexpr UBYTE kPanSegmentsUpper = 74;
constexpr UBYTE kPanDisplayUpper = 75;

// The configuration with the main's mix number: the mains follow every group, FX send and aux.
sStripConfig MainConfig(sStripConfig config, const cStripRackContext* rack)
{
    // Stereo mixes take two mix numbers each, hence the doubling. With 8 mono groups, 4 mono auxes
    // and 2 stereo auxes, main 0 becomes mix 8 + 4 + 2 * 2 = 16 and main 1 mix 17. Without a rack
    // the main's own number is kept.
    int mix = config.mNumber;
    if (rack) {
        const sMixerConfigurationSettings& c = rack->GetMixerConfiguration();
        mix += c.mNumberOfMonoGroups + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes +
               2 * (c.mNumberOfStereoGroups + c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes);
    }
    config.mMixNumber = UBYTE(mix);
    config.mDSPChannel = UBYTE(mix);
    return config;
}

bool IsUnknownMixType(int type)
{
    return type == 9 || type > eStereoIEMChannelStrip;
}
} // namespace StripMainChannelFile

cStripMainChannel::cStripMainChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                     cStripRackContext* rack, cChannelMapperDiscovery* discovery,
                                     const cPatchExpanderStatus* surfaceExpanders,
                                     const cPatchExpanderStatus* rackExpanders)
    : cMixStripKeys(name, kNumberOfParameters, StripMainChannelFile::MainConfig(config, rack), manager, rack, discovery,
                surfaceExpanders, rackExpanders)
{
    // Mains 3 and 4 (centre and LFE of a surround mix) are always mono.
    const UBYTE k = mConfig.mNumber;
    // Decided before the assignments are created, because it also decides whether the balance is
    // linked. Without a rack the strip stays mono.
    mStereo = mRack && mRack->GetMixerConfiguration().mMainLRStereo && k != 2 && k != 3;
    SetSocketIDString();
    SetDSPChannelString();
    CreateMainAssignments(mRack ? mRack->GetMixRackPrefix() : "");
}

cStripMainChannel::~cStripMainChannel()
{
    // Done in this body because, once it ends, virtual calls no longer reach the overrides of this
    // class.
    Unregister();
}

void cStripMainChannel::CreateMainAssignments(const char* prefix)
{
    auto link = [&](const char* object, UWORD source, UWORD parameter, bool twoWay) {
        LinkRackObject(prefix, object, source, parameter, twoWay);
    };
    CreateAssignments();
    CreateMatrixAssignments();
    const UBYTE k = mConfig.mNumber;
    // Names start at 0x1000 and colours at 0x1006, so the main's number must stay below 6: a main
    // 6 would read its name from the colour of main 0.
    link("Main Channel Name Colour Manager", UWORD(0x1000 + k), M_NAME, false);
    link("Main Channel Name Colour Manager", UWORD(0x1006 + k), M_COLOUR, false);
    if (mStereo)
        link("Mix Mixer", UWORD(0xAF38 + mConfig.mMixNumber), M_OUTPUT_BALANCE, true);
}

// Returns false and leaves the value untouched when there is nothing to pan: with a mono matrix
// current, or on a mono main unless a stereo matrix is current. Callers must test the result
// before using the value.
bool cStripMainChannel::GetPanValue(UWORD& value)
{
    if (mCurrentMixChannelType == eStereoMatrixChannelStrip) {
        value = GetMatrixPan(mCurrentMixDSPChannel);
        return true;
    }
    if (mStereo && mCurrentMixChannelType != eMonoMatrixChannelStrip) {
        value = mOutputBalance;
        return true;
    }
    return false;
}

cMixStrip::sRotaryDisplay cStripMainChannel::PanDisplay()
{
    UWORD pan = 0;
    // A default display stands for "no pan here", so callers can pass the result on without a
    // check of their own.
    if (!GetPanValue(pan))
        return sRotaryDisplay();
    return {eLowerDisplayPan, CCValueToSegmentCount(0, StripMainChannelFile::kPanDisplayUpper, pan, false),
            eRGBLEDColours(3), mStereo ? "Balance" : "Pan"};
}

void cStripMainChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    // The rotary position is passed on before the mix type is looked at, so it goes out even when
    // no pan takes the value. The lower display and the text follow only after a value has been
    // set.
    UpdateListenersPanRotary(listener, value);
    if (mCurrentMixChannelType == eMonoMatrixChannelStrip)
        return;
    if (mCurrentMixChannelType == eStereoMatrixChannelStrip)
        SetMatrixPan(value, mCurrentMixDSPChannel);
    else if (mStereo)
        SetOutputBalance(value);
    else
        return;
    UpdateListenersLowerDisplay(eLowerDisplayPan,
                                CCValueToSegmentCount(0, StripMainChannelFile::kPanSegmentsUpper, value, false));
    DisplayPanValueText(listener, value);
}

void cStripMainChannel::RotaryFunctionChange()
{
    // The base call comes first so that the pan display drawn below is the one that stays.
    cMixStrip::RotaryFunctionChange();
    if (RotaryFunction() == eRotaryFunctionPan)
        ShowRotaryDisplay(PanDisplay());
}

void cStripMainChannel::ShowKeysAndFader(cChannelListener* listener)
{
    const int type = mCurrentMixChannelType;
    if (StripMainChannelFile::IsUnknownMixType(type)) {
        QZ_ERROR("Unknown mCurrentMixChannelType");
        return;
    }
    const bool own = type <= eMainChannelStrip || type == eFXReturnChannelStrip;
    if (!own)
        return; // matrices, DCA, wedge and IEM: as the mix strip set them
    // Reached only for the types handled here; for the others both this flag and the keys stay as
    // the base class left them.
    mFaderFollowsMainLevel = true;
    ShowKeys(listener, {eMainChannelStrip, false, eShiftMode2, false, eShiftMode2, mMainLevel});
}

void cStripMainChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    // Must come first: the pan value, the display and the keys below are all chosen by the current
    // mix, which this class reads but never sets itself.
    cMixStrip::SelectMixChannel(type, number, dspChannel);
    UWORD pan = 0;
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
    if (RotaryFunction() == eRotaryFunctionPan)
        ShowRotaryDisplay(PanDisplay());
    ShowKeysAndFader(nullptr);
}

void cStripMainChannel::Connect(cChannelListener* listener)
{
    // The base class also gets a null listener; the steps after it need a real one, since the text
    // is set on it directly.
    cMixStrip::Connect(listener);
    if (!listener)
        return;
    ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripMainChannel::ToggleOn(cChannelListener*)
{
    // With a matrix current the key switches this main's send to it, and only with the channel
    // routing permission. For every other type it switches the output assign.
    switch (mCurrentMixChannelType) {
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        if (HasPermission(eUP_ChannelRouting))
            ToggleMatrixOn();
        break;
    default: ToggleOutputAssignOn(); break;
    }
}

void cStripMainChannel::TogglePre()
{
    const int type = mCurrentMixChannelType;
    if (type == eMonoMatrixChannelStrip || type == eStereoMatrixChannelStrip) {
        if (HasPermission(eUP_ChannelRouting))
            ToggleMatrixPre();
    } else if (type == eNoChannelStrip || StripMainChannelFile::IsUnknownMixType(type)) {
        // Only a missing or unknown mix is logged. For the remaining types, such as a group or an
        // aux, the key does nothing and leaves no trace.
        QZ_ERROR("Invalid Current Mix Type");
    }
}
