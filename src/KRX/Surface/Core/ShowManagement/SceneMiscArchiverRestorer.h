#pragma once
// The scene side files of a show: the current cue list, the named cue lists,
// the last-loaded-cue-list file and the scene update page's filters, copied
// between the scenes folder and the show's "Scenes" folder. Storing writes the
// last-loaded-cue-list file from the intermediary first; recalling replaces
// the scenes folder's files with the show's and hands the restored name and
// dirty flag back to the intermediary. Complete at once, one progress step.
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <QRegularExpression>
#include <QString>

#include <vector>

class cCueListShowInterface;

class cSceneMiscArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr int kMaxNameLength = 20;

    // scenesFolder: where the surface keeps these files (the scenes folder
    // when empty); cueLists may be null while the surface has no intermediary.
    explicit cSceneMiscArchiverRestorer(cCueListShowInterface* cueLists, const QString& scenesFolder = QString());

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;

    static QString GetArchiveDirectory(const QDir& showFolder);
    // True when the whole name matches one of the file patterns.
    bool IsSceneMiscFile(const QString& fileName) const;
    void CopyFiles(const QString& from, const QString& to);
    void WriteLastLoadedCuelistNameToFile();
    void ReadLastLoadedCuelistNameFromFile();

private:
    QString LastLoadedCuelistFilePath() const;

    cCueListShowInterface* mCueLists;
    QString mScenesFolder;
    std::vector<QRegularExpression> mPatterns;
};
