#pragma once
// A surface strip turned MIDI controller: its fader, rotaries and mute, PAFL
// and mix keys send user-defined MIDI messages, and matching MIDI coming back
// from outside moves the fader and rotaries and lights the keys, so the strip
// shows the external device's state. Nothing here reaches the mix engine.
//
// Each of the ten controls has one message of up to 15 bytes in which 0xFF
// stands for the value. The messages and the keys' is-local options live in
// the surface's storage image and travel in the status block.
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"

class cNonVolatileStorageManager;

class cStripMIDIController : public cChannelStripControl
{
public:
    static constexpr UWORD kNumberOfParameters = 89;
    static constexpr int kMessageBytes = 15;
    static constexpr int kNumberOfMessages = 10;
    static constexpr UBYTE kStatusVersion = 1;
    // Version, ten length-prefixed messages, three is-local flags.
    static constexpr UWORD kMaxStatusLength = 1 + kNumberOfMessages * (1 + kMessageBytes) + 3;
    // Ticks a fader value from the matcher is ignored after a movement, less one.
    static constexpr SWORD kFaderHoldOffTicks = 25;
    static constexpr UBYTE kKeyOnValue = 127;
    static constexpr UBYTE kKeyOffValue = 63;
    static constexpr UBYTE kCorruptLengthReplacement = 3;

    // The controls, in the order of their messages, settings and values.
    enum eControl : int {
        eFader = 0,
        eGain = 1,
        ePan = 2,
        eCustom0 = 3, // to eCustom0 + 3
        eMute = 7,
        ePAFL = 8,
        eMix = 9,
    };

    enum eMIDIParameter : UWORD {
        M_MIDI_OUT = 0x1034,
        M_SETTING_FIRST = 0x1035, // + control
        M_MUTE_IS_LOCAL = 0x103F,
        M_PAFL_IS_LOCAL = 0x1040,
        M_MIX_IS_LOCAL = 0x1041,
        M_MATCHED_FIRST = 0x1042, // + control
        M_FADER_POSITION = 0x104C,
        M_GAIN_VALUE = 0x104D,
        M_PAN_VALUE = 0x104E,
        M_CUSTOM_VALUE_FIRST = 0x104F, // to 0x1052
        M_MUTE_STATE = 0x1053,
        M_MUTE_PRESSED = 0x1054,
        M_PAFL_STATE = 0x1055,
        M_PAFL_PRESSED = 0x1056,
        M_MIX_STATE = 0x1057,
        M_MIX_PRESSED = 0x1058,
    };

    struct sCustomMIDIMessage
    {
        UBYTE mLength;
        UBYTE mBytes[kMessageBytes];
        UBYTE mLastValue;
    };

    cStripMIDIController(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                         cStripRackContext* rack, cNonVolatileStorageManager& storage);
    ~cStripMIDIController() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Connect(cChannelListener* listener) override;
    void RotaryFunctionChange() override;
    void SurfaceGainRotary(UWORD value, cChannelListener* listener) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void SurfaceFaderRaw(UWORD position, cChannelListener* listener) override;
    void SurfaceMute(bool on, cChannelListener* listener) override;
    void SurfacePAFL(bool on, cChannelListener* listener) override;
    void SurfaceMix(bool on, cChannelListener* listener) override;
    const char* GetCurrentTextDisplay() override;

    void CreateAssignments();
    void CreateMIDIStripMatcherAssignments();
    // Sends the control's message with the value unless the value is the one
    // last sent or received; a message of length 0 only keeps the value.
    void SendMIDIMessage(sCustomMIDIMessage& message, UBYTE value);
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    void InitialiseDefaultSettings();
    void InitialiseDefaultValues();

    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool GetRecallFilter() const { return mRecallFilter; }
    const sCustomMIDIMessage& GetMessage(int control) const { return mStore->mMessages[control]; }
    bool GetIsLocal(int key) const { return mStore->mIsLocal[key] != 0; }
    bool GetMixState() const { return mMixState; }
    SWORD GetFaderHoldOff() const { return mFaderHoldOff; }

    // 1 to 63 switch off, 64 to 127 on; other values leave the state.
    static void GetSwitchOnOffFromMIDIValue(bool& state, UBYTE value);

private:
    // The image block: check word, ten messages, three is-local flags, check word.
    struct sStore
    {
        UWORD mHead;
        sCustomMIDIMessage mMessages[kNumberOfMessages];
        UBYTE mIsLocal[3];
        UWORD mTail;
    };
    enum eKey : int { eKeyMute = 0, eKeyPAFL = 1, eKeyMix = 2 };

    void KeyPressed(eKey key, bool on, cChannelListener* listener);
    void RotaryMoved(int control, UWORD value, cChannelListener* listener);
    void MatchedValue(int control, UBYTE value);
    void LinkedValue(cQZNetMessage& message);
    bool NewSetting(int control, const cQZNetMessage& message);
    void NewIsLocal(eKey key, const cQZNetMessage& message);
    void DisplayMIDIValueText(cChannelListener* listener, UWORD value);
    void WriteFaderValueText(UBYTE value);
    // The control of the rotary function (gain, pan, custom), or -1.
    int SelectedRotaryControl() const;
    void ShowRotaryOnLowerDisplay(int control, UWORD value);
    void UpdateListenersRotary(int control, cChannelListener* skip, UWORD value);
    void UpdateListenersKey(eKey key, cChannelListener* skip, bool on);
    bool& KeyState(eKey key);
    // A stored length above the buffer is logged and replaced.
    UBYTE CheckedLength(sCustomMIDIMessage& message);
    void InformSetting(int control);
    void InformOthersOfNewState(UWORD parameter, UWORD value, bool asWord);
    static UWORD KeyStateParameter(eKey key) { return UWORD(M_MUTE_STATE + 2 * key); }
    static UWORD KeyPressedParameter(eKey key) { return UWORD(M_MUTE_PRESSED + 2 * key); }
    static int KeyControl(eKey key) { return eMute + key; }

    sStore* mStore;
    bool mRecallFilter = false;
    bool mMixState = false;
    SWORD mFaderHoldOff = -1;
    char mFaderValueText[kLevelTextSize] = {};
    cQZNetMessage mOut;
};
