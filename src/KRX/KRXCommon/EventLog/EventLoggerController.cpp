#include "KRX/KRXCommon/EventLog/EventLoggerController.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/EventLog/BaseEventLogger.h"

#include <QElapsedTimer>

cEventLoggerController* cEventLoggerController::InitEventLogger()
{
    cEventLoggerController* controller = new cEventLoggerController(cBaseEventLogger::CreateEventLogger());
    if (!controller->WaitUntilInitialised())
        QZ_ERROR("Event logger did not start within %d ms", kStartTimeoutMs);
    return controller;
}

cEventLoggerController::cEventLoggerController(cBaseEventLogger* logger)
    : cThreadController(QThread::NormalPriority), mLogger(logger)
{
    cBaseEventLogger::SetBaseInstance(mLogger);
    cEventLogger::SetInstance(mLogger);
    SetThreadWorkerAndStartThread(mLogger);
}

cEventLoggerController::~cEventLoggerController()
{
    // Withdraw the logger before its thread ends and deletes it, so that no
    // report reaches a logger that is going away.
    if (cBaseEventLogger::BaseInstance() == mLogger)
        cBaseEventLogger::SetBaseInstance(nullptr);
    if (cEventLogger::Instance() == mLogger)
        cEventLogger::SetInstance(nullptr);
    // The base class ends the thread; the logger is deleted on it and writes
    // what it still holds.
}

bool cEventLoggerController::WaitUntilInitialised(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!mLogger->IsInitialised()) {
        if (timer.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(1);
    }
    return true;
}
