/*
 * Hands each calibration command, from a net message or a direct call, to the boards the host
 * lists at that moment; no list is kept between commands. Null entries are skipped, and without a
 * host nothing is driven. Messages outside the four handled commands go to the base class.
 */
#include "KRX/Surface/Core/Panel/FaderCalibrationManager.h"

#include "KRX/Surface/Core/Panel/MotorFaderUSBDriver.h"

cFaderCalibrationManager::cFaderCalibrationManager(cFaderCalibrationHost* host)
    : cNetObject(kObjectName, 5, false, false), mHost(host)
{
}

cFaderCalibrationManager::~cFaderCalibrationManager() { Unregister(); }

std::vector<cMotorFaderUSBDriver*> cFaderCalibrationManager::Boards()
{
    return mHost ? mHost->GetMotorFaderUSBDrivers() : std::vector<cMotorFaderUSBDriver*>();
}

void cFaderCalibrationManager::EnterFaderCalibration()
{
    for (cMotorFaderUSBDriver* board : Boards())
        if (board)
            board->EnterFaderCalibration();
}

void cFaderCalibrationManager::CancelFaderCalibration()
{
    for (cMotorFaderUSBDriver* board : Boards())
        if (board)
            board->CancelFaderCalibration();
}

void cFaderCalibrationManager::ExitFaderCalibration()
{
    for (cMotorFaderUSBDriver* board : Boards())
        if (board)
            board->ExitFaderCalibration();
}

void cFaderCalibrationManager::Calibrate(UBYTE point)
{
    // The byte is passed on unchecked; a board ignores a point above eFaderCalibrationMinusInf.
    for (cMotorFaderUSBDriver* board : Boards())
        if (board)
            board->Calibrate(static_cast<eFaderCalibrationPoint>(point));
    InformBytes(M_POINT_RECORDED, &point, 1);
}

void cFaderCalibrationManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_ENTER: EnterFaderCalibration(); break;
    case M_CANCEL: CancelFaderCalibration(); break;
    case M_EXIT: ExitFaderCalibration(); break;
    case M_RECORD_POINT:
        // The point byte is read only once the length check has passed, so a short message records
        // nothing.
        if (message.RequireLength(1, mObjectName))
            Calibrate(message.GetDataBufferUBYTE(0));
        break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}
