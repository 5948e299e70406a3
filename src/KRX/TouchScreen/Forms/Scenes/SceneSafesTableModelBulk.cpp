// The safes table model's work on more than one cell: the row and column
// headers with their any-set flags, the toggles of whole rows and columns
// from header touches, setting or clearing whole types, and the "any" queries
// behind the forms' type indicators.
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableModelBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <QCoreApplication>
#include <QStringList>

using tSafes = cSceneSafesTypes;

namespace SceneSafesBulkLocal {
// Fixed object counts for the loops below. Input rows, softkeys and IP controller slots have no
// constant here because their counts are read at run time, so a loop over those has to ask for the
// current number.
constexpr int kBulkFXSends = 16;
// One FX return row stands for two channels, so this must stay half of kBulkFXReturnChannels: row
// 15, the last, covers channels 30 and 31.
constexpr int kBulkFXReturnRows = 16;
constexpr int kBulkFXReturnChannels = 32;
constexpr int kBulkDCAs = 24;
constexpr int kBulkMIDIStrips = 32;
constexpr int kBulkFXUnits = 16;
constexpr int kBulkMuteGroups = 8;
// Upper bound of the mix numbers to scan, not the number of mixes in use. Loops that run to this
// limit filter each number through ChannelIsValid.
constexpr int kBulkMixNumbers = 64;
// These two counts come from the enums, so a new stage box or surface item is picked up by
// SetAllOtherSafes and GetAnySafe without an edit here.
constexpr int kBulkStageBoxOthers = tSafes::NUMBER_OF_STAGEBOX_OTHER_SAFE_TYPES;
constexpr int kBulkSurfaceOthers = tSafes::NUMBER_OF_SURFACE_OTHER_SAFE_TYPES;
} // namespace SceneSafesBulkLocal

using namespace SceneSafesBulkLocal;

// ---- headers -------------------------------------------------------------

QVariant cSceneSafesTableModelBase::Header(const QString& label, bool flag) const
{
    // A header value is a list of two strings, the label and then "1" or "0" for the flag.
    // Whatever draws the header has to unpack both, so the order and the count of the entries are
    // part of the contract with it.
    return QVariant(QStringList{label, QString::number(flag)});
}

// The number is printed as given, so callers pass it one-based: input channel 0 is passed as 1.
// Type name and number are separate placeholders so that a translation can reorder them.
QVariant cSceneSafesTableModelBase::RowHeader(eChannelStripType type, bool stereoPrefix, int number, bool flag) const
{
    return Header(tr("%1 %2", "Table row label - %1:Channel type, %2:Channel number")
                      .arg(cProjectUIUtility::GetChannelTypeFullName(type, stereoPrefix))
                      .arg(number),
                  flag);
}

// The count must be the length of the map passed with it, since it is the only guard on the array
// access. The label is translated on each call, so a language change shows up the next time the
// header is read.
QVariant cSceneSafesTableModelBase::ColumnHeader(const sColumn* map, int count, int section, bool flag) const
{
    if (section < 0 || section >= count)
        return QVariant();
    return Header(QCoreApplication::translate("Scene Safes Table Header Labels", map[section].mLabel), flag);
}

QVariant cSceneSafesTableModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the display role carries data; other roles get an invalid QVariant, which leaves the
    // view to its defaults.
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (mSafeType) {
    case ST_INPUT: return InputHeaderData(section, orientation, role);
    case ST_FX_SEND: return FXSendHeaderData(section, orientation, role);
    case ST_FX_RETURN: return FXReturnHeaderData(section, orientation, role);
    case ST_MIX: return MixHeaderData(section, orientation, role);
    case ST_DCA: return DCAHeaderData(section, orientation, role);
    case ST_SOFTKEY: return SoftkeyHeaderData(section, orientation, role);
    case ST_MIDI_STRIP: return MIDIStripHeaderData(section, orientation, role);
    case ST_FX: return FXHeaderData(section, orientation, role);
    case ST_MUTE_GROUP: return MuteGroupHeaderData(section, orientation, role);
    case ST_IP_CONTROLLER: return IPControllerHeaderData(section, orientation, role);
    // Safe types without a case here, such as the stage box and surface others, have no table
    // headers.
    default: return QVariant();
    }
}

QVariant cSceneSafesTableModelBase::InputHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= InputRowCount())
            return QVariant();
        // Rows are not channel numbers: the row has to be converted before any data access, and
        // the label uses the converted channel plus one.
        const int channel = GetInputChannelFromRow(section);
        // Both loops in this method stop at the first set flag, because the header only tells
        // whether there is one, not how many.
        bool any = false;
        for (int item = 0; item < tSafes::NUMBER_OF_INPUT_SAFE_TYPES && !any; ++item)
            any = GetInputData(tSafes::eInputSafeType(item), UBYTE(channel));
        return RowHeader(eInputChannelStrip, false, channel + 1, any);
    }
    if (section < 0 || section >= InputColumnCount())
        return QVariant();
    // The column position is not the item number. The map translates one into the other, so
    // reordering columns means reordering the map and nothing else.
    const auto item = tSafes::eInputSafeType(INPUT_SAFE_MAP[section].mItem);
    bool any = false;
    // A disabled item keeps its flag at 0 without its channels being looked at.
    if (InputSafeTypeEnabled(item))
        for (int channel = 0; channel < kInputChannels && !any; ++channel)
            if (!(channel % 2) || !GetInputChannelIsStereo(channel))
                any = GetInputData(item, UBYTE(channel));
    return ColumnHeader(INPUT_SAFE_MAP, 16, section, any);
}

