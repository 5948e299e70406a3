/*
 * Serves the safes tables from two local mirrors, one of the rack and one of the surface, and
 * tells the views when a mirror changes. Get and set calls go to the mirror that holds the item,
 * except that channel and mix preamps first pass through the base class with the strip's key.
 * Changes come back through the SafeChanged methods; OnGuiThread moves them to the model's thread,
 * and drops them until AllSafeParameterLinksMade has run. The manager names are kept so that the
 * mirrors can be replaced and linked again after a configuration change or a show recall.
 */
#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesTableModel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalStageBoxSceneSafesNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSurfaceSceneSafesNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZNet/Core/Syscall.h"

#include <QPointer>

#include <algorithm>
#include <QThread>

cGlobalSceneSafesTableModel::cGlobalSceneSafesTableModel(QObject* parent) : cSceneSafesTableModelBase(parent)
{
    {
        // Mirrors are created, linked and deleted under the poll lock throughout this class. The
        // inner block releases it before the signal is connected. Neither mirror is assigned to a
        // manager until the Link methods supply a name.
        cSyscallPollLocker lock;
        mStageBoxMirror = new cGlobalStageBoxSceneSafesNetObject(this);
        mSurfaceMirror = new cGlobalSurfaceSceneSafesNetObject(this);
    }
    // The queued connection makes ShowRecalled run from the event loop of the model's thread, so
    // the mirrors are not replaced in the middle of the sender's call. Without a holder or client,
    // the model simply gets no such refresh.
    if (cUIManagerHolder::HasInstance())
        if (cShowManagerClient* shows = cUIManagerHolder::Instance()->GetShowManagerClient())
            connect(shows, &cShowManagerClient::ShowRecallComplete, this, &cGlobalSceneSafesTableModel::ShowRecalled,
                    Qt::QueuedConnection);
}

cGlobalSceneSafesTableModel::~cGlobalSceneSafesTableModel()
{
    // Deleting the mirrors in the body, under the lock, ends them while the model's own members
    // still exist.
    cSyscallPollLocker lock;
    delete mStageBoxMirror;
    delete mSurfaceMirror;
}

void cGlobalSceneSafesTableModel::LinkStageBoxNetObject(const char* name, UBYTE remove)
{
    // A null name becomes empty and a long one is cut to kManagerNameLength. RecreateNetObjects
    // links to this stored copy later, passing 0 for `remove` whatever value was given here.
    mStageBoxManagerName = QByteArray(name ? name : "").left(kManagerNameLength);
    cSyscallPollLocker lock;
    mStageBoxMirror->CreateAssignments(mStageBoxManagerName.constData(), remove);
}

void cGlobalSceneSafesTableModel::LinkSurfaceNetObject(const char* name, UBYTE remove)
{
    mSurfaceManagerName = QByteArray(name ? name : "").left(kManagerNameLength);
    cSyscallPollLocker lock;
    mSurfaceMirror->CreateAssignments(mSurfaceManagerName.constData(), remove);
}

void cGlobalSceneSafesTableModel::RecreateNetObjects()
{
    // One lock covers the whole exchange, so both mirrors are replaced before polling can go on. A
    // mirror whose stored name is empty is created but left unassigned. Pointers to the old
    // mirrors are dead after this call and must not be kept elsewhere.
    cSyscallPollLocker lock;
    delete mStageBoxMirror;
    mStageBoxMirror = new cGlobalStageBoxSceneSafesNetObject(this);
    if (!mStageBoxManagerName.isEmpty())
        mStageBoxMirror->CreateAssignments(mStageBoxManagerName.constData(), 0);
    delete mSurfaceMirror;
    mSurfaceMirror = new cGlobalSurfaceSceneSafesNetObject(this);
    if (!mSurfaceManagerName.isEmpty())
        mSurfaceMirror->CreateAssignments(mSurfaceManagerName.constData(), 0);
}

void cGlobalSceneSafesTableModel::MixerConfigurationChanged()
{
    // The mirrors are replaced first, so anything the base class reads while reacting comes from
    // the new ones.
    RecreateNetObjects();
    cSceneSafesTableModelBase::MixerConfigurationChanged();
}

void cGlobalSceneSafesTableModel::ShowRecalled()
{
    RecreateNetObjects();
    // Named explicitly as the base version: this class's override would discard the mirrors just
    // made and build them a second time.
    cSceneSafesTableModelBase::MixerConfigurationChanged();
    InputConfigurationChanged();
}

// ---- cells -----------------------------------------------------------------------

