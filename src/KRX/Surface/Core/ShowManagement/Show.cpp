#include "KRX/Surface/Core/ShowManagement/Show.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

cShow::cShow(const QFileInfo& file, eShowLocation location) : mFile(file) { CreateShowKey(location); }

void cShow::CreateShowKey(eShowLocation location)
{
    mFile.refresh();
    QString name = mFile.fileName();
    name.chop(kArchiveSuffixLength);
    // The key holds 16 bits of KB: shows of 64 MiB and more wrap.
    const UWORD size = static_cast<UWORD>(static_cast<qint64>(static_cast<double>(mFile.size()) / 1024.0));
    // In C's form: a user's locale names AM and PM its own way (Turkish
    // "ÖS", cut by the key's 20 bytes to a bare "Ö").
    mKey = sShowKey(name, location, size, QLocale::c().toString(mFile.lastModified(), QLatin1String(kDateFormat)));
}

bool cShow::ReNameShowFile(const QString& newName)
{
    const QString newPath = mFile.absolutePath() + QDir::separator() + newName + QLatin1Char('.') +
                            cArchiveManager::GetCompleteSuffix(cArchiveManager::eCompressionGzip);
    const QString oldPath = mFile.absoluteFilePath();
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(oldPath, newPath)) {
        QZ_ERROR("Unable to rename file %s to %s", qPrintable(oldPath), qPrintable(newPath));
        return false;
    }
    SyncFS();
    mFile.setFile(newPath);
    CreateShowKey(mKey.mLocation);
    return true;
}
