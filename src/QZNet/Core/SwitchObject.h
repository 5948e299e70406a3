#pragma once
// A key or switch: the driver reads and lights the device, the net object
// reads it on every tick (or, for a driver that tells when the device changed,
// on the ticks it is marked for) and tells its subscribers when it changes.
#include "QZNet/Core/AudioDriver.h"
#include "QZNet/Core/NetObject.h"

class cSwitchObject;

enum eSwitchMethod : UWORD {
    M_SWITCH_VALUE = 0x1000,
    M_SWITCH_DELTA = 0x1001,
};

class cSwitchBaseDriver : public cAudioDriver
{
public:
    // Creates a cSwitchObject of that name when a name is given.
    explicit cSwitchBaseDriver(const char* name);
    ~cSwitchBaseDriver() override;

    virtual UBYTE ReadSwitch() = 0;
    // What the net object's tick reads: the device's state, or for a driver
    // that keeps a change undone before the tick, that change first (and it
    // marks the object for the next tick to read the rest).
    virtual UBYTE TakeSwitch() { return ReadSwitch(); }
    virtual void WriteSwitch(UBYTE value) = 0;
    virtual void WriteSwitchDelta(SWORD delta);

    // A bidirectional link between (path, parameter) as source and the switch's value.
    void Link(const char* path, UWORD parameter, UBYTE remove, UBYTE sync);

    cSwitchObject* GetSwitchObject() const;
};

class cSwitchObject : public cNetObject
{
public:
    cSwitchObject(const char* name, cSwitchBaseDriver* driver);
    // Ticked only when its driver marks it, from the start.
    cSwitchObject(const char* name, cSwitchBaseDriver* driver, sTickedWhenMarked tickedWhenMarked);
    ~cSwitchObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Writes the driver and stores the value, telling nobody.
    void SetValue(UBYTE value);
    UBYTE GetValue() const { return mValue; }
    cSwitchBaseDriver* GetDriver() const { return mDriver; }

protected:
    // Tells every subscriber of the value what it now is.
    void InformValue();

    UBYTE mValue;
    cSwitchBaseDriver* mDriver;
    bool mFirstTick;
};