QVariant cSceneSafesTableModelBase::FXSendHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= FXSendRowCount())
            return QVariant();
        // Mono sends fill the first rows and stereo sends follow, each group numbered from 1. With
        // 4 mono sends, section 3 is mono send 4 and section 5 is stereo send 5 - 4 + 1 = 2. The
        // data is still addressed by the plain section number, without regard to the group.
        const int monoSends = MixerConfiguration().mNumberOfMonoFXSends;
        const bool any = GetAnyOfAllSafeTypeForChannel(ST_FX_SEND, 5, UBYTE(section));
        return section < monoSends ? RowHeader(eMonoFXSendChannelStrip, true, section + 1, any)
                                   : RowHeader(eStereoFXSendChannelStrip, true, section - monoSends + 1, any);
    }
    if (section < 0 || section >= FXSendColumnCount())
        return QVariant();
    const auto item = tSafes::eFXSendSafeType(FX_SEND_SAFE_MAP[section].mItem);
    bool any = false;
    if (FXSendSafeTypeEnabled(item))
        for (int send = 0; send < kBulkFXSends && !any; ++send)
            any = GetFXSendData(item, UBYTE(send));
    return ColumnHeader(FX_SEND_SAFE_MAP, 5, section, any);
}

QVariant cSceneSafesTableModelBase::FXReturnHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= kBulkFXReturnRows)
            return QVariant();
        // The flag is read from the even channel of the pair, so row 3 looks at channel 6. The
        // column flag further down looks at all 32 channels instead.
        return RowHeader(eFXReturnChannelStrip, false, section + 1,
                         GetAnyOfAllSafeTypeForChannel(ST_FX_RETURN, 6, UBYTE(2 * section)));
    }
    if (section < 0 || section >= FXReturnColumnCount())
        return QVariant();
    const auto item = tSafes::eFXReturnSafeType(FX_RETURN_SAFE_MAP[section].mItem);
    bool any = false;
    if (FXReturnSafeTypeEnabled(item))
        for (int channel = 0; channel < kBulkFXReturnChannels && !any; ++channel)
            any = GetFXReturnData(item, UBYTE(channel));
    return ColumnHeader(FX_RETURN_SAFE_MAP, 6, section, any);
}

QVariant cSceneSafesTableModelBase::MixHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= MixRowCount())
            return QVariant();
        // A row can lack a mix output, which shows as a negative number. It has to be caught
        // before the cast to UBYTE, which would turn -1 into 255.
        const int mix = ConvertRowToMixOutputNumber(section);
        if (mix < 0)
            return QVariant();
        const bool any = GetAnyOfAllSafeTypeForChannel(ST_MIX, 13, UBYTE(mix));
        // The label comes from the strip key rather than the mix number, since the number within a
        // strip type differs from the position in the mix list. Main strips are named by
        // description and get no number.
        const sChannelStripKey key = MixerConfiguration().GetChannelStripKeyFromMixNumber(UBYTE(mix));
        if (key.mType == eMainChannelStrip)
            return Header(cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber), any);
        return RowHeader(key.mType, true, key.mNumber + 1, any);
    }
    if (section < 0 || section >= MixColumnCount())
        return QVariant();
    const auto item = tSafes::eMixSafeType(MIX_SAFE_MAP[section].mItem);
    bool any = false;
    // The scan covers the whole mix number range, so each number is checked for validity first.
    // The order of the two conditions matters for cost only: GetAnyOfTypeSafe then runs just for
    // real mixes.
    if (MixSafeTypeEnabled(item))
        for (int mix = 0; mix < kBulkMixNumbers && !any; ++mix)
            any = ChannelIsValid(ST_MIX, UBYTE(mix)) && GetAnyOfTypeSafe(ST_MIX, UBYTE(item), UBYTE(mix));
    return ColumnHeader(MIX_SAFE_MAP, 13, section, any);
}

QVariant cSceneSafesTableModelBase::DCAHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= kBulkDCAs)
            return QVariant();
        return RowHeader(eDCAChannelStrip, true, section + 1, GetAnyOfAllSafeTypeForChannel(ST_DCA, 4, UBYTE(section)));
    }
    if (section < 0 || section >= DCAColumnCount())
        return QVariant();
    const auto item = tSafes::eDCASafeType(DCA_SAFE_MAP[section].mItem);
    // The enabled test comes first, so a disabled item shows 0 whatever its stored flags are, and
    // the scan over the DCAs is skipped.
    return ColumnHeader(DCA_SAFE_MAP, 4, section,
                        DCASafeTypeEnabled(item) && GetAnyOfAllSafeTypeType(ST_DCA, UBYTE(item), kBulkDCAs));
}

QVariant cSceneSafesTableModelBase::MuteGroupHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= kBulkMuteGroups)
            return QVariant();
        return Header(QString("Mute Group %1").arg(section + 1),
                      GetAnyOfAllSafeTypeForChannel(ST_MUTE_GROUP, 2, UBYTE(section)));
    }
    if (section < 0 || section >= MuteGroupColumnCount())
        return QVariant();
    const auto item = tSafes::eMuteGroupSafeType(MUTE_GROUP_SAFE_MAP[section].mItem);
    return ColumnHeader(MUTE_GROUP_SAFE_MAP, 2, section,
                        MuteGroupSafeTypeEnabled(item) &&
                            GetAnyOfAllSafeTypeType(ST_MUTE_GROUP, UBYTE(item), kBulkMuteGroups));
}

QVariant cSceneSafesTableModelBase::MIDIStripHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= kBulkMIDIStrips)
            return QVariant();
        return RowHeader(eMIDIChannelStrip, true, section + 1,
                         GetAnyOfAllSafeTypeForChannel(ST_MIDI_STRIP, 2, UBYTE(section)));
    }
    if (section < 0 || section >= MIDIStripColumnCount())
        return QVariant();
    const auto item = tSafes::eMIDIStripSafeType(MIDISTRIP_SAFE_MAP[section].mItem);
    return ColumnHeader(MIDISTRIP_SAFE_MAP, 2, section,
                        MIDISafeTypeEnabled(item) &&
                            GetAnyOfAllSafeTypeType(ST_MIDI_STRIP, UBYTE(item), kBulkMIDIStrips));
}

