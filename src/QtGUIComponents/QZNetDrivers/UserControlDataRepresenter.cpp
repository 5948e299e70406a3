/*
 * Presents a list of values and texts as a range of network values, one step apart for each entry,
 * and converts between list data, index and network value. A setter looks its data up in the list,
 * stores the range, posts range and value through the wrapper, and then announces the entry or its
 * text. On the way back, ValueChanged takes the interpreter's current value, turns it into an
 * index and emits the data and text found there. The stored range may be narrower than the list,
 * and the list itself is held by plain pointer, so it must outlive its use here.
 */
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <algorithm>

namespace {
// Entry 0 of a centred list sits at this value and the other entries follow above it.
constexpr UWORD kRepresenterCentre = 0x8000;
constexpr UWORD kRepresenterCentredStep = 16;
constexpr UWORD kRepresenterLinearStep = 256;

// The distance between two entries' values. Up to 256 entries (2048 centred)
// it is the fixed step that stored files and peers know; a longer list gets
// the largest step with which its last entry still fits the 16-bit range, so
// every entry stays reachable instead of the range wrapping round.
UWORD RepresenterStep(bool centred, UWORD count)
{
    if (centred) {
        // An empty list also takes this branch, which keeps the divisions below away from a zero
        // count.
        if (count <= 0x8000 / kRepresenterCentredStep)
            return kRepresenterCentredStep;
        // With 4096 entries, 0x7FFF / 4095 gives a step of 8, which puts the last entry at 0x8000
        // + 4095 * 8 = 65528, still within 16 bits.
        return UWORD(std::max(1, 0x7FFF / (count - 1)));
    }
    if (count <= 0x10000 / kRepresenterLinearStep)
        return kRepresenterLinearStep;
    // With 1000 entries the step is 65536 / 1000 = 65.
    return UWORD(std::max(1, 0x10000 / count));
}
} // namespace

cUserControlDataRepresenter::cUserControlDataRepresenter(cUserControl* control, const char* name,
                                                         sRepresentedData* data,
                                                         cExternalControllerManagerBase* manager,
                                                         eContinuousControllerType type, bool centred,
                                                         cTextDisplay* display)
    : cUserControlDriverWrapper(control, type), mData(nullptr), mRangeMinimum(0), mRangeMaximum(0),
      mCentred(centred)
{
    if (Accept(data, "cUserControlDataRepresenter"))
        mData = data;
    // The order matters: the range is derived from the list, and Init builds the driver with that
    // range. A refused list leaves mData null and a range whose two ends are equal.
    StoreTableRange();
    Init(&FORMAT_DONT_INTERPRET, control, name, mRangeMinimum, mRangeMaximum, false, nullptr, manager);
    ConnectTextDisplay(display ? display : control->GetTextDisplay());
}

bool cUserControlDataRepresenter::Accept(const sRepresentedData* data, const char* operation) const
{
    if (data && !data->IsEmpty())
        return true;
    QZ_ERROR("%s: empty represented data set refused", operation);
    return false;
}

void cUserControlDataRepresenter::ConnectTextDisplay(cTextDisplay* display)
{
    if (!display)
        return;
    connect(this, &cUserControlDataRepresenter::TextChanged, display, &cTextDisplay::TextChanged);
    // Sent at once so that a newly connected display does not wait for the next change; displays
    // connected earlier receive it again.
    emit TextChanged(GetText());
}

UWORD cUserControlDataRepresenter::GetMin() const
{
    switch (mType) {
    case cUserControl::LINEAR:
        return mCentred ? kRepresenterCentre : 0;
    default:
        return 0;
    }
}

UWORD cUserControlDataRepresenter::GetMax() const
{
    if (!mData)
        return GetMin();
    const UWORD count = mData->mCount;
    switch (mType) {
    case cUserControl::LINEAR_DELTA:
        // In this type the network value is the index itself, so the range ends at the last index.
        return UWORD(count - 1);
    case cUserControl::LINEAR: {
        const UWORD step = RepresenterStep(mCentred, count);
        // Half a step above the last entry, so that a value dragged to the end
        // still reads as the last entry.
        return mCentred ? UWORD(kRepresenterCentre + (count - 1) * step) : UWORD(count * step - step / 2);
    }
    default:
        return 0;
    }
}

