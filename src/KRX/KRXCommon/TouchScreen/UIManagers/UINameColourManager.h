#pragma once
// The interface's copy of every channel's name, and the listeners told when a
// name changes. Names arrive from the engine's name managers on the syscall
// thread and are read on the GUI thread, so the table and the listener lists
// are locked.
#include "KRX/KRXCommon/TouchScreen/UIManagers/NameChangeListener.h"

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

private:
    static int Index(sChannelStripKey key) { return int(key.mType) * 256 + key.mNumber; }

    mutable QMutex mNamesMutex;
    QHash<int, QString> mNames;
    mutable QMutex mListenersMutex;
    QHash<int, QList<cNameChangeListener*>> mNameListeners;
};
