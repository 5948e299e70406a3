#pragma once
// An in-memory event logger for tests: records the level and text of every report.
#include "Common/Qt/EventLogger.h"

#include <mutex>
#include <string>
#include <vector>

class cTestEventLogger : public cEventLogger
{
public:
    enum eLevel { eEvent = 0, eNotification = 1, eError = 2 };
    struct sRecord {
        eLevel mLevel;
        std::string mText;
        int mNumber;
    };

    void EventLoggerReportEvent(const char* text) override;
    void EventLoggerReportNotification(const char* text, int number) override;
    void EventLoggerReportErrorEvent(const char* text) override;
    bool HasLoggedErrorEvent() override;
    void PermanentlyRemoveAllLogs() override;
    void CopyEventLogs() override;

    std::vector<sRecord> Records() const;
    std::vector<std::string> Texts(eLevel level) const;
    // Number of records of that level whose text contains the fragment.
    int Count(eLevel level, const std::string& fragment) const;
    void Clear();

private:
    mutable std::mutex mLock;
    std::vector<sRecord> mRecords;
    bool mError = false;
};
