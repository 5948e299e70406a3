/*
 * Turns a list box's selection into network values and back, in two ways. The switch driver keeps
 * the index itself beside a finer scroll position and marks its net object when there is something
 * to send. The continuous driver keeps no position: it reads and moves the list box through a
 * linear mapping and turns rotary counts into whole entries, by one rule for short lists and
 * another for long ones. Both attach the rotary through the same helper.
 */
#include "QtGUIComponents/QZNetDrivers/ListboxDrivers.h"

#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriver.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Attaches the list box to the external rotary through `manager`, which links
// the rotary's delta to `parameter` of the driver's net object.
void ListboxToggleAttachment(cListboxWidget* listbox, cExternalControllerManagerBase* manager, cNetObject* object,
                             UWORD parameter, bool attach, bool detach)
{
    // Both flags together make a toggle. With one flag, a request for the state the list box is
    // already in does nothing.
    if (!manager || !object)
        return;
    if (listbox->IsControlConnected()) {
        if (detach)
            manager->DisconnectWidget(listbox);
    } else if (attach) {
        manager->ConnectWidget(listbox, object->GetObjectName(), parameter, 0,
                               cExternalControllerManagerBase::DELTA_CONTROL);
    }
}

// Connects the list box's attachment requests to the driver's slots; with a
// manager to ask, a form's request for the screen rotary reaches it.
template <typename Driver>
void ConnectListboxRequests(cListboxWidget* listbox, Driver* driver, cExternalControllerManagerBase* manager)
{
    listbox->SetExternalRequestsEnabled(manager != nullptr);
    QObject::connect(listbox, &cUserControl::ToggleConnection, driver, &Driver::ToggleConnection);
    QObject::connect(listbox, &cUserControl::ConnectionRequested, driver, &Driver::ConnectionRequested);
    QObject::connect(listbox, &cUserControl::DisconnectionRequested, driver, &Driver::DisconnectionRequested);
}

} // namespace

// ---------------------------------------------------------------------------
// The switch way

cListboxSwitchDriverQObject::cListboxSwitchDriverQObject(cListboxWidget* listbox, const char* name,
                                                         cExternalControllerManagerBase* manager)
    : QObject(listbox), cSwitchBaseDriver(name), mSelectedIndex(0), mScrollPosition(0), mListbox(listbox),
      mManager(manager)
{
    mListbox->setObjectName(QString::fromUtf8(name));
    ConnectListboxRequests(mListbox, this, manager);
    connect(mListbox, &cListboxWidget::SelectedItemChanged, this,
            &cListboxSwitchDriverQObject::ListSelectionIndexChanged);
    // The index changes only here, in this driver: no tick need read an
    // unchanged list.
    if (mAudioObject)
        mAudioObject->TickOnlyWhenMarked();
}

cListboxSwitchDriverQObject::~cListboxSwitchDriverQObject()
{
    // The rotary was linked to this driver's net object by name, so the manager is told while that
    // object still exists.
    if (mManager)
        mManager->WidgetDriverDeleted(mListbox);
    DestroyAudioObject();
}

UBYTE cListboxSwitchDriverQObject::ReadSwitch()
{
    return mSelectedIndex.load(std::memory_order_relaxed);
}

UBYTE cListboxSwitchDriverQObject::Select(UBYTE value)
{
    const int entries = mListbox->GetItemCount();
    // An empty list keeps 255: nothing is selected.
    const UBYTE index = int(value) < entries ? value : UBYTE(entries - 1);
    if (index != mSelectedIndex.load(std::memory_order_relaxed)) {
        // Stored before the list box moves: if that raises SelectedItemChanged,
        // ListSelectionIndexChanged finds the same index and stops, leaving the scroll position
        // alone.
        mSelectedIndex.store(index, std::memory_order_relaxed);
        mListbox->SetSelectedIndex(index);
    }
    // Even unchanged: a value beyond the list goes back to the network as
    // the index kept.
    MarkChanged();
    return index;
}

void cListboxSwitchDriverQObject::WriteSwitch(UBYTE value)
{
    Select(value);
    // The next rotary step counts from the start of the entry kept: index 3 gives 768. ReadSwitch
    // supplies the limited index, not the value asked for.
    mScrollPosition.store(UWORD(ReadSwitch() * 256), std::memory_order_relaxed);
}

void cListboxSwitchDriverQObject::SetValue(UBYTE value)
{
    Select(value);
}

