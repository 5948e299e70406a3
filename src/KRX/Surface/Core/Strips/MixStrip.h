#pragma once
// The strip control of a mix channel: links the bus's level, mute, DCA,
// wedge and IEM assigns, meters, scene safe, talkback assign and compressor to
// the engine; drives the preamp (or the trim) of the source patched to its
// external input; keeps its sends to every matrix so the fader or the
// sends-on-rotaries rotary set the send while a matrix is the current mix;
// shows the socket its output is patched to.
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"

class cChannelMapperDiscovery;
class cPatchExpanderStatus;

class cMixStrip : public cChannelStripControl
{
public:
    enum eMixParameter : UWORD {
        M_COMPRESSOR_THRESHOLD = 0x1033,
        M_MATRIX_ON = 0x1034,    // + matrix mix number
        M_MATRIX_PRE = 0x1074,   // + matrix mix number
        M_MATRIX_LEVEL = 0x10B4, // + matrix mix number
        M_MATRIX_PAN = 0x10F4,   // + matrix mix number
        M_TALKBACK_ASSIGN = 0x1134,
        M_OUTPUT_BALANCE = 0x1135,
    };
    static constexpr UWORD kNumberOfParameters = 0x136;
    static constexpr int kMixes = 64;
    static constexpr UWORD kThresholdLower = 0x5200, kThresholdUpper = 0x9200;

    // The subclass sets the mix number in the configuration and queues the links.
    cMixStrip(const char* name, UWORD numberOfParameters, sStripConfig config, cBankSwitcherManager* manager,
              cStripRackContext* rack, cChannelMapperDiscovery* discovery,
              const cPatchExpanderStatus* surfaceExpanders, const cPatchExpanderStatus* rackExpanders);
    ~cMixStrip() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void NewOutputPatch() override { SetSocketIDString(); }
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void SurfaceTalkback(bool on, cChannelListener* listener) override;
    void NoSendsOnFadersChanged() override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    void Connect(cChannelListener* listener) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    virtual bool GetPanValue(UWORD&) { return false; }
    virtual bool IsBalance() { return mStereo; }

    void CreateAssignments();
    void CreateMatrixAssignments();
    void CreatePreAmpAssignments(UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);
    void SetSocketIDString();

    UWORD GetMatrixGain(UBYTE m) const { return m < kMixes ? mMatrixGain[m] : 0; }
    UWORD GetMatrixPan(UBYTE m) const { return m < kMixes ? mMatrixPan[m] : 0; }
    bool GetMatrixAssign(UBYTE m) const { return m < kMixes && mMatrixAssign[m]; }
    bool GetMatrixPre(UBYTE m) const { return m < kMixes && mMatrixPre[m]; }
    UWORD GetCompressorThreshold() const { return mCompressorThreshold; }
    UWORD GetOutputBalance() const { return mOutputBalance; }
    bool GetTalkbackAssigned() const { return mTalkbackAssigned; }
    bool HasPreampGain() const { return mPreampHasGain; }
    bool HasNoPreampSource() const { return mNoPreampSource; }
    const char* GetSocketIDString() const { return mSocketIdString; }
    const char* GetRotaryFunctionName() const { return mRotaryFunctionName; }
    eRGBLEDColours GetRotaryColour() const { return mRotaryColour; }

    void SetMatrixAssign(bool on, UBYTE m);
    void SetMatrixGain(UWORD value, UBYTE m);
    void SetMatrixPan(UWORD value, UBYTE m);
    void SetCompressorThreshold(UWORD value);
    void SetOutputBalance(UWORD value);
    void ToggleMatrixOn();
    void ToggleMatrixPre();
    bool IsMatrixPan() const { return mCurrentMixChannelType == eStereoMatrixChannelStrip; }

protected:
    // What the lower display, the rotary ring and the function name show for a rotary function.
    struct sRotaryDisplay {
        eLowerDisplayType mType = eLowerDisplayOff;
        UBYTE mSegments = 0;
        eRGBLEDColours mColour = eRGBLEDOff;
        const char* mName = "";
    };
    sRotaryDisplay RotaryDisplay(int function);
    // Shows it on every listener: lower display, ring colour and name.
    void ShowRotaryDisplay(const sRotaryDisplay& display);
    int RotaryFunction() const;
    // While the rotary function is pan, the lower display shows a pan or balance value.
    void ShowPanSegments(UWORD value);

    bool IsFXSend() const { return mConfig.mType == eMonoFXSendChannelStrip || mConfig.mType == eStereoFXSendChannelStrip; }
    bool IsMatrix() const { return mConfig.mType == eMonoMatrixChannelStrip || mConfig.mType == eStereoMatrixChannelStrip; }
    bool IsGroup() const { return mConfig.mType == eMonoGroupChannelStrip || mConfig.mType == eStereoGroupChannelStrip; }
    // The current mix is a matrix: the sends this strip keeps apply.
    bool CurrentMixIsMatrix() const
    {
        return mCurrentMixChannelType == eMonoMatrixChannelStrip || mCurrentMixChannelType == eStereoMatrixChannelStrip;
    }
    // The current mix is matrix mix number m.
    bool IsCurrentMatrix(UBYTE m) const;
    // False (and the refusal shown) when the user lacks the permission.
    bool HasPermission(int permission);
    // The faders show the strip's own level while sends are kept off them
    // (or on the rotaries); otherwise `sendShown` decides.
    void DecideFader(bool sendShown);
    void LinkFromRack(const char* object, UWORD sourceParameter, UWORD stripParameter, bool sync, bool twoWay,
                      UBYTE remove = 0);

    cChannelMapperDiscovery* mDiscovery;
    const cPatchExpanderStatus* mSurfaceExpanders;
    const cPatchExpanderStatus* mRackExpanders;
    UWORD mMatrixGain[kMixes] = {};
    UWORD mMatrixPan[kMixes] = {};
    bool mMatrixAssign[kMixes] = {};
    bool mMatrixPre[kMixes] = {};
    UWORD mOutputBalance = 0;
    UWORD mCompressorThreshold = 0;
};
