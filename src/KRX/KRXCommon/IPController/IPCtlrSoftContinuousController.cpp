/*
 * Links one encoder of a controller manager to the mixer parameter that its setting selects.
 * ConfigureFromSetting turns the function and channel keys into an object name and parameter
 * number, links that to the manager's value parameter and, if the encoder has its own screen, adds
 * links for name, colour and meter. The same code makes and removes links, depending on the remove
 * argument, and derives the names anew each time. The old links must therefore be removed while
 * the old setting is still stored, which is the order NewSetting keeps.
 */
#include "KRX/KRXCommon/IPController/IPCtlrSoftContinuousController.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>
#include <cstring>

namespace IPCtlrSoftContinuousControllerLinks {
// These three are the receiving ends on the encoder's screen object; the sources are worked out
// per channel below.
constexpr UWORD kScreenNameParameter = 0x100F;
constexpr UWORD kScreenColourParameter = 0x100D;
constexpr UWORD kScreenMeterParameter = 0x1010;

// The unit's name and colour manager of a strip type, and where in it the
// colour of channel n lies (0x1000 + n carries its name).
struct sNameColourSource {
    eChannelStripType mType;
    const char* mObject;
    UWORD mColourBase;
};
// The channel number is added to both bases: input channel number 5 has its name at 0x1005 and its
// colour at 0x1085. A strip type without a row gets no name or colour link, apart from the stereo
// IEM, which is handled separately.
const sNameColourSource kNameColourSources[] = {
    {eInputChannelStrip, "Input Channel Name Colour Manager", 0x1080},
    {eMonoGroupChannelStrip, "Mono Group Channel Name Colour Manager", 0x1040},
    {eStereoGroupChannelStrip, "Stereo Group Channel Name Colour Manager", 0x1020},
    {eMonoAuxChannelStrip, "Mono Aux Channel Name Colour Manager", 0x1040},
    {eStereoAuxChannelStrip, "Stereo Aux Channel Name Colour Manager", 0x1020},
    {eMonoFXSendChannelStrip, "Mono FX Send Channel Name Colour Manager", 0x1010},
    {eStereoFXSendChannelStrip, "Stereo FX Send Channel Name Colour Manager", 0x1010},
    {eMainChannelStrip, "Main Channel Name Colour Manager", 0x1006},
    {eMonoMatrixChannelStrip, "Mono Matrix Channel Name Colour Manager", 0x1040},
    {eStereoMatrixChannelStrip, "Stereo Matrix Channel Name Colour Manager", 0x1020},
    {eFXReturnChannelStrip, "FX Return Channel Name Colour Manager", 0x1010},
    {eDCAChannelStrip, "DCA Channel Name Colour Manager", 0x1018},
    {eMonoWedgeChannelStrip, "Monitor Channel Name Colour Manager", 0x1002},
};
// The stereo PAFL has one name and one colour whatever its number.
constexpr const char* kStereoPAFLObject = "Monitor Channel Name Colour Manager";
constexpr UWORD kStereoPAFLName = 0x1001;
constexpr UWORD kStereoPAFLColour = 0x1003;

bool IsMixType(eChannelStripType type)
{
    // The first test relies on the enum order: a type inserted between mono group and main would
    // count as a mix as well. The two matrix types are named one by one.
    return (type >= eMonoGroupChannelStrip && type <= eMainChannelStrip) || type == eMonoMatrixChannelStrip ||
           type == eStereoMatrixChannelStrip;
}
} // namespace IPCtlrSoftContinuousControllerLinks

cIPCtlrSoftContinuousController::cIPCtlrSoftContinuousController(
    cIPCtlrContinuousControllerSetting& setting, const char* managerName, UWORD valueParameter,
    const char* namePrefix, cIPCtlrManagerBase* manager, eIPControllerManagerType model, UBYTE slotIndex,
    UBYTE encoderIndex, cSoftControlAssignmentHelpers* helpers)
    : mSetting(setting), mManager(manager), mManagerName(managerName), mValueParameter(valueParameter),
      mNamePrefix{}, mModel(model), mSlotIndex(slotIndex), mEncoderIndex(encoderIndex), mHelpers(helpers),
      mDirty(0)
{
    // Without a prefix the array stays empty from its initialiser. A prefix too long for it is
    // cut, still terminated.
    if (namePrefix)
        std::snprintf(mNamePrefix, sizeof(mNamePrefix), "%s", namePrefix);
    // The links are made during construction and need the prefix for the screen's name, so this
    // comes last.
    ConfigureFromSetting(0);
}

