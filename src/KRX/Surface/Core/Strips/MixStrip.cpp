/*
 * Models a mix bus on the surface's strips: it links the bus's level, mute, assigns, meters,
 * matrix sends and preamp in the mix rack to this strip's parameters. Changes from the engine
 * arrive in EntrypointMessage, which stores them and tells the listeners; turns and presses arrive
 * in the Surface methods, which tell the other listeners and pass the value on through the
 * setters. SelectMixChannel fixes the current mix, whose number picks the entry of the matrix
 * tables that the fader, icons and sends rotary show. mFaderFollowsMainLevel says whether the
 * fader stands for the main level or for that send, so it has to be decided before a fader value
 * is sent out. RotaryDisplay works out what the lower display should show, and ShowRotaryDisplay
 * or Connect delivers it.
 */
#include "KRX/Surface/Core/Strips/MixStrip.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Patch/ChannelMapperDiscovery.h"
#include "KRX/Surface/Core/Patch/PatchExpanderStatus.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>
#include <cstring>

namespace MixStripFile {
// These are the ends of the level rotary range in the base, -40 to +10 dB. The span of 0x3200 over
// 50 dB makes 256 steps per dB, with 0 dB at 0x8000.
constexpr UWORD kSendLevelLower = 0x5800, kSendLevelUpper = 0x8A00;
constexpr int kDCAs = 24;
constexpr UBYTE kPanSegmentsUpper = 74;
// One output patch table searched for the strip's output, and how an entry is named.
struct sSocketIdSearch {
    cChannelMapperDiscovery::ePatchTable mTable;
    // Both ends are searched, so 0 and 31 cover 32 entries.
    int mFirst;
    int mLast;
    const char* mFormat;
    int mOffset; // added to the index for the shown number
    bool mSlashWhenStereo;
};
// The rows are tried from top to bottom and the first hit names the strip, so their order decides
// which socket is shown when an output is patched to several. One table can have two rows with
// different names: entry 13 of the fourth row reads "S-14", while entry 16 of the fifth reads
// "Zv5-1" because 16 - 15 = 1.
const sSocketIdSearch kSocketIdSearches[] = {
    {cChannelMapperDiscovery::eLocalOutputTable, 0, 31, "R-%d", 1, true},
    {cChannelMapperDiscovery::eCorvex1OutputTable, 0, 31, "Zv1-%d", 1, false},
    {cChannelMapperDiscovery::eCorvex2OutputTable, 0, 31, "Zv3-%d", 1, false},
    {cChannelMapperDiscovery::eGVekOutputTable, 0, 13, "S-%d", 1, true},
    {cChannelMapperDiscovery::eGVekOutputTable, 16, 47, "Zv5-%d", -15, false},
    {cChannelMapperDiscovery::eXqOutputTable, 0, 39, "M-%d", 1, false},
};
} // namespace MixStripFile

cMixStrip::cMixStrip(const char* name, UWORD numberOfParameters, sStripConfig config, cBankSwitcherManager* manager,
                     cStripRackContext* rack, cChannelMapperDiscovery* discovery,
                     const cPatchExpanderStatus* surfaceExpanders, const cPatchExpanderStatus* rackExpanders)
    : cChannelStripControl(name, numberOfParameters, false, config, manager, rack),
      mDiscovery(discovery),
      mSurfaceExpanders(surfaceExpanders),
      mRackExpanders(rackExpanders)
{
    if (mRack)
        mStereo = mRack->GetMixerConfiguration().IsMixChannelStereo(mConfig.mMixNumber);
    // Must follow the stereo lookup, because mStereo decides which source number is searched for
    // and whether a slash is added.
    SetSocketIDString();
}

cMixStrip::~cMixStrip() = default;

// The number alone is not enough, since mCurrentMixDSPChannel also holds the number of a selected
// DCA. With DCA number 3 selected, matrix 3 would match by number, and the type comparison is what
// rejects it.
bool cMixStrip::IsCurrentMatrix(UBYTE m) const
{
    return mCurrentMixChannelType == GetMixType(m) && mCurrentMixDSPChannel == m;
}

// Without a manager or a permissions object the answer is yes. A refusal also calls
// PermissionBlocked, so ask only when the user is really trying to make the change, and ask before
// anything is stored or sent.
bool cMixStrip::HasPermission(int permission)
{
    cStripPermissions* permissions = mManager ? mManager->GetPermissions() : nullptr;
    if (!permissions || permissions->GetCurrentUserPermission(eUserPermissions(permission)))
        return true;
    permissions->PermissionBlocked();
    return false;
}

// Links a parameter of a mix rack object to one of this strip, with the rack's prefix put before
// the object name, or nothing when there is no rack. Note the argument order: sync comes before
// twoWay here, but last in CreateAssignmentsUtility, and both convert silently if swapped.
void cMixStrip::LinkFromRack(const char* object, UWORD sourceParameter, UWORD stripParameter, bool sync,
                             bool twoWay, UBYTE remove)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof path, "%s%s", mRack ? mRack->GetMixRackPrefix() : "", object);
    CreateAssignmentsUtility(path, sourceParameter, mObjectName, stripParameter, twoWay, remove, sync ? 1 : 0);
}