UWORD cUserControlDataRepresenter::Step() const
{
    return RepresenterStep(mCentred, mData ? mData->mCount : 0);
}

void cUserControlDataRepresenter::StoreTableRange()
{
    mRangeMinimum = GetMin();
    mRangeMaximum = GetMax();
}

int cUserControlDataRepresenter::Find(UWORD data) const
{
    if (!mData)
        return -1;
    // If a value occurs more than once, its first entry is the one found.
    for (int i = 0; i < mData->mCount; ++i)
        if (mData->mValues[i] == data)
            return i;
    return -1;
}

UWORD cUserControlDataRepresenter::Limit(UWORD value) const
{
    // The minimum is applied last, so it wins if the two limits ever cross.
    return std::max(mRangeMinimum, std::min(value, mRangeMaximum));
}

UWORD cUserControlDataRepresenter::EntryValue(UWORD index) const
{
    switch (mType) {
    case cUserControl::LINEAR_DELTA:
        return index;
    case cUserControl::LINEAR:
        // Entry 3 lies at 768 in a plain list with step 256, and at 0x8030 in a centred one with
        // step 16.
        return mCentred ? UWORD(kRepresenterCentre + index * Step()) : UWORD(index * Step());
    default:
        return 0;
    }
}

UWORD cUserControlDataRepresenter::GetValue(UWORD data) const
{
    const int index = Find(data);
    return EntryValue(UWORD(index < 0 ? 0 : index));
}

UWORD cUserControlDataRepresenter::IndexOfValue(UWORD value) const
{
    UWORD index = 0;
    switch (mType) {
    case cUserControl::LINEAR_DELTA:
        index = value;
        break;
    case cUserControl::LINEAR:
        // Dividing drops the rest, so values between two entries belong to the lower one: with
        // step 256, 768 to 1023 all give index 3.
        index = mCentred ? UWORD(UWORD(value - kRepresenterCentre) / Step()) : UWORD(value / Step());
        break;
    default:
        QZ_ERROR("GetIndex incorectly called for a NON_LINEAR");
        index = 0;
        break;
    }
    const UWORD count = mData ? mData->mCount : 0;
    // A value beyond the list selects the last entry. Without a list the index passes through, and
    // DataOf and TextOf check it again.
    if (count > 0 && index >= count)
        index = UWORD(count - 1);
    return index;
}

UWORD cUserControlDataRepresenter::GetIndex() const
{
    // Once the driver has been deleted there is no current value, and 0 is used in its place.
    return IndexOfValue(mValueInterpreter ? mValueInterpreter->GetCurrentValue() : 0);
}

QString cUserControlDataRepresenter::TextOf(UWORD index) const
{
    return mData && index < mData->mCount ? mData->mTexts[index] : QString();
}

UWORD cUserControlDataRepresenter::DataOf(UWORD index) const
{
    // An index outside the list gives 0, which a caller cannot tell from an entry whose value is
    // 0.
    return mData && index < mData->mCount ? mData->mValues[index] : 0;
}

UWORD cUserControlDataRepresenter::GetSelectedData() const
{
    return DataOf(GetIndex());
}

QString cUserControlDataRepresenter::GetText() const
{
    return TextOf(GetIndex());
}

void cUserControlDataRepresenter::PostRangeAndValue(UWORD value)
{
    PostContinuousControllerRangeAndValue(mRangeMinimum, mRangeMaximum, value);
}

void cUserControlDataRepresenter::SetSelectedData(UWORD data)
{
    // Goes back to the range of the whole list, so limits narrowed by an earlier call end here.
    StoreTableRange();
    PostRangeAndValue(Limit(GetValue(data)));
    ValueChanged();
}

void cUserControlDataRepresenter::SetSelectedDataNoEmit(UWORD data)
{
    StoreTableRange();
    PostRangeAndValue(Limit(GetValue(data)));
    // The text is looked up from the data itself and does not depend on the interpreter's current
    // value. SelectedDataChanged is not emitted here; data missing from the list shows the text of
    // entry 0, matching the value posted.
    const int index = Find(data);
    emit TextChanged(TextOf(UWORD(index < 0 ? 0 : index)));
}

void cUserControlDataRepresenter::SetSelectedDataToMin()
{
    // Uses the stored range, so after narrowing this is the lowest permitted entry, not the first
    // of the list.
    PostRangeAndValue(mRangeMinimum);
    ValueChanged();
}

