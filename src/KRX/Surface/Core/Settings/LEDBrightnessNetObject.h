#pragma once
// "LED Brightness": the surface's six brightness levels (panel LEDs, key
// backlights, strip LCDs, touch screen, LED strip and its balance), kept in
// the storage image, carried in shows and scenes as a status block, and turned
// into the ten PWM duty values of the processing board's dimmer outputs.
#include "QZNet/Core/NetObject.h"

class cLEDBrightnessUSBDriver;
class cNonVolatileStorageManager;

class cLEDBrightnessNetObject : public cNetObject
{
public:
    enum eLevel {
        eLED = 0,
        eSwitchBacklight = 1,
        eStripLCD = 2,
        eTFT = 3,
        eLEDStrip = 4,
        eLEDStripBalance = 5,
        eNumberOfLevels = 6
    };

    static constexpr const char* kObjectName = "LED Brightness";
    static constexpr UWORD M_LEVEL = 0x1000;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 1 + 2 * eNumberOfLevels;
    static constexpr int kNumberOfDutyChannels = 10;
    static constexpr SWORD kBalanceCentre = 1024;

    cLEDBrightnessNetObject(cLEDBrightnessUSBDriver* driver, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Replies to the requester with the 13-byte status block.
    void GetStatus(const cQZNetMessage& request);
    // Applies a status block; the duty values are recomputed in every case.
    void SetStatus(const cQZNetMessage& message);
    // Computes the ten duty values from the levels and hands them to the driver.
    void SetBrightnessArray();
    // The duty value of one channel as the levels give it, before the driver's limit.
    UWORD ComputeDutyValue(int channel) const;

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    UWORD GetLevel(eLevel level) const { return *mLevels[level]; }
    static UWORD DefaultLevel(eLevel level);

private:
    cLEDBrightnessUSBDriver* mDriver;
    bool mRecallFilter;
    UWORD* mHeadGuard;
    UWORD* mLevels[eNumberOfLevels];
    UWORD* mTailGuard;
    cQZNetMessage mOutMessage;
};