// Most sources are a base number plus the mix number, so the strip's mix number must be final
// before this runs. The matrix sends and the PAFL link are made by their own methods.
void cMixStrip::CreateAssignments()
{
    const UWORD mix = mConfig.mMixNumber;
    LinkFromRack("Mix Mixer", UWORD(0x2000 + mix), M_MAIN_LEVEL, true, true);
    LinkFromRack("Mix Mixer", UWORD(0x2040 + mix), M_MUTE, true, true);
    // Linked one way: the strip shows this state but does not send it back.
    LinkFromRack("Mix Mixer", UWORD(0xAD78 + mix), M_MUTED_BY_DCA, true, false);
    // Each DCA has a block of 64 parameters with one entry per mix. For mix 3 and the second DCA,
    // k is 1 and the source is 0xA500 + 64 + 3 = 0xA543, linked to M_DCA_ASSIGN_1 + 1.
    for (int k = 0; k < MixStripFile::kDCAs; ++k)
        LinkFromRack("Mix Mixer", UWORD(0xA500 + 64 * k + mix), UWORD(M_DCA_ASSIGN_1 + k), true, true);
    LinkFromRack("Mix Mixer", UWORD(0xADB8 + mix), M_WEDGE_ASSIGN, true, true);
    LinkFromRack("Mix Mixer", UWORD(0xADF8 + mix), M_IEM_ASSIGN, true, true);
    // The surface's own meter repeater: no prefix.
    CreateAssignmentsUtility("Metering Repeater", UWORD(0x15D7 + mix), mObjectName, M_METER_MONO_LEFT, false, 0, 0);
    CreateAssignmentsUtility("Metering Repeater", UWORD(0x18E7 + mix), mObjectName, M_PEAK_MONO_LEFT, false, 0, 1);
    // The right side lies one parameter after the left: a stereo strip on mix 4 takes its meters
    // from 0x15DB and 0x15DC. A mono strip must not link it, as that entry is not its own.
    if (mStereo) {
        CreateAssignmentsUtility("Metering Repeater", UWORD(0x15D8 + mix), mObjectName, M_METER_RIGHT, false, 0, 0);
        CreateAssignmentsUtility("Metering Repeater", UWORD(0x18E8 + mix), mObjectName, M_PEAK_RIGHT, false, 0, 1);
    }
    CreateAssignmentsUtility("Metering Repeater", UWORD(0x1697 + mix), mObjectName, M_COMPRESSOR_REDUCTION, false, 0,
                             0);
    LinkFromRack("Scene safe manager", UWORD(0x1960 + mix), M_MAIN_SCENE_SAFE, true, true);
    LinkFromRack("Channel Mapper", UWORD(0x101B + mix), M_TALKBACK_ASSIGN, true, true);
    // Stands before the return for FX sends, so those strips get their preamp or trim link too.
    CreatePreAmpAssignments(0);
    if (IsFXSend())
        return; // FX sends have no compressor
    char compressor[sParameterLinkingCommand::kPathSize];
    // Object names count from 1 with two digits, so mix 0 looks for "Compressor, Mix Channel 01 -
    // Intermediate".
    std::snprintf(compressor, sizeof compressor, "Compressor, Mix Channel %02d - Intermediate", mix + 1);
    LinkFromRack(compressor, 0x1000, M_COMPRESSOR_THRESHOLD, true, true);
    // One way, unlike the threshold: the strip takes the enabled state but does not set it through
    // this link.
    LinkFromRack(compressor, 0x1007, M_COMPRESSOR_ENABLED, true, false);
}

// Links this mix's sends to the mono and stereo matrices. The number of matrices comes from the
// rack's configuration, so without a rack nothing is linked.
void cMixStrip::CreateMatrixAssignments()
{
    if (!mRack)
        return;
    const sMixerConfigurationSettings& mixer = mRack->GetMixerConfiguration();
    const UWORD mix = mConfig.mMixNumber;
    auto matrix = [&](eChannelStripType type, int count) {
        for (int n = 0; n < count; ++n) {
            // The matrix's own mix number, not its place n among the matrices, indexes both the
            // engine's block of 64 and this strip's tables. Mix 2 feeding the matrix with mix
            // number 10 uses level 0x8280 + 128 + 10 = 0x830A and stores it in entry 10.
            const UWORD e = mixer.GetNumberOfMixChannel(type, UBYTE(n));
            LinkFromRack("Mix Mixer", UWORD(0x8280 + 64 * mix + e), UWORD(M_MATRIX_LEVEL + e), true, true);
            LinkFromRack("Mix Mixer", UWORD(0x6280 + 64 * mix + e), UWORD(M_MATRIX_ON + e), true, true);
            LinkFromRack("Mix Mixer", UWORD(0x7280 + 64 * mix + e), UWORD(M_MATRIX_PRE + e), true, true);
            // Just the stereo matrices get a pan link, as a send to a mono matrix has no left and
            // right to place it between.
            if (type == eStereoMatrixChannelStrip)
                LinkFromRack("Mix Mixer", UWORD(0x9280 + 64 * mix + e), UWORD(M_MATRIX_PAN + e), true, true);
        }
    };
    matrix(eMonoMatrixChannelStrip, mixer.mNumberOfMonoMatrices);
    matrix(eStereoMatrixChannelStrip, mixer.mNumberOfStereoMatrices);
}

