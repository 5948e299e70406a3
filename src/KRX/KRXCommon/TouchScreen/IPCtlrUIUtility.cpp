/*
 * Turns a channel and mix assignment into controller functions and key settings, and tells whether
 * the channels involved exist at the moment. The functions are static and keep no state: existence
 * and stereo pairing are read from the discovered mix rack at each call, so an answer can change
 * when the rack or its configuration does. GetCCShiftFunctionType takes a main function of the
 * kind GetChannelLevelFunctionType returns and picks the pan that belongs with it. Values that are
 * not handled are mostly logged and fall back to an unused function or setting, so callers get a
 * usable result.
 */
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

namespace IPCtlrUIUtilityLocal {
// Strip numbers count from zero and these are exclusive limits, so input 127 is the last one
// accepted.
constexpr int kInputs = 128;
constexpr int kFXReturnsAndDCAs = 32;
constexpr int kWedgesAndIEMs = 2;
// Level keys and send level keys are given the same range, from 0 to this value.
constexpr UWORD kLevelKeyMaximum = 0x8A00;

// Can be null, so every caller tests the pointer before asking for a configuration.
const cStageBoxDiscoveryObjectBase* Rack() { return cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }

// Inputs, FX returns, DCAs, wedges and IEMs are not mix buses here. CreateSoftSetting relies on
// this to limit talkback, and then takes the FX sends out as well.
bool IsMixBus(eChannelStripType type)
{
    switch (type) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return true;
    default: return false;
    }
}

// Makes a new object each time, because the caller of CreateSoftSetting owns what it gets; an
// unassigned key therefore has a setting too, never null.
cSoftSetting* Unused() { return new cUnusedSoftSetting(eRGBLEDOff); }
} // namespace IPCtlrUIUtilityLocal

using namespace IPCtlrUIUtilityLocal;

// The range test must come before the lookup. A function past the last one is logged and gives a
// null string.
QString cIPCtlrUIUtility::GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction function)
{
    if (function > eIPCtlrCCLastFunction) {
        QZ_ERROR("Unknown Fader Function %d", int(function));
        return QString();
    }
    return QString::fromLatin1(GetIPCtlrContinuousControllerFunctionName(function));
}

QString cIPCtlrUIUtility::GetCCShiftFunctionName(eIPControllerCCShiftFunction function)
{
    switch (function) {
    case eIPCtlrCCShiftUnused: return QStringLiteral("Unused");
    case eIPCtlrCCShiftPan: return QStringLiteral("Pan");
    default: QZ_ERROR("Invalid eIPControllerCCShiftFunction type: %d", int(function)); return QString();
    }
}

// These are screen shades, not pure primaries. The off state has no case of its own and gets the
// dark grey of the default, as does any unknown colour.
QColor cIPCtlrUIUtility::GetQColour(eRGBLEDColours colour)
{
    switch (colour) {
    case eRGBLEDRed: return QColor(255, 69, 74);
    case eRGBLEDGreen: return QColor(46, 204, 113);
    case eRGBLEDYellow: return QColor(245, 215, 110);
    case eRGBLEDBlue: return QColor(68, 108, 179);
    case eRGBLEDMagenta: return QColor(200, 80, 200);
    case eRGBLEDCyan: return QColor(78, 205, 196);
    case eRGBLEDWhite: return QColor(225, 225, 225);
    default: return QColor(30, 30, 30);
    }
}

// The mix is looked at first. Without one, the channel's own level is controlled and its type
// picks the function; with one, the mix type alone decides and the channel is not checked. For
// example, an input with no mix gives the input level, and the same input with a stereo aux gives
// the aux send level. Group and main strips are not accepted as a mix.
eIPCtlrContinuousControllerFunction cIPCtlrUIUtility::GetChannelLevelFunctionType(sChannelStripKey Channel,
                                                                                  sChannelStripKey Mix)
{
    switch (int(Mix.mType)) {
    case eNoChannelStrip:
        switch (int(Channel.mType)) {
        case eNoChannelStrip: return eIPCtlrCCUnused;
        case eInputChannelStrip:
        case eFXReturnChannelStrip: return eIPCtlrCCInputLevel;
        case eDCAChannelStrip: return eIPCtlrCCDCALevel;
        default:
            // The first test is a range over the enum, so it depends on the declared order of the
            // strip types: a type inserted between mono group and main would count as a mix level
            // here.
            if ((Channel.mType >= eMonoGroupChannelStrip && Channel.mType <= eMainChannelStrip) ||
                Channel.mType == eMonoMatrixChannelStrip || Channel.mType == eStereoMatrixChannelStrip ||
                Channel.mType == eMonoWedgeChannelStrip || Channel.mType == eStereoIEMChannelStrip)
                return eIPCtlrCCMixLevel;
            QZ_ERROR("Invalid Channel Level Type");
            return eIPCtlrCCUnused;
        }
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip: return eIPCtlrCCAuxSendLevel;
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: return eIPCtlrCCFXSendLevel;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return eIPCtlrCCMatrixSendLevel;
    default: QZ_ERROR("Invalid Mix Type: %d", int(Mix.mType)); return eIPCtlrCCUnused;
    }
}

