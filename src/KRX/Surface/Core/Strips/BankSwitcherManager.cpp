/*
 * Keeps the settings and selections shared by the bank switchers of a control surface and carries
 * each change to the banks, the channels and other network objects. Settings live in non-volatile
 * storage behind raw pointers, so storage is allocated before anything else is built. Incoming
 * messages enter through EntrypointMessage, which checks length, updates a setting, notifies banks
 * or channels and usually passes the message on. UpdateNewObject sends current values to a single
 * connection, while GetStatus and SetStatus move the settings as one versioned record.
 * Configuration changes drop channel pointers first, let the channels rebuild, then restore a
 * default mix and an unassigned selection.
 */
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "KRX/Surface/Core/Strips/BankSwitcher.h"
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"
#include "KRX/Surface/Core/Strips/StripMessaging.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>
#include <cstring>

namespace BankSwitcherManagerFile {
constexpr const char* kPAFLLEDName = "Control Surface PAFL LED";
constexpr const char* kDCALevelsAndMutes = "DCA Levels and Mutes";
// The PAFL-active flag of bus b is this parameter + b.
constexpr UWORD kPAFLActiveFlag = 0x118A;
constexpr const char* kMeteringRepeater = "Metering Repeater";
constexpr const char* kMainMeterLeft = "Control Surface Main Meter Left";
constexpr const char* kMainMeterRight = "Control Surface Main Meter Right";
} // namespace BankSwitcherManagerFile

// The order of the body matters. Storage comes first because mPAFLNumber is dereferenced when the
// channels are created. The channels come next because every bank is given their pointer. The PAFL
// bus figures must be known before the meters are linked, since the meter parameters are derived
// from them.
cBankSwitcherManager::cBankSwitcherManager(cStripRackContext* rack, const cSurfaceHardwareDiscoveryBase* hardware,
                                           cStripLEDDriver* ledDriver, cStripDisplayDriver** displays,
                                           cSurfaceStripsFactory* factory, cStripPermissions* permissions,
                                           cNonVolatileStorageManager& storage)
    : cNetObject(kObjectName, kNumberOfParameters, false, false), mRack(rack), mHardware(hardware),
      mFactory(factory), mPermissions(permissions)
{
    AllocateStorage(storage);
    if (mFactory)
        mSurfaceChannels = mFactory->CreateSurfaceChannels(this, storage, *mPAFLNumber);
    for (int b = 0; b < cSurfaceHardwareDiscoveryBase::kNumberOfBanks; ++b) {
        const eBank bank = eBank(b);
        // The Latin-1 copy has to be a named local: constData() points into it, and the pointer
        // must stay valid for the whole cBankSwitcher constructor call below.
        const QByteArray name = mHardware ? mHardware->GetBankSwitcherName(bank).toLatin1() : QByteArray();
        // Without a hardware description the bank is still created, with an empty name and no
        // strips, so loops over mBanks can use each entry without a null check.
        const UBYTE strips = mHardware ? mHardware->GetNumberOfStripsForBank(bank) : 0;
        const UBYTE offset = mHardware ? mHardware->GetStripOffsetForBank(bank) : 0;
        mBanks[b].reset(new cBankSwitcher(name.constData(), this, ledDriver, bank, displays, storage, strips, offset,
                                          kNumberOfLayers, mSurfaceChannels.get()));
    }
    ComputePAFLBuses();
    CopyPAFLFollowFlagsToBanks();
    CreateAssignments();
    LinkPAFLActiveLED(0);
    LinkPAFLMeters(0);
}

// Unregisters before anything is torn down. The banks go before the channels because each was
// constructed with a raw pointer to mSurfaceChannels, which must outlive them.
cBankSwitcherManager::~cBankSwitcherManager()
{
    Unregister();
    for (auto& bank : mBanks)
        bank.reset();
    mSurfaceChannels.reset();
    mChannelColours.reset();
}

// --- storage ---------------------------------------------------------------

void cBankSwitcherManager::AllocateStorage(cNonVolatileStorageManager& storage)
{
    // The head guard is taken first and the tail guard last, so the pair brackets the settings
    // between them. A new setting belongs between the two, and the existing order should be kept
    // so that stored values are still found where they were written.
    mHeadGuard = storage.Allocate<UWORD>();
    mSelFollowsPAFL = storage.Allocate<UBYTE>();
    mMixFollowsInputPAFL = storage.Allocate<UBYTE>();
    mMixFollowsMixPAFL = storage.Allocate<UBYTE>();
    mRelayByte = storage.Allocate<UBYTE>();
    mShowPeakBand = storage.Allocate<UBYTE>();
    mCustomRotaries =
        static_cast<sCustomRotaryRecord*>(storage.AllocateBBSRAM(sizeof(sCustomRotaryRecord) * kNumberOfCustomRotaries));
    mDisplayValuesOnLCD = storage.Allocate<UBYTE>();
    mRotaryFunction = storage.Allocate<ULONG>();
    // One byte per bank, non-zero when that bank takes part in layer linking.
    mLayerLinks = static_cast<UBYTE*>(storage.AllocateBBSRAM(cSurfaceHardwareDiscoveryBase::kNumberOfBanks));
    mNoSendsOnFaders = storage.Allocate<UBYTE>();
    mView = storage.Allocate<ULONG>();
    mPAFLNumber = storage.Allocate<UBYTE>();
    mSelectedStrip = storage.Allocate<UBYTE>();
    mSelectedBank = storage.Allocate<ULONG>();
    mTailGuard = storage.Allocate<UWORD>();
    // Stored values are kept across a restart only when both guards match; otherwise the defaults
    // are written. All the pointers are already set at this point, which ResetStorage depends on.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kBankSwitcherManager))
        ResetStorage();
}