// Each mix has ten entries, so paflNumber has to stay within 0 to 9 or it reaches into the next
// mix. Mix 3 with number 2 gives 0xA280 + 30 + 2 = 0xA2A0.
void cMixStrip::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    LinkFromRack("Mix Mixer", UWORD(0xA280 + 10 * mConfig.mMixNumber + paflNumber), M_PAFL, true, true, remove);
}

// Finds what feeds the mix's external input and ties M_PREAMP_LEVEL to it: the gain of an analogue
// socket if there is one, otherwise the trim of the strip's digital attenuator. The socket's scene
// safe is linked as well. The source is looked up afresh on each call, so an unlink reaches the
// old objects only while mDiscovery still reports the old source.
void cMixStrip::CreatePreAmpAssignments(UBYTE remove)
{
    // Both flags are worked out again below. The rotary code reads them to choose between gain,
    // trim and a dark display, so they must match the source even when this call removes a link.
    mNoPreampSource = false;
    mPreampHasGain = false;
    const sAudioSource source =
        mDiscovery ? mDiscovery->GetExternalAudioSourceFromMixNumber(mConfig.mMixNumber) : sAudioSource();
    const int n = source.mNumber;
    const char* prefix = mRack ? mRack->GetMixRackPrefix() : "";
    char preamp[sParameterLinkingCommand::kPathSize] = {};
    char right[sParameterLinkingCommand::kPathSize] = {};
    const char* preampFormat = nullptr;
    const char* preampPrefix = "";
    int preampNumber = 0;
    // The scene safe link of the socket, when it has one.
    const char* safePrefix = nullptr;
    const char* safeManager = nullptr;
    UWORD safeBase = 0;
    int safeChannel = 0;
    // The callers work out the card before the range has been tested. Port 9 gives (9 - 12) / 8 =
    // 0, which looks like a real card, so inRange has to be checked before the card is asked
    // about.
    auto expander = [&](const cPatchExpanderStatus* status, UBYTE device, int card, bool inRange) {
        // 1 analogue, 2 digital, 0 neither or not there.
        if (!status || !inRange || !status->IsDeviceConnected(device))
            return 0;
        if (status->IsAnalogueInputCard(device, UBYTE(card)))
            return 1;
        return status->IsDigitalInputCard(device, UBYTE(card)) ? 2 : 0;
    };
    // Switching on the int lets the plain numbers 12 to 19 stand as cases beside the enumerators.
    switch (static_cast<int>(source.meType)) {
    case eAudioSourceLocalSocket:
        // Socket numbers count from 0 and object names from 1, so source 0 is "Number 01". A
        // number past 63 sets neither a preamp nor a scene safe, and the strip falls back to the
        // trim.
        if (n <= 63) {
            preampPrefix = prefix, preampFormat = "StageBox Analogue Input, Number %02d", preampNumber = n + 1;
            safePrefix = prefix, safeManager = "Scene safe manager", safeBase = 0x1D6B, safeChannel = n;
        }
        break;
    case eAudioSourceNetworkPort:
        if (n <= 7) {
            preampFormat = "Surface Analogue Input, Number %02d", preampNumber = n + 1;
            // The surface's own objects take no rack prefix. Ports 0 to 7 are its fixed inputs and
            // 12 to 43 are four cards of eight: port 20 is on card 1, has preamp number 20 - 11 =
            // 9 and scene safe channel 20 - 12 = 8. Ports 8 to 11 match neither branch and get the
            // trim.
            safePrefix = "", safeManager = "Surface Scene Safe Manager", safeBase = 0x107F, safeChannel = n;
        } else if (const int kind = expander(mSurfaceExpanders, 0, (n - 12) / 8, n >= 12 && n <= 43)) {
            // A digital card has no analogue gain, so it leaves the format unset and ends with the
            // trim, but its scene safe is still linked.
            if (kind == 1)
                preampFormat = "Surface Corvex Analogue Input, Number %02d", preampNumber = n - 11;
            safePrefix = "", safeManager = "Surface Scene Safe Manager", safeBase = 0x1087, safeChannel = n - 12;
        }
        break;
    case eAudioSourceExpander1:
    case eAudioSourceExpander2: {
        const bool second = source.meType == eAudioSourceExpander2;
        // The second expander continues the first one's numbering: its input 0 is preamp 33, and
        // its scene safe base lies 32 above the first one's, 0x1DCB against 0x1DAB.
        if (const int kind = expander(mRackExpanders, second ? 1 : 0, n / 8, n <= 31)) {
            if (kind == 1) {
                preampPrefix = prefix, preampFormat = "StageBox Corvex Analogue Input, Number %02d";
                preampNumber = n + (second ? 33 : 1);
            }
            safePrefix = prefix, safeManager = "Scene safe manager", safeBase = second ? 0x1DCB : 0x1DAB;
            safeChannel = n;
        }
        break;
    }
    case eAudioSourceIOPort1: case eAudioSourceIOPort2: case eAudioSourceIOPort3:
    case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19:
    case eAudioSourceFXOutput: case eAudioSourceMonitorDSP:
        break; // a trim
    case eAudioSourceNone:
        mNoPreampSource = true;
        break;
    // An unknown type is logged and then handled like no source, so no preamp or trim is linked
    // for it.
    default:
        QZ_ERROR("Invalid source type AudioSource.mSourceType = %d", static_cast<int>(source.meType));
        mNoPreampSource = true;
        break;
    }
    // From here on the format is the one sign that an analogue preamp was found.
    mPreampHasGain = preampFormat != nullptr;
    // Done before the return for a missing source, so that mPreampSafeLinked is cleared in that
    // case as well.
    if (safeManager)
        LinkIOCardSceneSafe(safePrefix, safeManager, safeBase, UBYTE(safeChannel), remove);
    else
        mPreampSafeLinked = false;
    if (mNoPreampSource)
        return;
    if (mPreampHasGain) {
        // The prefix, then the numbered object name, cut at the path size.
        auto path = [&](char* buffer, int number) {
            // snprintf returns the length it wanted to write, which can exceed the buffer. Without
            // the clamp below, the size left for the second call would go negative and turn into a
            // huge size_t.
            int used = std::snprintf(buffer, sParameterLinkingCommand::kPathSize, "%s", preampPrefix);
            if (used < 0 || used >= sParameterLinkingCommand::kPathSize)
                used = sParameterLinkingCommand::kPathSize - 1;
            std::snprintf(buffer + used, size_t(sParameterLinkingCommand::kPathSize - used), preampFormat, number);
        };
        path(preamp, preampNumber);
        CreateAssignmentsUtility(preamp, 0x1001, mObjectName, M_PREAMP_LEVEL, true, remove, 1);
        // A stereo strip drives two neighbouring sockets from one value. The right preamp is
        // linked from the strip's own M_PREAMP_LEVEL with sync 0, while the left one is the source
        // of the value.
        if (mStereo) {
            path(right, preampNumber + 1);
            CreateAssignmentsUtility(mObjectName, M_PREAMP_LEVEL, right, 0x1001, true, remove, 0);
        }
    } else {
        const sMixerConfigurationSettings& mixer = mRack->GetMixerConfiguration();
        const QByteArray type = mixer.GetChannelStripTypeNameFromMixNumber(mConfig.mMixNumber).toLatin1();
        std::snprintf(preamp, sizeof preamp, "%sDigital Attenuator, %s Channel %02d %s", prefix, type.constData(),
                      mixer.GetChannelStripTypeNumberFromMixNumber(mConfig.mMixNumber) + 1, mStereo ? "Left" : "");
        CreateAssignmentsUtility(preamp, 0x1000, mObjectName, M_PREAMP_LEVEL, true, remove, 1);
    }
    // The rotary's range is set only when a link is made; an unlink leaves the listeners' range as
    // it was.
    if (remove == 0) {
        if (mPreampHasGain)
            UpdateListenersGainRotaryRange(nullptr, kPreampGainLower, kPreampGainUpper);
        else
            UpdateListenersGainRotaryRange(nullptr, kTrimLower, kTrimUpper);
    }
}