void cUserControlDataRepresenter::SetSelectedDataToMax()
{
    PostRangeAndValue(mRangeMaximum);
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataSet(sRepresentedData* data)
{
    if (!Accept(data, "SetDataSet"))
        return;
    mData = data;
    StoreTableRange();
    PostRangeAndValue(0);
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataSet(sRepresentedData* data, UWORD selected)
{
    if (!Accept(data, "SetDataSet"))
        return;
    mData = data;
    StoreTableRange();
    PostRangeAndValue(Limit(GetValue(selected)));
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataSetSameIndex(sRepresentedData* data)
{
    if (!Accept(data, "SetDataSetSameIndex"))
        return;
    const UWORD current = mData ? mData->mCount : 0;
    // Nothing is posted here, so the network value stays as it is. An equal count gives an equal
    // step, and thus the same value still stands for the same index in the new list.
    if (data->mCount != current) {
        QZ_ERROR("SetDataSetSameIndex but data size is differnt: %d !=  %d", current, data->mCount);
        return;
    }
    mData = data;
    ValueChanged();
}

void cUserControlDataRepresenter::SetMinimumDataAndValue(UWORD data)
{
    mRangeMinimum = GetValue(data);
    PostRangeAndValue(mRangeMinimum);
    ValueChanged();
}

void cUserControlDataRepresenter::SetMinMaxDataAndValue(UWORD lowest, UWORD highest, UWORD selected)
{
    mRangeMinimum = GetValue(lowest);
    // If the highest entry is missing or stands before the lowest, the range shrinks to the lowest
    // one instead of turning round. With step 256, entries 2 and 5 give 512 to 1280.
    mRangeMaximum = std::max(GetValue(highest), mRangeMinimum);
    PostRangeAndValue(Limit(GetValue(selected)));
    ValueChanged();
}

void cUserControlDataRepresenter::SetRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    // These are network values, not list data: they are stored and posted without lookup or
    // limiting.
    mRangeMinimum = minimum;
    mRangeMaximum = maximum;
    PostContinuousControllerRangeAndValue(minimum, maximum, value);
}

void cUserControlDataRepresenter::SetDataSetNoEmit(sRepresentedData* data, UWORD selected)
{
    if (!Accept(data, "SetDataSetNoEmit"))
        return;
    mData = data;
    StoreTableRange();
    PostRangeAndValue(Limit(GetValue(selected)));
    const int index = Find(selected);
    emit TextChanged(TextOf(UWORD(index < 0 ? 0 : index)));
}

void cUserControlDataRepresenter::SetDataSetWithMinAndMaxNoEmit(sRepresentedData* data, UWORD lowest, UWORD highest,
                                                                UWORD selected)
{
    if (!Accept(data, "SetDataSetWithMinAndMaxNoEmit"))
        return;
    // The new list must be in place before the lookups below, since GetValue searches mData.
    mData = data;
    mRangeMinimum = GetValue(lowest);
    mRangeMaximum = std::max(GetValue(highest), mRangeMinimum);
    PostRangeAndValue(Limit(GetValue(selected)));
    const int index = Find(selected);
    emit TextChanged(TextOf(UWORD(index < 0 ? 0 : index)));
}

void cUserControlDataRepresenter::SetDataSetWithMinAndSizeNoEmit(sRepresentedData* data, UWORD lowest, UWORD size,
                                                                 UWORD selected)
{
    // The upper end is computed as data and then looked up: lowest 10 and size 4 search for 13. It
    // covers that many entries when the list holds consecutive values.
    SetDataSetWithMinAndMaxNoEmit(data, lowest, UWORD(lowest + size - 1), selected);
}

bool cUserControlDataRepresenter::IsDataRepresentedWithinBounds(UWORD data) const
{
    const int index = Find(data);
    return index >= 0 && index >= mRangeMinimum && index <= mRangeMaximum;
}

bool cUserControlDataRepresenter::DoesRangeMatch(UWORD minimum, UWORD maximum) const
{
    return minimum == mRangeMinimum && maximum == mRangeMaximum;
}

void cUserControlDataRepresenter::ValueChanged()
{
    // The index is read once, so both signals are built from the same index.
    const UWORD index = GetIndex();
    emit SelectedDataChanged(DataOf(index));
    emit TextChanged(TextOf(index));
}
