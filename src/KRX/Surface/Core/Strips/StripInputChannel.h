#pragma once
// The strip control of one input channel (a mono input or a stereo pair, on
// the pair's left channel). Stands between the engine's input channel (input
// mixer, processing blocks, preamp) and the physical strips that show it: its
// parameters mirror the channel's routing and sends, its links bind them to
// the engine, and the fader, rotaries and keys of a strip act on the current
// mix chosen with the mix keys.
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"

class cStripChannelSources;

class cStripInputChannel : public cChannelStripControl
{
public:
    static constexpr const char* kNameFormat = "Surface Strip, Input Channel %02d";
    static constexpr UWORD kNumberOfParameters = 375;
    static constexpr int kNumberOfMixes = 64;

    enum eInputParameter : UWORD {
        M_COMPRESSOR_THRESHOLD = 0x1033,
        M_GROUP_ASSIGN = 0x1034,  // + mix number
        M_AUX_ASSIGN = 0x1074,    // + mix number
        M_AUX_PRE = 0x10B4,       // + mix number
        M_AUX_GAIN = 0x10F4,      // + mix number
        M_AUX_PAN = 0x1134,       // + mix number
        M_DIRECT_OUT_LEVEL = 0x1174,
        M_TRIM_ON_SURFACE = 0x1175,
        M_HPF_FREQUENCY = 0x1176,
    };

    // Rotary ranges of the custom rotaries and the lower display.
    static constexpr UWORD kHPFLower = 0x29CB, kHPFUpper = 0xA162;
    static constexpr UWORD kThresholdLower = 0x5200, kThresholdUpper = 0x9200;

    // `sources` may be none: the input then reads unpatched.
    cStripInputChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                       cStripRackContext* rack, const cStripChannelSources* sources);
    ~cStripInputChannel() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* listener) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    bool IsMainPan() override;

    void CreateAssignments(UBYTE remove);
    void CreatePreAmpAssignments(UBYTE remove);
    void LinkInputPreAmp(UBYTE remove);
    void NewIPChannelPatch() { SetSocketIDString(); }
    void SetSocketIDString();
    void TrimOnSurface(cQZNetMessage& message);

    void SetGroupAssign(bool on, UBYTE mix);
    void SetAuxAssign(bool on, UBYTE mix);
    void SetAuxGain(UWORD level, UBYTE mix);
    void SetAuxPan(UWORD pan, UBYTE mix);
    void SetDirectOut(UWORD level);
    void SetCompressorThreshold(UWORD threshold);
    void SetHPFFrequency(UWORD frequency);

    bool GetGroupAssign(UBYTE mix) const { return mix < kNumberOfMixes && mGroupAssign[mix]; }
    bool GetAuxAssign(UBYTE mix) const { return mix < kNumberOfMixes && mAuxAssign[mix]; }
    bool GetAuxPre(UBYTE mix) const { return mix < kNumberOfMixes && mAuxPre[mix]; }
    UWORD GetAuxGain(UBYTE mix) const { return mix < kNumberOfMixes ? mAuxGain[mix] : 0; }
    UWORD GetAuxPan(UBYTE mix) const { return mix < kNumberOfMixes ? mAuxPan[mix] : 0; }
    UWORD GetDirectOutLevel() const { return mDirectOutLevel; }
    UWORD GetHPFFrequency() const { return mHPFFrequency; }
    UWORD GetCompressorThreshold() const { return mCompressorThreshold; }
    UWORD GetPreampLevel() const { return mPreampLevel; }
    bool GetTrimOnSurface() const { return mTrimOnSurface; }
    bool HasAnaloguePreamp() const { return mPreampHasGain; }
    bool HasNoSource() const { return mNoPreampSource; }
    bool IsStereo() const { return mStereo; }
    const char* GetSocketIDString() const { return mSocketIdString; }
    bool GetFaderShowsLevel() const { return mFaderFollowsMainLevel; }
    bool IsAuxPan() const;
    // The pan the rotary shows: main pan or the send's pan; false when neither applies.
    bool GetPanValue(UWORD& out) const;

private:
    struct sRotaryDisplay {
        eLowerDisplayType mType = eLowerDisplayOff;
        UBYTE mSegments = 0;
    };
    struct sKeysAndFader {
        eChannelStripType mMixIcon = eMainChannelStrip;
        bool mOn = false;
        eChannelStripShiftMode mOnMode = eShiftMode2;
        UWORD mFader = 0;
        bool mFaderShowsLevel = true;
        bool mPre = false;
        eChannelStripShiftMode mPreMode = eShiftMode2;
    };

    // Fills the rotary colour and name for the rotary function; false when the
    // function leaves the display as it is.
    bool ComputeRotaryDisplay(sRotaryDisplay& out);
    void ApplyRotaryDisplay(cChannelListener* only);
    // False for a current mix type no row covers.
    bool ComputeKeysAndFader(eChannelStripType type, sKeysAndFader& out) const;
    void ApplyKeysAndFader(cChannelListener* listener, const sKeysAndFader& keys);
    void ApplyPanRotaries();

    bool Permitted(int permission) const;
    UBYTE CurrentMix() const { return mCurrentMixDSPChannel < kNumberOfMixes ? mCurrentMixDSPChannel : 0; }
    bool CurrentMixIsSend() const;
    // The mix number a "Send Level" custom rotary sends to, or 255.
    UBYTE CustomSendMix(int id) const;
    eRGBLEDColours ChannelColour(eChannelStripType type, UBYTE number) const;
    eRGBLEDColours CustomRotaryColour(int id) const;
    eChannelRotaryFunction RotaryFunction() const;
    bool NoSendsOnFaders() const;
    bool IsSelectedCustomRotary(int id) const;
    void SetRotaryName(const char* name);
    void ShowPreampDisplay();
    void ShowCustomRotaries(eCustomRotaryMode mode, UWORD value, eLowerDisplayType type, UWORD lower, UWORD upper,
                            bool levelType, UBYTE onlySendMix = 255);
    void FormatInputObject(char* out, size_t size, const char* format, int number) const;
    void Path(char* out, size_t size, const char* name) const;

    // Engine values.
    void NewPreAmpTrimLevel(UWORD value);
    void StageBoxNewGroupSwitch(UBYTE mix, bool on);
    void StageBoxNewAuxOnSwitch(UBYTE mix, bool on);
    void StageBoxNewAuxPreSwitch(UBYTE mix, bool on);
    void StageBoxNewAuxGain(UBYTE mix, UWORD value);
    void StageBoxNewAuxPan(UBYTE mix, UWORD value);
    void StageBoxNewDirectOutLevel(UWORD value);
    void StageBoxNewCompressorThreshold(UWORD value);
    void StageBoxNewHPFFrequency(UWORD value);
    void PerformInputCustomRotaryFunction(eCustomRotaryId id, cChannelListener* listener, UWORD value);

    const cStripChannelSources* mSources;
    bool mGroupAssign[kNumberOfMixes] = {};
    bool mAuxAssign[kNumberOfMixes] = {};
    bool mAuxPre[kNumberOfMixes] = {};
    UWORD mAuxGain[kNumberOfMixes] = {};
    UWORD mAuxPan[kNumberOfMixes] = {};
    UWORD mDirectOutLevel = 0;
    bool mTrimOnSurface = false;
    UWORD mHPFFrequency = 0;
    UWORD mCompressorThreshold = 0;
};
