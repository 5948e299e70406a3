#pragma once
// The audio core as the scene safes and the scene manager see it: the current
// configurations, the option cards' net objects and the hand-over of a
// scene's recall filter.
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"

class cAudioCoreSeld::cSceneHost : public cStageBoxSceneHost
{
public:
    explicit cSceneHost(cAudioCoreSeld& core) : mCore(core) {}

    sMixerConfigurationSettings GetMixerConfiguration() const override { return mCore.GetMixerConfiguration(); }
    sInputConfigurationSettings GetInputConfiguration() const override { return mCore.GetInputConfiguration(); }
    std::vector<std::string> GetOptionCardObjectNames() const override;
    void SetRecallFilters(cStageBoxSceneSafesOrRecallFilter& sceneFilter) override
    {
        mCore.SetRecallFilters(sceneFilter);
    }

private:
    cAudioCoreSeld& mCore;
};
