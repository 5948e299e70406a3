#pragma once
// Owns the logger's thread: creates the logger, publishes it as the
// process-wide event logger and runs it on its own thread at normal priority.
#include "Common/Qt/ThreadController.h"

class cBaseEventLogger;

class cEventLoggerController : public cThreadController
{
    Q_OBJECT
public:
    // How long a start may take before it is reported as failed.
    static constexpr int kStartTimeoutMs = 10000;

    // Creates the controller with the application's logger and waits until the
    // logger has started on its thread. Called once at program start.
    static cEventLoggerController* InitEventLogger();

    // Takes the logger (it is deleted on its thread when the controller goes).
    explicit cEventLoggerController(cBaseEventLogger* logger);
    ~cEventLoggerController() override;

    // Polls every millisecond until the logger has started; false after the time-out.
    bool WaitUntilInitialised(int timeoutMs = kStartTimeoutMs);

    cBaseEventLogger* Logger() const { return mLogger; }

private:
    cBaseEventLogger* mLogger;
};