QVariant cSceneSafesTableModelBase::FXHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= kBulkFXUnits)
            return QVariant();
        return Header(tr("%1 %2", "Table row label - %1:Channel type, %2:Channel number")
                          .arg(QCoreApplication::translate("cUICommonTr", "FX"))
                          .arg(section + 1),
                      GetAnyOfAllSafeTypeForChannel(ST_FX, 2, UBYTE(section)));
    }
    if (section < 0 || section >= FXColumnCount())
        return QVariant();
    // FX items have no enabled test here, unlike the other mapped types, so the column flag
    // depends on the stored data alone.
    return ColumnHeader(FX_SAFE_MAP, 2, section,
                        GetAnyOfAllSafeTypeType(ST_FX, UBYTE(FX_SAFE_MAP[section].mItem), kBulkFXUnits));
}

QVariant cSceneSafesTableModelBase::IPControllerHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        // The slot count is a member and not a constant, so the number of valid rows follows the
        // model's current configuration. The same member bounds the column scan below.
        if (section < 0 || section >= mNumberOfIPControllerSlots)
            return QVariant();
        return Header(tr("%1", "Table row label - %1:IP Device Number").arg(section + 1),
                      GetAnyOfAllSafeTypeForChannel(ST_IP_CONTROLLER, 4, UBYTE(section)));
    }
    if (section < 0 || section >= IPControllerColumnCount())
        return QVariant();
    const auto item = tSafes::eIPControllerSafeType(IP_CONTROLLER_SAFE_MAP[section].mItem);
    return ColumnHeader(IP_CONTROLLER_SAFE_MAP, 4, section,
                        IPControllerSafeTypeEnabled(item) &&
                            GetAnyOfAllSafeTypeType(ST_IP_CONTROLLER, UBYTE(item), mNumberOfIPControllerSlots));
}

QVariant cSceneSafesTableModelBase::SoftkeyHeaderData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= mNumberOfSoftkeys)
            return QVariant();
        // A softkey has a single flag, so the row's flag is that flag itself and no scan over
        // items is needed.
        return Header(tr("Soft %1", "Table row label").arg(section + 1), GetSoftkeyData(UBYTE(section)));
    }
    // The softkey table has one column, which has no map entry; its label and bounds are handled
    // here directly.
    if (section != 0)
        return QVariant();
    return Header(tr("Softkey", "Table header label"), GetAnyOfAllSafeTypeType(ST_SOFTKEY, 0, UBYTE(mNumberOfSoftkeys)));
}

// ---- toggles ---------------------------------------------------------------

void cSceneSafesTableModelBase::AnnounceColumn(int section)
{
    const int rows = rowCount();
    // An empty table is skipped, because rows - 1 would be -1 and createIndex would then give an
    // index that is not valid. The empty role list tells views that any role may have changed.
    if (rows > 0)
        emit dataChanged(createIndex(0, section), createIndex(rows - 1, section), {});
}

void cSceneSafesTableModelBase::AnnounceRow(int section)
{
    const int columns = columnCount();
    if (columns > 0)
        emit dataChanged(createIndex(section, 0), createIndex(section, columns - 1), {});
}

// Maps a type to its change signal, for code that handles types generically. The two other types
// share one signal, so a receiver cannot tell from it which of them changed.
void cSceneSafesTableModelBase::EmitTypeSignal(eSafeType type)
{
    switch (type) {
    case ST_INPUT: emit InputSafeChanged(); break;
    case ST_FX_SEND: emit FXSendSafeChanged(); break;
    case ST_FX_RETURN: emit FXReturnSafeChanged(); break;
    case ST_MIX: emit MixSafeChanged(); break;
    case ST_DCA: emit DCASafeChanged(); break;
    case ST_SOFTKEY: emit SoftkeySafeChanged(); break;
    case ST_MIDI_STRIP: emit MIDIStripSafeChanged(); break;
    case ST_FX: emit FXSafeChanged(); break;
    case ST_STAGEBOX_OTHER:
    case ST_SURFACE_OTHER: emit OtherSafeChanged(); break;
    case ST_MUTE_GROUP: emit MuteGroupSafeChanged(); break;
    case ST_IP_CONTROLLER: emit IPControllerSafeChanged(); break;
    }
}

void cSceneSafesTableModelBase::HorizontalHeaderClicked(int Section)
{
    // The reset brackets the whole toggle. A column toggle can also change the flags in the row
    // headers, which a dataChanged for the column does not cover; the reset makes views read
    // headers and cells again. The called handlers must not start a reset of their own, since
    // resets do not nest.
    beginResetModel();
    // This check protects the handlers, which index their column maps with the section and do not
    // test it themselves.
    if (Section >= 0 && Section < columnCount()) {
        switch (mSafeType) {
        case ST_INPUT: InputHorizontalHeaderClicked(Section); break;
        case ST_FX_SEND: FXSendHorizontalHeaderClicked(Section); break;
        case ST_FX_RETURN: FXReturnHorizontalHeaderClicked(Section); break;
        case ST_MIX: MixHorizontalHeaderClicked(Section); break;
        case ST_DCA: DCAHorizontalHeaderClicked(Section); break;
        case ST_SOFTKEY: SoftkeyHorizontalHeaderClicked(Section); break;
        case ST_MIDI_STRIP: MIDIStripHorizontalHeaderClicked(Section); break;
        case ST_FX: FXHorizontalHeaderClicked(Section); break;
        case ST_MUTE_GROUP: MuteGroupHorizontalHeaderClicked(Section); break;
        case ST_IP_CONTROLLER: IPControllerHorizontalHeaderClicked(Section); break;
        default: break;
        }
    }
    endResetModel();
}

