/*
 * Runs one bank of channel strips, whose layers of assignments live in non-volatile storage.
 * ReloadStrips turns the stored keys into channel pointers in mLayerTable, and ShowStrip connects
 * each strip's listener to the channel of the layer it shows. Panel messages enter at
 * EntrypointMessage, are traced to a strip by FindStripParameter and go to its listener or the
 * manager; changes go out to linked objects through the Update methods. While mGEQMode is not 0, a
 * strip with a GEQ band sets that band's gain instead. Assign modes and held keys decide what a
 * select or mix key does.
 */
#include "KRX/Surface/Core/Strips/BankSwitcher.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"
#include "KRX/Surface/Core/Strips/StripMessaging.h"
#include "KRX/Surface/Core/Strips/StripPanelDrivers.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// One label per GEQ band, indexed by the band number from GetGEQIndex: band 0 is 31 Hz and band 27
// is 16 kHz. Each is padded to five characters, so the display text keeps its width.
const char* const cBankSwitcher::GEQ_FREQ_LABELS[kNumberOfGEQBands] = {
    " 31  ", " 40  ", " 50  ", " 63  ", " 80  ", " 100 ", " 125 ", " 160 ", " 200 ", " 250 ",
    " 315 ", " 400 ", " 500 ", " 630 ", " 800 ", " 1k  ", "1.25k", "1.6k ", " 2k  ", "2.5k ",
    "3.15k", " 4k  ", " 5k  ", "6.3k ", " 8k  ", " 10k ", "12.5k", " 16k ",
};

namespace BankSwitcherFile {
// Each per-strip parameter owns a block of this many consecutive method numbers, one per strip.
// The custom rotary bases show the step: 0x10E9 + 36 is 0x110D.
constexpr UWORD kStripSpacing = cBankSwitcher::kMaximumStrips;
// The per-strip bases in ascending order: a parameter belongs to the last base
// at or below it, when it lies within that base's block.
constexpr UWORD kStripBases[] = {
    cBankSwitcher::S_FADER,          cBankSwitcher::S_MUTE,
    cBankSwitcher::S_GAIN_ROTARY,    cBankSwitcher::S_GAIN_ROTARY_RANGE,
    cBankSwitcher::S_PAN_ROTARY,     cBankSwitcher::S_PAN_ROTARY_RANGE,
    0x10E9,                          0x110D,
    0x1131,                          0x1155,
    cBankSwitcher::S_SOR_ROTARY,     0x119D,
    0x11C1,                          0x11E5,
    0x1209,                          cBankSwitcher::S_SOR_ROTARY_RANGE,
    cBankSwitcher::S_METER,          cBankSwitcher::S_GATE_LED,
    cBankSwitcher::S_GR_METER,       cBankSwitcher::S_PAFL,
    cBankSwitcher::S_SELECT,         cBankSwitcher::S_MIX,
    cBankSwitcher::S_PREPOST_TOGGLE, cBankSwitcher::S_PRE_ICON,
    cBankSwitcher::S_PREPOST_MODE,   cBankSwitcher::S_ON_TOGGLE,
    cBankSwitcher::S_ON_ICON,        cBankSwitcher::S_MIX_ASSIGN_MODE,
    cBankSwitcher::S_DCA_MUTE_LED,   cBankSwitcher::S_DCA_GROUP,
    cBankSwitcher::S_SCENE_SAFE,     cBankSwitcher::S_FROZEN,
    cBankSwitcher::S_TEXT,           cBankSwitcher::S_COLOUR,
    cBankSwitcher::S_ROTARY_LED,     cBankSwitcher::S_CHANNEL_TYPE,
    cBankSwitcher::S_PEAKING,        cBankSwitcher::S_LOWER_DISPLAY,
};
// The SOR rotary's range: -40 to +10 dB, a level range.
constexpr UWORD kSORLower = 0x5800, kSORUpper = 0x8A00;
// Marks a fader whose position is not known yet. The first position that arrives differs from it
// and is therefore sent to the motor.
constexpr UWORD kNoPosition = 0xFFFF;
constexpr UWORD kInputs = 128;
constexpr UWORD kMaximumTextLength = 64;

struct sDefaultEntry {
    eChannelStripType mType;
    UBYTE mNumber;
};
// The middle and right banks of a blank image, entry by entry.
constexpr sDefaultEntry kMixBankDefaults[] = {
    {eMainChannelStrip, 0},        {eMainChannelStrip, 1},        {eMainChannelStrip, 2},
    {eMainChannelStrip, 3},        {eMainChannelStrip, 4},        {eMainChannelStrip, 5},
    {eMonoAuxChannelStrip, 0},     {eMonoAuxChannelStrip, 1},     {eMonoAuxChannelStrip, 2},
    {eMonoAuxChannelStrip, 3},     {eMonoAuxChannelStrip, 4},     {eMonoAuxChannelStrip, 5},
    {eStereoAuxChannelStrip, 0},   {eStereoAuxChannelStrip, 1},   {eStereoAuxChannelStrip, 2},
    {eStereoGroupChannelStrip, 0}, {eMonoFXSendChannelStrip, 0},  {eMonoFXSendChannelStrip, 1},
    {eMonoFXSendChannelStrip, 2},  {eMonoFXSendChannelStrip, 3},  {eFXReturnChannelStrip, 0},
    {eFXReturnChannelStrip, 1},    {eFXReturnChannelStrip, 2},    {eFXReturnChannelStrip, 3},
    {eInputChannelStrip, 46},      {eNoChannelStrip, 0},          {eNoChannelStrip, 0},
    {eNoChannelStrip, 0},          {eStereoMatrixChannelStrip, 0}, {eNoChannelStrip, 0},
    {eMonoWedgeChannelStrip, 0},   {eStereoIEMChannelStrip, 0},
};

// First and last GEQ band of page 1, then of page 2, by model and bank.
struct sGEQPages {
    eUnitType mModel;
    // One row per bank, indexed by eBank, each holding the first and last band of page 1 and then
    // of page 2. The pair 0, 0 means that the page has no bands on that bank.
    UBYTE mBands[3][4];
};
// Pages may overlap or repeat: in the first row of the second model, page 1 shows bands 0 to 11
// and page 2 bands 4 to 15. The third model repeats its pairs, as SetupGEQPages gives it a single
// page.
constexpr sGEQPages kGEQPages[] = {
    {eUnitTypeKestrowSurface, {{0, 11, 12, 23}, {0, 0, 0, 0}, {12, 15, 24, 27}}},
    {eUnitTypeLindaroSurface, {{0, 11, 4, 15}, {12, 19, 16, 23}, {20, 23, 24, 27}}},
    {eUnitTypeMavrelSurface, {{0, 11, 0, 11}, {12, 23, 12, 23}, {24, 27, 24, 27}}},
};
} // namespace BankSwitcherFile

// Both counts are limited before any storage is sized: the strip count to kMaximumStrips, which
// keeps each strip inside its method block, and the layer count to the manager's number of layers.
// Head guard, assignments, frozen layers and tail guard are allocated in that order, so the guards
// enclose the image they vouch for.
cBankSwitcher::cBankSwitcher(const char* name, cBankSwitcherManager* manager, cStripLEDDriver* ledDriver, eBank bank,
                             cStripDisplayDriver** displays, cNonVolatileStorageManager& storage,
                             UBYTE numberOfStrips, UBYTE stripOffset, UBYTE numberOfLayers,
                             cSurfaceChannelsInterface* channels)
    : cNetObject(name, kNumberOfParameters, true, false), mManager(manager), mLEDDriver(ledDriver), mBank(bank),
      mDisplays(displays), mNumberOfStrips(std::min(numberOfStrips, kMaximumStrips)), mStripOffset(stripOffset),
      mNumberOfLayers(std::min<UBYTE>(numberOfLayers, cBankSwitcherManager::kNumberOfLayers)), mChannels(channels)
{
    const ULONG entries = ULONG(mNumberOfLayers) * mNumberOfStrips;
    mHeadGuard = storage.Allocate<UWORD>();
    mAssignments = static_cast<sAssignment*>(storage.AllocateBBSRAM(ULONG(sizeof(sAssignment)) * entries));
    mFrozenLayers = static_cast<UBYTE*>(storage.AllocateBBSRAM(mNumberOfStrips));
    mTailGuard = storage.Allocate<UWORD>();
    // Wrong guards mean that the storage holds no valid image. Only the frozen layers get a
    // default here; the assignments wait for InitialEnquiryComplete, which finds the guards still
    // wrong and fills them.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kBankSwitcher)) {
        // The guards are written once the defaults are in, at the start.
        std::fill(mFrozenLayers, mFrozenLayers + mNumberOfStrips, kNotFrozen);
    }

    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const UBYTE surfaceStrip = UBYTE(mStripOffset + s);
        // One display serves four strips. With an offset of 12, strip 5 is surface strip 17 and
        // gets position 1 on display 4.
        cStripDisplayDriver* display = mDisplays ? mDisplays[surfaceStrip / 4] : nullptr;
        mListeners.emplace_back(
            new cChannelListener(this, s, surfaceStrip, display, UBYTE(surfaceStrip % 4), mLEDDriver));
    }
    mLayerTable.assign(entries, nullptr);
    mShownControls.assign(mNumberOfStrips, nullptr);
    mSelectLEDs.assign(mNumberOfStrips, false);
    mFaderPositions.assign(mNumberOfStrips, BankSwitcherFile::kNoPosition);
    mLastFaderPositions.assign(mNumberOfStrips, BankSwitcherFile::kNoPosition);
    // Until the channel selector reports them, the bands read 0 dB.
    std::fill(std::begin(mGEQBandGains), std::end(mGEQBandGains), UWORD(0x8000));
    SetupGEQPages();
}

cBankSwitcher::~cBankSwitcher()
{
    // The object leaves the network before its listeners are destroyed, because the message
    // handlers index mListeners by strip.
    Unregister();
    mLayerTable.clear();
    mListeners.clear();
}

void cBankSwitcher::SetupGEQPages()
{
    // Without a manager or hardware the model is eUnitTypeNone: it gets two pages, but no table
    // row matches and the bands stay 0, so GetGEQIndex finds no band.
    const eUnitType model = mManager && mManager->GetHardware() ? mManager->GetHardware()->GetUnitType()
                                                                : eUnitTypeNone;
    mGEQPages = model == eUnitTypeMavrelSurface ? 1 : 2;
    std::fill(std::begin(mGEQPageBands), std::end(mGEQPageBands), UBYTE(0));
    if (mBank > eBankRight)
        return;
    for (const BankSwitcherFile::sGEQPages& pages : BankSwitcherFile::kGEQPages)
        if (pages.mModel == model)
            std::copy(std::begin(pages.mBands[mBank]), std::end(pages.mBands[mBank]), mGEQPageBands);
}

// --- storage ---------------------------------------------------------------

