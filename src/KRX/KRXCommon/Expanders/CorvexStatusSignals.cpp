#include "KRX/KRXCommon/Expanders/CorvexStatusSignals.h"

cCorvexStatusSignals* cCorvexStatusSignals::Instance()
{
    // Made on first use and kept for the process: widgets connect to it at any time.
    static cCorvexStatusSignals* instance = new cCorvexStatusSignals;
    return instance;
}
