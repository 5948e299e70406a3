#pragma once
// The stored choice whether the talkback key latches or acts only while held,
// applied to the key's driver and offered on parameter 0x1000.
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSwitchLEDUSBDriver;

class cTalkbackSettings : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Talkback Settings";
    static constexpr UWORD kFirstSentinel = 0x5442;
    static constexpr UWORD kLastSentinel = 0x5445;

    // `switchLEDDriver` may be none.
    cTalkbackSettings(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, cNonVolatileStorageManager& storage);
    ~cTalkbackSettings() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetTalkBackSwitchLatchingState();
    bool IsLatching() const { return *mLatching != 0; }

private:
    cSwitchLEDUSBDriver* mSwitchLEDUSBDriver;
    UWORD* mFirstSentinel;
    UBYTE* mLatching;
    UWORD* mLastSentinel;
};