cIPCtlrSoftContinuousController::~cIPCtlrSoftContinuousController() = default;

bool cIPCtlrSoftContinuousController::HasOwnScreen() const
{
    // Encoder indices count from 0, so with 8 screens encoders 0 to 7 have one. Without a manager
    // there is no screen.
    return mManager && mEncoderIndex < mManager->GetNumberOfLCDScreens();
}

void cIPCtlrSoftContinuousController::ScreenManagerName(char* name) const
{
    // The caller's buffer must hold kNameBufferSize characters. Screens are numbered from 1 in
    // their names, so encoder 0 uses screen 1.
    std::snprintf(name, cSoftControlAssignmentHelpers::kNameBufferSize, cIPCtlrManagerBase::kLCDScreenManagerName,
                  mNamePrefix, mEncoderIndex + 1);
}

void cIPCtlrSoftContinuousController::ConfigureFromSetting(UBYTE remove)
{
    if (!mHelpers || !mManagerName) {
        QZ_ERROR("Encoder %d has no assignment helpers or manager", mEncoderIndex);
        return;
    }
    const eIPCtlrContinuousControllerFunction function = mSetting.GetFunction();
    // A function beyond the known ones is left without links, as no case below would give it a
    // target.
    if (function > eIPCtlrCCLastFunction)
        return;
    const sChannelStripKey& channel = mSetting.GetChannelStripKey();
    const sChannelStripKey& receive = mSetting.GetReceiveChannelStripKey();
    // Asked only of the level functions: the helpers log a channel type without
    // meters, and an unused encoder has no channel at all.
    const UWORD meterParameter = IsIPCtlrLevelFunction(function) ? mHelpers->GetMeterParameter(channel) : 0;

    char object[cSoftControlAssignmentHelpers::kNameBufferSize] = {};
    UWORD parameter = 0;
    // The defaults suit a channel control: linked both ways, with name and colour but no meter.
    // The cases below change only what differs.
    bool bothWays = true;
    bool nameAndColour = true;
    bool meter = false;
    switch (function) {
    // An unused encoder is still linked, but one way only, so it takes its value from the fixed
    // zero dB object and is not linked back to it.
    case eIPCtlrCCUnused:
        mHelpers->GetZerodBNetObjectName(object);
        parameter = kZerodBParameter;
        bothWays = false;
        nameAndColour = false;
        break;
    case eIPCtlrCCInputLevel:
    case eIPCtlrCCMixLevel:
    case eIPCtlrCCDCALevel:
        mHelpers->GetGainNetObjectName(object, channel);
        parameter = mHelpers->GetGainParameter(channel);
        // An input asks for its meter even if the parameter is 0; LinkToMeteringPoint then drops
        // the request.
        meter = function == eIPCtlrCCInputLevel || meterParameter != 0;
        break;
    case eIPCtlrCCAuxSendLevel:
    case eIPCtlrCCFXSendLevel:
    case eIPCtlrCCMatrixSendLevel:
        mHelpers->GetSendGainNetObjectName(object, channel, receive);
        parameter = mHelpers->GetSendGainParameter(channel, receive);
        // The meter shown is that of channel, not of receive, because meterParameter was fetched
        // with channel.
        meter = true;
        break;
    case eIPCtlrCCPan:
        mHelpers->GetPanNetObjectName(object, channel);
        parameter = mHelpers->GetPanParameter(channel);
        break;
    case eIPCtlrCCAuxSendPan:
    case eIPCtlrCCFXSendPan:
    case eIPCtlrCCMatrixSendPan:
        mHelpers->GetSendPanNetObjectName(object, channel, receive);
        parameter = mHelpers->GetSendPanParameter(channel, receive);
        break;
    case eIPCtlrCCGain: {
        // The preamp of the input: only inputs have one.
        if (channel.mType != eInputChannelStrip)
            return;
        char input[48];
        // Channel numbers count from 0 and the input names from 1, so channel 0 uses input 1. The
        // unit prefix is put in front in the next step.
        std::snprintf(input, sizeof(input), kAnalogueInputName, channel.mNumber + 1);
        std::snprintf(object, sizeof(object), "%s%s", mHelpers->GetUnitPrefix(), input);
        parameter = kAnalogueInputGainParameter;
        nameAndColour = false;
        break;
    }
    }
    // An unused encoder has no channel to look up, and the gain case has already checked its
    // channel type. The other functions stop here if the current configuration lacks the channel.
    if (function != eIPCtlrCCUnused && function != eIPCtlrCCGain && !mHelpers->ChannelExists(channel))
        return;
    // An empty name or parameter 0: nothing to link to.
    if (parameter == 0 || object[0] == '\0')
        return;

    if (mManager)
        mManager->SetContinuousControllerRange(mEncoderIndex, mSetting.GetLowLimit(), mSetting.GetHighLimit(),
                                               mSetting.GetLevelType());
    // The manager already has the limits and level type when the value link is made. They are also
    // set on removal, so a new setting that returns early above leaves the previous range in the
    // manager.
    CreateAssignmentsUtility(object, parameter, mManagerName, mValueParameter, bothWays, remove, 1);
    if (!HasOwnScreen())
        return;
    if (nameAndColour)
        LinkToChannelNameColourManager(remove);
    if (meter)
        LinkToMeteringPoint(meterParameter, remove);
}

