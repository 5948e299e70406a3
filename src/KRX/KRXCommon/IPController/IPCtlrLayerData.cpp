/*
 * Holds the settings of one controller layer's keys, LEDs and encoders as heap objects, and
 * mirrors them in records in non-volatile storage. Construction fills the tables with defaults,
 * then either replaces them from the stored records or, when the sentinels around the block do not
 * match, writes the defaults out. Later changes go through one shared helper that swaps the object
 * in the table and rewrites its record, so the two stay in step. The validity checks answer
 * whether the channels a setting refers to are currently not hidden, and change nothing.
 */
#include "KRX/KRXCommon/IPController/IPCtlrLayerData.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SoftSettingFactoryBase.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

namespace IPCtlrLayerDataNames {
// Who a damaged record is logged against (a layer is no net object).
constexpr const char* kOwnerName = "Remote controller layer";
} // namespace IPCtlrLayerDataNames

// The layer owns the three tables and the settings in them, but neither the helpers nor the
// factory, which must outlive it. Both may be null: without helpers, settings that need a channel
// count as invalid; without a factory, stored key and LED records are not read.
cIPCtlrLayerData::cIPCtlrLayerData(UWORD keys, UWORD leds, UWORD encoders, cNonVolatileStorageManager& storage,
                                   cSoftControlAssignmentHelpers* helpers, cSoftSettingFactoryBase* factory,
                                   UWORD lcdViewKey)
    : mNumberOfKeys(keys), mNumberOfLEDs(leds), mNumberOfEncoders(encoders), mLCDViewKey(lcdViewKey),
      mHelpers(helpers), mFactory(factory), mKeySettings(new cSoftSetting*[keys]),
      mLEDSettings(new cSoftSetting*[leds]), mCCSettings(new cIPCtlrContinuousControllerSetting*[encoders])
{
    for (UWORD k = 0; k < keys; ++k)
        mKeySettings[k] = CreateDefaultSoftSetting(k);
    for (UWORD l = 0; l < leds; ++l)
        mLEDSettings[l] = CreateDefaultSoftSetting(l);
    for (UWORD e = 0; e < encoders; ++e)
        mCCSettings[e] = new cIPCtlrContinuousControllerSetting();
    // Needs the filled tables: loading deletes each entry it replaces, and writes the defaults out
    // when the sentinels do not match.
    LoadFromNonVolatileStorage(storage);
    // These two stand in for an out-of-range index, so the getters can return an object instead of
    // null.
    mInvalidSoftSetting = new cUnusedSoftSetting(eRGBLEDOff);
    mInvalidCCSetting = new cIPCtlrContinuousControllerSetting();
}

cIPCtlrLayerData::~cIPCtlrLayerData()
{
    for (UWORD k = 0; k < mNumberOfKeys; ++k)
        delete mKeySettings[k];
    for (UWORD l = 0; l < mNumberOfLEDs; ++l)
        delete mLEDSettings[l];
    for (UWORD e = 0; e < mNumberOfEncoders; ++e)
        delete mCCSettings[e];
    delete[] mKeySettings;
    delete[] mLEDSettings;
    delete[] mCCSettings;
    delete mInvalidSoftSetting;
    delete mInvalidCCSetting;
}

// Must equal the sum of what LoadFromNonVolatileStorage allocates. For 10 keys, 10 LEDs and 4
// encoders that is two sentinels, 20 soft setting records and 4 encoder records.
ULONG cIPCtlrLayerData::BlockSize(UWORD keys, UWORD leds, UWORD encoders)
{
    return 2 * sizeof(UWORD) + (ULONG(keys) + leds) * kSoftSettingRecordSize + ULONG(encoders) * kCCSettingRecordSize;
}

// Used for keys and LEDs alike, so the LED with the number of the LCD view key gets the same
// default as that key. With a number beyond both tables, no entry gets it.
cSoftSetting* cIPCtlrLayerData::CreateDefaultSoftSetting(UWORD index) const
{
    if (index == mLCDViewKey)
        return new cIPCtlrLCDViewSoftSetting(eSoftFunctionLCDView, eRGBLEDWhite);
    return new cUnusedSoftSetting(eRGBLEDOff);
}

