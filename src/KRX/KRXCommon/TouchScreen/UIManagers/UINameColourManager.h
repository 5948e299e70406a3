#pragma once
// The touch screen's copy of every channel's name (at most 8 bytes) and LCD
// backlight colour, linked to the engine's name and colour manager of each kind
// of channel (the MIDI strips' on the surface). A change made here is stored at
// once, told to the listeners on the caller's thread and sent to the engine on
// the next tick; a change from the engine is stored, told to the listeners on
// the dispatch thread and passed on to the other subscribers, never sent back.
//
// Lock order: the names (colours) lock first; while it is held the pending
// lock is taken and released, then the listener lock. The pending lock and the
// listener lock are never held together, and no lock is held while a listener
// is called or a message is sent. The tick only tries its locks.
#include "KRX/KRXCommon/TouchScreen/UIManagers/NameChangeListener.h"
#include "QZNet/Core/NetObject.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class cUINameColourManager : public QObject, public cNetObject
{
public:
    static constexpr const char* kObjectName = "UI Name Colour Manager";
    static constexpr UWORD kNumberOfParameters = 1056;
    static constexpr int kNumberOfChannels = kNumberOfParameters / 2;
    static constexpr int kNameMessageLength = 9;
    static constexpr int kMaxNameBytes = 8;

    struct sUINCMNameTask
    {
        sChannelStripKey mKey;
        QString mName;
    };
    struct sUINCMColourTask
    {
        sChannelStripKey mKey;
        eLCDBacklightColours mColour;
    };
    struct sNameChangeEvent
    {
        cNameChangeListener* mListener;
        sChannelStripKey mKey;
        QString mName;
    };
    struct sColourChangeEvent
    {
        cColourChangeListener* mListener;
        sChannelStripKey mKey;
        eLCDBacklightColours mColour;
    };

    // One kind of channel: its strip type, count, engine object and the
    // methods of its names and colours, here and on the engine object.
    struct sKind
    {
        eChannelStripType mType;
        UBYTE mCount;
        const char* mEngineObject;
        bool mOnSurface;
        UWORD mFirstNameMethod;
        UWORD mFirstColourMethod;
        UWORD mEngineFirstNameMethod;
        UWORD mEngineFirstColourMethod;
    };
    static constexpr int kNumberOfKinds = 15;
    static const sKind kKinds[kNumberOfKinds];
    // The kind of a strip type; null for a type without entries.
    static const sKind* KindOf(eChannelStripType type);

    // Registers the net object and queues its links to the engine.
    explicit cUINameColourManager(const char* name = kObjectName);
    ~cUINameColourManager() override;

    // Type 0 reads "Unused" and Off. The odd input of a stereo pair reads the
    // even input's entry.
    QString GetName(eChannelStripType type, UBYTE number);
    QString GetName(sChannelStripKey key);
    eLCDBacklightColours GetLCDBacklightColour(eChannelStripType type, UBYTE number);
    eLCDBacklightColours GetLCDBacklightColour(sChannelStripKey key);
    QColor GetQColor(eChannelStripType type, UBYTE number);
    QColor GetQColor(sChannelStripKey key);
    // The first name (colour) of a kind, the others following in channel
    // order; null for a type without entries. Read under no lock.
    const QString* GetNames(eChannelStripType type) const;
    const eLCDBacklightColours* GetColours(eChannelStripType type) const;

    void SetName(sChannelStripKey key, QString name);
    void ResetName(sChannelStripKey key);
    void SetColour(sChannelStripKey key, eLCDBacklightColours colour);
    void PerformNameTask(sUINCMNameTask task);
    void PerformNameTasks(QList<sUINCMNameTask> tasks);
    void PerformColourTask(sUINCMColourTask task);
    void PerformColourTasks(QList<sUINCMColourTask> tasks);
    // The task that gives a channel its default name: its number plus one
    // ("NoName" for the wedge, the IEM and types without entries).
    static sUINCMNameTask MakeDefaultNameTask(sChannelStripKey key);

    void ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    void StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    // The key's listener list (guarded by the listener lock); null for a type
    // without entries or a number outside its kind.
    QList<cNameChangeListener*>* GetNameListeners(sChannelStripKey key);
    QList<cColourChangeListener*>* GetColourListeners(sChannelStripKey key);
    int NumberOfNameListeners(sChannelStripKey key);
    int NumberOfColourListeners(sChannelStripKey key);

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    // The method of a key's name (colour) parameter here; 0 when it has none.
    static UWORD NameMethod(sChannelStripKey key);
    static UWORD ColourMethod(sChannelStripKey key);

protected:
    // Change tracking, kept once for names and once for colours. The flags
    // and the two change lists are touched only under the names (colours)
    // lock; the pending list under its own lock.
    struct sTracking
    {
        bool mForUI = false;
        QList<sChannelStripKey> mUIChanges;
        bool mForNetwork = false;
        QList<sChannelStripKey> mNetworkChanges;
        QMutex mPendingLock;
        std::atomic<bool> mPending{false};
        QList<sChannelStripKey> mPendingKeys;
    };

    void CreateAssignments();
    void NewName(cQZNetMessage& message, UWORD firstMethodLowByte, eChannelStripType type);
    void NewColour(cQZNetMessage& message, UWORD firstMethodLowByte, eChannelStripType type);
    // One message of the tick: a parameter method (0 for none) and its data.
    struct sOutgoing
    {
        UWORD mMethod;
        QByteArray mData;
    };
    // The message of a key's name (colour), made under the table lock.
    sOutgoing CreateNameMessage(sChannelStripKey key) const;
    sOutgoing CreateColourMessage(sChannelStripKey key) const;

    // Apply one task to the tables, under the caller's lock, without telling anyone.
    void ActionNameTask(const sUINCMNameTask& task);
    void ActionColourTask(const sUINCMColourTask& task);

    void StartTrackingChangesToNamesForUI() { mNameTracking.mForUI = true; }
    void StartTrackingChangesToNamesForNetwork() { mNameTracking.mForNetwork = true; }
    void StartTrackingChangesToColoursForUI() { mColourTracking.mForUI = true; }
    void StartTrackingChangesToColoursForNetwork() { mColourTracking.mForNetwork = true; }
    void ChangedName(sChannelStripKey key) { Changed(mNameTracking, key); }
    void ChangedColour(sChannelStripKey key) { Changed(mColourTracking, key); }
    void SignalNameChangesToNetwork() { SignalChangesToNetwork(mNameTracking); }
    void SignalColourChangesToNetwork() { SignalChangesToNetwork(mColourTracking); }
    QList<sNameChangeEvent> CreateNameChangeEvents();
    QList<sColourChangeEvent> CreateColourChangeEvents();
    static void ProcessNameChangeEvents(const QList<sNameChangeEvent>& events);
    static void ProcessColourChangeEvents(const QList<sColourChangeEvent>& events);

private:
    static void Changed(sTracking& tracking, sChannelStripKey key);
    // The messages of the pending keys of one half (names or colours).
    QList<sOutgoing> TakePending(QMutex& tableLock, sTracking& tracking,
                                 sOutgoing (cUINameColourManager::*create)(sChannelStripKey) const);
    void Send(const QList<sOutgoing>& messages);
    static void SignalChangesToNetwork(sTracking& tracking);
    // The next key of the interface changes, with the second input of a
    // stereo pair queued behind a change to its first.
    static bool TakeUIChange(sTracking& tracking, sChannelStripKey& key);

    // Table index of a key; -1 (logged with `operation`) outside the tables.
    static int IndexOf(sChannelStripKey key, const char* operation);
    // The key whose entry a read of `key` gives (the stereo-input rule).
    static sChannelStripKey ReadKey(sChannelStripKey key);
    // Reads under the caller's lock.
    QString NameOf(sChannelStripKey key, const char* operation) const;
    eLCDBacklightColours ColourOf(sChannelStripKey key, const char* operation) const;
    // Cuts a name to the whole characters that fit in 8 bytes of the local encoding.
    static QByteArray EncodeName(const QString& name);

    QString mNames[kNumberOfChannels];
    eLCDBacklightColours mColours[kNumberOfChannels];
    QList<cNameChangeListener*> mNameListeners[kNumberOfChannels];
    QList<cColourChangeListener*> mColourListeners[kNumberOfChannels];
    QMutex mNamesLock;
    QMutex mColoursLock;
    QMutex mNameListenerLock;
    QMutex mColourListenerLock;
    sTracking mNameTracking;
    sTracking mColourTracking;
};
