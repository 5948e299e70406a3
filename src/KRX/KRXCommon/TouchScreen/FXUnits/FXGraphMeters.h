#pragma once
// The live meters behind an FX graph's meter object: four values that the
// network thread stores and the GUI thread reads, each whole and atomic.
// A repaint is due once per round of meter messages when a value changed,
// and never during the hold-off at the start, while the engine's meters are
// still settling and the graph shows them at rest.
#include "Common/Qt/QZTypes.h"

#include <array>
#include <atomic>

class cQZNetMessage;

class cFXGraphMeters
{
public:
    static constexpr int kMeters = 4;
    // Methods 256 to 259 carry meters 0 to 3.
    static constexpr UWORD kFirstMeterMethod = 256;

    cFXGraphMeters(UBYTE messagesPerRound, UBYTE holdOffRounds);

    static bool IsMeterMethod(UWORD method) { return method >= kFirstMeterMethod && method < kFirstMeterMethod + kMeters; }
    // One meter message, on the network thread: a meter outside the four is
    // ignored, a message without its data word is refused and logged under
    // `receiver`. The value stored is the word plus `offset`, in 16 bits.
    // True when the graph is to repaint.
    bool Store(const cQZNetMessage& message, UBYTE meter, const char* receiver, int offset);
    // False for a meter outside the four and during the hold-off.
    bool Read(UBYTE meter, SWORD& value) const;

private:
    UBYTE mMessagesPerRound;
    std::array<std::atomic<SWORD>, kMeters> mValues{};
    std::atomic<UBYTE> mHoldOff;
    // Only the network thread counts and marks.
    UBYTE mMessages = 0;
    bool mChanged = false;
};
