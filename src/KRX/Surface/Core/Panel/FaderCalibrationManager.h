#pragma once
// "Fader Calibration Manager": turns the touch screen's calibration commands
// (enter, cancel, exit, record a point) into calls on every motor-fader board
// of the surface, and reports each recorded point on 0x1004.
#include "QZNet/Core/NetObject.h"

#include <vector>

class cMotorFaderUSBDriver;

// The surface root answers with its motor-fader boards, in bank order.
class cFaderCalibrationHost
{
public:
    virtual ~cFaderCalibrationHost() = default;
    virtual std::vector<cMotorFaderUSBDriver*> GetMotorFaderUSBDrivers() = 0;
};

class cFaderCalibrationManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Fader Calibration Manager";
    enum : UWORD {
        M_ENTER = 0x1000,
        M_CANCEL = 0x1001,
        M_EXIT = 0x1002,
        M_RECORD_POINT = 0x1003,
        M_POINT_RECORDED = 0x1004,
    };

    explicit cFaderCalibrationManager(cFaderCalibrationHost* host);
    ~cFaderCalibrationManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void EnterFaderCalibration();
    void CancelFaderCalibration();
    void ExitFaderCalibration();
    // Every board records the point before it is reported.
    void Calibrate(UBYTE point);

private:
    std::vector<cMotorFaderUSBDriver*> Boards();

    cFaderCalibrationHost* mHost;
};