void cIPCtlrLayerData::LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage)
{
    // The order of these five allocations is the stored layout: start sentinel, keys, LEDs,
    // encoders, end sentinel. Changing the order or a count moves the records that follow, and
    // data already stored would be read from the wrong place.
    mStartSentinel = storage.Allocate<UWORD>();
    mKeyBlock = static_cast<UBYTE*>(storage.AllocateBBSRAM(ULONG(mNumberOfKeys) * kSoftSettingRecordSize));
    mLEDBlock = static_cast<UBYTE*>(storage.AllocateBBSRAM(ULONG(mNumberOfLEDs) * kSoftSettingRecordSize));
    mEncoderBlock = static_cast<UBYTE*>(storage.AllocateBBSRAM(ULONG(mNumberOfEncoders) * kCCSettingRecordSize));
    mEndSentinel = storage.Allocate<UWORD>();

    if (!storage.AreSentinelsCorrect(mStartSentinel, mEndSentinel, kGuards)) {
        cNonVolatileStorageManager::WriteSentinels(mStartSentinel, mEndSentinel, kGuards);
        // The tables still hold the constructor's defaults here, so the records behind the new
        // sentinels match what is in memory.
        WriteAllToBlock();
        return;
    }
    // Only keys and LEDs depend on the factory. Without it their stored records stay untouched,
    // and the encoders below are still loaded.
    if (!mFactory) {
        QZ_ERROR("No soft setting factory: the layer's keys keep their defaults");
    } else {
        for (UWORD k = 0; k < mNumberOfKeys; ++k) {
            delete mKeySettings[k];
            mKeySettings[k] = mFactory->FromStoredRecord(mKeyBlock + k * kSoftSettingRecordSize,
                                                         IPCtlrLayerDataNames::kOwnerName, k);
        }
        for (UWORD l = 0; l < mNumberOfLEDs; ++l) {
            delete mLEDSettings[l];
            // LEDs are numbered on from the keys in this call: with 10 keys, LED 2 is passed as
            // 12, which keeps it distinct from key 2.
            mLEDSettings[l] = mFactory->FromStoredRecord(mLEDBlock + l * kSoftSettingRecordSize,
                                                         IPCtlrLayerDataNames::kOwnerName, mNumberOfKeys + l);
        }
    }
    for (UWORD e = 0; e < mNumberOfEncoders; ++e) {
        delete mCCSettings[e];
        mCCSettings[e] = cIPCtlrCCSettingUtility::FromBBSRAM(mEncoderBlock + e * kCCSettingRecordSize);
    }
}

void cIPCtlrLayerData::WriteAllToBlock()
{
    for (UWORD k = 0; k < mNumberOfKeys; ++k) {
        // Starts at 0 for each record, because the pointer passed along already includes the
        // record's offset in the block.
        UWORD position = 0;
        mKeySettings[k]->WriteToBBSRAM(mKeyBlock + k * kSoftSettingRecordSize, position, kSoftSettingRecordSize);
    }
    for (UWORD l = 0; l < mNumberOfLEDs; ++l) {
        UWORD position = 0;
        mLEDSettings[l]->WriteToBBSRAM(mLEDBlock + l * kSoftSettingRecordSize, position, kSoftSettingRecordSize);
    }
    for (UWORD e = 0; e < mNumberOfEncoders; ++e) {
        UWORD position = 0;
        mCCSettings[e]->WriteToBBSRAM(mEncoderBlock + e * kCCSettingRecordSize, position, kCCSettingRecordSize);
    }
}

// The object stays the layer's. Storing a new setting for this key deletes it, so the pointer must
// not be kept across NewSoftSwitchSetting.
const cSoftSetting* cIPCtlrLayerData::GetSoftSwitchSetting(UWORD key) const
{
    if (key >= mNumberOfKeys) {
        QZ_ERROR("Index %d out of bounds", key);
        return mInvalidSoftSetting;
    }
    return mKeySettings[key];
}

const cSoftSetting* cIPCtlrLayerData::GetSoftLEDSetting(UWORD led) const
{
    if (led >= mNumberOfLEDs) {
        QZ_ERROR("Index %d out of bounds", led);
        return mInvalidSoftSetting;
    }
    return mLEDSettings[led];
}

// Returns a reference to the table entry itself, so a held reference sees later replacements,
// while a pointer copied from it dangles after one. Assigning through it neither deletes the old
// object nor updates the stored record; NewSoftContinuousControllerSetting does both.
cIPCtlrContinuousControllerSetting*& cIPCtlrLayerData::GetContinuousControllerSetting(UBYTE encoder)
{
    if (encoder >= mNumberOfEncoders) {
        QZ_ERROR("Index %d out of bounds", encoder);
        return mInvalidCCSetting;
    }
    return mCCSettings[encoder];
}

bool cIPCtlrLayerData::IsSoftSwitchSettingValid(UWORD key) const
{
    if (key >= mNumberOfKeys) {
        QZ_ERROR("Index %d out of bounds", key);
        return false;
    }
    return SoftSettingChannelsAreValid(mKeySettings[key]);
}

bool cIPCtlrLayerData::IsSoftLEDSettingValid(UWORD led) const
{
    if (led >= mNumberOfLEDs) {
        QZ_ERROR("Index %d out of bounds", led);
        return false;
    }
    return SoftSettingChannelsAreValid(mLEDSettings[led]);
}