bool cSceneSafesTableModelBase::SetInputPreampFromRow(int fromRow, bool value)
{
    bool any = false;
    const int rows = InputRowCount();
    // The compound assignment calls SetMicPreData for every row, even after one has returned true.
    // Writing it with a short-circuiting || would stop the updates at the first success.
    for (int row = fromRow; row < rows; ++row)
        any |= SetMicPreData(sChannelStripKey(eInputChannelStrip, UBYTE(GetInputChannelFromRow(row))), value);
    return any;
}

void cSceneSafesTableModelBase::InputHorizontalHeaderClicked(int section)
{
    const auto item = tSafes::eInputSafeType(INPUT_SAFE_MAP[section].mItem);
    AnnounceColumn(section);
    // The preamp column needs its own path because a channel may have no valid mic pre. The first
    // row that reports a valid one is the reference, and its inverse is written from that row
    // down. If rows 0 and 1 are not valid and row 2 is set, rows 2 to the end are cleared. With no
    // valid row, nothing is written, but the signal still goes out.
    if (item == kPreampItem) {
        const int rows = InputRowCount();
        for (int row = 0; row < rows; ++row) {
            bool valid = false;
            const bool reference =
                GetMicPreData(sChannelStripKey(eInputChannelStrip, UBYTE(GetInputChannelFromRow(row))), valid);
            if (valid) {
                SetInputPreampFromRow(row, !reference);
                break;
            }
        }
    } else {
        // Channel 0 decides for the whole column. The new value is taken once, before the loop
        // overwrites that channel, so a mixed column becomes uniform: if channel 0 is clear, the
        // column ends up set, even if the other channels were set already.
        const bool value = !GetInputData(item, 0);
        for (int channel = 0; channel < kInputChannels; ++channel)
            SetInputData(item, UBYTE(channel), value);
    }
    emit InputSafeChanged();
}

void cSceneSafesTableModelBase::MixHorizontalHeaderClicked(int section)
{
    const auto item = tSafes::eMixSafeType(MIX_SAFE_MAP[section].mItem);
    const sMixerConfigurationSettings& mixer = MixerConfiguration();
    const int mixes = mixer.GetNumberOfMixes();
    AnnounceColumn(section);
    if (item == kPreampItem) {
        int first = -1;
        bool reference = false;
        // A stereo mix occupies two numbers, so the step is 2 there and the loop lands on the
        // first of each pair. If mixes 0 and 1 are mono and 2 is stereo, it visits 0, 1, 2 and 4.
        // The search ends at the first mix with a valid mic pre, which then serves as the
        // reference.
        for (int mix = 0; mix < mixes && first < 0; mix += mixer.IsMixChannelStereo(UBYTE(mix)) ? 2 : 1) {
            bool valid = false;
            reference = GetMicPreData(mixer.GetChannelStripKeyFromMixNumber(UBYTE(mix)), valid);
            if (valid)
                first = mix;
        }
        // Mixes before the reference have already been found to have no valid mic pre, so writing
        // starts at the reference itself.
        if (first >= 0)
            for (int mix = first; mix < mixes; mix += mixer.IsMixChannelStereo(UBYTE(mix)) ? 2 : 1)
                SetMicPreData(mixer.GetChannelStripKeyFromMixNumber(UBYTE(mix)), !reference);
    } else {
        // Mix 0 is the reference for the ordinary items and must be read before the loop writes to
        // it. The loop steps over stereo partners in the same way as the preamp search.
        const bool value = !GetMixData(item, 0);
        for (int mix = 0; mix < mixes; mix += mixer.IsMixChannelStereo(UBYTE(mix)) ? 2 : 1)
            SetMixData(item, UBYTE(mix), value);
    }
    emit MixSafeChanged();
}

void cSceneSafesTableModelBase::FXSendHorizontalHeaderClicked(int section)
{
    const auto item = tSafes::eFXSendSafeType(FX_SEND_SAFE_MAP[section].mItem);
    AnnounceColumn(section);
    // Send 0 gives the reference for the column. All 16 sends are then written, whatever number of
    // rows the table shows.
    const bool value = !GetFXSendData(item, 0);
    for (int send = 0; send < kBulkFXSends; ++send)
        SetFXSendData(item, UBYTE(send), value);
    emit FXSendSafeChanged();
}

void cSceneSafesTableModelBase::FXReturnHorizontalHeaderClicked(int section)
{
    const auto item = tSafes::eFXReturnSafeType(FX_RETURN_SAFE_MAP[section].mItem);
    AnnounceColumn(section);
    // Works on channels and not rows, so both halves of each return pair are written: 32 writes
    // for 16 rows.
    const bool value = !GetFXReturnData(item, 0);
    for (int channel = 0; channel < kBulkFXReturnChannels; ++channel)
        SetFXReturnData(item, UBYTE(channel), value);
    emit FXReturnSafeChanged();
}

void cSceneSafesTableModelBase::DCAHorizontalHeaderClicked(int section)
{
    const auto item = tSafes::eDCASafeType(DCA_SAFE_MAP[section].mItem);
    AnnounceColumn(section);
    const bool value = !GetDCAData(item, 0);
    for (int dca = 0; dca < kBulkDCAs; ++dca)
        SetDCAData(item, UBYTE(dca), value);
    emit DCASafeChanged();
}

void cSceneSafesTableModelBase::MuteGroupHorizontalHeaderClicked(int section)
{
    const auto item = tSafes::eMuteGroupSafeType(MUTE_GROUP_SAFE_MAP[section].mItem);
    AnnounceColumn(section);
    const bool value = !GetMuteGroupData(item, 0);
    for (int group = 0; group < kBulkMuteGroups; ++group)
        SetMuteGroupData(item, UBYTE(group), value);
    emit MuteGroupSafeChanged();
}

