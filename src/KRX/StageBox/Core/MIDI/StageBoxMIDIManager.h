#pragma once
// The mix rack's MIDI control, "MIDI Manager": turns MIDI from every linked
// MIDI port into mixer changes (mutes, levels, DCA and main assignments, send
// levels), a channel selection, a scene recall, a tempo and channel names and
// colours; and turns the mixers' own changes, scene reports and selection
// changes back into MIDI on parameter 0x1001. It has no port of its own: MIDI
// arrives and leaves as raw bytes on parameters 0x1001 and 0x1002.
//
// Received values are held in pending tables and applied on the next tick in
// a fixed order, so a burst of MIDI for one fader costs one mixer update.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/MIDI/MIDIManager.h"
#include "KRX/StageBox/Core/Mixers/MixMIDIReporter.h"

#include <QtGlobal>

#include <functional>

class cInputMixer;
class cMixMixer;
class cDCALevelsAndMutes;
class cFXMixer;
class cFXSendMixer;
class cFXMixerDriver;
class cFXSendMixerDriver;
class cMIDIAudioCoreServices;
class cNonVolatileStorageManager;
struct sMixerConfigurationSettings;

class cStageBoxMIDIManager : public cMIDIManager, public cMixMIDIReporter
{
public:
    enum eStageBoxMIDIParameters : UWORD {
        M_MIDI_MIX_SELECT = 0x1003,
        M_MIDI_TEMPO = 0x1004,
        M_MIDI_SCENE = 0x1005,
    };
    static constexpr UWORD kNumberOfParameters = 6;
    static constexpr int kInputs = 128;
    static constexpr int kMixes = 64;
    static constexpr int kDCAs = 32;
    static constexpr int kFXUnits = 16;
    static constexpr int kClockRing = 24;
    // Scenes a program change may name: the user scenes.
    static constexpr UWORD kNumberOfScenes = 500;
    // A gap between clocks longer than this is a stopped clock: counting restarts.
    static constexpr qint64 kClockPauseMs = 1000;
    // SysEx header: manufacturer (three-byte form) and product.
    static constexpr UBYTE kSysexId[5] = {0x00, 0x21, 0x5A, 0x10, 0x07};

    cStageBoxMIDIManager(const char* name, cInputMixer* inputMixer, cMixMixer* mixMixer, cDCALevelsAndMutes* dca,
                         cMIDIAudioCoreServices* audioCore, cFXMixerDriver* fxReturns, cFXSendMixerDriver* fxSends,
                         cNonVolatileStorageManager& storage);
    ~cStageBoxMIDIManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool ProcessNoteOn(UBYTE key, UBYTE velocity) override;
    bool ProcessPolyphonicKeyPressure(UBYTE key, UBYTE pressure) override;
    bool ProcessControlChange(UBYTE controller, UBYTE value, bool fromNetwork) override;
    bool ProcessProgramChange(UBYTE program) override;
    bool ProcessPitchChange(UBYTE, UBYTE) override { return false; }
    bool SystemRealtime(UBYTE status) override;
    bool ProcessSysex() override;

    void SetAsMainMIDIManager();
    void CreateAssignments(const char* sourcePath);
    void UpdateSettingsFromMIDI();
    // The strips' pending values, applied in table order.
    void ApplyPendingStrips();
    void SetMIDIChannelNumber(UBYTE channel);

    bool UBYTEToChannelStripKey(UBYTE strip, sChannelStripKey& key) const;
    bool ChannelStripKeyToUBYTE(sChannelStripKey key, UBYTE& strip) const;
    UBYTE GetMixChannelNumber(sChannelStripKey key) const;
    static bool IsValidString(char* name);

    // Gain code from a received 7-bit value, and the 7-bit value sent for a code.
    static UWORD ValueToGainCode(UBYTE value);
    static UBYTE GainCodeToValue(UWORD code);

    // The clock used to time MIDI clock bytes, in milliseconds (tests set it).
    void SetClockSource(std::function<qint64()> now) { mNow = std::move(now); }
    UWORD GetLastTempo() const { return mLastTempo; }
    UBYTE GetBank() const { return mBank; }
    sChannelStripKey GetSelection() const { return mSelection; }

