/*
 * Declares the surface's safes as typed setters and getters over one flat range of method numbers.
 * The static functions turn a type and index into a number without range checks, so callers check
 * first. The protected overrides supply the base class with the link order and the listener calls.
 */
#pragma once
// "Global Surface Scene Safes Net Object": the touch screen's mirror of the
// surface's scene safes, linked item by item with its "Surface Scene Safe
// Manager".
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSceneSafesNetObjectBase.h"

class cGlobalSurfaceSceneSafesNetObject : public cGlobalSceneSafesNetObjectBase
{
public:
    static constexpr const char* kObjectName = "Global Surface Scene Safes Net Object";
    static constexpr const char* kManagerName = "Surface Scene Safe Manager";
    // The own methods fill 0x1000 to 0x10AA without a gap, which makes 171; a new item has to
    // raise this too.
    static constexpr UWORD kNumberOfParameters = 171;
    static constexpr UWORD kLastLinkParameter = 0x108A;

    explicit cGlobalSurfaceSceneSafesNetObject(cGlobalSceneSafesNetObjectListener* Listener);

    void SetOtherSafe(cSceneSafesTypes::eSurfaceOtherSafeType Type, bool Safe);
    bool GetOtherSafe(cSceneSafesTypes::eSurfaceOtherSafeType Type) const;
    void SetSoftkeySafe(UBYTE Key, bool Safe);
    bool GetSoftkeySafe(UBYTE Key) const;
    void SetMIDIStripSafe(cSceneSafesTypes::eMIDIStripSafeType Type, UBYTE Strip, bool Safe);
    bool GetMIDIStripSafe(cSceneSafesTypes::eMIDIStripSafeType Type, UBYTE Strip) const;
    void SetMicPreSafe(UBYTE Preamp, bool Safe);
    bool GetMicPreSafe(UBYTE Preamp) const;
    void SetCorvexMicPreSafe(UBYTE Preamp, bool Safe);
    bool GetCorvexMicPreSafe(UBYTE Preamp) const;
    void SetIPControllerData(cSceneSafesTypes::eIPControllerSafeType Type, UBYTE Controller, bool Safe);
    bool GetIPControllerData(cSceneSafesTypes::eIPControllerSafeType Type, UBYTE Controller) const;

    static UWORD OtherMethod(int type);
    static UWORD SoftKeyMethod(int key) { return UWORD(0x1003 + key); }
    // Each type takes a block of 0x20 numbers, one for each of the 32 strips.
    static UWORD MIDIStripMethod(int type, int strip) { return UWORD(0x101D + type * 0x20 + strip); }
    static UWORD PreampMethod(int preamp) { return UWORD(0x105F + preamp); }
    static UWORD ExpanderPreampMethod(int preamp) { return UWORD(0x1067 + preamp); }
    // Counts from type 2, the first one the surface has: type 3, controller 5 is 0x108B + 0x10 + 5
    // = 0x10A0.
    static UWORD IPControllerMethod(int type, int controller) { return UWORD(0x108B + (type - 2) * 0x10 + controller); }

protected:
    std::vector<UWORD> LinkOrder() const override;
    UWORD LastLinkParameter() const override { return kLastLinkParameter; }
    void Report(const sItem& item, bool safe) override;
};