void cMixStrip::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    if (mix == mConfig.mMixNumber)
        CreatePreAmpAssignments(remove);
    // With no source there is no gain or trim to show, so the display, colour and name are blanked
    // here. When there is a source, the display is painted once its value arrives as an
    // M_PREAMP_LEVEL message.
    if (mNoPreampSource && mManager && mManager->GetRotaryFunction() == eRotaryFunctionGainTrim) {
        UpdateListenersLowerDisplay(eLowerDisplayOff, 0);
        mRotaryColour = eRGBLEDOff;
        mRotaryFunctionName[0] = '\0';
        UpdateListenersRotaryColour();
        UpdateListenersRotaryFunctionName();
    }
}

// Searches the output patch tables for the socket this strip is patched to and builds its short
// name. The text stays blank without a discovery object or when no entry matches.
void cMixStrip::SetSocketIDString()
{
    std::strcpy(mSocketIdString, "      ");
    if (!mDiscovery)
        return;
    // A stereo strip occupies two source numbers and is looked up by its left one: stereo strip 3
    // is searched for as source 6.
    const sAudioSource wanted(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(mConfig.mType),
                              UWORD(mStereo ? 2 * mConfig.mNumber : mConfig.mNumber));
    for (const auto& search : MixStripFile::kSocketIdSearches) {
        for (int i = search.mFirst; i <= search.mLast; ++i) {
            if (mDiscovery->GetEntry(search.mTable, i) != wanted)
                continue;
            std::snprintf(mSocketIdString, sizeof mSocketIdString, search.mFormat, i + search.mOffset);
            // The limit for strncat is the room left without the terminator: "S-14" leaves 8 - 4 -
            // 1 = 3 characters.
            if (mStereo && search.mSlashWhenStereo)
                std::strncat(mSocketIdString, "/", sizeof mSocketIdString - std::strlen(mSocketIdString) - 1);
            return;
        }
    }
}

void cMixStrip::SurfaceGainRotary(UWORD value, cChannelListener* listener)
{
    // Permission is needed just for a real preamp gain, with a different right for a group than
    // for other mixes; the trim is free. A refused turn is neither stored nor shown on the other
    // strips.
    if (mPreampHasGain && !HasPermission(IsGroup() ? eUP_InputPreamp : eUP_MixExtIp))
        return;
    UpdateListenersGainRotary(listener, value);
    SetPreAmp(value);
    if (mPreampHasGain)
        UpdateListenersLowerDisplay(eLowerDisplayGain,
                                    CCValueToSegmentCount(kPreampGainLower, kPreampGainUpper, value, false));
    else if (mNoPreampSource)
        UpdateListenersLowerDisplay(eLowerDisplayOff, 0);
    else
        UpdateListenersLowerDisplay(eLowerDisplayTrim, CCValueToSegmentCount(kTrimLower, kTrimUpper, value, false));
}