void cGlobalSceneSafesTableModel::SetInputData(tTypes::eInputSafeType item, UBYTE channel, bool value)
{
    // Preamp safes are stored by preamp number, not by channel, so the base class is given the
    // strip's key instead of writing to the mirror under the channel number.
    if (item == tTypes::INPUT_PREAMP)
        SetMicPreData(sChannelStripKey(eInputChannelStrip, channel), value);
    else
        mStageBoxMirror->SetInputSafe(item, channel, value);
}

bool cGlobalSceneSafesTableModel::GetInputData(tTypes::eInputSafeType item, UBYTE channel) const
{
    if (item == tTypes::INPUT_PREAMP)
        return GetMicPreData(sChannelStripKey(eInputChannelStrip, channel));
    // A mono channel reads as not safe for this item whatever the mirror holds. The stored value
    // is untouched, so it shows again if the channel becomes stereo.
    if (item == tTypes::eInputSafeType(kInputStereoImageItem) && !GetInputChannelIsStereo(channel))
        return false;
    return mStageBoxMirror->GetInputSafe(item, channel);
}

void cGlobalSceneSafesTableModel::SetMixData(tTypes::eMixSafeType item, UBYTE mixNumber, bool value)
{
    // Mix numbers take the same detour as channels, with MixStripKey supplying the key.
    if (item == tTypes::MIX_EXTERNAL_INPUT_PREAMP)
        SetMicPreData(MixStripKey(mixNumber), value);
    else
        mStageBoxMirror->SetMixSafe(item, mixNumber, value);
}

bool cGlobalSceneSafesTableModel::GetMixData(tTypes::eMixSafeType item, UBYTE mixNumber) const
{
    if (item == tTypes::MIX_EXTERNAL_INPUT_PREAMP)
        return GetMicPreData(MixStripKey(mixNumber));
    return mStageBoxMirror->GetMixSafe(item, mixNumber);
}

void cGlobalSceneSafesTableModel::SetFXData(tTypes::eFXSafeType item, UBYTE unit, bool value)
{
    // From here to the MIDI strips the accessors pass straight through: softkeys and MIDI strips
    // to the surface mirror, the others to the rack mirror. The setters emit nothing themselves;
    // views are told through the SafeChanged methods.
    mStageBoxMirror->SetFXSafe(item, unit, value);
}
bool cGlobalSceneSafesTableModel::GetFXData(tTypes::eFXSafeType item, UBYTE unit) const
{
    return mStageBoxMirror->GetFXSafe(item, unit);
}
void cGlobalSceneSafesTableModel::SetFXSendData(tTypes::eFXSendSafeType item, UBYTE send, bool value)
{
    mStageBoxMirror->SetFXSendSafe(item, send, value);
}
bool cGlobalSceneSafesTableModel::GetFXSendData(tTypes::eFXSendSafeType item, UBYTE send) const
{
    return mStageBoxMirror->GetFXSendSafe(item, send);
}
void cGlobalSceneSafesTableModel::SetFXReturnData(tTypes::eFXReturnSafeType item, UBYTE channel, bool value)
{
    mStageBoxMirror->SetFXReturnSafe(item, channel, value);
}
bool cGlobalSceneSafesTableModel::GetFXReturnData(tTypes::eFXReturnSafeType item, UBYTE channel) const
{
    return mStageBoxMirror->GetFXReturnSafe(item, channel);
}
void cGlobalSceneSafesTableModel::SetDCAData(tTypes::eDCASafeType item, UBYTE dca, bool value)
{
    mStageBoxMirror->SetDCASafe(item, dca, value);
}
bool cGlobalSceneSafesTableModel::GetDCAData(tTypes::eDCASafeType item, UBYTE dca) const
{
    return mStageBoxMirror->GetDCASafe(item, dca);
}
void cGlobalSceneSafesTableModel::SetMuteGroupData(tTypes::eMuteGroupSafeType item, UBYTE group, bool value)
{
    mStageBoxMirror->SetMuteGroupSafe(item, group, value);
}
bool cGlobalSceneSafesTableModel::GetMuteGroupData(tTypes::eMuteGroupSafeType item, UBYTE group) const
{
    return mStageBoxMirror->GetMuteGroupSafe(item, group);
}
void cGlobalSceneSafesTableModel::SetSoftkeyData(UBYTE key, bool value) { mSurfaceMirror->SetSoftkeySafe(key, value); }
bool cGlobalSceneSafesTableModel::GetSoftkeyData(UBYTE key) const { return mSurfaceMirror->GetSoftkeySafe(key); }
void cGlobalSceneSafesTableModel::SetMIDIStripData(tTypes::eMIDIStripSafeType item, UBYTE strip, bool value)
{
    mSurfaceMirror->SetMIDIStripSafe(item, strip, value);
}
bool cGlobalSceneSafesTableModel::GetMIDIStripData(tTypes::eMIDIStripSafeType item, UBYTE strip) const
{
    return mSurfaceMirror->GetMIDIStripSafe(item, strip);
}

