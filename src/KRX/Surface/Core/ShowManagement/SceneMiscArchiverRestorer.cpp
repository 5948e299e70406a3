/*
 * Copies a show's scene side files both ways between the scenes folder and the show folder, and
 * carries the loaded cue list's name and dirty flag along in a small text file. The constructor
 * builds the name patterns that decide which files take part, and storing, clearing and copying
 * all ask the same test. Order matters in both directions. Storing writes the text file before the
 * copy so that the show gets the fresh one, and recalling reads it only after the copy has brought
 * the show's version in.
 */
#include "KRX/Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/ShowManagement/CueListShowInterface.h"
#include "KRX/KRXCommon/ShowFileNames.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace SceneMiscArchiverRestorerNames {
constexpr const char* kCuelistExtension = ".cue";
constexpr const char* kShowScenesFolder = "Scenes";
} // namespace SceneMiscArchiverRestorerNames

// The folder is kept with a trailing slash because LastLoadedCuelistFilePath appends the file name
// directly to it.
cSceneMiscArchiverRestorer::cSceneMiscArchiverRestorer(cCueListShowInterface* cueLists, const QString& scenesFolder)
    : mCueLists(cueLists), mScenesFolder(scenesFolder.isEmpty() ? cFileLocations::ScenesDirectory() : scenesFolder)
{
    using namespace SceneMiscArchiverRestorerNames;
    if (!mScenesFolder.endsWith(QLatin1Char('/')))
        mScenesFolder += QLatin1Char('/');
    // The fixed parts are escaped so that their dots match only dots. Unescaped, ".*.cue" would
    // also take a file called "rescue".
    const QString names[] = {QLatin1String(".*") + QRegularExpression::escape(QLatin1String(kCuelistExtension)),
                             QRegularExpression::escape(CUE_LIST_FILE_NAME),
                             QRegularExpression::escape(LAST_LOADED_CUE_LIST_FILE_NAME),
                             QRegularExpression::escape(SCENE_UPDATE_FILTERS_FILE_NAME)};
    // Anchoring makes the pattern cover the whole name: "tour.cue" is taken, "tour.cue.bak" is
    // not.
    for (const QString& name : names)
        mPatterns.emplace_back(QRegularExpression::anchoredPattern(name));
}

QString cSceneMiscArchiverRestorer::GetArchiveDirectory(const QDir& showFolder)
{
    return showFolder.absolutePath() + QLatin1Char('/') +
           QLatin1String(SceneMiscArchiverRestorerNames::kShowScenesFolder) + QLatin1Char('/');
}

QString cSceneMiscArchiverRestorer::LastLoadedCuelistFilePath() const
{
    return mScenesFolder + LAST_LOADED_CUE_LIST_FILE_NAME;
}

bool cSceneMiscArchiverRestorer::IsSceneMiscFile(const QString& fileName) const
{
    for (const QRegularExpression& pattern : mPatterns)
        if (pattern.match(fileName).hasMatch())
            return true;
    return false;
}

void cSceneMiscArchiverRestorer::Archive(QDir showFolder)
{
    // Without an intermediary this writes nothing, and a file left in the scenes folder from
    // before is copied as it is.
    WriteLastLoadedCuelistNameToFile();
    CopyFiles(mScenesFolder, GetArchiveDirectory(showFolder));
}

void cSceneMiscArchiverRestorer::Restore(QDir showFolder, UBYTE)
{
    // The old files go first for two reasons: QFile::copy never replaces an existing file, and a
    // cue list that the show lacks must not stay behind. Other files in the folder don't match the
    // patterns and are left alone.
    const QFileInfoList entries = QDir(mScenesFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (IsSceneMiscFile(entry.fileName()) && !QFile::remove(entry.absoluteFilePath()))
            QZ_ERROR("Error removing file %s", qPrintable(entry.absoluteFilePath()));
    }
    CopyFiles(GetArchiveDirectory(showFolder), QDir(mScenesFolder).absolutePath());
    ReadLastLoadedCuelistNameFromFile();
}

void cSceneMiscArchiverRestorer::CopyFiles(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to)) {
        QZ_ERROR("Could not create target scene directory");
        return;
    }
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        // Only regular files: a link in a show must not copy what it points at.
        if (entry.isSymLink() || !IsSceneMiscFile(entry.fileName()))
            continue;
        // A failed copy is logged and the loop goes on, so one bad file does not cost the show the
        // others.
        if (!QFile::copy(entry.absoluteFilePath(), QDir(to).filePath(entry.fileName())))
            QZ_ERROR("Error Copying %s", qPrintable(entry.absoluteFilePath()));
    }
}

void cSceneMiscArchiverRestorer::WriteLastLoadedCuelistNameToFile()
{
    if (!mCueLists)
        return;
    QFile file(LastLoadedCuelistFilePath());
    if (!QDir().mkpath(mScenesFolder) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    QTextStream stream(&file);
    // Two lines are written, the name cut to kMaxNameLength bytes and then "true" or "false".
    // ReadLastLoadedCuelistNameFromFile expects them in this order.
    stream << QString::fromLocal8Bit(QByteArray(mCueLists->GetLoadedCueListName()).left(kMaxNameLength)) << '\n'
           << (mCueLists->IsCueListDirty() ? "true" : "false") << '\n';
    // The text stream has its own buffer, which must reach the file before it is closed, synced
    // and copied.
    stream.flush();
    file.close();
    SyncFS();
}

void cSceneMiscArchiverRestorer::ReadLastLoadedCuelistNameFromFile()
{
    QFile file(LastLoadedCuelistFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    QTextStream stream(&file);
    const QByteArray name = stream.readLine().toLocal8Bit().left(kMaxNameLength);
    // Only the exact word "true" means dirty; a missing second line reads as clean.
    const bool dirty = stream.readLine() == QLatin1String("true");
    file.close();
    if (mCueLists)
        mCueLists->CuelistFilesRestored(name.constData(), dirty);
}
