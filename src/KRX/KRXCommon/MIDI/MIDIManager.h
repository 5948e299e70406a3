#pragma once
// The base of every MIDI endpoint: reads raw MIDI from a byte source on each
// tick, parses it (running status, SysEx, system common, real-time), offers each
// complete message on its own MIDI channel to a virtual handler and passes on
// whatever the handlers do not take. MIDI passed on travels as raw bytes to the
// objects linked to parameter 4097; MIDI received that way is parsed again,
// offered to the handlers, and the rest goes out of this manager's MIDI output.
// The base handlers take nothing, so the base alone is a MIDI through.
#include "KRX/KRXCommon/MIDI/AbstractMIDISendReceiver.h"
#include "QZNet/Core/NetObject.h"

class cMIDIManager : public cNetObject
{
public:
    enum eMIDIParameters : UWORD {
        M_MIDI_CHANNEL = 0x1000,        // one UBYTE, 0-15
        M_MIDI_PASS_ON = 0x1001,        // raw MIDI bytes a node passes on
        M_MIDI_BASE_PARSE_ONLY = 0x1002 // raw MIDI bytes parsed by the base parser only
    };

    static constexpr int kBufferSize = 1024;
    static constexpr UWORD kInitialPassOnCapacity = 2048;
    // The pass-on message is sent before it would reach this size.
    static constexpr int kPassOnLimit = 40000;

    cMIDIManager(const char* name, cAbstractMIDISendReceiver* source, UWORD numberOfParameters);
    ~cMIDIManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The byte parser: one byte from the MIDI input.
    virtual void ProcessMessage(UBYTE byte);
    // Handlers: true when they consumed the message, false to pass it on.
    virtual bool ProcessNoteOff(UBYTE note, UBYTE velocity) { return false; }
    virtual bool ProcessNoteOn(UBYTE note, UBYTE velocity) { return false; }
    virtual bool ProcessPolyphonicKeyPressure(UBYTE note, UBYTE pressure) { return false; }
    virtual bool ProcessControlChange(UBYTE controller, UBYTE value, bool fromNetwork) { return false; }
    virtual bool ProcessProgramChange(UBYTE program) { return false; }
    virtual bool ProcessChannelPressure(UBYTE pressure) { return false; }
    virtual bool ProcessPitchChange(UBYTE low, UBYTE high) { return false; }
    virtual bool ProcessMTCQFrame(UBYTE value) { return false; }
    virtual bool ProcessSongPositionPointer(UBYTE low, UBYTE high) { return false; }
    virtual bool ProcessSongSelect(UBYTE song) { return false; }
    virtual bool TuneRequest() { return false; }
    virtual bool SystemRealtime(UBYTE status) { return false; }
    // Reads the SysEx buffer (GetSysexBuffer, GetSysexLength).
    virtual bool ProcessSysex() { return false; }
    // Dispatches the buffered system common message.
    virtual bool ProcessSysCommon();
    // Hands bytes to the byte source's MIDI output.
    virtual void TxMIDIData(const UBYTE* data, UWORD length);
    // The message parser: MIDI bytes from another node.
    virtual void OffNodeMessage(cQZNetMessage& message);

    // Appends the message being collected to the pass-on block.
    void EchoOffNodeMessage() { AppendPassOn(mMessageBuffer, mMessageLength); }
    void SendOffNodeMessage(const UBYTE* data, UWORD length);
    static UBYTE GetExpectedSysCommonLength(UBYTE status);

    void SetSuspended(bool suspended) { mSuspended = suspended; }
    bool IsSuspended() const { return mSuspended; }
    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    void SetMIDIChannel(UBYTE channel) { mMIDIChannel = static_cast<UBYTE>(channel & 0x0F); }

    const UBYTE* GetSysexBuffer() const { return mSysexBuffer; }
    UWORD GetSysexLength() const { return mSysexLength; }
    const UBYTE* GetMessageBuffer() const { return mMessageBuffer; }
    UWORD GetMessageLength() const { return mMessageLength; }
    // Bytes gathered for the next pass-on message.
    UWORD GetPassOnLength() const { return mPassOnLength; }

protected:
    cAbstractMIDISendReceiver* mByteSource;
    bool mInSysex;
    UWORD mMessageLength;
    cQZNetMessage mPassOnMessage;
    UWORD mPassOnLength;
    bool mInSysCommon;
    UBYTE mExpectedSysCommonLength;
    bool mSuspended;
    UBYTE mMIDIChannel;
    UBYTE mMessageBuffer[kBufferSize];
    UBYTE mSysexBuffer[kBufferSize];
    UWORD mSysexLength;
    UBYTE mReceiveBuffer[kBufferSize];

private:
    void AppendPassOn(const UBYTE* data, UWORD length)
    {
        const int needed = mPassOnLength + length;
        if (needed < kPassOnLimit && needed <= mPassOnMessage.GetCapacity()) {
            // Room already: the usual case, a few bytes per channel message.
            UBYTE* out = mPassOnMessage.GetDataBuffer() + mPassOnLength;
            for (UWORD i = 0; i < length; ++i)
                out[i] = data[i];
            mPassOnLength = static_cast<UWORD>(needed);
            return;
        }
        AppendPassOnGrowing(data, length);
    }
    void AppendPassOnGrowing(const UBYTE* data, UWORD length);
    // The full byte parser behind ProcessMessage's fast path.
    void ParseByte(UBYTE byte);
    // ProcessMessage over a whole read, for a manager whose byte handler is the base's.
    void ParseBlock(const UBYTE* data, UWORD count);
    void FlushPassOn();
    bool DispatchChannelMessage(UBYTE status, UBYTE data1, UBYTE data2, bool fromNetwork);
    void ReportInvalidStatus(UBYTE status);

    cQZNetMessage mSendMessage;
};
