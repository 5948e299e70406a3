/*
 * Appends each report to one vector in arrival order and answers queries from it. A single mutex
 * guards both the vector and the error flag, so tests can query while other threads report.
 */
#include "support/TestEventLogger.h"

void cTestEventLogger::EventLoggerReportEvent(const char* text)
{
    std::lock_guard<std::mutex> guard(mLock);
    // The text is copied into a std::string, so it must not be null; -1 fills the number, which
    // only notifications supply.
    mRecords.push_back({eEvent, text, -1});
}

void cTestEventLogger::EventLoggerReportNotification(const char* text, int number)
{
    std::lock_guard<std::mutex> guard(mLock);
    mRecords.push_back({eNotification, text, number});
}

void cTestEventLogger::EventLoggerReportErrorEvent(const char* text)
{
    std::lock_guard<std::mutex> guard(mLock);
    mRecords.push_back({eError, text, -1});
    mError = true;
}

bool cTestEventLogger::HasLoggedErrorEvent()
{
    std::lock_guard<std::mutex> guard(mLock);
    return mError;
}

// Takes no lock here: Clear() locks the non-recursive mutex itself.
void cTestEventLogger::PermanentlyRemoveAllLogs() { Clear(); }
void cTestEventLogger::CopyEventLogs() {}

std::vector<cTestEventLogger::sRecord> cTestEventLogger::Records() const
{
    std::lock_guard<std::mutex> guard(mLock);
    // The copy is made before the guard unlocks, so later reports don't alter it.
    return mRecords;
}

std::vector<std::string> cTestEventLogger::Texts(eLevel level) const
{
    std::lock_guard<std::mutex> guard(mLock);
    std::vector<std::string> texts;
    for (const sRecord& record : mRecords)
        if (record.mLevel == level)
            texts.push_back(record.mText);
    return texts;
}

int cTestEventLogger::Count(eLevel level, const std::string& fragment) const
{
    std::lock_guard<std::mutex> guard(mLock);
    int count = 0;
    // Counts records, not occurrences: "disk disk" adds one for "disk", and an empty fragment
    // matches every record of the level.
    for (const sRecord& record : mRecords)
        if (record.mLevel == level && record.mText.find(fragment) != std::string::npos)
            ++count;
    return count;
}

void cTestEventLogger::Clear()
{
    std::lock_guard<std::mutex> guard(mLock);
    mRecords.clear();
    mError = false;
}