void cBankSwitcherManager::ResetStorage()
{
    // The storage has zeroed the blocks; only the non-zero defaults remain.
    *mShowPeakBand = 1;
    *mDisplayValuesOnLCD = 1;
    // Written last, so the guards become valid only once the defaults are in place. If the reset
    // is cut short before this, the guards still fail to match and the next start resets again.
    cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kBankSwitcherManager);
}

// --- informing -------------------------------------------------------------

void cBankSwitcherManager::InformBytes(UWORD method, const UBYTE* data, UWORD length)
{
    StripMessaging::Inform(*this, mOutMessage, method, data, length);
}

// Passes the address of its own by-value parameter, which is valid only until this call returns.
void cBankSwitcherManager::InformUBYTE(UWORD method, UBYTE value)
{
    InformBytes(method, &value, 1);
}

void cBankSwitcherManager::PassOn(cQZNetMessage& message)
{
    InformOtherObjects(message);
}

bool cBankSwitcherManager::ReadBool(const cQZNetMessage& message, int offset) const
{
    return UBYTEToBool(message.GetDataBufferUBYTE(offset));
}

// Returns null for a bank beyond eBankRight. The manager keeps ownership, so callers must not
// delete the result.
cBankSwitcher* cBankSwitcherManager::GetBank(eBank bank) const
{
    return bank <= eBankRight ? mBanks[bank].get() : nullptr;
}

// The unassigned strip is a control in its own right, fetched as type eNoChannelStrip, number 0.
// It stands for "nothing selected", so a null result means only that there are no surface channels
// or that the lookup found none.
cChannelStripControl* cBankSwitcherManager::GetUnassignedStrip() const
{
    return mSurfaceChannels ? mSurfaceChannels->GetChannel(eNoChannelStrip, 0) : nullptr;
}

// --- links -----------------------------------------------------------------

void cBankSwitcherManager::CreateAssignments()
{
    const char* prefix = mRack ? mRack->GetMixRackPrefix() : "";
    char path[sParameterLinkingCommand::kPathSize];
    CreateAssignmentsUtility("Control Surface GEQ Fader Flip Switch", 0x1000, kObjectName, M_GEQ_FADER_FLIP, false, 0,
                             0);
    CreateAssignmentsUtility("Control Surface Home Switch", 0x1000, kObjectName, M_HOME_KEY, false, 0, 0);
    CreateAssignmentsUtility(kObjectName, M_VIEW, "Control Surface View Switch Manager", 0x1000, true, 0, 1);
    CreateAssignmentsUtility(kObjectName, M_ROTARY_FUNCTION, "Control Surface Encoder Function Switch Manager", 0x1000,
                             true, 0, 1);
    std::snprintf(path, sizeof(path), "%sMIDI Manager", prefix);
    CreateAssignmentsUtility(kObjectName, M_MIX_TARGET, path, 0x1003, true, 0, 1);
    // Selector instances count from 0 but their object names count from 1 with two digits:
    // instance 0 gives "Control Surface Channel Selector 01" after the rack prefix.
    std::snprintf(path, sizeof(path), "%sControl Surface Channel Selector %02d", prefix,
                  int(mRack ? mRack->GetChannelSelectorInstanceNumber() : 0) + 1);
    CreateAssignmentsUtility(kObjectName, M_PAFL_NUMBER, path, 0x1078, false, 0, 1);
    std::snprintf(path, sizeof(path), "%sChannel Mapper", prefix);
    CreateAssignmentsUtility(kObjectName, M_HEADPHONE_SOURCE, path, 0x10C1, false, 0, 1);
}

// Creates the LED link when remove is 0 and takes it away when remove is 1. The source is worked
// out from the current *mPAFLNumber, so a link must be removed before that number changes. For
// PAFL number 3 the source parameter is 0x118A + 3 = 0x118D.
void cBankSwitcherManager::LinkPAFLActiveLED(UBYTE remove)
{
    using namespace BankSwitcherManagerFile;
    // The number comes from non-volatile storage, so it is checked here as well as on arrival. A
    // number out of range leaves the LED unlinked.
    if (*mPAFLNumber >= kMaximumPAFLBuses) {
        QZ_ERROR("PAFL number %d has no PAFL-active flag to link", int(*mPAFLNumber));
        return;
    }
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", mRack ? mRack->GetMixRackPrefix() : "", kDCALevelsAndMutes);
    CreateAssignmentsUtility(path, UWORD(kPAFLActiveFlag + *mPAFLNumber), kPAFLLEDName, 0x1000, false, remove, 1);
}