bool cBankSwitcher::AreGuardsCorrect() const
{
    return *mHeadGuard == StorageGuards::kBankSwitcher.mHead && *mTailGuard == StorageGuards::kBankSwitcher.mTail;
}

// Call this only when the image between the guards is complete, since correct guards make the next
// start keep whatever is stored.
void cBankSwitcher::WriteGuards()
{
    cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kBankSwitcher);
}

cBankSwitcher::sAssignment* cBankSwitcher::Entry(UBYTE layer, UBYTE s) const
{
    // Entries run layer by layer: with 12 strips, layer 2 strip 3 is entry 2 * 12 + 3 = 27.
    // mLayerTable uses the same index.
    return &mAssignments[ULONG(layer) * mNumberOfStrips + s];
}

sChannelStripKey cBankSwitcher::GetAssignment(UBYTE layer, UBYTE s) const
{
    const sAssignment* entry = Entry(layer, s);
    return sChannelStripKey(eChannelStripType(entry->mType), entry->mNumber);
}

void cBankSwitcher::InitialiseChannelStripSettings()
{
    std::fill(mFrozenLayers, mFrozenLayers + mNumberOfStrips, kNotFrozen);
    for (ULONG k = 0; k < ULONG(mNumberOfLayers) * mNumberOfStrips; ++k) {
        mAssignments[k].mType = eNoChannelStrip;
        mAssignments[k].mNumber = 0;
    }
}

void cBankSwitcher::ResetChannelStripSettings()
{
    InitialiseChannelStripSettings();
    const ULONG entries = ULONG(mNumberOfLayers) * mNumberOfStrips;
    if (mBank == eBankLeft) {
        // Inputs in order, one strip per stereo pair.
        const sInputConfigurationSettings* inputs =
            mManager && mManager->GetRack() ? &mManager->GetRack()->GetInputConfiguration() : nullptr;
        UWORD input = 0;
        // If inputs 0 and 1 are a stereo pair, strip 0 takes input 0 and strip 1 takes input 2.
        // Pairs start on an even input, hence the even test; without a rack the inputs count as
        // mono.
        for (ULONG k = 0; k < entries && input < BankSwitcherFile::kInputs; ++k) {
            mAssignments[k].mType = eInputChannelStrip;
            mAssignments[k].mNumber = UBYTE(input);
            const bool pairStereo = inputs && input % 2 == 0 && inputs->IsPairStereo(input / 2);
            input = UWORD(input + (pairStereo ? 2 : 1));
        }
        return;
    }
    // Any bank but the left gets the same 32 entries, counted through the layers: with 12 strips,
    // entry 12 is the first strip of the second layer. Entries past the table stay unassigned.
    const ULONG defaults = sizeof(BankSwitcherFile::kMixBankDefaults) / sizeof(BankSwitcherFile::kMixBankDefaults[0]);
    for (ULONG k = 0; k < entries && k < defaults; ++k) {
        mAssignments[k].mType = BankSwitcherFile::kMixBankDefaults[k].mType;
        mAssignments[k].mNumber = BankSwitcherFile::kMixBankDefaults[k].mNumber;
    }
}

// --- start -----------------------------------------------------------------

void cBankSwitcher::InitialEnquiryComplete()
{
    // The defaults are written before the guards, so that a power loss in between leaves the
    // guards wrong and the next start fills the defaults again. The strips are loaded after that,
    // from an image that is complete either way.
    if (!AreGuardsCorrect()) {
        ResetChannelStripSettings();
        WriteGuards();
    }
    CreateAssignments();
    ReloadStrips();
    InformOtherObjectsOfChannelStripSettings();
    CreateGEQAssignments();
}

void cBankSwitcher::Link(const char* source, UWORD sourceParameter, const char* destination,
                         UWORD destinationParameter, bool sync, bool twoWay)
{
    CreateAssignmentsUtility(source, sourceParameter, destination, destinationParameter, twoWay, 0, sync ? 1 : 0);
}

// Links this bank to the panel objects by name. Object names count strips across the surface from
// 1, while the parameters here count within the bank from 0: with an offset of 12, strip 0 is
// linked to "Control Surface Motor Fader 13".
void cBankSwitcher::CreateAssignments()
{
    const char* own = mObjectName;
    const char* prefix = mManager && mManager->GetRack() ? mManager->GetRack()->GetMixRackPrefix() : "";
    char name[sParameterLinkingCommand::kPathSize];
    char other[sParameterLinkingCommand::kPathSize];

    if (mNumberOfStrips > 0) {
        std::snprintf(name, sizeof(name), "Control Surface Fader Bank %02d Radio Switch Manager", int(mBank) + 1);
        Link(name, 0x1000, own, M_CURRENT_LAYER, true, true);
        Link(name, 0x1002, own, M_GEQ_ACTIVE, true, true);
        Link(name, 0x1003, own, M_RADIO_SWITCH_RELAY, false, true);
        for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
            std::snprintf(name, sizeof(name), "Control Surface Fader Bank %02d Layer %02d Peak LED", int(mBank) + 1,
                          int(l) + 1);
            Link(own, UWORD(M_LAYER_PEAKING_1 + l), name, 0x1000, false, false);
        }
    }
    Link("Control Surface Left Assign Switch", 0x1000, own, M_LEFT_ASSIGN_KEY, true, false);
    Link("Control Surface Left Pre Post Switch", 0x1000, own, M_LEFT_PREPOST_KEY, true, false);
    Link("Control Surface Middle Assign Switch", 0x1000, own, M_MIDDLE_ASSIGN_KEY, true, false);
    Link("Control Surface Middle Pre Post Switch", 0x1000, own, M_MIDDLE_PREPOST_KEY, true, false);
    Link("Control Surface Talk Assign-Level Switch", 0x1000, own, M_TALKBACK_ASSIGN, true, false);
    Link("Surface Switch Manager", 0x1002, own, M_COPY_HELD, true, false);
    Link("Surface Switch Manager", 0x1003, own, M_PASTE_HELD, true, false);
    Link("Surface Switch Manager", 0x1004, own, M_RESET_HELD, true, false);
    Link("Surface Switch Manager", 0x1006, own, M_FREEZE_ASSIGN, true, false);
    Link("Surface Switch Manager", 0x1005, own, M_SCENE_SAFE_ASSIGN, true, false);
    // This path is used again for the FX flags at the end of the method, so the code in between
    // formats its names into the other buffer.
    std::snprintf(other, sizeof(other), "%s%s", prefix, "Channel Mapper");
    Link(own, M_RESET_TALKBACK, other, 0x105F, false, false);

    // Both tables are indexed by the rotary's child number: 0 is gain, 1 pan, 2 to 5 the four
    // custom rotaries and 6 SOR. The order has to match the child names built below, which count
    // from 1.
    static const UWORD kChildRanges[7] = {S_GAIN_ROTARY_RANGE, S_PAN_ROTARY_RANGE, 0x119D, 0x11C1,
                                          0x11E5,              0x1209,             S_SOR_ROTARY_RANGE};
    static const UWORD kChildValues[7] = {S_GAIN_ROTARY, S_PAN_ROTARY, 0x10E9, 0x110D, 0x1131, 0x1155, S_SOR_ROTARY};
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const int number = mStripOffset + s + 1;
        auto strip = [&](const char* format, UWORD base, bool sync, bool twoWay) {
            std::snprintf(name, sizeof(name), format, number);
            Link(own, UWORD(base + s), name, 0x1000, sync, twoWay);
        };
        // A value travels both ways, because the rotary reports turns and also follows the
        // channel; a range only goes out to it.
        auto child = [&](int c, bool range) {
            std::snprintf(name, sizeof(name), "Control Surface Channel Rotary %02d - Child %02d", number, c + 1);
            if (range)
                Link(own, UWORD(kChildRanges[c] + s), name, 0x1002, true, false);
            else
                Link(own, UWORD(kChildValues[c] + s), name, 0x1000, true, true);
        };
        strip("Control Surface Motor Fader %02d", S_FADER, true, true);
        strip("Control Surface Channel %02d Mute Switch", S_MUTE, true, true);
        strip("Control Surface Channel %02d DCA Mute LED", S_DCA_MUTE_LED, true, false);
        for (int c = 0; c < 2; ++c) {
            child(c, true);
            child(c, false);
        }
        for (int c = 2; c < 6; ++c)
            child(c, true);
        for (int c = 2; c < 6; ++c)
            child(c, false);
        child(6, true);
        child(6, false);
        std::snprintf(name, sizeof(name), "Control Surface Channel Meter %02d", number);
        Link(own, UWORD(S_METER + s), name, 0x1001, false, false);
        strip("Control Surface Channel %02d Gate Active", S_GATE_LED, false, false);
        strip("Control Surface GR Meter %02d", S_GR_METER, false, false);
        strip("Control Surface Channel %02d PAFL Switch", S_PAFL, true, true);
        strip("Control Surface Channel %02d Select Switch", S_SELECT, true, true);
        strip("Control Surface Channel %02d Mix Switch", S_MIX, true, true);
        strip("Control Surface Channel %02d Rotary LED", S_ROTARY_LED, true, false);
    }
    Link("Metering Repeater", 0x16F7, own, M_RTA, false, false);
    for (UBYTE r = 0; r < kNumberOfFXReturns; ++r) {
        Link(other, UWORD(0x10A0 + r), own, UWORD(M_FX_RETURN_1 + r), true, false);
        Link(other, UWORD(0x10B0 + r), own, UWORD(M_FX_SEND_1 + r), true, false);
    }
}

void cBankSwitcher::CreateGEQAssignments()
{
    // Pages can share bands, for example 4 to 11 on both pages of one model, and this keeps a
    // shared band from being linked twice.
    bool linked[kNumberOfGEQBands] = {};
    for (int page = 0; page < 2; ++page) {
        const UBYTE first = mGEQPageBands[2 * page], last = mGEQPageBands[2 * page + 1];
        if (first == 0 && last == 0)
            continue;
        for (int b = first; b <= last && b < kNumberOfGEQBands; ++b) {
            if (linked[b])
                continue;
            linked[b] = true;
            Link("Control Surface Channel Selector Lite", UWORD(0x1052 + b), mObjectName, UWORD(M_GEQ_BAND_1 + b),
                 false, true);
        }
    }
}

// --- informing -------------------------------------------------------------

void cBankSwitcher::InformBytes(UWORD method, const UBYTE* data, UWORD length)
{
    StripMessaging::Inform(*this, mOutMessage, method, data, length);
}

void cBankSwitcher::InformUBYTE(UWORD method, UBYTE value)
{
    InformBytes(method, &value, 1);
}

void cBankSwitcher::InformStrip(UWORD base, UBYTE s, const UBYTE* data, UWORD length)
{
    // A strip number outside the bank is dropped here, which is why the Update methods that end in
    // this call do not check it themselves.
    if (s < mNumberOfStrips)
        InformBytes(UWORD(base + s), data, length);
}

