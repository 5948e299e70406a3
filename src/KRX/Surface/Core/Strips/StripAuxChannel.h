#pragma once
// The strip control of an aux or an FX send. On top of the mix strip it keeps
// the sends that reach the bus from the 128 inputs, the FX returns and the
// groups, shows the send of the current mix on its fader and rotaries, and,
// while it is itself the current mix, switches all its sends on or off, pre
// or post, with one press. An FX send takes its master controls from the
// rack's FX send mixer instead of a mix channel.
#include "KRX/Surface/Core/Strips/MixStrip.h"

class cStripAuxChannel : public cMixStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 1206; // 0x1000 to 0x14B5
    static constexpr int kInputs = 128;
    static constexpr int kFXReturns = 32;
    enum eSendParameter : UWORD {
        M_INPUT_ON = 0x1136,
        M_INPUT_PRE = 0x11B6,
        M_INPUT_LEVEL = 0x1236,
        M_INPUT_PAN = 0x12B6,
        M_FX_RETURN_ON = 0x1336,
        M_FX_RETURN_PRE = 0x1356,
        M_FX_RETURN_LEVEL = 0x1376,
        M_FX_RETURN_PAN = 0x1396,
        M_GROUP_ON = 0x13B6,
        M_GROUP_PRE = 0x13F6,
        M_GROUP_LEVEL = 0x1436,
        M_GROUP_PAN = 0x1476,
    };
    // The three families of sends, each with on, pre, level and pan.
    enum eSendFamily { eInputSends = 0, eFXReturnSends = 1, eGroupSends = 2, kSendFamilies = 3 };
    struct sSend {
        UWORD mLevel = 0x8001;
        UWORD mPan = 0;
        bool mOn = false;
        bool mPre = false;
    };

    cStripAuxChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager, cStripRackContext* rack,
                     cChannelMapperDiscovery* discovery, bool isFXSend, const cPatchExpanderStatus* surfaceExpanders,
                     const cPatchExpanderStatus* rackExpanders);
    ~cStripAuxChannel() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void NoSendsOnFadersChanged() override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    void Connect(cChannelListener* listener) override;
    void RotaryFunctionChange() override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    bool GetPanValue(UWORD& value) override;
    bool IsBalance() override;

    void CreateAuxAssignments(const char* prefix);
    UBYTE GetFXChannelNumber() const;
    bool IsFXSendStrip() const { return mIsFXSend; }

    const sSend& GetSend(eSendFamily family, UBYTE index) const;
    void SetSendAssign(eSendFamily family, bool on, UBYTE index);
    void SetSendGain(eSendFamily family, UWORD value, UBYTE index);
    void SetSendPan(eSendFamily family, UWORD value, UBYTE index);
    void SetInputAuxAssign(bool on, UBYTE i) { SetSendAssign(eInputSends, on, i); }
    void SetFXReturnAuxAssign(bool on, UBYTE r) { SetSendAssign(eFXReturnSends, on, r); }
    void SetGroupAuxAssign(bool on, UBYTE g) { SetSendAssign(eGroupSends, on, g); }
    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool pre);

private:
    // The send the strip shows for the current mix, when it is an input, a group or an FX return.
    bool ShownSend(eSendFamily& family, UBYTE& index) const;
    UWORD SendParameter(eSendFamily family, int field, UBYTE index) const; // field: 0 on, 1 pre, 2 level, 3 pan
    sSend* SendsOf(eSendFamily family);
    int SendCount(eSendFamily family) const;
    // Every group send that is linked: mono groups, then the stereo groups' left mix numbers.
    template <typename F> void ForEachGroupSend(F call) const;
    void SetAllFlags(bool pre, bool value);
    bool ToggleAllowed();
    // The on or pre key for a shown send, an aux or FX send, or a matrix as
    // the current mix; false when the current mix is none of those.
    bool ToggleSendFlag(bool pre);
    // The sends-on-rotaries display of a shown send: its level, in the current mix's colour.
    sRotaryDisplay SendRotaryDisplay(UWORD level) const;

    bool mIsFXSend;
    UBYTE mFXNumber = 0;
    sSend mInputSends[kInputs];
    sSend mFXReturnSends[kFXReturns];
    sSend mGroupSends[kMixes];
    bool mNextGlobalAssign = false;
    bool mNextGlobalPre = true;
};
