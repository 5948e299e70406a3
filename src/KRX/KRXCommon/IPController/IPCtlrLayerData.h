#pragma once
// What one layer of a network remote controller does: a soft setting per key
// and per key LED and an encoder setting per encoder, kept in memory and
// mirrored byte for byte in the unit's non-volatile image. Every controller
// manager owns six, whether or not all six layers are in use.
//
// Block of one layer in the image (machine byte order):
//   head guard 0x5B2F, keys x 35 bytes, LEDs x 35 bytes, encoders x 10 bytes,
//   tail guard 0xA29A
// 1,454 bytes for a Lumo6 (19, 19, 12) and 1,694 for a Lumo8 (23, 23, 8).
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"

class cIPCtlrContinuousControllerSetting;
class cNonVolatileStorageManager;
class cSoftControlAssignmentHelpers;
class cSoftSetting;
class cSoftSettingFactoryBase;

class cIPCtlrLayerData
{
public:
    static constexpr sStorageGuardPair kGuards{0x5B2F, 0xA29A};
    static constexpr ULONG kSoftSettingRecordSize = 35;
    static constexpr ULONG kCCSettingRecordSize = 10;

    // Builds the defaults (unused keys, LEDs and encoders; the LCD view key
    // and its LED an LCD View setting, white), loads the block and makes the
    // two invalid settings. The helpers and the factory are used, not owned.
    cIPCtlrLayerData(UWORD keys, UWORD leds, UWORD encoders, cNonVolatileStorageManager& storage,
                     cSoftControlAssignmentHelpers* helpers, cSoftSettingFactoryBase* factory, UWORD lcdViewKey);
    virtual ~cIPCtlrLayerData();

    // Takes the layer's block from the image. Guards that hold: the stored
    // settings replace the defaults. Otherwise the defaults are written.
    void LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage);

    // The setting at the index; out of range: logged, the invalid setting.
    const cSoftSetting* GetSoftSwitchSetting(UWORD key) const;
    const cSoftSetting* GetSoftLEDSetting(UWORD led) const;
    cIPCtlrContinuousControllerSetting*& GetContinuousControllerSetting(UBYTE encoder);

    // Whether the setting's channels are available now; out of range: logged, false.
    bool IsSoftSwitchSettingValid(UWORD key) const;
    bool IsSoftLEDSettingValid(UWORD led) const;
    bool IsContinuousControllerSettingValid(UBYTE encoder) const;

    const cSoftSetting* GetInvalidSoftSwitchSetting() const { return mInvalidSoftSetting; }
    const cSoftSetting* GetInvalidSoftLEDSetting() const { return mInvalidSoftSetting; }
    cIPCtlrContinuousControllerSetting* GetInvalidContinuousControllerSetting() const
    {
        return mInvalidCCSetting;
    }

    // Replace one setting with a copy of the given one and write it into its
    // place in the block. A null setting or an index out of range is logged
    // and changes nothing.
    void NewSoftSwitchSetting(const cSoftSetting* setting, UWORD key);
    void NewSoftLEDSetting(const cSoftSetting* setting, UWORD led);
    void NewSoftContinuousControllerSetting(cIPCtlrContinuousControllerSetting* setting, UWORD encoder);

    bool SoftSettingChannelsAreValid(const cSoftSetting* setting) const;
    bool SoftCCSettingChannelsAreValid(const cIPCtlrContinuousControllerSetting* setting) const;

    UWORD GetNumberOfKeys() const { return mNumberOfKeys; }
    UWORD GetNumberOfLEDs() const { return mNumberOfLEDs; }
    UWORD GetNumberOfEncoders() const { return mNumberOfEncoders; }
    UWORD GetLCDViewKey() const { return mLCDViewKey; }

    // The size of a layer's block for these counts, guards included.
    static ULONG BlockSize(UWORD keys, UWORD leds, UWORD encoders);

private:
    // The default setting of key or LED slot `index`.
    cSoftSetting* CreateDefaultSoftSetting(UWORD index) const;
    void WriteAllToBlock();

    UWORD mNumberOfKeys;
    UWORD mNumberOfLEDs;
    UWORD mNumberOfEncoders;
    UWORD mLCDViewKey;
    cSoftControlAssignmentHelpers* mHelpers;
    cSoftSettingFactoryBase* mFactory;

    UWORD* mStartSentinel = nullptr;
    UBYTE* mKeyBlock = nullptr;
    UBYTE* mLEDBlock = nullptr;
    UBYTE* mEncoderBlock = nullptr;
    UWORD* mEndSentinel = nullptr;

    cSoftSetting** mKeySettings;
    cSoftSetting** mLEDSettings;
    cIPCtlrContinuousControllerSetting** mCCSettings;

    cSoftSetting* mInvalidSoftSetting = nullptr;
    cIPCtlrContinuousControllerSetting* mInvalidCCSetting = nullptr;

    cIPCtlrLayerData(const cIPCtlrLayerData&) = delete;
    cIPCtlrLayerData& operator=(const cIPCtlrLayerData&) = delete;
};
