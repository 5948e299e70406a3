/*
 * Saves, loads and deletes scenes as single files in a folder that is fixed at construction. An
 * empty folder name means there is nowhere to keep files: loads then reset their target and return
 * false, and deleting does nothing. The result of LoadScene and of the two-argument
 * LoadSceneHeader tells whether a file exists for the number, not whether its contents could be
 * read. The static LoadSceneHeader differs: its result tells whether the header was read.
 */
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Scene/Scene.h"
#include "KRX/KRXCommon/Scene/SceneNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

cKRXSceneStorageManager::cKRXSceneStorageManager(int location)
{
    switch (location) {
    case eSurfaceScenes: mFolder = cFileLocations::SurfaceScenesDirectory(); break;
    case eStageBoxScenes: mFolder = cFileLocations::StageBoxScenesDirectory(); break;
    // An unknown location leaves mFolder empty, which the other methods test for.
    default: QZ_ERROR("Unknown scene storage location"); break;
    }
    if (!mFolder.isEmpty())
        QDir().mkpath(mFolder);
}

cKRXSceneStorageManager::cKRXSceneStorageManager(const QString& folder) : mFolder(folder)
{
    if (!mFolder.isEmpty())
        QDir().mkpath(mFolder);
}

QString cKRXSceneStorageManager::FileName(UWORD scene) const
{
    // Files count from 1 while scene numbers count from 0, so scene 0 is "Scene 1.dat". The name
    // is joined on directly, which is why the folder must end with a separator.
    return mFolder + QStringLiteral("Scene ") + QString::number(static_cast<int>(scene) + 1) +
           QStringLiteral(".dat");
}

bool cKRXSceneStorageManager::SaveScene(UWORD scene, cScene& data)
{
    // These two numbers have no file; saving them counts as done, without an error.
    if (scene == SceneNumbers::kUndo || scene == SceneNumbers::kCurrentSettings)
        return true;
    if (!SceneNumbers::IsUserScene(scene) && scene != SceneNumbers::kLoopbackTest &&
        scene != SceneNumbers::kClipboard) {
        QZ_ERROR("SaveScene called with unhandled scene number: %d", scene);
        return false;
    }
    // Without a folder the file would land in whatever folder is current.
    if (mFolder.isEmpty()) {
        QZ_ERROR("No scene folder: scene %d not saved", scene);
        return false;
    }
    // The folder is created again here in case it has gone since construction.
    const QString absolute = QDir(mFolder).absolutePath();
    if (!QDir().mkpath(absolute)) {
        QZ_ERROR("Unable to create path %s", qPrintable(absolute));
        return false;
    }
    // Written beside the old file and renamed over it, so a failed write
    // never leaves a half-written scene behind.
    QSaveFile file(FileName(scene));
    if (!file.open(QIODevice::WriteOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return false;
    }
    file << data;
    // The stream operator returns no error, so a write that failed on the way shows up here, at
    // the commit.
    if (!cSaveFileCommit::Commit(file)) {
        QZ_ERROR("Could not write file %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool cKRXSceneStorageManager::LoadScene(UWORD scene, cScene& data)
{
    QFile file(FileName(scene));
    // With an empty folder the name would be relative and could match a file in the current
    // folder, so the folder is tested as well.
    if (mFolder.isEmpty() || !file.exists()) {
        data.Reset();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(file.fileName()));
        data.Reset();
        return true;
    }
    ReadScene(file, data);
    return true;
}

bool cKRXSceneStorageManager::LoadSceneHeader(UWORD scene, cSceneHeader& header)
{
    QFile file(FileName(scene));
    if (mFolder.isEmpty() || !file.exists()) {
        header.Reset();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(file.fileName()));
        header.Reset();
        return true;
    }
    // The result is dropped on purpose of the return value's meaning: the file exists, and a bad
    // header has already been logged or reset.
    LoadSceneHeader(scene, file, header);
    return true;
}

// Stops after the header, so a scene's name data can be had without reading the filter block and a
// body of up to 300,000 bytes.
bool cKRXSceneStorageManager::LoadSceneHeader(UWORD scene, QIODevice& device, cSceneHeader& header)
{
    char version = 0;
    if (device.read(&version, 1) != 1 || static_cast<UBYTE>(version) != cScene::kFileVersion) {
        QZ_ERROR("Invalid Scene Version: %d, Num: %d", static_cast<UBYTE>(version), scene);
        header.Reset();
        return false;
    }
    // Read into a local first, so the caller's header is replaced by a whole one or reset, never
    // partly filled.
    cSceneHeader read;
    if (!ReadSceneHeader(device, read)) {
        header.Reset();
        return false;
    }
    header = read;
    return true;
}

void cKRXSceneStorageManager::DeleteScene(UWORD scene)
{
    if (mFolder.isEmpty())
        return;
    QFile file(FileName(scene));
    // A file that does not exist is no error. A failed removal is logged, but the caller is not
    // told.
    if (file.exists() && !file.remove())
        QZ_ERROR("Failed to delete file %s", qPrintable(file.fileName()));
}
