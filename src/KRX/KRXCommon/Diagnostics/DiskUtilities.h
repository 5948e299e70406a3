#pragma once
// Small file-system services shared by every writer of files.
#include <QString>

// The bytes available to the user on the volume that holds `path`.
qint64 DetermineFreeDiskSpace(const QString &path);
// Deletes a folder with everything below it; files that cannot be removed are
// logged and left, and so is the folder that holds them.
void RecursivelyRemoveDirectory(const QString &path);
// Called by writers after writing files so that the data reaches the disk; the
// desktop's file system needs nothing.
void SyncFS();