bool cIPCtlrLayerData::IsContinuousControllerSettingValid(UBYTE encoder) const
{
    if (encoder >= mNumberOfEncoders) {
        QZ_ERROR("Index %d out of bounds", encoder);
        return false;
    }
    return SoftCCSettingChannelsAreValid(mCCSettings[encoder]);
}

namespace IPCtlrLayerDataStore {
// Stores a copy of `setting` at `index` and writes it into its record slot.
template <class tSetting>
void Replace(tSetting** settings, UBYTE* block, UWORD count, const tSetting* setting, UWORD index, ULONG recordSize)
{
    // A null setting or a bad index leaves both the table and the stored record as they were.
    if (!setting) {
        QZ_ERROR("No setting to store at %d", index);
        return;
    }
    if (index >= count) {
        QZ_ERROR("Index %d out of bounds", index);
        return;
    }
    // Copied first: the caller may be handing back the stored object itself.
    tSetting* copy = setting->CreateNewCopy();
    delete settings[index];
    settings[index] = copy;
    UWORD position = 0;
    // Each record has a fixed slot, so index 2 starts 2 * recordSize bytes into the block and its
    // neighbours are not touched.
    copy->WriteToBBSRAM(block + index * recordSize, position, recordSize);
}
} // namespace IPCtlrLayerDataStore

// The layer stores its own copy; the caller keeps ownership of the setting passed in.
void cIPCtlrLayerData::NewSoftSwitchSetting(const cSoftSetting* setting, UWORD key)
{
    IPCtlrLayerDataStore::Replace(mKeySettings, mKeyBlock, mNumberOfKeys, setting, key, kSoftSettingRecordSize);
}

void cIPCtlrLayerData::NewSoftLEDSetting(const cSoftSetting* setting, UWORD led)
{
    IPCtlrLayerDataStore::Replace(mLEDSettings, mLEDBlock, mNumberOfLEDs, setting, led, kSoftSettingRecordSize);
}

void cIPCtlrLayerData::NewSoftContinuousControllerSetting(cIPCtlrContinuousControllerSetting* setting,
                                                          UWORD encoder)
{
    IPCtlrLayerDataStore::Replace<cIPCtlrContinuousControllerSetting>(mCCSettings, mEncoderBlock, mNumberOfEncoders,
                                                                       setting, encoder, kCCSettingRecordSize);
}

// Sorts functions by how many channels they need: one, two or none. Without helpers no channel can
// be checked, so functions of the first two groups are invalid while the rest still pass.
bool cIPCtlrLayerData::SoftSettingChannelsAreValid(const cSoftSetting* setting) const
{
    if (!setting)
        return false;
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
    case eSoftFunctionMuteGroupOn: {
        const auto* channelBased = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
        // A channel function without its channel cannot be placed.
        return channelBased && mHelpers && mHelpers->ChannelIsNotHidden(channelBased->GetChannel());
    }
    // A send has two ends, and hiding either the source channel or the destination makes it
    // invalid.
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown: {
        const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(setting);
        return send && mHelpers && mHelpers->ChannelIsNotHidden(send->GetChannel()) &&
               mHelpers->ChannelIsNotHidden(send->GetDestination());
    }
    default:
        // No channel (0, 6, 12 to 20), or a code from a later version (above 22).
        return true;
    }
}

bool cIPCtlrLayerData::SoftCCSettingChannelsAreValid(const cIPCtlrContinuousControllerSetting* setting) const
{
    if (!setting)
        return false;
    switch (setting->GetFunction()) {
    // An unused encoder is reported as invalid, whereas a soft setting whose function needs no
    // channel passes the check above.
    case eIPCtlrCCUnused:
        return false;
    case eIPCtlrCCAuxSendLevel:
    case eIPCtlrCCFXSendLevel:
    case eIPCtlrCCMatrixSendLevel:
    case eIPCtlrCCAuxSendPan:
    case eIPCtlrCCFXSendPan:
    case eIPCtlrCCMatrixSendPan:
        return mHelpers && mHelpers->ChannelIsNotHidden(setting->GetChannelStripKey()) &&
               mHelpers->ChannelIsNotHidden(setting->GetReceiveChannelStripKey());
    // These act on a single channel strip, so the receive channel is not looked at.
    case eIPCtlrCCInputLevel:
    case eIPCtlrCCMixLevel:
    case eIPCtlrCCDCALevel:
    case eIPCtlrCCPan:
    case eIPCtlrCCGain:
        return mHelpers && mHelpers->ChannelIsNotHidden(setting->GetChannelStripKey());
    // Functions not listed above pass without a channel check, even when there are no helpers.
    default:
        return true;
    }
}