// The base handles the move first. The value then also becomes the send to the current matrix, but
// only if the fader stands for a send. The matrix check matters because the current number may
// belong to a DCA, and would then overwrite the send to an unrelated matrix.
void cMixStrip::SurfaceFader(UWORD value, cChannelListener* listener)
{
    cChannelStripControl::SurfaceFader(value, listener);
    if (IsMatrix() || mFaderFollowsMainLevel || !CurrentMixIsMatrix())
        return;
    SetMatrixGain(value, mCurrentMixDSPChannel);
}

void cMixStrip::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    // Told to the other strips before the checks, so their rotaries follow even when the turn
    // changes no send.
    UpdateListenersSORRotary(listener, value);
    if (IsFXSend() || IsMatrix() || !CurrentMixIsMatrix())
        return;
    SetMatrixGain(value, mCurrentMixDSPChannel);
    UpdateListenersLowerDisplay(eLowerDisplayLevel, CCValueToSegmentCount(MixStripFile::kSendLevelLower,
                                                                          MixStripFile::kSendLevelUpper, value, true));
    DisplayGainValueText(listener, value);
}

// Moves the fader between main level and send when the setting changes. Turning it on always
// brings back the main level; turning it off shows the send only if the rotaries are not already
// used for sends and a matrix is selected. Otherwise the fader stays as it is.
void cMixStrip::NoSendsOnFadersChanged()
{
    if (mManager && mManager->GetNoSendsOnFaders()) {
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
    } else if (mManager && mManager->GetRotaryFunction() != eRotaryFunctionSendsOnRotaries && CurrentMixIsMatrix() &&
               mCurrentMixDSPChannel < kMixes) {
        mFaderFollowsMainLevel = false;
        UpdateListenersFader(nullptr, mMatrixGain[mCurrentMixDSPChannel]);
    }
}

// Either setting, no sends on faders or sends on rotaries, keeps the fader on the main level
// whatever the caller asks for. The result goes into mFaderFollowsMainLevel, which the callers
// read straight afterwards to pick the fader value.
void cMixStrip::DecideFader(bool sendShown)
{
    const bool offFaders = mManager && (mManager->GetNoSendsOnFaders() ||
                                        mManager->GetRotaryFunction() == eRotaryFunctionSendsOnRotaries);
    mFaderFollowsMainLevel = offFaders || !sendShown;
}

void cMixStrip::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    cChannelStripControl::SelectMixChannel(type, number, dspChannel);
    // Sends on rotaries: the rotary shows the send to a selected matrix, and
    // goes dark for any other mix so it never shows a stale send.
    if (RotaryFunction() == eRotaryFunctionSendsOnRotaries && !IsFXSend() && !IsMatrix())
        ShowRotaryDisplay(RotaryDisplay(eRotaryFunctionSendsOnRotaries));
    // Read after the base call, which is handed the new selection; before it, this could still be
    // the previous mix.
    const UBYTE m = mCurrentMixDSPChannel;
    switch (type) {
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: {
        // A number outside the matrix tables leaves the icons and the fader as they were.
        if (m >= kMixes)
            return;
        UpdateListenersMixChannelIcon(type);
        UpdateListenersOnIcon(mMatrixAssign[m]);
        DecideFader(!IsMatrix());
        UpdateListenersFader(nullptr, mFaderFollowsMainLevel ? mMainLevel : mMatrixGain[m]);
        UpdateListenersSORRotary(nullptr, mMatrixGain[m]);
        UpdateListenersPreIcon(mMatrixPre[m]);
        const eChannelStripShiftMode mode = mIsCurrentMix ? eShiftMode1 : eShiftMode0;
        UpdateListenersMixAssignMode(mode);
        UpdateListenersPrePostMode(mode);
        break;
    }
    // These mixes have an on state but no send level or pre switch here, so the fader goes back to
    // the main level and the pre icon is turned off.
    case eDCAChannelStrip:
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip:
        UpdateListenersMixChannelIcon(type);
        UpdateListenersOnIcon(type == eDCAChannelStrip ? GetDCAAssign(m)
                              : type == eMonoWedgeChannelStrip ? mWedgeAssign
                                                               : mIEMAssign);
        UpdateListenersMixAssignMode(eShiftMode0);
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
        UpdateListenersPreIcon(false);
        UpdateListenersPrePostMode(eShiftMode2);
        break;
    default: break;
    }
}

int cMixStrip::RotaryFunction() const
{
    return mManager ? int(mManager->GetRotaryFunction()) : int(eRotaryFunctionGainTrim);
}