void cListboxSwitchDriverQObject::WriteSwitchDelta(SWORD steps)
{
    const int entries = mListbox->GetItemCount();
    // The UWORD sum wraps to the start of the last entry: 5 entries give 1280 + 65280 = 66560,
    // which wraps to 1024, so `last` is 4. An empty list gives 65280 and 255.
    const UWORD top = UWORD(entries * 256 + 0xFF00);
    const UBYTE last = UBYTE(top / 256);
    // Short lists need more steps per entry: with 5 entries a step adds 12, so an entry takes
    // about 21 steps. From 87 entries on the factor stays at 256, one entry a step.
    const int multiplier = last == 0 ? 1 : std::min(3 * int(last), 256);
    const SWORD step = SWORD(multiplier * steps);
    const int position = int(mScrollPosition.load(std::memory_order_relaxed)) + step;
    int index = 0;
    // Turning past an end is not stored up, so the first step back counts from the end itself.
    if (position > int(top)) {
        mScrollPosition.store(top, std::memory_order_relaxed);
        index = last;
    } else if (position < 0) {
        mScrollPosition.store(0, std::memory_order_relaxed);
        index = 0;
    } else {
        // The fraction stays for the next call: in a list of 5, 30 steps from 0 give 360, which
        // selects index 1 and leaves 104 towards index 2.
        mScrollPosition.store(UWORD(position), std::memory_order_relaxed);
        index = position / 256;
    }
    if (index >= entries)
        index = UBYTE(entries - 1);
    // Unlike in Select, steps that move only the fraction mark nothing, as the index has not
    // changed.
    if (UBYTE(index) != mSelectedIndex.load(std::memory_order_relaxed)) {
        mSelectedIndex.store(UBYTE(index), std::memory_order_relaxed);
        mListbox->SetSelectedIndex(UBYTE(index));
        MarkChanged();
    }
}

void cListboxSwitchDriverQObject::ListSelectionIndexChanged()
{
    const int index = mListbox->GetSelectedIndex();
    if (index == int(mSelectedIndex.load(std::memory_order_relaxed)))
        return;
    mSelectedIndex.store(UBYTE(index), std::memory_order_relaxed);
    mScrollPosition.store(UWORD(index * 256), std::memory_order_relaxed);
    MarkChanged();
}

void cListboxSwitchDriverQObject::ToggleConnection()
{
    ListboxToggleAttachment(mListbox, mManager, mAudioObject, kStepParameter, true, true);
}

void cListboxSwitchDriverQObject::ConnectionRequested()
{
    ListboxToggleAttachment(mListbox, mManager, mAudioObject, kStepParameter, true, false);
}

void cListboxSwitchDriverQObject::DisconnectionRequested()
{
    ListboxToggleAttachment(mListbox, mManager, mAudioObject, kStepParameter, false, true);
}

// ---------------------------------------------------------------------------
// The continuous way

cListboxCCDeltaDriverQObject::cListboxCCDeltaDriverQObject(cListboxWidget* listbox, const char* name,
                                                           cExternalControllerManagerBase* manager)
    : QObject(listbox), cContinuousControllerWithDeltaDriver(name, 0, 0xFFFF, false, true), mListbox(listbox),
      mManager(manager), mLargeListThreshold(kDefaultLargeListThreshold),
      mMaximumCountsPerEntry(kDefaultMaximumCountsPerEntry), mDeltaRemainder(0)
{
    mListbox->setObjectName(QString::fromUtf8(name));
    ConnectListboxRequests(mListbox, this, manager);
}

cListboxCCDeltaDriverQObject::~cListboxCCDeltaDriverQObject()
{
    if (mManager)
        mManager->WidgetDriverDeleted(mListbox);
    DestroyAudioObject();
}

UBYTE cListboxCCDeltaDriverQObject::ReadControllerTouched()
{
    return BoolToUBYTE(mListbox->IsDragging());
}

UWORD cListboxCCDeltaDriverQObject::ReadControllerValue()
{
    return UserControlLinearMapping::ReadValue(mListbox, *this);
}

void cListboxCCDeltaDriverQObject::WriteControllerValue(UWORD value)
{
    UserControlLinearMapping::MoveControl(mListbox, *this, value);
}

void cListboxCCDeltaDriverQObject::WriteControllerDelta(SWORD delta)
{
    const int entries = mListbox->GetItemCount();
    if (entries <= 0)
        return;
    // Below the default threshold of 256 the count fits the UBYTE that the small way passes on.
    if (entries >= int(mLargeListThreshold))
        ApplyDeltaForLargeRange(UINT(entries), delta);
    else
        ApplyDeltaForSmallRange(UINT(entries), delta);
}

