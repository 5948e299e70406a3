/*
 * Brings together what drives the strips: network messages, discovery and patch events, and calls
 * reporting strip selections, layer changes and assign modes. The settings are not plain members
 * but pointers into a storage image, so the inline getters read the storage itself and turn raw
 * bytes and words into bool or enum values as they return. The mix target, the selected layer, the
 * assign modes and the PAFL bus range sit in ordinary members that start from their defaults at
 * each construction. Order matters around a show recall: ShowRecalling opens it, and
 * ShowRecallEnded must follow.
 */
#pragma once
// "Bank Switcher Manager": the spine of the surface's strips. Owns the surface
// channels (one strip control per channel) and the three fader banks, and
// holds what the whole surface shares about strips: the selected channel, the
// mix target, the custom rotary definitions, the rotary function, the view,
// the PAFL follow preferences, the layer links between banks and the PAFL bus
// the surface listens to. The settings live in battery-backed storage and are
// published as parameters.
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/Strips/StripTypes.h"
#include "QZNet/Core/NetObject.h"

#include <memory>
#include "KRX/Surface/Core/Colours/SurfaceChannelColoursListener.h"

class cBankSwitcher;
class cChannelStripControl;
class cMarraChannelMapperDiscovery;
class cNonVolatileStorageManager;
class cStripDisplayDriver;
class cStripLEDDriver;
class cStripPermissions;
class cStripRackContext;
class cSurfaceChannelColoursInterface;
class cSurfaceChannelsInterface;
class cSurfaceSceneSafesOrRecallFilter;
class cSurfaceStripsFactory;

// The two bases serve two ways in: cNetObject delivers messages to EntrypointMessage, while
// cSurfaceChannelColoursListener delivers colour changes to UpdateChannelColours.
class cBankSwitcherManager : public cNetObject, public cSurfaceChannelColoursListener
{
public:
    static constexpr const char* kObjectName = "Bank Switcher Manager";
    static constexpr UWORD kNumberOfParameters = 24;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 27;
    static constexpr UBYTE kNumberOfLayers = 6;
    // The PAFL-active flags of "DCA Levels and Mutes" cover buses 0 to 9.
    static constexpr UBYTE kMaximumPAFLBuses = 10;

    // The identifiers span 0x1000 to 0x1017, which is 0x18 or 24 slots and matches
    // kNumberOfParameters. 0x1009 has no name here, and 0x100E to 0x1010 are taken by the range
    // that starts at M_CUSTOM_ROTARY_1, so neither may be given to a new parameter as if it were
    // free.
    enum eParameter : UWORD {
        M_RELAY = 0x1000,
        M_SEL_FOLLOWS_PAFL = 0x1001,
        M_MIX_FOLLOWS_INPUT_PAFL = 0x1002,
        M_MIX_FOLLOWS_MIX_PAFL = 0x1003,
        M_GEQ_FADER_FLIP = 0x1004,
        M_SELECTED_CHANNEL = 0x1005,
        M_MIX_TARGET = 0x1006,
        M_RESET_FREEZE_IN_LAYERS = 0x1007,
        M_SHOW_PEAK_BAND = 0x1008,
        M_VIEW = 0x100A,
        M_IGNORED = 0x100B,
        M_ROTARY_FUNCTION = 0x100C,
        M_CUSTOM_ROTARY_1 = 0x100D, // to 0x1010
        M_DISPLAY_VALUES_ON_LCD = 0x1011,
        M_LAYER_LINKS = 0x1012,
        M_NO_SENDS_ON_FADERS = 0x1013,
        M_STRIP_SELECTED = 0x1014,
        M_PAFL_NUMBER = 0x1015,
        M_HOME_KEY = 0x1016,
        M_HEADPHONE_SOURCE = 0x1017,
    };

    // One custom rotary definition as the storage holds it (16 bytes).
    struct sCustomRotaryRecord
    {
        ULONG mMode;
        ULONG mStripType;
        UBYTE mNumber;
        // Naming the filler bytes keeps mColour at offset 12, where alignment would put it anyway,
        // and lets code that writes a record give them a defined value.
        UBYTE mPadding[3];
        ULONG mColour;
    };
    // Stored records are read back by position, so their size must not drift. With a four-byte
    // ULONG the sum is 4 + 4 + 1 + 3 + 4 = 16. An eight-byte ULONG would make it 32 and stop the
    // build here rather than misread the storage.
    static_assert(sizeof(sCustomRotaryRecord) == 16, "custom rotary record is 16 bytes");

    // The LED driver, the displays and the storage manager have no member here, so the constructor
    // must use them or hand them on before it returns.
    cBankSwitcherManager(cStripRackContext* rack, const cSurfaceHardwareDiscoveryBase* hardware,
                         cStripLEDDriver* ledDriver, cStripDisplayDriver** displays, cSurfaceStripsFactory* factory,
                         cStripPermissions* permissions, cNonVolatileStorageManager& storage);
    // The destructor must be defined where cBankSwitcher, cSurfaceChannelsInterface and
    // cSurfaceChannelColoursInterface are complete types, because the unique_ptr members delete
    // them and this header only forward-declares them.
    ~cBankSwitcherManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InitialEnquiryComplete(cMarraChannelMapperDiscovery* discovery);
    void NewInputConfiguration();
    void NewMixerConfiguration(bool fromShowRecall);
    // Pairs with ShowRecallEnded: a mixer change put off in between waits for that call, so each
    // way out of a recall, including giving up, has to reach it.
    void ShowRecalling();
    // The show recall ended or was given up: a mixer change it put off is
    // applied now, the banks letting go of the old strips first.
    void ShowRecallEnded();

