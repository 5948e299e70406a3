/*
 * Maps the numbered network parameters of a bank onto its strips and back. What the panel sends
 * enters through EntrypointMessage and reaches the strip it concerns as a parameter base and a
 * strip index. What the listeners report goes the other way, through the Update methods and the
 * Inform helpers, to the same kind of parameter. The current layer, the frozen layer of a strip,
 * the GEQ mode and the assign modes are state shared by both directions, so a change to one of
 * them can alter what a strip shows and what its controls act on.
 */
#pragma once
// One fader bank of the control surface: a row of physical strips that shows,
// on each of six layers, a channel assigned by the user. The bank joins the
// strips' panel objects, through its per-strip parameters, with the strip
// controls of the channels: each strip has a channel listener, connected to
// the strip control of the channel its current layer shows. The bank keeps the
// assignments and freezes in battery-backed storage, turns its faders into the
// bands of a graphic EQ, shows an RTA on the meters in that mode, and handles
// the surface's assign modes.
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/Strips/StripTypes.h"
#include "QZNet/Core/NetObject.h"

#include <memory>
#include <string>
#include <vector>

class cBankSwitcherManager;
class cChannelListener;
class cChannelStripControl;
class cNonVolatileStorageManager;
class cStripDisplayDriver;
class cStripLEDDriver;
class cSurfaceChannelsInterface;

// Strip arguments named s count from 0 within this bank, with the bank's offset held apart in
// mStripOffset. The inline getters index vectors and arrays without a range check, so a caller has
// to keep s below the number of strips. The listeners belong to the bank; the channel strip
// controls are held as plain pointers.
class cBankSwitcher : public cNetObject
{
public:
    // Parameters are numbered from 0x1000 without regard to gaps: the last, 0x15B2, is offset
    // 1458, which makes 1459. A parameter added after it has to raise this count.
    static constexpr UWORD kNumberOfParameters = 1459;
    // Also the distance between neighbouring strip bases. With 36 strips the faders fill 0x1011 to
    // 0x1034 and the mutes start at 0x1035, so a strip index of 36 would address the mute of strip
    // 0.
    static constexpr UBYTE kMaximumStrips = 36;
    // A marker beyond any layer number, needed because 0 is a valid layer and cannot mean "not
    // frozen".
    static constexpr UBYTE kNotFrozen = 255;
    // Bands run from 0 to 27, so 255 lies outside the gain and label arrays. A band number that
    // may hold this marker has to be tested before it is used as an index.
    static constexpr UBYTE kNoBand = 255;
    static constexpr int kNumberOfGEQBands = 28;
    static constexpr int kNumberOfFXReturns = 16;
    static constexpr int kNumberOfFXSends = 16;
    static constexpr int kRTABands = 31;
    static constexpr UWORD kRTAMessageLength = 63;
    // The eighth strip of the right bank keeps the selected channel in GEQ mode.
    static constexpr UBYTE kGEQKeptStrip = 7;
    // GEQ faders span -12 to +12 dB over positions 0 to 255.
    static constexpr UWORD kGEQGainFloor = 0x7400;
    // The 24 dB span is 6144 units, and 6144 / 255 positions gives 24.094118 units for each step.
    static constexpr float kGEQGainPerStep = 24.094118f;
    // A window of 31 units either side of 0x8000. It is needed because no whole position gives
    // exactly 0 dB, which falls at 127.5. Position 127 gives about 32756 and 128 about 32780, both
    // inside the window of 32737 to 32799, while 126 (about 32732) and 129 (about 32804) fall
    // outside.
    static constexpr UWORD kGEQZeroLower = 0x7FE1, kGEQZeroUpper = 0x801F;
    // Belongs to a different scale from the GEQ faders: on the GEQ scale position 196 would be
    // about +6.4 dB, so the two zero positions must not be exchanged.
    static constexpr UWORD kZeroDbPosition = 196;
    static constexpr UWORD kGEQCentrePosition = 127;
    static const char* const GEQ_FREQ_LABELS[kNumberOfGEQBands];

