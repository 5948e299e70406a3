#pragma once
// The touch screen's side of a motor fader calibration: a net object linked
// with the surface's "Fader Calibration Manager", which it asks to enter,
// cancel and leave calibration and to take one point; the manager's answer
// for a point is signalled on the thread that delivers it.
#include "KRX/KRXCommon/Surface/FaderCalibrationPoint.h"
#include "QZNet/Core/NetObject.h"

#include <QObject>

class cFaderCalibrationClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Fader Calibration Client";
    static constexpr UWORD kEnter = 4096;
    static constexpr UWORD kCancel = 4097;
    static constexpr UWORD kExit = 4098;
    static constexpr UWORD kCalibrate = 4099;
    static constexpr UWORD kCalibrated = 4100;

    // Made under the poll lock: it registers itself.
    cFaderCalibrationClient();
    ~cFaderCalibrationClient() override;

    void CreateAssignments();
    void EnterFaderCalibration();
    void CancelFaderCalibration();
    void ExitFaderCalibration();
    void Calibrate(eFaderCalibrationPoint point);

    void EntrypointMessage(cQZNetMessage& message) override;

signals:
    void Calibrated(eFaderCalibrationPoint Point);

private:
    void Send(UWORD method, const UBYTE* bytes, UWORD length);
};
