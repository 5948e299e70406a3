#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"

void cHistogramManager::NewMixerConfiguration(bool fromShowRecall)
{
    ++mMixerChanges;
    emit MixerConfigurationChanged(fromShowRecall);
}

void cHistogramManager::NewInputConfiguration()
{
    ++mInputChanges;
    emit InputConfigurationChanged();
}