    enum eParameter : UWORD {
        M_STRIP_KEY_FOR_COPY = 0x1000,
        M_ASSIGNMENTS = 0x1001,
        M_RADIO_SWITCH_1002 = 0x1002,
        M_MIX_KEY_FOR_COPY = 0x1003,
        M_CURRENT_LAYER = 0x1004,
        M_GEQ_ACTIVE = 0x1005,
        M_RADIO_SWITCH_RELAY = 0x1006,
        M_LEFT_ASSIGN_KEY = 0x1007,
        M_MIDDLE_ASSIGN_KEY = 0x1008,
        M_LEFT_PREPOST_KEY = 0x1009,
        M_MIDDLE_PREPOST_KEY = 0x100A,
        M_TALKBACK_ASSIGN = 0x100B,
        M_COPY_HELD = 0x100C,
        M_PASTE_HELD = 0x100D,
        M_RESET_HELD = 0x100E,
        M_FREEZE_ASSIGN = 0x100F,
        M_SCENE_SAFE_ASSIGN = 0x1010,
        // The 28 bands sit directly after the last strip block, which ends at 0x1400, so neither
        // range can grow without renumbering.
        M_GEQ_BAND_1 = 0x1401, // to 0x141C
        M_RESET_TALKBACK = 0x141F,
        M_RESET_SCENE_SAFES = 0x1420,
        M_FX_RETURN_1 = 0x1421, // to 0x1430
        M_FX_SEND_1 = 0x1431,   // to 0x1440
        M_RTA = 0x1441,
        M_LAYER_PEAKING_1 = 0x1562, // to 0x1567
        M_VISIBLE_ASSIGNMENTS = 0x15B0,
        M_SHOW_NOTIFICATION = 0x15B1,
        M_HIDE_NOTIFICATION = 0x15B2,
    };
    // Bases of the per-strip parameters: strip s is base + s.
    enum eStripBase : UWORD {
        // Example: the mute of strip 5 is 0x1035 + 5 = 0x103A. The blocks are not one unbroken
        // run, since the GEQ, FX and layer parameters lie between some of them, so a strip cannot
        // be found by dividing the whole range by 36.
        S_FADER = 0x1011,
        S_MUTE = 0x1035,
        S_GAIN_ROTARY = 0x1059,
        S_GAIN_ROTARY_RANGE = 0x107D,
        S_PAN_ROTARY = 0x10A1,
        S_PAN_ROTARY_RANGE = 0x10C5,
        // The four bases are 0x10E9, 0x110D, 0x1131 and 0x1155. Strip 3 of the third rotary is
        // therefore 0x1131 + 3 = 0x1134.
        S_CUSTOM_ROTARY_1 = 0x10E9, // four bases 36 apart
        S_SOR_ROTARY = 0x1179,
        S_CUSTOM_ROTARY_RANGE_1 = 0x119D, // four bases 36 apart
        S_SOR_ROTARY_RANGE = 0x122D,
        S_METER = 0x1251,
        S_GATE_LED = 0x1275,
        S_GR_METER = 0x1299,
        S_PAFL = 0x12BD,
        S_SELECT = 0x12E1,
        S_MIX = 0x1305,
        S_PREPOST_TOGGLE = 0x1329,
        S_PRE_ICON = 0x134D,
        S_PREPOST_MODE = 0x1371,
        S_ON_TOGGLE = 0x1395,
        S_ON_ICON = 0x13B9,
        S_MIX_ASSIGN_MODE = 0x13DD,
        S_DCA_MUTE_LED = 0x1442,
        S_DCA_GROUP = 0x1466,
        S_SCENE_SAFE = 0x148A,
        S_FROZEN = 0x14AE,
        S_TEXT = 0x14D2,
        S_COLOUR = 0x14F6,
        S_ROTARY_LED = 0x151A,
        S_CHANNEL_TYPE = 0x153E,
        S_PEAKING = 0x1568,
        S_LOWER_DISPLAY = 0x158C,
    };

    // One assignment as the storage holds it.
    struct sAssignment
    {
        // Takes four of the eight bytes. Changing a field's size or order changes how assignments
        // already in storage are read back.
        ULONG mType;
        UBYTE mNumber;
        // Spells out the bytes that alignment would add anyway, so that they are named and can be
        // given a definite value.
        UBYTE mPadding[3];
    };
    static_assert(sizeof(sAssignment) == 8, "assignment entry is 8 bytes");