void cBankSwitcher::InformStripUBYTE(UWORD base, UBYTE s, UBYTE value)
{
    InformStrip(base, s, &value, 1);
}

void cBankSwitcher::InformStripUWORD(UWORD base, UBYTE s, UWORD value)
{
    // High byte first: 0x8A00 goes out as 0x8A, 0x00. The other word payloads of this class use
    // the same order.
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    InformStrip(base, s, bytes, 2);
}

void cBankSwitcher::InformStripRange(UWORD base, UBYTE s, UWORD lower, UWORD upper, UBYTE level)
{
    const UBYTE bytes[5] = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), level};
    InformStrip(base, s, bytes, 5);
}

void cBankSwitcher::PassOn(cQZNetMessage& message)
{
    InformOtherObjects(message);
}

// Sends a position to the motor and records it in both arrays, so that the next move by hand under
// a held reset key is compared with where the motor went. The caller checks the strip number, as
// the arrays are indexed directly.
void cBankSwitcher::SendFaderPosition(UBYTE s, UWORD position)
{
    mFaderPositions[s] = position;
    mLastFaderPositions[s] = position;
    InformStripUWORD(S_FADER, s, position);
}

void cBankSwitcher::UpdateMainFader(UBYTE s, UWORD gain)
{
    if (s >= mNumberOfStrips)
        return;
    // SurfaceFader stores the reported position before it passes the gain on. When the channel
    // then answers with a gain that maps to the same position, nothing is sent and the motor does
    // not work against the hand.
    const UWORD position = gFaderLookupFullRange.GetFaderIndex(gain);
    if (position != mFaderPositions[s])
        SendFaderPosition(s, position);
}

void cBankSwitcher::UpdateMainFaderRaw(UBYTE s, UWORD position)
{
    if (s < mNumberOfStrips && position != mFaderPositions[s])
        SendFaderPosition(s, position);
}

UWORD cBankSwitcher::GetCurrentFaderValue(UBYTE s) const
{
    if (s >= mNumberOfStrips || mFaderPositions[s] == BankSwitcherFile::kNoPosition)
        return 0;
    return gFaderLookupFullRange.GetGain(mFaderPositions[s]);
}

void cBankSwitcher::UpdateMainMute(UBYTE s, bool on) { InformStripUBYTE(S_MUTE, s, BoolToUBYTE(on)); }
void cBankSwitcher::UpdateDCAMute(UBYTE s, bool on) { InformStripUBYTE(S_DCA_MUTE_LED, s, BoolToUBYTE(on)); }
void cBankSwitcher::UpdateDCAInGroup(UBYTE s, bool on) { InformStripUBYTE(S_DCA_GROUP, s, BoolToUBYTE(on)); }
void cBankSwitcher::UpdateSafe(UBYTE s, bool on) { InformStripUBYTE(S_SCENE_SAFE, s, BoolToUBYTE(on)); }
void cBankSwitcher::UpdateGainRotaryRange(UBYTE s, UWORD lower, UWORD upper)
{
    InformStripRange(S_GAIN_ROTARY_RANGE, s, lower, upper, 0);
}
void cBankSwitcher::UpdatePanRotaryRange(UBYTE s, UWORD lower, UWORD upper)
{
    InformStripRange(S_PAN_ROTARY_RANGE, s, lower, upper, 0);
}
void cBankSwitcher::UpdateGainRotary(UBYTE s, UWORD value) { InformStripUWORD(S_GAIN_ROTARY, s, value); }
void cBankSwitcher::UpdatePanRotary(UBYTE s, UWORD value) { InformStripUWORD(S_PAN_ROTARY, s, value); }
void cBankSwitcher::UpdateSORRotary(UBYTE s, UWORD value) { InformStripUWORD(S_SOR_ROTARY, s, value); }

void cBankSwitcher::UpdateCustomRotaryValue(eCustomRotaryId id, UBYTE s, UWORD value)
{
    if (id < eCustomRotary1 || id > eCustomRotary4) {
        QZ_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return;
    }
    // Ids count from 0 and the blocks follow one another: id 2 lies 2 * 36 = 72 above the first,
    // at 0x1131 when the first is 0x10E9.
    InformStripUWORD(UWORD(S_CUSTOM_ROTARY_1 + BankSwitcherFile::kStripSpacing * id), s, value);
}

void cBankSwitcher::UpdateCustomRotaryRange(eCustomRotaryId id, UBYTE s, UWORD lower, UWORD upper, bool level)
{
    if (id < eCustomRotary1 || id > eCustomRotary4) {
        QZ_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return;
    }
    InformStripRange(UWORD(S_CUSTOM_ROTARY_RANGE_1 + BankSwitcherFile::kStripSpacing * id), s, lower, upper,
                     BoolToUBYTE(level));
}

void cBankSwitcher::UpdateMeter(UBYTE s, SWORD level, SWORD peak)
{
    const UBYTE bytes[4] = {UBYTE(UWORD(level) >> 8), UBYTE(level), UBYTE(UWORD(peak) >> 8), UBYTE(peak)};
    InformStrip(S_METER, s, bytes, 4);
}

void cBankSwitcher::UpdateGateActiveLED(UBYTE s, bool on) { InformStripUBYTE(S_GATE_LED, s, BoolToUBYTE(on)); }

void cBankSwitcher::UpdateGRMeter(UBYTE s, SWORD reduction)
{
    const UBYTE bytes[3] = {UBYTE(UWORD(reduction) >> 8), UBYTE(reduction), 0};
    InformStrip(S_GR_METER, s, bytes, 3);
}

void cBankSwitcher::UpdatePAFL(UBYTE s, bool on) { InformStripUBYTE(S_PAFL, s, BoolToUBYTE(on)); }
void cBankSwitcher::UpdateMixLED(UBYTE s, bool on) { InformStripUBYTE(S_MIX, s, BoolToUBYTE(on)); }
void cBankSwitcher::UpatePreIcon(UBYTE s, bool on) { InformStripUBYTE(S_PRE_ICON, s, BoolToUBYTE(on)); }
void cBankSwitcher::UpdatePrePostMode(UBYTE s, eChannelStripShiftMode mode)
{
    InformStripUBYTE(S_PREPOST_MODE, s, UBYTE(mode));
}
void cBankSwitcher::UpdateMixAssignIcon(UBYTE s, bool on) { InformStripUBYTE(S_ON_ICON, s, BoolToUBYTE(on)); }
void cBankSwitcher::UpdateMixAssignMode(UBYTE s, eChannelStripShiftMode mode)
{
    InformStripUBYTE(S_MIX_ASSIGN_MODE, s, UBYTE(mode));
}

void cBankSwitcher::UpdateStripText(UBYTE s, const char* text)
{
    // Longer text is cut, not refused: 70 characters go out as 64 plus the terminator, and an
    // empty text as the terminator alone. The text must not be null.
    const size_t length = std::min<size_t>(std::strlen(text), BankSwitcherFile::kMaximumTextLength);
    UBYTE bytes[BankSwitcherFile::kMaximumTextLength + 1];
    std::memcpy(bytes, text, length);
    bytes[length] = 0;
    InformStrip(S_TEXT, s, bytes, UWORD(length + 1));
}

void cBankSwitcher::UpdateStripPeaking(UBYTE s, bool on) { InformStripUBYTE(S_PEAKING, s, BoolToUBYTE(on)); }
void cBankSwitcher::UpdateLowerDisplayType(UBYTE s, eLowerDisplayType type)
{
    InformStripUBYTE(S_LOWER_DISPLAY, s, UBYTE(type));
}
void cBankSwitcher::UpdateColour(UBYTE s, eLCDBacklightColours colour) { InformStripUBYTE(S_COLOUR, s, UBYTE(colour)); }
void cBankSwitcher::UpdateRotaryColour(UBYTE s, eRGBLEDColours colour)
{
    InformStripUBYTE(S_ROTARY_LED, s, UBYTE(colour));
}
void cBankSwitcher::UpdateChannelType(UBYTE s, eChannelStripType type)
{
    InformStripUBYTE(S_CHANNEL_TYPE, s, UBYTE(type));
}

// --- showing strips --------------------------------------------------------

cChannelStripControl* cBankSwitcher::Unassigned() const
{
    // The shared channel that stands for an empty strip. It is null while the bank has no channel
    // source, so callers have to cope with that.
    return mChannels ? mChannels->GetChannel(eNoChannelStrip, 0) : nullptr;
}

bool cBankSwitcher::IsRealChannel(const cChannelStripControl* control) const
{
    return control && control->GetStripType() != eNoChannelStrip && control != Unassigned();
}

bool cBankSwitcher::IsHiddenFXStrip(const cChannelStripControl* control) const
{
    return control && (IsStripLongFXReturn(control) || IsStripLongFXSend(control));
}

bool cBankSwitcher::IsStripLongFXReturn(const cChannelStripControl* control) const
{
    if (!control || control->GetStripType() != eFXReturnChannelStrip)
        return false;
    // A number beyond the flags counts as hidden, and that test comes first so that the array is
    // not read out of range.
    return control->GetChannelNumber() >= kNumberOfFXReturns || !mFXReturnShown[control->GetChannelNumber()];
}

bool cBankSwitcher::IsStripLongFXSend(const cChannelStripControl* control) const
{
    if (!control)
        return false;
    // Mono and stereo sends share one flag array, mono first: with 4 mono sends, stereo send 1
    // uses flag 5. Without a rack the stereo sends start at flag 0.
    int index;
    if (control->GetStripType() == eMonoFXSendChannelStrip)
        index = control->GetChannelNumber();
    else if (control->GetStripType() == eStereoFXSendChannelStrip)
        index = (mManager && mManager->GetRack() ? mManager->GetRack()->GetMixerConfiguration().mNumberOfMonoFXSends
                                                 : 0) +
                control->GetChannelNumber();
    else
        return false;
    return index >= kNumberOfFXSends || !mFXSendShown[index];
}

UBYTE cBankSwitcher::ShownLayer(UBYTE s) const
{
    // A strip is frozen when its stored value names an existing layer; any other value means that
    // it follows the bank's current layer. kNotFrozen therefore has to lie outside the layer
    // numbers.
    return mFrozenLayers[s] < mNumberOfLayers ? mFrozenLayers[s] : mCurrentLayer;
}

// Puts a channel, or null for none, on a strip. The listener first lets go of the old channel, so
// that its later changes no longer reach this strip.
void cBankSwitcher::ShowStrip(cChannelStripControl* control, UBYTE s)
{
    if (s >= mNumberOfStrips)
        return;
    cChannelListener* listener = mListeners[s].get();
    listener->Disconnect();
    // A hidden FX channel gives way to the unassigned one. If it was also the selected channel,
    // the selection moves with it, so that the user is not left working on a channel that has just
    // been hidden.
    if (IsHiddenFXStrip(control)) {
        cChannelStripControl* unassigned = Unassigned();
        if (mManager && control == mManager->GetSelectedChannel() && unassigned)
            mManager->SelectChannel(unassigned);
        control = unassigned;
    }
    mShownControls[s] = control;
    if (control)
        control->Connect(listener);
    UpdateSelectButton(s);
    // In freeze assign mode the mix key shows the freeze, and this comes after the connection so
    // that it has the last word.
    if (mFreezeAssign)
        UpdateMixLED(s, mFrozenLayers[s] != kNotFrozen);
}

