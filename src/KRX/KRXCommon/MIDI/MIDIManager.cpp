/*
 * Parses MIDI in both directions between a byte source and the network. ActionTick reads the
 * source and feeds ParseBlock or ProcessMessage, which leave whatever is not a plain data byte to
 * ParseByte; a message that no handler consumes is passed on to the network. OffNodeMessage walks
 * data arriving from the network and sends what no handler consumes to the source's output. The
 * handlers return true for "consumed". Parsing of the source keeps its state between ticks,
 * whereas each network message is parsed from a fresh start.
 */
#include "KRX/KRXCommon/MIDI/MIDIManager.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/EventLogger.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>
#include <cstring>
#include <typeinfo>
#include <vector>

namespace {
inline bool IsChannelStatus(UBYTE b) { return b >= 0x80 && b < 0xF0; }

// Data bytes of a channel message: two, or one for program change and channel pressure.
inline int ChannelDataBytes(UBYTE status)
{
    const UBYTE kind = status & 0xF0;
    // The channel is masked off first: 0xC5 becomes 0xC0, so one data byte follows.
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}
} // namespace

// The source may be null: ActionTick and TxMIDIData both test for it.
cMIDIManager::cMIDIManager(const char* name, cAbstractMIDISendReceiver* source, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false),
      mByteSource(source),
      mInSysex(false),
      mMessageLength(0),
      mPassOnMessage(kInitialPassOnCapacity),
      mPassOnLength(0),
      mInSysCommon(false),
      mExpectedSysCommonLength(0),
      mSuspended(false),
      mMIDIChannel(0),
      mSysexLength(0)
{
    memset(mMessageBuffer, 0, sizeof(mMessageBuffer));
    memset(mSysexBuffer, 0, sizeof(mSysexBuffer));
    memset(mReceiveBuffer, 0, sizeof(mReceiveBuffer));
    mPassOnMessage.mMethod = M_MIDI_PASS_ON;
    mPassOnMessage.mConnectionId = INVALID_CONNECTION;
    mPassOnMessage.mDestination = INVALID_HANDLE;
    mPassOnMessage.SetLength(0);
    mSendMessage.mMethod = M_MIDI_PASS_ON;
    mSendMessage.mConnectionId = INVALID_CONNECTION;
    mSendMessage.mDestination = INVALID_HANDLE;
}

cMIDIManager::~cMIDIManager() { Unregister(); }

void cMIDIManager::ActionTick()
{
    // While suspended the source is not read, but bytes already collected are still flushed below.
    if (!mSuspended && mByteSource) {
        UWORD count = mByteSource->GetData(mReceiveBuffer);
        if (count > kBufferSize) {
            QZ_ERROR("MIDI source returned %d bytes for a buffer of %d", count, kBufferSize);
            count = kBufferSize;
        }
        // A plain manager (the MIDI bridges) parses the read in one pass; a
        // subclass's byte handler sees every byte.
        if (typeid(*this) == typeid(cMIDIManager)) {
            ParseBlock(mReceiveBuffer, count);
        } else {
            for (UWORD i = 0; i < count; ++i)
                ProcessMessage(mReceiveBuffer[i]);
        }
    }
    // Done after the parsing, so what was collected during this tick goes out together.
    if (mPassOnLength > 0)
        FlushPassOn();
}

void cMIDIManager::FlushPassOn()
{
    // mPassOnLength is the true count of collected bytes; the message's own length may be the
    // whole capacity after growing, so it is set right before sending.
    mPassOnMessage.SetLength(mPassOnLength);
    mPassOnMessage.mMethod = M_MIDI_PASS_ON;
    mPassOnMessage.mConnectionId = INVALID_CONNECTION;
    mPassOnMessage.mDestination = INVALID_HANDLE;
    mPassOnMessage.mSource = mHandle;
    InformOtherObjects(mPassOnMessage);
    mPassOnLength = 0;
    mPassOnMessage.SetLength(0);
}