void cSceneSafesTableModelBase::MIDIStripHorizontalHeaderClicked(int section)
{
    const auto item = tSafes::eMIDIStripSafeType(MIDISTRIP_SAFE_MAP[section].mItem);
    AnnounceColumn(section);
    const bool value = !GetMIDIStripData(item, 0);
    for (int strip = 0; strip < kBulkMIDIStrips; ++strip)
        SetMIDIStripData(item, UBYTE(strip), value);
    emit MIDIStripSafeChanged();
}

void cSceneSafesTableModelBase::FXHorizontalHeaderClicked(int section)
{
    const auto item = tSafes::eFXSafeType(FX_SAFE_MAP[section].mItem);
    AnnounceColumn(section);
    const bool value = !GetFXData(item, 0);
    for (int unit = 0; unit < kBulkFXUnits; ++unit)
        SetFXData(item, UBYTE(unit), value);
    emit FXSafeChanged();
}

void cSceneSafesTableModelBase::IPControllerHorizontalHeaderClicked(int section)
{
    const auto item = tSafes::eIPControllerSafeType(IP_CONTROLLER_SAFE_MAP[section].mItem);
    AnnounceColumn(section);
    const bool value = !GetIPControllerData(item, 0);
    // Only slots that exist in the current configuration are written. With no slots the loop does
    // nothing, though the signal is still sent.
    for (int slot = 0; slot < mNumberOfIPControllerSlots; ++slot)
        SetIPControllerData(item, UBYTE(slot), value);
    emit IPControllerSafeChanged();
}

void cSceneSafesTableModelBase::SoftkeyHorizontalHeaderClicked(int section)
{
    AnnounceColumn(section);
    // Softkeys do not follow the first entry as the other columns do. One clear key is enough to
    // set them all, and only a fully set column is cleared. With keys 0 and 1 set and key 2 clear,
    // the first touch sets all three and the second clears them.
    bool all = true;
    for (int key = 0; key < mNumberOfSoftkeys && all; ++key)
        all = GetSoftkeyData(UBYTE(key));
    SetAllSoftkeySafes(!all);
    emit SoftkeySafeChanged();
}

// Toggles one row inside a model reset. In each case the new value is the inverse of one reference
// flag, read before any write, and is then given to every item of the row, so a mixed row becomes
// uniform.
void cSceneSafesTableModelBase::VerticalHeaderClicked(int Section)
{
    beginResetModel();
    if (Section >= 0 && Section < rowCount()) {
        switch (mSafeType) {
        case ST_INPUT: {
            const int channel = GetInputChannelFromRow(Section);
            bool valid = false;
            const bool preamp = GetMicPreData(sChannelStripKey(eInputChannelStrip, UBYTE(channel)), valid);
            // The preamp flag is the reference when the channel has a valid mic pre; otherwise the
            // trim flag takes its place, as the preamp reading means nothing then.
            const bool value = !(valid ? preamp : GetInputData(tSafes::eInputSafeType(kTrimItem), UBYTE(channel)));
            AnnounceRow(Section);
            for (int item = 0; item < tSafes::NUMBER_OF_INPUT_SAFE_TYPES; ++item) {
                SetInputData(tSafes::eInputSafeType(item), UBYTE(channel), value);
                // A stereo row shows one channel but stands for two, so the partner gets the same
                // value. The bound keeps the last channel from reaching past the end of the
                // inputs.
                if (GetInputChannelIsStereo(channel) && channel + 1 < kInputChannels)
                    SetInputData(tSafes::eInputSafeType(item), UBYTE(channel + 1), value);
            }
            emit InputSafeChanged();
            // An input row toggle notifies listeners of the mix safes as well, and the mix row
            // case does the reverse. Keep both signals when changing either case.
            emit MixSafeChanged();
            break;
        }
        case ST_FX_SEND: {
            const bool value = !GetFXSendData(tSafes::eFXSendSafeType(0), UBYTE(Section));
            AnnounceRow(Section);
            SetAllFXSendChannelSafes(UBYTE(Section), value);
            emit FXSendSafeChanged();
            break;
        }
        case ST_FX_RETURN: {
            // Row to channel pair: row 5 reads channel 10 as its reference and writes channels 10
            // and 11.
            const bool value = !GetFXReturnData(tSafes::eFXReturnSafeType(0), UBYTE(2 * Section));
            AnnounceRow(Section);
            SetAllFXReturnChannelSafes(UBYTE(2 * Section), value);
            SetAllFXReturnChannelSafes(UBYTE(2 * Section + 1), value);
            emit FXReturnSafeChanged();
            break;
        }
        case ST_MIX: {
            const int mix = ConvertRowToMixOutputNumber(Section);
            // A row without a mix leaves the switch before anything is written or signalled. It
            // has to be a break and not a return, so that endResetModel is still reached.
            if (mix < 0)
                break;
            bool valid = false;
            const bool preamp = GetMicPreData(MixStripKey(UBYTE(mix)), valid);
            const bool value = !(valid ? preamp : GetMixData(tSafes::eMixSafeType(kTrimItem), UBYTE(mix)));
            AnnounceRow(Section);
            for (int item = 0; item < tSafes::NUMBER_OF_MIX_SAFE_TYPES; ++item)
                SetMixData(tSafes::eMixSafeType(item), UBYTE(mix), value);
            emit MixSafeChanged();
            emit InputSafeChanged();
            break;
        }
        case ST_DCA: {
            const bool value = !GetDCAData(tSafes::eDCASafeType(0), UBYTE(Section));
            AnnounceRow(Section);
            SetAllDCAChannelSafes(UBYTE(Section), value);
            emit DCASafeChanged();
            break;
        }
        case ST_MUTE_GROUP: {
            const bool value = !GetMuteGroupData(tSafes::eMuteGroupSafeType(0), UBYTE(Section));
            AnnounceRow(Section);
            SetAllMuteGroupChannelSafes(UBYTE(Section), value);
            emit MuteGroupSafeChanged();
            break;
        }
        case ST_MIDI_STRIP: {
            const bool value = !GetMIDIStripData(tSafes::eMIDIStripSafeType(0), UBYTE(Section));
            AnnounceRow(Section);
            SetAllMIDIStripChannelSafes(UBYTE(Section), value);
            emit MIDIStripSafeChanged();
            break;
        }
        case ST_FX: {
            const bool value = !GetFXData(tSafes::eFXSafeType(0), UBYTE(Section));
            AnnounceRow(Section);
            SetAllFXChannelSafes(UBYTE(Section), value);
            emit FXSafeChanged();
            break;
        }
        case ST_IP_CONTROLLER: {
            const bool value = !GetIPControllerData(tSafes::eIPControllerSafeType(0), UBYTE(Section));
            AnnounceRow(Section);
            SetAllIPControllerSafes(UBYTE(Section), value);
            emit IPControllerSafeChanged();
            break;
        }
        case ST_SOFTKEY:
            AnnounceRow(Section);
            SetSoftkeyData(UBYTE(Section), !GetSoftkeyData(UBYTE(Section)));
            emit SoftkeySafeChanged();
            break;
        default: break;
        }
    }
    endResetModel();
}

