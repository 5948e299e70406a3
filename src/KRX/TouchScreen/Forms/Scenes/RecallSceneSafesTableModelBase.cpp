/*
 * Answers the safes table's reads and writes by turning a kind and an element number into one flag
 * of the two records the model holds, one for the mix rack and one for the surface. The route
 * differs by kind: a lookup table for inputs, a shift of one for mixes, the kind itself for
 * effects and MIDI strips, and the upper DCA elements for mute groups. Kind 0 of inputs and mixes
 * leaves for the base class's mic preamp accessors instead. The cell setters announce nothing
 * themselves. The derived model at the end replaces a whole record when the scene client reports a
 * filter, then announces the entire table.
 */
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesTableModelBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace RecallSceneSafesTableModelBaseLocal {
// The byte of each input kind within its channel's element; -1 for the preamp,
// which belongs to the channel's input socket.
constexpr int kInputByte[16] = {-1, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2, 3, 13, 14, 4, 5};
// The surface other kinds' bytes: strip assignments of banks 0 to 2, the two
// I/O ports, illumination, soft rotaries, polarity, sample rate.
constexpr int kSurfaceOtherByte[9] = {2, 3, 4, 0, 1, 5, 6, 7, 8};

} // namespace RecallSceneSafesTableModelBaseLocal

cRecallSceneSafesTableModelBase::cRecallSceneSafesTableModelBase(QObject* parent) : cSceneSafesTableModelBase(parent)
{
}

// Compares the count an accessor was written for with the column counts of the eight tables. The
// text is logged only when none of them equals it. Nothing is returned, so callers carry on either
// way and rely on their own range checks to protect the arrays.
void cRecallSceneSafesTableModelBase::CheckColumns(int expected, const char* text) const
{
    // The tables and the records must agree on the kinds; a mismatch is logged and the edit goes on.
    const int columns[] = {InputColumnCount(), MixColumnCount(), FXColumnCount(), FXSendColumnCount(),
                           FXReturnColumnCount(), DCAColumnCount(), MuteGroupColumnCount(), MIDIStripColumnCount()};
    for (int count : columns)
        if (count == expected)
            return;
    QZ_ERROR("%s", text);
}

// Used after a whole record has been replaced, when there is no telling which cells differ, so one
// signal spans the table from its first cell to its last.
void cRecallSceneSafesTableModelBase::AnnounceWholeTable()
{
    // An empty table has no last cell: rows - 1 would be -1 and the index invalid, so nothing is
    // emitted then.
    const int rows = rowCount(), columns = columnCount();
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}

// ---- inputs ----------------------------------------------------------------------

void cRecallSceneSafesTableModelBase::SetInputData(tTypes::eInputSafeType item, UBYTE channel, bool value)
{
    using namespace RecallSceneSafesTableModelBaseLocal;
    // This only logs. The range test below is what keeps kind and channel inside the arrays.
    CheckColumns(16, "Recall filter does not match switch");
    const int kind = int(item);
    if (kind < 0 || kind >= 16 || channel >= cStageBoxSceneSafesOrRecallFilter::kInputs) {
        QZ_ERROR("Unknown recall filter type in INPUT_SAFE_MAP");
        return;
    }
    // Kind 0 has to leave here, because its entry in kInputByte is -1 and would index before the
    // start of the flags.
    if (kind == 0) {
        SetMicPreData(sChannelStripKey(eInputChannelStrip, channel), value);
        return;
    }
    // A mono channel has no stereo image to protect, so the write is dropped silently. The getter
    // answers false for the same case, which keeps the two in step.
    if (kind == kInputStereoImageItem && !GetInputChannelIsStereo(channel))
        return;
    // The kind is a column and the byte is a position in the record, and they differ. Kind 8, for
    // example, is stored in byte 0 and kind 1 in byte 6. Kinds 1 to 15 fill bytes 0 to 14 with no
    // byte used twice, so a new kind needs a free byte as well as a table entry.
    mStageBoxFilter.mInput[channel].mFlag[kInputByte[kind]] = value;
}

