#pragma once
// "Audio Clock Source": which clock the mix rack's audio runs on. The choice
// is kept in the image and handed to the driver, which sets the board.
#include "KRX/StageBox/Core/Clock/ClockSource.h"
#include "QZNet/Core/NetObject.h"

class cClockSourceSelectorDriver;
class cNonVolatileStorageManager;

enum eClockSourceSelectorMethod : UWORD {
    M_CLOCK_SOURCE = 0x1000,
};

class cClockSourceSelector : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 2;

    cClockSourceSelector(cClockSourceSelectorDriver* driver, cNonVolatileStorageManager& storage);
    ~cClockSourceSelector() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    ULONG GetClockSource() const { return *mClockSource; }

private:
    void Apply();

    cClockSourceSelectorDriver* mDriver;
    UWORD* mHeadGuard;
    ULONG* mClockSource;
    UWORD* mTailGuard;
};