// Works out type, segments, colour and name for a rotary function without telling any listener, so
// it serves both a broadcast and a single new listener. A function that does not apply, such as
// pan on a strip without one or gain with no source, returns the default sRotaryDisplay.
cMixStrip::sRotaryDisplay cMixStrip::RotaryDisplay(int function)
{
    using MixStripFile::kSendLevelLower;
    using MixStripFile::kSendLevelUpper;
    sRotaryDisplay d;
    if (function == eRotaryFunctionGainTrim) {
        if (mPreampHasGain)
            d = {eLowerDisplayGain, CCValueToSegmentCount(kPreampGainLower, kPreampGainUpper, mPreampLevel, false),
                 eRGBLEDRed, "Gain"};
        else if (!mNoPreampSource)
            d = {eLowerDisplayTrim, CCValueToSegmentCount(kTrimLower, kTrimUpper, mPreampLevel, false), eRGBLEDYellow,
                 "Trim"};
    } else if (function == eRotaryFunctionPan) {
        UWORD pan = 0;
        if (GetPanValue(pan))
            d = {eLowerDisplayPan, CCValueToSegmentCount(0, 75, pan, false), eRGBLEDYellow,
                 IsBalance() ? "Balance" : "Pan"};
    } else if (function >= eRotaryFunctionCustom1 && function <= eRotaryFunctionCustom4) {
        // The four custom functions follow one another, so the difference is the rotary's id:
        // eRotaryFunctionCustom3 gives 2.
        const eCustomRotaryId id = eCustomRotaryId(function - eRotaryFunctionCustom1);
        const eRGBLEDColours colour = mManager ? mManager->GetCustomRotaryColour(id) : eRGBLEDOff;
        const eCustomRotaryMode mode = CustomRotaryMode(id);
        if (mode == eCustomRotaryChannelLevel)
            d = {eLowerDisplayLevel, CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, mMainLevel, true), colour,
                 "Level"};
        else if (mode == eCustomRotaryCompressorThreshold && !IsFXSend())
            d = {eLowerDisplayGeneric,
                 CCValueToSegmentCount(kThresholdLower, kThresholdUpper, mCompressorThreshold, false), colour,
                 "Thresh"};
    } else if (function == eRotaryFunctionSendsOnRotaries) {
        const UBYTE m = mCurrentMixDSPChannel;
        // Each condition guards the table read: FX sends and matrices have no send to show, and
        // the current number is a valid index only when the current mix is a matrix.
        if (!IsFXSend() && !IsMatrix() && CurrentMixIsMatrix() && m < kMixes)
            d = {eLowerDisplayLevel, CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, mMatrixGain[m], true),
                 mManager ? eRGBLEDColours(mManager->GetChannelColour(mCurrentMixChannelType, mCurrentMixNumber))
                          : eRGBLEDOff,
                 "Send"};
    }
    return d;
}

// Colour and name are stored before the two broadcasts, which take no arguments and so depend on
// the members. The name is cut to eight characters; "Balance" fits with one to spare.
void cMixStrip::ShowRotaryDisplay(const sRotaryDisplay& display)
{
    UpdateListenersLowerDisplay(display.mType, display.mSegments);
    mRotaryColour = display.mColour;
    std::snprintf(mRotaryFunctionName, sizeof mRotaryFunctionName, "%s", display.mName);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

// Brings one newly connected listener up to date by calling it directly, so the strips already
// connected are not redrawn. The choices must match SelectMixChannel, or a strip connected later
// would show something else than its neighbours.
void cMixStrip::Connect(cChannelListener* listener)
{
    cChannelStripControl::Connect(listener);
    if (!listener)
        return;
    const sRotaryDisplay display = RotaryDisplay(RotaryFunction());
    listener->SetLowerDisplay(display.mType, display.mSegments);
    mRotaryColour = display.mColour;
    std::snprintf(mRotaryFunctionName, sizeof mRotaryFunctionName, "%s", display.mName);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    listener->SetGainRotary(mPreampLevel);
    UWORD pan = 0;
    // A strip without a pan value sets the rotary to 0 rather than leaving the previous channel's
    // position on it.
    listener->SetPanRotary(GetPanValue(pan) ? pan : 0);
    if (!IsFXSend()) {
        for (int id = 0; id < 4; ++id) {
            if (CustomRotaryMode(id) != eCustomRotaryCompressorThreshold)
                continue;
            // The range goes out before the value, in the same order as in NewRotaryMode.
            listener->SetCustomRotaryRange(eCustomRotaryId(id), kThresholdLower, kThresholdUpper, false);
            listener->SetCustomRotaryValue(eCustomRotaryId(id), mCompressorThreshold);
        }
    }
    const UBYTE m = mCurrentMixDSPChannel;
    switch (mCurrentMixChannelType) {
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: {
        if (m >= kMixes)
            break;
        listener->SetMixChannelIcon(mCurrentMixChannelType);
        listener->SetOnIcon(mMatrixAssign[m]);
        DecideFader(!IsMatrix());
        listener->SetFader(mFaderFollowsMainLevel ? mMainLevel : mMatrixGain[m]);
        listener->SetSORRotary(mMatrixGain[m]);
        listener->SetPreIcon(mMatrixPre[m]);
        const eChannelStripShiftMode mode = mIsCurrentMix ? eShiftMode1 : eShiftMode0;
        listener->SetMixAssignMode(mode);
        listener->SetPrePostMode(mode);
        break;
    }
    case eDCAChannelStrip:
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip:
        listener->SetMixChannelIcon(mCurrentMixChannelType);
        listener->SetOnIcon(mCurrentMixChannelType == eDCAChannelStrip        ? GetDCAAssign(m)
                            : mCurrentMixChannelType == eMonoWedgeChannelStrip ? mWedgeAssign
                                                                               : mIEMAssign);
        listener->SetMixAssignMode(eShiftMode0);
        mFaderFollowsMainLevel = true;
        listener->SetFader(mMainLevel);
        listener->SetPreIcon(false);
        listener->SetPrePostMode(eShiftMode2);
        break;
    default: break;
    }
}

// Repaints the lower display for the new function, then settles the fader. Sends on rotaries moves
// the sends off the fader, so it returns to the main level; any other function gives it the send
// again if a matrix is selected and sends on faders are allowed.
void cMixStrip::RotaryFunctionChange()
{
    const int function = RotaryFunction();
    ShowRotaryDisplay(RotaryDisplay(function));
    const UBYTE m = mCurrentMixDSPChannel;
    if (function == eRotaryFunctionSendsOnRotaries) {
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
    } else if (!IsFXSend() && !IsMatrix() && !(mManager && mManager->GetNoSendsOnFaders()) && CurrentMixIsMatrix() &&
               m < kMixes) {
        mFaderFollowsMainLevel = false;
        UpdateListenersFader(nullptr, mMatrixGain[m]);
    }
}

void cMixStrip::NewRotaryMode(eCustomRotaryId id)
{
    const eCustomRotaryMode mode = CustomRotaryMode(id);
    const bool current = mManager && mManager->IsCustomRotarySelected(id);
    if (mode == eCustomRotaryChannelLevel) {
        UpdateListenersCustomRotaryRange(id, kLevelRotaryLower, kLevelRotaryUpper, true);
        UpdateListenersCustomRotaryValue(id, nullptr, mMainLevel);
    } else if (mode == eCustomRotaryCompressorThreshold && !IsFXSend()) {
        UpdateListenersCustomRotaryRange(id, kThresholdLower, kThresholdUpper, false);
        UpdateListenersCustomRotaryValue(id, nullptr, mCompressorThreshold);
    }
    // The lower display is shared by all rotary functions, so it is repainted only if this custom
    // rotary is the selected one.
    if (current)
        ShowRotaryDisplay(RotaryDisplay(eRotaryFunctionCustom1 + id));
}

// The base call handles what is common to all strips; the rest applies to the compressor threshold
// alone. The right depends on whether the mix is a group, and a refusal stops before the threshold
// is stored or sent.
void cMixStrip::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    cChannelStripControl::SurfaceCustomRotaryValue(id, value, listener);
    if (CustomRotaryMode(id) != eCustomRotaryCompressorThreshold || IsFXSend())
        return;
    if (!HasPermission(IsGroup() ? eUP_InputDynamics : eUP_MixCompressor))
        return;
    SetCompressorThreshold(value);
    UpdateListenersLowerDisplay(eLowerDisplayGeneric,
                                CCValueToSegmentCount(kThresholdLower, kThresholdUpper, value, false));
    DisplayGainValueText(listener, value);
    // The threshold may sit on more than one custom rotary, so the others are told the new value
    // too.
    UpdateListenersOtherCustomRotaryValue(id, eCustomRotaryCompressorThreshold, value);
}

