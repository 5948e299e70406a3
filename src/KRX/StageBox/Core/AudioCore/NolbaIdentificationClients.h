#pragma once
// What the rack identity calls on the objects around it. The mix-rack root
// gives the boot status and passes a new mixer configuration to its scene
// manager; the audio core rebuilds the engine after either configuration
// changes and publishes simulated expanders. Both attach after the identity
// is built and may be absent.
#include "Common/Qt/QZTypes.h"

struct sMixerConfigurationSettings;
struct sInputConfigurationSettings;

class cNolbaIdentificationRoot
{
public:
    virtual ~cNolbaIdentificationRoot() = default;
    virtual UBYTE GetBootStatus() const = 0;
    // The scene manager re-checks the stored scenes unless told to skip that
    // (then it only clears its object cache).
    virtual void NewMixerConfiguration(bool skipSceneCheck) = 0;
};

class cNolbaIdentificationAudioCore
{
public:
    virtual ~cNolbaIdentificationAudioCore() = default;
    // Called after the new configuration is stored, with the one before it.
    virtual void NewMixerConfiguration(const sMixerConfigurationSettings& previous) = 0;
    virtual void NewInputStereoConfiguration(const sInputConfigurationSettings& previous) = 0;
    // Marks an expander port for publishing from the offline settings.
    virtual void LoadOfflineCorvexDevice(UBYTE port) = 0;
};
