#pragma once
// A show file manager on the object network: the rack's discovery object with
// a probe for the rack identity, the real USB hot-plug file manager and "Last
// Show Recalled Manager", a client probe linked to the manager's parameters,
// and scripted areas that record what the manager asks of them.
#include "ShowRackFixture.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/StageBox/Core/LastShowRecalledManager.h"
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "KRX/Surface/Core/ShowManagement/ShowApplicationInterface.h"
#include "KRX/Surface/Core/ShowManagement/ShowFileManager.h"
#include "KRX/Surface/Core/ShowManagement/ShowRecallSceneInterface.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"

#include <memory>
#include <string>
#include <vector>

// An area that writes one file and can be held back; every call is written
// to a shared journal.
class cScriptedArchiver : public cArchiverRestorerBase
{
public:
    cScriptedArchiver(std::string name, std::vector<std::string>* journal, UWORD steps = 1)
        : mName(std::move(name)), mJournal(journal), mSteps(steps)
    {
    }
    bool GetArchiveComplete() override { return mArchiveDone; }
    bool GetRestoreComplete() override { return mRestoreDone; }
    UWORD GetProgressStepCount() override { return mSteps; }
    UWORD GetArchiveProgress() override { return mArchiveDone ? mSteps : mPartial; }
    UWORD GetRestoreProgress() override { return mRestoreDone ? mSteps : mPartial; }
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void AbandonArchive() override;
    void AbandonRestore() override;

    std::string mName;
    std::vector<std::string>* mJournal;
    UWORD mSteps;
    UWORD mPartial = 0;
    bool mHoldBack = false; // when set, Archive and Restore stay incomplete
    bool mArchiveDone = true;
    bool mRestoreDone = true;
};

class cShowManagerFixture : public cShowRackFixture,
                            public cShowApplicationInterface,
                            public cShowSurfaceInterface,
                            public cShowRecallSceneInterface
{
protected:
    void SetUp() override;
    void DestroyObjects() override;

    cUSBHotPlugFileManager* GetUSBHotPlugFileManager() override { return mUSB.get(); }
    cShowRecallSceneInterface* GetSceneManagerIntermediate() override { return mHasScenes ? this : nullptr; }
    void ShowRecalled() override { mJournal.push_back("scenes told"); }
    void ShowRecallEnded() override { ++mRecallEndings; }

    // Builds the manager with two scripted areas around the MIDI area and links the client.
    void Make();
    // Makes the drive folder count as a present drive, or takes it away.
    void PlugUSB(bool present);
    // The user's choice of another folder as the drive, then one poll of it.
    void ChooseDrive(const QString& folder);
    // One poll of the chosen drive, as the one-second timer makes it.
    void PollUSB();
    QString DriveShows() const { return TempPath() + "/stick/" + cFileLocations::USBShowDirectory(); }

    std::vector<cQZNetMessage> Request(UWORD method, const std::vector<UBYTE>& data);
    // The single byte of the one reply of that method, or -1.
    int RequestResult(UWORD method, const std::vector<UBYTE>& data, UWORD replyMethod);
    static std::vector<UBYTE> KeyBytes(const char* name, UBYTE location);
    static std::vector<UBYTE> RenameBytes(const char* name, UBYTE location, const char* newName);
    static std::vector<UBYTE> RecallBytes(const char* name, UBYTE location, bool force);
    // Names of the keys the client received with the method (each "name@location").
    std::vector<std::string> KeysReceived(UWORD method) const;
    std::vector<std::string> ListNames(eShowLocation location) const;
    // The mix rack's reports as the surface passes them on.
    void ReportMixer(bool fromShowRecall) { mManager->NewMixerConfiguration(fromShowRecall); }
    void ReportInput() { mManager->NewInputConfiguration(); }

    std::vector<std::string> mJournal;

    int mRecallEndings = 0;
    cScriptedArchiver* mFirst = nullptr;
    cScriptedArchiver* mLast = nullptr;
    bool mHasScenes = true;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cLastShowRecalledManager> mLastShow;
    std::unique_ptr<cProbeNetObject> mClient;
    std::unique_ptr<cShowFileManager> mManager;
};
