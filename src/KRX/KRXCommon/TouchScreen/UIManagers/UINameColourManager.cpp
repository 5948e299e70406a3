/*
 * Keeps a name and a backlight colour for each channel of each strip kind in two flat tables, in
 * step with the linked engine objects and the registered listeners. Local changes come in as
 * tasks, which run under the table's lock, queue the changed keys for the network and yield
 * listener events that are delivered once the lock is dropped. A later ActionTick turns the queued
 * keys into messages. Changes from the network enter at EntrypointMessage, update the same tables,
 * reach the same listeners and are passed on. Lock order is the names or colours lock first, then
 * that side's listener or pending lock.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace UINameColourLocal {
constexpr const char* kDefaultName = "NoName";
// The wedge and IEM rows share this engine object and are told apart by their engine methods:
// names at 0x1000 and 0x1001, colours at 0x1002 and 0x1003.
constexpr const char* kMonitorObject = "Monitor Channel Name Colour Manager";

// Without a discovery object the prefix is empty, so the path built from it is the bare engine
// object name.
const char* HostPrefixOf(const cDiscoveryObjectBase* discovery) { return discovery ? discovery->GetHostPrefix() : ""; }

// A one-byte network flag read as a colour; any byte is held as it came.
eLCDBacklightColours ColourFromByte(UBYTE value) { return eLCDBacklightColours(value); }
} // namespace UINameColourLocal

using namespace UINameColourLocal;

// The row order fixes where each kind sits in the name, colour and listener tables. This object's
// own method ranges must not overlap, because a method number has to lead back to one kind; the
// engine ranges may, as each is read against its own object. Mono groups, for example, take names
// at 0x1100 to 0x113F and colours at 0x1140 to 0x117F here, but start at 0x1000 and 0x1040 in the
// engine. A count must stay within 256, since the channel is recovered from the method's low byte.
const cUINameColourManager::sKind cUINameColourManager::kKinds[kNumberOfKinds] = {
    {eInputChannelStrip, 128, "Input Channel Name Colour Manager", false, 0x1000, 0x1080, 0x1000, 0x1080},
    {eMonoGroupChannelStrip, 64, "Mono Group Channel Name Colour Manager", false, 0x1100, 0x1140, 0x1000, 0x1040},
    {eStereoGroupChannelStrip, 32, "Stereo Group Channel Name Colour Manager", false, 0x1180, 0x11A0, 0x1000, 0x1020},
    {eMonoAuxChannelStrip, 64, "Mono Aux Channel Name Colour Manager", false, 0x11C0, 0x1200, 0x1000, 0x1040},
    {eStereoAuxChannelStrip, 32, "Stereo Aux Channel Name Colour Manager", false, 0x1240, 0x1260, 0x1000, 0x1020},
    {eMonoFXSendChannelStrip, 16, "Mono FX Send Channel Name Colour Manager", false, 0x1280, 0x1290, 0x1000,
     0x1010},
    {eStereoFXSendChannelStrip, 16, "Stereo FX Send Channel Name Colour Manager", false, 0x12A0, 0x12B0, 0x1000,
     0x1010},
    {eMainChannelStrip, 6, "Main Channel Name Colour Manager", false, 0x12C0, 0x12C6, 0x1000, 0x1006},
    {eMonoMatrixChannelStrip, 64, "Mono Matrix Channel Name Colour Manager", false, 0x12CC, 0x130C, 0x1000, 0x1040},
    {eStereoMatrixChannelStrip, 32, "Stereo Matrix Channel Name Colour Manager", false, 0x134C, 0x136C, 0x1000,
     0x1020},
    {eFXReturnChannelStrip, 16, "FX Return Channel Name Colour Manager", false, 0x138C, 0x139C, 0x1000, 0x1010},
    {eDCAChannelStrip, 24, "DCA Channel Name Colour Manager", false, 0x13AC, 0x13C4, 0x1000, 0x1018},
    {eMonoWedgeChannelStrip, 1, kMonitorObject, false, 0x13DC, 0x13DE, 0x1000, 0x1002},
    {eStereoIEMChannelStrip, 1, kMonitorObject, false, 0x13DD, 0x13DF, 0x1001, 0x1003},
    {eMIDIChannelStrip, 32, "MIDI Strip Name Colour Manager", true, 0x13E0, 0x1400, 0x1000, 0x1020},
};

namespace UINameColourLocal {
// The kind of each channel strip type, and the kind of each name and colour
// method, found once: every listener, name and colour of the hundreds a
// start brings looks its kind up. Where two kinds could claim one, the
// first in the table has it, as a look through the table in order gives.
constexpr int kTypeCount = eMIDIChannelStrip + 1;

// The answer to a method lookup. A kind of -1 means that no strip kind claims the method.
struct sMethodKind {
    int mKind = -1;
    bool mColour = false;
};

// Lookups derived once from kKinds, so that finding a type or a method takes one array access
// instead of a walk through the rows.
struct sKindTables {
    // Table index of each kind's first channel.
    std::array<int, cUINameColourManager::kNumberOfKinds> mFirstIndex;
    // Holds -1 for a strip type that has no row in kKinds.
    std::array<int, kTypeCount> mKindOfType;
    // Method number that entry 0 of mKindOfMethod stands for. It starts at the highest UWORD so
    // that the first row's methods always replace it in the minimum.
    UWORD mFirstMethod = 0xFFFF;
    std::vector<sMethodKind> mKindOfMethod;
};

// Marks one run of methods as belonging to a kind. mFirstMethod and the size of mKindOfMethod must
// be final before this runs, because they give the position written to. An entry already claimed
// is left alone, which is what gives the earlier row precedence.
void ClaimMethods(sKindTables& tables, int kind, UWORD first, bool colour)
{
    for (int method = first; method < first + cUINameColourManager::kKinds[kind].mCount; ++method) {
        sMethodKind& entry = tables.mKindOfMethod[size_t(method - tables.mFirstMethod)];
        if (entry.mKind < 0)
            entry = sMethodKind{kind, colour};
    }
}

// Works in two passes: the first lays the kinds end to end and finds the span of all methods, the
// second fills the method table, which can only be sized once that span is known.
sKindTables MakeKindTables()
{
    using tManager = cUINameColourManager;
    sKindTables made;
    made.mKindOfType.fill(-1);
    int end = 0;
    int next = 0;
    for (int k = 0; k < tManager::kNumberOfKinds; ++k) {
        const tManager::sKind& kind = tManager::kKinds[k];
        // A kind starts where the one before it ended: inputs at 0, mono groups at 128, stereo
        // groups at 128 + 64 = 192, mono auxes at 224.
        made.mFirstIndex[size_t(k)] = next;
        next += kind.mCount;
        if (kind.mType >= 0 && kind.mType < kTypeCount && made.mKindOfType[size_t(kind.mType)] < 0)
            made.mKindOfType[size_t(kind.mType)] = k;
        made.mFirstMethod = std::min({made.mFirstMethod, kind.mFirstNameMethod, kind.mFirstColourMethod});
        // One past the last method. It is an int, so the sums are not cut to 16 bits.
        end = std::max({end, kind.mFirstNameMethod + kind.mCount, kind.mFirstColourMethod + kind.mCount});
    }
    // With the present rows the methods run from 0x1000 to 0x141F, which gives 0x420 = 1056
    // entries, two for each of the 528 channels.
    made.mKindOfMethod.resize(size_t(std::max(0, end - made.mFirstMethod)));
    for (int k = 0; k < tManager::kNumberOfKinds; ++k) {
        ClaimMethods(made, k, tManager::kKinds[k].mFirstNameMethod, false);
        ClaimMethods(made, k, tManager::kKinds[k].mFirstColourMethod, true);
    }
    return made;
}

// Made as the program starts (the kinds' table is constant): it is read far
// too often to pass a guard each time.
const sKindTables gKindTables = MakeKindTables();

const sKindTables& KindTables() { return gKindTables; }

int FirstIndex(int kind) { return KindTables().mFirstIndex[size_t(kind)]; }

int KindIndexOf(eChannelStripType type)
{
    // Both bounds are tested because the type may come from any caller's key; a value outside the
    // table gives -1, the same answer as a type without a row.
    return type >= 0 && type < kTypeCount ? KindTables().mKindOfType[size_t(type)] : -1;
}

sMethodKind KindOfMethod(UWORD method)
{
    const sKindTables& tables = KindTables();
    // Subtracted as ints so that a method below the first one turns negative and is refused, where
    // an unsigned difference would wrap to a large number. Method 0x0FFF gives -1, and 0x1145
    // gives 0x145, a mono group colour.
    const int at = int(method) - int(tables.mFirstMethod);
    return at >= 0 && at < int(tables.mKindOfMethod.size()) ? tables.mKindOfMethod[size_t(at)] : sMethodKind{};
}
} // namespace UINameColourLocal

// Returns null for a type without a row, which callers use as their test for a strip that has no
// name or colour here.
const cUINameColourManager::sKind* cUINameColourManager::KindOf(eChannelStripType type)
{
    const int k = KindIndexOf(type);
    return k < 0 ? nullptr : &kKinds[k];
}

// The tables are filled before the links are made, so a channel reads as the default name and
// backlight off until a value arrives.
cUINameColourManager::cUINameColourManager(const char* name)
    : QObject(nullptr), cNetObject(name, kNumberOfParameters, true, false)
{
    for (int i = 0; i < kNumberOfChannels; ++i) {
        mNames[i] = QString::fromLatin1(kDefaultName);
        mColours[i] = eLCDBacklightOff;
    }
    CreateAssignments();
}

cUINameColourManager::~cUINameColourManager() { Unregister(); }

// Turns a key into its position in the flat tables, or -1. A type without a row is refused
// silently, while a number beyond the kind's count is logged under the caller's operation name.
// Stereo group 3 gives 192 + 3 = 195; DCA 24 is refused, because that kind ends at 23. Every
// access by key goes through here, so this check keeps one kind's number from reaching into the
// next kind's entries.
int cUINameColourManager::IndexOf(sChannelStripKey key, const char* operation)
{
    const int k = KindIndexOf(key.mType);
    if (k < 0)
        return -1;
    if (key.mNumber >= kKinds[k].mCount) {
        // Outside the kind's table: refused, never read past it.
        QZ_ERROR("%s: channel %d of channel strip type %d is out of range", operation, int(key.mNumber),
                 int(key.mType));
        return -1;
    }
    return FirstIndex(k) + key.mNumber;
}

// Gives the method under which this object publishes the channel's name: mono group 5 is 0x1100 +
// 5 = 0x1105. Zero means the key has none, and TakePending drops messages that carry it.
UWORD cUINameColourManager::NameMethod(sChannelStripKey key)
{
    const sKind* kind = KindOf(key.mType);
    return (kind && key.mNumber < kind->mCount) ? UWORD(kind->mFirstNameMethod + key.mNumber) : 0;
}

UWORD cUINameColourManager::ColourMethod(sChannelStripKey key)
{
    const sKind* kind = KindOf(key.mType);
    return (kind && key.mNumber < kind->mCount) ? UWORD(kind->mFirstColourMethod + key.mNumber) : 0;
}

// Links each channel's name and colour method here to its counterpart in the engine object. The
// host prefixes are read once, at this call, so the paths reflect the discovery objects present at
// that moment.
void cUINameColourManager::CreateAssignments()
{
    const char* rackPrefix = "";
    if (cDiscovery* discovery = cDiscovery::Instance())
        rackPrefix = HostPrefixOf(discovery->GetStageBoxDiscoveryObject());
    const char* surfacePrefix = HostPrefixOf(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject());
    char path[sParameterLinkingCommand::kPathSize];
    for (const sKind& kind : kKinds) {
        // MIDI strips are the one kind that lives on the surface; the other rows get the stage
        // box's prefix.
        std::snprintf(path, sizeof(path), "%s%s", kind.mOnSurface ? surfacePrefix : rackPrefix, kind.mEngineObject);
        // Wedge and IEM names belong to the monitor setup: read-only here.
        const bool namesTwoWay = kind.mType != eMonoWedgeChannelStrip && kind.mType != eStereoIEMChannelStrip;
        for (int n = 0; n < kind.mCount; ++n) {
            CreateAssignmentsUtility(path, UWORD(kind.mEngineFirstNameMethod + n), GetObjectName(),
                                     UWORD(kind.mFirstNameMethod + n), namesTwoWay, 0, 1);
            CreateAssignmentsUtility(path, UWORD(kind.mEngineFirstColourMethod + n), GetObjectName(),
                                     UWORD(kind.mFirstColourMethod + n), true, 0, 1);
        }
    }
}

// Maps a key to the one whose values are shown for it. Input 5 belongs to pair 5 / 2 = 2, so when
// that pair is stereo it reads as input 4; when it is mono, or no stage box is known, the key
// comes back unchanged. Only reads pass through here: writes go to the key's own entry.
sChannelStripKey cUINameColourManager::ReadKey(sChannelStripKey key)
{
    // Both inputs of a stereo pair go by the even input's name and colour.
    if (key.mType == eInputChannelStrip && (key.mNumber & 1)) {
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        if (rack && rack->GetInputConfiguration().IsPairStereo(UBYTE(key.mNumber / 2)))
            key.mNumber = UBYTE(key.mNumber - 1);
    }
    return key;
}

// The caller must hold mNamesLock, since the table is read here without taking it. No strip at all
// is a normal case and gives a fixed text, whereas an unknown type is logged and a number out of
// range is logged by IndexOf; both of those fall back to the default name.
QString cUINameColourManager::NameOf(sChannelStripKey key, const char* operation) const
{
    // Asked for by every point patched to nothing: a text in place, not a
    // string made at each call.
    if (key.mType == eNoChannelStrip)
        return QStringLiteral("Unused");
    if (!KindOf(key.mType)) {
        QZ_ERROR("Unhandled channel strip type, %d, %d", int(key.mType), int(key.mNumber));
        return QString::fromLatin1(kDefaultName);
    }
    const int index = IndexOf(ReadKey(key), operation);
    return index < 0 ? QString::fromLatin1(kDefaultName) : mNames[index];
}

// The colour counterpart of NameOf, with mColoursLock held by the caller. Each refused key reads
// as backlight off.
eLCDBacklightColours cUINameColourManager::ColourOf(sChannelStripKey key, const char* operation) const
{
    if (key.mType == eNoChannelStrip)
        return eLCDBacklightOff;
    if (!KindOf(key.mType)) {
        QZ_ERROR("Unhandeled channel strip type, %d, %d", int(key.mType), int(key.mNumber));
        return eLCDBacklightOff;
    }
    const int index = IndexOf(ReadKey(key), operation);
    return index < 0 ? eLCDBacklightOff : mColours[index];
}

QString cUINameColourManager::GetName(eChannelStripType type, UBYTE number)
{
    return GetName(sChannelStripKey(type, number));
}

QString cUINameColourManager::GetName(sChannelStripKey key)
{
    QMutexLocker lock(&mNamesLock);
    return NameOf(key, "GetName");
}

eLCDBacklightColours cUINameColourManager::GetLCDBacklightColour(eChannelStripType type, UBYTE number)
{
    return GetLCDBacklightColour(sChannelStripKey(type, number));
}

eLCDBacklightColours cUINameColourManager::GetLCDBacklightColour(sChannelStripKey key)
{
    QMutexLocker lock(&mColoursLock);
    return ColourOf(key, "GetLCDBacklightColour");
}

QColor cUINameColourManager::GetQColor(eChannelStripType type, UBYTE number)
{
    return GetQColor(sChannelStripKey(type, number));
}

// Takes no lock itself: GetLCDBacklightColour has released mColoursLock before the conversion
// starts.
QColor cUINameColourManager::GetQColor(sChannelStripKey key)
{
    return cProjectUIUtility::GetQColour(GetLCDBacklightColour(key));
}

// Points at the kind's first entry, with the rest following in channel order up to the kind's
// count. These are the stored names, so the second input of a stereo pair shows its own entry here
// and not its partner's, unlike GetName.
const QString* cUINameColourManager::GetNames(eChannelStripType type) const
{
    const int k = KindIndexOf(type);
    return k < 0 ? nullptr : &mNames[FirstIndex(k)];
}

const eLCDBacklightColours* cUINameColourManager::GetColours(eChannelStripType type) const
{
    const int k = KindIndexOf(type);
    return k < 0 ? nullptr : &mColours[FirstIndex(k)];
}

void cUINameColourManager::SetName(sChannelStripKey key, QString name) { PerformNameTask({key, std::move(name)}); }

void cUINameColourManager::ResetName(sChannelStripKey key) { PerformNameTask(MakeDefaultNameTask(key)); }

void cUINameColourManager::SetColour(sChannelStripKey key, eLCDBacklightColours colour)
{
    PerformColourTask({key, colour});
}

// Channels count from 0 but are labelled from 1, so input 0 resets to "1" and input 127 to "128".
// Wedge and IEM strips get the fixed default instead, though ActionNameTask then ignores a task
// for them.
cUINameColourManager::sUINCMNameTask cUINameColourManager::MakeDefaultNameTask(sChannelStripKey key)
{
    switch (key.mType) {
    case eNoChannelStrip:
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return {key, QString::fromLatin1(kDefaultName)};
    default: break;
    }
    if (!KindOf(key.mType))
        return {key, QString::fromLatin1(kDefaultName)};
    return {key, QString::number(int(key.mNumber) + 1)};
}

// Runs with mNamesLock held and change tracking started, as PerformNameTasks arranges. An equal
// name returns early, so setting the same name again tells no listener and sends nothing. The
// key's own entry is written even for the second input of a stereo pair, which therefore keeps
// that name for when the pair is mono again.
void cUINameColourManager::ActionNameTask(const sUINCMNameTask& task)
{
    // Wedge and IEM names are set by the monitor setup only.
    if (task.mKey.mType == eMonoWedgeChannelStrip || task.mKey.mType == eStereoIEMChannelStrip ||
        !KindOf(task.mKey.mType))
        return;
    const int index = IndexOf(task.mKey, "ActionNameTask");
    if (index < 0 || mNames[index] == task.mName)
        return;
    mNames[index] = task.mName;
    ChangedName(task.mKey);
}

// Unlike names, wedge and IEM colours can be set from here, matching their two-way colour links.
void cUINameColourManager::ActionColourTask(const sUINCMColourTask& task)
{
    if (!KindOf(task.mKey.mType))
        return;
    const int index = IndexOf(task.mKey, "ActionColourTask");
    if (index < 0 || mColours[index] == task.mColour)
        return;
    mColours[index] = task.mColour;
    ChangedColour(task.mKey);
}

void cUINameColourManager::PerformNameTask(sUINCMNameTask task)
{
    PerformNameTasks(QList<sUINCMNameTask>{std::move(task)});
}

// Runs a batch as one change. Tracking has to start before the first task, or its change would not
// be recorded. Events are built after the last task, so a key set twice in the batch reaches its
// listeners once, with the final name.
void cUINameColourManager::PerformNameTasks(QList<sUINCMNameTask> tasks)
{
    QList<sNameChangeEvent> events;
    {
        QMutexLocker lock(&mNamesLock);
        StartTrackingChangesToNamesForUI();
        StartTrackingChangesToNamesForNetwork();
        while (!tasks.isEmpty())
            ActionNameTask(tasks.takeFirst());
        SignalNameChangesToNetwork();
        events = CreateNameChangeEvents();
    }
    // Called after mNamesLock is released, so a listener can call GetName or SetName from its
    // callback without meeting a lock held by this call.
    ProcessNameChangeEvents(events);
}

void cUINameColourManager::PerformColourTask(sUINCMColourTask task)
{
    PerformColourTasks(QList<sUINCMColourTask>{task});
}

// Same sequence as PerformNameTasks, on the colour table with its own lock and tracking, so name
// and colour batches do not wait for each other's table.
void cUINameColourManager::PerformColourTasks(QList<sUINCMColourTask> tasks)
{
    QList<sColourChangeEvent> events;
    {
        QMutexLocker lock(&mColoursLock);
        StartTrackingChangesToColoursForUI();
        StartTrackingChangesToColoursForNetwork();
        while (!tasks.isEmpty())
            ActionColourTask(tasks.takeFirst());
        SignalColourChangesToNetwork();
        events = CreateColourChangeEvents();
    }
    ProcessColourChangeEvents(events);
}

// ---- listeners and change tracking ----

namespace UINameColourLocal {
// DCA strips have table entries 0 to 23. Higher numbers under that type are mute groups, which the
// listener calls turn away with their own message before IndexOf sees them.
bool IsMuteGroupKey(sChannelStripKey key) { return key.mType == eDCAChannelStrip && key.mNumber > 23; }

// A channel's name is heard by the channel and by each of its points (five
// on average, several more for an input): a list starts with room for them,
// not growing a step at a time as a start adds thousands.
constexpr int kFirstNameListenerRoom = 8;

// A listener is held once per key however often it registers, so it gets one call per change. A
// null list, from a refused key, is ignored.
template <typename Listener>
void AddListener(QList<Listener*>* list, Listener* listener)
{
    if (list && !list->contains(listener))
        list->append(listener);
}
} // namespace UINameColourLocal

// A type without entries has no list: IndexOf settles the kind once and
// refuses it without a trace.
QList<cNameChangeListener*>* cUINameColourManager::GetNameListeners(sChannelStripKey key)
{
    const int index = IndexOf(key, "GetNameListeners");
    return index < 0 ? nullptr : &mNameListeners[index];
}

QList<cColourChangeListener*>* cUINameColourManager::GetColourListeners(sChannelStripKey key)
{
    const int index = IndexOf(key, "GetColourListeners");
    return index < 0 ? nullptr : &mColourListeners[index];
}

void cUINameColourManager::ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key)) {
        QZ_ERROR("Cannot Listen to name changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mNameListenerLock);
    QList<cNameChangeListener*>* list = GetNameListeners(key);
    // Room is reserved only while the list is empty; a list already in use is left to grow by
    // itself.
    if (list && list->isEmpty())
        list->reserve(kFirstNameListenerRoom);
    AddListener(list, listener);
}

void cUINameColourManager::ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key)) {
        QZ_ERROR("Cannot Listen to colour changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mColourListenerLock);
    AddListener(GetColourListeners(key), listener);
}

void cUINameColourManager::StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key)) {
        QZ_ERROR("Cannot stop listening to name changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mNameListenerLock);
    // Since AddListener keeps entries unique, one stop undoes any number of earlier registrations
    // for the key. Stopping a listener that was never added changes nothing.
    if (QList<cNameChangeListener*>* list = GetNameListeners(key))
        list->removeAll(listener);
}

void cUINameColourManager::StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key)) {
        QZ_ERROR("Cannot stop listening to colour changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mColourListenerLock);
    if (QList<cColourChangeListener*>* list = GetColourListeners(key))
        list->removeAll(listener);
}

int cUINameColourManager::NumberOfNameListeners(sChannelStripKey key)
{
    QMutexLocker lock(&mNameListenerLock);
    const QList<cNameChangeListener*>* list = GetNameListeners(key);
    return list ? list->size() : 0;
}

int cUINameColourManager::NumberOfColourListeners(sChannelStripKey key)
{
    QMutexLocker lock(&mColourListenerLock);
    const QList<cColourChangeListener*>* list = GetColourListeners(key);
    return list ? list->size() : 0;
}

// Records a changed key once for each audience being tracked. The two flags are independent: a
// change from the network is tracked for the UI alone, so it is not queued to be sent out again.
void cUINameColourManager::Changed(sTracking& tracking, sChannelStripKey key)
{
    if (tracking.mForUI && !tracking.mUIChanges.contains(key))
        tracking.mUIChanges.append(key);
    if (tracking.mForNetwork && !tracking.mNetworkChanges.contains(key))
        tracking.mNetworkChanges.append(key);
}

// Moves the batch's keys to the pending list that ActionTick empties. Only keys are queued, not
// values, so the message carries whatever the table holds when it is made: two renames before one
// tick both go out with the later name.
void cUINameColourManager::SignalChangesToNetwork(sTracking& tracking)
{
    QMutexLocker lock(&tracking.mPendingLock);
    while (!tracking.mNetworkChanges.isEmpty())
        tracking.mPendingKeys.append(tracking.mNetworkChanges.takeFirst());
    tracking.mForNetwork = false;
    // Raised while mPendingLock is held and after the keys are in, so a tick that sees the flag
    // and gets the lock finds them all.
    tracking.mPending.store(true, std::memory_order_release);
}

// Takes the next changed key, and returns false when none is left. A change to input 4 of a stereo
// pair appends input 5, which a later call hands out in turn; being odd, it appends nothing
// further, so the loop ends.
bool cUINameColourManager::TakeUIChange(sTracking& tracking, sChannelStripKey& key)
{
    if (tracking.mUIChanges.isEmpty())
        return false;
    key = tracking.mUIChanges.takeFirst();
    // The second input of a stereo pair shows the first's name and colour:
    // its listeners are told too.
    if (key.mType == eInputChannelStrip && !(key.mNumber & 1)) {
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        const sChannelStripKey partner(eInputChannelStrip, UBYTE(key.mNumber + 1));
        if (rack && rack->GetInputConfiguration().IsPairStereo(UBYTE(key.mNumber / 2)) &&
            !tracking.mUIChanges.contains(partner))
            tracking.mUIChanges.append(partner);
    }
    return true;
}

// Must run with mNamesLock held, as NameOf reads the table; the listener lock is taken inside it.
// Each event copies the listener, key and name, so delivery needs neither lock. Keys without
// listeners are still taken off the list, which leaves it empty for the next batch.
QList<cUINameColourManager::sNameChangeEvent> cUINameColourManager::CreateNameChangeEvents()
{
    QList<sNameChangeEvent> events;
    QMutexLocker lock(&mNameListenerLock);
    if (!mNameTracking.mForUI)
        QZ_ERROR("Not tracking name changes");
    sChannelStripKey key;
    while (TakeUIChange(mNameTracking, key)) {
        const QList<cNameChangeListener*>* listeners = GetNameListeners(key);
        if (!listeners || listeners->isEmpty())
            continue;
        // Read through NameOf and not from the changed entry, so the second input of a stereo pair
        // is announced with the first one's name.
        const QString name = NameOf(key, "CreateNameChangeEvents");
        for (cNameChangeListener* listener : *listeners)
            events.append({listener, key, name});
    }
    mNameTracking.mForUI = false;
    return events;
}

// Follows CreateNameChangeEvents step by step for colours and needs mColoursLock held by the
// caller.
QList<cUINameColourManager::sColourChangeEvent> cUINameColourManager::CreateColourChangeEvents()
{
    QList<sColourChangeEvent> events;
    QMutexLocker lock(&mColourListenerLock);
    if (!mColourTracking.mForUI)
        QZ_ERROR("Not tracking colour changes");
    sChannelStripKey key;
    while (TakeUIChange(mColourTracking, key)) {
        const QList<cColourChangeListener*>* listeners = GetColourListeners(key);
        if (!listeners || listeners->isEmpty())
            continue;
        const eLCDBacklightColours colour = ColourOf(key, "CreateColourChangeEvents");
        for (cColourChangeListener* listener : *listeners)
            events.append({listener, key, colour});
    }
    mColourTracking.mForUI = false;
    return events;
}

void cUINameColourManager::ProcessNameChangeEvents(const QList<sNameChangeEvent>& events)
{
    for (const sNameChangeEvent& event : events)
        event.mListener->NameChanged(event.mKey, event.mName);
}

void cUINameColourManager::ProcessColourChangeEvents(const QList<sColourChangeEvent>& events)
{
    for (const sColourChangeEvent& event : events)
        event.mListener->ColourChanged(event.mKey, event.mColour);
}

// ---- the network side ----

void cUINameColourManager::EntrypointMessage(cQZNetMessage& message)
{
    // Methods that belong to no strip kind are left to the base class. The others are handed on
    // with the low byte of their range's first method, from which the handler works out the
    // channel.
    const sMethodKind found = KindOfMethod(message.mMethod);
    if (found.mKind < 0) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const sKind& kind = kKinds[found.mKind];
    if (found.mColour)
        NewColour(message, UWORD(kind.mFirstColourMethod & 0xFF), kind.mType);
    else
        NewName(message, UWORD(kind.mFirstNameMethod & 0xFF), kind.mType);
}

// Stores a name that came over the network. It starts tracking for the UI only and leaves the
// pending list alone; the message itself is passed on at the end, whether or not the name was new.
void cUINameColourManager::NewName(cQZNetMessage& message, UWORD firstMethodLowByte, eChannelStripType type)
{
    // The final mask makes the subtraction work for a range that crosses a 256 boundary. Mono
    // matrix names start at 0x12CC, so method 0x1305 gives 0x05 - 0xCC, which masks to 0x39,
    // channel 57.
    const sChannelStripKey key(type, UBYTE(((message.mMethod & 0xFF) - firstMethodLowByte) & 0xFF));
    // The text ends at its terminator or at the end of the data, whichever comes first.
    const UBYTE* data = message.GetDataBuffer();
    int length = 0;
    bool ascii = true;
    // The length is tested before the byte is read, so text that fills the data without a
    // terminator stops at its end. An empty message gives an empty name.
    while (length < message.GetLength() && data[length] != 0) {
        ascii = ascii && data[length] < 0x80;
        ++length;
    }
    const char* text = reinterpret_cast<const char*>(data);
    QList<sNameChangeEvent> events;
    {
        QMutexLocker lock(&mNamesLock);
        const int index = IndexOf(key, "NewName");
        // Each link sends the engine's current names, often the ones held
        // already. Plain ASCII reads the same as UTF-8 and as Latin-1, so such
        // a name is compared where it lies and converted only when it differs.
        if (index >= 0 && !(ascii && mNames[index] == QLatin1String(text, length))) {
            const QString name = QString::fromUtf8(text, length);
            if (mNames[index] != name) {
                StartTrackingChangesToNamesForUI();
                mNames[index] = name;
                ChangedName(key);
                events = CreateNameChangeEvents();
            }
        }
    }
    ProcessNameChangeEvents(events);
    InformOtherObjects(message);
}

void cUINameColourManager::NewColour(cQZNetMessage& message, UWORD firstMethodLowByte, eChannelStripType type)
{
    // A colour needs its one byte, so a message without it is dropped here: nothing is stored and
    // nothing is passed on.
    if (!message.RequireLength(1, "cUINameColourManager::NewColour"))
        return;
    const sChannelStripKey key(type, UBYTE(((message.mMethod & 0xFF) - firstMethodLowByte) & 0xFF));
    const eLCDBacklightColours colour = ColourFromByte(message.GetDataBufferUBYTE(0));
    QList<sColourChangeEvent> events;
    {
        QMutexLocker lock(&mColoursLock);
        const int index = IndexOf(key, "NewColour");
        if (index >= 0 && mColours[index] != colour) {
            StartTrackingChangesToColoursForUI();
            mColours[index] = colour;
            ChangedColour(key);
            events = CreateColourChangeEvents();
        }
    }
    ProcessColourChangeEvents(events);
    InformOtherObjects(message);
}

// Sends what the tasks have queued. Neither lock is waited for, so a tick is not held up by a
// running batch.
void cUINameColourManager::ActionTick()
{
    Send(TakePending(mNamesLock, mNameTracking, &cUINameColourManager::CreateNameMessage));
    Send(TakePending(mColoursLock, mColourTracking, &cUINameColourManager::CreateColourMessage));
}

// Makes the messages for the queued keys, serving names and colours alike through the lock,
// tracking and member function passed in. The flag is tested first, so an idle tick touches no
// lock.
QList<cUINameColourManager::sOutgoing> cUINameColourManager::TakePending(
    QMutex& tableLock, sTracking& tracking, sOutgoing (cUINameColourManager::*create)(sChannelStripKey) const)
{
    // The table lock is tried before the pending lock, the order the tasks
    // take them in; a busy lock leaves the work for a later tick. The
    // messages are made under the locks and sent after them.
    QList<sOutgoing> messages;
    if (!tracking.mPending.load(std::memory_order_acquire) || !tableLock.tryLock())
        return messages;
    if (tracking.mPendingLock.tryLock()) {
        // Cleared only once the pending lock is held. If that lock is busy the flag stays up and
        // the next tick tries again; a key queued after this point raises it anew.
        tracking.mPending.store(false);
        while (!tracking.mPendingKeys.isEmpty()) {
            const sOutgoing message = (this->*create)(tracking.mPendingKeys.takeFirst());
            if (message.mMethod != 0)
                messages.append(message);
        }
        tracking.mPendingLock.unlock();
    }
    tableLock.unlock();
    return messages;
}

void cUINameColourManager::Send(const QList<sOutgoing>& messages)
{
    for (const sOutgoing& message : messages) {
        mInformMessage.mConnectionId = 0xFFFF;
        mInformMessage.mDestination = 0xFFFF;
        mInformMessage.mSource = GetHandle();
        mInformMessage.mMethod = message.mMethod;
        mInformMessage.SetData(message.mData.constData(), UWORD(message.mData.size()));
        InformOtherObjects(mInformMessage);
    }
}

// Shortens the text one character at a time and encodes it again until it fits, because the bytes
// per character vary. Where the local encoding is UTF-8, "ABCDEFGé" takes 9 bytes, so the last
// character goes and 7 bytes remain.
QByteArray cUINameColourManager::EncodeName(const QString& name)
{
    // Cut at a whole character: a multi-byte character that would straddle
    // the 8-byte limit is left out, not split.
    QByteArray bytes = name.toLocal8Bit();
    int characters = name.size();
    while (bytes.size() > kMaxNameBytes && characters > 0) {
        --characters;
        // A character outside the basic plane occupies two QChars; both are dropped together,
        // since half a pair cannot be encoded.
        if (characters > 0 && name.at(characters).isLowSurrogate() && name.at(characters - 1).isHighSurrogate())
            --characters;
        bytes = name.left(characters).toLocal8Bit();
    }
    return bytes;
}

cUINameColourManager::sOutgoing cUINameColourManager::CreateNameMessage(sChannelStripKey key) const
{
    // Always 9 bytes: the name, its terminator and zeros.
    QByteArray data = EncodeName(NameOf(key, "CreateNameMessage"));
    // "Kick" takes 4 bytes and gets 5 zeros. EncodeName's limit leaves room for at least one zero,
    // which is where NewName stops reading.
    data.append(QByteArray(kNameMessageLength - data.size(), '\0'));
    return {NameMethod(key), data};
}

cUINameColourManager::sOutgoing cUINameColourManager::CreateColourMessage(sChannelStripKey key) const
{
    // A single byte, the form in which NewColour reads a colour back.
    return {ColourMethod(key), QByteArray(1, char(UBYTE(ColourOf(key, "CreateColourMessage"))))};
}
