#pragma once
// The strip key and the three texts of a send or receive point. Renames
// arrive on the syscall thread while screens read the texts on the GUI
// thread, so every read and write takes the lock; the point's listener is
// moved to the new key whenever the key changes.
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

    void SetAll(const QString& description, const QString& shortDescription, const QString& parentBasedName);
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
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
    // Outlives every point.
    cUINameColourManager* mNames;
};