void cMIDIManager::AppendPassOnGrowing(const UBYTE* data, UWORD length)
{
    if (length == 0)
        return;
    // Flushing first keeps the bytes in order and the collected total below kPassOnLimit.
    if (static_cast<int>(mPassOnLength) + length >= kPassOnLimit)
        FlushPassOn();
    // Computed after the possible flush, which sets mPassOnLength to zero.
    const UWORD needed = static_cast<UWORD>(mPassOnLength + length);
    if (needed > mPassOnMessage.GetCapacity()) {
        // Growing a message's buffer drops its contents, so keep what it holds.
        std::vector<UBYTE> held(mPassOnMessage.GetDataBuffer(), mPassOnMessage.GetDataBuffer() + mPassOnLength);
        // Doubling keeps regrowth rare over many small appends. If 100 bytes of capacity must hold
        // 250, the doubled 200 is raised to 250.
        int capacity = mPassOnMessage.GetCapacity() * 2;
        if (capacity < needed)
            capacity = needed;
        if (capacity > kPassOnLimit)
            capacity = kPassOnLimit;
        mPassOnMessage.SetLength(static_cast<UWORD>(capacity));
        if (!held.empty())
            memcpy(mPassOnMessage.GetDataBuffer(), held.data(), held.size());
    }
    memcpy(mPassOnMessage.GetDataBuffer() + mPassOnLength, data, length);
    mPassOnLength = needed;
}


void cMIDIManager::SendOffNodeMessage(const UBYTE* data, UWORD length)
{
    // Uses a message of its own, so bytes waiting in mPassOnMessage are left alone and may go out
    // later than these.
    mSendMessage.SetData(data, length);
    mSendMessage.mMethod = M_MIDI_PASS_ON;
    mSendMessage.mConnectionId = INVALID_CONNECTION;
    mSendMessage.mDestination = INVALID_HANDLE;
    mSendMessage.mSource = mHandle;
    InformOtherObjects(mSendMessage);
}

UBYTE cMIDIManager::GetExpectedSysCommonLength(UBYTE status)
{
    // Lengths include the status byte: 0xF2 with its two data bytes makes 3. ParseByte waits for
    // data only when the result is above 1.
    switch (status) {
    case 0xF1: return 2;
    case 0xF2: return 3;
    case 0xF3: return 2;
    case 0xF6: return 1;
    default: return 0; // 0xF4, 0xF5 and anything that is not system common
    }
}

bool cMIDIManager::ProcessSysCommon()
{
    // Expects the complete message in mMessageBuffer. False, also for an unlisted status, makes
    // the caller pass the message on.
    switch (mMessageBuffer[0]) {
    case 0xF1: return ProcessMTCQFrame(mMessageBuffer[1]);
    case 0xF2: return ProcessSongPositionPointer(mMessageBuffer[1], mMessageBuffer[2]);
    case 0xF3: return ProcessSongSelect(mMessageBuffer[1]);
    case 0xF6: return TuneRequest();
    default: return false;
    }
}

void cMIDIManager::TxMIDIData(const UBYTE* data, UWORD length)
{
    if (mByteSource && length)
        mByteSource->SendData(data, length);
}


inline bool cMIDIManager::DispatchChannelMessage(UBYTE status, UBYTE data1, UBYTE data2, bool fromNetwork)
{
    // The caller has already compared the channel, so only the kind counts here. data2 is 0 for
    // the kinds with one data byte, and fromNetwork matters only to control changes.
    switch (status & 0xF0) {
    case 0x80: return ProcessNoteOff(data1, data2);
    case 0x90: return ProcessNoteOn(data1, data2);
    case 0xA0: return ProcessPolyphonicKeyPressure(data1, data2);
    case 0xB0: return ProcessControlChange(data1, data2, fromNetwork);
    case 0xC0: return ProcessProgramChange(data1);
    case 0xD0: return ProcessChannelPressure(data1);
    case 0xE0: return ProcessPitchChange(data1, data2);
    default: return false;
    }
}