// The pressed state is ignored: each accepted press flips the stored assign. When the press is
// refused, the listener gets the stored state back so its key does not show a change that never
// happened.
void cMixStrip::SurfaceTalkback(bool, cChannelListener* listener)
{
    if (!HasPermission(eUP_AudioSettings)) {
        if (listener)
            listener->SetMix(mTalkbackAssigned);
        return;
    }
    if (IsFXSend()) {
        if (listener)
            listener->SetMix(false);
        return;
    }
    mTalkbackAssigned = !mTalkbackAssigned;
    InformUBYTE(M_TALKBACK_ASSIGN, mTalkbackAssigned ? 1 : 0);
    UpdateListenersMix(listener, mTalkbackAssigned);
}

// This setter and the two below leave the listeners alone, so the caller has to update whatever is
// shown. The links from CreateMatrixAssignments carry the value to the rack.
void cMixStrip::SetMatrixAssign(bool on, UBYTE m)
{
    StoreAssign(mMatrixAssign, kMixes, m, on, M_MATRIX_ON);
}

void cMixStrip::SetMatrixGain(UWORD value, UBYTE m)
{
    StoreWord(mMatrixGain, kMixes, m, value, M_MATRIX_LEVEL);
}

void cMixStrip::SetMatrixPan(UWORD value, UBYTE m)
{
    StoreWord(mMatrixPan, kMixes, m, value, M_MATRIX_PAN);
}

void cMixStrip::SetCompressorThreshold(UWORD value)
{
    mCompressorThreshold = value;
    InformUWORD(M_COMPRESSOR_THRESHOLD, value);
}

void cMixStrip::SetOutputBalance(UWORD value)
{
    mOutputBalance = value;
    InformUWORD(M_OUTPUT_BALANCE, value);
}

// Checks the range of the number but not the kind of mix, so the caller must make sure a matrix is
// selected; with a DCA selected, the number would name an unrelated matrix.
void cMixStrip::ToggleMatrixOn()
{
    const UBYTE m = mCurrentMixDSPChannel;
    if (m >= kMixes)
        return;
    mMatrixAssign[m] = !mMatrixAssign[m];
    InformUBYTE(UWORD(M_MATRIX_ON + m), mMatrixAssign[m] ? 1 : 0);
    UpdateListenersOnIcon(mMatrixAssign[m]);
}