bool cRecallSceneSafesTableModelBase::GetInputData(tTypes::eInputSafeType item, UBYTE channel) const
{
    using namespace RecallSceneSafesTableModelBaseLocal;
    CheckColumns(16, "Recall filter does not match switch");
    // A kind that is switched off reads as false whatever its flag holds. The setter makes no such
    // test, so a stored flag survives and shows again once the kind is enabled. This test comes
    // before the range check, so a disabled kind is never logged as unknown.
    if (!InputSafeTypeEnabled(item))
        return false;
    const int kind = int(item);
    if (kind < 0 || kind >= 16 || channel >= cStageBoxSceneSafesOrRecallFilter::kInputs) {
        QZ_ERROR("Unknown recall filter type in INPUT_SAFE_MAP");
        return false;
    }
    if (kind == 0)
        return GetMicPreData(sChannelStripKey(eInputChannelStrip, channel));
    // A flag left over from when the channel was stereo is hidden, not cleared.
    if (kind == kInputStereoImageItem && !GetInputChannelIsStereo(channel))
        return false;
    return mStageBoxFilter.mInput[channel].mFlag[kInputByte[kind]];
}

// ---- mixes -----------------------------------------------------------------------

void cRecallSceneSafesTableModelBase::SetMixData(tTypes::eMixSafeType item, UBYTE mixNumber, bool value)
{
    // The mix number is tested before anything else because both routes below use it, the strip
    // key as well as the array index.
    if (mixNumber >= cStageBoxSceneSafesOrRecallFilter::kMixes) {
        QZ_ERROR("MixOutputNumber out of range %d", int(mixNumber));
        return;
    }
    CheckColumns(13, "Recall filter does not match switch");
    const int kind = int(item);
    // As with inputs, kind 0 is the preamp. It is addressed by the mix's strip key and has no byte
    // in the mix record.
    if (kind == 0) {
        SetMicPreData(MixStripKey(mixNumber), value);
        return;
    }
    if (kind < 0 || kind > 12) {
        QZ_ERROR("Unknown Mix safe type %d", kind);
        return;
    }
    // The preamp takes no byte here, so every other kind sits one lower than its number: kind 1 is
    // byte 0 and kind 12 is byte 11.
    mStageBoxFilter.mMix[mixNumber].mFlag[kind - 1] = value;
}

bool cRecallSceneSafesTableModelBase::GetMixData(tTypes::eMixSafeType item, UBYTE mixNumber) const
{
    if (mixNumber >= cStageBoxSceneSafesOrRecallFilter::kMixes) {
        QZ_ERROR("MixOutputNumber out of range %d", int(mixNumber));
        return false;
    }
    // A disabled kind reads as false before its number is checked, as in GetInputData.
    if (!MixSafeTypeEnabled(item))
        return false;
    CheckColumns(13, "Recall filter does not match switch");
    const int kind = int(item);
    if (kind == 0)
        return GetMicPreData(MixStripKey(mixNumber));
    if (kind < 0 || kind > 12) {
        QZ_ERROR("Unknown Mix safe type %d", kind);
        return false;
    }
    return mStageBoxFilter.mMix[mixNumber].mFlag[kind - 1];
}

// ---- the kinds that are their byte ---------------------------------------------

namespace RecallSceneSafesTableModelBaseLocal {
// Finds the flag for records whose byte number equals the kind. The array length N is deduced from
// the argument, so the bound follows the record's declaration and needs no constant at the call. A
// null result means the element or the kind is out of range, and callers must test it before use.
template <class tRecord, int N>
bool* Flag(tRecord (&records)[N], int element, int kind)
{
    // Both numbers are signed, so a negative kind cast from an enum is caught here too.
    if (element < 0 || element >= N || kind < 0 || kind >= tRecord::kCount)
        return nullptr;
    return &records[element].mFlag[kind];
}
} // namespace RecallSceneSafesTableModelBaseLocal

// Writes a setter and getter pair for one record array. `enabled` is pasted as an expression into
// the getter, where it may use that function's `item`, and the setter ignores it. The getter casts
// its own constness away because Flag takes a non-const array, but it only reads through the
// pointer. An out-of-range element or kind is logged; the setter then stores nothing and the
// getter returns false.
#define RECALL_FILTER_DIRECT_ACCESSORS(Name, tKind, records, kinds, enabled, message)                              \
    void cRecallSceneSafesTableModelBase::Set##Name##Data(tKind item, UBYTE element, bool value)                  \
    {                                                                                                              \
        CheckColumns(kinds, "Recall filter does not match switch");                                                \
        if (bool* flag = RecallSceneSafesTableModelBaseLocal::Flag(records, element, int(item)))                   \
            *flag = value;                                                                                         \
        else                                                                                                       \
            QZ_ERROR(message, int(item));                                                                          \
    }                                                                                                              \
    bool cRecallSceneSafesTableModelBase::Get##Name##Data(tKind item, UBYTE element) const                        \
    {                                                                                                              \
        CheckColumns(kinds, "Recall filter does not match switch");                                                \
        if (!enabled)                                                                                              \
            return false;                                                                                          \
        auto& recordsOf = const_cast<cRecallSceneSafesTableModelBase*>(this)->records;                             \
        if (bool* flag = RecallSceneSafesTableModelBaseLocal::Flag(recordsOf, element, int(item)))                 \
            return *flag;                                                                                          \
        QZ_ERROR(message, int(item));                                                                              \
        return false;                                                                                              \
    }

