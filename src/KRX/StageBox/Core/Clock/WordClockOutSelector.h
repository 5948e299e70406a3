#pragma once
// "Word Clock Out": the rate of the rack's word clock output, kept in the
// image and handed to its driver.
#include "KRX/KRXCommon/Clock/WordClockOut.h"
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cWordClockOutSelectorDriver;

class cWordClockOutSelector : public cNetObject
{
public:
    static constexpr UWORD M_WORD_CLOCK_OUT = 0x1000;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 2;

    cWordClockOutSelector(cNonVolatileStorageManager& storage, cWordClockOutSelectorDriver* driver);
    ~cWordClockOutSelector() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    ULONG GetWordClockOut() const { return *mValue; }

private:
    void Apply();

    cWordClockOutSelectorDriver* mDriver;
    UWORD* mHeadGuard;
    ULONG* mValue;
    UWORD* mTailGuard;
};
