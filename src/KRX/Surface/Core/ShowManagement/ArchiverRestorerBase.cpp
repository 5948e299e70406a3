/*
 * Gives derived areas their paths, folders and file copies inside a show folder, plus access to
 * the rack discovery object. Paths are built on AreaFolderPath, so storing and recalling find the
 * same place. No state is kept between calls.
 */
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"

#include <QFile>

QString cArchiverRestorerBase::AreaFolderPath(const QDir& showFolder, const QString& folderName)
{
    // A relative show folder is resolved against the working directory; "/tmp/show" with "Area"
    // gives "/tmp/show/Area".
    return showFolder.absolutePath() + QDir::separator() + folderName;
}

QString cArchiverRestorerBase::AreaFilePath(const QDir& showFolder, const QString& folderName, const QString& fileName)
{
    return AreaFolderPath(showFolder, folderName) + QDir::separator() + fileName;
}

QString cArchiverRestorerBase::CreateAreaFolder(const QDir& showFolder, const QString& folderName,
                                                const char* failureText)
{
    const QString folder = AreaFolderPath(showFolder, folderName);
    if (QDir().mkpath(folder))
        return folder;
    QZ_ERROR(failureText, qPrintable(QDir(folder).absolutePath()));
    return QString();
}

void cArchiverRestorerBase::CopyIntoArea(const QDir& showFolder, const QString& folderName, const QString& sourcePath,
                                         const QString& fileName)
{
    const QString folder = AreaFolderPath(showFolder, folderName);
    // Succeeds when the folder already exists, so several files can be copied in turn.
    QDir().mkpath(folder);
    const QString target = folder + QDir::separator() + fileName;
    // A copy left from an earlier store must not stand for the current file.
    QFile::remove(target);
    // QFile::copy never overwrites, so the removal above has to come first.
    QFile::copy(sourcePath, target);
}

cStageBoxDiscoveryObjectBase* cArchiverRestorerBase::RackDiscovery(const char* what)
{
    // Looked up on each call, not stored; callers must check for null.
    cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (!discovery)
        QZ_ERROR("No mix-rack discovery object: %s", what);
    return discovery;
}
