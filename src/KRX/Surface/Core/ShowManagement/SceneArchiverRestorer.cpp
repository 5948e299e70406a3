/*
 * Stores and recalls the scenes of both units as two state machines, one per side, that advance on
 * the intermediary's reports. Archive posts the first fetches, and SceneReceived then saves each
 * scene, hands it to the compression helper and asks for the next. Restore loads and sends the
 * first scenes, and SceneSet sends the following ones, with the current settings held back until
 * both sides have finished. The sSide records track each side's position, while a single poll
 * counter, advanced by the completion queries and cleared by answers from either side, detects a
 * stalled exchange.
 */
#include "KRX/Surface/Core/ShowManagement/SceneArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/Surface/Core/ShowManagement/SceneArchiveIntermediateInterface.h"
#include "KRX/Surface/Core/ShowManagement/SceneCompressionHelper.h"

#include <QFile>
#include <QFileInfo>

cSceneArchiverRestorer::cSceneArchiverRestorer(cSceneArchiveIntermediateInterface* intermediate)
    : mIntermediate(intermediate), mCompressionHelper(std::make_unique<cSceneCompressionHelper>())
{
    // Until the first store, nothing is outstanding.
    mCompressionHelper->SceneCompressionAborted();
}

// Clears the intermediary's pointer to this object before it dies; the intermediary must therefore
// outlive the archiver.
cSceneArchiverRestorer::~cSceneArchiverRestorer()
{
    RegisterWithSceneManagerIntermediate(false);
}

// ---------------------------------------------------------------- names and files

QString cSceneArchiverRestorer::GetTargetPatchesDirectory() const
{
    return mShowFolder.absolutePath() + QLatin1Char('/') + QLatin1String(kFolderName);
}

// File numbers count from 1 with at least three digits: scene 0 gives "StageBoxScene001.dat" and
// scene 499 gives "StageBoxScene500.dat". The current settings, 0xFFFE, become
// "StageBoxScene65535.dat", clear of the numbered scenes.
QString cSceneArchiverRestorer::GetSceneFileName(const QString& prefix, UWORD scene) const
{
    return GetTargetPatchesDirectory() + QLatin1Char('/') + prefix + QStringLiteral("Scene") +
           QStringLiteral("%1").arg(static_cast<int>(scene) + 1, mSceneNumberWidth, 10, QLatin1Char('0')) +
           QStringLiteral(".dat");
}

bool cSceneArchiverRestorer::SaveScene(const QString& fileName, cScene& scene)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QZ_ERROR("Could not open file %s", qPrintable(fileName));
        return false;
    }
    file << scene;
    // Flushing brings buffered write errors to light while they can still be returned; the caller
    // removes the partial file.
    if (!file.flush()) {
        QZ_ERROR("Could not write to file %s", qPrintable(fileName));
        return false;
    }
    file.close();
    return true;
}

// Consumes what it reads: the archive is deleted after extraction and the scene file after
// reading. A missing or unopenable file ends the whole recall through SetScenesFailed, after which
// further calls return false at once.
bool cSceneArchiverRestorer::LoadScene(const QString& fileName, cScene& scene)
{
    if (mRestoreComplete)
        return false;
    // Cuts "dat" but keeps the dot, so the archive sits beside the scene file under the same base
    // name. Without an archive, a plain scene file is read directly.
    const QString archive =
        fileName.left(fileName.size() - 3) + cArchiveManager::GetCompleteSuffix(cArchiveManager::eCompressionGzip);
    if (QFile::exists(archive)) {
        // Extracted with the show's own checks: regular files only, below the folder.
        cArchiveManager::sExtractLimits limits;
        limits.mMaxEntries = 1;
        cArchiveManager::Extract(archive, GetTargetPatchesDirectory(), limits);
        QFile::remove(archive);
        const QFileInfo extracted(fileName);
        if (extracted.isFile() && !extracted.isSymLink() &&
            !QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther))
            QZ_ERROR("Could not set permissions for file %s", qPrintable(fileName));
    }
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(fileName));
        SetScenesFailed();
        return false;
    }
    // A file that cannot be read whole leaves the scene empty: never the scene before it.
    scene.Reset();
    ReadScene(file, scene);
    file.close();
    QFile::remove(fileName);
    return true;
}

// ---------------------------------------------------------------- registration

void cSceneArchiverRestorer::RegisterWithSceneManagerIntermediate(bool registered)
{
    if (mIntermediate)
        mIntermediate->SetSceneArchiverRestorer(registered ? this : nullptr);
}

// Ends the fetching only: later scene reports are ignored and polls stop counting, while packing
// may still be going on.
void cSceneArchiverRestorer::ReceivedAllScenes()
{
    mArchiving = false;
    RegisterWithSceneManagerIntermediate(false);
}

