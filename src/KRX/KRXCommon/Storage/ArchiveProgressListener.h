#pragma once
// Told how far the packing of an archive has got: a progress bar on screen
// listens. Called on the thread that packs.
#include <QtGlobal>

class cArchiveProgressListener
{
public:
    virtual ~cArchiveProgressListener() = default;
    // Bytes of file data written so far out of all the bytes to write; the
    // total may be 0 when only empty files and folders are packed.
    virtual void ProgressUpdate(qint64 done, qint64 total) = 0;
    // The archive has been closed (written or not).
    virtual void Finished() = 0;
};