// Finds the pan that accompanies the main function, or unused where that channel has none. An
// input whose main function is the aux send level gets the aux send pan, while a DCA with the same
// main function gets nothing.
eIPCtlrContinuousControllerFunction
cIPCtlrUIUtility::GetCCShiftFunctionType(sChannelStripKey Channel, eIPCtlrContinuousControllerFunction MainFunction,
                                         eIPControllerCCShiftFunction Shift)
{
    if (Shift == eIPCtlrCCShiftUnused)
        return eIPCtlrCCUnused;
    if (Shift != eIPCtlrCCShiftPan) {
        QZ_ERROR("Invalid Selected CC Shift Function Type: %d", int(Shift));
        return eIPCtlrCCUnused;
    }
    // A channel that does not exist now gets no shift function, so the result has to be worked out
    // again after a configuration change.
    if (!ChannelIsVisible(Channel))
        return eIPCtlrCCUnused;
    const int type = Channel.mType;
    const bool group = type == eMonoGroupChannelStrip || type == eStereoGroupChannelStrip;
    // Only these types have a pan into aux and FX sends; matrix sends have their own list below,
    // with auxes and mains but no inputs or FX returns.
    const bool sendSource = type == eInputChannelStrip || group || type == eFXReturnChannelStrip;
    switch (MainFunction) {
    case eIPCtlrCCUnused:
    case eIPCtlrCCDCALevel:
    case eIPCtlrCCGain: return eIPCtlrCCUnused;
    case eIPCtlrCCInputLevel: return eIPCtlrCCPan;
    case eIPCtlrCCMixLevel: return group ? eIPCtlrCCPan : eIPCtlrCCUnused;
    case eIPCtlrCCAuxSendLevel: return sendSource ? eIPCtlrCCAuxSendPan : eIPCtlrCCUnused;
    case eIPCtlrCCFXSendLevel: return sendSource ? eIPCtlrCCFXSendPan : eIPCtlrCCUnused;
    case eIPCtlrCCMatrixSendLevel:
        return group || type == eMonoAuxChannelStrip || type == eStereoAuxChannelStrip || type == eMainChannelStrip
                   ? eIPCtlrCCMatrixSendPan
                   : eIPCtlrCCUnused;
    default: QZ_ERROR("Invalid Channel level type"); return eIPCtlrCCUnused;
    }
}

// Unused settings stand in for combinations that make no sense, so the result is never null. Only
// the talkback case checks that the channel exists; for the others ChannelsAreVisibleInSoftSetting
// can tell later.
cSoftSetting* cIPCtlrUIUtility::CreateSoftSetting(eSoftFunction Function, sChannelStripKey Channel,
                                                  sChannelStripKey Mix, UBYTE PAFLNumber)
{
    if (Channel.mType == eNoChannelStrip)
        return Unused();
    switch (Function) {
    case eSoftFunctionUnused: return Unused();
    case eSoftFunctionMute: return new cChannelBasedSoftSetting(Function, Channel, eRGBLEDRed);
    case eSoftFunctionSel: return new cChannelBasedSoftSetting(Function, Channel, eRGBLEDGreen);
    case eSoftFunctionMix: return new cChannelBasedSoftSetting(Function, Channel, eRGBLEDBlue);
    case eSoftFunctionPAFL:
        // Wedges and IEMs get no PAFL key.
        if (Channel.mType == eMonoWedgeChannelStrip || Channel.mType == eStereoIEMChannelStrip)
            return Unused();
        return new cPAFLSoftSetting(Channel, eRGBLEDYellow, PAFLNumber, false);
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown: return new cLevelSoftSetting(Function, Channel, 0, kLevelKeyMaximum, eRGBLEDGreen);
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        // A send needs a destination, and a main does not count as one here.
        if (Mix.mType == eNoChannelStrip || Mix.mType == eMainChannelStrip)
            return Unused();
        return new cSendLevelSoftSetting(Function, Channel, Mix, 0, kLevelKeyMaximum, eRGBLEDGreen);
    case eSoftFunctionTalkbackAssign:
        // FX sends pass IsMixBus, so they have to be excluded by name.
        if (ChannelIsVisible(Channel) && IsMixBus(Channel.mType) && Channel.mType != eMonoFXSendChannelStrip &&
            Channel.mType != eStereoFXSendChannelStrip)
            return new cChannelBasedSoftSetting(Function, Channel, eRGBLEDGreen);
        return Unused();
    default: QZ_ERROR("Invalid channel based soft key function: %d", int(Function)); return Unused();
    }
}

