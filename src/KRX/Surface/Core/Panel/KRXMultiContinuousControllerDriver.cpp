/*
 * Builds the rotary's children and links them to the board that counts its turns. TurnsArrived
 * marks the children's net objects for a tick, and GetRotaryDelta then fetches the turns for this
 * rotary's index, so no turn count is held here.
 */
#include "KRX/Surface/Core/Panel/KRXMultiContinuousControllerDriver.h"

#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"
#include "QZNet/Core/MultiCCDriverChild.h"
#include "QZNet/Core/NetObject.h"

#include <QByteArray>

namespace KRXMultiContinuousControllerDriverLocal {
// One row per child, in child order. The limits are inclusive starting values: pan's 0 to 74 has
// its middle at 37, and gain or trim lies evenly about 0x8000.
struct sChildRange {
    UWORD mMinimum, mMaximum;
    bool mMinimumIsOff;
};
// Gain or trim, pan, the four custom functions (levels, off at the bottom), sends.
constexpr sChildRange kChildRanges[cKRXMultiContinuousControllerDriver::kChildren] = {
    {0x6800, 0x9800, false}, {0, 74, false},           {0x5800, 0x8A00, true}, {0x5800, 0x8A00, true},
    {0x5800, 0x8A00, true},  {0x5800, 0x8A00, true},   {0, 0xFFFF, false},
};
} // namespace KRXMultiContinuousControllerDriverLocal

cKRXMultiContinuousControllerDriver::cKRXMultiContinuousControllerDriver(const char* name, cRotaryUSBDriver* board,
                                                                         UBYTE index)
    : cMultiContinuousControllerDriverBase(name, kChildren, kFunctionGroupName), mBoard(board), mIndex(index)
{
    for (UBYTE c = 0; c < kChildren; ++c) {
        const QByteArray childName = QByteArray(name) + QByteArray(" - Child ") +
                                     QByteArray::number(c + 1).rightJustified(2, '0');
        // The child goes in first, because the range, the enabling and the net object below are
        // all reached through its index.
        SetChild(c, new cMultiCCDriverChild(this, c, childName.constData()));
        const auto& range = KRXMultiContinuousControllerDriverLocal::kChildRanges[c];
        SetRange(c, range.mMinimum, range.mMaximum, range.mMinimumIsOff);
        SetEnabled(c, true);
        // The children move only by the board's turns, which it tells.
        if (cNetObject* object = GetChild(c)->GetAudioObject())
            object->TickOnlyWhenMarked();
    }
}

void cKRXMultiContinuousControllerDriver::TurnsArrived()
{
    // All children are marked, not just the chosen one, as the choice is not known here. A child
    // may have no net object.
    for (UBYTE c = 0; c < GetNumberOfChildren(); ++c)
        if (cNetObject* object = GetChild(c)->GetAudioObject())
            object->MarkForTick();
}

SBYTE cKRXMultiContinuousControllerDriver::GetRotaryDelta()
{
    // Without a board the rotary reads as not turned.
    return mBoard ? mBoard->GetRotaryDelta(mIndex) : SBYTE(0);
}

void cKRXMultiContinuousControllerDriver::SetNumberOfLEDBarLEDs(UBYTE child, UBYTE count)
{
    if (cMultiCCDriverChild* c = GetChild(child))
        c->SetNumberOfLEDBarLEDs(count);
}