void cBankSwitcher::UpdateSurfaceToNewLayer()
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        // The layer is looked up strip by strip, so a frozen strip keeps its own layer while its
        // neighbours change.
        cChannelStripControl* control = mLayerTable[ULONG(ShownLayer(s)) * mNumberOfStrips + s];
        ShowStrip(control ? control : Unassigned(), s);
        if (mFreezeAssign)
            UpdateMixLED(s, mFrozenLayers[s] != kNotFrozen);
    }
}

// Rebuilds the whole pointer table from the stored keys. It has to run whenever the keys, the
// channels or the pairing of inputs change, since the strips are shown from these pointers and not
// from the keys.
void cBankSwitcher::ReloadStrips()
{
    const sInputConfigurationSettings* inputs =
        mManager && mManager->GetRack() ? &mManager->GetRack()->GetInputConfiguration() : nullptr;
    cChannelStripControl* unassigned = Unassigned();
    for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
        for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
            const sChannelStripKey key = GetAssignment(l, s);
            cChannelStripControl* control = nullptr;
            // The second input of a stereo pair shows on the first.
            const bool secondOfPair = key.mType == eInputChannelStrip && key.mNumber % 2 == 1 && inputs &&
                                      inputs->IsPairStereo(key.mNumber / 2);
            // The second input of a pair, and a key with no channel, end as the unassigned
            // channel: with inputs 4 and 5 paired, a strip assigned to 5 shows empty.
            if (!secondOfPair && mChannels)
                control = mChannels->GetChannel(key.mType, key.mNumber);
            mLayerTable[ULONG(l) * mNumberOfStrips + s] = control ? control : unassigned;
        }
    }
    if (!mSelectedControl)
        mSelectedControl = unassigned;
    // In GEQ mode only the table is renewed; the strips pick it up when CancelFaderGEQ shows the
    // layer again.
    if (mGEQMode == 0)
        UpdateSurfaceToNewLayer();
}

// Forgets the channel pointers in both tables and the selection, so that none outlives the
// channels. ReloadStrips has to run before the strips can show channels again.
void cBankSwitcher::ClearChannels()
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        mListeners[s]->Disconnect();
    std::fill(mLayerTable.begin(), mLayerTable.end(), nullptr);
    std::fill(mShownControls.begin(), mShownControls.end(), nullptr);
    mSelectedControl = nullptr;
}

void cBankSwitcher::HideAllStrips()
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        mListeners[s]->Disconnect();
        mListeners[s]->HideAll();
        mShownControls[s] = nullptr;
    }
}

void cBankSwitcher::SetSelectButtonState(UBYTE s, bool on)
{
    if (s >= mNumberOfStrips)
        return;
    // Sent even when nothing changed here, so that it can also correct a key that has switched
    // itself on a press.
    mSelectLEDs[s] = on;
    InformStripUBYTE(S_SELECT, s, BoolToUBYTE(on));
}

void cBankSwitcher::UpdateSelectButton(UBYTE s)
{
    // In pre/post mode the select keys do another job and stay dark; PrepostButton restores them
    // afterwards.
    if (mPrePostMode || s >= mNumberOfStrips)
        return;
    const bool on = mShownControls[s] && mShownControls[s] == mSelectedControl && mShownControls[s] != Unassigned();
    if (on != mSelectLEDs[s])
        SetSelectButtonState(s, on);
}

void cBankSwitcher::UpdateSelectButtons()
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        UpdateSelectButton(s);
}

void cBankSwitcher::HideSelectButtons()
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        SetSelectButtonState(s, false);
}

// --- layers, assignments and freezes ---------------------------------------

void cBankSwitcher::NewLayerFromRadioSwitch(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    PassOn(message);
    const UBYTE layer = message.GetDataBufferUBYTE(0);
    if (layer >= mNumberOfLayers) {
        QZ_ERROR("%s: layer %d does not exist", mObjectName, int(layer));
        return;
    }
    // In GEQ mode the choice is only remembered; CancelFaderGEQ shows it when the mode ends.
    if (mGEQMode != 0) {
        mCurrentLayer = layer;
        return;
    }
    // CurrentLayerChanged informs the same linked switch, and an echo from it ends here instead of
    // redrawing the strips once more.
    if (layer == mCurrentLayer)
        return;
    CurrentLayerChanged(layer);
    if (mManager)
        mManager->BankSwitcherLayerChanged(mBank);
}

// Sets the layer from other code. Unlike a change from the radio switch it does not report to the
// manager, and in GEQ mode it neither redraws nor informs.
void cBankSwitcher::SetCurrentLayer(UBYTE layer)
{
    if (layer >= mNumberOfLayers)
        return;
    mCurrentLayer = layer;
    if (mGEQMode != 0)
        return;
    UpdateSurfaceToNewLayer();
    InformUBYTE(M_CURRENT_LAYER, mCurrentLayer);
}

void cBankSwitcher::CurrentLayerChanged(UBYTE layer)
{
    if (layer >= mNumberOfLayers)
        return;
    mCurrentLayer = layer;
    UpdateSurfaceToNewLayer();
    InformUBYTE(M_CURRENT_LAYER, mCurrentLayer);
}

void cBankSwitcher::PackChannelStripSettingsMessage(cQZNetMessage& message) const
{
    const ULONG entries = ULONG(mNumberOfLayers) * mNumberOfStrips;
    // Two bytes per entry, type then number, layer by layer: 4 layers of 12 strips make 96 bytes.
    // SetChannelStripSettings reads the same layout.
    message.SetLength(UWORD(2 * entries));
    for (ULONG k = 0; k < entries; ++k) {
        message.SetDataBufferUBYTE(UBYTE(mAssignments[k].mType), int(2 * k));
        message.SetDataBufferUBYTE(mAssignments[k].mNumber, int(2 * k + 1));
    }
}

// Packs what the strips would show on each layer, rather than what is stored: a strip frozen on
// layer 2 reports its layer 2 entry for every layer, and a hidden FX strip reports a default key.
void cBankSwitcher::PackVisibleChannelStripSettingsMessage(cQZNetMessage& message) const
{
    message.SetLength(UWORD(2 * ULONG(mNumberOfLayers) * mNumberOfStrips));
    int offset = 0;
    const UBYTE monoFXSends =
        mManager && mManager->GetRack() ? mManager->GetRack()->GetMixerConfiguration().mNumberOfMonoFXSends : 0;
    for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
        for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
            const UBYTE layer = mFrozenLayers[s] < mNumberOfLayers ? mFrozenLayers[s] : l;
            sChannelStripKey key = GetAssignment(layer, s);
            bool hidden = false;
            if (key.mType == eFXReturnChannelStrip)
                hidden = key.mNumber >= kNumberOfFXReturns || !mFXReturnShown[key.mNumber];
            else if (key.mType == eMonoFXSendChannelStrip)
                hidden = key.mNumber >= kNumberOfFXSends || !mFXSendShown[key.mNumber];
            else if (key.mType == eStereoFXSendChannelStrip)
                hidden = monoFXSends + key.mNumber >= kNumberOfFXSends || !mFXSendShown[monoFXSends + key.mNumber];
            if (hidden)
                key = sChannelStripKey();
            message.SetDataBufferUBYTE(UBYTE(key.mType), offset++);
            message.SetDataBufferUBYTE(key.mNumber, offset++);
        }
    }
}

void cBankSwitcher::InformOtherObjectsOfChannelStripSettings()
{
    PackChannelStripSettingsMessage(mOutMessage);
    InformBytes(M_ASSIGNMENTS, mOutMessage.GetDataBuffer(), mOutMessage.GetLength());
}

void cBankSwitcher::InformOtherObjectsOfVisibleChannelStripSettings()
{
    cQZNetMessage visible;
    PackVisibleChannelStripSettingsMessage(visible);
    InformBytes(M_VISIBLE_ASSIGNMENTS, visible.GetDataBuffer(), visible.GetLength());
}

// Replaces the whole assignment image. The length is checked before the first entry is written, so
// a short message changes nothing, and the strips are reloaded before others are told.
void cBankSwitcher::SetChannelStripSettings(cQZNetMessage& message)
{
    const ULONG entries = ULONG(mNumberOfLayers) * mNumberOfStrips;
    if (!message.RequireLength(UWORD(2 * entries), mObjectName))
        return;
    for (ULONG k = 0; k < entries; ++k) {
        mAssignments[k].mType = message.GetDataBufferUBYTE(int(2 * k));
        mAssignments[k].mNumber = message.GetDataBufferUBYTE(int(2 * k + 1));
    }
    ReloadStrips();
    InformOtherObjectsOfVisibleChannelStripSettings();
    PassOn(message);
}

void cBankSwitcher::UnfreezeStrip(UBYTE s)
{
    // Cleared before ShowStrip, which reads it for the mix light; the strip then shows its entry
    // of the current layer, as ShownLayer will choose from now on.
    mFrozenLayers[s] = kNotFrozen;
    cChannelStripControl* control = mLayerTable[ULONG(mCurrentLayer) * mNumberOfStrips + s];
    if (mGEQMode == 0)
        ShowStrip(control ? control : Unassigned(), s);
}

void cBankSwitcher::SetFreezeStrip(UBYTE s, bool freeze)
{
    if (s >= mNumberOfStrips)
        return;
    // Freezing needs no new connection for a strip that already follows the current layer; a
    // release may have to show another channel.
    if (freeze)
        mFrozenLayers[s] = mCurrentLayer;
    else
        UnfreezeStrip(s);
    if (mFreezeAssign)
        UpdateMixLED(s, mFrozenLayers[s] != kNotFrozen);
    InformOtherObjectsOfVisibleChannelStripSettings();
}

// Ends every freeze and rebuilds the pointer table from the stored keys; ResetFreezeAssign ends
// them too but only shows the existing table again.
void cBankSwitcher::ResetFreezeInLayers()
{
    std::fill(mFrozenLayers, mFrozenLayers + mNumberOfStrips, kNotFrozen);
    ReloadStrips();
    InformOtherObjectsOfVisibleChannelStripSettings();
}

void cBankSwitcher::ResetFreezeAssign()
{
    std::fill(mFrozenLayers, mFrozenLayers + mNumberOfStrips, kNotFrozen);
    if (mGEQMode == 0)
        UpdateSurfaceToNewLayer();
    if (mFreezeAssign)
        for (UBYTE s = 0; s < mNumberOfStrips; ++s)
            UpdateMixLED(s, false);
    InformOtherObjectsOfVisibleChannelStripSettings();
}

// --- strip events ----------------------------------------------------------

