#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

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

eLCDBacklightColours cUINameColourManager::GetLCDBacklightColour(sChannelStripKey key) const
{
    QMutexLocker lock(&mNamesMutex);
    auto it = mColours.find(Index(key));
    return it != mColours.end() ? *it : cProjectUIUtility::GetChannelStripDefaultColour(key.mType);
}

QColor cUINameColourManager::GetQColor(sChannelStripKey key) const
{
    return cProjectUIUtility::GetQColour(GetLCDBacklightColour(key));
}

void cUINameColourManager::SetColour(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (GetLCDBacklightColour(key) == colour)
        return;
    {
        QMutexLocker lock(&mNamesMutex);
        mColours[Index(key)] = colour;
    }
    QList<cColourChangeListener*> listeners;
    {
        QMutexLocker lock(&mListenersMutex);
        listeners = mColourListeners.value(Index(key));
    }
    for (cColourChangeListener* listener : listeners)
        listener->ColourChanged(key, colour);
}

void cUINameColourManager::ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key)) {
        QZ_ERROR("Cannot Listen to colour changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mListenersMutex);
    QList<cColourChangeListener*>& list = mColourListeners[Index(key)];
    if (!list.contains(listener))
        list.append(listener);
}

void cUINameColourManager::StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    QMutexLocker lock(&mListenersMutex);
    auto it = mColourListeners.find(Index(key));
    if (it != mColourListeners.end())
        it->removeAll(listener);
}

int cUINameColourManager::NumberOfColourListeners(sChannelStripKey key) const
{
    QMutexLocker lock(&mListenersMutex);
    return mColourListeners.value(Index(key)).size();
}
