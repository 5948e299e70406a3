/*
 * Supplies the mix rack's name prefix and configurations from either the discovery object or a
 * strip rack context. Neither source keeps a copy: each call asks again, so callers get the state
 * at that moment and must call again to notice a change.
 */
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/Surface/Core/Strips/StripServices.h"

namespace MixRackConfigurationSource {
class cDiscoverySource : public cMixRackConfigurationSource
{
public:
    const char* GetMixRackPrefix() const override
    {
        // The pointer is fetched once and tested before use; without a rack the caller gets an
        // empty string, not null.
        const cStageBoxDiscoveryObjectBase* rack = Rack();
        return rack ? rack->GetHostPrefix() : "";
    }
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        const cStageBoxDiscoveryObjectBase* rack = Rack();
        return rack ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
    }
    sInputConfigurationSettings GetInputConfiguration() const override
    {
        const cStageBoxDiscoveryObjectBase* rack = Rack();
        return rack ? rack->GetInputConfiguration() : sInputConfigurationSettings();
    }

private:
    // Looked up on every call instead of being stored, because the rack object can be absent;
    // callers must test for null.
    static const cStageBoxDiscoveryObjectBase* Rack() { return cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }
};
} // namespace MixRackConfigurationSource

const cMixRackConfigurationSource& cMixRackConfigurationSource::FromDiscovery()
{
    // Created on the first call and shared by all later ones, so the returned reference stays
    // valid after this function ends.
    static const MixRackConfigurationSource::cDiscoverySource source;
    return source;
}

const char* cRackContextConfigurationSource::GetMixRackPrefix() const { return mRack.GetMixRackPrefix(); }

sMixerConfigurationSettings cRackContextConfigurationSource::GetMixerConfiguration() const
{
    return mRack.GetMixerConfiguration();
}

sInputConfigurationSettings cRackContextConfigurationSource::GetInputConfiguration() const
{
    return mRack.GetInputConfiguration();
}