void cMIDIManager::ProcessMessage(UBYTE b)
{
    // Fast path for the bulk of a stream: data bytes that only add to the
    // message being collected. Everything else takes the full parser.
    if (b < 0x80 && !mInSysCommon) {
        const UWORD length = mMessageLength;
        if (mInSysex) {
            // The last place of the buffer is left to ParseByte, which handles a SysEx that grows
            // too long.
            if (length + 1 < kBufferSize) {
                mMessageBuffer[length] = b;
                mMessageLength = static_cast<UWORD>(length + 1);
                return;
            }
        } else {
            const UBYTE status = mMessageBuffer[0];
            if (length == 0 || !IsChannelStatus(status))
                return; // no status yet, or no running status after system messages
            // The byte that completes a message is not taken here: a note on stores its first data
            // byte (2 < 3), but the second (3 < 3 fails) goes to ParseByte, which dispatches.
            if (length + 1 < 1 + ChannelDataBytes(status)) {
                mMessageBuffer[length] = b;
                mMessageLength = static_cast<UWORD>(length + 1);
                return;
            }
        }
    }
    ParseByte(b);
}

void cMIDIManager::ParseBlock(const UBYTE* data, UWORD count)
{
    // ProcessMessage's fast path over runs of data bytes, with the message's
    // length in a local: every byte stored into the message buffer could
    // alias the members, which would otherwise be read and written per byte.
    UWORD i = 0;
    // Each pass skips or stores a run of data bytes and then gives one byte to ParseByte, so the
    // loop moves on even when the run is empty.
    while (i < count) {
        if (!mInSysCommon) {
            // Read again on each pass, because ParseByte changes the member.
            UWORD length = mMessageLength;
            if (mInSysex) {
                while (i < count && data[i] < 0x80 && length + 1 < kBufferSize)
                    mMessageBuffer[length++] = data[i++];
            } else if (length != 0 && IsChannelStatus(mMessageBuffer[0])) {
                const int complete = 1 + ChannelDataBytes(mMessageBuffer[0]);
                while (i < count && data[i] < 0x80 && length + 1 < complete)
                    mMessageBuffer[length++] = data[i++];
            } else {
                // No status yet, or no running status after system messages.
                while (i < count && data[i] < 0x80)
                    ++i;
            }
            // Must be written back before ParseByte runs, since that continues from the member.
            mMessageLength = length;
        }
        if (i < count)
            ParseByte(data[i++]);
    }
}

