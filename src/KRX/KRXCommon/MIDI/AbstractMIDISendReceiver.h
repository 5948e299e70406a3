#pragma once
// A source and sink of raw MIDI bytes for a MIDI manager (the MIDI-over-TCP
// socket on the mix rack). GetData must be safe against the source's own
// receiving thread.
#include "Common/Qt/QZTypes.h"

class cAbstractMIDISendReceiver
{
public:
    static constexpr UWORD kMaxReceiveBytes = 1024;

    virtual ~cAbstractMIDISendReceiver() {}
    // Copies the bytes received since the last call (at most kMaxReceiveBytes) and returns their number.
    virtual UWORD GetData(UBYTE* buffer) = 0;
    // Sends bytes to the MIDI output.
    virtual void SendData(const UBYTE* data, UWORD length) = 0;
};