    // Selection.
    void SelectChannel(cChannelStripControl* control);
    void ClearChannelSelect();
    void InformOthersOfSelectedChannel();
    void StripSelected(UBYTE strip, eBank bank, UBYTE layer);
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel);
    void SelectDefaultMixChannel();
    void AssignDefaultMixChannel();
    void HomeKeyPresssed();

    // Custom rotaries and the rotary function.
    eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId id) const;
    sChannelStripKey GetCustomRotaryChannelStripKey(eCustomRotaryId id) const;
    eRGBLEDColours GetCustomRotaryColour(eCustomRotaryId id) const;
    bool IsCustomRotarySelected(eCustomRotaryId id) const;
    eChannelRotaryFunction GetRotaryFunctionFromCustomID(eCustomRotaryId id) const;
    eCustomRotaryId GetCustomIDFromRotaryFunction(eChannelRotaryFunction function) const;
    void SendCustomRotaryModeMessage(cQZNetMessage& message, eCustomRotaryId id) const;
    void NewCustomRotaryModeMessage(cQZNetMessage& message, eCustomRotaryId id);

    // PAFL follow settings.
    void LinkPAFLToSel(bool on);
    void LinkInputPAFLToMix(bool on);
    void LinkMixPAFLToMix(bool on);
    void UpdateBankSwitcherLinkPAFLToSel();
    void UpdateBankSwitcherLinkInputPAFLToMix();
    void UpdateBankSwitcherLinkMixPAFLToMix();

    // Assign modes, reported by bank 0.
    void SceneSafeAssignChanged(bool on);
    void TalkbackAssignChanged(bool on);
    void FreezeAssignOff();

    // GEQ on faders and layers.
    void FlipFaderGEQ();
    void CancelFlipFaderGEQ();
    void UpdateLinkedLayers();
    void BankLayerChanged(eBank bank);
    // A second name for the same handler, so a change to BankLayerChanged affects callers of both.
    void BankSwitcherLayerChanged(eBank bank) { BankLayerChanged(bank); }
    void ResetFreezeInLayers();
    void RefreshSurface();
    void ViewChanged();
    void NoSendsOnFadersChanged();
    void PAFLNumberChanged();
    void ChangeSurfaceHeadphoneSource();
    // The surface channel colours changed after their first synchronisation.
    void UpdateChannelColours() override;
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) const;

    // Patch events of the channel-mapper discovery.
    void LinkInputPreAmp(UBYTE channel, UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);
    void NewIPChannelPatch();
    // These five output patch events share one handler and pass no argument, so NewOutputPatch
    // cannot tell from the call which outputs changed.
    void NewLocalOutputPatch() { NewOutputPatch(); }
    void NewGVekOutputPatch() { NewOutputPatch(); }
    void NewCorvex1OutputPatch() { NewOutputPatch(); }
    void NewCorvex2OutputPatch() { NewOutputPatch(); }
    void NewXqOutputPatch() { NewOutputPatch(); }

    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter);
    void GetStatus(cQZNetMessage& request);
    void SetStatus(cQZNetMessage& message);
    void CreateAssignments();
    void LinkPAFLActiveLED(UBYTE remove);
    void LinkPAFLMeters(UBYTE remove);

    // What the strips read.
    UBYTE GetView() const { return UBYTE(*mView); }
    eChannelRotaryFunction GetRotaryFunction() const { return eChannelRotaryFunction(*mRotaryFunction); }
    // Stored flags are compared with zero instead of one, so any nonzero byte, 0xFF for example,
    // reads as on.
    bool GetDisplayParameterValuesOnLCD() const { return *mDisplayValuesOnLCD != 0; }
    bool GetNoSendsOnFaders() const { return *mNoSendsOnFaders != 0; }
    bool GetShowPeakBand() const { return *mShowPeakBand != 0; }
    bool GetSelFollowsPAFL() const { return *mSelFollowsPAFL != 0; }
    bool GetMixFollowsInputPAFL() const { return *mMixFollowsInputPAFL != 0; }
    bool GetMixFollowsMixPAFL() const { return *mMixFollowsMixPAFL != 0; }
    // Indexes the stored link bytes directly, one per bank, with no range check. The caller must
    // pass a real bank.
    bool GetLayerLink(eBank bank) const { return mLayerLinks[bank] != 0; }
    bool IsSceneSafeAssignActive() const { return mSceneSafeAssignActive; }
    bool IsTalkbackAssignActive() const { return mTalkbackAssignActive; }
    UBYTE GetPAFLNumber() const { return *mPAFLNumber; }
    UBYTE GetSelectedStrip() const { return *mSelectedStrip; }
    eBank GetSelectedBank() const { return eBank(*mSelectedBank); }
    // Unlike the selected strip and bank, the layer is not read from storage. It is 0 after
    // construction until a selection sets it.
    UBYTE GetSelectedLayer() const { return mSelectedLayer; }
    UBYTE GetFirstPAFLMixNumber() const { return mFirstPAFLMixNumber; }
    UBYTE GetNumberOfPAFLBuses() const { return mNumberOfPAFLBuses; }
    cChannelStripControl* GetSelectedChannel() const { return mSelectedChannel; }
    cChannelStripControl* GetUnassignedStrip() const;
    eChannelStripType GetMixTargetType() const { return mMixTargetType; }
    UBYTE GetMixTargetNumber() const { return mMixTargetNumber; }
    UBYTE GetMixTargetDSPChannel() const { return mMixTargetDSPChannel; }
    cBankSwitcher* GetBank(eBank bank) const;
    cSurfaceChannelsInterface* GetSurfaceChannels() const { return mSurfaceChannels.get(); }
    cStripPermissions* GetPermissions() const { return mPermissions; }
    cStripRackContext* GetRack() const { return mRack; }
    const cSurfaceHardwareDiscoveryBase* GetHardware() const { return mHardware; }

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    void ResetStorage();
    void InformUBYTE(UWORD method, UBYTE value);
    void InformBytes(UWORD method, const UBYTE* data, UWORD length);
    void PassOn(cQZNetMessage& message);
    bool ReadBool(const cQZNetMessage& message, int offset) const;
    void PackCustomRotary(eCustomRotaryId id, UBYTE* out) const;
    void ComputePAFLBuses();
    void SetPAFLFollowFlag(UBYTE* flag, bool on);
    void CopyPAFLFollowFlagsToBanks();
    void NewPAFLNumber(UBYTE number);
    void NewOutputPatch();
    void SelectSurfaceChannel(const cQZNetMessage& message);
    void SetMixTarget(eChannelStripType type, UBYTE number, UBYTE dspChannel);
    void FlipFaderGEQPressed();
    // Accepts one unbroken range with both ends included, so the four ids must stay consecutive in
    // the enum. cChannelListener applies the same test, and the two have to change together.
    static bool IsCustomRotaryIdValid(eCustomRotaryId id) { return id >= eCustomRotary1 && id <= eCustomRotary4; }

    cStripRackContext* mRack;
    const cSurfaceHardwareDiscoveryBase* mHardware;
    cSurfaceStripsFactory* mFactory;
    cStripPermissions* mPermissions;

    // Storage blocks, in image order.
    UWORD* mHeadGuard = nullptr;
    // These pointers start null and point at values that outlive the object, so writing through
    // one changes the stored setting at once. Enum settings are held as ULONG and cast back in the
    // getters, which do not check that the stored number is a valid enumerator.
    UBYTE* mSelFollowsPAFL = nullptr;
    UBYTE* mMixFollowsInputPAFL = nullptr;
    UBYTE* mMixFollowsMixPAFL = nullptr;
    UBYTE* mRelayByte = nullptr;
    UBYTE* mShowPeakBand = nullptr;
    sCustomRotaryRecord* mCustomRotaries = nullptr;
    UBYTE* mDisplayValuesOnLCD = nullptr;
    ULONG* mRotaryFunction = nullptr;
    UBYTE* mLayerLinks = nullptr;
    UBYTE* mNoSendsOnFaders = nullptr;
    ULONG* mView = nullptr;
    UBYTE* mPAFLNumber = nullptr;
    UBYTE* mSelectedStrip = nullptr;
    ULONG* mSelectedBank = nullptr;
    UWORD* mTailGuard = nullptr;

    // Members are destroyed in reverse order of declaration: colours, then banks, then surface
    // channels. Keeping the channels first means strip controls are still there while the banks
    // go, which matters because a cChannelListener calls its control from its destructor.
    std::unique_ptr<cSurfaceChannelsInterface> mSurfaceChannels;
    std::unique_ptr<cBankSwitcher> mBanks[cSurfaceHardwareDiscoveryBase::kNumberOfBanks];
    std::unique_ptr<cSurfaceChannelColoursInterface> mChannelColours;

    // Null until a channel is selected, so users of GetSelectedChannel must allow for no
    // selection.
    cChannelStripControl* mSelectedChannel = nullptr;
    UBYTE mSelectedLayer = 0;
    // The type decides whether the number and DSP channel mean anything: while it is
    // eNoChannelStrip, their zeros are only placeholders.
    eChannelStripType mMixTargetType = eNoChannelStrip;
    UBYTE mMixTargetNumber = 0;
    UBYTE mMixTargetDSPChannel = 0;
    eChannelStripType mDefaultMixTargetType = eNoChannelStrip;
    bool mSceneSafeAssignActive = false;
    bool mTalkbackAssignActive = false;
    UBYTE mFirstPAFLMixNumber = 0;
    UBYTE mNumberOfPAFLBuses = 0;
    cQZNetMessage mOutMessage;
};