// ---- per object ------------------------------------------------------------

void cSceneSafesTableModelBase::SetAllInputChannelSafes(UBYTE channel, bool value)
{
    // The preamp flag is written by strip key through SetMicPreData, and the loop for the
    // remaining items therefore starts at 1. This sets one channel only; the caller handles a
    // stereo partner, and also the reset and the change signal.
    SetMicPreData(sChannelStripKey(eInputChannelStrip, channel), value);
    for (int item = 1; item < tSafes::NUMBER_OF_INPUT_SAFE_TYPES; ++item)
        SetInputData(tSafes::eInputSafeType(item), channel, value);
}

void cSceneSafesTableModelBase::SetAllMixChannelSafes(UBYTE mixNumber, bool value)
{
    // Same split as for inputs: the mic pre goes through the strip key of the mix, the other items
    // through the loop from 1. Stereo partners are again up to the caller.
    SetMicPreData(MixStripKey(mixNumber), value);
    for (int item = 1; item < tSafes::NUMBER_OF_MIX_SAFE_TYPES; ++item)
        SetMixData(tSafes::eMixSafeType(item), mixNumber, value);
}

void cSceneSafesTableModelBase::SetAllFXChannelSafes(UBYTE unit, bool value)
{
    // This helper and the similar ones below only write flags. They open no reset and emit no type
    // signal themselves, which lets them be called from both the row toggles and SetAllOfSafeType,
    // where a reset is already open.
    for (int item = 0; item < tSafes::NUMBER_OF_FX_SAFE_TYPES; ++item)
        SetFXData(tSafes::eFXSafeType(item), unit, value);
}

void cSceneSafesTableModelBase::SetAllFXSendChannelSafes(UBYTE send, bool value)
{
    for (int item = 0; item < tSafes::NUMBER_OF_FX_SEND_SAFE_TYPES; ++item)
        SetFXSendData(tSafes::eFXSendSafeType(item), send, value);
}

void cSceneSafesTableModelBase::SetAllFXReturnChannelSafes(UBYTE channel, bool value)
{
    for (int item = 0; item < tSafes::NUMBER_OF_FX_RETURN_SAFE_TYPES; ++item)
        SetFXReturnData(tSafes::eFXReturnSafeType(item), channel, value);
}

void cSceneSafesTableModelBase::SetAllDCAChannelSafes(UBYTE dca, bool value)
{
    for (int item = 0; item < tSafes::NUMBER_OF_DCA_SAFE_TYPES; ++item)
        SetDCAData(tSafes::eDCASafeType(item), dca, value);
}

void cSceneSafesTableModelBase::SetAllMuteGroupChannelSafes(UBYTE group, bool value)
{
    for (int item = 0; item < tSafes::NUMBER_OF_MUTE_GROUP_SAFE_TYPES; ++item)
        SetMuteGroupData(tSafes::eMuteGroupSafeType(item), group, value);
}

void cSceneSafesTableModelBase::SetAllMIDIStripChannelSafes(UBYTE strip, bool value)
{
    for (int item = 0; item < tSafes::NUMBER_OF_MIDI_STRIP_SAFE_TYPES; ++item)
        SetMIDIStripData(tSafes::eMIDIStripSafeType(item), strip, value);
}

void cSceneSafesTableModelBase::SetAllIPControllerSafes(UBYTE slot, bool value)
{
    for (int item = 0; item < tSafes::NUMBER_OF_IP_CONTROLLER_SAFE_TYPES; ++item)
        SetIPControllerData(tSafes::eIPControllerSafeType(item), slot, value);
}

void cSceneSafesTableModelBase::SetAllSoftkeySafes(bool value)
{
    // The softkey column toggle uses this directly instead of SetAllOfSafeType, which would begin
    // a second reset inside the running one.
    for (int key = 0; key < mNumberOfSoftkeys; ++key)
        SetSoftkeyData(UBYTE(key), value);
}

void cSceneSafesTableModelBase::SetAllOtherSafes(bool value)
{
    // The item's enum type selects the SetOtherData overload, so the two groups need separate
    // loops and casts although their item numbers both start at 0.
    for (int item = 0; item < kBulkStageBoxOthers; ++item)
        SetOtherData(tSafes::eStageBoxOtherSafeType(item), value);
    for (int item = 0; item < kBulkSurfaceOthers; ++item)
        SetOtherData(tSafes::eSurfaceOtherSafeType(item), value);
}

// ---- whole types -----------------------------------------------------------

