#pragma once
// One settings area of a show: written into the temporary show folder by
// Archive, read back and applied by Restore. The show file manager polls the
// completion and progress of every area on each tick, so every path of
// Archive and Restore must end complete, at once or when a reply arrives.
#include "Common/Qt/QZTypes.h"

#include <QDir>

class cStageBoxDiscoveryObjectBase;

class cArchiverRestorerBase
{
public:
    virtual ~cArchiverRestorerBase() = default;

    virtual bool GetArchiveComplete() { return true; }
    virtual bool GetRestoreComplete() { return true; }
    virtual UWORD GetProgressStepCount() { return 1; }
    // Never more than GetProgressStepCount().
    virtual UWORD GetArchiveProgress() { return GetArchiveComplete() ? 1 : 0; }
    virtual UWORD GetRestoreProgress() { return GetRestoreComplete() ? 1 : 0; }

    virtual void Archive(QDir showFolder) = 0;
    // showVersion: the version of the show being recalled (2 to 6), for
    // areas that read an older layout.
    virtual void Restore(QDir showFolder, UBYTE showVersion) = 0;

    // The show gave up waiting for this area: an answer that still arrives
    // must not write into a folder that is being packed or removed.
    virtual void AbandonArchive() {}
    virtual void AbandonRestore() {}

protected:
    // The area's folder below the show folder, and a file in it.
    static QString AreaFolderPath(const QDir& showFolder, const QString& folderName);
    static QString AreaFilePath(const QDir& showFolder, const QString& folderName, const QString& fileName);
    // Creates the area's folder with its parents; on failure logs the
    // failure text (one %s, the folder) and gives an empty path.
    static QString CreateAreaFolder(const QDir& showFolder, const QString& folderName, const char* failureText);
    // Copies a file of the surface's own into the area folder (made with its
    // parents) under fileName, replacing a copy already there; a missing
    // source leaves the area without the file, quietly.
    static void CopyIntoArea(const QDir& showFolder, const QString& folderName, const QString& sourcePath,
                             const QString& fileName);
    // The current mix-rack discovery object; none, logged with what was to be
    // done, while the surface has no rack.
    static cStageBoxDiscoveryObjectBase* RackDiscovery(const char* what);
};
