#pragma once
// Drivers binding one on-screen control to a controller net object: the
// control's position 0..1 maps linearly onto the driver's range. The syscall
// thread reads the position and touched state every tick and moves the control
// with UpdateToPos when a value arrives; no lock, no allocation on the way.
#include "QZNet/Core/ContinuousControllerDriver.h"
#include "QZNet/Core/ContinuousControllerWithDeltaDriver.h"
#include "QtGUIComponents/QZNetDrivers/ControlTickMarker.h"

class cUserControl;

// The linear mapping shared by the user-control drivers.
namespace UserControlLinearMapping {
UWORD PositionToValue(float position, UWORD lower, UWORD upper, UWORD span, bool minimumIsOff);
float ValueToPosition(UWORD value, UWORD lower, UWORD upper, UWORD span, bool minimumIsOff);
// The control's value over the driver's range.
UWORD ReadValue(const cUserControl* control, const cContinuousControllerDriver& driver);
// Moves the control to the value; returns the value as limited to the range.
UWORD MoveControl(cUserControl* control, const cContinuousControllerDriver& driver, UWORD value);
// The control's touched state; when the user has just let go, the control is
// moved onto the value it set (`wasTouched` is the driver's own record).
UBYTE ReadTouched(cUserControl* control, const cContinuousControllerDriver& driver, bool& wasTouched);
} // namespace UserControlLinearMapping

class cUserControlCCDriver : public cContinuousControllerDriver
{
public:
    cUserControlCCDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper, bool minimumIsOff);
    ~cUserControlCCDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;

protected:
    cUserControl* mUserControl;
    // The control tells of its changes: the object reads it only then.
    cControlTickMarker mTickMarker;
    bool mWasTouched = false;
};

// Receives relative steps from an external rotary on 0x1004.
class cUserControlCCDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    static constexpr UWORD kSmallRangeThreshold = 136;
    static constexpr UBYTE kMaximumCountsPerStep = 10;

    cUserControlCCDeltaDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper, bool minimumIsOff);
    ~cUserControlCCDeltaDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    // This driver only receives deltas.
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;

    // The least share of a large range that a rotary step of `counts` moves.
    static double MinimumFraction(int counts);

protected:
    // Moves by n values, and by at least one when the control's quantisation
    // would swallow the step.
    void ApplyRawSteps(int steps, bool up);

    UWORD mSmallRangeThreshold;
    UBYTE mMaximumCountsPerStep;
    SWORD mDeltaRemainder;
    cUserControl* mUserControl;
    cControlTickMarker mTickMarker;
    bool mWasTouched = false;
};

// Reports the control's movement as deltas (1/256 of the travel per count).
class cUserControlCCGenerateDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cUserControlCCGenerateDeltaDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper,
                                      bool minimumIsOff);
    ~cUserControlCCGenerateDeltaDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    SWORD ReadControllerDelta() override;
    void WriteControllerDelta(SWORD) override {}

private:
    SWORD mLastPosition;
    cUserControl* mUserControl;
};