void cListboxCCDeltaDriverQObject::ApplyDeltaForSmallRange(UINT entries, SWORD delta)
{
    if (entries == 0)
        return;
    // Between 1 and 10 rotary counts make one entry by default: 20 entries give 12, cut to 10; 50
    // give 5; 200 give 1.
    const int countsPerEntry = std::max(1, std::min(int(256 / entries), int(mMaximumCountsPerEntry)));
    // Counts short of an entry are carried over with their sign: at 5 counts per entry, 3 left
    // over plus 9 make 12, which moves 2 entries and leaves 2.
    int remainder = SWORD(mDeltaRemainder + delta);
    if (remainder >= countsPerEntry) {
        ApplyRawModifierIntSmallRange(SWORD(remainder / countsPerEntry), UBYTE(entries));
        remainder %= countsPerEntry;
    } else if (remainder <= -countsPerEntry) {
        ApplyRawModifierIntSmallRange(SWORD(remainder / countsPerEntry), UBYTE(entries));
        remainder = -((-remainder) % countsPerEntry);
    }
    mDeltaRemainder = SWORD(remainder);
}

double cListboxCCDeltaDriverQObject::LargeRangeFraction(UINT entries, UWORD magnitude)
{
    // As a share of the list, magnitudes 1 to 6 are worth 1, 1, 2, 2, 3 and 3 entries.
    const double base = (1.0 / entries) * SWORD(std::trunc((magnitude + 1) * 0.5));
    if (magnitude <= 6)
        return base;
    double minimum = 0;
    if (magnitude <= 8) {
        minimum = 0.02;
    } else if (magnitude <= 10) {
        minimum = 0.04;
    } else if (magnitude <= 12) {
        minimum = 0.06;
    } else {
        // Faster turns move at least a share of the list, however long it is: magnitude 20 gives x
        // = 8 and about 0.167, or 166 of 1000 entries. Past 26 a second slope is added: magnitude
        // 30 gives 0.30 + 0.10 = 0.40.
        const double x = magnitude - 12;
        minimum = (x / 3 + x) * 0.01 + 0.06;
        if (magnitude > 26) {
            const double y = magnitude - 26;
            minimum += (0.25 * y + y) * 0.02;
        }
    }
    return std::max(base, minimum);
}

void cListboxCCDeltaDriverQObject::ApplyDeltaForLargeRange(UINT entries, SWORD delta)
{
    // A zero delta must stop here: the move below is at least one entry, and goes upwards unless
    // delta is negative.
    if (entries == 0 || delta == 0)
        return;
    const UWORD magnitude = UWORD(std::abs(int(delta)));
    const UINT amount = UINT(std::trunc(entries * LargeRangeFraction(entries, magnitude)));
    ApplyRawModifierIntLargeRange(delta, amount, entries);
}

void cListboxCCDeltaDriverQObject::ApplyRawModifierIntSmallRange(SWORD steps, UBYTE entries)
{
    ApplyEntries(steps, entries);
}

void cListboxCCDeltaDriverQObject::ApplyRawModifierIntLargeRange(SWORD delta, UINT amount, UINT entries)
{
    // Rounding can put one entry's share just below 1, which truncates to 0; the turn still moves
    // one entry.
    const int count = int(std::max(amount, 1u));
    ApplyEntries(delta < 0 ? -count : count, entries);
}

void cListboxCCDeltaDriverQObject::ApplyEntries(int entries, UINT count)
{
    if (entries == 0 || count == 0)
        return;
    const UWORD current = ReadControllerValue();
    // One entry in controller values: 300 entries give 218, so 2 entries up from 1000 write 1436.
    const int unit = int(65535 / count);
    if (entries > 0) {
        WriteControllerValue(UWORD(std::min(int(current) + entries * unit, 65535)));
        // At 65535 there is nothing to try, and one more would wrap to 0 and send the list to its
        // start.
        if (current != 65535 && ReadControllerValue() == current)
            WriteControllerValue(UWORD(current + 1));
    } else {
        WriteControllerValue(UWORD(std::max(int(current) + entries * unit, 0)));
        if (current != 0 && ReadControllerValue() == current)
            WriteControllerValue(UWORD(current - 1));
    }
}

void cListboxCCDeltaDriverQObject::ToggleConnection()
{
    ListboxToggleAttachment(mListbox, mManager, mAudioObject, kDeltaParameter, true, true);
}

void cListboxCCDeltaDriverQObject::ConnectionRequested()
{
    ListboxToggleAttachment(mListbox, mManager, mAudioObject, kDeltaParameter, true, false);
}

void cListboxCCDeltaDriverQObject::DisconnectionRequested()
{
    ListboxToggleAttachment(mListbox, mManager, mAudioObject, kDeltaParameter, false, true);
}
