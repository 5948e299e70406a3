#pragma once
// The interface's copy of every channel's name, and the listeners told when a
// name changes. Names arrive from the engine's name managers on the syscall
// thread and are read on the GUI thread, so the table and the listener lists
// are locked.
#include "KRX/KRXCommon/TouchScreen/UIManagers/NameChangeListener.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

class cUINameColourManager
{
public:
    cUINameColourManager() = default;

    // The right input of a stereo pair answers with the left input's name.
    QString GetName(sChannelStripKey key) const;
    // Stores the name and tells the key's listeners when it changed.
    void SetName(sChannelStripKey key, const QString& name);

    void ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    int NumberOfNameListeners(sChannelStripKey key) const;

    // Colours: the strip type's default until one is set.
    eLCDBacklightColours GetLCDBacklightColour(sChannelStripKey key) const;
    QColor GetQColor(sChannelStripKey key) const;
    void SetColour(sChannelStripKey key, eLCDBacklightColours colour);
    // Back to the empty (default) name.
    void ResetName(sChannelStripKey key) { SetName(key, QString()); }
    void ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    void StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    int NumberOfColourListeners(sChannelStripKey key) const;

private:
    static int Index(sChannelStripKey key) { return int(key.mType) * 256 + key.mNumber; }

    mutable QMutex mNamesMutex;
    QHash<int, QString> mNames;
    mutable QMutex mListenersMutex;
    QHash<int, QList<cNameChangeListener*>> mNameListeners;
    QHash<int, eLCDBacklightColours> mColours;
    QHash<int, QList<cColourChangeListener*>> mColourListeners;
};