// Chooses the left and right metering parameters for the current PAFL bus, then adds or removes
// both meter links. The choice depends on *mPAFLNumber, mNumberOfPAFLBuses and
// mFirstPAFLMixNumber, so a removal must run while all three still hold the values used when the
// link was made.
void cBankSwitcherManager::LinkPAFLMeters(UBYTE remove)
{
    using namespace BankSwitcherManagerFile;
    const UBYTE b = *mPAFLNumber;
    const UBYTE n = mNumberOfPAFLBuses;
    UWORD left, right;
    // Buses 0 and 1 have fixed parameter pairs, but only if the configuration really has that many
    // PAFL buses.
    if (b == 0 && n > 0) {
        left = 0x16D7;
        right = 0x16D8;
    } else if (b == 1 && n > 1) {
        left = 0x16E7;
        right = 0x16E8;
    } else if (b >= 2 && b < n) {
        // From bus 2 on, the pairs follow one another, two parameters per bus. With
        // mFirstPAFLMixNumber 20 and bus 2, the offset is 20 + 4 = 24, which gives left 0x15EF and
        // right 0x15F0.
        left = UWORD(0x15D7 + mFirstPAFLMixNumber + 2 * b);
        right = UWORD(0x15D8 + mFirstPAFLMixNumber + 2 * b);
    } else {
        // A bus the configuration does not have, including bus 0 when there are no PAFLs, puts
        // both meters on this one parameter.
        left = right = 0x194D;
    }
    CreateAssignmentsUtility(kMeteringRepeater, left, kMainMeterLeft, 0x1001, false, remove, 0);
    CreateAssignmentsUtility(kMeteringRepeater, right, kMainMeterRight, 0x1001, false, remove, 0);
}

// Derives the position of the first PAFL mix by counting the mixes ahead of it. Changing these
// fields alters what LinkPAFLMeters picks, so existing meter links must be removed beforehand.
void cBankSwitcherManager::ComputePAFLBuses()
{
    if (!mRack) {
        mFirstPAFLMixNumber = mNumberOfPAFLBuses = 0;
        return;
    }
    const sMixerConfigurationSettings& c = mRack->GetMixerConfiguration();
    // Mono mixes and main channels take one place each, stereo mixes two. For example, 8 mono
    // groups, 4 mono auxes, 2 mono FX sends, 3 main channels and 4 stereo mixes in total give 8 +
    // 4 + 2 + 3 + 2 * 4 = 25. The sum is narrowed to a byte, so it has to stay below 256.
    mFirstPAFLMixNumber = UBYTE(c.mNumberOfMonoGroups + c.mNumberOfMonoAuxes + c.mNumberOfMonoFXSends +
                                c.GetNumberOfMainMixChannels() +
                                2 * (c.mNumberOfStereoGroups + c.mNumberOfStereoAuxes + c.mNumberOfStereoFXSends));
    mNumberOfPAFLBuses = c.mNumberOfPAFLs;
}

// --- start and configurations ----------------------------------------------

void cBankSwitcherManager::InitialEnquiryComplete(cMarraChannelMapperDiscovery* discovery)
{
    // The colours object is created here and not in the constructor, so GetChannelColour answers 0
    // until this has run.
    if (mFactory)
        mChannelColours = mFactory->CreateChannelColours(this);
    mSelectedChannel = GetUnassignedStrip();
    if (mSurfaceChannels)
        mSurfaceChannels->InitialEnquiryComplete(discovery);
    // Looked up again because the channels have just processed the enquiry, and the selection must
    // refer to the unassigned strip as it stands now, before the banks start up.
    mSelectedChannel = GetUnassignedStrip();
    for (auto& bank : mBanks)
        bank->InitialEnquiryComplete();
    // The default type has to be worked out before it is selected; SelectDefaultMixChannel merely
    // applies whatever was last assigned.
    AssignDefaultMixChannel();
    SelectDefaultMixChannel();
    SelectChannel(GetUnassignedStrip());
}

void cBankSwitcherManager::NewInputConfiguration()
{
    // The channels are rebuilt: nothing may keep pointing at the old ones.
    mSelectedChannel = nullptr;
    // The banks let go of their channels before the rebuild starts. While mSelectedChannel is
    // null, InformOthersOfSelectedChannel and UpdateNewObject send nothing for the selection.
    for (auto& bank : mBanks)
        bank->ClearChannels();
    if (mSurfaceChannels)
        mSurfaceChannels->NewInputConfiguration();
    // The mix is selected on the rebuilt channels before the banks reload, and the unassigned
    // strip is selected last, once the banks can receive it. The default mix type is not
    // recomputed here, unlike in NewMixerConfiguration.
    SelectDefaultMixChannel();
    for (auto& bank : mBanks)
        bank->NewInputConfiguration();
    SelectChannel(GetUnassignedStrip());
}

void cBankSwitcherManager::NewMixerConfiguration(bool fromShowRecall)
{
    mSelectedChannel = nullptr;
    for (auto& bank : mBanks)
        bank->ClearChannels();
    if (mSurfaceChannels)
        mSurfaceChannels->NewMixerConfiguration(fromShowRecall);
    // The number of main mixes may have changed, so the default mix target is chosen afresh before
    // it is selected.
    AssignDefaultMixChannel();
    SelectDefaultMixChannel();
    for (auto& bank : mBanks)
        bank->NewMixerConfiguration();
    SelectChannel(GetUnassignedStrip());
    // The old meter links are found from the old bus figures, so they are removed before
    // ComputePAFLBuses overwrites those figures. In any other order the removal would name
    // different parameters and leave the old links behind.
    LinkPAFLMeters(1);
    ComputePAFLBuses();
    LinkPAFLMeters(0);
}

void cBankSwitcherManager::ShowRecallEnded()
{
    if (!mSurfaceChannels)
        return;
    // A rebuild still pending when the recall ends is carried out now, before the channels are
    // told that the recall is over. It runs with false because the recall has finished by then.
    if (mSurfaceChannels->IsRebuildPending())
        NewMixerConfiguration(false);
    mSurfaceChannels->ShowRecallEnded();
}

void cBankSwitcherManager::ShowRecalling()
{
    if (mSurfaceChannels)
        mSurfaceChannels->ShowRecalling();
}

