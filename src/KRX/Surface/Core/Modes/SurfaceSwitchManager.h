#pragma once
// Keeps the surface's seven mode keys (Setup, Listen, Copy, Paste, Reset,
// Safes, Freeze In Layers) one group: at most one is latched on, and any
// message to the manager first switches the latched one off.
#include "QZNet/Core/NetObject.h"

class cSurfaceSwitchManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface Switch Manager";
    static constexpr int kNumberOfKeys = 7;
    static constexpr UWORD kFirstKeyParameter = 0x1000;

    explicit cSurfaceSwitchManager(const char* name = kObjectName);
    ~cSurfaceSwitchManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Switches a latched key off: 0 on its parameter to every linked object.
    void ReleaseCurrentSwitch();

    UBYTE GetCurrentSwitch() const { return mCurrentSwitch; }
    bool IsSwitchLatched() const { return mSwitchLatched; }
    UBYTE GetLastValue() const { return mLastValue; }
    // Lets a test put the state where no key message can.
    void SetStateForTest(UBYTE current, bool latched) { mCurrentSwitch = current; mSwitchLatched = latched; }

    // The key object linked to key k (1 to 7), none outside.
    static const char* KeyObjectName(int k);

private:
    void CreateStaticAssignments();

    UBYTE mCurrentSwitch = 0;
    bool mSwitchLatched = false;
    UBYTE mLastValue = 0;
};
