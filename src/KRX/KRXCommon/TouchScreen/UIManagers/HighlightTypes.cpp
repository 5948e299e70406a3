#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightTypes.h"

void RegisterHighlightMetaTypes()
{
    // The names must match the parameter types as the signals spell them.
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<eMonitorSourcePoint>("eMonitorSourcePoint");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
}
