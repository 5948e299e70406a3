/*
 * Creates the objects with numbers 0 to 63 as its Qt children, which frees them with it, and has
 * each recheck its validity when the mixer configuration changes.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLObject.h"

cPAFLManager::cPAFLManager(cAudioSendReceivePointManager* manager)
{
    for (int n = 0; n < kNumberOfPAFLObjects; ++n)
        mPAFLObjects.append(new cPAFLObject(this, UBYTE(n), manager));
}

void cPAFLManager::NewMixerConfiguration()
{
    for (cPAFLObject* object : mPAFLObjects)
        object->AssignIsValid();
}

cPAFLObject* cPAFLManager::GetPAFLObject(UBYTE index) const
{
    return index < mPAFLObjects.size() ? mPAFLObjects[index] : nullptr;
}