void cSceneSafesTableModelBase::SetAll(bool value)
{
    // Walks the enum by value, so a new type is covered only if it lies between ST_INPUT and
    // ST_IP_CONTROLLER. Each type gets its own reset and signal, which is why this method opens no
    // reset around the loop.
    for (int type = ST_INPUT; type <= ST_IP_CONTROLLER; ++type)
        SetAllOfSafeType(eSafeType(type), value);
}

void cSceneSafesTableModelBase::SetAllOfCurrentSafeType(bool value) { SetAllOfSafeType(mSafeType, value); }

void cSceneSafesTableModelBase::SetAllOfSafeType(eSafeType type, bool value)
{
    // From here on every way out has to call endResetModel, including the early return for an
    // unknown type. Do not call this method while another reset of the model is open.
    beginResetModel();
    switch (type) {
    case ST_INPUT: {
        const int rows = InputRowCount();
        for (int row = 0; row < rows; ++row) {
            const int channel = GetInputChannelFromRow(row);
            SetAllInputChannelSafes(UBYTE(channel), value);
            // The table has one row for a stereo pair, so the partner is written here explicitly.
            // With channels 6 and 7 linked, the row for 6 sets both.
            if (GetInputChannelIsStereo(channel) && channel + 1 < kInputChannels)
                SetAllInputChannelSafes(UBYTE(channel + 1), value);
        }
        break;
    }
    case ST_FX_SEND:
        // Bounded by the row count, so only sends that have a row in the table are written.
        for (int send = 0; send < FXSendRowCount(); ++send)
            SetAllFXSendChannelSafes(UBYTE(send), value);
        break;
    case ST_FX_RETURN:
        for (int channel = 0; channel < kBulkFXReturnChannels; ++channel)
            SetAllFXReturnChannelSafes(UBYTE(channel), value);
        break;
    case ST_MIX: {
        const sMixerConfigurationSettings& mixer = MixerConfiguration();
        const int rows = MixRowCount();
        for (int row = 0; row < rows; ++row) {
            const int mix = ConvertRowToMixOutputNumber(row);
            if (mix < 0)
                continue;
            SetAllMixChannelSafes(UBYTE(mix), value);
            // Rows give the first mix of a stereo pair, and the second is set along with it. The
            // bound keeps the partner within the mix number range.
            if (mixer.IsMixChannelStereo(UBYTE(mix)) && mix + 1 < kBulkMixNumbers)
                SetAllMixChannelSafes(UBYTE(mix + 1), value);
        }
        break;
    }
    case ST_DCA:
        for (int dca = 0; dca < kBulkDCAs; ++dca)
            SetAllDCAChannelSafes(UBYTE(dca), value);
        break;
    case ST_MUTE_GROUP:
        for (int group = 0; group < kBulkMuteGroups; ++group)
            SetAllMuteGroupChannelSafes(UBYTE(group), value);
        break;
    case ST_MIDI_STRIP:
        for (int strip = 0; strip < kBulkMIDIStrips; ++strip)
            SetAllMIDIStripChannelSafes(UBYTE(strip), value);
        break;
    case ST_FX:
        for (int unit = 0; unit < kBulkFXUnits; ++unit)
            SetAllFXChannelSafes(UBYTE(unit), value);
        break;
    case ST_IP_CONTROLLER:
        for (int slot = 0; slot < mNumberOfIPControllerSlots; ++slot)
            SetAllIPControllerSafes(UBYTE(slot), value);
        break;
    case ST_SOFTKEY: SetAllSoftkeySafes(value); break;
    // Either type writes both groups, as SetAllOtherSafes does not separate them, and both lead to
    // the same signal.
    case ST_STAGEBOX_OTHER:
    case ST_SURFACE_OTHER: SetAllOtherSafes(value); break;
    default:
        // An unknown type changes nothing: it is logged, the reset is closed to match the begin
        // above, and no signal is sent.
        QZ_ERROR("Unknown Safe Type %d", int(type));
        endResetModel();
        return;
    }
    EmitTypeSignal(type);
    endResetModel();
}

// ---- queries ---------------------------------------------------------------

bool cSceneSafesTableModelBase::GetAllSafe() const
{
    // Does not scan the type: a single flag of the first object answers for all of it. True
    // therefore means that object 0 has its reference item set, whatever the others hold. Inputs
    // and mixes use the trim item, which needs no valid mic pre.
    switch (mSafeType) {
    case ST_INPUT: return GetInputData(tSafes::eInputSafeType(kTrimItem), 0);
    case ST_MIX: return GetMixData(tSafes::eMixSafeType(kTrimItem), 0);
    case ST_FX_SEND: return GetFXSendData(tSafes::eFXSendSafeType(0), 0);
    case ST_FX_RETURN: return GetFXReturnData(tSafes::eFXReturnSafeType(0), 0);
    case ST_DCA: return GetDCAData(tSafes::eDCASafeType(0), 0);
    case ST_MIDI_STRIP: return GetMIDIStripData(tSafes::eMIDIStripSafeType(0), 0);
    case ST_FX: return GetFXData(tSafes::eFXSafeType(0), 0);
    case ST_MUTE_GROUP: return GetMuteGroupData(tSafes::eMuteGroupSafeType(0), 0);
    case ST_IP_CONTROLLER: return GetIPControllerData(tSafes::eIPControllerSafeType(0), 0);
    case ST_SOFTKEY: return GetSoftkeyData(0);
    default: return false;
    }
}

// Only mixes need a check; for other types the caller's channel range is enough. A mix number
// counts if its strip resolves to a channel of mix type that is not an FX send, since FX sends are
// a safe type of their own.
bool cSceneSafesTableModelBase::ChannelIsValid(eSafeType type, UBYTE channel) const
{
    if (type != ST_MIX)
        return true;
    // Each step tolerates a missing manager. While there is no UI manager holder or channel
    // manager, no mix is valid, and the queries that filter through this method report false for
    // ST_MIX.
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    cChannel* mix = channels ? channels->GetChannel(MixStripKey(channel)) : nullptr;
    return mix && mix->GetChannelType() == cChannel::eMix && !mix->IsFXSend();
}

