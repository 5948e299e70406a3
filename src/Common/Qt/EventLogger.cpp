/*
 * Keeps the process-wide logger in one atomic pointer, unowned, which lookup, publishing and
 * destruction share.
 */
#include "Common/Qt/EventLogger.h"

#include <QDebug>
#include <atomic>

namespace {
std::atomic<cEventLogger*>& InstancePointer()
{
    static std::atomic<cEventLogger*> instance{nullptr};
    return instance;
}
} // namespace

cEventLogger::~cEventLogger()
{
    // A logger that goes away must not stay published.
    cEventLogger* self = this;
    // Withdraws only itself: if another logger has been published since, the exchange fails and
    // that one stays.
    InstancePointer().compare_exchange_strong(self, nullptr);
}

cEventLogger* cEventLogger::Instance()
{
    cEventLogger* logger = InstancePointer().load(std::memory_order_acquire);
    if (!logger)
        qDebug("Event Logger has not been created yet!");
    return logger;
}

void cEventLogger::SetInstance(cEventLogger* logger)
{
    // Pairs with the acquire load in Instance.
    InstancePointer().store(logger, std::memory_order_release);
}
