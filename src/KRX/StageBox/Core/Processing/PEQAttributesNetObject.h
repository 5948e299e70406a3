#pragma once
// One setting shared by a class of parametric EQs: whether their bands may range
// over the full 20 Hz to 20 kHz. Every EQ intermediate of the class follows it
// through a synced link.
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;

class cPEQAttributesNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD kAllowFullFrequencyRange = 0x1000;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 2;

    cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& storage, bool defaultValue);
    ~cPEQAttributesNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void LoadDefaults();
    void InformObjectsOfNewSettings();
    void SetAllowFullFreqRange(const cQZNetMessage& message);
    bool GetAllowFullFreqRange() const { return *mAllow != 0; }

private:
    bool mDefault;
    UWORD* mHeadGuard;
    UBYTE* mAllow;
    UWORD* mTailGuard;
};
