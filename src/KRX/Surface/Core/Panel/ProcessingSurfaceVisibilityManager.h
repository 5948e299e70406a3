#pragma once
// Decides which groups of the processing section's controls work for the
// selected channel: its type, whether its source has a mic preamp or a trim,
// whether the preamp is trimmed from the surface, its EQ band types, and the
// logged-in user's permissions.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

class cPreAmpOptionDiscovery;
class cProcessingChannelSources;
class cProcessingSurfaceVisibilityActuatorInterface;
class cSurfaceApplicationServices;

// An EQ band's type: 0 bell; 1 low shelf, 2 high shelf; 4 (low) and 3 (high)
// neither width nor gain.
typedef UBYTE eParametricEqType;

class cProcessingSurfaceVisibilityManager
{
public:
    // The actuator and the channel sources must be given (logged if not);
    // without an application every permission is held.
    cProcessingSurfaceVisibilityManager(cProcessingSurfaceVisibilityActuatorInterface* actuator,
                                        cProcessingChannelSources* channelSources,
                                        cPreAmpOptionDiscovery* preAmpOptionDiscovery,
                                        cSurfaceApplicationServices* application);
    virtual ~cProcessingSurfaceVisibilityManager() = default;

    void UpdateSurfaceControls(int audioChannelType, eChannelStripType stripType, UBYTE channelNumber,
                               eParametricEqType lowBandType, eParametricEqType highBandType);
    bool CurrentChannelHasEQPermission(eChannelStripType stripType);

private:
    bool HasPermission(eUserPermissions permission);
    void UpdateEQ(eChannelStripType stripType, eParametricEqType lowBandType, eParametricEqType highBandType);
    void SetPreAmpAndTrim(bool preAmp, bool trim);

    cProcessingSurfaceVisibilityActuatorInterface* mActuator;
    cProcessingChannelSources* mChannelSources;
    cPreAmpOptionDiscovery* mPreAmpOptionDiscovery;
    cSurfaceApplicationServices* mApplication;
};
