#pragma once
// Every scene of the console in a show: the 500 mix-rack and 500 surface
// scenes and the current settings of both. Storing fetches each side's scenes
// one at a time (current settings, then 0 to 499) through the surface scene
// intermediary, writes each as a scene file in the show's "Scenes" folder and
// has it packed into its own gzip archive in the background; recalling reads
// the files back one at a time per side, sets them on the scene managers side
// by side and last recalls the stored current settings.
//
// Every wait for the intermediary is bounded: the show file manager polls the
// completion on each tick, and a fetch or set that stays unanswered for
// kAnswerTimeoutPolls polls ends the store or recall as a failure.
#include "KRX/KRXCommon/Scene/StageBoxScene.h"
#include "KRX/KRXCommon/Scene/SurfaceScene.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SceneArchiverRestorerInterface.h"
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <memory>

class cScene;
class cSceneArchiveIntermediateInterface;
class cSceneCompressionHelper;

class cSceneArchiverRestorer : public cArchiverRestorerBase, public cSceneArchiverRestorerInterface
{
public:
    static constexpr UWORD kScenesPerSide = 500;
    static constexpr UWORD kLastScene = kScenesPerSide - 1;
    static constexpr UWORD kCurrentSettings = 0xFFFE;
    static constexpr UWORD kProgressSteps = 1002;
    // 10 s of the show file manager's 20 ms polls.
    static constexpr int kAnswerTimeoutPolls = 500;
    static constexpr const char* kFolderName = "Scenes";

    explicit cSceneArchiverRestorer(cSceneArchiveIntermediateInterface* intermediate);
    ~cSceneArchiverRestorer() override;

    bool GetArchiveComplete() override;
    bool GetRestoreComplete() override;
    UWORD GetProgressStepCount() override { return kProgressSteps; }
    UWORD GetArchiveProgress() override;
    UWORD GetRestoreProgress() override;
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void AbandonArchive() override;
    void AbandonRestore() override;

    // The intermediary's reports.
    void StageBoxSceneReceived() override;
    void SurfaceSceneReceived() override;
    void GetScenesFailed() override;
    void StageBoxSceneSet() override;
    void SurfaceSceneSet() override;
    void SetScenesFailed() override;

    QString GetStageBoxSceneFileName(UWORD scene) const { return GetSceneFileName(QStringLiteral("StageBox"), scene); }
    QString GetSurfaceSceneFileName(UWORD scene) const { return GetSceneFileName(QStringLiteral("Surface"), scene); }
    QString GetSceneFileName(const QString& prefix, UWORD scene) const;
    QString GetTargetPatchesDirectory() const;
    static bool SaveScene(const QString& fileName, cScene& scene);
    bool LoadScene(const QString& fileName, cScene& scene);
    int GetCompressedSceneCount() const;

private:
    struct sSide {
        UWORD mFetch = 0;
        bool mFetchDone = false;
        UWORD mSet = 0;
        UWORD mLoad = 0;
        bool mCurrentSettingsSet = false;
    };
    void RegisterWithSceneManagerIntermediate(bool registered);
    void ReceivedAllScenes();
    void RestoringScenesComplete();
    void RestorCurrentSettings();
    void SceneReceived(bool stageBox);
    void SceneSet(bool stageBox);
    bool LoadSide(bool stageBox, UWORD scene);
    void SendSide(bool stageBox, UWORD scene);
    // One more poll without an answer; true when the wait is over.
    bool WaitedTooLong();

    cSceneArchiveIntermediateInterface* mIntermediate;
    std::unique_ptr<cSceneCompressionHelper> mCompressionHelper;
    QDir mShowFolder;
    bool mRestoreComplete = false;
    bool mArchiving = false;
    sSide mStageBox;
    sSide mSurface;
    cStageBoxScene mStageBoxScene;
    cSurfaceScene mSurfaceScene;
    int mSceneNumberWidth = 3;
    int mPollsWithoutAnswer = 0;
};
