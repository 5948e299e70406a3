#pragma once
// The mix rack's "Date Time Manager": sets the board clock (method 256, seconds
// since 1970) and tells its subscribers on parameter 4096 that the clock changed.
#include "QZNet/Core/NetObject.h"

class cDateTimeUSBDriver;
class cUSBManager;

class cDateTimeManager : public cNetObject
{
public:
    static constexpr UWORD M_SET_DATE_TIME = 256;
    static constexpr UWORD M_DATE_TIME_CHANGED = 0x1000;

    cDateTimeManager(const char* name, cUSBManager* manager);
    ~cDateTimeManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void StoreDateTime(ULONG secondsSince1970);
    void InformOtherObjectsOfDateTimeChange();
    void SyncDateTime() {}

    cDateTimeUSBDriver* GetDriver() const { return mDriver; }

private:
    cDateTimeUSBDriver* mDriver;
};
