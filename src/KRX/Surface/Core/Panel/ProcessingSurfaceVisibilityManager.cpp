/*
 * Works out which processing controls the selected channel may use and passes each answer to the
 * actuator. UpdateSurfaceControls settles the EQ first, then preamp and trim, then the filters,
 * with the strip type choosing the permission asked for at each step. No decision is stored, so a
 * new channel, band type, patch or user shows only when it is called again. A missing application
 * counts as holding every permission, whereas a missing actuator or channel source stops the
 * update.
 */
#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityActuatorInterface.h"
#include "KRX/Surface/Core/Root/PreAmpOptionDiscovery.h"
#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"

cProcessingSurfaceVisibilityManager::cProcessingSurfaceVisibilityManager(
    cProcessingSurfaceVisibilityActuatorInterface* actuator, cProcessingChannelSources* channelSources,
    cPreAmpOptionDiscovery* preAmpOptionDiscovery, cSurfaceApplicationServices* application)
    : mActuator(actuator),
      mChannelSources(channelSources),
      mPreAmpOptionDiscovery(preAmpOptionDiscovery),
      mApplication(application)
{
    // Only logged here, as construction goes on; UpdateSurfaceControls tests the same two pointers
    // again before using them. The other two pointers may be null.
    if (!mActuator || !mChannelSources)
        QZ_ERROR("NULL pointer in ProcessingSurface Visibility Manager");
}

bool cProcessingSurfaceVisibilityManager::HasPermission(eUserPermissions permission)
{
    return !mApplication || mApplication->GetCurrentUserPermission(permission);
}

// Groups share the input EQ permission, and auxes, mains and matrices share the mix one. A strip
// type not listed gets false, which makes UpdateEQ switch its whole EQ off. No actuator is needed
// for this answer.
bool cProcessingSurfaceVisibilityManager::CurrentChannelHasEQPermission(eChannelStripType stripType)
{
    switch (stripType) {
    case eInputChannelStrip:
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: return HasPermission(eUP_InputEQ);
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return HasPermission(eUP_MixPEQ);
    case eFXReturnChannelStrip: return HasPermission(eUP_FXParameters);
    default: return false;
    }
}

void cProcessingSurfaceVisibilityManager::UpdateEQ(eChannelStripType stripType, eParametricEqType lowBandType,
                                                   eParametricEqType highBandType)
{
    // Without permission the band types are not looked at, so an unsupported type is not logged in
    // that case.
    if (!CurrentChannelHasEQPermission(stripType)) {
        mActuator->EnableSwitchLEDPEQControls(false);
        mActuator->EnableRotaryPEQControls(false);
        return;
    }
    // The group is switched on before the band types are applied, since the actuator's group call
    // lights every PEQ ring and would undo them if it came later. With low type 4 and high type 0,
    // all twelve rings light, then LF width and gain go dark, leaving LF frequency and the other
    // three bands lit.
    mActuator->EnableSwitchLEDPEQControls(true);
    mActuator->EnableRotaryPEQControls(true);
    switch (lowBandType) {
    case 0: mActuator->EnablePEQLFWidthControl(true); mActuator->EnablePEQLFGainControl(true); break;
    case 1: mActuator->EnablePEQLFWidthControl(false); mActuator->EnablePEQLFGainControl(true); break;
    case 4: mActuator->EnablePEQLFWidthControl(false); mActuator->EnablePEQLFGainControl(false); break;
    // An unsupported type is logged and the band keeps the width and gain that the group call has
    // just switched on.
    default: QZ_ERROR("Unsupported EQ type"); break;
    }
    // The shelf and the type without gain have other numbers here than in the low band: 2 and 3
    // instead of 1 and 4. Passing a low-band 1 as the high type therefore ends in the default
    // case.
    switch (highBandType) {
    case 0: mActuator->EnablePEQHFWidthControl(true); mActuator->EnablePEQHFGainControl(true); break;
    case 2: mActuator->EnablePEQHFWidthControl(false); mActuator->EnablePEQHFGainControl(true); break;
    case 3: mActuator->EnablePEQHFWidthControl(false); mActuator->EnablePEQHFGainControl(false); break;
    default: QZ_ERROR("Unsupported EQ type"); break;
    }
}

