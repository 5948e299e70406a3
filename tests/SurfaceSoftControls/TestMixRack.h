#pragma once
// The mix rack as the surface's soft keys and remote controllers see it in
// tests: no name prefix, and configurations the test sets.
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"

#include "support/MixerConfigurations.h"

class cTestMixRack : public cMixRackConfigurationSource
{
public:
    const char* GetMixRackPrefix() const override { return ""; }
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputConfiguration() const override { return mInputs; }
    sMixerConfigurationSettings mMixer = WorkedExampleMixerConfiguration();
    sInputConfigurationSettings mInputs;
};