// --- selection -------------------------------------------------------------

void cBankSwitcherManager::SelectChannel(cChannelStripControl* control)
{
    if (!control) {
        QZ_ERROR("Attempt to select non-existant channel");
        return;
    }
    mSelectedChannel = control;
    for (auto& bank : mBanks)
        bank->OnSelectedChannel(control);
    InformOthersOfSelectedChannel();
}

// Clearing means selecting the unassigned strip, so banks and listeners are told in the same way
// as for any other selection.
void cBankSwitcherManager::ClearChannelSelect()
{
    SelectChannel(GetUnassignedStrip());
}

void cBankSwitcherManager::InformOthersOfSelectedChannel()
{
    if (!mSelectedChannel)
        return;
    const UBYTE bytes[3] = {UBYTE(mSelectedChannel->GetStripType()), mSelectedChannel->GetChannelNumber(),
                            mSelectedChannel->GetMixNumber()};
    InformBytes(M_SELECTED_CHANNEL, bytes, 3);
}

// Records which physical strip was selected and broadcasts it. Strip and bank go to non-volatile
// storage, while the layer is held in an ordinary member.
void cBankSwitcherManager::StripSelected(UBYTE strip, eBank bank, UBYTE layer)
{
    *mSelectedStrip = strip;
    *mSelectedBank = bank;
    mSelectedLayer = layer;
    const UBYTE bytes[3] = {strip, UBYTE(bank), layer};
    InformBytes(M_STRIP_SELECTED, bytes, 3);
}

// Stores the target and applies it to the channels without broadcasting. EntrypointMessage uses
// this form because it passes the received message on itself; SelectMixChannel would announce the
// change a second time.
void cBankSwitcherManager::SetMixTarget(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    mMixTargetType = type;
    mMixTargetNumber = number;
    mMixTargetDSPChannel = dspChannel;
    if (mSurfaceChannels)
        mSurfaceChannels->SelectMixChannel(type, number, dspChannel);
}

void cBankSwitcherManager::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    SetMixTarget(type, number, dspChannel);
    const UBYTE bytes[3] = {UBYTE(type), number, dspChannel};
    InformBytes(M_MIX_TARGET, bytes, 3);
}

// Falls back to no channel strip when there is no rack or the configuration has no main mix.
void cBankSwitcherManager::AssignDefaultMixChannel()
{
    const bool mains = mRack && mRack->GetMixerConfiguration().GetNumberOfMainMixChannels() > 0;
    mDefaultMixTargetType = mains ? eMainChannelStrip : eNoChannelStrip;
}

void cBankSwitcherManager::SelectDefaultMixChannel()
{
    SelectMixChannel(mDefaultMixTargetType, 0, 0);
}

// Returns the surface to its starting point: default mix, nothing selected and layer 0 on every
// bank, whether or not the banks are linked.
void cBankSwitcherManager::HomeKeyPresssed()
{
    SelectDefaultMixChannel();
    ClearChannelSelect();
    for (auto& bank : mBanks)
        bank->SetCurrentLayer(0);
}

void cBankSwitcherManager::SelectSurfaceChannel(const cQZNetMessage& message)
{
    const eChannelStripType type = eChannelStripType(message.GetDataBufferUBYTE(0));
    const UBYTE number = message.GetDataBufferUBYTE(1);
    // An unknown channel, or no surface channels at all, yields null. SelectChannel then logs it
    // and leaves the current selection alone.
    SelectChannel(mSurfaceChannels ? mSurfaceChannels->GetChannel(type, number) : nullptr);
}

// --- custom rotaries -------------------------------------------------------

eCustomRotaryMode cBankSwitcherManager::GetCustomRotaryMode(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID %d", int(id));
        return eCustomRotaryUnused;
    }
    return eCustomRotaryMode(mCustomRotaries[id].mMode);
}

sChannelStripKey cBankSwitcherManager::GetCustomRotaryChannelStripKey(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID %d", int(id));
        return sChannelStripKey();
    }
    return sChannelStripKey(eChannelStripType(mCustomRotaries[id].mStripType), mCustomRotaries[id].mNumber);
}

eRGBLEDColours cBankSwitcherManager::GetCustomRotaryColour(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID %d", int(id));
        return eRGBLEDOff;
    }
    return eRGBLEDColours(mCustomRotaries[id].mColour);
}

// Maps a zero-based rotary id onto the custom rotary functions by addition, so id 2 becomes
// eRotaryFunctionCustom1 + 2. This needs the four custom enumerators to stay consecutive. An
// invalid id is logged and gives the first custom function.
eChannelRotaryFunction cBankSwitcherManager::GetRotaryFunctionFromCustomID(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return eRotaryFunctionCustom1;
    }
    return eChannelRotaryFunction(eRotaryFunctionCustom1 + id);
}

bool cBankSwitcherManager::IsCustomRotarySelected(eCustomRotaryId id) const
{
    return GetRotaryFunction() == GetRotaryFunctionFromCustomID(id);
}

// The inverse of GetRotaryFunctionFromCustomID. A function outside the custom range is logged and
// gives eCustomRotary1, so callers should test the range themselves if they must tell the two
// cases apart.
eCustomRotaryId cBankSwitcherManager::GetCustomIDFromRotaryFunction(eChannelRotaryFunction function) const
{
    if (function < eRotaryFunctionCustom1 || function > eRotaryFunctionCustom4) {
        QZ_ERROR("Not a Custom Rotary Function: %d", int(function));
        return eCustomRotary1;
    }
    return eCustomRotaryId(function - eRotaryFunctionCustom1);
}