bool cBankSwitcher::HasPermission(int permission) const
{
    // Without a manager or a permissions object everything is allowed.
    cStripPermissions* permissions = mManager ? mManager->GetPermissions() : nullptr;
    return !permissions || permissions->GetCurrentUserPermission(eUserPermissions(permission));
}

void cBankSwitcher::PermissionBlocked() const
{
    if (mManager && mManager->GetPermissions())
        mManager->GetPermissions()->PermissionBlocked();
}

void cBankSwitcher::SurfaceFader(UBYTE s, UWORD position)
{
    // Read before it is overwritten: the direction of the move is judged against it.
    const UWORD previous = mLastFaderPositions[s];
    mFaderPositions[s] = position;
    mLastFaderPositions[s] = position;
    if (mGEQMode == 0 || IsKeptStrip(s)) {
        // With the last position at 100, a report of 120 snaps to kZeroDbPosition and one of 90 to
        // 0. An unchanged position, or a first report with nothing to compare, also counts as a
        // pull.
        if (mResetHeld) {
            // Reset held: a push snaps to 0 dB, a pull to off.
            const UWORD snapped = (previous != BankSwitcherFile::kNoPosition && position > previous)
                                      ? UWORD(kZeroDbPosition)
                                      : UWORD(0);
            if (snapped != position) {
                SendFaderPosition(s, snapped);
                // The hand still holds the fader where the panel reported it,
                // below or above the snap; its next move is judged from there.
                mLastFaderPositions[s] = position;
            }
            position = snapped;
        }
        mListeners[s]->SurfaceFader(gFaderLookupFullRange.GetGain(position));
        mListeners[s]->SurfaceFaderRaw(position);
        return;
    }
    const UBYTE band = GetGEQIndex(s);
    if (band == kNoBand)
        return;
    const UWORD gain = GEQGainFromPosition(position);
    SetGEQBandGain(band, gain);
    // In GEQ mode the select light marks a band whose gain lies in the window around 0 dB, from
    // kGEQZeroLower to kGEQZeroUpper.
    SetSelectButtonState(s, gain >= kGEQZeroLower && gain <= kGEQZeroUpper);
    ShowGEQBandText(s, band);
}

void cBankSwitcher::ShowGEQBandText(UBYTE s, UBYTE band)
{
    const UWORD gain = mGEQBandGains[band];
    // View 1 writes the gain without a time limit. In other views it appears only if the setting
    // asks for it, for a limited time and together with the band's label.
    if (mManager && mManager->GetView() == 1)
        mListeners[s]->WriteGainText(gain);
    else if (mManager && mManager->GetDisplayParameterValuesOnLCD())
        mListeners[s]->WriteGainTextWithTimeout(gain, GEQ_FREQ_LABELS[band]);
}

void cBankSwitcher::SetGEQBandGain(UBYTE band, UWORD gain)
{
    mGEQBandGains[band] = gain;
    const UBYTE bytes[2] = {UBYTE(gain >> 8), UBYTE(gain)};
    InformBytes(UWORD(M_GEQ_BAND_1 + band), bytes, 2);
}

void cBankSwitcher::SurfaceSelect(UBYTE s, bool on)
{
    // The key has already reported its new state, so that is recorded as the state of the light;
    // the exits below correct the light where the press is not taken as a selection.
    mSelectLEDs[s] = on;
    cChannelStripControl* shown = mShownControls[s];
    const bool held = HeldCopyPasteReset();
    // With copy, paste or reset held, a press names the channel for that action and does not
    // select it.
    if (held && IsRealChannel(shown) && mGEQMode == 0) {
        const UBYTE bytes[2] = {UBYTE(shown->GetStripType()), shown->GetChannelNumber()};
        InformBytes(M_STRIP_KEY_FOR_COPY, bytes, 2);
    }
    if (mGEQMode != 0 && !IsKeptStrip(s)) {
        GEQSurfaceSelect(s);
        return;
    }
    if (held) {
        SetSelectButtonState(s, shown && shown == mSelectedControl && IsRealChannel(shown));
        return;
    }
    if (!IsRealChannel(shown)) {
        SetSelectButtonState(s, false);
        return;
    }
    // In pre/post mode a press toggles pre on the strip, and the light is put out after both press
    // and release.
    if (mPrePostMode) {
        if (on)
            mListeners[s]->TogglePre();
        SetSelectButtonState(s, false);
        return;
    }
    if (!mManager)
        return;
    if (on) {
        mManager->SelectChannel(shown);
        mManager->StripSelected(s, mBank, mCurrentLayer);
    } else {
        mManager->ClearChannelSelect();
    }
}

void cBankSwitcher::GEQSurfaceSelect(UBYTE s)
{
    const UBYTE band = GetGEQIndex(s);
    if (band == kNoBand) {
        SetSelectButtonState(s, false);
        return;
    }
    // Select on a GEQ strip sets its band flat: 0x8000 is 0 dB, so the fader goes to its centre
    // and the light comes on.
    SetGEQBandGain(band, 0x8000);
    if (mFaderPositions[s] != kGEQCentrePosition)
        SendFaderPosition(s, kGEQCentrePosition);
    SetSelectButtonState(s, true);
    ShowGEQBandText(s, band);
}

void cBankSwitcher::SelectMixTargetOf(cChannelStripControl* control, bool on)
{
    if (!mManager)
        return;
    if (on) {
        mManager->SelectMixChannel(control->GetStripType(), control->GetChannelNumber(), control->GetDSPChannel());
        return;
    }
    // Type, number and DSP channel must all match, so letting go of a strip that is not the mix
    // target leaves the target alone.
    if (mManager->GetMixTargetType() == control->GetStripType() &&
        mManager->GetMixTargetNumber() == control->GetChannelNumber() &&
        mManager->GetMixTargetDSPChannel() == control->GetDSPChannel())
        mManager->SelectDefaultMixChannel();
}

void cBankSwitcher::SurfacePAFL(UBYTE s, bool v)
{
    // The listener gets every change, even for an empty strip; the links to select and mix below
    // also need the manager.
    mListeners[s]->SurfacePAFL(v);
    cChannelStripControl* shown = mShownControls[s];
    const eChannelStripType t = shown ? shown->GetStripType() : eNoChannelStrip;
    // An empty strip is treated like a release, so a press on it cannot make it the mix target or
    // a new selection.
    const bool on = v && t != eNoChannelStrip;
    if (!mManager)
        return;
    // The permission numbers are those StripMessage asks for on the select key (7) and the mix key
    // (8), so PAFL does not select for a user who is barred from those keys.
    if (mLinkPAFLToSel && t != eMIDIChannelStrip && mGEQMode == 0 && HasPermission(7)) {
        if (on)
            mManager->SelectChannel(shown);
        else if (shown && shown == mManager->GetSelectedChannel() && mManager->GetUnassignedStrip())
            mManager->SelectChannel(mManager->GetUnassignedStrip());
    }
    const bool inputLike = t == eInputChannelStrip || t == eMonoGroupChannelStrip ||
                           t == eStereoGroupChannelStrip || t == eFXReturnChannelStrip;
    if (mLinkInputPAFLToMix && inputLike && HasPermission(8))
        SelectMixTargetOf(shown, on);
    const bool mixLike = t == eMonoAuxChannelStrip || t == eStereoAuxChannelStrip || t == eMonoFXSendChannelStrip ||
                         t == eStereoFXSendChannelStrip || t == eMainChannelStrip || t == eMonoMatrixChannelStrip ||
                         t == eStereoMatrixChannelStrip;
    if (mLinkMixPAFLToMix && mixLike && HasPermission(8))
        SelectMixTargetOf(shown, on);
}

// The modes are tried in a fixed order: mix assign, held copy keys, talkback, freeze, scene safe,
// then the plain mix choice. The branches from talkback on leave the light to the code they call;
// mix assign and the held keys reach the last line, which reverses it.
void cBankSwitcher::SurfaceMix(UBYTE s, bool v)
{
    cChannelStripControl* shown = mShownControls[s];
    // Freeze assign is let through for an empty strip, since a freeze belongs to the strip and its
    // layer, not to a channel.
    if (!mFreezeAssign && !IsRealChannel(shown)) {
        UpdateMixLED(s, false);
        return;
    }
    cChannelListener* listener = mListeners[s].get();
    if (mMixAssignMode) {
        listener->ToggleOn();
    } else if (!HeldCopyPasteReset()) {
        if (mTalkbackAssign)
            listener->SurfaceTalkback(v);
        else if (mFreezeAssign)
            SetFreezeStrip(s, v);
        else if (mSceneSafeAssign)
            listener->SurfaceSceneSafe(v);
        else if (shown && shown->GetStripType() == eMIDIChannelStrip)
            listener->SurfaceMix(v);
        else if (shown && v)
            SelectMixTargetOf(shown, true);
        else if (shown && mManager)
            // Let go, the key returns to the default mix whichever strip it is:
            // every main strip is the mix while the main is, but only one has
            // the default target's number and DSP channel, and a test of the
            // strip left the others' keys dark with the main still the mix.
            mManager->SelectDefaultMixChannel();
        return;
    } else if (mGEQMode == 0) {
        const sChannelStripKey key = GetAssignment(ShownLayer(s), s);
        const UBYTE bytes[2] = {UBYTE(key.mType), key.mNumber};
        InformBytes(M_MIX_KEY_FOR_COPY, bytes, 2);
    }
    // Sending the opposite of the reported state puts the key back as it was, because this press
    // did not change the mix.
    UpdateMixLED(s, !v);
}

void cBankSwitcher::PrepostSelectButton(cQZNetMessage& message)
{
    UWORD base;
    UBYTE s;
    // Works out the strip again from the method number and acts on a press only; a message of
    // value 0 or without data is ignored.
    if (FindStripParameter(message.mMethod, base, s) && message.GetLength() >= 1 &&
        message.GetDataBufferUBYTE(0) != 0)
        mListeners[s]->TogglePre();
}

void cBankSwitcher::MixAssignButton(cQZNetMessage& message)
{
    UWORD base;
    UBYTE s;
    if (FindStripParameter(message.mMethod, base, s) && message.GetLength() >= 1 &&
        message.GetDataBufferUBYTE(0) != 0)
        mListeners[s]->ToggleOn();
}

void cBankSwitcher::PrepostButton()
{
    if (mGEQMode != 0)
        return;
    // Called once the flag has changed: UpdateSelectButton does nothing while the mode is on, so
    // the lights can return only after mPrePostMode is false.
    if (mPrePostMode)
        HideSelectButtons();
    else
        UpdateSelectButtons();
}

// --- assign modes ----------------------------------------------------------

void cBankSwitcher::ShowNotificationMessage(eNotificationPopupTextCodes code)
{
    const UBYTE bytes[2] = {UBYTE(UWORD(code) >> 8), UBYTE(code)};
    InformBytes(M_SHOW_NOTIFICATION, bytes, 2);
}

