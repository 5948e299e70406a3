#pragma once
// What the strips need of the rest of the surface: the logged-in user's
// permissions and the mix rack the surface is linked to.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

class cStageBoxDiscoveryObjectBase;

// The application's permission check and the surface user identification's
// report of a refusal.
class cStripPermissions
{
public:
    virtual ~cStripPermissions() = default;
    virtual bool GetCurrentUserPermission(eUserPermissions permission) = 0;
    // Tells the user an action was refused; the caller changes nothing.
    virtual void PermissionBlocked() = 0;
};

// The mix rack as the strips see it.
class cStripRackContext
{
public:
    virtual ~cStripRackContext() = default;
    // Put in front of every mix-rack object name the strips link to; "" for a
    // rack in this process.
    virtual const char* GetMixRackPrefix() const = 0;
    virtual const sMixerConfigurationSettings& GetMixerConfiguration() const = 0;
    virtual const sInputConfigurationSettings& GetInputConfiguration() const = 0;
    // Which of the rack's "Control Surface Channel Selector %02d" serves this surface, from 0.
    virtual UBYTE GetChannelSelectorInstanceNumber() const = 0;
};

// The rack context of a surface linked to a rack found by discovery.
class cStageBoxStripRackContext : public cStripRackContext
{
public:
    explicit cStageBoxStripRackContext(const cStageBoxDiscoveryObjectBase& discovery) : mDiscovery(discovery) {}
    const char* GetMixRackPrefix() const override;
    const sMixerConfigurationSettings& GetMixerConfiguration() const override;
    const sInputConfigurationSettings& GetInputConfiguration() const override;
    UBYTE GetChannelSelectorInstanceNumber() const override;

private:
    const cStageBoxDiscoveryObjectBase& mDiscovery;
};
