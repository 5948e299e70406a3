#include "KRX/TouchScreen/Forms/EventLogForm.h"

#include "KRX/TouchScreen/Core/EventLogAggregator.h"
#include "QZNet/Core/Syscall.h"

cEventLogForm::cEventLogForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cEventLogForm");
    // Its clients are net objects: made and linked with no message delivered meanwhile.
    cSyscallPollLocker lock;
    mEventLogAggregator = new cEventLogAggregator(kEventLogPrefix);
    mEventLogAggregator->Link(true, true);
}

cEventLogForm::~cEventLogForm()
{
    cSyscallPollLocker lock;
    delete mEventLogAggregator;
    mEventLogAggregator = nullptr;
}