// The number after each array is the column count handed to CheckColumns; the actual bound is the
// record's kCount. Effects units pass `true`, so their flags are readable at all times, while the
// other three ask whether the kind is enabled. MIDI strips are the one pair here that lives in the
// surface record.
RECALL_FILTER_DIRECT_ACCESSORS(FX, tTypes::eFXSafeType, mStageBoxFilter.mFX, 2, true, "Unknown recall filter type")
RECALL_FILTER_DIRECT_ACCESSORS(FXSend, tTypes::eFXSendSafeType, mStageBoxFilter.mFXSend, 5,
                               FXSendSafeTypeEnabled(item), "Unknown recall filter type")
RECALL_FILTER_DIRECT_ACCESSORS(FXReturn, tTypes::eFXReturnSafeType, mStageBoxFilter.mFXReturn, 6,
                               FXReturnSafeTypeEnabled(item), "Unknown recall filter type")
RECALL_FILTER_DIRECT_ACCESSORS(MIDIStrip, tTypes::eMIDIStripSafeType, mSurfaceFilter.mMIDIStrip, 2,
                               MIDISafeTypeEnabled(item), "Unknown MIDIStrip safe type %d")
#undef RECALL_FILTER_DIRECT_ACCESSORS

void cRecallSceneSafesTableModelBase::SetDCAData(tTypes::eDCASafeType item, UBYTE dca, bool value)
{
    CheckColumns(4, "Recall filter does not match switch");
    // The table's DCAs are elements 0 to 23; 24 on hold the mute groups.
    if (bool* flag = dca < kMuteGroupElement
                         ? RecallSceneSafesTableModelBaseLocal::Flag(mStageBoxFilter.mDCA, dca, int(item))
                         : nullptr)
        *flag = value;
    else
        QZ_ERROR("Unknown recall filter type");
}

bool cRecallSceneSafesTableModelBase::GetDCAData(tTypes::eDCASafeType item, UBYTE dca) const
{
    CheckColumns(4, "Recall filter does not match switch");
    // Disabled kinds answer false without a lookup, so the error further down is kept for enabled
    // kinds with a bad number.
    if (!DCASafeTypeEnabled(item))
        return false;
    // Flag wants a non-const array, hence the cast. The record is only read.
    auto& records = const_cast<cRecallSceneSafesTableModelBase*>(this)->mStageBoxFilter.mDCA;
    if (bool* flag = RecallSceneSafesTableModelBaseLocal::Flag(records, dca, int(item)))
        return *flag;
    QZ_ERROR("Unknown recall filter type");
    return false;
}

// Mute groups have no array of their own and share the DCA array from element 24 up. Mute group 3,
// kind 1, becomes element 27, byte 2; the last group, 7, is element 31.
void cRecallSceneSafesTableModelBase::SetMuteGroupData(tTypes::eMuteGroupSafeType item, UBYTE group, bool value)
{
    CheckColumns(2, "SetMuteGroupData() Recall filter does not match switch");
    const int kind = int(item);
    // The group limit of 8 matters as much as the kind, since the group is added to 24 with no
    // further bound check on the sum.
    if (kind < 0 || kind > 1 || group >= 8) {
        QZ_ERROR("Unknown recall filter type");
        return;
    }
    // Assigns in the DCA assigns byte, mute in the DCA mute byte.
    mStageBoxFilter.mDCA[kMuteGroupElement + group].mFlag[kind == 0 ? 0 : 2] = value;
}

bool cRecallSceneSafesTableModelBase::GetMuteGroupData(tTypes::eMuteGroupSafeType item, UBYTE group) const
{
    CheckColumns(2, "SetMuteGroupData() Recall filter does not match switch");
    if (!MuteGroupSafeTypeEnabled(item))
        return false;
    const int kind = int(item);
    if (kind < 0 || kind > 1 || group >= 8) {
        QZ_ERROR("Unknown recall filter type");
        return false;
    }
    // Must use the same element and byte arithmetic as SetMuteGroupData, or a cell would show a
    // flag other than the one it edits.
    return mStageBoxFilter.mDCA[kMuteGroupElement + group].mFlag[kind == 0 ? 0 : 2];
}

// ---- arrays indexed directly -----------------------------------------------------

