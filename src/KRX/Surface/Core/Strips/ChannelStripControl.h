#pragma once
// The surface's model of one mixer channel, the base every strip type derives
// from. Its parameters are linked two ways to the mix rack's engine objects
// that hold the channel's state; the physical strips showing the channel are
// channel listeners connected to it. A change made on one strip is stored,
// informed to the engine and shown on every other strip of the channel; a
// change from the engine is stored and shown on every strip.
#include "KRX/Surface/Core/Strips/StripTypes.h"
#include "QZNet/Core/NetObject.h"

#include <cstddef>
#include <vector>

class cBankSwitcherManager;
class cChannelListener;
class cStripRackContext;

class cChannelStripControl : public cNetObject
{
public:
    enum eParameter : UWORD {
        M_MAIN_LEVEL = 0x1000,
        M_MAIN_ASSIGN = 0x1001,
        M_MAIN_MONO_ASSIGN = 0x1002,
        M_MUTE = 0x1003,
        M_MAIN_PAN = 0x1004,
        M_IMAGE_CONTROL_2 = 0x1005,
        M_MAIN_LCR_MODE = 0x1006,
        M_MAIN_DIVERGENCE = 0x1007,
        M_MAIN_LFE_SEND = 0x1008,
        M_MAIN_NON_LFE_LEVEL = 0x1009,
        M_METER_MONO_LEFT = 0x100A,
        M_METER_RIGHT = 0x100B,
        M_GATE_REDUCTION = 0x100C,
        M_GATE_ENABLED = 0x100D,
        M_COMPRESSOR_REDUCTION = 0x100E,
        M_COMPRESSOR_ENABLED = 0x100F,
        M_PEAK_MONO_LEFT = 0x1010,
        M_PEAK_RIGHT = 0x1011,
        M_PAFL = 0x1012,
        M_MUTED_BY_DCA = 0x1013,
        M_MAIN_SCENE_SAFE = 0x1014,
        M_DCA_ASSIGN_1 = 0x1015, // to 0x102C: DCA 1 to 24
        M_WEDGE_ASSIGN = 0x102D,
        M_IEM_ASSIGN = 0x102E,
        M_PREAMP_LEVEL = 0x102F,
        M_NAME = 0x1030,
        M_COLOUR = 0x1031,
        M_PREAMP_SCENE_SAFE = 0x1032,
    };
    static constexpr UWORD kNumberOfParameters = 0x33;
    static constexpr int kNumberOfDCAs = 24;
    static constexpr size_t kNameSize = 9;
    // Seven characters and the terminator: the longest socket text is "Zv5-32/".
    static constexpr size_t kShortTextSize = 8;
    // Room for the longest level text, "-128.0", and its terminator.
    static constexpr size_t kLevelTextSize = 8;
    // Preamp rotary ranges: analogue gain +5 to +60 dB, trim -24 to +24 dB.
    static constexpr UWORD kPreampGainLower = 0x8500, kPreampGainUpper = 0xBC00;
    static constexpr UWORD kTrimLower = 0x6800, kTrimUpper = 0x9800;
    // A custom rotary on "Channel Level" spans -40 to +10 dB.
    static constexpr UWORD kLevelRotaryLower = 0x5800, kLevelRotaryUpper = 0x8A00;
    static constexpr SWORD kMeterFloor = SWORD(0xA000);

    cChannelStripControl(const char* name, UWORD numberOfParameters, bool onTickScan, sStripConfig config,
                         cBankSwitcherManager* manager, cStripRackContext* rack);
    ~cChannelStripControl() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    // Stage 0: the metering fields and the listeners' list, which lie past
    // the base's lines; stage 1: the first listeners' own first lines.
    void FetchForDelivery(int stage) const override;