// Without a rack the answer depends on the type: mixes and mains are reported as absent, while
// inputs, FX returns, DCAs, wedges and IEMs are still judged by their number alone.
bool cIPCtlrUIUtility::ChannelIsVisible(sChannelStripKey key)
{
    const cStageBoxDiscoveryObjectBase* rack = Rack();
    switch (int(key.mType)) {
    // Pairs are an even number and the odd one after it. Input 5 is odd and belongs to pair 5 / 2
    // = 2, so it is hidden while that pair is stereo; input 4 stays visible either way.
    case eInputChannelStrip:
        // The right-hand member of a stereo pair is shown as its left.
        return key.mNumber < kInputs &&
               !((key.mNumber & 1) && rack && rack->GetInputConfiguration().IsPairStereo(key.mNumber / 2));
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return rack && rack->GetMixerConfiguration().DoesMixChannelExist(key);
    case eMainChannelStrip: return rack && rack->GetMixerConfiguration().IsMainChannelStripNumberValid(key.mNumber);
    case eFXReturnChannelStrip:
    case eDCAChannelStrip: return key.mNumber < kFXReturnsAndDCAs;
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return key.mNumber < kWedgesAndIEMs;
    default: return false;
    }
}

// Both members of a stereo input pair give true, since 4 / 2 and 5 / 2 both name pair 2. Callers
// that want the left one only must also use ChannelIsVisible. With no rack, every input counts as
// mono.
bool cIPCtlrUIUtility::IsStereoOrMain(sChannelStripKey key)
{
    switch (int(key.mType)) {
    case eMainChannelStrip:
    case eStereoGroupChannelStrip:
    case eStereoAuxChannelStrip:
    case eStereoFXSendChannelStrip:
    case eStereoMatrixChannelStrip:
    case eStereoIEMChannelStrip: return true;
    case eInputChannelStrip: {
        const cStageBoxDiscoveryObjectBase* rack = Rack();
        return rack && rack->GetInputConfiguration().IsPairStereo(key.mNumber / 2);
    }
    default: return false;
    }
}

// A null setting is not visible, but a setting that names no channel is, because nothing it refers
// to can be absent.
bool cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(const cSoftSetting* setting)
{
    if (!setting)
        return false;
    // Gives null for settings that carry no channel, which the cases below treat as visible.
    const auto* channelBased = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
    switch (setting->GetFunction()) {
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionPAFL:
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
    case eSoftFunctionTalkbackAssign:
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn: return !channelBased || ChannelIsVisible(channelBased->GetChannel());
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown: {
        if (!channelBased)
            return true;
        if (!ChannelIsVisible(channelBased->GetChannel()))
            return false;
        // A send depends on two channels: the source was checked above, and the destination must
        // exist too.
        const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(setting);
        return !send || ChannelIsVisible(send->GetDestination());
    }
    default: return true;
    }
}

// The controlled channel must exist, and so must the receiving mix if there is one.
bool cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting* setting)
{
    if (!setting || !ChannelIsVisible(setting->GetChannelStripKey()))
        return false;
    const sChannelStripKey& mix = setting->GetReceiveChannelStripKey();
    // A default key means that no mix is assigned. It is tested first so that a plain level
    // setting is not rejected for lacking a mix.
    return mix == sChannelStripKey() || ChannelIsVisible(mix);
}
