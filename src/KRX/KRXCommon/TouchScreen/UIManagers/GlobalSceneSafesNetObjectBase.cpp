/*
 * Mirrors the scene safe flags of a manager object, one atomic byte per parameter. A derived class
 * describes its items, after which CreateAssignments queues the links. Incoming reports are stored
 * and passed to Report, while SetFlag stores a local change and sends it out.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSceneSafesNetObjectBase.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cstring>

cGlobalSceneSafesNetObjectBase::cGlobalSceneSafesNetObjectBase(const char* name, UWORD numberOfParameters,
                                                               cGlobalSceneSafesNetObjectListener* listener)
    : cNetObject(name, numberOfParameters, false, false), mListener(listener), mItems(numberOfParameters),
      mFlags(new std::atomic<UBYTE>[numberOfParameters])
{
    // The array's atomics are given a defined value here, before any report can be read back.
    for (UWORD i = 0; i < numberOfParameters; ++i)
        mFlags[i].store(0, std::memory_order_relaxed);
}

cGlobalSceneSafesNetObjectBase::~cGlobalSceneSafesNetObjectBase()
{
    Unregister();
}

// The checked at() throws for a method outside the object's range, including one below
// PARAMETER_BASE.
void cGlobalSceneSafesNetObjectBase::DefineItem(UWORD ownMethod, eFamily family, UBYTE type, UBYTE index,
                                                UWORD managerMethod, bool syncAnswered)
{
    sItem& item = mItems.at(size_t(ownMethod - PARAMETER_BASE));
    item.mFamily = family;
    item.mType = type;
    item.mIndex = index;
    item.mManagerMethod = managerMethod;
    item.mSyncAnswered = syncAnswered;
}

UWORD cGlobalSceneSafesNetObjectBase::GetManagerMethod(UWORD ownMethod) const
{
    const int index = int(ownMethod) - PARAMETER_BASE;
    return (index >= 0 && index < int(mItems.size())) ? mItems[size_t(index)].mManagerMethod : 0;
}

void cGlobalSceneSafesNetObjectBase::CreateAssignments(const char* managerPath, UBYTE remove)
{
    // One command serves all links; only its source and destination parameters change in the loop.
    sParameterLinkingCommand command = CreateLinkingCommand(managerPath, 0, GetObjectName(), 0, true, remove, 1);
    for (UWORD own : LinkOrder()) {
        command.mSourceParameter = GetManagerMethod(own);
        command.mDestinationParameter = own;
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
    // Lets the listener be told again after links are queued anew.
    mAllLinksMade.store(false, std::memory_order_relaxed);
}

// No range check here: the caller must pass a valid own method.
bool cGlobalSceneSafesNetObjectBase::GetFlag(UWORD ownMethod) const
{
    return mFlags[ownMethod - PARAMETER_BASE].load(std::memory_order_relaxed) != 0;
}

// Stores before sending, so a read straight after sees the new value. The listener is not called
// from here.
void cGlobalSceneSafesNetObjectBase::SetFlag(UWORD ownMethod, bool safe)
{
    mFlags[ownMethod - PARAMETER_BASE].store(safe ? 1 : 0, std::memory_order_relaxed);
    const UBYTE value = safe ? 1 : 0;
    cSyscallPollLocker lock; // the owner calls from the GUI thread
    InformBytes(ownMethod, &value, 1);
}

bool cGlobalSceneSafesNetObjectBase::CheckIndex(const char* what, int index, int count) const
{
    if (index >= 0 && index < count)
        return true;
    QZ_ERROR("%s: %s %d out of range", GetObjectName(), what, index);
    return false;
}

void cGlobalSceneSafesNetObjectBase::EntrypointMessage(cQZNetMessage& message)
{
    const int index = int(message.mMethod) - PARAMETER_BASE;
    // Methods without an item belong to the base class.
    if (index < 0 || index >= int(mItems.size()) || mItems[size_t(index)].mFamily == eNoItem) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const sItem& item = mItems[size_t(index)];
    // Any non-zero byte counts as safe.
    const bool safe = message.GetDataBufferUBYTE(0) != 0;
    mFlags[index].store(safe ? 1 : 0, std::memory_order_relaxed);
    Report(item, safe);
    // Other screens follow these items through this object.
    if (item.mFamily == eOtherItem || item.mFamily == eIPControllerItem)
        InformOtherObjects(message);
    // Tested after Report, so the listener has the last flag before it hears that all links are
    // made. The exchange keeps later reports of that parameter from repeating the call.
    if (message.mMethod == LastLinkParameter() && !mAllLinksMade.exchange(true, std::memory_order_relaxed))
        mListener->AllSafeParameterLinksMade();
}

// Sends the stored flag to a new subscriber, but only for items defined with syncAnswered.
void cGlobalSceneSafesNetObjectBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    if (index < 0 || index >= int(mItems.size()) || !mItems[size_t(index)].mSyncAnswered)
        return; // only the other items answer a sync link
    const UBYTE value = GetFlag(sourceMethod) ? 1 : 0;
    SendBytes(connectionId, handle, destinationMethod, &value, 1);
}