bool cSceneArchiverRestorer::WaitedTooLong()
{
    // The first 500 polls after an answer return false and the 501st returns true.
    return ++mPollsWithoutAnswer > kAnswerTimeoutPolls;
}

// ---------------------------------------------------------------- storing

void cSceneArchiverRestorer::Archive(QDir showFolder)
{
    mShowFolder = showFolder;
    mStageBox = sSide();
    mSurface = sSide();
    mStageBox.mFetch = mSurface.mFetch = kCurrentSettings;
    mPollsWithoutAnswer = 0;
    mCompressionHelper->StartCompressingScenes();
    if (!mIntermediate) {
        QZ_ERROR("Failed to get scene");
        mCompressionHelper->AbortCompressingScenes();
        return;
    }
    RegisterWithSceneManagerIntermediate(true);
    // Set before the fetches are posted, because SceneReceived drops reports while this is false.
    mArchiving = true;
    if (!QDir().mkpath(GetTargetPatchesDirectory()))
        QZ_ERROR("Could not create directory %s", qPrintable(GetTargetPatchesDirectory()));
    mIntermediate->PostGetStageBoxScene(kCurrentSettings);
    mIntermediate->PostGetSurfaceScene(kCurrentSettings);
}

void cSceneArchiverRestorer::StageBoxSceneReceived()
{
    SceneReceived(true);
}

void cSceneArchiverRestorer::SurfaceSceneReceived()
{
    SceneReceived(false);
}

// The report carries no scene number; side.mFetch tells which one it is, so a side may have only
// one fetch outstanding. The sequence is 0xFFFE, 0, 1 and so on to 499, or 501 scenes per side.
void cSceneArchiverRestorer::SceneReceived(bool stageBox)
{
    if (!mArchiving)
        return;
    mPollsWithoutAnswer = 0;
    sSide& side = stageBox ? mStageBox : mSurface;
    const UWORD scene = side.mFetch;
    cStageBoxScene rackScene;
    cSurfaceScene surfaceScene;
    cScene* received = &surfaceScene;
    // Taken from the proxy before the next fetch is posted, since the proxy is used again for that
    // scene.
    if (stageBox) {
        rackScene = mIntermediate->GetStageBoxData()->GetStageBoxScene();
        received = &rackScene;
    } else {
        surfaceScene = mIntermediate->GetSurfaceData()->GetSurfaceScene();
    }
    // The next fetch goes out before this scene is written.
    if (scene != kLastScene) {
        side.mFetch = scene == kCurrentSettings ? 0 : static_cast<UWORD>(scene + 1);
        if (stageBox)
            mIntermediate->PostGetStageBoxScene(side.mFetch);
        else
            mIntermediate->PostGetSurfaceScene(side.mFetch);
    }
    const QString fileName = stageBox ? GetStageBoxSceneFileName(scene) : GetSurfaceSceneFileName(scene);
    // A partly written file is removed so that it is not packed; the helper then logs it as not
    // found and counts it.
    if (!SaveScene(fileName, *received))
        QFile::remove(fileName);
    // A scene that could not be written still counts, so the store completes.
    mCompressionHelper->RequestCompressScene(fileName);
    if (scene == kLastScene) {
        side.mFetchDone = true;
        if (mStageBox.mFetchDone && mSurface.mFetchDone)
            ReceivedAllScenes();
    }
}

void cSceneArchiverRestorer::GetScenesFailed()
{
    QZ_ERROR("Failed to get scene");
    ReceivedAllScenes();
    mCompressionHelper->AbortCompressingScenes();
}

// Not a plain query: while fetching, each call counts as one poll, so extra callers shorten the
// timeout.
bool cSceneArchiverRestorer::GetArchiveComplete()
{
    if (mArchiving && WaitedTooLong())
        GetScenesFailed();
    return mCompressionHelper->AreAllScenesCompressed();
}

int cSceneArchiverRestorer::GetCompressedSceneCount() const
{
    return mCompressionHelper->GetCompressedSceneCount();
}

UWORD cSceneArchiverRestorer::GetArchiveProgress()
{
    // The current settings need their own case, as 0xFFFE + 1 would swamp the progress. A new
    // store reports 2, and 1000 once both sides are at scene 499.
    auto fetched = [](const sSide& side) { return side.mFetch == kCurrentSettings ? 1 : side.mFetch + 1; };
    return static_cast<UWORD>(fetched(mStageBox) + fetched(mSurface));
}

void cSceneArchiverRestorer::AbandonArchive()
{
    ReceivedAllScenes();
    mCompressionHelper->AbortCompressingScenes();
}

// ---------------------------------------------------------------- recalling