// Defines the four-byte form shared by single messages and the status record: mode, strip type,
// number, colour. It does not check the id, so callers must pass a valid one, and each value must
// fit in a byte.
void cBankSwitcherManager::PackCustomRotary(eCustomRotaryId id, UBYTE* out) const
{
    const sCustomRotaryRecord& record = mCustomRotaries[id];
    out[0] = UBYTE(record.mMode);
    out[1] = UBYTE(record.mStripType);
    out[2] = record.mNumber;
    out[3] = UBYTE(record.mColour);
}

// Fills the message data only; sending it is left to the caller. An invalid id leaves the message
// as it was.
void cBankSwitcherManager::SendCustomRotaryModeMessage(cQZNetMessage& message, eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID %d", int(id));
        return;
    }
    UBYTE bytes[4];
    PackCustomRotary(id, bytes);
    message.SetData(bytes, 4);
}

// Stores all four bytes, then tells the channels to take up the new mode. It does not broadcast,
// since EntrypointMessage passes the original message on afterwards.
void cBankSwitcherManager::NewCustomRotaryModeMessage(cQZNetMessage& message, eCustomRotaryId id)
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID %d", int(id));
        return;
    }
    if (!message.RequireLength(4, mObjectName))
        return;
    sCustomRotaryRecord& record = mCustomRotaries[id];
    record.mMode = message.GetDataBufferUBYTE(0);
    record.mStripType = message.GetDataBufferUBYTE(1);
    record.mNumber = message.GetDataBufferUBYTE(2);
    record.mColour = message.GetDataBufferUBYTE(3);
    if (mSurfaceChannels)
        mSurfaceChannels->NewRotaryMode(id);
}

// --- PAFL follow settings and assign modes ---------------------------------

void cBankSwitcherManager::CopyPAFLFollowFlagsToBanks()
{
    for (auto& bank : mBanks) {
        bank->mLinkPAFLToSel = *mSelFollowsPAFL != 0;
        bank->mLinkInputPAFLToMix = *mMixFollowsInputPAFL != 0;
        bank->mLinkMixPAFLToMix = *mMixFollowsMixPAFL != 0;
    }
}

// The flag pointer must be one of the three PAFL follow bytes in storage. All three are copied to
// the banks again, whichever one changed.
void cBankSwitcherManager::SetPAFLFollowFlag(UBYTE* flag, bool on)
{
    *flag = BoolToUBYTE(on);
    CopyPAFLFollowFlagsToBanks();
}

void cBankSwitcherManager::LinkPAFLToSel(bool on) { SetPAFLFollowFlag(mSelFollowsPAFL, on); }
void cBankSwitcherManager::LinkInputPAFLToMix(bool on) { SetPAFLFollowFlag(mMixFollowsInputPAFL, on); }
void cBankSwitcherManager::LinkMixPAFLToMix(bool on) { SetPAFLFollowFlag(mMixFollowsMixPAFL, on); }
void cBankSwitcherManager::UpdateBankSwitcherLinkPAFLToSel() { CopyPAFLFollowFlagsToBanks(); }
void cBankSwitcherManager::UpdateBankSwitcherLinkInputPAFLToMix() { CopyPAFLFollowFlagsToBanks(); }
void cBankSwitcherManager::UpdateBankSwitcherLinkMixPAFLToMix() { CopyPAFLFollowFlagsToBanks(); }

void cBankSwitcherManager::SceneSafeAssignChanged(bool on)
{
    mSceneSafeAssignActive = on;
    if (mSurfaceChannels)
        mSurfaceChannels->SceneSafeAssignChanged();
}

void cBankSwitcherManager::TalkbackAssignChanged(bool on)
{
    mTalkbackAssignActive = on;
    if (mSurfaceChannels)
        mSurfaceChannels->TalkbackAssignChanged();
}

void cBankSwitcherManager::FreezeAssignOff()
{
    if (mSurfaceChannels)
        mSurfaceChannels->FreezeAssignOff();
}

// --- layers and GEQ --------------------------------------------------------

void cBankSwitcherManager::BankLayerChanged(eBank bank)
{
    if (bank > eBankRight || !mLayerLinks[bank])
        return;
    const UBYTE layer = mBanks[bank]->GetCurrentLayer();
    for (int b = 0; b < cSurfaceHardwareDiscoveryBase::kNumberOfBanks; ++b)
        if (b != bank && mLayerLinks[b])
            mBanks[b]->SetCurrentLayer(layer);
}

// The lowest-numbered linked bank decides the layer for the rest, and one pass is enough, hence
// the return. With links 0, 1, 1, bank 1 on layer 3 and bank 2 on layer 0, bank 2 moves to layer
// 3.
void cBankSwitcherManager::UpdateLinkedLayers()
{
    for (int b = 0; b < cSurfaceHardwareDiscoveryBase::kNumberOfBanks; ++b) {
        if (mLayerLinks[b]) {
            BankLayerChanged(eBank(b));
            return;
        }
    }
}

void cBankSwitcherManager::FlipFaderGEQ()
{
    for (auto& bank : mBanks)
        bank->FlipFaderGEQ();
    // Flipping is done bank by bank, so linked banks are brought back to a common layer once all
    // have been handled.
    UpdateLinkedLayers();
}

void cBankSwitcherManager::CancelFlipFaderGEQ()
{
    for (auto& bank : mBanks)
        bank->CancelFaderGEQ();
    UpdateLinkedLayers();
}

