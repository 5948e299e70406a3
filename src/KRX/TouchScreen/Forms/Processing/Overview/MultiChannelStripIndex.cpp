/*
 * Compares a newly told strip index with the held one and stores it only when it differs and is
 * not -1.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripIndex.h"

#include "Common/Qt/DebugTrace.h"

eStripIndexUpdate TakeStripIndex(int& held, int index)
{
    if (index == -1)
        return eStripIndexUpdate::eIgnored;
    if (index == held)
        return eStripIndexUpdate::eUnchanged;
    if (held != -1)
        QZ_ERROR("Strip index should not be changed");
    held = index;
    return eStripIndexUpdate::eChanged;
}
