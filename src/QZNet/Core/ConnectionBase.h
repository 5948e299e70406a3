#pragma once
// Cuts the byte stream between two units into frames and back. Two kinds of
// frame travel: a message frame carrying one cQZNetMessage
//   F0 conn(2) dest(2) src(2) method(2) len(2) data(len) F7
// and a util frame carrying a short connection-management payload
//   E0 len(2) payload(len) E7
// All words are big-endian. There is no escaping: only the length fields say
// where a frame ends, so the end byte is the one check of a frame's integrity.
// The deframer knows nothing of sockets; the TCP and UDP connections derive
// from it, feed it what they read and handle each decoded frame.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/QZNetMessage.h"

class cConnectionBase
{
public:
    static constexpr UBYTE kMessageStart = 0xF0;
    static constexpr UBYTE kMessageEnd = 0xF7;
    static constexpr UBYTE kUtilStart = 0xE0;
    static constexpr UBYTE kUtilEnd = 0xE7;
    // Frame overheads around the data or the payload.
    static constexpr UWORD kMessageFrameOverhead = 12;
    static constexpr UWORD kUtilFrameOverhead = 4;
    // Largest message whose frame length still fits the 16-bit frame buffer.
    static constexpr UWORD kMaxPackedDataLength = 0xFFFF - kMessageFrameOverhead;

    cConnectionBase();
    virtual ~cConnectionBase();
    cConnectionBase(const cConnectionBase&) = delete;
    cConnectionBase& operator=(const cConnectionBase&) = delete;

    virtual void SendMessage(const cQZNetMessage& message) = 0;
    virtual void SendMessage(const UBYTE* bytes, UWORD length) = 0;
    // A complete message frame was decoded. The message is the deframer's own
    // and is reused for the next frame: keep a copy if it must outlive the call.
    virtual void QZNetMessageReceived(cQZNetMessage& message) = 0;
    // A util payload that is not a goodbye.
    virtual void UtilMessageReceived(UBYTE* bytes, UWORD length) = 0;
    // Every decoded util payload arrives here first.
    virtual void CheckDisconnectMessage(UBYTE* bytes, UWORD length) = 0;

    // Feeds the next chunk of the incoming stream. Frames may start and end
    // anywhere and span any number of chunks; every frame completed by this
    // chunk is handed on, in stream order, before the call returns.
    void MessageReceived(const UBYTE* bytes, ULONG count);

    // Writes the message frame into the reusable frame buffer and returns its
    // length (data length + 12). A message too long for a 16-bit frame length
    // is refused with an error and 0 is returned.
    UWORD PackageMessage(const cQZNetMessage& message);
    const UBYTE* GetFrameBuffer() const { return mFrameBuffer; }

    // Writes a util frame into the second reusable buffer and returns its
    // length (payload length + 4), or 0 when it would not fit 16 bits.
    UWORD PackageUtilMessage(const UBYTE* bytes, UWORD length);
    const UBYTE* GetUtilFrameBuffer() const { return mUtilFrameBuffer; }

    // Writes a whole frame at out, which must hold data length + 12 bytes.
    static void WriteMessageFrame(const cQZNetMessage& message, UBYTE* out);
    static void WriteUtilFrame(const UBYTE* bytes, UWORD length, UBYTE* out);

    // Hands a message that arrived on connection id to the registry router:
    // the header's connection id becomes id, and a link request (methods 6
    // and 7) also carries id as its subscriber's connection, whatever the
    // sender wrote there. False when the router refused it because the
    // connection's undelivered messages already hold their cap: the caller
    // then closes the connection.
    static bool PostReceivedMessage(cQZNetMessage& message, UWORD id);

    // True while no frame is open and the receiver looks for a start byte.
    bool IsHunting() const { return mReceivingMessageType == 0; }

    UWORD GetConnectionId() const { return mConnectionId; }
    void SetConnectionId(UWORD id) { mConnectionId = id; }

protected:
    // 0 hunting for a start byte, 1 inside a message frame, 2 inside a util frame.
    UBYTE mReceivingMessageType = 0;
    UWORD mConnectionId = 0xFFFF;
    // Closing flags for the derived connections.
    bool mClosing = false;
    bool mClosed = false;

private:
    // Consumes one byte of the current frame; false when the byte must be
    // looked at again in the hunting state (the frame was damaged).
    bool ConsumeMessageByte(UBYTE byte);
    bool ConsumeUtilByte(UBYTE byte);

    // Bytes of the current frame after its start byte. Wider than 16 bits: a
    // frame with 65,535 data bytes has 65,545 of them.
    ULONG mReceivedCount = 0;
    cQZNetMessage mMessage;
    UWORD mMessageLength = 0;

    UBYTE* mUtilBuffer = nullptr;
    UWORD mUtilCapacity = 0;
    UWORD mUtilLength = 0;

    UBYTE* mFrameBuffer = nullptr;
    UWORD mFrameCapacity = 0;

    UBYTE* mUtilFrameBuffer = nullptr;
    UWORD mUtilFrameCapacity = 0;
};