// Reads one flag for the generic queries, which know types only by number. Softkeys ignore the
// item and the two other types ignore the channel, so callers pass a count of 1 for the unused
// dimension.
bool cSceneSafesTableModelBase::GetAnyOfTypeSafe(eSafeType type, UBYTE item, UBYTE channel) const
{
    switch (type) {
    case ST_INPUT:
        // The second half of a stereo pair reports false, so a flag left on a partner that has no
        // row of its own cannot light an indicator. With 6 and 7 linked, channel 7 always answers
        // false.
        if ((channel % 2) && GetInputChannelIsStereo(channel))
            return false;
        return GetInputData(tSafes::eInputSafeType(item), channel);
    case ST_FX_SEND: return GetFXSendData(tSafes::eFXSendSafeType(item), channel);
    case ST_FX_RETURN: return GetFXReturnData(tSafes::eFXReturnSafeType(item), channel);
    case ST_DCA: return GetDCAData(tSafes::eDCASafeType(item), channel);
    case ST_MIDI_STRIP: return GetMIDIStripData(tSafes::eMIDIStripSafeType(item), channel);
    case ST_FX: return GetFXData(tSafes::eFXSafeType(item), channel);
    case ST_MUTE_GROUP: return GetMuteGroupData(tSafes::eMuteGroupSafeType(item), channel);
    case ST_IP_CONTROLLER: return GetIPControllerData(tSafes::eIPControllerSafeType(item), channel);
    case ST_SOFTKEY: return GetSoftkeyData(channel);
    case ST_MIX: {
        const int row = ConvertMixOutputNumberToRowNumber(channel);
        // A mix counts only if it has a row in the table and MixData gives a display value for the
        // item. The row test comes first because a mix without a row has no cell to ask about.
        if (row < 0 || row >= MixRowCount() || !MixData(row, item, Qt::DisplayRole).isValid())
            return false;
        return GetMixData(tSafes::eMixSafeType(item), channel);
    }
    case ST_STAGEBOX_OTHER: return GetOtherData(tSafes::eStageBoxOtherSafeType(item));
    case ST_SURFACE_OTHER: return GetOtherData(tSafes::eSurfaceOtherSafeType(item));
    default: return false;
    }
}

bool cSceneSafesTableModelBase::GetAnyOfAllSafeType(eSafeType type, UBYTE itemCount, UBYTE channelCount) const
{
    // Tries each item with each channel and stops at the first hit, so the full cost arises only
    // when nothing is set: 16 items by 128 channels is 2048 reads for inputs. A count of zero
    // gives false.
    for (int item = 0; item < itemCount; ++item)
        for (int channel = 0; channel < channelCount; ++channel)
            if (ChannelIsValid(type, UBYTE(channel)) && GetAnyOfTypeSafe(type, UBYTE(item), UBYTE(channel)))
                return true;
    return false;
}

bool cSceneSafesTableModelBase::GetAnyOfAllSafeTypeForChannel(eSafeType type, UBYTE itemCount, UBYTE channel) const
{
    // Does not test the channel with ChannelIsValid, unlike the two queries beside it. For mixes
    // the caller must pass a number that came from a table row.
    for (int item = 0; item < itemCount; ++item)
        if (GetAnyOfTypeSafe(type, UBYTE(item), channel))
            return true;
    return false;
}

bool cSceneSafesTableModelBase::GetAnyOfAllSafeTypeType(eSafeType type, UBYTE item, UBYTE channelCount) const
{
    // The column counterpart: the item is fixed and the channels vary. An empty range, such as no
    // softkeys or no IP slots, gives false.
    for (int channel = 0; channel < channelCount; ++channel)
        if (ChannelIsValid(type, UBYTE(channel)) && GetAnyOfTypeSafe(type, item, UBYTE(channel)))
            return true;
    return false;
}

bool cSceneSafesTableModelBase::GetAnySafe(eSafeType type) const
{
    switch (type) {
    // The item counts written as numbers here match those passed to ColumnHeader and to the row
    // queries above, for instance 13 for mixes. When a type gains or loses an item, all these
    // places have to change together.
    case ST_INPUT: return GetAnyOfAllSafeType(type, 16, 128);
    case ST_FX_SEND: return GetAnyOfAllSafeType(type, 5, kBulkFXSends);
    case ST_FX_RETURN: return GetAnyOfAllSafeType(type, 6, kBulkFXReturnChannels);
    case ST_MIX: return GetAnyOfAllSafeType(type, 13, kBulkMixNumbers);
    case ST_DCA: return GetAnyOfAllSafeType(type, 4, kBulkDCAs);
    case ST_SOFTKEY: return GetAnyOfAllSafeType(type, 1, UBYTE(mNumberOfSoftkeys));
    case ST_MIDI_STRIP: return GetAnyOfAllSafeType(type, 2, kBulkMIDIStrips);
    case ST_FX: return GetAnyOfAllSafeType(type, 2, kBulkFXUnits);
    // The others are not tied to a channel, so a channel count of 1 makes the scan read each item
    // once.
    case ST_STAGEBOX_OTHER: return GetAnyOfAllSafeType(type, kBulkStageBoxOthers, 1);
    case ST_SURFACE_OTHER: return GetAnyOfAllSafeType(type, kBulkSurfaceOthers, 1);
    case ST_MUTE_GROUP: return GetAnyOfAllSafeType(type, 2, kBulkMuteGroups);
    case ST_IP_CONTROLLER: return GetAnyOfAllSafeType(type, 4, mNumberOfIPControllerSlots);
    default: return false;
    }
}
