/*
 * Stores four kinds of surface file in a show and recalls them. Archive copies the file the
 * surface keeps now; Restore asks mSurface for the owner of that kind and hands over the show's
 * copy, as an open file, a folder or a text stream. Everything runs within the call, and a recall
 * that finds no surface or owner is logged and changes nothing.
 */
#include "KRX/Surface/Core/ShowManagement/SurfaceFileArchiverRestorers.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/ShowManagement/CustomMeteringShowLoader.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "KRX/Surface/Core/ShowManagement/PreferencesShowLoader.h"
#include "KRX/Surface/Core/ShowManagement/QuickNameShowLoader.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"
#include "KRX/KRXCommon/ShowFileNames.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace SurfaceFileArchiverRestorersLocal {
// These folder names are part of the show layout: change one and that area of shows already stored
// is no longer found.
constexpr const char* kLibraryFolder = "Libraries";
constexpr const char* kCustomMeteringFolder = "CustomMetering";
constexpr const char* kQuickNameFolder = "QuickName";
constexpr const char* kPreferencesFolder = "Preferences";
} // namespace SurfaceFileArchiverRestorersLocal

void cSurfaceFileArchiverRestorer::LogNoOwner(const char* area)
{
    QZ_ERROR("The surface has no owner for the %s: not recalled", area);
}

void cLibraryArchiverRestorer::Archive(QDir showFolder)
{
    using namespace SurfaceFileArchiverRestorersLocal;
    const QString source = cFileLocations::UserLibraryFilePath();
    // The copy takes its name from the source path, while Restore looks for LIBRARY_FILE_NAME, so
    // the two names have to agree.
    CopyIntoArea(showFolder, kLibraryFolder, source, QFileInfo(source).fileName());
}

void cLibraryArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    using namespace SurfaceFileArchiverRestorersLocal;
    (void)showVersion;
    QFile file(AreaFilePath(showFolder, kLibraryFolder, LIBRARY_FILE_NAME));
    // A show without this file leaves the user libraries as they are, and no error is logged.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    cLibraryFileManager* manager = mSurface ? mSurface->GetLibraryFileManager() : nullptr;
    if (!manager) {
        LogNoOwner("user libraries");
        return;
    }
    // The file is passed open and at its start; it closes when the local QFile goes out of scope
    // on return.
    manager->LoadUserLibrariesFromShowFile(file);
}

void cCustomMeteringArchiverRestorer::Archive(QDir showFolder)
{
    using namespace SurfaceFileArchiverRestorersLocal;
    // Pages count from 0 here, and CustomMeteringFileName gives both the source name and the
    // stored name, so the two match.
    for (int page = 0; page < kPages; ++page)
        CopyIntoArea(showFolder, kCustomMeteringFolder,
                     cFileLocations::CustomMetersDirectory() + CustomMeteringFileName(page),
                     CustomMeteringFileName(page));
}

void cCustomMeteringArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    using namespace SurfaceFileArchiverRestorersLocal;
    (void)showVersion;
    // The owner is looked up first, since it reads the page files itself from the folder it is
    // given.
    cCustomMeteringShowLoader* manager = mSurface ? mSurface->GetCustomMeteringManager() : nullptr;
    if (!manager) {
        LogNoOwner("custom meter pages");
        return;
    }
    // The manager leaves the page of a missing file as it is.
    manager->LoadFromShowFile(QDir(AreaFolderPath(showFolder, kCustomMeteringFolder)));
}

void cQuickNameArchiverRestorer::Archive(QDir showFolder)
{
    using namespace SurfaceFileArchiverRestorersLocal;
    CopyIntoArea(showFolder, kQuickNameFolder, cFileLocations::QuickNameDirectory() + QUICK_NAME_FILE_NAME,
                 QUICK_NAME_FILE_NAME);
}

void cQuickNameArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    using namespace SurfaceFileArchiverRestorersLocal;
    (void)showVersion;
    cQuickNameShowLoader* manager = mSurface ? mSurface->GetQuickNameManager() : nullptr;
    if (!manager) {
        LogNoOwner("quick names");
        return;
    }
    manager->LoadFromShowFile(QDir(AreaFolderPath(showFolder, kQuickNameFolder)));
}

void cPreferencesArchiverRestorer::Archive(QDir showFolder)
{
    using namespace SurfaceFileArchiverRestorersLocal;
    CopyIntoArea(showFolder, kPreferencesFolder, cFileLocations::PreferencesFilePath(), PREFERENCES_FILE_NAME);
}

void cPreferencesArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    using namespace SurfaceFileArchiverRestorersLocal;
    (void)showVersion;
    QFile file(AreaFilePath(showFolder, kPreferencesFolder, PREFERENCES_FILE_NAME));
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    cPreferencesShowLoader* manager = mSurface ? mSurface->GetPreferencesManager() : nullptr;
    if (!manager) {
        LogNoOwner("preferences");
        return;
    }
    // The stream reads from the local file, so the manager has to finish with it before this call
    // returns.
    QTextStream stream(&file);
    manager->LoadFromShowFile(stream);
}
