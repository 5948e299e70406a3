#pragma once
// "Global StageBox Scene Safes Net Object": the touch screen's mirror of the
// mix rack's scene safes, linked item by item with its "Scene safe manager".
// Which mixes and FX sends are linked follows the mixer configuration at the
// time of linking; the owner makes a new object after a configuration change.
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSceneSafesNetObjectBase.h"

class cStageBoxDiscoveryObjectBase;

class cGlobalStageBoxSceneSafesNetObject : public cGlobalSceneSafesNetObjectBase
{
public:
    static constexpr const char* kObjectName = "Global StageBox Scene Safes Net Object";
    static constexpr const char* kManagerName = "Scene safe manager";
    static constexpr UWORD kNumberOfParameters = 3291;
    static constexpr UWORD kLastLinkParameter = 0x1CDA;

    explicit cGlobalStageBoxSceneSafesNetObject(cGlobalSceneSafesNetObjectListener* Listener);

    void SetInputSafe(cSceneSafesTypes::eInputSafeType Type, UBYTE Channel, bool Safe);
    bool GetInputSafe(cSceneSafesTypes::eInputSafeType Type, UBYTE Channel) const;
    void SetFXSafe(cSceneSafesTypes::eFXSafeType Type, UBYTE Unit, bool Safe);
    bool GetFXSafe(cSceneSafesTypes::eFXSafeType Type, UBYTE Unit) const;
    void SetFXReturnSafe(cSceneSafesTypes::eFXReturnSafeType Type, UBYTE Return, bool Safe);
    bool GetFXReturnSafe(cSceneSafesTypes::eFXReturnSafeType Type, UBYTE Return) const;
    void SetFXSendSafe(cSceneSafesTypes::eFXSendSafeType Type, UBYTE Send, bool Safe);
    // False for a send the mixer configuration does not have.
    bool GetFXSendSafe(cSceneSafesTypes::eFXSendSafeType Type, UBYTE Send) const;
    void SetMixSafe(cSceneSafesTypes::eMixSafeType Type, UBYTE Mix, bool Safe);
    // False for a mix the configuration does not have and for the right-hand
    // mix of a stereo pair.
    bool GetMixSafe(cSceneSafesTypes::eMixSafeType Type, UBYTE Mix) const;
    void SetDCASafe(cSceneSafesTypes::eDCASafeType Type, UBYTE DCA, bool Safe);
    bool GetDCASafe(cSceneSafesTypes::eDCASafeType Type, UBYTE DCA) const;
    void SetMuteGroupSafe(cSceneSafesTypes::eMuteGroupSafeType Type, UBYTE Group, bool Safe);
    bool GetMuteGroupSafe(cSceneSafesTypes::eMuteGroupSafeType Type, UBYTE Group) const;
    void SetOtherSafe(cSceneSafesTypes::eStageBoxOtherSafeType Type, bool Safe);
    bool GetOtherSafe(cSceneSafesTypes::eStageBoxOtherSafeType Type) const;
    void SetIPControllerData(cSceneSafesTypes::eIPControllerSafeType Type, UBYTE Controller, bool Safe);
    bool GetIPControllerData(cSceneSafesTypes::eIPControllerSafeType Type, UBYTE Controller) const;
    void SetMicPreSafe(UBYTE Preamp, bool Safe);
    bool GetMicPreSafe(UBYTE Preamp) const;
    void SetCorvexMicPreSafe(UBYTE Preamp, bool Safe);
    bool GetCorvexMicPreSafe(UBYTE Preamp) const;

    // The own methods of the items (no range checks).
    static UWORD InputMethod(int type, int channel) { return UWORD(0x1000 + (type - 1) * 0x80 + channel); }
    static UWORD FXMethod(int type, int unit) { return UWORD(0x1780 + type * 0x10 + unit); }
    static UWORD FXReturnMethod(int type, int ret) { return UWORD(0x17A0 + type * 0x20 + ret); }
    static UWORD FXSendMethod(int type, int send) { return UWORD(0x1860 + type * 0x10 + send); }
    static UWORD MixMethod(int type, int mix) { return UWORD(0x18B0 + (type - 1) * 0x40 + mix); }
    static UWORD DCAMethod(int type, int slot) { return UWORD(0x1BB0 + type * 0x20 + slot); }
    static UWORD OtherMethod(int type);
    static UWORD IPControllerMethod(int type, int controller) { return UWORD(0x1C3B + type * 0x10 + controller); }
    static UWORD PreampMethod(int preamp) { return UWORD(0x1C5B + preamp); }
    static UWORD ExpanderPreampMethod(int preamp) { return UWORD(0x1C9B + preamp); }

protected:
    std::vector<UWORD> LinkOrder() const override;
    UWORD LastLinkParameter() const override { return kLastLinkParameter; }
    void Report(const sItem& item, bool safe) override;

private:
    cStageBoxDiscoveryObjectBase* mStageBoxDiscoveryObject;
};
