#pragma once
// How the USB audio driver reaches the board: the transport sends a queued
// command and hands back whatever the board answered through the driver's
// length-checked reply entry points. The program has none (no board is
// opened), so the driver's transfer hooks then send and receive nothing.
#include "Common/Qt/QZTypes.h"

class cSurfaceUSBAudioDriver;

class cSurfaceUSBAudioTransport
{
public:
    virtual ~cSurfaceUSBAudioTransport() = default;
    // One queued command: its code, status word and argument bytes.
    virtual void SendCommand(UBYTE code, UWORD statusWord, const UBYTE* argument, UWORD length) = 0;
    // Delivers the board's answers: StatusReplyReceived, RecNameReplyReceived
    // and PlayNameReplyReceived of the driver.
    virtual void CollectReplies(cSurfaceUSBAudioDriver& driver) = 0;
};