void cBankSwitcher::HideNotificationMessage()
{
    InformBytes(M_HIDE_NOTIFICATION, nullptr, 0);
}

void cBankSwitcher::ResetTalkBackAssign()
{
    // Each bank is linked to the same keys, so one bank, the left, sends the shared reset;
    // otherwise it would go out once per bank.
    if (mBank == eBankLeft)
        InformBytes(M_RESET_TALKBACK, nullptr, 0);
}

void cBankSwitcher::ResetSceneSafes()
{
    if (mBank == eBankLeft)
        InformBytes(M_RESET_SCENE_SAFES, nullptr, 0);
}

void cBankSwitcher::TalkbackAssign(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    // Freeze, scene safe and FlipFaderGEQ in turn refuse to start while talkback assign is on, so
    // the key's release is not lost here.
    if (mGEQMode != 0 || mFreezeAssign || mSceneSafeAssign)
        return;
    mTalkbackAssign = ReadBool(message);
    if (mTalkbackAssign && mResetHeld)
        ResetTalkBackAssign();
    if (mBank == eBankLeft && mManager)
        mManager->TalkbackAssignChanged(mTalkbackAssign);
}

// Changes the flag and returns true only on a real change, so the caller's follow-up does not run
// for a repeated message. Scene safe on while freeze is on, for example, returns false and leaves
// both flags as they were.
bool cBankSwitcher::AcceptAssignMode(bool on, bool& mode, bool otherMode)
{
    // Starting a mode needs the other modes off and copy and paste released;
    // ending one is always accepted.
    const bool allowed = mGEQMode == 0 && !mTalkbackAssign && !otherMode && !mCopyHeld && !mPasteHeld;
    if ((on && !allowed) || on == mode)
        return false;
    mode = on;
    return true;
}

void cBankSwitcher::FreezeAssignMessage(bool on)
{
    if (AcceptAssignMode(on, mFreezeAssign, mSceneSafeAssign))
        FreezeAssignChanged();
}

// Each bank follows the mode for its own mix keys, but only the left one shows or hides the notice
// and reports the end to the manager, so each happens once.
void cBankSwitcher::FreezeAssignChanged()
{
    if (!mFreezeAssign) {
        if (mBank == eBankLeft) {
            HideNotificationMessage();
            if (mManager)
                mManager->FreezeAssignOff();
        }
        return;
    }
    const bool reset = mResetHeld;
    // The freezes are cleared before the mix lights are drawn below, so a start with reset held
    // shows them all dark.
    if (reset)
        ResetFreezeAssign();
    if (mBank == eBankLeft)
        ShowNotificationMessage(reset ? eNotificationResetFreezeInLayers : eNotificationPressMixToFreeze);
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        UpdateMixLED(s, mFrozenLayers[s] != kNotFrozen);
}

void cBankSwitcher::SceneSafeAssignMessage(bool on)
{
    if (AcceptAssignMode(on, mSceneSafeAssign, mFreezeAssign))
        SceneSafeAssignChanged();
}

void cBankSwitcher::SceneSafeAssignChanged()
{
    // Each bank keeps its own flag, which its mix keys follow; telling the manager, the notice and
    // the reset are left to the left bank.
    if (mBank != eBankLeft)
        return;
    if (mManager)
        mManager->SceneSafeAssignChanged(mSceneSafeAssign);
    if (!mSceneSafeAssign) {
        HideNotificationMessage();
        return;
    }
    if (mResetHeld)
        ResetSceneSafes();
    ShowNotificationMessage(mResetHeld ? eNotificationResetSceneSafes : eNotificationPressMixForSceneSafe);
}

// --- GEQ on faders ---------------------------------------------------------

UWORD cBankSwitcher::GEQGainFromPosition(UWORD position)
{
    // Position 0 gives kGEQGainFloor and each step adds kGEQGainPerStep; the fraction is dropped.
    return UWORD(float(position) * kGEQGainPerStep + float(kGEQGainFloor));
}

UBYTE cBankSwitcher::GEQPositionFromGain(UWORD gain)
{
    // Single precision like the opposite direction, and held to the fader's
    // travel: a gain outside -12 to +12 dB must not wrap round the byte.
    const float position = (float(gain) - float(kGEQGainFloor)) / kGEQGainPerStep;
    if (position <= 0.0f)
        return 0;
    if (position >= 255.0f)
        return 255;
    return UBYTE(position);
}

bool cBankSwitcher::IsGEQType(eChannelStripType type) const { return IsProcessedMixChannelStrip(type); }

// Gives the band a strip sets on the current page, or kNoBand. mGEQMode is the page number from 1:
// with bands 16 to 23 on page 2, strip 3 sets band 19, while strip 8 would be 24 and has none.
UBYTE cBankSwitcher::GetGEQIndex(UBYTE s) const
{
    if (mGEQMode == 0 || mGEQMode > 2)
        return kNoBand;
    const UBYTE first = mGEQPageBands[2 * (mGEQMode - 1)], last = mGEQPageBands[2 * (mGEQMode - 1) + 1];
    // The pair 0, 0 marks an absent page and has to be caught before the sum, or strip 0 would
    // claim band 0.
    if (first == 0 && last == 0)
        return kNoBand;
    const int band = first + s;
    if (band > last || band >= kNumberOfGEQBands)
        return kNoBand;
    return UBYTE(band);
}

void cBankSwitcher::FlipFaderGEQ()
{
    if (mFreezeAssign || mSceneSafeAssign || mTalkbackAssign)
        return;
    cChannelStripControl* selected = mManager ? mManager->GetSelectedChannel() : mSelectedControl;
    if (!selected || !IsGEQType(selected->GetStripType()))
        return;
    FlipFaderGEQ2();
}

void cBankSwitcher::FlipFaderGEQ2()
{
    // Steps through the pages: 0, 1, 2 and back to 0 on a model with two pages, 0, 1, 0 on a model
    // with one.
    if (mGEQMode == 0) {
        mGEQMode = 1;
        StartGEQFaders();
    } else if (mGEQMode < mGEQPages) {
        ++mGEQMode;
        UpdateGEQFaders();
    } else {
        CancelFaderGEQ();
    }
}

void cBankSwitcher::StartGEQFaders()
{
    if (mGEQMode == 0)
        mGEQMode = 1;
    InformUBYTE(M_GEQ_ACTIVE, 1);
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        // Faders with no band on the page go down to 0. The strips then let go of their channels,
        // so that channel changes no longer move the faders; ShowNewGEQ afterwards gives the kept
        // strips the selected channel.
        if (GetGEQIndex(s) == kNoBand && !IsKeptStrip(s))
            SendFaderPosition(s, 0);
        ShowStrip(Unassigned(), s);
    }
    ShowNewGEQ();
}

void cBankSwitcher::ShowNewGEQ()
{
    // A newly selected channel starts at page 1 again, whatever page was open.
    mGEQMode = 1;
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        if (IsKeptStrip(s))
            ShowStrip(mManager ? mManager->GetSelectedChannel() : mSelectedControl, s);
    UpdateGEQFaders();
}

void cBankSwitcher::UpdateGEQFaders()
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const UBYTE band = GetGEQIndex(s);
        if (band == kNoBand)
            continue;
        const UWORD gain = mGEQBandGains[band];
        const UBYTE position = GEQPositionFromGain(gain);
        if (position != mFaderPositions[s])
            SendFaderPosition(s, position);
        SetSelectButtonState(s, gain >= kGEQZeroLower && gain <= kGEQZeroUpper);
    }
    // This pass covers all strips, as those without a band on this page need their display
    // cleared.
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        UpdateGEQFaderDisplay(s);
}

void cBankSwitcher::UpdateGEQFaderDisplay(UBYTE s)
{
    const UBYTE band = GetGEQIndex(s);
    const UBYTE surfaceStrip = UBYTE(mStripOffset + s);
    // Red marks a strip that sets a band. A strip without one goes dark and blank, except a kept
    // strip, whose display belongs to the selected channel.
    if (band != kNoBand) {
        if (mLEDDriver)
            mLEDDriver->SetLCDisplayColour(surfaceStrip, eLCDBacklightRed);
        if (mManager && mManager->GetView() == 1)
            mListeners[s]->WriteGainText(mGEQBandGains[band]);
        else
            mListeners[s]->WriteText(GEQ_FREQ_LABELS[band]);
    } else if (!IsKeptStrip(s)) {
        if (mLEDDriver)
            mLEDDriver->SetLCDisplayColour(surfaceStrip, eLCDBacklightOff);
        mListeners[s]->WriteText("");
    }
}

void cBankSwitcher::CancelFaderGEQ()
{
    // The mode ends before the strips are shown, and the layer they return to is mCurrentLayer,
    // which may have been changed while the GEQ was open.
    mGEQMode = 0;
    InformUBYTE(M_GEQ_ACTIVE, 0);
    UpdateSurfaceToNewLayer();
    UpdateSelectButtons();
}

void cBankSwitcher::StageBoxGEQFader(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const UBYTE band = UBYTE(message.mMethod - M_GEQ_BAND_1);
    const UWORD gain = message.GetDataBufferUWORD(0);
    // Stored outside GEQ mode as well, so that the faders start from the current gains when the
    // GEQ opens.
    mGEQBandGains[band] = gain;
    if (mGEQMode == 0)
        return;
    const UBYTE first = mGEQPageBands[2 * (mGEQMode - 1)];
    // Checked first, because a band below the page would wrap round in the unsigned difference:
    // band 2 on a page from 12 gives 246.
    if (band < first)
        return;
    const UBYTE s = UBYTE(band - first);
    if (s >= mNumberOfStrips || GetGEQIndex(s) != band)
        return;
    UpdateGEQFaderDisplay(s);
    SetSelectButtonState(s, gain >= kGEQZeroLower && gain <= kGEQZeroUpper);
    const UBYTE position = GEQPositionFromGain(gain);
    if (position != mFaderPositions[s])
        SendFaderPosition(s, position);
}

void cBankSwitcher::SetRTAMeters(cQZNetMessage& message)
{
    if (!message.RequireLength(kRTAMessageLength, mObjectName) || mGEQMode == 0)
        return;
    const UBYTE peakBand = message.GetDataBufferUBYTE(62);
    const bool showPeak = mManager && mManager->GetShowPeakBand();
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const UBYTE band = GetGEQIndex(s);
        if (band == kNoBand)
            continue;
        // The meter data hold two entries ahead of GEQ band 0, which therefore reads entry 2 at
        // bytes 4 and 5, and band 27 reads entry 29 at bytes 58 and 59. The peak band in byte 62
        // uses the same count, so it is compared with rta and not with band.
        const int rta = band + 2;
        UpdateMeter(s, message.GetDataBufferSWORD(2 * rta), SWORD(0x8001));
        if (mLEDDriver)
            mLEDDriver->SetChannelPeakLED(UBYTE(mStripOffset + s), showPeak && peakBand == rta);
    }
}

