#pragma once
// "Scene safe manager": the rack's scene safes, one rack recall filter kept in
// the storage image. Every flag is a parameter that the scene safes screens
// link to; the status (methods 10 and 11) carries the whole filter.
#include "KRX/KRXCommon/Scene/SceneSafeManagerBase.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"

class cNonVolatileStorageManager;
class cStageBoxSceneHost;

class cSceneSafeManager : public cSceneSafeManagerBase<cStageBoxSceneSafesOrRecallFilter>
{
public:
    static constexpr UWORD kNumberOfParameters = 3564;

    cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage, cStageBoxSceneHost* box);
    ~cSceneSafeManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // One flag, with the stereo rules, nobody told.
    void SetInputFlag(UBYTE input, int flag, bool value);
    void SetMixFlag(UBYTE mix, int flag, bool value);
    void SetInputTrimSceneSafe(UBYTE input, bool value) { SetInputFlag(input, sInputSceneSafeRecallFilter::eTrim, value); }
    void SetInputGainSceneSafe(UBYTE input, bool value) { SetInputFlag(input, sInputSceneSafeRecallFilter::eGain, value); }
    void SetInputMuteSceneSafe(UBYTE input, bool value) { SetInputFlag(input, sInputSceneSafeRecallFilter::eMute, value); }
    void SetMixGainSafe(UBYTE mix, bool value) { SetMixFlag(mix, sMixSceneSafeRecallFilter::eGain, value); }
    void SetFXUnitSafe(UBYTE unit, bool value);
    void SetGangingSafe(bool value);
    void SetPreampSafe(UBYTE preamp, bool value);
    void SetCorvexPreampSafe(UBYTE preamp, bool value);

    // All flags of one channel, then each flag parameter of the channel told.
    void SetInputAllSceneSafe(UBYTE input, bool value);
    void SetFXAllSafe(UBYTE unit, bool value);
    void SetFXReturnAllSafe(UBYTE ret, bool value);
    void SetFXSendAllSafe(UBYTE send, bool value);
    void SetMixAllSafe(UBYTE mix, bool value);
    void SetDCAAllSafe(UBYTE dca, bool value);

    void NewMixerConfiguration();
    // The base's status, then the record takes the current mixer configuration.
    void SetStatus(cQZNetMessage& message);

private:
    // Where a flag method points: the flag and whether it is an all-flags method.
    struct sFlagRef {
        enum eArea { eNone, eInput, eFX, eFXReturn, eFXSend, eMix, eDCA, eOther } mArea = eNone;
        int mChannel = 0;
        int mFlag = -1; // -1: all flags of the channel
        bool* mTarget = nullptr;
    };
    sFlagRef Resolve(UWORD method);
    bool AllSet(const sFlagRef& ref) const;
    UWORD AllMethod(const sFlagRef& ref) const;
    void SetAll(const sFlagRef& ref, bool value);

    cStageBoxSceneHost* mBox;
};
