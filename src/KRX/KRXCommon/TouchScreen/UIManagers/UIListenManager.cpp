/*
 * Turns touches on listen overlays and messages from the surface and mix rack into one displayed
 * state: the selected bus's source, sent out as a signal and a popup text. A click does not change
 * that state directly. It becomes a message to the manager's own handle, and the dispatch path
 * parses it, stores it per bus, redraws if that bus is selected and then passes it on to the
 * linked objects. Messages from the rack take the same path. The stored state is shared between
 * threads through one mutex and a few atomics, and signals are emitted with the mutex released.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"

#include <QCoreApplication>

#include <cstdio>

namespace UIListenLocal {
constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";
constexpr const char* kSurfaceSwitchManager = "Surface Switch Manager";
constexpr const char* kChannelSelectorLite = "Control Surface Channel Selector Lite";
constexpr const char* kMonitorManager = "Monitor Manager";
constexpr UWORD kBankSwitcherPAFLNumber = 0x1015;
constexpr UWORD kSurfaceListenSwitch = 0x1001;
constexpr UWORD kChannelSelectorReset = 0x1079;
constexpr int kStereoInputs = sIPStereoConfigurationData::kNumberOfPairs * 2;

// Indexed directly by the point value, so the order must match eMonitorSourcePoint. The strings
// are the untranslated texts; tr() looks them up at each call.
const char* const kPointNames[] = {nullptr, "HPF",  "LPF",  "Preamp", "Trim", "Gate SCF", "Gate", "Insert Ret",
                                   "PEQ",   "GEQ",  "Comp SCF", "Comp", "Pt 1", "Pt 2",     "Pt 3", "Pt 4"};

// The engine's kind of audio channel for each strip type 0 to 15.
const eAudioChannelType kAudioChannelTypes[] = {
    eAudioChannelNone, eAudioChannelInput, eAudioChannelMix,  eAudioChannelMix,     eAudioChannelMix,
    eAudioChannelMix,  eAudioChannelNone,  eAudioChannelNone, eAudioChannelMix,     eAudioChannelNone,
    eAudioChannelMix,  eAudioChannelMix,   eAudioChannelFXReturn, eAudioChannelNone, eAudioChannelMonitor,
    eAudioChannelMonitor};

// An empty prefix leaves the bare object name. A path longer than the buffer is cut but still
// terminated.
void Link(const char* sourcePrefix, const char* source, UWORD sourceMethod, const char* self, UWORD method,
          bool bidirectional, UBYTE sync)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", sourcePrefix, source);
    CreateAssignmentsUtility(path, sourceMethod, self, method, bidirectional, 0, sync);
}
std::atomic<cUIListenManager*> gListenInstance{nullptr};
} // namespace UIListenLocal

using namespace UIListenLocal;

cUIListenManager::cUIListenManager(const char* Name, cNotificationPopupProxy* notices)
    : QObject(nullptr), cNetObject(Name, kNumberOfParameters, false, false), mNotices(notices)
{
    // Comes before the links, which can bring in messages. CurrentPAFLSourceAndChannel can be
    // emitted on the dispatch thread, and Qt can queue its arguments to another thread only if
    // their types are registered.
    RegisterHighlightMetaTypes();
    CreateStaticAssignments();
    // With no surface object the number stays 0, the first bus, until an M_PAFL_NUMBER message
    // changes it.
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        mPAFLNumber.store(surface->GetPAFLNumber(), std::memory_order_relaxed);
    // Used for the source notice and when it is sent again; the hint in HighlightWidgetIsVisible
    // uses a default look instead.
    mLookAndFeel.mTaskType = eNotificationTaskCancelListen;
    mLookAndFeel.mColour = QColor(255, 180, 50, 255);
    mLookAndFeel.mIconKey = QStringLiteral("LISTEN_INDICATOR_ICON");
    mLookAndFeel.mAnimateIcon = true;
    mLookAndFeel.mClickable = true;
    gListenInstance.store(this);
}

cUIListenManager::~cUIListenManager()
{
    // Clears the pointer only if it still names this object: if A and then B were constructed,
    // destroying A leaves B published. The local copy is needed because a failed exchange writes
    // the value it found into it.
    cUIListenManager* self = this;
    gListenInstance.compare_exchange_strong(self, nullptr);
    // Done here because EntrypointMessage uses the members, which are destroyed as soon as this
    // body ends.
    Unregister();
}

cUIListenManager* cUIListenManager::Instance() { return gListenInstance.load(); }

// A unit without a discovery object gets an empty prefix, so its links name objects without one.
void cUIListenManager::CreateStaticAssignments()
{
    const char* surface = "";
    if (cSurfaceDiscoveryObjectBase* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surface = object->GetHostPrefix();
    const char* rack = "";
    if (cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        rack = object->GetHostPrefix();
    const char* self = GetObjectName();
    Link(surface, kBankSwitcherManager, kBankSwitcherPAFLNumber, self, M_PAFL_NUMBER, false, 1);
    // Method numbers belong to each object: 0x1001 at the switch manager is linked to 0x1002 here,
    // while 0x1001 here is the second bus's source. This link and the two source links are
    // bidirectional because the manager also sends those values; the bus number and reset are only
    // received.
    Link(surface, kSurfaceSwitchManager, kSurfaceListenSwitch, self, M_LISTEN_SWITCH, true, 0);
    Link(surface, kChannelSelectorLite, kChannelSelectorReset, self, M_RESET, false, 0);
    Link(rack, kMonitorManager, M_MONITOR_SOURCE_PAFL1, self, M_MONITOR_SOURCE_PAFL1, true, 1);
    Link(rack, kMonitorManager, M_MONITOR_SOURCE_PAFL2, self, M_MONITOR_SOURCE_PAFL2, true, 1);
}

QString cUIListenManager::GetMonitorSourcePointName(eMonitorSourcePoint point)
{
    // Guards the table read, since the point may be an unchecked byte from a message. Off and
    // unknown values give an empty string.
    if (point < eMonitorHPF || point > eMonitorFXPoint4)
        return QString();
    return tr(kPointNames[point]);
}

eAudioChannelType cUIListenManager::GetAudioChannelType(sChannelStripKey key)
{
    // Type 12, for example, gives eAudioChannelFXReturn, while 16 lies past the table and gives
    // eAudioChannelNone.
    const int type = int(key.mType);
    if (type < 0 || type >= int(sizeof(kAudioChannelTypes) / sizeof(kAudioChannelTypes[0])))
        return eAudioChannelNone;
    return kAudioChannelTypes[type];
}

sChannelStripKey cUIListenManager::GetCurrentChannelStripKey() const
{
    QMutexLocker lock(&mStateMutex);
    return mCurrentKey;
}

QString cUIListenManager::GetMessageText() const
{
    QMutexLocker lock(&mStateMutex);
    return mMessageText;
}

// Sends two requests and changes no state itself: mListenSwitch follows only when an
// M_LISTEN_SWITCH message arrives, and the source when the Off message is dispatched.
void cUIListenManager::Reset()
{
    SendToListenSwitch(false);
    SendActiveMonitorSource(eMonitorOff, eAudioChannelNone, 0, false);
}

void cUIListenManager::SendToListenSwitch(bool On)
{
    cQZNetMessage message(1);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = GetHandle();
    message.mMethod = M_LISTEN_SWITCH;
    message.SetLength(1);
    message.SetDataBufferUBYTE(On ? 1 : 0, 0);
    // Callers may be on the GUI thread, so the message is passed on under the poll lock.
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cUIListenManager::SendActiveMonitorSource(eMonitorSourcePoint Point, eAudioChannelType Type, UBYTE Channel,
                                               bool Stereo)
{
    // Effect points are refused for sending only; one received in a message is still stored and
    // shown.
    if (MonitorSourcePoint::IsFXPoint(Point)) {
        QZ_ERROR("Currently unable to handle MONITOR_FX_POINT");
        return;
    }
    // Read once, so the range check and the method number below use the same bus: bus 1 gives
    // 0x1001.
    const UBYTE bus = GetPAFLNumber();
    if (bus >= kNumberOfPAFLBuses)
        return;
    // The last two bytes are the first and last channel. Stereo channel 4 is sent as 4 and 5, mono
    // as 4 and 4, and the receiver recognises a pair by the two being different.
    const UBYTE bytes[4] = {UBYTE(Point), UBYTE(Type), Channel, UBYTE(Stereo ? Channel + 1 : Channel)};
    // Sent to itself: the dispatch thread stores it and passes it on to the
    // "Monitor Manager" like a source received from the rack.
    SendBytes(0, GetHandle(), UWORD(M_MONITOR_SOURCE_PAFL1 + bus), bytes, Point == eMonitorOff ? 1 : 4);
}

// The outputs mean something only when this returns true; the mix case may have written them
// before it fails.
bool cUIListenManager::LookUpChannel(const sChannelStripKey& key, UBYTE& number, bool& stereo)
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    switch (GetAudioChannelType(key)) {
    case eAudioChannelInput:
        if (key.mNumber >= kStereoInputs)
            return false;
        // Inputs 4 and 5 form pair 2, so a click on input 5 of a stereo pair gives number 4. With
        // no rack known, inputs count as mono.
        stereo = rack && rack->GetInputConfiguration().IsPairStereo(key.mNumber / 2);
        // A stereo pair is listened to from its left-hand member.
        number = stereo ? UBYTE(key.mNumber & ~1) : key.mNumber;
        return true;
    case eAudioChannelFXReturn:
        number = key.mNumber;
        stereo = false;
        return true;
    case eAudioChannelMix: {
        // Mix numbers come from the rack's configuration, so without a rack no mix can be listened
        // to.
        if (!rack || !rack->GetMixerConfiguration().DoesMixChannelExist(key))
            return false;
        const sMixerConfigurationSettings& mixes = rack->GetMixerConfiguration();
        number = mixes.GetNumberOfMixChannel(key);
        stereo = mixes.IsMixChannelStereo(number);
        return number != sMixerConfigurationSettings::kNoMix;
    }
    // Monitor strips and strips without an audio channel end here, so clicks on them send nothing.
    default: return false;
    }
}

void cUIListenManager::MonitorSourcePointClicked(eMonitorSourcePoint Point, sChannelStripKey Key)
{
    // Overlays may still report presses while listen is off; these are dropped.
    if (!GetListenSwitch())
        return;
    UBYTE number = 0;
    bool stereo = false;
    if (!LookUpChannel(Key, number, stereo))
        return;
    SendActiveMonitorSource(Point, GetAudioChannelType(Key), number, stereo);
}

void cUIListenManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_MONITOR_SOURCE_PAFL1:
    case M_MONITOR_SOURCE_PAFL2:
        // The method's offset from the first source gives the bus, 0 or 1, which keeps the mBuses
        // index in range. A message that is too short is not passed on to the linked objects.
        if (MonitorSourceInfoFromMessage(message, UBYTE(message.mMethod - M_MONITOR_SOURCE_PAFL1)))
            InformOtherObjects(message);
        return;
    case M_LISTEN_SWITCH:
        if (message.RequireLength(1, "cUIListenManager"))
            ListenSwitchStateChanged(message.GetDataBufferUBYTE(0) != 0);
        return;
    case M_RESET:
        // A zero byte is accepted but does nothing.
        if (message.RequireLength(1, "cUIListenManager") && message.GetDataBufferUBYTE(0) != 0)
            Reset();
        return;
    case M_PAFL_NUMBER:
        if (message.RequireLength(1, "cUIListenManager"))
            StorePAFLNumber(message.GetDataBufferUBYTE(0));
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

bool cUIListenManager::MonitorSourceInfoFromMessage(const cQZNetMessage& message, UBYTE Bus)
{
    // Off is one byte; any other point carries its channel (or FX unit) in four.
    if (!message.RequireLength(1, "cUIListenManager"))
        return false;
    const UBYTE point = message.GetDataBufferUBYTE(0);
    if (point != eMonitorOff && !message.RequireLength(4, "cUIListenManager"))
        return false;
    // Starts from the defaults, so Off carries no channel or key over from the bus's previous
    // source.
    sBus bus;
    bus.mPoint = eMonitorSourcePoint(point);
    if (MonitorSourcePoint::IsProcessorPoint(point)) {
        bus.mType = eAudioChannelType(message.GetDataBufferUBYTE(1));
        bus.mFirst = message.GetDataBufferUBYTE(2);
        bus.mLast = message.GetDataBufferUBYTE(3);
    } else if (MonitorSourcePoint::IsFXPoint(point)) {
        // First equals last, so it never reads as a pair. The type stays eAudioChannelNone, which
        // is how HighlightSourcePoint recognises an effect's point.
        bus.mFirst = 1;
        bus.mLast = 1;
        bus.mFXUnit = message.GetDataBufferUBYTE(1);
    }
    switch (bus.mType) {
    case eAudioChannelMix:
        // The wire carries a mix number, and only the rack's configuration can turn it into a
        // strip key. Without a rack the key keeps its default.
        if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
            bus.mKey = rack->GetMixerConfiguration().GetChannelStripKeyFromMixNumber(bus.mFirst);
        break;
    case eAudioChannelInput: bus.mKey = sChannelStripKey(eInputChannelStrip, bus.mFirst); break;
    case eAudioChannelFXReturn: bus.mKey = sChannelStripKey(eFXReturnChannelStrip, bus.mFirst); break;
    default: break;
    }
    {
        // Released before HighlightSourcePoint is called, because that takes the same
        // non-recursive mutex and would deadlock.
        QMutexLocker lock(&mStateMutex);
        mBuses[Bus] = bus;
    }
    // The other bus's source is stored without being shown; StorePAFLNumber brings it up when that
    // bus is selected.
    if (Bus == GetPAFLNumber())
        HighlightSourcePoint();
    return true;
}

void cUIListenManager::StorePAFLNumber(UBYTE number)
{
    // A repeated number causes no redraw. A number outside the two buses is stored as well, and
    // then HighlightSourcePoint shows Off.
    if (mPAFLNumber.exchange(number, std::memory_order_relaxed) != number)
        HighlightSourcePoint();
}

void cUIListenManager::ListenSwitchStateChanged(bool On)
{
    // Switching on is ignored while the bus number is out of range, but switching off is always
    // accepted.
    if (On == GetListenSwitch() || (On && GetPAFLNumber() >= kNumberOfPAFLBuses))
        return;
    // Stored before the signal, so a directly connected slot that calls GetListenSwitch() sees the
    // new state.
    mListenSwitch.store(On, std::memory_order_relaxed);
    emit ListenSwitchStatusChanged(On);
    if (!On) {
        if (mNotices)
            emit mNotices->HideMessageSignal(false);
        // Allows the hint once more the next time listen is switched on.
        mHintShown.store(false, std::memory_order_relaxed);
    }
}

QString cUIListenManager::ChannelText(const sBus& bus, const sChannelStripKey& key) const
{
    // Taken from the key, not from bus.mFirst, which for a mix is its wire number. Numbers count
    // from 0 but are shown from 1: key number 4 with first 4 and last 5 gives "5/6".
    const int n = key.mNumber;
    if (key.mType == eMainChannelStrip)
        return cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(n));
    const QString number = bus.mFirst == bus.mLast
                               ? QString::number(n + 1)
                               : QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2").arg(n + 1).arg(n + 2);
    return tr("%1 %2").arg(cProjectUIUtility::GetChannelTypeShortName(key.mType, true), number);
}

void cUIListenManager::HighlightSourcePoint()
{
    // Read once for both the check and the index. With a number out of range, bus keeps its
    // defaults and is treated as Off.
    const UBYTE paflNumber = GetPAFLNumber();
    sBus bus;
    if (paflNumber < kNumberOfPAFLBuses) {
        QMutexLocker lock(&mStateMutex);
        bus = mBuses[paflNumber];
    }
    {
        QMutexLocker lock(&mStateMutex);
        mCurrentKey = bus.mKey;
    }
    mCurrentSourcePoint.store(bus.mPoint, std::memory_order_relaxed);
    // Emitted without the lock, since a directly connected slot may call
    // GetCurrentChannelStripKey(), which takes it.
    emit CurrentPAFLSourceAndChannel(bus.mPoint, bus.mKey);
    if (bus.mPoint == eMonitorOff) {
        {
            // Nothing is listened to: no unit is followed.
            QMutexLocker lock(&mStateMutex);
            disconnect(mFXUnitTypeConnection);
        }
        if (mNotices)
            emit mNotices->HideMessageSignal(true);
        return;
    }
    QString text;
    cFXUnit* unit = nullptr;
    if (bus.mType == eAudioChannelNone) {
        // An effect's point: the unit, its effect and the point; the notice is
        // written again when the unit runs another effect.
        cFXRack* rack = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetFXRack() : nullptr;
        // An unknown unit leaves the effect's name empty, but the notice is still shown. The
        // holder is asked for only if it exists, because Instance() would otherwise create one.
        unit = rack ? rack->GetFXUnit(bus.mFXUnit) : nullptr;
        const QString effect = unit ? unit->GetSFXUnitType().name : QString();
        // Unit 0 is shown as "FX 1". The two names are filled in by one arg() call, so a percent
        // marker inside an effect's name is not replaced.
        text = tr("FX %1: %2 - %3\n(Touch here to cancel)")
                   .arg(bus.mFXUnit + 1)
                   .arg(effect, GetMonitorSourcePointName(bus.mPoint));
    } else {
        text = ChannelText(bus, bus.mKey) + " - " + GetMonitorSourcePointName(bus.mPoint) + "\n" +
               tr("(Touch here to cancel)");
    }
    {
        // Only the unit of this notice is followed (none for a channel's
        // point); highlights run on the dispatch and the GUI threads, and the
        // last one decides.
        QMutexLocker lock(&mStateMutex);
        // Disconnecting first keeps a single connection. This slot also runs on the unit's own
        // signal, so connecting again each time would make one change of effect run it several
        // times.
        disconnect(mFXUnitTypeConnection);
        if (unit)
            mFXUnitTypeConnection =
                connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cUIListenManager::HighlightSourcePoint);
        // Kept so that NotificationPopupManagerReady can send it again without rebuilding it.
        mMessageText = text;
    }
    if (mNotices)
        emit mNotices->ShowMessageSignal(text, mLookAndFeel);
}

void cUIListenManager::HighlightWidgetIsVisible()
{
    // The order matters: with listen off, the exchange is not reached and the hint stays
    // available. The exchange tests and sets in one step, so of several overlays becoming visible
    // only the first shows the hint.
    if (!GetListenSwitch() || mHintShown.exchange(true, std::memory_order_relaxed))
        return;
    if (mNotices)
        emit mNotices->ShowMessageSignal(tr("Touch highlighted area to listen..."), sNotificationLookAndFeel());
}

void cUIListenManager::NotificationPopupManagerReady()
{
    // With no active source there is no notice to bring back, although mMessageText may still hold
    // the last one.
    if (GetCurrentSourcePoint() == eMonitorOff || !mNotices)
        return;
    emit mNotices->ShowMessageSignal(GetMessageText(), mLookAndFeel);
}

// Channel may be null: the holder emits its signal with null when a new mixer configuration drops
// the selection, so the overlays' slots must accept that.
void cUIListenManager::ChannelChanged(cChannel* Channel) { emit ChangeChannel(Channel); }
