/*
 * Keeps a local copy of one gang's record and exchanges it with the gang master over a parameter
 * link. The setters change the copy under the record lock and then raise a pending flag;
 * ActionTick later clears that flag and sends the whole record, so several edits between two ticks
 * go out as one message. In the other direction, EntrypointMessage replaces the copy with the
 * received record and emits a signal, without raising the flag, so a received record is not echoed
 * back. Where both locks are held, the record lock is taken before the send lock.
 */
#include "KRX/TouchScreen/Forms/Ganging/GangDriverQObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QString>

namespace GangDriverLocal {
QByteArray DriverName(UBYTE gang)
{
    return QString("Ganging Form Gang Driver %1").arg(gang).toLatin1();
}

// Without a discovered rack the prefix is empty, and the master is then addressed as plain
// "Channel Ganging".
const char* RackPrefix()
{
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        return rack->GetHostPrefix();
    return "";
}
} // namespace GangDriverLocal

cGangDriverQObject::cGangDriverQObject(UBYTE gangNumber, QObject* parent)
    : QObject(parent), cNetObject(GangDriverLocal::DriverName(gangNumber).constData(), 1, true, false),
      mGangNumber(gangNumber)
{
    mGang = sChannelGang();
    mPendingSend = false;
    // A second driver of the same gang in this process finds its name taken
    // (the router has logged it): it must not link, or the engine's gang would
    // answer two editors through one name.
    if (GetHandle() == INVALID_HANDLE) {
        QZ_ERROR("Gang driver %d not linked: its name is taken", int(gangNumber));
        return;
    }
    LinkToGangMaster();
}

cGangDriverQObject::~cGangDriverQObject()
{
    // Done here because the base destructor runs only after the gang record and its locks are
    // destroyed, and the message and tick handlers use them.
    Unregister();
}

// The master has one parameter per gang, while this object has a single one: gang 3 links the
// master's kGangParameter + 3 to our kGangParameter. That is why EntrypointMessage needs no gang
// number.
void cGangDriverQObject::LinkToGangMaster()
{
    const QByteArray master = QByteArray(GangDriverLocal::RackPrefix()) + "Channel Ganging";
    // Sync from the engine only: linking must never overwrite its gang with our defaults.
    CreateAssignmentsUtility(master.constData(), static_cast<UWORD>(kGangParameter + mGangNumber), GetObjectName(),
                             kGangParameter, true, 0, 1);
}

// Returns a copy in slot order with empty slots skipped, so a position in the list need not equal
// the slot number.
QList<sChannelStripKey> cGangDriverQObject::GetGangMembers() const
{
    QMutexLocker lock(&mRecordLock);
    QList<sChannelStripKey> members;
    for (UBYTE member : mGang.mMembers)
        if (member != sChannelGang::kEmptySlot)
            members.append(sChannelStripKey(mGang.mChannelStripType, member));
    return members;
}

bool cGangDriverQObject::Contains(sChannelStripKey key) const
{
    QMutexLocker lock(&mRecordLock);
    // An empty-slot number has to be refused here, or it would match any unused slot in the loop.
    if (key.mType != mGang.mChannelStripType || key.mNumber == sChannelGang::kEmptySlot)
        return false;
    for (UBYTE member : mGang.mMembers)
        if (member == key.mNumber)
            return true;
    return false;
}

sChannelGang::sAttributes cGangDriverQObject::GetGangAttributes() const
{
    QMutexLocker lock(&mRecordLock);
    return mGang.mAttributes;
}

sChannelGang cGangDriverQObject::GetGang() const
{
    QMutexLocker lock(&mRecordLock);
    return mGang;
}

// The caller must hold mRecordLock. The record has one strip type for all members, taken from the
// first key, so the list should hold a single type. Two keys fill slots 0 and 1 and the rest
// become kEmptySlot; keys beyond kMembers are dropped, and an empty list gives eNoChannelStrip.
void cGangDriverQObject::WriteMembers(const QList<sChannelStripKey>& members)
{
    mGang.mChannelStripType = members.isEmpty() ? eNoChannelStrip : members.first().mType;
    for (int slot = 0; slot < sChannelGang::kMembers; ++slot)
        mGang.mMembers[slot] = slot < members.size() ? members.at(slot).mNumber : sChannelGang::kEmptySlot;
}

void cGangDriverQObject::MarkPending()
{
    QMutexLocker lock(&mSendLock);
    mPendingSend = true;
}

void cGangDriverQObject::SetGangMembersAndInform(const QList<sChannelStripKey>& members)
{
    {
        QMutexLocker lock(&mRecordLock);
        WriteMembers(members);
    }
    // Raised after the write: if it came first, a tick in between could clear the flag, send the
    // old record and leave this change unsent.
    MarkPending();
}

void cGangDriverQObject::SetGangAttributesAndInform(const sChannelGang::sAttributes& attributes)
{
    {
        QMutexLocker lock(&mRecordLock);
        mGang.mAttributes = attributes;
    }
    MarkPending();
}

// Writes members and attributes under one lock, so no reader or send can see the new members with
// the old attributes.
void cGangDriverQObject::SetGangAndInform(const QList<sChannelStripKey>& members,
                                          const sChannelGang::sAttributes& attributes)
{
    {
        QMutexLocker lock(&mRecordLock);
        WriteMembers(members);
        mGang.mAttributes = attributes;
    }
    MarkPending();
}

// Changes the local copy alone; no send is marked, so the reset by itself does not reach the gang
// master.
void cGangDriverQObject::ResetGangToDefaults()
{
    QMutexLocker lock(&mRecordLock);
    mGang = sChannelGang();
}

void cGangDriverQObject::SendSettingsToGangMaster()
{
    cQZNetMessage message(sChannelGang::kMessageLength);
    {
        QMutexLocker lock(&mRecordLock);
        // The record is packed under the lock and sent after its release, so the lock is not held
        // during the send.
        mGang.Pack(message.GetDataBuffer());
    }
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = GetHandle();
    message.mMethod = kGangParameter;
    InformOtherObjects(message);
}

void cGangDriverQObject::ActionTick()
{
    // The tick never waits: a busy lock leaves the send to the next tick.
    if (!mRecordLock.tryLock())
        return;
    if (!mSendLock.tryLock()) {
        mRecordLock.unlock();
        return;
    }
    const bool pending = mPendingSend;
    mPendingSend = false;
    // Both locks are released before sending because SendSettingsToGangMaster takes the record
    // lock itself. An edit that lands in between raises the flag again, so it may be sent twice
    // but is not lost.
    mSendLock.unlock();
    mRecordLock.unlock();
    if (pending)
        SendSettingsToGangMaster();
}

void cGangDriverQObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == kGangParameter) {
        // A short record would be read past its end: refuse it, keep ours.
        if (!message.RequireLength(sChannelGang::kMessageLength, GetObjectName()))
            return;
        NewGangSettings(message);
        // Emitted once NewGangSettings has released the lock, so a connected slot can call the
        // getters directly.
        emit ReceivedNewGangSettings();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cGangDriverQObject::NewGangSettings(const cQZNetMessage& message)
{
    const sChannelGang received = sChannelGang::Unpack(message.GetDataBuffer());
    QMutexLocker lock(&mRecordLock);
    mGang = received;
}
