#pragma once
// What an expander's digital input (SRC bypass) and digital output (sample
// rate) objects share: one stored value between guard words, one parameter,
// a two-byte status block for scenes and shows, the recall filter, and every
// change handed to the driver.
#include "QZNet/Core/NetObject.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"

class cNonVolatileStorageManager;

class cZv32DigitalObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD kValue = 0x1000;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 2;

    ~cZv32DigitalObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    void ResetStatus();
    void LoadDefaults() { ResetStatus(); }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool GetRecallFilter() const { return mRecallFilter; }
    UBYTE GetNumber() const { return mNumber; }

protected:
    // The value is `valueBytes` wide in the image (1 or 4).
    cZv32DigitalObject(cNonVolatileStorageManager& storage, UBYTE number, const char* name, UBYTE valueBytes,
                       SLONG defaultValue, const sStorageGuardPair& guards);

    // The value as a message byte carries it, and how a received byte becomes one.
    UBYTE StoredValue() const;
    virtual UBYTE FromByte(UBYTE byte) const = 0;
    // Hands the stored value to the driver.
    virtual void Drive() = 0;

    UBYTE mNumber;

private:
    void Store(UBYTE value);
    void InformValue();

    UWORD* mHeadGuard;
    void* mValue;
    UWORD* mTailGuard;
    UBYTE mValueBytes;
    SLONG mDefault;
    bool mRecallFilter;
};
