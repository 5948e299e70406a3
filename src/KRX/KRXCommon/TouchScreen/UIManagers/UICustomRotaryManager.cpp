/*
 * Moves rotary definitions between the GUI and the network. A local change is stored and marked
 * dirty at once, and ActionTick later turns each dirty mark into a message holding the definition
 * as it is by then. A received message is stored without a dirty mark, so it is not queued again
 * as a local change. One lock guards the definitions and another the dirty marks; where both are
 * held, the definitions lock is taken first.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QMutexLocker>

#include <cstdio>

cUICustomRotaryManager::cUICustomRotaryManager(const char* Name, QObject* parent)
    : QObject(parent), cNetObject(Name, kNumberOfCustomRotaries, true, false)
{
    // Qt needs both types registered by name before a queued connection can carry them as signal
    // arguments.
    qRegisterMetaType<sCustomRotaryDefinition>("sCustomRotaryDefinition");
    qRegisterMetaType<eCustomRotaryId>("eCustomRotaryId");
    CreateStaticAssignments();
}

cUICustomRotaryManager::~cUICustomRotaryManager()
{
    // Done here because the definitions and locks are already destroyed by the time the base class
    // destructor runs.
    Unregister();
}

void cUICustomRotaryManager::CreateStaticAssignments()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    char manager[sParameterLinkingCommand::kPathSize];
    snprintf(manager, sizeof(manager), "%s%s", surface ? surface->GetHostPrefix() : "", kSurfaceManagerName);
    // Rotary n pairs the surface's method 0x100D + n with PARAMETER_BASE + n here, so rotary 3
    // uses 0x1010.
    for (UWORD n = 0; n < kNumberOfCustomRotaries; ++n)
        CreateAssignmentsUtility(manager, UWORD(kSurfaceFirstMethod + n), GetObjectName(),
                                 UWORD(PARAMETER_BASE + n), true, 0, 1);
}

bool cUICustomRotaryManager::IsValid(eCustomRotaryId id) const
{
    if (int(id) >= 0 && int(id) < kNumberOfCustomRotaries)
        return true;
    QZ_ERROR("Unknown Custom Rotary ID %d", int(id));
    return false;
}

// With equal modes, only the field that the mode uses is compared: in send level mode a new
// channel counts, but a new colour alone does not.
bool cUICustomRotaryManager::IsChanged(const sCustomRotaryDefinition& old, const sCustomRotaryDefinition& next)
{
    if (old.mMode != next.mMode)
        return true;
    switch (old.mMode) {
    case eCustomRotaryDirectOut:
    case eCustomRotaryHPFFrequency:
    case eCustomRotaryCompressorThreshold: return old.mColour != next.mColour;
    case eCustomRotarySendLevel: return old.mChannel != next.mChannel;
    default: return false;
    }
}

sCustomRotaryDefinition cUICustomRotaryManager::GetCustomRotarySetting(eCustomRotaryId Id) const
{
    if (!IsValid(Id))
        return sCustomRotaryDefinition();
    QMutexLocker lock(&mDefinitionsLock);
    return mDefinitions[Id];
}

void cUICustomRotaryManager::SetCustomRotarySetting(eCustomRotaryId Id, sCustomRotaryDefinition Setting)
{
    if (!IsValid(Id))
        return;
    {
        QMutexLocker lock(&mDefinitionsLock);
        if (!IsChanged(mDefinitions[Id], Setting))
            return;
        mDefinitions[Id] = Setting;
        // Marked while the definitions lock is still held, so the new value and its dirty mark
        // belong together.
        QMutexLocker pending(&mPendingLock);
        mDirty[Id] = true;
        mPending.store(true, std::memory_order_relaxed);
    }
    // Emitted after the locks are released: a directly connected slot may call
    // GetCustomRotarySetting, which would deadlock on the non-recursive mutex.
    emit CustomRotarySettingChanged(Id, Setting);
}

// Queues the stored definition even when nothing changed, and emits no signal.
void cUICustomRotaryManager::SignalChangesToNetwork(eCustomRotaryId Id)
{
    if (!IsValid(Id))
        return;
    QMutexLocker pending(&mPendingLock);
    mDirty[Id] = true;
    mPending.store(true, std::memory_order_relaxed);
}

void cUICustomRotaryManager::SendCustomRotarySettingMessage(eCustomRotaryId Id)
{
    if (!IsValid(Id))
        return;
    // Read at sending time, so two changes between ticks go out as one message with the later
    // value. The byte order must match NewCustomRotarySettingMessage.
    const sCustomRotaryDefinition definition = GetCustomRotarySetting(Id);
    const UBYTE bytes[kDefinitionBytes] = {UBYTE(definition.mMode), UBYTE(definition.mChannel.mType),
                                           definition.mChannel.mNumber, UBYTE(definition.mColour)};
    InformBytes(UWORD(PARAMETER_BASE + Id), bytes, kDefinitionBytes);
}

void cUICustomRotaryManager::ActionTick()
{
    // The tick does not wait for the lock: if it is taken, mPending stays set and the next tick
    // tries again.
    if (!mPending.load(std::memory_order_relaxed) || !mPendingLock.tryLock())
        return;
    bool dirty[kNumberOfCustomRotaries];
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        dirty[id] = mDirty[id];
        mDirty[id] = false;
    }
    mPending.store(false, std::memory_order_relaxed);
    // Released before sending, because sending takes the definitions lock; holding both in this
    // order could deadlock with SetCustomRotarySetting.
    mPendingLock.unlock();
    for (int id = 0; id < kNumberOfCustomRotaries; ++id)
        if (dirty[id])
            SendCustomRotarySettingMessage(eCustomRotaryId(id));
}

void cUICustomRotaryManager::NewCustomRotarySettingMessage(cQZNetMessage& message, eCustomRotaryId Id)
{
    if (!IsValid(Id) || !message.RequireLength(kDefinitionBytes, GetObjectName()))
        return;
    sCustomRotaryDefinition received;
    received.mMode = eCustomRotaryMode(message.GetDataBufferUBYTE(0));
    received.mChannel.mType = eChannelStripType(message.GetDataBufferUBYTE(1));
    received.mChannel.mNumber = message.GetDataBufferUBYTE(2);
    received.mColour = eRGBLEDColours(message.GetDataBufferUBYTE(3));
    bool changed;
    {
        QMutexLocker lock(&mDefinitionsLock);
        changed = IsChanged(mDefinitions[Id], received);
        // Stored even when IsChanged says no, so a field that the mode ignores still follows the
        // network; only the signal depends on the result.
        mDefinitions[Id] = received;
    }
    if (changed)
        emit CustomRotarySettingChanged(Id, received);
    InformOtherObjects(message);
}

void cUICustomRotaryManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= PARAMETER_BASE && method < PARAMETER_BASE + kNumberOfCustomRotaries)
        NewCustomRotarySettingMessage(message, eCustomRotaryId(method - PARAMETER_BASE));
    else
        cNetObject::EntrypointMessage(message);
}
