#pragma once
// What the surface's soft keys read of the mix rack they work with: the prefix
// of its objects' names and its current mixer and input configurations. The
// surface reads them from its mix-rack discovery object; tests give their own.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

class cStripRackContext;

class cMixRackConfigurationSource
{
public:
    virtual ~cMixRackConfigurationSource() = default;
    virtual const char* GetMixRackPrefix() const = 0;
    virtual sMixerConfigurationSettings GetMixerConfiguration() const = 0;
    virtual sInputConfigurationSettings GetInputConfiguration() const = 0;

    // The current mix-rack discovery object's (an empty prefix and empty
    // configurations while there is none).
    static const cMixRackConfigurationSource& FromDiscovery();
};

// The mix rack a surface was started with, as its strips see it; the context
// must outlive this source.
class cRackContextConfigurationSource : public cMixRackConfigurationSource
{
public:
    explicit cRackContextConfigurationSource(const cStripRackContext& rack) : mRack(rack) {}
    const char* GetMixRackPrefix() const override;
    sMixerConfigurationSettings GetMixerConfiguration() const override;
    sInputConfigurationSettings GetInputConfiguration() const override;

private:
    const cStripRackContext& mRack;
};
