/*
 * Keeps this side's copy of the surface's strip assignments, layers and layer links, and carries
 * changes both ways. Messages from the surface enter through EntrypointMessage, update the tables
 * and are passed to listeners or signals. Local edits go through PerformStripAssignTasks, which
 * changes the assigned table, tells the listeners, returns an undo list and marks the bank;
 * ActionTick later sends the marked tables. The assignments lock may be held while the tick lock
 * is taken, but never waited for in the opposite order.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>
#include <cstdio>

// A bank without strips still gets one key, so the address of the first key can be taken for any
// table.
cChannelStripAssignments::cChannelStripAssignments(eBank bank, UBYTE numberOfStrips)
    : mBank(bank), mNumberOfStrips(numberOfStrips),
      mKeys(new sChannelStripKey[numberOfStrips ? kNumberOfLayers * numberOfStrips : 1])
{
}

cChannelStripAssignments::~cChannelStripAssignments()
{
    delete[] mKeys;
}

void cChannelStripAssignments::WriteTable(UBYTE* out) const
{
    // Two bytes per key, type then number, layer after layer. With 8 strips, layer 1 strip 3 is
    // key 11 and fills bytes 22 and 23. ApplyStripTable reads the same layout, so the two must
    // change together.
    const int count = kNumberOfLayers * mNumberOfStrips;
    for (int i = 0; i < count; ++i) {
        out[2 * i] = UBYTE(mKeys[i].mType & 0xFF);
        out[2 * i + 1] = mKeys[i].mNumber;
    }
}

void cChannelStripAssignments::LogInvalid(UBYTE layer, UBYTE strip) const
{
    // When both are out of range only the layer is reported.
    if (layer >= kNumberOfLayers)
        QZ_ERROR("Invalid Layer %d", int(layer));
    else
        QZ_ERROR("Invalid Strip %d", int(strip));
}

cUIBankSwitcherManager::cUIBankSwitcherManager(const char* name, const cSurfaceHardwareDiscoveryBase* hardware)
    : QObject(nullptr), cNetObject(name, kNumberOfParameters, true, false), mHardware(hardware)
{
    if (!mHardware) {
        // Without hardware passed in, the current discovery object supplies it. If that is missing
        // too, the manager has no banks and its key readers return default keys or empty lists.
        const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        mHardware = surface ? surface->GetRemoteSurfaceHardwareDiscovery() : nullptr;
    }
    int index = 0;
    for (eBank bank : mHardware ? mHardware->GetBankList() : QVector<eBank>()) {
        // An index is the bank's place among the accepted entries, not its enum value: a list of
        // right then left gives right index 0 and left index 1. A refused entry uses up no index,
        // so the indexes always match positions in both table lists.
        if (bank >= kNumberOfBanks || mBankIndexes[bank] >= 0) {
            QZ_ERROR("Bank %d listed twice or out of range", int(bank));
            continue;
        }
        const UBYTE strips = mHardware->GetNumberOfStripsForBank(bank);
        mAssignedTables.append(new cChannelStripAssignments(bank, strips));
        mVisibleTables.append(new cChannelStripAssignments(bank, strips));
        mBankIndexes[bank] = index++;
    }
    for (eBank bank : {eBankLeft, eBankMiddle, eBankRight})
        mLayerDeselected.insert(bank, false);
    // The message handler only emits this signal. Being an automatic connection, it runs the slot
    // in this object's own thread, even when the message arrived on another one.
    connect(this, &cUIBankSwitcherManager::NewNoSendsOnFaders, this, &cUIBankSwitcherManager::NewNoSendsOnFadersSlot);
    // Comes last, since the links bring in strip tables and these need the tables and indexes
    // built above.
    CreateStaticAssignments();
}

cUIBankSwitcherManager::~cUIBankSwitcherManager()
{
    // Done before the tables are deleted, because the message handlers and the tick use them.
    Unregister();
    qDeleteAll(mAssignedTables);
    qDeleteAll(mVisibleTables);
}

void cUIBankSwitcherManager::CreateStaticAssignments()
{
    const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const char* prefix = surface ? surface->GetHostPrefix() : "";
    char manager[128];
    char home[128];
    // The remote names carry the surface's host prefix; a name too long for the buffer is cut, not
    // overrun.
    snprintf(manager, sizeof(manager), "%s%s", prefix, kBankSwitcherManagerName);
    snprintf(home, sizeof(home), "%s%s", prefix, kHomeSwitchName);
    // In the order of the surface's bank list.
    QVector<eBank> list = mHardware ? mHardware->GetBankList() : QVector<eBank>();
    for (eBank bank : list) {
        const QByteArray switcher = mHardware->GetBankSwitcherName(bank).toLatin1();
        // Each bank has its own parameter number on this side, which is how EntrypointMessage
        // tells the banks apart although all switchers send the same method.
        CreateAssignmentsUtility(switcher.constData(), M_SWITCHER_ASSIGNMENTS, mObjectName,
                                 GetBankStripSettingsParameter(bank), true, 0, 1);
        CreateAssignmentsUtility(switcher.constData(), M_SWITCHER_CURRENT_LAYER, mObjectName,
                                 GetBankLayerParameter(bank), true, 0, 1);
        CreateAssignmentsUtility(switcher.constData(), M_SWITCHER_LAYER_PRESSED, mObjectName,
                                 GetBankLayerPressedParameter(bank), false, 0, 0);
        CreateAssignmentsUtility(switcher.constData(), M_SWITCHER_LAYER_DESELECTED, mObjectName,
                                 GetBankLayerDeselectedParameter(bank), false, 0, 1);
    }
    CreateAssignmentsUtility(manager, M_MANAGER_LAYER_LINKS, mObjectName, M_LAYER_LINKS, true, 0, 1);
    CreateAssignmentsUtility(manager, M_MANAGER_NO_SENDS_ON_FADERS, mObjectName, M_NO_SENDS_ON_FADERS, false, 0, 1);
    for (eBank bank : list) {
        const QByteArray switcher = mHardware->GetBankSwitcherName(bank).toLatin1();
        CreateAssignmentsUtility(switcher.constData(), M_SWITCHER_ASSIGNMENTS_WITH_FREEZE, mObjectName,
                                 GetBankStripSettingsWithFreezeParameter(bank), false, 0, 1);
    }
    CreateAssignmentsUtility(home, M_HOME_SWITCH, mObjectName, M_HOME_KEY, false, 0, 0);
}

int cUIBankSwitcherManager::GetBankIndexForBank(eBank bank) const
{
    // Unlike plain IndexOf, this logs a missing bank; the result is still negative and the caller
    // has to test it.
    const int index = IndexOf(bank);
    if (index < 0)
        QZ_ERROR("No Index Bank %d", int(bank));
    return index;
}

sChannelStripKey cUIBankSwitcherManager::ReadKey(const QList<cChannelStripAssignments*>& tables, eBank bank,
                                                 UBYTE layer, UBYTE strip)
{
    // A bank this surface lacks has no strips, so the check refuses it too.
    const UBYTE strips = mHardware ? mHardware->GetNumberOfStripsForBank(bank) : 0;
    // Uses the quiet lookup, as the check below logs one error for whichever of the three is
    // wrong. The caller then gets a default key, not a failure code.
    const int index = IndexOf(bank);
    if (layer >= kNumberOfLayers || strip >= strips || index < 0) {
        QZ_ERROR("Invalid Layer and Strip parameters passed into GetAssignedChannelStripKey");
        return sChannelStripKey();
    }
    // The lock guards the keys. The table lists are filled in the constructor and keep their size
    // afterwards, so the index needs no lock.
    QMutexLocker lock(&mAssignmentsLock);
    return tables.at(index)->GetKey(layer, strip);
}

sChannelStripKey cUIBankSwitcherManager::GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip)
{
    return ReadKey(mAssignedTables, bank, layer, strip);
}

sChannelStripKey cUIBankSwitcherManager::GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip)
{
    return ReadKey(mVisibleTables, bank, layer, strip);
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank, UBYTE layer)
{
    QList<sChannelStripKey> keys;
    // Strips come from the hardware description, so a bank it lacks gives an empty list. An
    // invalid layer gives a list of full length holding default keys, with an error logged for
    // each strip.
    const UBYTE strips = mHardware ? mHardware->GetNumberOfStripsForBank(bank) : 0;
    for (UBYTE strip = 0; strip < strips; ++strip)
        keys.append(GetAssignedChannelStripKey(bank, layer, strip));
    return keys;
}

QList<QList<sChannelStripKey>> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank)
{
    QList<QList<sChannelStripKey>> layers;
    // The outer list is indexed by layer and always has kNumberOfLayers entries, even if the bank
    // has no strips.
    for (UBYTE layer = 0; layer < kNumberOfLayers; ++layer)
        layers.append(GetAssignedChannelStripKeys(bank, layer));
    return layers;
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetVisibleChannelStripKeys(eBank bank, UBYTE layer)
{
    QList<sChannelStripKey> keys;
    const UBYTE strips = mHardware ? mHardware->GetNumberOfStripsForBank(bank) : 0;
    for (UBYTE strip = 0; strip < strips; ++strip)
        keys.append(GetVisibleChannelStripKey(bank, layer, strip));
    return keys;
}

bool cUIBankSwitcherManager::GetBankLayerLinked(UBYTE bank)
{
    if (bank > eBankRight) {
        QZ_ERROR("Invalid bank %d", int(bank));
        return false;
    }
    QMutexLocker lock(&mLayerLinkLock);
    return mLayerLinked[bank];
}

bool cUIBankSwitcherManager::GetBankLayerDeselected(eBank bank)
{
    QMutexLocker lock(&mLayerLinkLock);
    // A bank not in the map counts as not deselected.
    return mLayerDeselected.value(bank, false);
}

void cUIBankSwitcherManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Each per-bank parameter is a block of three consecutive numbers, and the distance from the
    // first is the bank: M_STRIP_SETTINGS + 2 becomes eBank(2). The blocks must not overlap, since
    // the first match wins.
    if (method >= M_STRIP_SETTINGS && method < M_STRIP_SETTINGS + 3) {
        NewBankChannelStripSettings(eBank(method - M_STRIP_SETTINGS), message);
    } else if (method == M_LAYER_LINKS) {
        NewLayerLinkMessage(message);
    } else if (method == M_NO_SENDS_ON_FADERS) {
        NewNoSendsOnFadersMessage(message);
    } else if (method >= M_STRIP_SETTINGS_WITH_FREEZE && method < M_STRIP_SETTINGS_WITH_FREEZE + 3) {
        NewBankChannelStripSettingsWithFreeze(eBank(method - M_STRIP_SETTINGS_WITH_FREEZE), message);
    } else if (method >= M_CURRENT_LAYER && method < M_CURRENT_LAYER + 3) {
        if (message.RequireLength(1, mObjectName)) {
            const UBYTE layer = message.GetDataBufferUBYTE(0);
            // The surface reports a layer when linked and then only on a
            // change: kept for the views made after the report.
            mBankLayers[method - M_CURRENT_LAYER].store(layer);
            emit BankSwitcherLayerChange(eBank(method - M_CURRENT_LAYER), layer);
        }
    } else if (method >= M_LAYER_PRESSED && method < M_LAYER_PRESSED + 3) {
        // A press is only passed on as a signal; unlike the current layer it is not kept.
        if (message.RequireLength(1, mObjectName))
            emit BankSwitcherLayerPressed(eBank(method - M_LAYER_PRESSED), message.GetDataBufferUBYTE(0));
    } else if (method == M_HOME_KEY) {
        if (message.RequireLength(1, mObjectName))
            emit HomePressed(message.GetDataBufferUBYTE(0));
    } else if (method >= M_LAYER_DESELECTED && method < M_LAYER_DESELECTED + 3) {
        BankSwitcherLayerDeselected(eBank(method - M_LAYER_DESELECTED), message);
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

bool cUIBankSwitcherManager::ApplyStripTable(const QList<cChannelStripAssignments*>& tables, eBank bank,
                                             const cQZNetMessage& message, QVector<sUIStripAssignmentEvent>& changes)
{
    // Copies a received table into the bank's own and collects the strips that differ. False means
    // that nothing was changed, because the bank is missing or the message too short. The lock
    // ends with this method, so the callers notify after it is released and a receiver can read
    // keys back.
    const int index = GetBankIndexForBank(bank);
    if (index < 0)
        return false;
    QMutexLocker lock(&mAssignmentsLock);
    cChannelStripAssignments* table = tables.at(index);
    const UBYTE strips = table->GetNumberOfStrips();
    // Checked before the first read. The loops below take 2 * kNumberOfLayers bytes per strip, so
    // kBytesPerStrip must not be smaller than that.
    if (!message.RequireLength(UWORD(strips * kBytesPerStrip), mObjectName))
        return false;
    int offset = 0;
    for (UBYTE layer = 0; layer < kNumberOfLayers; ++layer) {
        for (UBYTE strip = 0; strip < strips; ++strip, offset += 2) {
            const sChannelStripKey key(eChannelStripType(message.GetDataBufferUBYTE(offset)),
                                       message.GetDataBufferUBYTE(offset + 1));
            // Equal keys are skipped, so a table repeating what is already held yields no events.
            if (key == table->GetKey(layer, strip))
                continue;
            table->SetKey(layer, strip, key);
            changes.append({bank, layer, strip, key});
        }
    }
    return true;
}

void cUIBankSwitcherManager::NewBankChannelStripSettings(eBank bank, cQZNetMessage& message)
{
    QVector<sUIStripAssignmentEvent> changes;
    // A table that cannot be read (logged) is dropped, not passed on.
    if (!ApplyStripTable(mAssignedTables, bank, message, changes))
        return;
    // A table from the surface has no local origin, so no listener is left out.
    if (!changes.isEmpty())
        NotifyListeners(CreateListenerList(nullptr), changes);
    // The surface's own table: passed on, never marked for sending back.
    InformOtherObjects(message);
}

void cUIBankSwitcherManager::NewBankChannelStripSettingsWithFreeze(eBank bank, cQZNetMessage& message)
{
    QVector<sUIStripAssignmentEvent> changes;
    if (!ApplyStripTable(mVisibleTables, bank, message, changes))
        return;
    // Changes to the visible table go out as one signal without details; receivers read the keys
    // again through the getters.
    if (!changes.isEmpty())
        emit VisibleChannelStripsAssignmentsChanged();
    InformOtherObjects(message);
}

void cUIBankSwitcherManager::NewLayerLinkMessage(cQZNetMessage& message)
{
    if (!message.RequireLength(cSurfaceHardwareDiscoveryBase::kNumberOfBanks, mObjectName))
        return;
    QList<UBYTE> changed;
    bool linked[cSurfaceHardwareDiscoveryBase::kNumberOfBanks];
    {
        QMutexLocker lock(&mLayerLinkLock);
        for (UBYTE bank = 0; bank < cSurfaceHardwareDiscoveryBase::kNumberOfBanks; ++bank) {
            // The new states are also kept in a local array, so the signals after the unlock carry
            // this message's values even if the links change again meanwhile.
            linked[bank] = UBYTEToBool(message.GetDataBufferUBYTE(bank));
            if (linked[bank] == mLayerLinked[bank])
                continue;
            mLayerLinked[bank] = linked[bank];
            changed.append(bank);
        }
    }
    // Outside the lock: a receiver on this thread may read the links back.
    for (UBYTE bank : changed)
        emit LayerLinkChanged(bank, linked[bank]);
}

void cUIBankSwitcherManager::NewNoSendsOnFadersMessage(cQZNetMessage& message)
{
    if (message.RequireLength(1, mObjectName))
        emit NewNoSendsOnFaders(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cUIBankSwitcherManager::NewNoSendsOnFadersSlot(bool NoSendsOnFaders)
{
    // Signals on a real change only, so repeated reports of the same state stay quiet.
    if (NoSendsOnFaders == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = NoSendsOnFaders;
    emit NoSendsOnFadersChanged();
}

void cUIBankSwitcherManager::BankSwitcherLayerDeselected(eBank bank, const cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    const bool deselected = UBYTEToBool(message.GetDataBufferUBYTE(0));
    QMutexLocker lock(&mLayerLinkLock);
    // Stored without a signal; readers ask GetBankLayerDeselected when they need it.
    mLayerDeselected.insert(bank, deselected);
}

QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent>
cUIBankSwitcherManager::PerformStripAssignTasks(QVector<sUIStripAssignmentEvent> events,
                                                cBankConfigurationChangeListener* origin)
{
    // Flat lists of 12-byte events, each sized once and written in place: a
    // full re-assignment touches every strip of the surface, and a list that
    // held each event in its own allocation cost more than the rest of the
    // task put together.
    QVector<sUIStripAssignmentEvent> changes;
    // The undo list: handing it back to this method restores the former keys. It has to run newest
    // first, as a strip may occur twice. If a strip goes from A to B to C, the list holds B and
    // then A, and replaying it ends at A.
    QVector<sUIStripAssignmentEvent> previous;
    {
        QMutexLocker lock(&mAssignmentsLock);
        // Read through a const list so the caller's list stays shared. While
        // every event changes its strip the change list is that same list;
        // it is copied out only from the first event that changes nothing.
        const QVector<sUIStripAssignmentEvent>& tasks = events;
        const int count = tasks.size();
        const sUIStripAssignmentEvent* in = tasks.constData();
        // Each bank's keys and size in locals, so that the writes below
        // cannot make the compiler read them again for every event; a bank
        // this surface lacks has no strips.
        sChannelStripKey* keys[kNumberOfBanks] = {nullptr, nullptr, nullptr};
        UBYTE strips[kNumberOfBanks] = {0, 0, 0};
        for (int bank = 0; bank < kNumberOfBanks; ++bank) {
            if (mBankIndexes[bank] < 0)
                continue;
            cChannelStripAssignments* table = mAssignedTables.at(mBankIndexes[bank]);
            // The keys of a table lie in one block, so the first address is enough to reach them
            // all. The pointers are used only while the assignments lock is held.
            keys[bank] = &table->CheckedKey(0, 0);
            strips[bank] = table->GetNumberOfStrips();
        }
        // The strip's key, or null for a strip that is not there.
        const auto slot = [&](const sUIStripAssignmentEvent& event) -> sChannelStripKey* {
            // A missing bank has 0 strips here, so every strip number is refused before its null
            // key pointer is used. Otherwise, with 8 strips, layer 2 strip 3 is key 2 * 8 + 3 =
            // 19.
            const UBYTE bank = event.mBank;
            if (bank >= kNumberOfBanks || event.mLayer >= kNumberOfLayers || event.mStrip >= strips[bank])
                return nullptr;
            return keys[bank] + event.mLayer * strips[bank] + event.mStrip;
        };
        // Written from the back, as the undo list runs newest first; the
        // unused front (events that changed nothing) is cut off at the end.
        previous.resize(count);
        // Starts one past the end and is moved back before each write, so it always points at the
        // newest entry.
        sUIStripAssignmentEvent* undo = previous.data() + count;
        const auto apply = [&](const sUIStripAssignmentEvent& event, sChannelStripKey* key) {
            --undo;
            *undo = event;
            // The old key has to be saved before the strip is overwritten, or the undo entry would
            // hold the new one.
            undo->mKey = *key;
            *key = event.mKey;
        };
        // One bit per bank value, set only when a strip of that bank really changed.
        unsigned pending = 0;
        int i = 0;
        // While every event changes its strip, as a whole re-assignment does.
        for (; i < count; ++i) {
            const sUIStripAssignmentEvent& event = in[i];
            sChannelStripKey* key = slot(event);
            // Stops without handling event i, so the second loop looks at it again and logs it if
            // its strip is missing.
            if (!key || *key == event.mKey)
                break;
            apply(event, key);
            pending |= 1u << event.mBank;
        }
        if (i == count) {
            changes = tasks;
        } else {
            // From the first event that changes nothing, the changes are copied out.
            changes.resize(count);
            // Events before i all changed their strip and are taken over as they are. If the third
            // of five changes nothing, i is 2: two events are copied here and the loop goes on
            // from the third.
            sUIStripAssignmentEvent* changed = std::copy(in, in + i, changes.data());
            for (; i < count; ++i) {
                const sUIStripAssignmentEvent& event = in[i];
                sChannelStripKey* key = slot(event);
                if (!key)
                    QZ_ERROR("Invalid Layer and Strip parameters passed into PerformStripAssignTasks");
                // A strip that is not there changes nothing, as a key it already carries.
                if (!key || *key == event.mKey)
                    continue;
                *changed++ = event;
                apply(event, key);
                pending |= 1u << event.mBank;
            }
            // Cuts the list to the events written. Five events with one that changes nothing leave
            // four.
            changes.resize(int(changed - changes.constData()));
        }
        // The undo entries fill the back of the list, so the unused places are at the front. With
        // four changes in five events undo stands at position 1 and one entry is removed.
        previous.remove(0, int(undo - previous.constData()));
        bool banks[kNumberOfBanks] = {false, false, false};
        // Turns bank values into table indexes, which is how mPendingSend is addressed. A set bit
        // implies that the bank has a table, so its index is not negative.
        for (int bank = 0; bank < kNumberOfBanks; ++bank)
            if (pending & (1u << bank))
                banks[mBankIndexes[bank]] = true;
        SignalChangesToNetwork(banks);
    }
    // After the assignments lock is released, so a listener can read keys. It is called even when
    // nothing changed, so listeners must accept an empty list.
    NotifyListeners(CreateListenerList(origin), changes);
    return previous;
}

QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent>
cUIBankSwitcherManager::PerformStripAssignTask(sUIStripAssignmentEvent event, cBankConfigurationChangeListener* origin)
{
    return PerformStripAssignTasks({event}, origin);
}

void cUIBankSwitcherManager::SignalChangesToNetwork(const bool (&banks)[kNumberOfBanks])
{
    QMutexLocker lock(&mTickLock);
    // Flags are only added: a bank still waiting from an earlier task stays marked until the tick
    // has sent it.
    for (int i = 0; i < kNumberOfBanks; ++i)
        if (banks[i])
            mPendingSend[i] = true;
    // Set even when no bank is flagged; the next tick then finds nothing to send and clears it.
    mDirty = true;
}

void cUIBankSwitcherManager::SetBankLayerLinked(UBYTE bank, bool linked)
{
    if (bank > eBankRight) {
        QZ_ERROR("Invalid bank %d", int(bank));
        return;
    }
    {
        // This lock is released before the tick lock is taken. ActionTick takes the link lock
        // while holding the tick lock, so nesting them here the other way round could block both
        // threads for good. The state is stored before the flag, so the tick that sees the flag
        // sends the new state.
        QMutexLocker lock(&mLayerLinkLock);
        mLayerLinked[bank] = linked;
    }
    {
        QMutexLocker lock(&mTickLock);
        mLayerLinksChanged = true;
        mDirty = true;
    }
    emit LayerLinkChanged(bank, linked);
}

void cUIBankSwitcherManager::ChangeBankSwitcherLayer(eBank Bank, UBYTE Layer)
{
    // An invalid layer is dropped without a log entry. A valid one is only sent out: mBankLayers
    // is left alone and changes when a current layer message comes in.
    if (Layer >= kNumberOfLayers)
        return;
    cQZNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(Layer, 0);
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = GetBankLayerParameter(Bank);
    // The inform lists change on the message thread as links are made.
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cUIBankSwitcherManager::ActionTick()
{
    // A cheap look without the lock, as most ticks have nothing to do. A change missed here is
    // picked up by the next tick.
    if (!mDirty.load(std::memory_order_relaxed))
        return;
    // Never blocks the message thread: a busy lock leaves the work for the next tick.
    if (!mTickLock.tryLock())
        return;
    bool finished = true;
    // In bank order, as the surface expects the tables.
    for (int bank = 0; bank < kNumberOfBanks; ++bank) {
        // Walks bank values but tests the flag by table index, since the two can differ.
        const int index = mBankIndexes[bank];
        if (index < 0 || !mPendingSend[index])
            continue;
        if (!SendStripSettingsMessage(eBank(bank))) {
            // Stopping here keeps the bank order. Banks already sent have lost their flag, so the
            // next tick resumes with this one, and the layer links wait until all tables are out.
            finished = false;
            break;
        }
        mPendingSend[index] = false;
    }
    if (finished && mLayerLinksChanged) {
        UBYTE links[cSurfaceHardwareDiscoveryBase::kNumberOfBanks];
        {
            QMutexLocker lock(&mLayerLinkLock);
            for (int bank = 0; bank < cSurfaceHardwareDiscoveryBase::kNumberOfBanks; ++bank)
                links[bank] = mLayerLinked[bank] ? 1 : 0;
        }
        InformBytes(M_LAYER_LINKS, links, sizeof(links));
        mLayerLinksChanged = false;
    }
    // Cleared under the tick lock, which is also held wherever it is set, so a change made during
    // the sending cannot be wiped out.
    if (finished)
        mDirty.store(false, std::memory_order_relaxed);
    mTickLock.unlock();
}

bool cUIBankSwitcherManager::SendStripSettingsMessage(eBank bank)
{
    const int index = IndexOf(bank);
    // Counts as sent: false would make the tick try again for a bank that has no table.
    if (index < 0)
        return true;
    const cChannelStripAssignments* table = mAssignedTables.at(index);
    const UBYTE strips = table->GetNumberOfStrips();
    cQZNetMessage& message = mSystemMessage;
    message.SetLength(UWORD(strips * kBytesPerStrip));
    // Tasks take the assignments lock before the tick lock, which this tick
    // holds: only trying keeps the two from waiting on each other.
    if (!mAssignmentsLock.tryLock())
        return false;
    // Copied into the message under the lock and sent after it is released, so the assignments are
    // not held up while the message goes to the linked objects.
    table->WriteTable(message.GetDataBuffer());
    mAssignmentsLock.unlock();
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = GetBankStripSettingsParameter(bank);
    InformOtherObjects(message);
    return true;
}

void cUIBankSwitcherManager::ListenToBankConfigurationChanges(cBankConfigurationChangeListener* listener)
{
    QMutexLocker lock(&mListenerLock);
    // A listener is held once however often it registers, so it gets one call per change.
    if (listener && !mListeners.contains(listener))
        mListeners.append(listener);
}

void cUIBankSwitcherManager::StopListeningToBankConfigurationChanges(cBankConfigurationChangeListener* listener)
{
    QMutexLocker lock(&mListenerLock);
    mListeners.removeAll(listener);
}

QList<cBankConfigurationChangeListener*>
cUIBankSwitcherManager::CreateListenerList(cBankConfigurationChangeListener* origin)
{
    QMutexLocker lock(&mListenerLock);
    // A copy, so the lock is free during the callbacks and a listener may register or leave from
    // within one. Removing a null origin changes nothing, as null is never added.
    QList<cBankConfigurationChangeListener*> listeners = mListeners;
    listeners.removeAll(origin);
    return listeners;
}

void cUIBankSwitcherManager::NotifyListeners(const QList<cBankConfigurationChangeListener*>& listeners,
                                             const QVector<sUIStripAssignmentEvent>& events)
{
    for (cBankConfigurationChangeListener* listener : listeners)
        listener->BankConfigurationChanged(events);
}