void cMixStrip::ToggleMatrixPre()
{
    const UBYTE m = mCurrentMixDSPChannel;
    if (m >= kMixes)
        return;
    mMatrixPre[m] = !mMatrixPre[m];
    InformUBYTE(UWORD(M_MATRIX_PRE + m), mMatrixPre[m] ? 1 : 0);
    UpdateListenersPreIcon(mMatrixPre[m]);
}

// Takes the strip's own parameters and leaves the rest to the base. The branches rely on the order
// on, pre, level, pan, talkback: each compares with the start of the next block and gets the index
// by subtracting its own start. A block must therefore never be longer than its table.
void cMixStrip::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool isByte = (method >= M_MATRIX_ON && method < M_MATRIX_LEVEL) || method == M_TALKBACK_ASSIGN;
    const bool isWord = method == M_PREAMP_LEVEL || method == M_COMPRESSOR_THRESHOLD ||
                        (method >= M_MATRIX_LEVEL && method < M_TALKBACK_ASSIGN) || method == M_OUTPUT_BALANCE;
    if (!isByte && !isWord) {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    // A message too short for its value is dropped before any data is read: two bytes for a level,
    // pan or threshold, one for a switch.
    if (!RequireLength(message, isWord ? 2 : 1))
        return;
    const UWORD word = isWord ? message.GetDataBufferUWORD(0) : 0;
    const bool flag = !isWord && message.GetDataBufferUBYTE(0) != 0;
    if (method == M_PREAMP_LEVEL) {
        mPreampLevel = word;
        UpdateListenersGainRotary(nullptr, word);
        if (RotaryFunction() == eRotaryFunctionGainTrim)
            ShowRotaryDisplay(mPreampHasGain ? RotaryDisplay(eRotaryFunctionGainTrim)
                                             : sRotaryDisplay{eLowerDisplayTrim,
                                                              CCValueToSegmentCount(kTrimLower, kTrimUpper, word,
                                                                                    false),
                                                              eRGBLEDYellow, "Trim"});
    } else if (method == M_COMPRESSOR_THRESHOLD) {
        mCompressorThreshold = word;
        // Each custom rotary set to the threshold gets the value, but the lower display changes
        // only if that rotary is the selected function.
        for (int id = 0; id < 4; ++id) {
            if (CustomRotaryMode(id) != eCustomRotaryCompressorThreshold)
                continue;
            UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, word);
            if (RotaryFunction() == eRotaryFunctionCustom1 + id)
                UpdateListenersLowerDisplay(eLowerDisplayGeneric,
                                            CCValueToSegmentCount(kThresholdLower, kThresholdUpper, word, false));
        }
    } else if (method < M_MATRIX_PRE) {
        const UBYTE m = UBYTE(method - M_MATRIX_ON);
        mMatrixAssign[m] = flag;
        // The entry is stored for every matrix but shown only for the current one; the others
        // appear when SelectMixChannel picks them.
        if (IsCurrentMatrix(m))
            UpdateListenersOnIcon(flag);
    } else if (method < M_MATRIX_LEVEL) {
        const UBYTE m = UBYTE(method - M_MATRIX_PRE);
        mMatrixPre[m] = flag;
        if (IsCurrentMatrix(m))
            UpdateListenersPreIcon(flag);
    } else if (method < M_MATRIX_PAN) {
        const UBYTE m = UBYTE(method - M_MATRIX_LEVEL);
        mMatrixGain[m] = word;
        if (IsCurrentMatrix(m)) {
            const bool sendsOnRotaries =
                mManager && mManager->GetRotaryFunction() == eRotaryFunctionSendsOnRotaries;
            // The same two settings as in DecideFader keep the send off the fader; without this
            // test an engine change would pull a fader away from its main level.
            if (!(mManager && mManager->GetNoSendsOnFaders()) && !sendsOnRotaries)
                UpdateListenersFader(nullptr, word);
            UpdateListenersSORRotary(nullptr, word);
            if (sendsOnRotaries)
                UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                            CCValueToSegmentCount(MixStripFile::kSendLevelLower,
                                                                  MixStripFile::kSendLevelUpper, word, true));
        }
    } else if (method < M_TALKBACK_ASSIGN) {
        const UBYTE m = UBYTE(method - M_MATRIX_PAN);
        mMatrixPan[m] = word;
        if (IsCurrentMatrix(m)) {
            UpdateListenersPanRotary(nullptr, word);
            ShowPanSegments(word);
        }
    } else if (method == M_TALKBACK_ASSIGN) {
        mTalkbackAssigned = flag;
        // The mix keys show the talkback assign only while that mode is active; at other times the
        // value is just stored, so the keys keep their normal meaning.
        if (mManager && mManager->IsTalkbackAssignActive())
            UpdateListenersMix(nullptr, flag);
    } else {
        mOutputBalance = word;
        // A stereo matrix as the current mix has the pan rotary for its send.
        if (mCurrentMixChannelType != eStereoMatrixChannelStrip) {
            UpdateListenersPanRotary(nullptr, word);
            ShowPanSegments(word);
        }
    }
}

// A pan change may arrive while the lower display shows something else, such as the gain, and must
// not paint over it.
void cMixStrip::ShowPanSegments(UWORD value)
{
    if (RotaryFunction() == eRotaryFunctionPan)
        UpdateListenersLowerDisplay(eLowerDisplayPan,
                                    CCValueToSegmentCount(0, MixStripFile::kPanSegmentsUpper, value, false));
}
