/*
 * Guards a point's key and texts with one mutex and keeps its rename listener registered under the
 * current key. To make the texts, a caller reads Changes(), builds them without the lock and
 * offers them to StoreMade(), which turns them down if a change was counted meanwhile. Once they
 * are made, changes go through the Store methods, whose result tells the caller whether there is
 * anything to announce.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointTexts.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"

cAudioPointTexts::cAudioPointTexts() : mNames(cUIManagerHolder::Instance()->GetUINameColourManager()) {}

bool cAudioPointTexts::ReplaceKey(sChannelStripKey key, cNameChangeListener* listener)
{
    sChannelStripKey old;
    {
        QMutexLocker lock(&mMutex);
        old = mKey;
        // An equal Main key goes on, so its listener is taken off and registered afresh, and the
        // true result makes the caller renew the texts.
        if (key == old && key.mType != eMainChannelStrip)
            return false;
        mKey = key;
    }
    // The mutex is released by now. It is not recursive, so a listener call that read this
    // object's key or texts under it would deadlock.
    if (old.mType != eNoChannelStrip)
        mNames->StopListeningToNameChanges(listener, old);
    if (key.mType != eNoChannelStrip)
        mNames->ListenToNameChanges(listener, key);
    return true;
}

void cAudioPointTexts::StopListening(cNameChangeListener* listener)
{
    const sChannelStripKey key = Key();
    if (key.mType != eNoChannelStrip)
        mNames->StopListeningToNameChanges(listener, key);
}

bool cAudioPointTexts::IsMade() const
{
    QMutexLocker lock(&mMutex);
    return mMade;
}

unsigned cAudioPointTexts::Changes() const
{
    QMutexLocker lock(&mMutex);
    return mChanges;
}

// The test and the count share one lock. Otherwise the texts could be stored between the two, and
// the change would be neither counted nor applied.
bool cAudioPointTexts::CountChangeIfNotMade()
{
    QMutexLocker lock(&mMutex);
    if (mMade)
        return false;
    ++mChanges;
    return true;
}

bool cAudioPointTexts::StoreMade(unsigned changes, const QString& description, const QString& shortDescription,
                                 const QString& parentBasedName)
{
    QMutexLocker lock(&mMutex);
    // Another thread was first: its texts stay and the ones offered are dropped.
    if (mMade)
        return true;
    // If the maker read 3 and a rename has raised the count to 4, its texts may show the old name,
    // so it has to start again.
    if (changes != mChanges)
        return false;
    mDescription = description;
    mShortDescription = shortDescription;
    mParentBasedName = parentBasedName;
    mMade = true;
    return true;
}

bool cAudioPointTexts::StoreDescription(const QString& text)
{
    QMutexLocker lock(&mMutex);
    if (text == mDescription)
        return false;
    mDescription = text;
    return true;
}

bool cAudioPointTexts::StoreParentBasedName(const QString& text)
{
    QMutexLocker lock(&mMutex);
    if (text == mParentBasedName)
        return false;
    mParentBasedName = text;
    return true;
}

sChannelStripKey cAudioPointTexts::Key() const
{
    QMutexLocker lock(&mMutex);
    return mKey;
}

QString cAudioPointTexts::Description() const
{
    QMutexLocker lock(&mMutex);
    return mDescription;
}

QString cAudioPointTexts::ShortDescription() const
{
    QMutexLocker lock(&mMutex);
    return mShortDescription;
}

QString cAudioPointTexts::ParentBasedName() const
{
    QMutexLocker lock(&mMutex);
    return mParentBasedName;
}

// Key() has released the lock before the name manager is called.
QString cAudioPointTexts::Name() const { return mNames->GetName(Key()); }
