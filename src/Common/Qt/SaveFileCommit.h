#pragma once
// The one way a file written aside (QSaveFile) is put in place of the old one.
#include <QSaveFile>

class cSaveFileCommit
{
public:
    // Flushes what the file still buffers and commits it only when every
    // write reached the disk; otherwise the writing is cancelled and the old
    // file kept. False when the file was not put in place.
    //
    // QSaveFile::commit() renames the temporary file over the target even
    // when the flush of a buffered write failed (a full drive, a size limit):
    // the target was then left empty, or cut, in place of its old contents.
    static bool Commit(QSaveFile& file);
};