void cIPCtlrSoftContinuousController::NewSetting(cIPCtlrContinuousControllerSetting& setting)
{
    // Removal finds the old links by deriving their names from mSetting, so it must run before the
    // assignment. It also needs the helpers to give the same answers as when the links were made.
    ConfigureFromSetting(1);
    mSetting = setting;
    ConfigureFromSetting(0);
    mDirty = 0;
}

bool cIPCtlrSoftContinuousController::MixerConfigurationDependent() const
{
    // Both keys count: an input's send to an aux has an input as its channel but a mix as its
    // receive channel, and so depends on the mixer configuration.
    return IPCtlrSoftContinuousControllerLinks::IsMixType(mSetting.GetChannelStripKey().mType) ||
           IPCtlrSoftContinuousControllerLinks::IsMixType(mSetting.GetReceiveChannelStripKey().mType);
}

bool cIPCtlrSoftContinuousController::InputConfigurationDependent() const
{
    return mSetting.GetChannelStripKey().mType == eInputChannelStrip;
}

void cIPCtlrSoftContinuousController::LinkToChannelNameColourManager(UBYTE remove)
{
    using namespace IPCtlrSoftContinuousControllerLinks;
    if (!mHelpers)
        return;
    const sChannelStripKey& channel = mSetting.GetChannelStripKey();
    const char* object = nullptr;
    UWORD nameParameter = 0;
    UWORD colourParameter = 0;
    // Handled outside the table because its parameters are fixed; the table path would add the
    // channel number to them.
    if (channel.mType == eStereoIEMChannelStrip) {
        object = kStereoPAFLObject;
        nameParameter = kStereoPAFLName;
        colourParameter = kStereoPAFLColour;
    } else {
        // The scan does not stop at a match. Each type has one row; with two, the last would win.
        for (const sNameColourSource& source : kNameColourSources)
            if (source.mType == channel.mType) {
                object = source.mObject;
                nameParameter = static_cast<UWORD>(0x1000 + channel.mNumber);
                colourParameter = static_cast<UWORD>(source.mColourBase + channel.mNumber);
            }
    }
    // The strip type has no name and colour source, so the screen gets neither link.
    if (!object)
        return;
    char source[cSoftControlAssignmentHelpers::kNameBufferSize];
    std::snprintf(source, sizeof(source), "%s%s", mHelpers->GetUnitPrefix(), object);
    char screen[cSoftControlAssignmentHelpers::kNameBufferSize];
    ScreenManagerName(screen);
    // Both links run one way, from the channel to the screen, so the screen does not write a name
    // or colour back.
    CreateAssignmentsUtility(source, nameParameter, screen, kScreenNameParameter, false, remove, 1);
    CreateAssignmentsUtility(source, colourParameter, screen, kScreenColourParameter, false, remove, 1);
}

void cIPCtlrSoftContinuousController::LinkToMeteringPoint(UWORD meterParameter, UBYTE remove)
{
    using namespace IPCtlrSoftContinuousControllerLinks;
    // The manager supplies the name of the source object below, and parameter 0 means that the
    // channel has no meter.
    if (!mManager || meterParameter == 0)
        return;
    char screen[cSoftControlAssignmentHelpers::kNameBufferSize];
    ScreenManagerName(screen);
    // The source is the manager's metering repeater, not an object of the channel itself;
    // meterParameter selects the channel's meter within it.
    CreateAssignmentsUtility(mManager->GetMeteringRepeaterName(), meterParameter, screen, kScreenMeterParameter,
                             false, remove, 0);
}
