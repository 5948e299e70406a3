#pragma once
// One show archive on disk, as the show lists hold it: the file and its key
// (name, location, size in KB, last change).
#include "KRX/KRXCommon/Surface/ShowKey.h"

#include <QFileInfo>

class cShow
{
public:
    // "." and the gzip archive suffix "tar.gz".
    static constexpr int kArchiveSuffixLength = 7;
    static constexpr const char* kDateFormat = "dd.MM.yy  hh:mm:ssAP";

    cShow(const QFileInfo& file, eShowLocation location);

    void CreateShowKey(eShowLocation location);
    // Moves the file to the new name in its folder (never onto an existing
    // file) and builds the key again; false, logged, show unchanged on failure.
    bool ReNameShowFile(const QString& newName);

    const QFileInfo& GetFileInfo() const { return mFile; }
    const sShowKey& GetShowKey() const { return mKey; }

private:
    QFileInfo mFile;
    sShowKey mKey;
};
