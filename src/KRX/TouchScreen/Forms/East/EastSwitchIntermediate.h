#pragma once
// "East Page %d %s In Switch": carries a soft-rotary block's In state between
// the engine's In parameter (4096, both ways) and the surface's In key
// (4097: a non-zero byte toggles the state and tells every subscriber of 4096).
#include "QZNet/Core/NetObject.h"

class cEastSwitchIntermediate : public cNetObject
{
public:
    static constexpr UWORD M_STATE = 0x1000;
    static constexpr UWORD M_PRESS = 0x1001;

    explicit cEastSwitchIntermediate(const char* name);
    ~cEastSwitchIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ToggleSwitch();
    UBYTE GetState() const { return mState; }

private:
    void SendState();

    UBYTE mState = 0;
};