void cBankSwitcher::OnSelectedChannel(cChannelStripControl* control)
{
    mSelectedControl = control;
    // This comes before the GEQ part, which uses the same select lights for flat bands and must
    // set them last.
    UpdateSelectButtons();
    if (mGEQMode == 0)
        return;
    if (!control || !IsGEQType(control->GetStripType())) {
        CancelFaderGEQ();
        return;
    }
    ShowNewGEQ();
}

void cBankSwitcher::ViewChanged()
{
    if (mGEQMode != 0)
        UpdateGEQFaders();
}

void cBankSwitcher::NewMixerConfiguration()
{
    // The table is rebuilt first: in GEQ mode ReloadStrips does not touch the strips, and
    // CancelFaderGEQ then shows them from the new pointers.
    ReloadStrips();
    if (mGEQMode != 0)
        CancelFaderGEQ();
}

void cBankSwitcher::NewInputConfiguration()
{
    ReloadStrips();
}

// --- FX strips -------------------------------------------------------------

void cBankSwitcher::UpdateFXStripVisibleState(eChannelStripType type, UBYTE number)
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        // Compares the stored keys and not the shown channels, because a hidden FX strip has the
        // unassigned channel on it and would not be found.
        const sChannelStripKey key = GetAssignment(ShownLayer(s), s);
        if (key.mType != type || key.mNumber != number)
            continue;
        cChannelStripControl* control = mLayerTable[ULONG(ShownLayer(s)) * mNumberOfStrips + s];
        ShowStrip(control ? control : Unassigned(), s);
    }
}

void cBankSwitcher::FXFlagChanged(eChannelStripType type, UBYTE number)
{
    if (mGEQMode == 0)
        UpdateFXStripVisibleState(type, number);
    InformOtherObjectsOfVisibleChannelStripSettings();
}

void cBankSwitcher::OnFXShortReturn(UBYTE r, bool shown)
{
    if (r >= kNumberOfFXReturns)
        return;
    mFXReturnShown[r] = shown;
    FXFlagChanged(eFXReturnChannelStrip, r);
}

void cBankSwitcher::OnFXShortSend(UBYTE s, bool shown)
{
    if (s >= kNumberOfFXSends)
        return;
    mFXSendShown[s] = shown;
    const UBYTE monoFXSends =
        mManager && mManager->GetRack() ? mManager->GetRack()->GetMixerConfiguration().mNumberOfMonoFXSends : 0;
    // Turns the shared flag index back into a type and number: with 4 mono sends, index 5 is
    // stereo send 1.
    if (s < monoFXSends)
        FXFlagChanged(eMonoFXSendChannelStrip, s);
    else
        FXFlagChanged(eStereoFXSendChannelStrip, UBYTE(s - monoFXSends));
}

// --- tick ------------------------------------------------------------------

void cBankSwitcher::ActionTick()
{
    // Each layer is reported, not just the shown one, so that a peak on a layer out of view still
    // reaches its LED. The inner loop stops at the first peaking strip.
    for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
        bool peaking = false;
        for (UBYTE s = 0; s < mNumberOfStrips && !peaking; ++s) {
            const cChannelStripControl* control = mLayerTable[ULONG(l) * mNumberOfStrips + s];
            // The peak flag first: at rest no strip peaks, and the hidden-strip
            // check (two calls per strip, every layer, every tick) is then skipped.
            peaking = control && control->GetPeaking() && !IsHiddenFXStrip(control);
        }
        InformUBYTE(UWORD(M_LAYER_PEAKING_1 + l), BoolToUBYTE(peaking));
    }
    for (auto& listener : mListeners)
        listener->ActionTick();
}

// --- status record ---------------------------------------------------------

void cBankSwitcher::GetStatus(cQZNetMessage& request)
{
    const ULONG entries = ULONG(mNumberOfLayers) * mNumberOfStrips;
    // Version 1, the strip count, then a type and a number per entry: 4 layers of 12 strips make
    // 98 bytes. The freezes are not part of the record.
    mSystemMessage.SetLength(UWORD(2 + 2 * entries));
    mSystemMessage.SetDataBufferUBYTE(1, 0);
    mSystemMessage.SetDataBufferUBYTE(mNumberOfStrips, 1);
    for (ULONG k = 0; k < entries; ++k) {
        mSystemMessage.SetDataBufferUBYTE(UBYTE(mAssignments[k].mType), int(2 + 2 * k));
        mSystemMessage.SetDataBufferUBYTE(mAssignments[k].mNumber, int(3 + 2 * k));
    }
    ReplyWithSystemMessage(request);
}

void cBankSwitcher::SetStatus(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    // A wrong version or a short record changes nothing, as both are turned away before the first
    // entry is written.
    if (message.GetDataBufferUBYTE(0) != 1) {
        QZ_ERROR("Bank switcher versions mismatch");
        return;
    }
    const UBYTE m = message.GetDataBufferUBYTE(1);
    const ULONG entries = ULONG(mNumberOfLayers) * mNumberOfStrips;
    // The expected length follows from the record's own strip count, which may differ from this
    // bank's; the layer count is taken to be this bank's.
    const ULONG recordEntries = ULONG(mNumberOfLayers) * m;
    if (!message.RequireLength(UWORD(2 + 2 * recordEntries), mObjectName))
        return;
    // A record from before the mains were one type holds 9 for a main.
    auto type = [&](ULONG k) {
        const UBYTE t = message.GetDataBufferUBYTE(int(2 + 2 * k));
        return t == 9 ? UBYTE(eMainChannelStrip) : t;
    };
    bool changed = false;
    if (m < mNumberOfStrips) {
        for (ULONG k = 0; k < entries; ++k) {
            sAssignment& entry = mAssignments[k];
            // Entries beyond the record are emptied, so nothing of the old image remains.
            entry.mType = k < recordEntries ? ULONG(type(k)) : ULONG(eNoChannelStrip);
            entry.mNumber = k < recordEntries ? message.GetDataBufferUBYTE(int(3 + 2 * k)) : 0;
            std::memset(entry.mPadding, 0, sizeof(entry.mPadding));
        }
        changed = true;
    } else {
        for (ULONG k = 0; k < entries; ++k) {
            sAssignment& entry = mAssignments[k];
            const UBYTE t = type(k), number = message.GetDataBufferUBYTE(int(3 + 2 * k));
            // An equal entry is skipped, and if all are equal the strips are not reloaded and no
            // assignments are sent out.
            if (entry.mType == t && entry.mNumber == number)
                continue;
            entry.mType = t;
            entry.mNumber = number;
            std::memset(entry.mPadding, 0, sizeof(entry.mPadding));
            changed = true;
        }
    }
    if (changed) {
        ReloadStrips();
        InformOtherObjectsOfChannelStripSettings();
        InformOtherObjectsOfVisibleChannelStripSettings();
    }
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        InformStripUBYTE(S_FROZEN, s, 0);
}

// --- messages --------------------------------------------------------------

bool cBankSwitcher::ReadBool(const cQZNetMessage& message) const
{
    return UBYTEToBool(message.GetDataBufferUBYTE(0));
}

// Finds the block a method number lies in. For 0x1110 the first base above it is 0x1131, so the
// base is 0x110D and the strip 3. A number below the first base, past the bank's strips or in a
// gap between blocks is refused.
bool cBankSwitcher::FindStripParameter(UWORD method, UWORD& base, UBYTE& strip) const
{
    const UWORD* bases = BankSwitcherFile::kStripBases;
    const int count = int(sizeof(BankSwitcherFile::kStripBases) / sizeof(UWORD));
    const UWORD* found = std::upper_bound(bases, bases + count, method);
    if (found == bases)
        return false;
    base = *(found - 1);
    const UWORD index = UWORD(method - base);
    if (index >= BankSwitcherFile::kStripSpacing || index >= mNumberOfStrips)
        return false;
    strip = UBYTE(index);
    return true;
}

void cBankSwitcher::StripMessage(cQZNetMessage& message, UWORD base, UBYTE s)
{
    cChannelListener* listener = mListeners[s].get();
    // Faders and rotaries carry a word, the other accepted parameters one byte. The length is
    // settled by the first switch, so the second can read the payload without a check of its own.
    const bool wordPayload = base == S_FADER || base == S_GAIN_ROTARY || base == S_PAN_ROTARY ||
                             base == S_SOR_ROTARY ||
                             (base >= S_CUSTOM_ROTARY_1 && base < S_SOR_ROTARY);
    switch (base) {
    case S_FADER:
    case S_MUTE:
    case S_GAIN_ROTARY:
    case S_PAN_ROTARY:
    case S_SOR_ROTARY:
    case 0x10E9:
    case 0x110D:
    case 0x1131:
    case 0x1155:
    case S_PAFL:
    case S_SELECT:
    case S_MIX:
    case S_PREPOST_TOGGLE:
    case S_ON_TOGGLE:
    case S_SCENE_SAFE:
    case S_FROZEN:
        if (!message.RequireLength(wordPayload ? 2 : 1, mObjectName))
            return;
        break;
    // Parameters this bank only sends, such as the meters, go to the base class like any unknown
    // method.
    default: cNetObject::EntrypointMessage(message); return;
    }
    switch (base) {
    case S_FADER: SurfaceFader(s, message.GetDataBufferUWORD(0)); break;
    case S_MUTE: listener->SurfaceMute(ReadBool(message)); break;
    case S_GAIN_ROTARY: listener->SurfaceGainRotary(message.GetDataBufferUWORD(0)); break;
    case S_PAN_ROTARY:
        listener->SurfacePanRotary(message.GetDataBufferUWORD(0));
        PassOn(message);
        break;
    case S_SOR_ROTARY: listener->SurfaceSORRotary(message.GetDataBufferUWORD(0)); break;
    case S_PAFL: SurfacePAFL(s, ReadBool(message)); break;
    case S_SELECT: {
        const bool on = ReadBool(message);
        if (!HasPermission(7)) {
            PermissionBlocked();
            // The key has already switched its state; sending the opposite undoes the refused
            // press.
            InformStripUBYTE(S_SELECT, s, BoolToUBYTE(!on));
            break;
        }
        SurfaceSelect(s, on);
        break;
    }
    case S_MIX: {
        const bool on = ReadBool(message);
        if (!HasPermission(8)) {
            PermissionBlocked();
            InformStripUBYTE(S_MIX, s, BoolToUBYTE(!on));
            break;
        }
        SurfaceMix(s, on);
        break;
    }
    case S_PREPOST_TOGGLE:
    case S_ON_TOGGLE:
        // Releases are dropped before the permission test, so a barred user is told once per
        // press.
        if (message.GetDataBufferUBYTE(0) == 0)
            break;
        if (!HasPermission(27)) {
            PermissionBlocked();
            break;
        }
        if (base == S_PREPOST_TOGGLE)
            PrepostSelectButton(message);
        else
            MixAssignButton(message);
        break;
    case S_SCENE_SAFE: listener->SurfaceSceneSafe(ReadBool(message)); break;
    case S_FROZEN: SetFreezeStrip(s, ReadBool(message)); break;
    default:
        // Only the custom rotary bases get this far, as the first switch has turned the rest away:
        // 0x1131 is 72 above 0x10E9, and 72 / 36 gives id 2.
        listener->SurfaceCustomRotaryValue(eCustomRotaryId((base - S_CUSTOM_ROTARY_1) / BankSwitcherFile::kStripSpacing),
                                           message.GetDataBufferUWORD(0));
        break;
    }
}

