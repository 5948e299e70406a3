#pragma once
// The two ways a list box's selection becomes a network parameter:
//  - as a switch: the selected index is the UBYTE state of a switch net
//    object, and rotary steps arrive on its step parameter 0x1001;
//  - as a continuous controller: the list box's position 0..1 spread over
//    0..65535, with rotary steps on the delta parameter 0x1004.
// The net object polls the driver on the syscall thread every tick, and
// values and steps from linked objects arrive there too; the attachment slots
// run on the GUI thread. The switch driver's index and scroll position are
// written on both threads, so they are atomics.
#include "QZNet/Core/ContinuousControllerWithDeltaDriver.h"
#include "QZNet/Core/SwitchObject.h"

#include <QObject>

#include <atomic>

class cExternalControllerManagerBase;
class cListboxWidget;

class cListboxSwitchDriverQObject : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
public:
    static constexpr UWORD kStepParameter = M_SWITCH_DELTA;

    cListboxSwitchDriverQObject(cListboxWidget* listbox, const char* name, cExternalControllerManagerBase* manager);
    ~cListboxSwitchDriverQObject() override;

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;
    void WriteSwitchDelta(SWORD steps) override;
    // As WriteSwitch, leaving the scroll position alone.
    void SetValue(UBYTE value);
    UWORD GetScrollPosition() const { return mScrollPosition.load(std::memory_order_relaxed); }

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ListSelectionIndexChanged();

private:
    // Limits to the list and selects when it differs; returns the index kept.
    UBYTE Select(UBYTE value);

    std::atomic<UBYTE> mSelectedIndex;
    // The selected index in 1/256 steps, keeping the fractions rotary steps leave.
    std::atomic<UWORD> mScrollPosition;
    cListboxWidget* mListbox;
    cExternalControllerManagerBase* mManager;
};

class cListboxCCDeltaDriverQObject : public QObject, public cContinuousControllerWithDeltaDriver
{
    Q_OBJECT
public:
    static constexpr UWORD kDeltaParameter = 0x1004;
    static constexpr UWORD kDefaultLargeListThreshold = 256;
    static constexpr UBYTE kDefaultMaximumCountsPerEntry = 10;

    cListboxCCDeltaDriverQObject(cListboxWidget* listbox, const char* name, cExternalControllerManagerBase* manager);
    ~cListboxCCDeltaDriverQObject() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    // The list box makes no deltas of its own.
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerValue(UWORD value) override;
    void WriteControllerDelta(SWORD delta) override;

    void ApplyDeltaForSmallRange(UINT entries, SWORD delta);
    void ApplyDeltaForLargeRange(UINT entries, SWORD delta);
    void ApplyRawModifierIntSmallRange(SWORD steps, UBYTE entries);
    void ApplyRawModifierIntLargeRange(SWORD delta, UINT amount, UINT entries);
    // The share of a large list that a rotary count of `magnitude` moves.
    static double LargeRangeFraction(UINT entries, UWORD magnitude);

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    // Moves by whole entries, and by one value when the list box's
    // quantisation would swallow the move.
    void ApplyEntries(int entries, UINT count);

    cListboxWidget* mListbox;
    cExternalControllerManagerBase* mManager;
    UWORD mLargeListThreshold;
    UBYTE mMaximumCountsPerEntry;
    SWORD mDeltaRemainder;
};