void cGlobalSceneSafesTableModel::SetIPControllerData(tTypes::eIPControllerSafeType item, UBYTE slot, bool value)
{
    // The item decides which unit holds the flag: 0 and 1 are the rack's, 2 and 3 the surface's.
    // Another value is logged and changes nothing, and the getter answers false for it. Both
    // methods must keep the same split, or a flag would be written to one mirror and read from the
    // other.
    const int kind = int(item);
    if (kind == 0 || kind == 1)
        mStageBoxMirror->SetIPControllerData(item, slot, value);
    else if (kind == 2 || kind == 3)
        mSurfaceMirror->SetIPControllerData(item, slot, value);
    else
        QZ_ERROR("Unhandled eIPControllerSafeType in SetIPControllerData %d", kind);
}

bool cGlobalSceneSafesTableModel::GetIPControllerData(tTypes::eIPControllerSafeType item, UBYTE slot) const
{
    const int kind = int(item);
    if (kind == 0 || kind == 1)
        return mStageBoxMirror->GetIPControllerData(item, slot);
    if (kind == 2 || kind == 3)
        return mSurfaceMirror->GetIPControllerData(item, slot);
    QZ_ERROR("Unhandled eIPControllerSafeType in GetIPControllerData %d", kind);
    return false;
}

void cGlobalSceneSafesTableModel::SetStageBoxMicPreData(UBYTE preamp, bool value)
{
    // This and the next three pairs index by preamp or input, so strips fed by one preamp share a
    // single flag.
    mStageBoxMirror->SetMicPreSafe(preamp, value);
}
bool cGlobalSceneSafesTableModel::GetStageBoxMicPreData(UBYTE preamp) const
{
    return mStageBoxMirror->GetMicPreSafe(preamp);
}
void cGlobalSceneSafesTableModel::SetSurfaceMicPreData(UBYTE preamp, bool value)
{
    mSurfaceMirror->SetMicPreSafe(preamp, value);
}
bool cGlobalSceneSafesTableModel::GetSurfaceMicPreData(UBYTE preamp) const
{
    return mSurfaceMirror->GetMicPreSafe(preamp);
}
void cGlobalSceneSafesTableModel::SetStageBoxCorvexMicPreData(UBYTE input, bool value)
{
    mStageBoxMirror->SetCorvexMicPreSafe(input, value);
}
bool cGlobalSceneSafesTableModel::GetStageBoxCorvexMicPreData(UBYTE input) const
{
    return mStageBoxMirror->GetCorvexMicPreSafe(input);
}
void cGlobalSceneSafesTableModel::SetSurfaceCorvexMicPreData(UBYTE input, bool value)
{
    mSurfaceMirror->SetCorvexMicPreSafe(input, value);
}
bool cGlobalSceneSafesTableModel::GetSurfaceCorvexMicPreData(UBYTE input) const
{
    return mSurfaceMirror->GetCorvexMicPreSafe(input);
}
void cGlobalSceneSafesTableModel::SetOtherData(tTypes::eStageBoxOtherSafeType item, bool value)
{
    // The enum type of the argument selects the overload, and with it the mirror; converting an
    // item to the other enum would address the other unit.
    mStageBoxMirror->SetOtherSafe(item, value);
}
void cGlobalSceneSafesTableModel::SetOtherData(tTypes::eSurfaceOtherSafeType item, bool value)
{
    mSurfaceMirror->SetOtherSafe(item, value);
}
bool cGlobalSceneSafesTableModel::GetOtherData(tTypes::eStageBoxOtherSafeType item) const
{
    return mStageBoxMirror->GetOtherSafe(item);
}
bool cGlobalSceneSafesTableModel::GetOtherData(tTypes::eSurfaceOtherSafeType item) const
{
    return mSurfaceMirror->GetOtherSafe(item);
}

// ---- notifications ---------------------------------------------------------------