// Takes the ranges of numbered parameters before the single methods, and the per-strip blocks
// last. What none of them claims goes to the base class.
void cBankSwitcher::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // With mRecallFilter set this recall is dropped, while M_ALL_SET_CURRENT_STORE above still
        // gets through.
        if (!mRecallFilter)
            SetStatus(message);
        return;
    default: break;
    }
    if (method >= M_GEQ_BAND_1 && method < M_GEQ_BAND_1 + kNumberOfGEQBands) {
        StageBoxGEQFader(message);
        return;
    }
    if (method >= M_FX_RETURN_1 && method < M_FX_RETURN_1 + kNumberOfFXReturns) {
        if (message.RequireLength(1, mObjectName))
            OnFXShortReturn(UBYTE(method - M_FX_RETURN_1), ReadBool(message));
        return;
    }
    if (method >= M_FX_SEND_1 && method < M_FX_SEND_1 + kNumberOfFXSends) {
        if (message.RequireLength(1, mObjectName))
            OnFXShortSend(UBYTE(method - M_FX_SEND_1), ReadBool(message));
        return;
    }
    // These are outputs of this bank, so a value that comes in for them is ignored.
    if (method >= M_LAYER_PEAKING_1 && method < M_LAYER_PEAKING_1 + 6)
        return;
    // Reads a one-byte flag into its member; a message that is too short leaves the member as it
    // was and returns false.
    auto flag = [&](bool& target) {
        if (!message.RequireLength(1, mObjectName))
            return false;
        target = ReadBool(message);
        return true;
    };
    switch (method) {
    case M_ASSIGNMENTS: SetChannelStripSettings(message); return;
    case M_RADIO_SWITCH_1002:
    case M_GEQ_ACTIVE: return;
    case M_CURRENT_LAYER: NewLayerFromRadioSwitch(message); return;
    case M_RADIO_SWITCH_RELAY: PassOn(message); return;
    case M_LEFT_ASSIGN_KEY:
    case M_MIDDLE_ASSIGN_KEY:
        // The left and middle keys do the same job, so the mode lasts until both are released.
        if (flag(method == M_LEFT_ASSIGN_KEY ? mLeftAssignHeld : mMiddleAssignHeld))
            mMixAssignMode = mLeftAssignHeld || mMiddleAssignHeld;
        return;
    case M_LEFT_PREPOST_KEY:
    case M_MIDDLE_PREPOST_KEY:
        if (flag(method == M_LEFT_PREPOST_KEY ? mLeftPrePostHeld : mMiddlePrePostHeld)) {
            const bool was = mPrePostMode;
            mPrePostMode = mLeftPrePostHeld || mMiddlePrePostHeld;
            // Pressing the second key while the first is held changes nothing, and the select
            // lights are not redrawn.
            if (was != mPrePostMode)
                PrepostButton();
        }
        return;
    case M_TALKBACK_ASSIGN: TalkbackAssign(message); return;
    case M_COPY_HELD: flag(mCopyHeld); return;
    case M_PASTE_HELD: flag(mPasteHeld); return;
    case M_RESET_HELD: flag(mResetHeld); return;
    case M_FREEZE_ASSIGN:
        if (message.RequireLength(1, mObjectName))
            FreezeAssignMessage(ReadBool(message));
        return;
    case M_SCENE_SAFE_ASSIGN:
        if (message.RequireLength(1, mObjectName))
            SceneSafeAssignMessage(ReadBool(message));
        return;
    case M_RTA: SetRTAMeters(message); return;
    case M_VISIBLE_ASSIGNMENTS: QZ_ERROR("Channel Strip Settings with Freeze is read only"); return;
    default: break;
    }
    UWORD base;
    UBYTE s;
    if (FindStripParameter(method, base, s)) {
        StripMessage(message, base, s);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Sends the present value of one strip parameter to one object only. The payload layouts match
// those of the Update methods, so a change to one needs the same change in the other.
void cBankSwitcher::StripSync(UWORD connection, UWORD handle, UWORD destination, UWORD base, UBYTE s)
{
    const cChannelListener* listener = mListeners[s].get();
    const cChannelStripControl* shown = mShownControls[s];
    auto sendUBYTE = [&](UBYTE value) { StripMessaging::SendUBYTE(*this, connection, handle, destination, value); };
    auto sendUWORD = [&](UWORD value) { StripMessaging::SendUWORD(*this, connection, handle, destination, value); };
    auto sendRange = [&](UWORD lower, UWORD upper, UBYTE level) {
        const UBYTE bytes[5] = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), level};
        StripMessaging::Send(*this, connection, handle, destination, bytes, 5);
    };
    if (base >= S_CUSTOM_ROTARY_1 && base < S_SOR_ROTARY) {
        sendUWORD(listener->GetCustomRotaryValue(eCustomRotaryId((base - S_CUSTOM_ROTARY_1) / 36)));
        return;
    }
    if (base >= S_CUSTOM_ROTARY_RANGE_1 && base < S_SOR_ROTARY_RANGE) {
        const eCustomRotaryId id = eCustomRotaryId((base - S_CUSTOM_ROTARY_RANGE_1) / 36);
        sendRange(listener->GetCustomRotaryRangeLower(id), listener->GetCustomRotaryRangeUpper(id),
                  BoolToUBYTE(listener->GetCustomRotaryRangeLevelType(id)));
        return;
    }
    switch (base) {
    case S_FADER:
        // An unknown position is not sent, so a newly linked motor fader is not driven by the
        // kNoPosition marker.
        if (mFaderPositions[s] != BankSwitcherFile::kNoPosition)
            sendUWORD(mFaderPositions[s]);
        return;
    case S_MUTE: sendUBYTE(BoolToUBYTE(shown && shown->GetMute())); return;
    case S_GAIN_ROTARY: sendUWORD(listener->GetGainRotaryValue()); return;
    case S_GAIN_ROTARY_RANGE:
        sendRange(listener->GetGainRotaryRangeLower(), listener->GetGainRotaryRangeUpper(), 0);
        return;
    case S_PAN_ROTARY: sendUWORD(listener->GetPanRotaryValue()); return;
    case S_PAN_ROTARY_RANGE: sendRange(listener->GetPanRotaryRangeLower(), listener->GetPanRotaryRangeUpper(), 0); return;
    case S_SOR_ROTARY: sendUWORD(listener->GetSORRotaryValue()); return;
    // The SOR range is fixed, so it comes from the constants and not from the listener.
    case S_SOR_ROTARY_RANGE: sendRange(BankSwitcherFile::kSORLower, BankSwitcherFile::kSORUpper, 1); return;
    case S_PAFL: sendUBYTE(BoolToUBYTE(shown && shown->GetPAFL())); return;
    // Taken from the recorded light, not from the selection, because the same light also marks
    // flat GEQ bands.
    case S_SELECT: sendUBYTE(BoolToUBYTE(mSelectLEDs[s])); return;
    case S_MIX: sendUBYTE(BoolToUBYTE(shown && shown->GetIsCurrentMix())); return;
    case S_PRE_ICON: sendUBYTE(BoolToUBYTE(listener->GetPreIconShowing())); return;
    case S_PREPOST_MODE: sendUBYTE(UBYTE(listener->GetPrePostMode())); return;
    case S_ON_ICON: sendUBYTE(BoolToUBYTE(listener->GetMixAssignIconShowing())); return;
    case S_MIX_ASSIGN_MODE: sendUBYTE(UBYTE(listener->GetMixAssignMode())); return;
    case S_DCA_MUTE_LED: sendUBYTE(BoolToUBYTE(shown && shown->GetMutedByDCA())); return;
    case S_DCA_GROUP: sendUBYTE(BoolToUBYTE(listener->GetInDCAGroup())); return;
    case S_SCENE_SAFE: sendUBYTE(BoolToUBYTE(listener->GetSafe())); return;
    case S_FROZEN: sendUBYTE(BoolToUBYTE(mFrozenLayers[s] != kNotFrozen)); return;
    case S_TEXT: {
        const char* text = listener->GetDisplayText();
        const size_t length = std::min<size_t>(std::strlen(text), BankSwitcherFile::kMaximumTextLength);
        UBYTE bytes[BankSwitcherFile::kMaximumTextLength + 1];
        std::memcpy(bytes, text, length);
        bytes[length] = 0;
        StripMessaging::Send(*this, connection, handle, destination, bytes, UWORD(length + 1));
        return;
    }
    case S_COLOUR: sendUBYTE(UBYTE(listener->GetColour())); return;
    case S_ROTARY_LED: sendUBYTE(UBYTE(listener->GetRotaryColour())); return;
    case S_CHANNEL_TYPE: sendUBYTE(UBYTE(listener->GetChannelStripType())); return;
    case S_PEAKING: sendUBYTE(BoolToUBYTE(listener->GetPeaking())); return;
    case S_LOWER_DISPLAY: sendUBYTE(UBYTE(listener->GetLowerDisplayType())); return;
    // Blocks with no value to read back here, such as the meters and the gate light, end in this
    // error.
    default: QZ_ERROR("Method undefined at this level - SourceMethod = 0x%X", unsigned(base + s)); return;
    }
}

void cBankSwitcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_ASSIGNMENTS:
    case M_VISIBLE_ASSIGNMENTS: {
        if (!mAssignments) {
            QZ_ERROR("Cannot get channel strip settings yet!");
            return;
        }
        cQZNetMessage settings;
        if (sourceMethod == M_ASSIGNMENTS)
            PackChannelStripSettingsMessage(settings);
        else
            PackVisibleChannelStripSettingsMessage(settings);
        StripMessaging::Send(*this, connectionId, handle, destinationMethod, settings.GetDataBuffer(),
                             settings.GetLength());
        return;
    }
    case M_CURRENT_LAYER:
        StripMessaging::SendUBYTE(*this, connectionId, handle, destinationMethod, mCurrentLayer);
        return;
    case M_GEQ_ACTIVE:
        StripMessaging::SendUBYTE(*this, connectionId, handle, destinationMethod, BoolToUBYTE(mGEQMode != 0));
        return;
    default: break;
    }
    UWORD base;
    UBYTE s;
    if (FindStripParameter(sourceMethod, base, s)) {
        StripSync(connectionId, handle, destinationMethod, base, s);
        return;
    }
    QZ_ERROR("Method undefined at this level - SourceMethod = 0x%X", unsigned(sourceMethod));
}