    // The manager, LED driver, displays and channels have matching members, but no member holds
    // the storage manager itself; the bank keeps pointers to the guards, assignments and freezes
    // instead. numberOfStrips must not exceed kMaximumStrips, or the strip parameters overlap.
    cBankSwitcher(const char* name, cBankSwitcherManager* manager, cStripLEDDriver* ledDriver, eBank bank,
                  cStripDisplayDriver** displays, cNonVolatileStorageManager& storage, UBYTE numberOfStrips,
                  UBYTE stripOffset, UBYTE numberOfLayers, cSurfaceChannelsInterface* channels);
    // Has to be defined where cChannelListener is a complete type, because destroying mListeners
    // deletes the listeners and this header only declares their class.
    ~cBankSwitcher() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // From the bank manager.
    void InitialEnquiryComplete();
    void OnSelectedChannel(cChannelStripControl* control);
    void SetCurrentLayer(UBYTE layer);
    void CurrentLayerChanged(UBYTE layer);
    void FlipFaderGEQ();
    void CancelFaderGEQ();
    void ResetFreezeInLayers();
    void ViewChanged();
    void NewInputConfiguration();
    void NewMixerConfiguration();
    void ClearChannels();
    void UpdateSurfaceToNewLayer();
    bool mLinkPAFLToSel = false;
    bool mLinkInputPAFLToMix = false;
    bool mLinkMixPAFLToMix = false;
    bool mRecallFilter = false;

    // From the listeners: each informs one per-strip parameter.
    void UpdateMainFader(UBYTE s, UWORD gain);
    void UpdateMainFaderRaw(UBYTE s, UWORD position);
    void UpdateMainMute(UBYTE s, bool on);
    void UpdateDCAMute(UBYTE s, bool on);
    void UpdateDCAInGroup(UBYTE s, bool on);
    void UpdateSafe(UBYTE s, bool on);
    void UpdateGainRotaryRange(UBYTE s, UWORD lower, UWORD upper);
    void UpdatePanRotaryRange(UBYTE s, UWORD lower, UWORD upper);
    void UpdateGainRotary(UBYTE s, UWORD value);
    void UpdatePanRotary(UBYTE s, UWORD value);
    void UpdateCustomRotaryValue(eCustomRotaryId id, UBYTE s, UWORD value);
    void UpdateCustomRotaryRange(eCustomRotaryId id, UBYTE s, UWORD lower, UWORD upper, bool level);
    void UpdateSORRotary(UBYTE s, UWORD value);
    void UpdateMeter(UBYTE s, SWORD level, SWORD peak);
    void UpdateGateActiveLED(UBYTE s, bool on);
    void UpdateGRMeter(UBYTE s, SWORD reduction);
    void UpdatePAFL(UBYTE s, bool on);
    void UpdateMixLED(UBYTE s, bool on);
    void UpatePreIcon(UBYTE s, bool on);
    void UpdatePrePostMode(UBYTE s, eChannelStripShiftMode mode);
    void UpdateMixAssignIcon(UBYTE s, bool on);
    void UpdateMixAssignMode(UBYTE s, eChannelStripShiftMode mode);
    void UpdateStripText(UBYTE s, const char* text);
    void UpdateStripPeaking(UBYTE s, bool on);
    void UpdateLowerDisplayType(UBYTE s, eLowerDisplayType type);
    void UpdateColour(UBYTE s, eLCDBacklightColours colour);
    void UpdateRotaryColour(UBYTE s, eRGBLEDColours colour);
    void UpdateChannelType(UBYTE s, eChannelStripType type);
    UWORD GetCurrentFaderValue(UBYTE s) const;

    // Strips, assignments and freezes.
    void ShowStrip(cChannelStripControl* control, UBYTE s);
    void ReloadStrips();
    void UpdateSelectButton(UBYTE s);
    void UpdateSelectButtons();
    void HideSelectButtons();
    void SetSelectButtonState(UBYTE s, bool on);
    void HideAllStrips();
    void SetFreezeStrip(UBYTE s, bool freeze);
    void UnfreezeStrip(UBYTE s);
    void ResetFreezeAssign();
    void InitialiseChannelStripSettings();
    void ResetChannelStripSettings();
    void InformOtherObjectsOfChannelStripSettings();
    void InformOtherObjectsOfVisibleChannelStripSettings();
    void SetChannelStripSettings(cQZNetMessage& message);
    void PackChannelStripSettingsMessage(cQZNetMessage& message) const;
    void PackVisibleChannelStripSettingsMessage(cQZNetMessage& message) const;

    // GEQ on faders and the RTA.
    void StartGEQFaders();
    void UpdateGEQFaders();
    void UpdateGEQFaderDisplay(UBYTE s);
    void ShowNewGEQ();
    void FlipFaderGEQ2();
    UBYTE GetGEQIndex(UBYTE s) const;
    void GEQSurfaceSelect(UBYTE s);
    void StageBoxGEQFader(cQZNetMessage& message);
    void SetRTAMeters(cQZNetMessage& message);
    // Static, as the conversion depends only on the constants above. Position 0 gives 0x7400 (-12
    // dB) and position 255 gives 0x7400 + 6144 = 0x8C00 (+12 dB).
    static UWORD GEQGainFromPosition(UWORD position);
    // The position has fewer steps than the gain, about 24 gain units to each, so a gain turned
    // into a position and back need not return the same value.
    static UBYTE GEQPositionFromGain(UWORD gain);

