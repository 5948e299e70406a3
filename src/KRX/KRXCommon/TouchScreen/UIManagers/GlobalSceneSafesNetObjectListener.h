/*
 * Callback interface through which a safes mirror hands on each flag it receives, sorted by item
 * family. Every flag call carries the new state, and most carry a type and a zero-based index
 * within the family.
 */
#pragma once
// Told of every scene safe flag a safe manager reports, and once when the
// links to the manager are all made. Called on the message thread.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Scene/SceneSafesTypes.h"

class cGlobalSceneSafesNetObjectListener
{
public:
    // Comes after the flag call for the last link parameter, and can come again once links are
    // queued anew.
    virtual void AllSafeParameterLinksMade() = 0;
    virtual void InputSafeChanged(cSceneSafesTypes::eInputSafeType Type, UBYTE Channel, bool Safe) = 0;
    virtual void FXSafeChanged(cSceneSafesTypes::eFXSafeType Type, UBYTE Unit, bool Safe) = 0;
    virtual void FXReturnSafeChanged(cSceneSafesTypes::eFXReturnSafeType Type, UBYTE Return, bool Safe) = 0;
    virtual void FXSendSafeChanged(cSceneSafesTypes::eFXSendSafeType Type, UBYTE Send, bool Safe) = 0;
    virtual void MixSafeChanged(cSceneSafesTypes::eMixSafeType Type, UBYTE Mix, bool Safe) = 0;
    virtual void DCASafeChanged(cSceneSafesTypes::eDCASafeType Type, UBYTE DCA, bool Safe) = 0;
    // Group counts from 0, although the stage box mirror keeps mute groups in DCA slots from 24.
    virtual void MuteGroupSafeChanged(cSceneSafesTypes::eMuteGroupSafeType Type, UBYTE Group, bool Safe) = 0;
    // The two overloads differ only in the enum type, so callers must cast to the right one.
    virtual void OtherSafeChanged(cSceneSafesTypes::eStageBoxOtherSafeType Type, bool Safe) = 0;
    virtual void OtherSafeChanged(cSceneSafesTypes::eSurfaceOtherSafeType Type, bool Safe) = 0;
    virtual void IPControllersSafeChanged(cSceneSafesTypes::eIPControllerSafeType Type, UBYTE Controller,
                                          bool Safe) = 0;
    virtual void SoftkeySafeChanged(UBYTE Key, bool Safe) = 0;
    virtual void MIDIStripSafeChanged(cSceneSafesTypes::eMIDIStripSafeType Type, UBYTE Strip, bool Safe) = 0;
    virtual void PreampSafeChanged(UBYTE Preamp, bool Safe) = 0;
    virtual void CorvexPreampSafeChanged(UBYTE Preamp, bool Safe) = 0;

protected:
    // Protected and non-virtual: listeners can't be deleted through this interface.
    ~cGlobalSceneSafesNetObjectListener() = default;
};