// Keys and rotary of a group get the same value, so they cannot disagree.
void cProcessingSurfaceVisibilityManager::SetPreAmpAndTrim(bool preAmp, bool trim)
{
    mActuator->EnableSwitchLEDPreAmpControls(preAmp);
    mActuator->EnableRotaryPreAmpGainControl(preAmp);
    mActuator->EnableSwitchLEDPreAmpTrimControls(trim);
    mActuator->EnableRotaryPreAmpTrimControl(trim);
}

void cProcessingSurfaceVisibilityManager::UpdateSurfaceControls(int audioChannelType, eChannelStripType stripType,
                                                                UBYTE channelNumber, eParametricEqType lowBandType,
                                                                eParametricEqType highBandType)
{
    // Without the actuator or the patch there is nothing to decide with.
    if (!mActuator || !mChannelSources) {
        QZ_ERROR("NULL pointer in ProcessingSurface Visibility Manager");
        return;
    }
    UpdateEQ(stripType, lowBandType, highBandType);

    eUserPermissions preAmpPermission = eUP_InputPreamp;
    switch (stripType) {
    case eInputChannelStrip:
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: preAmpPermission = eUP_InputPreamp; break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: preAmpPermission = eUP_MixExtIp; break;
    // An FX return keeps the EQ that UpdateEQ gave it, but has no preamp, trim or filter controls,
    // so neither the patch nor a further permission is asked for.
    case eFXReturnChannelStrip:
        SetPreAmpAndTrim(false, false);
        mActuator->EnableSwitchLEDHPFControls(false);
        mActuator->EnableSwitchLEDLPFControls(false);
        mActuator->EnableRotaryHPFControls(false);
        mActuator->EnableRotaryLPFControls(false);
        return;
    // The PEQ key LEDs are already off at this point, because UpdateEQ finds no permission for an
    // unlisted strip type.
    default:
        mActuator->EnableSwitchLEDPreAmpControls(false);
        mActuator->EnableSwitchLEDPreAmpTrimControls(false);
        mActuator->EnableSwitchLEDHPFControls(false);
        mActuator->EnableSwitchLEDLPFControls(false);
        mActuator->EnableRotaryPreAmpGainControl(false);
        mActuator->EnableRotaryPreAmpTrimControl(false);
        mActuator->EnableRotaryHPFControls(false);
        mActuator->EnableRotaryLPFControls(false);
        mActuator->EnableRotaryPEQControls(false);
        return;
    }

    const bool granted = HasPermission(preAmpPermission);
    // Permission is tested first, so without it the channel sources are not asked and both answers
    // are false.
    bool preAmp = granted && mChannelSources->HasChannelGotMicPre(audioChannelType, channelNumber);
    const bool trim = granted && mChannelSources->HasChannelGotTrim(audioChannelType, channelNumber);
    // Applies to input strips only; other strips keep their gain control whenever permission and a
    // mic preamp are there. A missing option discovery counts as trim on the surface. An input
    // with mic preamp, trim and permission, whose option says trim on surface, ends with gain off
    // and trim on.
    if (stripType == eInputChannelStrip && preAmp) {
        // A preamp operated as trim from the surface has no gain control here.
        const bool trimOnSurface =
            !mPreAmpOptionDiscovery || mPreAmpOptionDiscovery->GetInputPreAmpTrimOnSurface(channelNumber);
        preAmp = !trimOnSurface;
    }
    SetPreAmpAndTrim(preAmp, trim);
    // Only input strips have the HPF and LPF. Groups hold the same EQ permission but still get
    // false here, so the filter controls left on by an input are switched off when a group is
    // selected.
    const bool filters = stripType == eInputChannelStrip && HasPermission(eUP_InputEQ);
    mActuator->EnableSwitchLEDHPFControls(filters);
    mActuator->EnableRotaryHPFControls(filters);
    mActuator->EnableSwitchLEDLPFControls(filters);
    mActuator->EnableRotaryLPFControls(filters);
}
