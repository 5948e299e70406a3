#include "QZNet/QT/ActionTickDriver.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <QTimerEvent>

cActionTickObject::cActionTickObject(cActionTickDriver* driver)
    : mDriver(driver), mTimerId(startTimer(kTickPeriodMs, Qt::CoarseTimer))
{
}

cActionTickObject::~cActionTickObject()
{
    if (mTimerId)
        killTimer(mTimerId);
}

void cActionTickObject::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mTimerId)
        mDriver->TimerHandler();
}

cActionTickDriver::cActionTickDriver(cActionTickParent* parent)
    : cNetObject("Action Tick Driver", 0, true, false), mParent(parent)
{
    mTickMessage.mConnectionId = LOCAL_CONNECTION;
    mTickMessage.mDestination = REGISTRY_HANDLE;
    mTickMessage.mSource = INVALID_HANDLE;
    mTickMessage.mMethod = M_REG_TICK;
    mTickMessage.SetLength(0);
    setObjectName("ActionTickThread");
    moveToThread(this);
    mOutstanding.store(1);
    SyscallSendMessage(mTickMessage);
}

cActionTickDriver::~cActionTickDriver()
{
    mStopping.store(true);
    quit();
    wait();
    Unregister();
}

void cActionTickDriver::StartTimer()
{
    // The tick thread runs above the dispatch thread so that ticks keep their pace.
    start(QThread::HighPriority);
}

void cActionTickDriver::run()
{
    // The timer must be created on this thread so that its events run here.
    cActionTickObject ticker(this);
    exec();
}

void cActionTickDriver::ActionTick()
{
    mOutstanding.fetch_sub(1);
}

void cActionTickDriver::TickMe()
{
    TimerHandler();
}

void cActionTickDriver::TimerHandler()
{
    if (mStopping.load())
        return;
    if (mParent)
        mParent->TickEvent();
    if (!SyscallGetStartTicks())
        return;
    const UWORD queued = static_cast<UWORD>(SyscallGetNumberOfMessagesInBuffer());
    if (mOutstanding.load() <= kMaxOutstandingTicks && queued < kQueuedMessageLimit) {
        mOutstanding.fetch_add(1);
        SyscallSendMessage(mTickMessage);
    }
}