void cMIDIManager::ParseByte(UBYTE b)
{
    if (b < 0x80) {
        // Data byte: the common case, kept first and short.
        if (mInSysex) {
            mMessageBuffer[mMessageLength++] = b;
            if (mMessageLength >= kBufferSize) {
                // Too long for the buffer: abandoned; the 0xF7 that follows is ignored.
                QZ_ERROR("SysEx longer than %d bytes abandoned", kBufferSize - 1);
                // The buffer still begins with 0xF0, which is no channel status, so the rest of
                // the data bytes are dropped until a new status arrives.
                mInSysex = false;
                mMessageLength = 1;
            }
            return;
        }
        if (mInSysCommon) {
            mMessageBuffer[mMessageLength++] = b;
            if (mMessageLength == mExpectedSysCommonLength) {
                if (!ProcessSysCommon())
                    EchoOffNodeMessage();
                // The system common status stays in the buffer but cannot act as running status,
                // so further data bytes are ignored.
                mInSysCommon = false;
            }
            return;
        }
        const UBYTE status = mMessageBuffer[0];
        if (mMessageLength == 0 || !IsChannelStatus(status))
            return; // no status yet, or no running status after system messages
        // For 0x90 0x3C 0x40 0x3E 0x40 the length runs 1, 2, 3 and falls back to 1; the last two
        // bytes then form a second note on under the kept status.
        mMessageBuffer[mMessageLength++] = b;
        if (mMessageLength < 1 + ChannelDataBytes(status))
            return;
        // Messages on another channel skip the handlers and are passed on. The channel is the low
        // four bits, so 0x93 matches an mMIDIChannel of 3.
        if ((status & 0x0F) != mMIDIChannel ||
            !DispatchChannelMessage(status, mMessageBuffer[1], mMessageLength > 2 ? mMessageBuffer[2] : 0, false))
            EchoOffNodeMessage();
        mMessageLength = 1; // running status: the next data bytes form the next message
        return;
    }
    // Tested ahead of the other status bytes, whose branches would discard a message in progress:
    // a clock byte 0xF8 may arrive in the middle of a SysEx.
    if (b >= 0xF8) {
        // Real-time: passed on at once; whatever is being collected stays.
        if (!SystemRealtime(b))
            SendOffNodeMessage(&b, 1);
        return;
    }
    if (b < 0xF0) {
        // Channel status: becomes the running status; anything being collected is dropped.
        mMessageBuffer[0] = b;
        mMessageLength = 1;
        mInSysex = false;
        mInSysCommon = false;
        return;
    }
    if (b == 0xF0) {
        mMessageBuffer[0] = b;
        mMessageLength = 1;
        mInSysex = true;
        mInSysCommon = false;
        return;
    }
    if (b == 0xF7) {
        if (!mInSysex)
            return;
        // There is room for this byte: the data branch abandons a SysEx as soon as it fills the
        // buffer.
        mMessageBuffer[mMessageLength++] = b;
        // The handler's copy holds the whole message including 0xF0 and 0xF7. OffNodeMessage fills
        // the same buffer, so it is valid only until the next SysEx from either side.
        memcpy(mSysexBuffer, mMessageBuffer, mMessageLength);
        mSysexLength = mMessageLength;
        if (!ProcessSysex())
            EchoOffNodeMessage();
        mInSysex = false;
        return;
    }
    // 0xF1-0xF6: system common.
    mMessageBuffer[0] = b;
    mMessageLength = 1;
    mInSysex = false;
    mExpectedSysCommonLength = GetExpectedSysCommonLength(b);
    mInSysCommon = true;
    // 0xF4, 0xF5 and 0xF6 have no data bytes to wait for and are passed on at once.
    if (mExpectedSysCommonLength <= 1) {
        EchoOffNodeMessage();
        mInSysCommon = false;
    }
}

void cMIDIManager::ReportInvalidStatus(UBYTE status)
{
    char text[64];
    snprintf(text, sizeof(text), "Invalid MIDI status byte: 0x%X", status);
    // Without a logger nothing is reported.
    if (cEventLogger* logger = cEventLogger::Instance())
        logger->EventLoggerReportErrorEvent(text);
}

