#pragma once
// The direction of the rack's word clock BNC connector: a flag kept in the
// image and set on a port pin of the USB board (the pin takes its opposite).
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cUSBManager;

class cWordClockBNCController : public cNetObject
{
public:
    static constexpr UWORD M_BNC_DIRECTION = 0x1000;

    cWordClockBNCController(cUSBManager& manager, const char* name, UBYTE pin, cNonVolatileStorageManager& storage);
    ~cWordClockBNCController() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetWordClockBNCDirection();
    bool GetDirection() const { return *mDirection != 0; }

private:
    cUSBManager& mUSBManager;
    UBYTE mPin;
    UWORD* mHeadGuard;
    UBYTE* mDirection;
    UWORD* mTailGuard;
};
