#pragma once
// The direction of a word clock BNC connector: a flag kept in the image and set
// on a port pin of the unit's USB board (the pin takes its opposite). The rack
// has one ("StageBox Word Clock BNC controller") and so has the surface
// ("Surface Word Clock BNC controller").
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
