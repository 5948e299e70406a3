#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"

#include "Common/Qt/DebugTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

qint64 DetermineFreeDiskSpace(const QString &path) {
  return QStorageInfo(path).bytesAvailable();
}

void RecursivelyRemoveDirectory(const QString &path) {
  QDir folder(path);
  const QFileInfoList entries = folder.entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
      QDir::DirsFirst);
  for (const QFileInfo &entry : entries) {
    // A link to a folder is removed as a file: what it points at is not ours.
    if (entry.isDir() && !entry.isSymLink()) {
      RecursivelyRemoveDirectory(entry.absoluteFilePath());
    } else if (!QFile::remove(entry.absoluteFilePath())) {
      QZ_ERROR("Unable to remove file: %s",
               qPrintable(entry.absoluteFilePath()));
    }
  }
  // Only the folder itself goes: parents left empty belong to their owners.
  if (folder.exists() && !QDir().rmdir(folder.absolutePath()))
    QZ_ERROR("Unable to remove directory: %s", qPrintable(path));
}

void SyncFS() {}
