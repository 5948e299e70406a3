#pragma once
// What the rack's scene components need of the mix-rack root and its audio
// core: the current mixer and input configuration, the net objects of the
// option cards, and the hand-over of a scene's recall filter, which the audio
// core merges with the scene safes and gives to every engine object.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include <string>
#include <vector>

class cStageBoxSceneSafesOrRecallFilter;

class cStageBoxSceneHost
{
public:
    static constexpr int kOptionCardSlots = 3;

    virtual ~cStageBoxSceneHost() = default;
    virtual sMixerConfigurationSettings GetMixerConfiguration() const = 0;
    virtual sInputConfigurationSettings GetInputConfiguration() const = 0;
    // The names of the net objects of the option cards in slots 0, 1 and 2,
    // in slot order; slots without a card or without a net object are left out.
    virtual std::vector<std::string> GetOptionCardObjectNames() const = 0;
    // Copies the scene safes, ORs the scene's filter into the copy and hands
    // every engine object its flags.
    virtual void SetRecallFilters(cStageBoxSceneSafesOrRecallFilter& sceneFilter) = 0;
};
