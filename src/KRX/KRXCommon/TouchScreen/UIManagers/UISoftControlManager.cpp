/*
 * Keeps a local copy of the surface's switch and LED settings in two banks that share the same
 * code. A local change is stored, marked as pending and told to the listeners, and ActionTick
 * later packs the pending settings and sends them. A change from the network is stored and told to
 * the listeners in the same way, but its own message is passed on instead of being queued. Sends
 * and listener calls are made with no lock of this class held.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftSettings/SurfaceSoftSettingFactory.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QMutexLocker>

#include <cstdio>

namespace UISoftControlManagerLocal {
const char* SurfacePrefix()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetHostPrefix() : "";
}
} // namespace UISoftControlManagerLocal

// With 10 switches and 8 LEDs, the local switches take methods 0x1000 to 0x1009 and the LEDs
// 0x100A to 0x1011. On the surface the matching settings start after its 18 controls: switches at
// 0x1012 and LEDs at 0x101C.
cUISoftControlManager::cUISoftControlManager(const char* name, const char* surfaceBaseName, UWORD switches,
                                             UWORD leds, QObject* parent)
    : QObject(parent), cNetObject(name, UWORD(switches + leds), true, false),
      mFactory(std::make_unique<cSurfaceSoftSettingFactory>()), mSwitchCount(switches), mLEDCount(leds)
{
    mSwitches.mFirstMethod = PARAMETER_FIRST;
    mSwitches.mIndexError = "Soft switch index %d greater than total number of soft switches %d";
    mLEDs.mFirstMethod = UWORD(PARAMETER_FIRST + switches);
    mLEDs.mIndexError = "Soft LED index %d greater than total number of soft switches %d";
    // Every slot holds an object from the start, so the rest of the class can dereference a
    // setting without testing for null.
    for (UWORD i = 0; i < switches; ++i)
        mSwitches.mSettings.emplace_back(new cUnusedSoftSetting(eRGBLEDOff));
    for (UWORD i = 0; i < leds; ++i)
        mLEDs.mSettings.emplace_back(new cUnusedSoftSetting(eRGBLEDOff));

    // The surface holds its own settings ahead of ours: its switch settings
    // follow its nS + nL controls, its LED settings follow those.
    char surface[sParameterLinkingCommand::kPathSize];
    snprintf(surface, sizeof(surface), "%s%s", UISoftControlManagerLocal::SurfacePrefix(), surfaceBaseName);
    // The settings must be in place before these links are asked for, since an incoming message is
    // compared with the stored setting.
    for (UWORD i = 0; i < switches; ++i)
        CreateAssignmentsUtility(surface, UWORD(PARAMETER_FIRST + switches + leds + i), GetObjectName(),
                                 UWORD(mSwitches.mFirstMethod + i), true, 0, 1);
    for (UWORD i = 0; i < leds; ++i)
        CreateAssignmentsUtility(surface, UWORD(PARAMETER_FIRST + 2 * switches + leds + i), GetObjectName(),
                                 UWORD(mLEDs.mFirstMethod + i), true, 0, 1);
}

cUISoftControlManager::~cUISoftControlManager()
{
    Unregister();
}

bool cUISoftControlManager::CheckIndex(const sBank& bank, UWORD index) const
{
    // The banks are filled in the constructor and do not change size afterwards; only their
    // elements are replaced. The size can therefore be read without the settings lock.
    if (index < bank.mSettings.size())
        return true;
    QZ_ERROR(bank.mIndexError, index, int(IsLED(bank) ? mLEDCount : mSwitchCount));
    return false;
}

const cSoftSetting* cUISoftControlManager::GetSoftSwitchSetting(UWORD Index) const
{
    if (!CheckIndex(mSwitches, Index))
        return nullptr;
    QMutexLocker lock(&mSettingsLock);
    return mSwitches.mSettings[Index].get();
}

const cSoftSetting* cUISoftControlManager::GetSoftLEDSetting(UWORD Index) const
{
    if (Index >= mLEDs.mSettings.size()) {
        // The LED getter has always reported in the switches' words.
        QZ_ERROR(mSwitches.mIndexError, Index, int(mLEDCount));
        return nullptr;
    }
    QMutexLocker lock(&mSettingsLock);
    return mLEDs.mSettings[Index].get();
}

void cUISoftControlManager::SetSoftSwitchSetting(UWORD Index, cSoftSetting* Setting,
                                                 cUISoftControlSettingsChangeListener* Source)
{
    SetSetting(mSwitches, Index, Setting, Source);
}

void cUISoftControlManager::SetSoftLEDSetting(UWORD Index, cSoftSetting* Setting,
                                              cUISoftControlSettingsChangeListener* Source)
{
    SetSetting(mLEDs, Index, Setting, Source);
}

// Common path for both banks: an index out of range is logged and ignored, a null setting is
// ignored silently.
void cUISoftControlManager::SetSetting(sBank& bank, UWORD index, cSoftSetting* setting,
                                       cUISoftControlSettingsChangeListener* source)
{
    if (!CheckIndex(bank, index) || !setting)
        return;
    {
        QMutexLocker lock(&mSettingsLock);
        // An equal setting is neither queued nor announced. This also ends the round when a
        // listener answers a change by writing the same value back.
        if (!(*bank.mSettings[index] != *setting))
            return;
        bank.mSettings[index].reset(setting->CreateNewCopy());
        // Marked while the settings lock is still held: the tick needs both locks, so it sees the
        // new value together with its mark.
        QueueLocked(bank, index);
    }
    // Called after the lock is released, because a listener may well read the setting back through
    // a getter that takes the same lock.
    TellListeners(IsLED(bank), index, setting, source);
}

// Takes the pending lock itself and touches only the pending list and the flag. SetSetting calls
// it holding the settings lock, Queue without it; both keep the lock order.
void cUISoftControlManager::QueueLocked(sBank& bank, UWORD index)
{
    QMutexLocker pending(&mPendingLock);
    // An index is listed once however often it changes between two ticks. The tick packs the
    // stored value at that time, so only the latest one is sent.
    if (!bank.mPending.contains(index))
        bank.mPending.append(index);
    mPendingFlag.store(true, std::memory_order_relaxed);
}

void cUISoftControlManager::Queue(sBank& bank, UWORD index)
{
    if (CheckIndex(bank, index))
        QueueLocked(bank, index);
}

void cUISoftControlManager::SignalSwitchSettingChangesToNetwork(UWORD Index)
{
    Queue(mSwitches, Index);
}

void cUISoftControlManager::SignalLEDSettingChangesToNetwork(UWORD Index)
{
    Queue(mLEDs, Index);
}

void cUISoftControlManager::TellListeners(bool led, UWORD index, cSoftSetting* setting,
                                          cUISoftControlSettingsChangeListener* source)
{
    QVector<cUISoftControlSettingsChangeListener*> listeners;
    {
        QMutexLocker lock(&mListenerLock);
        // The calls run on a copy of the list, so a listener may register or unregister from
        // inside its callback without a deadlock or a disturbed loop.
        listeners = mListeners;
    }
    for (cUISoftControlSettingsChangeListener* listener : listeners) {
        // A null source, as used for network changes, matches no registered listener, so all are
        // told. The signals below go out whatever the source.
        if (listener == source)
            continue;
        if (led)
            listener->SoftLEDSettingChanged(index, setting);
        else
            listener->SoftSwitchSettingChanged(index, setting);
    }
    if (led)
        emit LEDSettingChanged(index);
    else
        emit SwitchSettingChanged(index);
}

void cUISoftControlManager::ActionTick()
{
    // Cheap test for the usual idle tick. Relaxed order is enough, because the data itself is read
    // under the locks and a mark missed now is found on a later tick.
    if (!mPendingFlag.load(std::memory_order_relaxed))
        return;
    // Pack under the locks, send after: the tick never waits for a form and
    // never holds a lock while it sends.
    std::vector<cQZNetMessage> messages;
    {
        // If either lock is busy the tick gives up without clearing anything: the flag and the
        // lists stay as they are and the next tick tries again.
        if (!mSettingsLock.tryLock())
            return;
        if (!mPendingLock.tryLock()) {
            mSettingsLock.unlock();
            return;
        }
        for (sBank* bank : {&mSwitches, &mLEDs}) {
            for (UWORD index : bank->mPending) {
                cQZNetMessage message;
                bank->mSettings[index]->SetLengthAndPackMessage(message);
                message.mMethod = UWORD(bank->mFirstMethod + index);
                messages.push_back(message);
            }
            bank->mPending.clear();
        }
        // Cleared with the pending lock still held, so a change queued right afterwards sets the
        // flag again and is not lost.
        mPendingFlag.store(false, std::memory_order_relaxed);
        mPendingLock.unlock();
        mSettingsLock.unlock();
    }
    for (cQZNetMessage& message : messages) {
        message.mConnectionId = 0xFFFF;
        message.mDestination = 0xFFFF;
        message.mSource = mHandle;
        InformOtherObjects(message);
    }
}

// Sends the stored value at once and leaves the pending list alone, so an index that is also
// queued goes out again on the next tick.
void cUISoftControlManager::Send(sBank& bank, UWORD index)
{
    if (!CheckIndex(bank, index))
        return;
    cQZNetMessage message;
    {
        QMutexLocker lock(&mSettingsLock);
        bank.mSettings[index]->SetLengthAndPackMessage(message);
    }
    message.mMethod = UWORD(bank.mFirstMethod + index);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = mHandle;
    InformOtherObjects(message);
}

void cUISoftControlManager::SendSoftSwitchSettingMessage(UWORD Index)
{
    Send(mSwitches, Index);
}

void cUISoftControlManager::SendSoftLEDSettingMessage(UWORD Index)
{
    Send(mLEDs, Index);
}

void cUISoftControlManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // The two method ranges adjoin. With 10 switches, method 0x100B fails the first test and
    // becomes LED index 0x100B - 0x100A = 1. Methods outside both ranges belong to the base class.
    if (method >= mSwitches.mFirstMethod && method < mSwitches.mFirstMethod + mSwitchCount)
        NewSettingFromNetwork(mSwitches, UWORD(method - mSwitches.mFirstMethod), message);
    else if (method >= mLEDs.mFirstMethod && method < mLEDs.mFirstMethod + mLEDCount)
        NewSettingFromNetwork(mLEDs, UWORD(method - mLEDs.mFirstMethod), message);
    else
        cNetObject::EntrypointMessage(message);
}

void cUISoftControlManager::NewSettingFromNetwork(sBank& bank, UWORD index, cQZNetMessage& message)
{
    // The factory refuses (logged) a setting the data ends inside of.
    std::unique_ptr<cSoftSetting> received(mFactory->FromQZNetMessage(message));
    if (!received)
        return;
    bool changed = false;
    {
        QMutexLocker lock(&mSettingsLock);
        if (*bank.mSettings[index] != *received) {
            bank.mSettings[index].reset(received->CreateNewCopy());
            changed = true;
        }
    }
    // The listeners get a setting of their own for the call: the stored one
    // may be replaced by a form meanwhile.
    if (changed)
        TellListeners(IsLED(bank), index, received.get(), nullptr);
    // Passed on even when the value was already stored, but not when the factory refused it. The
    // change is not put on the pending list, as this message already carries it.
    InformOtherObjects(message);
}

void cUISoftControlManager::ListenToSoftControlSettingsChanges(cUISoftControlSettingsChangeListener* Listener)
{
    QMutexLocker lock(&mListenerLock);
    // Registering twice has no effect, so a listener is called once per change and a single stop
    // call removes it.
    if (!mListeners.contains(Listener))
        mListeners.append(Listener);
}

void cUISoftControlManager::StopListeningToSoftControlSettingsChanges(cUISoftControlSettingsChangeListener* Listener)
{
    QMutexLocker lock(&mListenerLock);
    mListeners.removeAll(Listener);
}