// The user-facing route to the flip: it consults the current user's permission and reports a
// refusal. FlipFaderGEQ itself makes no such check, and neither does this method when there is no
// permissions object.
void cBankSwitcherManager::FlipFaderGEQPressed()
{
    if (mPermissions && !mPermissions->GetCurrentUserPermission(eUserPermissions(19))) {
        mPermissions->PermissionBlocked();
        return;
    }
    FlipFaderGEQ();
}

void cBankSwitcherManager::ResetFreezeInLayers()
{
    for (auto& bank : mBanks)
        bank->ResetFreezeInLayers();
}

void cBankSwitcherManager::RefreshSurface()
{
    for (auto& bank : mBanks)
        bank->UpdateSurfaceToNewLayer();
}

void cBankSwitcherManager::ViewChanged()
{
    // The channels take up the new view before the banks are told of it.
    if (mSurfaceChannels)
        mSurfaceChannels->ViewChanged();
    for (auto& bank : mBanks)
        bank->ViewChanged();
}

void cBankSwitcherManager::NoSendsOnFadersChanged()
{
    if (mSurfaceChannels)
        mSurfaceChannels->NoSendsOnFadersChanged();
}

void cBankSwitcherManager::ChangeSurfaceHeadphoneSource()
{
    // The first byte is fixed at 0 and the second is the PAFL number; UpdateNewObject sends the
    // same pair to a new listener.
    const UBYTE bytes[2] = {0, *mPAFLNumber};
    InformBytes(M_HEADPHONE_SOURCE, bytes, 2);
}

void cBankSwitcherManager::PAFLNumberChanged()
{
    if (mSurfaceChannels)
        mSurfaceChannels->PAFLNumberChanged(*mPAFLNumber);
    ChangeSurfaceHeadphoneSource();
}

// Expects a number already checked against kMaximumPAFLBuses. Both removals must come before the
// store, because the link methods read *mPAFLNumber to work out which links they are dealing with.
// The new links and the notifications then use the new value.
void cBankSwitcherManager::NewPAFLNumber(UBYTE number)
{
    LinkPAFLActiveLED(1);
    LinkPAFLMeters(1);
    *mPAFLNumber = number;
    LinkPAFLActiveLED(0);
    LinkPAFLMeters(0);
    PAFLNumberChanged();
}

void cBankSwitcherManager::UpdateChannelColours()
{
    if (mSurfaceChannels)
        mSurfaceChannels->ChannelColoursChanged();
}

UBYTE cBankSwitcherManager::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    return mChannelColours ? mChannelColours->GetChannelColour(type, number) : 0;
}

void cBankSwitcherManager::LinkInputPreAmp(UBYTE channel, UBYTE remove)
{
    if (mSurfaceChannels)
        mSurfaceChannels->LinkInputPreAmp(channel, remove);
}

void cBankSwitcherManager::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    if (mSurfaceChannels)
        mSurfaceChannels->LinkExternalInput(mix, remove);
}

void cBankSwitcherManager::NewIPChannelPatch()
{
    if (mSurfaceChannels)
        mSurfaceChannels->NewIPChannelPatch();
    ViewChanged();
}

void cBankSwitcherManager::NewOutputPatch()
{
    if (mSurfaceChannels)
        mSurfaceChannels->NewOutputPatch();
    ViewChanged();
}

void cBankSwitcherManager::SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter)
{
    // Relies on the bank switcher filter flags being consecutive, in bank order, starting at
    // eBankSwitcherLeft.
    for (int b = 0; b < cSurfaceHardwareDiscoveryBase::kNumberOfBanks; ++b)
        mBanks[b]->mRecallFilter = filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eBankSwitcherLeft + b];
    if (mSurfaceChannels)
        mSurfaceChannels->SetRecallFilters(filter);
}

// --- status record ---------------------------------------------------------

void cBankSwitcherManager::GetStatus(cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    UBYTE* out = mSystemMessage.GetDataBuffer();
    out[0] = kStatusVersion;
    out[1] = *mSelFollowsPAFL;
    out[2] = *mMixFollowsInputPAFL;
    out[3] = *mMixFollowsMixPAFL;
    out[4] = *mShowPeakBand;
    out[5] = *mDisplayValuesOnLCD;
    // Each rotary takes four bytes from offset 6, so id 2 occupies bytes 14 to 17 and id 3 ends at
    // byte 21, just before the rotary function.
    for (int id = 0; id < kNumberOfCustomRotaries; ++id)
        PackCustomRotary(eCustomRotaryId(id), out + 6 + 4 * id);
    out[22] = UBYTE(*mRotaryFunction);
    for (int b = 0; b < 3; ++b)
        out[23 + b] = mLayerLinks[b];
    out[26] = *mNoSendsOnFaders;
    ReplyWithSystemMessage(request);
}

