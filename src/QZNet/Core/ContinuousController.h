#pragma once
// The network side of a continuous control. On every tick it polls its driver
// and tells its subscribers when the value or the touched state has changed;
// values set over the network are written to the driver.
#include "QZNet/Core/NetObject.h"

class cContinuousControllerDriver;

enum eContinuousControllerMethod : UWORD {
    M_CONTINUOUS_CONTROLLER_VALUE = 0x1000,
    M_CONTINUOUS_CONTROLLER_TOUCHED = 0x1001,
    M_CONTINUOUS_CONTROLLER_RANGE = 0x1002,
    M_CONTINUOUS_CONTROLLER_FADER_NULL = 0x1003,
    M_CONTINUOUS_CONTROLLER_DELTA = 0x1004,
};

class cContinuousController : public cNetObject
{
public:
    cContinuousController(const char* name, cContinuousControllerDriver* driver, UWORD numberOfParameters = 4);
    // Ticked only when its driver marks it, from the start.
    cContinuousController(const char* name, cContinuousControllerDriver* driver, UWORD numberOfParameters,
                          sTickedWhenMarked tickedWhenMarked);
    ~cContinuousController() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewControllerTouched();

    // Safe from any thread: clamps into the driver's range, builds a message
    // to this object and posts it; the change happens on the dispatch thread.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lowerLimit, UWORD upperLimit, UWORD value);

    UWORD GetValue() const { return mValue; }
    UBYTE GetTouched() const { return mTouched; }
    cContinuousControllerDriver* GetDriver() const { return mDriver; }

protected:
    void ContinuousControllerRange(cQZNetMessage& message);
    // Posts a message from this object to itself.
    void PostToSelf(UWORD method, const UBYTE* data, UWORD length);

    UWORD mValue;
    UBYTE mTouched;
    bool mFirstTick;
    cContinuousControllerDriver* mDriver;
};