    // Keys and assign modes.
    void PrepostButton();
    void PrepostSelectButton(cQZNetMessage& message);
    void MixAssignButton(cQZNetMessage& message);
    void TalkbackAssign(cQZNetMessage& message);
    void ResetTalkBackAssign();
    void ResetSceneSafes();
    void FreezeAssignChanged();
    void SceneSafeAssignChanged();
    void ShowNotificationMessage(eNotificationPopupTextCodes code);
    void HideNotificationMessage();
    void ResetMarraSurfaceChannelstoStageBox() {}
    void ResetButtonPressed() {}

    // FX strips.
    void OnFXShortReturn(UBYTE r, bool shown);
    void OnFXShortSend(UBYTE s, bool shown);
    void UpdateFXStripVisibleState(eChannelStripType type, UBYTE number);
    bool IsStripLongFXReturn(const cChannelStripControl* control) const;
    bool IsStripLongFXSend(const cChannelStripControl* control) const;

    void GetStatus(cQZNetMessage& request);
    void SetStatus(cQZNetMessage& message);

    // State, for the bank manager and tests.
    eBank GetBank() const { return mBank; }
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    UBYTE GetStripOffset() const { return mStripOffset; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    UBYTE GetGEQMode() const { return mGEQMode; }
    UBYTE GetGEQPages() const { return mGEQPages; }
    UBYTE GetGEQPageBand(int index) const { return mGEQPageBands[index]; }
    UWORD GetGEQBandGain(int band) const { return mGEQBandGains[band]; }
    // Reports every strip as not frozen while there is no freeze table, so callers need no null
    // test of their own.
    UBYTE GetFrozenLayer(UBYTE s) const { return mFrozenLayers ? mFrozenLayers[s] : kNotFrozen; }
    // Returns a key by value, so changing the result does not touch the stored assignment.
    sChannelStripKey GetAssignment(UBYTE layer, UBYTE s) const;
    UWORD GetFaderPosition(UBYTE s) const { return mFaderPositions[s]; }
    bool GetSelectLEDState(UBYTE s) const { return mSelectLEDs[s]; }
    cChannelStripControl* GetShownControl(UBYTE s) const { return mShownControls[s]; }
    cChannelListener* GetListener(UBYTE s) const { return mListeners[s].get(); }
    bool IsFreezeAssignMode() const { return mFreezeAssign; }
    bool IsSceneSafeAssignMode() const { return mSceneSafeAssign; }
    bool IsTalkbackAssignMode() const { return mTalkbackAssign; }
    bool GetFXReturnFlag(int r) const { return mFXReturnShown[r]; }
    bool GetFXSendFlag(int s) const { return mFXSendShown[s]; }

private:
    // Strip parameters.
    void InformStrip(UWORD base, UBYTE s, const UBYTE* data, UWORD length);
    void InformStripUBYTE(UWORD base, UBYTE s, UBYTE value);
    void InformStripUWORD(UWORD base, UBYTE s, UWORD value);
    void InformStripRange(UWORD base, UBYTE s, UWORD lower, UWORD upper, UBYTE level);
    void InformUBYTE(UWORD method, UBYTE value);
    void InformBytes(UWORD method, const UBYTE* data, UWORD length);
    void SendFaderPosition(UBYTE s, UWORD position);
    // The reverse of base + s: 0x1037, for instance, is base S_MUTE and strip 2. The result tells
    // whether base and strip may be used.
    bool FindStripParameter(UWORD method, UWORD& base, UBYTE& strip) const;
    void StripMessage(cQZNetMessage& message, UWORD base, UBYTE s);
    void StripSync(UWORD connection, UWORD handle, UWORD destination, UWORD base, UBYTE s);
    bool ReadBool(const cQZNetMessage& message) const;
    void PassOn(cQZNetMessage& message);
    void CreateAssignments();
    void CreateGEQAssignments();
    void Link(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
              bool sync, bool twoWay);

    // Events of the strips.
    void SurfaceFader(UBYTE s, UWORD position);
    void SurfaceSelect(UBYTE s, bool on);
    void SurfacePAFL(UBYTE s, bool on);
    void SurfaceMix(UBYTE s, bool on);
    void ShowGEQBandText(UBYTE s, UBYTE band);
    void SetGEQBandGain(UBYTE band, UWORD gain);
    void NewLayerFromRadioSwitch(cQZNetMessage& message);
    // The mode is passed by reference, so the call can change the caller's flag; the other mode is
    // passed as a copy and can only be consulted.
    bool AcceptAssignMode(bool on, bool& mode, bool otherMode);
    void FreezeAssignMessage(bool on);
    void SceneSafeAssignMessage(bool on);
    void FXFlagChanged(eChannelStripType type, UBYTE number);

    // Helpers.
    cChannelStripControl* Unassigned() const;
    bool IsRealChannel(const cChannelStripControl* control) const;
    bool IsHiddenFXStrip(const cChannelStripControl* control) const;
    UBYTE ShownLayer(UBYTE s) const;
    sAssignment* Entry(UBYTE layer, UBYTE s) const;
    // Keeps just the low byte of the 32-bit stored type, so 0x00000105 would read as 5.
    UBYTE ReadAssignmentType(const sAssignment& entry) const { return UBYTE(entry.mType); }
    bool HeldCopyPasteReset() const { return mCopyHeld || mPasteHeld || mResetHeld; }
    bool IsGEQType(eChannelStripType type) const;
    bool HasPermission(int permission) const;
    void PermissionBlocked() const;
    bool AreGuardsCorrect() const;
    void WriteGuards();
    void SetupGEQPages();
    // The last test matters for a short right bank: with 7 strips, index 7 does not exist and no
    // strip is kept.
    bool IsKeptStrip(UBYTE s) const { return mBank == eBankRight && s == kGEQKeptStrip && s < mNumberOfStrips; }
    void SelectMixTargetOf(cChannelStripControl* control, bool on);

    cBankSwitcherManager* mManager;
    cStripLEDDriver* mLEDDriver;
    eBank mBank;
    cStripDisplayDriver** mDisplays;
    UBYTE mNumberOfStrips;
    UBYTE mStripOffset;
    UBYTE mNumberOfLayers;
    cSurfaceChannelsInterface* mChannels;

    UWORD* mHeadGuard = nullptr;
    sAssignment* mAssignments = nullptr;
    // Can be null, which GetFrozenLayer allows for; other code has to check before it indexes.
    UBYTE* mFrozenLayers = nullptr;
    UWORD* mTailGuard = nullptr;

    std::vector<std::unique_ptr<cChannelListener>> mListeners;
    std::vector<cChannelStripControl*> mLayerTable;
    std::vector<cChannelStripControl*> mShownControls;
    // A vector of bool packs its elements as bits, so an element cannot be bound to a bool
    // reference or passed on as a bool array.
    std::vector<bool> mSelectLEDs;
    std::vector<UWORD> mFaderPositions;
    // Where each fader was last reported by the panel, or driven by the motor
    // other than by a reset snap: a move under reset is a push or a pull from
    // there.
    std::vector<UWORD> mLastFaderPositions;
    UBYTE mCurrentLayer = 0;
    cChannelStripControl* mSelectedControl = nullptr;
    bool mLeftAssignHeld = false, mMiddleAssignHeld = false, mMixAssignMode = false;
    bool mLeftPrePostHeld = false, mMiddlePrePostHeld = false, mPrePostMode = false;
    bool mCopyHeld = false, mPasteHeld = false, mResetHeld = false;
    bool mFreezeAssign = false, mSceneSafeAssign = false, mTalkbackAssign = false;
    UBYTE mGEQMode = 0;
    UBYTE mGEQPages = 2;
    UBYTE mGEQPageBands[4] = {};
    // Uses the scale that starts at kGEQGainFloor, so a flat band is 0x8000 and zero is not a
    // valid gain. There is no initialiser here, so the array has to be filled before it is read.
    UWORD mGEQBandGains[kNumberOfGEQBands];
    bool mFXReturnShown[kNumberOfFXReturns] = {};
    bool mFXSendShown[kNumberOfFXSends] = {};
    // One flag for each of the parameters 0x1562 to 0x1567. A bank with more than six layers would
    // have neither a flag nor a parameter for the extra ones.
    bool mLayerPeaking[6] = {};
    // One message object for the whole bank, so a method that fills it must be done with it before
    // calling another that fills it again.
    cQZNetMessage mOutMessage;
};
