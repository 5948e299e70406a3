#pragma once
// The strip control of one stereo FX return: binds the physical strips that
// show the return to the engine's FX return mixer channels, and keeps the
// return's feeds to the groups and its sends to the auxes and FX sends so
// the fader, rotaries and keys act on the one of the current mix.
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"

#include <utility>

class cStripFXReturnChannel : public cChannelStripControl
{
public:
    static constexpr UWORD kNumberOfParameters = 372; // 0x1000 to 0x1173
    static constexpr int kMixes = 64;
    enum eReturnParameter : UWORD {
        M_GROUP_ON = 0x1034, // + mix number
        M_SEND_ON = 0x1074,
        M_SEND_PRE = 0x10B4,
        M_SEND_LEVEL = 0x10F4,
        M_SEND_PAN = 0x1134,
    };

    cStripFXReturnChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                          cStripRackContext* rack);
    ~cStripFXReturnChannel() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void ChannelColoursChanged() override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void NoSendsOnFadersChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    bool IsMainPan() override;

    void CreateAssignments(const char* prefix);
    bool GetGroupAssign(UBYTE m) const { return m < kMixes && mGroupAssign[m]; }
    bool GetAuxAssign(UBYTE m) const { return m < kMixes && mAuxAssign[m]; }
    bool GetAuxPre(UBYTE m) const { return m < kMixes && mAuxPre[m]; }
    UWORD GetAuxGain(UBYTE m) const { return m < kMixes ? mAuxGain[m] : 0; }
    UWORD GetAuxPan(UBYTE m) const { return m < kMixes ? mAuxPan[m] : 0; }
    void SetGroupAssign(bool on, UBYTE m);
    void SetAuxAssign(bool on, UBYTE m);
    void SetAuxGain(UWORD level, UBYTE m);
    void SetAuxPan(UWORD pan, UBYTE m);

private:
    // The bus a custom rotary in "Send Level" mode sends to; 255 in another
    // mode or when its channel is not a bus of the configuration.
    UBYTE CustomSendBus(eCustomRotaryId id) const;
    // The custom rotaries sending to bus m take its level; a selected one
    // also shows it on the lower display.
    void ShowSendOnCustomRotaries(UBYTE m, UWORD value);
    // Sets the ring colour and function name for a custom rotary function
    // and returns what its lower display shows.
    std::pair<eLowerDisplayType, UBYTE> SetCustomRotaryDisplay(eCustomRotaryId id);
    int RotaryFunction() const;
    bool CurrentMixIsSend() const;
    bool IsSendPan() const;
    // False (and the refusal reported) without the permission.
    bool Allowed(int permission);
    // Sets the ring colour and function name for a rotary function and
    // returns what its lower display shows: dark for a function without a
    // display of its own, or without one for the current mix.
    std::pair<eLowerDisplayType, UBYTE> SetRotaryFunctionDisplay(int function);
    // The lower display of the function on every listener; ring and name are left to the caller.
    void UpdateListenersRotaryDisplay(int function);
    void ShowKeysAndFader(cChannelListener* listener);
    void ToggleFlag(bool* flags, UWORD parameter, bool pre);

    bool mGroupAssign[kMixes] = {};
    bool mAuxAssign[kMixes] = {};
    bool mAuxPre[kMixes] = {};
    UWORD mAuxGain[kMixes] = {};
    UWORD mAuxPan[kMixes] = {};
};
