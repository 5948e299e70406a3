#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

namespace {
// Mute groups share the DCA strip type above the 24 DCAs and have no names.
bool IsMuteGroupKey(sChannelStripKey key) { return key.mType == eDCAChannelStrip && key.mNumber > 23; }
} // namespace

QString cUINameColourManager::GetName(sChannelStripKey key) const
{
    // The right input of a stereo pair goes by the name of its left.
    if (key.mType == eInputChannelStrip && (key.mNumber & 1)) {
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        if (rack && rack->GetInputConfiguration().IsPairStereo(key.mNumber / 2))
            key.mNumber = UBYTE(key.mNumber - 1);
    }
    QMutexLocker lock(&mNamesMutex);
    return mNames.value(Index(key));
}

void cUINameColourManager::SetName(sChannelStripKey key, const QString& name)
{
    {
        QMutexLocker lock(&mNamesMutex);
        QString& stored = mNames[Index(key)];
        if (stored == name)
            return;
        stored = name;
    }
    QList<cNameChangeListener*> listeners;
    {
        QMutexLocker lock(&mListenersMutex);
        listeners = mNameListeners.value(Index(key));
    }
    for (cNameChangeListener* listener : listeners)
        listener->NameChanged(key, name);
}

void cUINameColourManager::ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key)) {
        QZ_ERROR("Cannot Listen to name changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mListenersMutex);
    QList<cNameChangeListener*>& list = mNameListeners[Index(key)];
    if (!list.contains(listener))
        list.append(listener);
}

void cUINameColourManager::StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    QMutexLocker lock(&mListenersMutex);
    auto it = mNameListeners.find(Index(key));
    if (it != mNameListeners.end())
        it->removeAll(listener);
}

int cUINameColourManager::NumberOfNameListeners(sChannelStripKey key) const
{
    QMutexLocker lock(&mListenersMutex);
    return mNameListeners.value(Index(key)).size();
}