    virtual void Connect(cChannelListener* listener);
    virtual void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel);
    virtual void RotaryFunctionChange() {}
    virtual void NewRotaryMode(eCustomRotaryId) {}
    virtual void NoSendsOnFadersChanged() {}
    virtual void NewOutputPatch() {}
    // A mix's external input changed its source; the mix strips relink.
    virtual void LinkExternalInput(UBYTE /*mix*/, UBYTE /*remove*/) {}
    virtual void ChannelColoursChanged() {}
    virtual void CreatePAFLAssignments(UBYTE /*remove*/, UBYTE /*paflNumber*/) {}
    virtual void SurfaceGainRotary(UWORD, cChannelListener*) {}
    virtual void SurfacePanRotary(UWORD, cChannelListener*) {}
    virtual void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener);
    virtual void SurfaceSORRotary(UWORD, cChannelListener*) {}
    virtual void SurfaceFader(UWORD value, cChannelListener* listener);
    virtual void SurfaceFaderRaw(UWORD, cChannelListener*) {}
    virtual void SurfaceMute(bool on, cChannelListener* listener);
    virtual void SurfacePAFL(bool on, cChannelListener* listener);
    virtual void SurfaceMix(bool on, cChannelListener* listener);
    virtual void ToggleOn(cChannelListener*) {}
    virtual void TogglePre() {}
    virtual void SurfaceSceneSafe(bool on, cChannelListener* listener);
    virtual void SurfaceTalkback(bool on, cChannelListener* listener);
    virtual void UpdateMainOn() {}
    virtual const char* GetCurrentTextDisplay();
    virtual bool IsMainPan() { return true; }

    // The listener list.
    void ListenerConnected(cChannelListener* listener);
    void ListenerDisconnected(cChannelListener* listener);
    const std::vector<cChannelListener*>& GetListeners() const { return mListeners; }

    // Broadcasts to the listeners; those taking a listener skip it.
    void UpdateListenersFader(cChannelListener* skip, UWORD value);
    void UpdateListenersFaderRaw(cChannelListener* skip, UWORD value);
    void UpdateListenersMix(cChannelListener* skip, bool on);
    void UpdateListenersMute(cChannelListener* skip, bool on);
    void UpdateListenersPAFL(cChannelListener* skip, bool on);
    void UpdateListenersGainRotaryRange(cChannelListener* skip, UWORD lower, UWORD upper);
    void UpdateListenersGainRotary(cChannelListener* skip, UWORD value);
    void UpdateListenersPanRotaryRange(cChannelListener* skip, UWORD lower, UWORD upper);
    void UpdateListenersPanRotary(cChannelListener* skip, UWORD value);
    void UpdateListenersSORRotary(cChannelListener* skip, UWORD value);
    void UpdateListenersCustomRotaryValue(eCustomRotaryId id, cChannelListener* skip, UWORD value);
    void UpdateListenersCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType);
    void UpdateListenersText(const char* text);
    void UpdateListenersOnIcon(bool on);
    void UpdateListenersPreIcon(bool on);
    void UpdateListenersMixAssignMode(eChannelStripShiftMode mode);
    void UpdateListenersPrePostMode(eChannelStripShiftMode mode);
    void UpdateListenersMixChannelIcon(eChannelStripType type);
    void UpdateListenersLowerDisplay(eLowerDisplayType type, UBYTE segments);
    void UpdateListenersStereo(bool on);
    void UpdateListenersInDCAGroup(bool on);
    void UpdateListenersMutedByDCA(bool on);
    void UpdateListenersSafeIcon(bool on);
    void UpdateListenersGateActive(bool on);
    void UpdateListenersPeaking(bool on);
    void UpdateListenersGRMeter(SWORD reduction);
    void UpdateListenersMeter(SWORD level, SWORD peak);
    void UpdateListenersColour();
    void UpdateListenersRotaryColour();
    void UpdateListenersRotaryFunctionName();
    void UpdateListenersOtherCustomRotaryValue(eCustomRotaryId id, eCustomRotaryMode mode, UWORD value);

    // Setters: store and inform the engine, the listeners untouched.
    void SetMainAssign(bool on);
    void SetMainMonoAssign(bool on);
    void SetWedgeAssign(bool on);
    void SetIEMAssign(bool on);
    void SetDCAAssign(bool on, UBYTE dca);
    bool GetDCAAssign(UBYTE dca) const;
    void SetMainGain(UWORD value);
    void SetMainPan(UWORD value);
    void SetImageControl1(UWORD value) { SetMainPan(value); }
    void SetImageControl2(UWORD value);
    void SetMainLCRMode(UBYTE value);
    void SetMainDivergence(UWORD value);
    void SetMainLFESend(UWORD value);
    void SetMainNonLFELevel(UWORD value);
    void SetPreAmp(UWORD value);
    void UpdateMemberOfDCAGroup();

    // Toggles of the current mix's assign.
    void ToggleMainOn(cChannelListener* listener);
    void ToggleDCAOn();
    void ToggleWedgeOn();
    void ToggleIEMOn();

    bool UsingMainMonoAssign(UBYTE mainNumber) const;
    eChannelStripType GetMixType(UBYTE mix) const;
    eChannelStripType GetAuxType(UBYTE mix) const;
    static UBYTE CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool levelType);
    // The level text into a buffer of at least 6 bytes; cut, never overrun.
    static void GainToString(UWORD gain, char* buffer, size_t size = kLevelTextSize);
    // The texts shown for a while when a value changes on the strip.
    static void GainValueText(UWORD gain, char* buffer, size_t size);
    static void PanValueText(UWORD pan, char* buffer, size_t size);
    static void FrequencyValueText(UWORD code, char* buffer, size_t size);
    void DisplayGainValueText(cChannelListener* listener, UWORD gain);
    void DisplayPanValueText(cChannelListener* listener, UWORD pan);
    void DisplayFrquencyValueText(cChannelListener* listener, UWORD code);
    void SetDSPChannelString();
    void ViewChanged();
    void UpdateMixOnAndSafeIcon();
    void SceneSafeAssignChanged() { UpdateMixOnAndSafeIcon(); }
    void TalkbackAssignChanged() { UpdateMixOnAndSafeIcon(); }
    void FreezeAssignOff() { UpdateMixOnAndSafeIcon(); }
    void LinkIOCardSceneSafe(const char* prefix, const char* safeManager, UWORD baseParameter, UBYTE channel,
                             UBYTE remove);
    void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* listener, UWORD value);

    // Identity and state.
    const sStripConfig& GetStripConfig() const { return mConfig; }
    eChannelStripType GetStripType() const { return mConfig.mType; }
    UBYTE GetChannelNumber() const { return mConfig.mNumber; }
    UBYTE GetDSPChannel() const { return mConfig.mDSPChannel; }
    UBYTE GetMixNumber() const { return mConfig.mMixNumber; }
    UWORD GetMainLevel() const { return mMainLevel; }
    bool GetMute() const { return mMute; }
    bool GetPAFL() const { return mPAFL; }
    bool GetMutedByDCA() const { return mMutedByDCA; }
    bool GetPeaking() const { return mPeaking; }
    bool GetIsCurrentMix() const { return mIsCurrentMix; }
    bool GetMainSceneSafe() const { return mMainSceneSafe; }
    bool GetPreampSceneSafe() const { return mPreampSceneSafe; }
    bool GetMainAssign() const { return mMainAssign; }
    bool GetMainMonoAssign() const { return mMainMonoAssign; }
    UWORD GetMainPan() const { return mMainPan; }
    UWORD GetImageControl2() const { return mImageControl2; }
    UBYTE GetMainLCRMode() const { return mMainLCRMode; }
    UBYTE GetMainDivergence() const { return mMainDivergence; }
    UWORD GetMainLFESend() const { return mMainLFESend; }
    UWORD GetMainNonLFELevel() const { return mMainNonLFELevel; }
    bool GetWedgeAssign() const { return mWedgeAssign; }
    bool GetIEMAssign() const { return mIEMAssign; }
    bool GetMemberOfDCAGroup() const { return mMemberOfDCAGroup; }
    const char* GetName() const { return mName; }
    eChannelStripType GetCurrentMixChannelType() const { return mCurrentMixChannelType; }
    UBYTE GetCurrentMixNumber() const { return mCurrentMixNumber; }
    UBYTE GetCurrentMixDSPChannel() const { return mCurrentMixDSPChannel; }