void cGlobalSceneSafesTableModel::OnGuiThread(std::function<void()> work)
{
    // Changes reported while links are still being made are dropped, not stored.
    // AllSafeParameterLinksMade emits its signals afterwards to bring listeners up to date.
    if (!mLinksMade.load())
        return;
    // On the model's own thread the work runs at once, before this call returns. From another
    // thread it is queued with the model as context, so Qt discards it if the model is destroyed
    // first. The work must therefore capture its arguments by value, as the callers here do.
    if (QThread::currentThread() == thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

int cGlobalSceneSafesTableModel::Position(const sColumn* map, int count, int type)
{
    // The place of an item in the map is its column: an item found at map[3] gives column 3. One
    // that is not in the map gives 0, the same answer as the first entry.
    for (int i = 0; i < count; ++i)
        if (map[i].mItem == type)
            return i;
    return 0;
}

void cGlobalSceneSafesTableModel::CellChanged(eSafeType table, int row, int column)
{
    // Only the table now on show has cells to repaint; row numbers of another table would point at
    // unrelated cells. A negative row means there is nothing to repaint.
    if (GetSafeType() != table || row < 0)
        return;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

void cGlobalSceneSafesTableModel::ColumnChanged(eSafeType table, int column, int rows)
{
    // Callers may pass a count larger than the table, since it is cut to the rows present. Zero
    // rows must return here, as the last row would otherwise be -1.
    rows = std::min(rows, rowCount());
    if (GetSafeType() != table || rows <= 0)
        return;
    emit dataChanged(index(0, column), index(rows - 1, column));
}

int cGlobalSceneSafesTableModel::InputRowOfChannel(UBYTE channel) const
{
    sInputConfigurationSettings inputs;
    if (cDiscovery* discovery = cDiscovery::Instance())
        if (cStageBoxDiscoveryObjectBase* rack = discovery->GetStageBoxDiscoveryObject())
            inputs = rack->GetInputConfiguration();
    // Counts the rows that start before the channel, a stereo pair taking one row and a mono
    // channel one each. With only pair 0 stereo, channel 5 goes through first = 2, 3, 4, 5 and
    // gives row 4. Channels past the end of the pair table count as mono.
    int row = 0;
    int first = 0;
    while (first < channel) {
        ++row;
        const int pair = first / 2;
        first += pair < sIPStereoConfigurationData::kNumberOfPairs && inputs.mIPStereoConfiguration.mStereo[pair] ? 2 : 1;
    }
    return row;
}

void cGlobalSceneSafesTableModel::AllSafeParameterLinksMade()
{
    // The exchange lets one caller through even if two arrive together. It must come before
    // OnGuiThread, which would drop the work while the flag is still false. The flag is not
    // cleared again, so later calls return without emitting.
    const bool first = !mLinksMade.exchange(true);
    if (!first)
        return;
    OnGuiThread([this] {
        // The base class's signals need their full names because this class's methods of the same
        // names, which take arguments, hide them.
        emit cSceneSafesTableModelBase::InputSafeChanged();
        emit cSceneSafesTableModelBase::FXSafeChanged();
        emit cSceneSafesTableModelBase::FXReturnSafeChanged();
        emit cSceneSafesTableModelBase::FXSendSafeChanged();
        emit cSceneSafesTableModelBase::MixSafeChanged();
        emit cSceneSafesTableModelBase::DCASafeChanged();
        emit cSceneSafesTableModelBase::MuteGroupSafeChanged();
        emit cSceneSafesTableModelBase::OtherSafeChanged();
        emit cSceneSafesTableModelBase::SoftkeySafeChanged();
        emit cSceneSafesTableModelBase::MIDIStripSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::InputSafeChanged(tTypes::eInputSafeType Type, UBYTE Channel, bool)
{
    OnGuiThread([this, Type, Channel] {
        const int column = Position(INPUT_SAFE_MAP, 16, Type);
        // The row is worked out inside the queued work, so it follows the stereo configuration at
        // the time of the repaint, not at the time of the report. The new value is not passed on:
        // a view reads it again from the model.
        CellChanged(ST_INPUT, InputRowOfChannel(Channel), column);
        // A preamp can feed several channels: its whole column is repainted.
        if (Type == tTypes::INPUT_PREAMP)
            ColumnChanged(ST_INPUT, column, InputRowCount());
        emit cSceneSafesTableModelBase::InputSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::FXSafeChanged(tTypes::eFXSafeType Type, UBYTE Unit, bool)
{
    OnGuiThread([this, Type, Unit] {
        CellChanged(ST_FX, Unit, Position(FX_SAFE_MAP, 2, Type) == 1 ? 1 : 0);
        emit cSceneSafesTableModelBase::FXSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::FXReturnSafeChanged(tTypes::eFXReturnSafeType Type, UBYTE Return, bool)
{
    OnGuiThread([this, Type, Return] {
        // The right-hand channel of a return is its pair's: nothing of its own shows.
        if (GetSafeType() == ST_FX_RETURN && (Return & 1))
            return;
        // Two channels share a row, so channel 6 repaints row 3, while channel 7 has already
        // returned if this table is on show. With another table on show, CellChanged does nothing
        // and the signal still goes out.
        CellChanged(ST_FX_RETURN, Return / 2, Position(FX_RETURN_SAFE_MAP, 6, Type));
        emit cSceneSafesTableModelBase::FXReturnSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::FXSendSafeChanged(tTypes::eFXSendSafeType Type, UBYTE Send, bool)
{
    OnGuiThread([this, Type, Send] {
        CellChanged(ST_FX_SEND, Send, Position(FX_SEND_SAFE_MAP, 5, Type));
        emit cSceneSafesTableModelBase::FXSendSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::MixSafeChanged(tTypes::eMixSafeType Type, UBYTE Mix, bool)
{
    OnGuiThread([this, Type, Mix] {
        // Mix rows do not follow mix numbers directly, so the number is converted before the cell
        // is addressed.
        CellChanged(ST_MIX, ConvertMixOutputNumberToRowNumber(Mix), Position(MIX_SAFE_MAP, 13, Type));
        emit cSceneSafesTableModelBase::MixSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::DCASafeChanged(tTypes::eDCASafeType Type, UBYTE DCA, bool)
{
    OnGuiThread([this, Type, DCA] {
        CellChanged(ST_DCA, DCA, Position(DCA_SAFE_MAP, 4, Type));
        emit cSceneSafesTableModelBase::DCASafeChanged();
    });
}

void cGlobalSceneSafesTableModel::MuteGroupSafeChanged(tTypes::eMuteGroupSafeType Type, UBYTE Group, bool)
{
    OnGuiThread([this, Type, Group] {
        CellChanged(ST_MUTE_GROUP, Group, Position(MUTE_GROUP_SAFE_MAP, 2, Type) == 1 ? 1 : 0);
        emit cSceneSafesTableModelBase::MuteGroupSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::OtherSafeChanged(tTypes::eStageBoxOtherSafeType, bool)
{
    // These items have no cell in the tables, so only the signal is sent. Both overloads end in
    // the same one, and listeners cannot tell from it which unit changed.
    OnGuiThread([this] { emit cSceneSafesTableModelBase::OtherSafeChanged(); });
}

void cGlobalSceneSafesTableModel::OtherSafeChanged(tTypes::eSurfaceOtherSafeType, bool)
{
    OnGuiThread([this] { emit cSceneSafesTableModelBase::OtherSafeChanged(); });
}

void cGlobalSceneSafesTableModel::IPControllersSafeChanged(tTypes::eIPControllerSafeType Type, UBYTE Controller, bool)
{
    OnGuiThread([this, Type, Controller] {
        CellChanged(ST_IP_CONTROLLER, Controller, Position(IP_CONTROLLER_SAFE_MAP, 4, Type));
        emit cSceneSafesTableModelBase::IPControllerSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::SoftkeySafeChanged(UBYTE Key, bool)
{
    OnGuiThread([this, Key] {
        // Softkeys have a single safe each, so the column is fixed at 0 and no map is searched.
        CellChanged(ST_SOFTKEY, Key, 0);
        emit cSceneSafesTableModelBase::SoftkeySafeChanged();
    });
}

void cGlobalSceneSafesTableModel::MIDIStripSafeChanged(tTypes::eMIDIStripSafeType Type, UBYTE Strip, bool)
{
    OnGuiThread([this, Type, Strip] {
        CellChanged(ST_MIDI_STRIP, Strip, Position(MIDISTRIP_SAFE_MAP, 2, Type) == 1 ? 1 : 0);
        emit cSceneSafesTableModelBase::MIDIStripSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::PreampSafeChanged(UBYTE, bool)
{
    // The preamp's number is ignored because it does not say which strips it feeds; the preamp
    // columns of inputs and mixes are repainted whole instead. At most one of the two calls has an
    // effect, since ColumnChanged ignores a table that is not on show, and 64 is only an upper
    // limit that it cuts to the real row count.
    OnGuiThread([this] {
        ColumnChanged(ST_INPUT, kPreampItem, InputRowCount());
        ColumnChanged(ST_MIX, kPreampItem, 64);
        emit cSceneSafesTableModelBase::InputSafeChanged();
        emit cSceneSafesTableModelBase::MixSafeChanged();
    });
}

void cGlobalSceneSafesTableModel::CorvexPreampSafeChanged(UBYTE Preamp, bool Safe)
{
    // These preamps show in the same columns, so the same repaint serves them.
    PreampSafeChanged(Preamp, Safe);
}
