/*
 * Flushes a QSaveFile first, so a failed write cancels it before any rename.
 */
#include "Common/Qt/SaveFileCommit.h"

bool cSaveFileCommit::Commit(QSaveFile& file)
{
    if (!file.isOpen())
        return false;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