void cRecallSceneSafesTableModelBase::SetSoftkeyData(UBYTE key, bool value)
{
    // A key beyond the array is ignored without a log line, unlike the accessors that take a kind.
    if (key < cSurfaceSceneSafesOrRecallFilter::kSoftKeys)
        mSurfaceFilter.mSoftKey[key] = value;
}

bool cRecallSceneSafesTableModelBase::GetSoftkeyData(UBYTE key) const
{
    // The range test comes first and short-circuits, so the array is not touched for a key that is
    // too large.
    return key < cSurfaceSceneSafesOrRecallFilter::kSoftKeys && mSurfaceFilter.mSoftKey[key];
}

void cRecallSceneSafesTableModelBase::SetIPControllerData(tTypes::eIPControllerSafeType item, UBYTE slot, bool value)
{
    const int kind = int(item);
    if (kind < 0 || kind > 3) {
        QZ_ERROR("Unhandled eIPControllerSafeType in SetIPControllerData %d", kind);
        return;
    }
    if (slot >= sIPControllersSceneSafeRecallFilter::kPerType)
        return;
    // Kinds 0 and 1 belong to the mix rack's record, 2 and 3 to the surface's. Inside either
    // record the flags form two runs of kPerType, one for each of its kinds, and kind % 2 picks
    // the run. Kind 3, slot 1, is therefore the surface record's flag kPerType + 1.
    sIPControllersSceneSafeRecallFilter& record = kind < 2 ? mStageBoxFilter.mIPControllers : mSurfaceFilter.mIPControllers;
    record.mFlag[(kind % 2) * sIPControllersSceneSafeRecallFilter::kPerType + slot] = value;
}

bool cRecallSceneSafesTableModelBase::GetIPControllerData(tTypes::eIPControllerSafeType item, UBYTE slot) const
{
    const int kind = int(item);
    if (kind < 0 || kind > 3) {
        QZ_ERROR("Unhandled eIPControllerSafeType in GetIPControllerData %d", kind);
        return false;
    }
    // The slot test is needed because a slot of kPerType or more would run on into the other
    // kind's flags, or past the end of the record.
    if (slot >= sIPControllersSceneSafeRecallFilter::kPerType || !IPControllerSafeTypeEnabled(item))
        return false;
    const sIPControllersSceneSafeRecallFilter& record =
        kind < 2 ? mStageBoxFilter.mIPControllers : mSurfaceFilter.mIPControllers;
    return record.mFlag[(kind % 2) * sIPControllersSceneSafeRecallFilter::kPerType + slot];
}

// The preamp accessors from here on address the socket itself, not a channel. Each preamp record
// keeps its flag in byte 0, and a number past the array is ignored on writing and false on
// reading.
void cRecallSceneSafesTableModelBase::SetStageBoxMicPreData(UBYTE preamp, bool value)
{
    if (preamp < cStageBoxSceneSafesOrRecallFilter::kPreamps)
        mStageBoxFilter.mPreamp[preamp].mFlag[0] = value;
}
bool cRecallSceneSafesTableModelBase::GetStageBoxMicPreData(UBYTE preamp) const
{
    return preamp < cStageBoxSceneSafesOrRecallFilter::kPreamps && mStageBoxFilter.mPreamp[preamp].mFlag[0];
}
void cRecallSceneSafesTableModelBase::SetSurfaceMicPreData(UBYTE preamp, bool value)
{
    if (preamp < cSurfaceSceneSafesOrRecallFilter::kSurfacePreamps)
        mSurfaceFilter.mSurfacePreamp[preamp].mFlag[0] = value;
}
bool cRecallSceneSafesTableModelBase::GetSurfaceMicPreData(UBYTE preamp) const
{
    return preamp < cSurfaceSceneSafesOrRecallFilter::kSurfacePreamps && mSurfaceFilter.mSurfacePreamp[preamp].mFlag[0];
}
void cRecallSceneSafesTableModelBase::SetStageBoxCorvexMicPreData(UBYTE input, bool value)
{
    if (input < cStageBoxSceneSafesOrRecallFilter::kPreamps)
        mStageBoxFilter.mExpanderPreamp[input].mFlag[0] = value;
}
bool cRecallSceneSafesTableModelBase::GetStageBoxCorvexMicPreData(UBYTE input) const
{
    return input < cStageBoxSceneSafesOrRecallFilter::kPreamps && mStageBoxFilter.mExpanderPreamp[input].mFlag[0];
}
void cRecallSceneSafesTableModelBase::SetSurfaceCorvexMicPreData(UBYTE input, bool value)
{
    // The surface's expander inputs have their own limit, kExpanderPreamps, separate from the
    // kSurfacePreamps that bounds its built-in ones.
    if (input < cSurfaceSceneSafesOrRecallFilter::kExpanderPreamps)
        mSurfaceFilter.mExpanderPreamp[input].mFlag[0] = value;
}
bool cRecallSceneSafesTableModelBase::GetSurfaceCorvexMicPreData(UBYTE input) const
{
    return input < cSurfaceSceneSafesOrRecallFilter::kExpanderPreamps && mSurfaceFilter.mExpanderPreamp[input].mFlag[0];
}

