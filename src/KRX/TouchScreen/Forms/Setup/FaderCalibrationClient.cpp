/*
 * Turns calls into messages to the surface's calibration manager, and its answer into a Qt signal;
 * CreateAssignments must link the two first.
 */
#include "KRX/TouchScreen/Forms/Setup/FaderCalibrationClient.h"

#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

cFaderCalibrationClient::cFaderCalibrationClient() : cNetObject(kObjectName, 5, false, false)
{
    // Lets the enum travel through queued connections, as a receiver in another thread needs.
    qRegisterMetaType<eFaderCalibrationPoint>("eFaderCalibrationPoint");
}

cFaderCalibrationClient::~cFaderCalibrationClient()
{
    // Unregistering happens here, under the poll lock, while this class's EntrypointMessage is
    // still in place.
    cSyscallPollLocker lock;
    Unregister();
}

void cFaderCalibrationClient::CreateAssignments()
{
    const QByteArray manager = QByteArray(cSurfacePrefix::Get()) + "Fader Calibration Manager";
    CreateAssignmentsUtility(manager.constData(), kCalibrated, kObjectName, kCalibrated, false, 0, 0);
    // Relies on consecutive numbers: 4096 to 4099 go to the manager, while 4100 comes back.
    for (UWORD method = kEnter; method <= kCalibrate; ++method)
        CreateAssignmentsUtility(kObjectName, method, manager.constData(), method, false, 0, 0);
}

void cFaderCalibrationClient::Send(UWORD method, const UBYTE* bytes, UWORD length)
{
    cSyscallPollLocker lock;
    InformBytes(method, bytes, length);
}

void cFaderCalibrationClient::EnterFaderCalibration()
{
    Send(kEnter, nullptr, 0);
}

void cFaderCalibrationClient::CancelFaderCalibration()
{
    Send(kCancel, nullptr, 0);
}

void cFaderCalibrationClient::ExitFaderCalibration()
{
    Send(kExit, nullptr, 0);
}

void cFaderCalibrationClient::Calibrate(eFaderCalibrationPoint point)
{
    const UBYTE byte = point;
    Send(kCalibrate, &byte, 1);
}

void cFaderCalibrationClient::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kCalibrated) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A message without its one point byte is dropped before the byte is read.
    if (!message.RequireLength(1, GetObjectName()))
        return;
    emit Calibrated(eFaderCalibrationPoint(message.GetDataBufferUBYTE(0)));
}