// Applies a stored record and broadcasts the settings that differ from the current ones; the layer
// links are broadcast in every case. Nothing is changed unless both the version and the length are
// accepted.
void cBankSwitcherManager::SetStatus(cQZNetMessage& message)
{
    // The version byte is checked before the full length, so a record of another version and size
    // is reported as a version mismatch and not as a short message.
    if (!message.RequireLength(1, mObjectName))
        return;
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("Bank Switcher Manager - Mismatch version numbers");
        return;
    }
    if (!message.RequireLength(kStatusLength, mObjectName))
        return;
    UBYTE* const follow[3] = {mSelFollowsPAFL, mMixFollowsInputPAFL, mMixFollowsMixPAFL};
    for (int i = 0; i < 3; ++i) {
        // Reduced to the form in which flags are stored, so the comparison below sees a change of
        // state and not merely a different non-zero byte.
        const UBYTE value = BoolToUBYTE(ReadBool(message, 1 + i));
        if (value == *follow[i])
            continue;
        SetPAFLFollowFlag(follow[i], value != 0);
        // The array order must match three consecutive parameter ids that start at
        // M_SEL_FOLLOWS_PAFL.
        InformUBYTE(UWORD(M_SEL_FOLLOWS_PAFL + i), value);
    }
    auto flag = [&](UBYTE* stored, int offset, UWORD parameter) {
        const UBYTE value = BoolToUBYTE(ReadBool(message, offset));
        if (value == *stored)
            return;
        *stored = value;
        InformUBYTE(parameter, value);
    };
    flag(mShowPeakBand, 4, M_SHOW_PEAK_BAND);
    flag(mDisplayValuesOnLCD, 5, M_DISPLAY_VALUES_ON_LCD);
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        sCustomRotaryRecord& record = mCustomRotaries[id];
        const int at = 6 + 4 * id;
        const ULONG mode = message.GetDataBufferUBYTE(at);
        const ULONG type = message.GetDataBufferUBYTE(at + 1);
        const UBYTE number = message.GetDataBufferUBYTE(at + 2);
        const ULONG colour = message.GetDataBufferUBYTE(at + 3);
        // With the mode unchanged, only the fields that matter to that mode count as a change:
        // colour for direct out, HPF frequency and compressor threshold, strip type and number for
        // send level. For example, a send level rotary that differs only in colour keeps its whole
        // old record.
        bool changed = mode != record.mMode;
        if (!changed && (mode == eCustomRotaryDirectOut || mode == eCustomRotaryHPFFrequency ||
                         mode == eCustomRotaryCompressorThreshold))
            changed = colour != record.mColour;
        if (!changed && mode == eCustomRotarySendLevel)
            changed = type != record.mStripType || number != record.mNumber;
        if (!changed)
            continue;
        record.mMode = mode;
        record.mStripType = type;
        record.mNumber = number;
        record.mColour = colour;
        if (mSurfaceChannels)
            mSurfaceChannels->NewRotaryMode(eCustomRotaryId(id));
        UBYTE bytes[4];
        PackCustomRotary(eCustomRotaryId(id), bytes);
        InformBytes(UWORD(M_CUSTOM_ROTARY_1 + id), bytes, 4);
    }
    const UBYTE function = message.GetDataBufferUBYTE(22);
    if (function != *mRotaryFunction) {
        *mRotaryFunction = function;
        InformUBYTE(M_ROTARY_FUNCTION, function);
    }
    for (int b = 0; b < 3; ++b)
        mLayerLinks[b] = BoolToUBYTE(ReadBool(message, 23 + b));
    // Runs after all three links are stored, since the first linked bank sets the layer for the
    // others and a half-updated set could pick the wrong one.
    UpdateLinkedLayers();
    InformBytes(M_LAYER_LINKS, mLayerLinks, 3);
    flag(mNoSendsOnFaders, 26, M_NO_SENDS_ON_FADERS);
}

// --- messages --------------------------------------------------------------

void cBankSwitcherManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE) {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE) {
        GetStatus(message);
        return;
    }
    // Fixed payload lengths; a shorter message is logged and ignored.
    UWORD needed = 1;
    switch (method) {
    case M_RELAY:
    case M_RESET_FREEZE_IN_LAYERS:
    case M_IGNORED: needed = 0; break;
    case M_SELECTED_CHANNEL: needed = 2; break;
    case M_MIX_TARGET:
    case M_LAYER_LINKS: needed = 3; break;
    case M_CUSTOM_ROTARY_1:
    case M_CUSTOM_ROTARY_1 + 1:
    case M_CUSTOM_ROTARY_1 + 2:
    case M_CUSTOM_ROTARY_1 + 3: needed = 4; break;
    case M_SEL_FOLLOWS_PAFL:
    case M_MIX_FOLLOWS_INPUT_PAFL:
    case M_MIX_FOLLOWS_MIX_PAFL:
    case M_GEQ_FADER_FLIP:
    case M_SHOW_PEAK_BAND:
    case M_VIEW:
    case M_ROTARY_FUNCTION:
    case M_DISPLAY_VALUES_ON_LCD:
    case M_NO_SENDS_ON_FADERS:
    case M_PAFL_NUMBER:
    case M_HOME_KEY: break;
    default: cNetObject::EntrypointMessage(message); return;
    }
    if (!message.RequireLength(needed, mObjectName))
        return;

    switch (method) {
    case M_RELAY: PassOn(message); return;
    case M_SEL_FOLLOWS_PAFL: LinkPAFLToSel(ReadBool(message, 0)); break;
    case M_MIX_FOLLOWS_INPUT_PAFL: LinkInputPAFLToMix(ReadBool(message, 0)); break;
    case M_MIX_FOLLOWS_MIX_PAFL: LinkMixPAFLToMix(ReadBool(message, 0)); break;
    case M_GEQ_FADER_FLIP:
        // Acts only on a non-zero value; a zero is dropped without being passed on. The home key
        // treats its value the same way.
        if (message.GetDataBufferUBYTE(0) == 0)
            return;
        FlipFaderGEQPressed();
        break;
    // Not passed on, because SelectChannel broadcasts the resulting selection itself, with the mix
    // number as a third byte.
    case M_SELECTED_CHANNEL: SelectSurfaceChannel(message); return;
    case M_MIX_TARGET:
        SetMixTarget(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1),
                     message.GetDataBufferUBYTE(2));
        break;
    case M_RESET_FREEZE_IN_LAYERS: ResetFreezeInLayers(); return;
    case M_SHOW_PEAK_BAND: *mShowPeakBand = BoolToUBYTE(ReadBool(message, 0)); break;
    case M_VIEW:
        *mView = message.GetDataBufferUBYTE(0);
        ViewChanged();
        return;
    case M_IGNORED: return;
    case M_ROTARY_FUNCTION:
        *mRotaryFunction = message.GetDataBufferUBYTE(0);
        if (mSurfaceChannels)
            mSurfaceChannels->RotaryFunctionChange();
        return;
    case M_DISPLAY_VALUES_ON_LCD: *mDisplayValuesOnLCD = BoolToUBYTE(ReadBool(message, 0)); break;
    case M_LAYER_LINKS:
        for (int b = 0; b < 3; ++b)
            mLayerLinks[b] = BoolToUBYTE(ReadBool(message, b));
        UpdateLinkedLayers();
        break;
    case M_NO_SENDS_ON_FADERS:
        *mNoSendsOnFaders = BoolToUBYTE(ReadBool(message, 0));
        NoSendsOnFadersChanged();
        break;
    case M_PAFL_NUMBER: {
        const UBYTE number = message.GetDataBufferUBYTE(0);
        // Only buses 0 to 9 have a PAFL-active flag to link the LED to.
        if (number >= kMaximumPAFLBuses) {
            QZ_ERROR("%s: PAFL number %d refused, the highest is %d", mObjectName, int(number),
                     kMaximumPAFLBuses - 1);
            // Returning here keeps a refused number from reaching the other objects as well as the
            // storage.
            return;
        }
        NewPAFLNumber(number);
        break;
    }
    case M_HOME_KEY:
        if (message.GetDataBufferUBYTE(0) != 0)
            HomeKeyPresssed();
        return;
    default:
        // The first switch lets through no other method without a case of its own here, so this is
        // one of the four custom rotary parameters and the subtraction gives an id from 0 to 3.
        NewCustomRotaryModeMessage(message, eCustomRotaryId(method - M_CUSTOM_ROTARY_1));
        break;
    }
    PassOn(message);
}