// ---- others ----------------------------------------------------------------------

void cRecallSceneSafesTableModelBase::SetOtherData(tTypes::eStageBoxOtherSafeType item, bool value)
{
    // The mix rack's other kinds are stored in enum order, so the kind is the byte. The surface
    // overload below needs a lookup table instead.
    const int kind = int(item);
    if (kind >= 0 && kind < sStageBoxOtherSceneSafeRecallFilter::eCount)
        mStageBoxFilter.mOther.mFlag[kind] = value;
    else
        QZ_ERROR("Unknown Other safe type %d", kind);
    // These flags belong to switches and not to table cells, so listeners learn of a change
    // through this signal and not through dataChanged.
    emit OtherSafeChanged();
}

void cRecallSceneSafesTableModelBase::SetOtherData(tTypes::eSurfaceOtherSafeType item, bool value)
{
    const int kind = int(item);
    // The literal 9 is the length of kSurfaceOtherByte and has to change with it. Kind 0 lands in
    // byte 2, and kind 3 in byte 0.
    if (kind >= 0 && kind < 9)
        mSurfaceFilter.mOther.mFlag[RecallSceneSafesTableModelBaseLocal::kSurfaceOtherByte[kind]] = value;
    else
        QZ_ERROR("Unknown Other safe type %d", kind);
    emit OtherSafeChanged();
}

bool cRecallSceneSafesTableModelBase::GetOtherData(tTypes::eStageBoxOtherSafeType item) const
{
    const int kind = int(item);
    if (kind >= 0 && kind < sStageBoxOtherSceneSafeRecallFilter::eCount)
        return mStageBoxFilter.mOther.mFlag[kind];
    QZ_ERROR("Unknown Other safe type %d", kind);
    return false;
}

bool cRecallSceneSafesTableModelBase::GetOtherData(tTypes::eSurfaceOtherSafeType item) const
{
    const int kind = int(item);
    // Goes through the same table as the setter, so both reach the same byte.
    if (kind >= 0 && kind < 9)
        return mSurfaceFilter.mOther.mFlag[RecallSceneSafesTableModelBaseLocal::kSurfaceOtherByte[kind]];
    QZ_ERROR("Unknown Other safe type %d", kind);
    return false;
}

// ---- the recall filter of the scene received ---------------------------------------

cRecallSceneSafesTableModel::cRecallSceneSafesTableModel(QObject* parent, cSceneManagerIntermediateClient* client)
    : cRecallSceneSafesTableModelBase(parent),
      mClient(client ? client
                     : (cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()
                                                        : nullptr))
{
    // Without a client, neither passed in nor found through the holder, the model still works as a
    // plain local filter that nothing refreshes.
    if (mClient) {
        // Queued, so the slot runs later from the event loop and copies whatever the client holds
        // at that moment, which may be newer than the filter that raised the signal.
        connect(mClient, &cSceneManagerIntermediateClient::StageBoxSceneRecallFilterReceived, this,
                &cRecallSceneSafesTableModel::StageBoxSceneRecallFilterReceived, Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::SurfaceSceneRecallFilterReceived, this,
                &cRecallSceneSafesTableModel::SurfaceSceneRecallFilterReceived, Qt::QueuedConnection);
    }
}

// The scene number is not used, because the client's intermediate data is taken as the current
// filter. The assignment replaces the whole mix-rack record, including edits made in this copy
// since the last one, and leaves the surface record alone.
void cRecallSceneSafesTableModel::StageBoxSceneRecallFilterReceived(UWORD)
{
    if (mClient && mClient->GetStageBoxIntermediateData())
        mStageBoxFilter = mClient->GetStageBoxIntermediateData()->GetStageBoxRecallFilter();
    AnnounceWholeTable();
}

// The surface half arrives by its own signal, so between the two slots the model can briefly hold
// records from two different scenes.
void cRecallSceneSafesTableModel::SurfaceSceneRecallFilterReceived(UWORD)
{
    if (mClient && mClient->GetSurfaceIntermediateData())
        mSurfaceFilter = mClient->GetSurfaceIntermediateData()->GetSurfaceRecallFilter();
    AnnounceWholeTable();
}