void cSceneArchiverRestorer::Restore(QDir showFolder, UBYTE)
{
    mShowFolder = showFolder;
    mRestoreComplete = false;
    mArchiving = false;
    mStageBox = sSide();
    mSurface = sSide();
    mPollsWithoutAnswer = 0;
    if (!mIntermediate) {
        SetScenesFailed();
        return;
    }
    RegisterWithSceneManagerIntermediate(true);
    if (!LoadSide(true, 0) || !LoadSide(false, 0))
        return;
    SendSide(true, 0);
    SendSide(false, 0);
    // mLoad runs one scene ahead of mSet, so the next scene is already in memory when a set is
    // reported.
    mStageBox.mLoad = mSurface.mLoad = 1;
    if (LoadSide(true, 1))
        LoadSide(false, 1);
}

bool cSceneArchiverRestorer::LoadSide(bool stageBox, UWORD scene)
{
    if (stageBox)
        return LoadScene(GetStageBoxSceneFileName(scene), mStageBoxScene);
    return LoadScene(GetSurfaceSceneFileName(scene), mSurfaceScene);
}

// Passes on whatever the side's single buffer holds, so the matching LoadSide must have run before
// it and no other since.
void cSceneArchiverRestorer::SendSide(bool stageBox, UWORD scene)
{
    if (mRestoreComplete)
        return;
    if (stageBox)
        mIntermediate->GetStageBoxData()->SetStageBoxScene(scene, mStageBoxScene);
    else
        mIntermediate->GetSurfaceData()->SetSurfaceScene(scene, mSurfaceScene);
}

void cSceneArchiverRestorer::StageBoxSceneSet()
{
    SceneSet(true);
}

void cSceneArchiverRestorer::SurfaceSceneSet()
{
    SceneSet(false);
}

// The report for scene 0 raises mSet to 1, sends the preloaded scene 1 and loads scene 2. The
// report for 499 raises mSet to 500, where the side waits until the other gets there too. Both
// then move to 0xFFFE, and the next report from each marks its current settings as set.
void cSceneArchiverRestorer::SceneSet(bool stageBox)
{
    if (mRestoreComplete)
        return;
    mPollsWithoutAnswer = 0;
    sSide& side = stageBox ? mStageBox : mSurface;
    const sSide& other = stageBox ? mSurface : mStageBox;
    if (side.mSet <= kLastScene) {
        ++side.mSet;
        if (side.mSet <= kLastScene) {
            SendSide(stageBox, side.mSet);
            ++side.mLoad;
            if (side.mLoad <= kLastScene)
                LoadSide(stageBox, side.mLoad);
            return;
        }
    }
    if (side.mSet == kScenesPerSide && other.mSet == kScenesPerSide) {
        RestorCurrentSettings();
        return;
    }
    // The current settings are recalled once both units hold them.
    if (side.mSet == kCurrentSettings) {
        side.mCurrentSettingsSet = true;
        if (other.mCurrentSettingsSet)
            RestoringScenesComplete();
    }
}

void cSceneArchiverRestorer::RestorCurrentSettings()
{
    // Changed before sending, so that SceneSet takes the next reports as answers for the current
    // settings.
    mStageBox.mSet = mSurface.mSet = kCurrentSettings;
    if (!LoadSide(true, kCurrentSettings) || !LoadSide(false, kCurrentSettings))
        return;
    SendSide(true, kCurrentSettings);
    SendSide(false, kCurrentSettings);
}

void cSceneArchiverRestorer::RestoringScenesComplete()
{
    RegisterWithSceneManagerIntermediate(false);
    mIntermediate->RecallCurrentSettings();
    mRestoreComplete = true;
}

// Ends the recall without undoing it: scenes already set stay on the units, and the current
// settings are not recalled.
void cSceneArchiverRestorer::SetScenesFailed()
{
    QZ_ERROR("Failed to set scene");
    RegisterWithSceneManagerIntermediate(false);
    mRestoreComplete = true;
}

// True means the recall has ended, whether it succeeded, failed or was abandoned. Each call during
// a recall counts as one poll.
bool cSceneArchiverRestorer::GetRestoreComplete()
{
    if (!mRestoreComplete && WaitedTooLong())
        SetScenesFailed();
    return mRestoreComplete;
}

UWORD cSceneArchiverRestorer::GetRestoreProgress()
{
    // 501 per side once the current settings are under way, which adds up to the 1002 of
    // kProgressSteps.
    auto set = [](const sSide& side) { return side.mSet == kCurrentSettings ? 501 : side.mSet; };
    return static_cast<UWORD>(set(mStageBox) + set(mSurface));
}

void cSceneArchiverRestorer::AbandonRestore()
{
    RegisterWithSceneManagerIntermediate(false);
    mRestoreComplete = true;
}