protected:
    void InformUBYTE(UWORD method, UBYTE value);
    void InformUWORD(UWORD method, UWORD value);
    // One entry of a per-mix table of this strip, informed on `base + index`;
    // an index outside the table changes nothing. An assign is informed only
    // when it changes, a level or pan every time it is set.
    void StoreAssign(bool* table, int count, UBYTE index, bool on, UWORD base);
    void StoreWord(UWORD* table, int count, UBYTE index, UWORD value, UWORD base);
    // Links `object` of the mix rack (its path prefix in front) to `parameter` of this strip.
    void LinkRackObject(const char* prefix, const char* object, UWORD source, UWORD parameter, bool twoWay,
                        UBYTE sync = 1);
    bool RequireLength(const cQZNetMessage& message, UWORD needed) const;
    template <typename F> void ForEachListener(cChannelListener* skip, F call);
    eCustomRotaryMode CustomRotaryMode(int id) const;
    bool ShowsValueTexts() const;
    // The shown level of the custom rotaries on "Channel Level" and the lower
    // display of the one that is the rotary function; `skip` is left out of
    // the rotary values.
    void ShowLevelOnCustomRotaries(UWORD value);

    // Named handlers of the engine's messages.
    void StageBoxNewMainGain(cQZNetMessage& message);
    void StageBoxNewMeterValueMonoLeft(cQZNetMessage& message);
    void StageBoxNewMeterValueRight(cQZNetMessage& message);
    void StageBoxNewGateGRMeterValue(cQZNetMessage& message);
    void StageBoxNewCompGRMeterValue(cQZNetMessage& message);
    void StageBoxNewPeak(cQZNetMessage& message, bool right);
    void StageBoxNewName(cQZNetMessage& message);
    void StageBoxNewMainPan(cQZNetMessage& message);
    void StageBoxNewMainSceneSafe(bool on);
    void StageBoxNewPreAmpSceneSafe(bool on);
    void StageBoxNewDCAGroupOn(UBYTE dca, bool on);
    void StageBoxNewWedgeOnSwitch(bool on);
    void StageBoxNewIEMOnSwitch(bool on);

    std::vector<cChannelListener*> mListeners;
    cBankSwitcherManager* mManager;
    cStripRackContext* mRack;
    sStripConfig mConfig;
    eChannelStripType mCurrentMixChannelType = eNoChannelStrip;
    UBYTE mCurrentMixNumber = 0;
    UBYTE mCurrentMixDSPChannel = 0;
    eLCDBacklightColours mColour = eLCDBacklightOff;
    eRGBLEDColours mRotaryColour = eRGBLEDOff;
    char mRotaryFunctionName[kNameSize] = {};
    bool mStereo = false;
    char mName[kNameSize] = {};
    char mDSPChannelString[kShortTextSize] = {};
    char mSocketIdString[kShortTextSize] = {};
    char mLevelText[kLevelTextSize] = {};
    bool mFaderFollowsMainLevel = true;
    UWORD mMainLevel = 0;
    bool mMainAssign = false;
    bool mMainMonoAssign = false;
    bool mMute = false;
    bool mIsCurrentMix = false;
    UWORD mMainPan = 0;
    UWORD mImageControl2 = 0;
    UBYTE mMainLCRMode = 0;
    UBYTE mMainDivergence = 0;
    UWORD mMainLFESend = 0;
    UWORD mMainNonLFELevel = 0;
    bool mMainSceneSafe = false;
    bool mPreampSceneSafe = true;
    bool mPAFL = false;
    bool mDCAAssign[kNumberOfDCAs] = {};
    bool mMemberOfDCAGroup = false;
    bool mMutedByDCA = false;
    bool mWedgeAssign = false;
    bool mIEMAssign = false;
    UWORD mPreampLevel = 0;
    bool mTalkbackAssigned = false;
    bool mPeaking = false;
    bool mPeakLeft = false;
    bool mPeakRight = false;
    SWORD mMeterLevel = kMeterFloor;
    SWORD mMeterPeak = kMeterFloor;
    SWORD mLeftLevel = kMeterFloor;
    SWORD mLeftPeak = kMeterFloor;
    bool mGateReductionActive = false;
    bool mGateEnabled = false;
    SWORD mCompressorReduction = 0;
    bool mCompressorEnabled = false;
    bool mPreampHasGain = false;
    bool mPreampSafeLinked = false;
    bool mNoPreampSource = true;

private:
    cQZNetMessage mOutMessage;
};