    // cMixMIDIReporter
    void SendInputMainGain(UBYTE input, UWORD code) override;
    void SendInputMute(UBYTE input, bool mute) override;
    void SendInputMainOn(UBYTE input, bool on) override;
    void SendInputSendGain(UBYTE input, UBYTE bus, UWORD code) override;
    void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool assigned) override;
    void SendMixMainGain(UBYTE bus, UWORD code) override;
    void SendMixMute(UBYTE bus, bool mute) override;
    void SendMixMainOn(UBYTE bus, bool on) override;
    void SendMixSendGain(UBYTE source, UBYTE destination, UWORD code) override;
    void SendMixDCAGroupAssign(UBYTE bus, UBYTE dca, bool assigned) override;
    void SendDCAGain(UBYTE dca, UWORD code) override;
    void SendDCAMute(UBYTE dca, bool mute) override;
    void SendFXSendGain(UBYTE send, UWORD code) override;
    void SendFXSendMute(UBYTE send, bool mute) override;
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool assigned) override;
    void SendFXReturnGain(UBYTE fx, UWORD code) override;
    void SendFXReturnMute(UBYTE fx, bool mute) override;
    void SendFXReturnMainOn(UBYTE fx, bool on) override;
    void SendFXReturnSendGain(UBYTE fx, UBYTE bus, UWORD code) override;
    void SendFXReturnDCAGroupAssign(UBYTE fx, UBYTE dca, bool assigned) override;

private:
    struct sPending {
        UBYTE mValue = 0;
        bool mPending = false;
        void Set(UBYTE value)
        {
            mValue = value;
            mPending = true;
        }
        bool Take()
        {
            const bool was = mPending;
            mPending = false;
            return was;
        }
    };
    // One channel's pending values; FX sends and DCAs use only a part.
    struct sPendingStrip {
        sPending mMute;
        sPending mGain;
        sPending mDCA[kDCAs];
        sPending mMain;
        sPending mSend[kMixes];
    };
    struct sNRPNRegister {
        UBYTE mParameter = 0;
        UBYTE mStrip = 0;
    };
    enum eTarget { eTargetNone, eTargetInput, eTargetMix, eTargetDCA, eTargetFXSend, eTargetFXReturn };

    sPendingStrip* ResolveStrip(UBYTE strip, const eTarget* order, int count, eTarget* found = nullptr);
    bool NewParameterValueMSB(UBYTE value, UBYTE parameter, UBYTE strip);
    void ForwardMicPreMessage(UBYTE strip, UBYTE value);
    void MidiTimingClock();
    void CurrentSceneNumber(UWORD scene);
    void MixSelectChanged(const cQZNetMessage& message);
    void SendMixSelectMessage(sChannelStripKey key);
    bool ResolveSysexStrip(UBYTE strip, sChannelStripKey& key) const;
    void SendSysexReply(UBYTE command, UBYTE strip, const UBYTE* data, UWORD length);
    void SendMIDI(const UBYTE* bytes, UWORD length);
    void SendNRPN(UBYTE strip, UBYTE parameter, UBYTE value);
    void SendNote(UBYTE strip, bool on);
    const sMixerConfigurationSettings* Configuration() const;

    cInputMixer* mInputMixer;
    cMixMixer* mMixMixer;
    cDCALevelsAndMutes* mDCA;
    cMIDIAudioCoreServices* mAudioCore;
    cFXMixer* mFXReturnMixer;
    cFXSendMixer* mFXSendMixer;
    sNRPNRegister mDeviceRegister;
    sNRPNRegister mNetRegister;
    sPendingStrip mInputs[kInputs];
    sPendingStrip mMixesPending[kMixes];
    sPendingStrip mDCAsPending[kDCAs];
    sPendingStrip mFXSendsPending[kFXUnits];
    sPendingStrip mFXReturnsPending[kFXUnits];
    // Set when a strip of the tables was given a value to apply; the tick
    // walks the tables only then.
    bool mAnyPending = false;
    sChannelStripKey mSelection;
    bool mSelectionChanged = false;
    qint64 mClockStamps[kClockRing] = {};
    int mClockWrite = 0;
    int mClockFill = 0;
    UBYTE mClockCount = 0;
    qint64 mLastClock = 0;
    UWORD mLastTempo = 0;
    UBYTE mBank = 0;
    UWORD* mHeadGuard;
    UBYTE* mStoredChannel;
    UWORD* mTailGuard;
    std::function<qint64()> mNow;
    cQZNetMessage mOutMessage;
};
