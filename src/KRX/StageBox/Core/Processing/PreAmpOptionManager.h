#pragma once
// "PreAmp Option Manager": for each of the 128 inputs, whether its preamp trim
// is controlled from the control surface.
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;

class cPreAmpOptionManager : public cNetObject
{
public:
    static constexpr int kInputs = 128;
    static constexpr UWORD kSetAll = 0x100;
    static constexpr UWORD kClearAll = 0x101;

    explicit cPreAmpOptionManager(cNonVolatileStorageManager& storage);
    ~cPreAmpOptionManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetInputPreAmpTrimOnSurface(UBYTE input) const { return input < kInputs && mFlags[input] != 0; }
    void ResetStereoPair(UBYTE first);

private:
    // Every flag that is not `value` becomes it and is announced, in input order.
    void SetAll(UBYTE value);
    void Inform(int input);

    UWORD* mHeadGuard;
    UBYTE* mFlags;
    UWORD* mTailGuard;
};
