#pragma once
// The strip key and the three texts of a send or receive point. Renames
// arrive on the syscall thread while screens read the texts on the GUI
// thread, so every read and write takes the lock; the point's listener is
// moved to the new key whenever the key changes. The texts are made on first
// need: a patch model holds thousands of points and a screen shows few of
// them. Until they are made, a change only counts itself, so that texts made
// from the state before it are never stored.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include <QMutex>
#include <QString>

class cNameChangeListener;
class cUINameColourManager;

class cAudioPointTexts
{
public:
    cAudioPointTexts();

    // Stores the key and moves the listener to it. False, with nothing done,
    // when the key is unchanged, unless it is a Main key (whose strip may have
    // changed with the mixer configuration).
    bool ReplaceKey(sChannelStripKey key, cNameChangeListener* listener);
    void StopListening(cNameChangeListener* listener);

    bool IsMade() const;
    // The changes counted before the texts were made.
    unsigned Changes() const;
    // Counts a change and returns true while the texts are not made; false
    // when they are, and the change must be applied to them.
    bool CountChangeIfNotMade();
    // Stores the texts made after `changes` changes, unless another came
    // since: false then, and they must be made again. True when they are
    // made (by this call or before it).
    bool StoreMade(unsigned changes, const QString& description, const QString& shortDescription,
                   const QString& parentBasedName);
    // True when the text changed.
    bool StoreDescription(const QString& text);
    bool StoreParentBasedName(const QString& text);

    sChannelStripKey Key() const;
    QString Description() const;
    QString ShortDescription() const;
    QString ParentBasedName() const;
    // The channel name of the key.
    QString Name() const;

private:
    mutable QMutex mMutex;
    sChannelStripKey mKey;
    bool mMade = false;
    unsigned mChanges = 0;
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
    // Outlives every point.
    cUINameColourManager* mNames;
};