void cMIDIManager::OffNodeMessage(cQZNetMessage& message)
{
    if (mSuspended)
        return;
    const UBYTE* data = message.GetDataBuffer();
    const int length = message.GetLength();
    // Running status starts empty with each message, so the first channel message in it must carry
    // its own status byte.
    UBYTE running = 0;
    int i = 0;
    while (i < length) {
        const UBYTE b = data[i];
        if (b >= 0xF8) {
            if (b == 0xF9 || b == 0xFD) {
                ReportInvalidStatus(b);
                // An undefined real-time status drops the rest of the message.
                return;
            }
            if (!SystemRealtime(b))
                TxMIDIData(&b, 1);
            ++i;
            continue;
        }
        if (b >= 0xF0) {
            running = 0; // system common and SysEx end running status
            switch (b) {
            case 0xF0: {
                int end = i + 1;
                // Stops at the first byte with the top bit set, real-time bytes included.
                while (end < length && data[end] < 0x80)
                    ++end;
                const bool terminated = end < length && data[end] == 0xF7;
                if (end < length && !terminated) {
                    // Cut short by another status: dropped; that status is read next.
                    i = end;
                    break;
                }
                // For 0xF0 0x01 0x02 0xF7 at i = 0, end is 3 and the total is 4, both framing
                // bytes counted.
                const int total = end - i + (terminated ? 1 : 0);
                if (total > kBufferSize) {
                    QZ_ERROR("SysEx of %d bytes from the network exceeds the %d byte buffer: dropped", total,
                             kBufferSize);
                } else {
                    memcpy(mSysexBuffer, data + i, total);
                    mSysexLength = static_cast<UWORD>(total);
                    // A SysEx that runs to the end of the data without 0xF7 never reaches the
                    // handler; it goes to the output as it came.
                    if (!terminated || !ProcessSysex())
                        TxMIDIData(mSysexBuffer, static_cast<UWORD>(total));
                }
                if (!terminated)
                    return;
                i = end + 1;
                break;
            }
            case 0xF1:
            case 0xF2:
            case 0xF3: {
                const int needed = b == 0xF2 ? 2 : 1;
                // The length is tested first so that the data bytes are read only if they exist. A
                // missing or invalid one drops the rest of the message.
                if (i + needed >= length || data[i + 1] >= 0x80 || (needed == 2 && data[i + 2] >= 0x80))
                    return;
                bool consumed = false;
                if (b == 0xF1)
                    consumed = ProcessMTCQFrame(data[i + 1]);
                else if (b == 0xF2)
                    consumed = ProcessSongPositionPointer(data[i + 1], data[i + 2]);
                else
                    consumed = ProcessSongSelect(data[i + 1]);
                if (!consumed)
                    TxMIDIData(data + i, static_cast<UWORD>(1 + needed));
                i += 1 + needed;
                break;
            }
            case 0xF6:
                if (!TuneRequest())
                    TxMIDIData(data + i, 1);
                ++i;
                break;
            // A 0xF7 with no SysEx before it is skipped.
            case 0xF7:
                ++i;
                break;
            default: // 0xF4, 0xF5: undefined
                ReportInvalidStatus(b);
                return;
            }
            continue;
        }

        // A channel message, with its status byte or under running status.
        int dataStart = i;
        if (b >= 0x80) {
            running = b;
            // dataStart equals i under running status and i + 1 when the message brings its own
            // status.
            dataStart = i + 1;
        } else if (running == 0) {
            QZ_ERROR("MIDI data byte 0x%X without a status: rest of the message dropped", b);
            return;
        }
        const int size = ChannelDataBytes(running);
        if (dataStart + size > length)
            return; // incomplete at the end of the data
        bool complete = true;
        for (int k = 0; k < size; ++k)
            complete = complete && data[dataStart + k] < 0x80;
        if (!complete) {
            // Interrupted by a status byte: this message is dropped, the walk goes on there.
            int next = dataStart;
            // Needs no length test: the check above found a status byte among these data bytes, so
            // the loop stops there at the latest.
            while (data[next] < 0x80)
                ++next;
            i = next;
            continue;
        }
        const UBYTE data1 = data[dataStart];
        const UBYTE data2 = size > 1 ? data[dataStart + 1] : 0;
        // The bytes go out as they came: 0x90 0x3C 0x40 sends three, and a following pair under
        // running status sends only its two.
        if ((running & 0x0F) != mMIDIChannel || !DispatchChannelMessage(running, data1, data2, true))
            TxMIDIData(data + i, static_cast<UWORD>(dataStart - i + size));
        i = dataStart + size;
    }
}

void cMIDIManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_MIDI_PASS_ON:
        OffNodeMessage(message);
        InformOtherObjects(message);
        break;
    case M_MIDI_BASE_PARSE_ONLY:
        // The qualified call runs this class's own parser even where a subclass has an
        // OffNodeMessage of its own.
        cMIDIManager::OffNodeMessage(message);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // An object that attaches to the MIDI channel is sent the present value at once, addressed to
    // its own method; other parameters are left to the base class.
    if (sourceMethod != M_MIDI_CHANNEL) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cQZNetMessage reply;
    reply.SetData(&mMIDIChannel, 1);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = mHandle;
    reply.mMethod = destinationMethod;
    SyscallSendMessage(reply);
}