// Sends the current value of one parameter to one connection, in the same byte layout as the
// broadcasts, so a listener can read both alike. Parameters not held here are left to cNetObject.
void cBankSwitcherManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    auto send = [&](const UBYTE* data, UWORD length) {
        StripMessaging::Send(*this, connectionId, handle, destinationMethod, data, length);
    };
    auto sendUBYTE = [&](UBYTE value) { send(&value, 1); };
    switch (sourceMethod) {
    case M_RELAY: sendUBYTE(*mRelayByte); return;
    case M_SEL_FOLLOWS_PAFL: sendUBYTE(*mSelFollowsPAFL); return;
    case M_MIX_FOLLOWS_INPUT_PAFL: sendUBYTE(*mMixFollowsInputPAFL); return;
    case M_MIX_FOLLOWS_MIX_PAFL: sendUBYTE(*mMixFollowsMixPAFL); return;
    case M_SELECTED_CHANNEL:
        // During a rebuild there is no selected channel and nothing is sent; the SelectChannel
        // call that ends the rebuild broadcasts the selection afterwards.
        if (mSelectedChannel) {
            const UBYTE bytes[3] = {UBYTE(mSelectedChannel->GetStripType()), mSelectedChannel->GetChannelNumber(),
                                    mSelectedChannel->GetMixNumber()};
            send(bytes, 3);
        }
        return;
    case M_MIX_TARGET: {
        const UBYTE bytes[3] = {UBYTE(mMixTargetType), mMixTargetNumber, mMixTargetDSPChannel};
        send(bytes, 3);
        return;
    }
    case M_SHOW_PEAK_BAND: sendUBYTE(*mShowPeakBand); return;
    // The view and the rotary function are stored as ULONG but travel as one byte, matching the
    // single byte that EntrypointMessage reads into them.
    case M_VIEW: sendUBYTE(UBYTE(*mView)); return;
    case M_ROTARY_FUNCTION: sendUBYTE(UBYTE(*mRotaryFunction)); return;
    case M_CUSTOM_ROTARY_1:
    case M_CUSTOM_ROTARY_1 + 1:
    case M_CUSTOM_ROTARY_1 + 2:
    case M_CUSTOM_ROTARY_1 + 3: {
        UBYTE bytes[4];
        PackCustomRotary(eCustomRotaryId(sourceMethod - M_CUSTOM_ROTARY_1), bytes);
        send(bytes, 4);
        return;
    }
    case M_DISPLAY_VALUES_ON_LCD: sendUBYTE(*mDisplayValuesOnLCD); return;
    case M_LAYER_LINKS: send(mLayerLinks, 3); return;
    case M_NO_SENDS_ON_FADERS: sendUBYTE(*mNoSendsOnFaders); return;
    case M_STRIP_SELECTED: {
        const UBYTE bytes[3] = {*mSelectedStrip, UBYTE(*mSelectedBank), mSelectedLayer};
        send(bytes, 3);
        return;
    }
    case M_PAFL_NUMBER: sendUBYTE(*mPAFLNumber); return;
    case M_HEADPHONE_SOURCE: {
        const UBYTE bytes[2] = {0, *mPAFLNumber};
        send(bytes, 2);
        return;
    }
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
}
