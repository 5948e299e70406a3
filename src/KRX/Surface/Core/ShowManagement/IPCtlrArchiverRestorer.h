#pragma once
// The target host names of a remote-controller manager holder's 16 Lumo6 and
// 16 Lumo8 managers: "IPController/<word>_IPControllers.dat", text, line 1
// the version "1", lines 2 to 17 the Lumo6 names, 18 to 33 the Lumo8 names.
//
// A store asks the holder for the 32 names at once (method 257) and takes as
// answers only replies (method 2) from the holder itself, in order. A holder
// that leaves a request unanswered ends the store after kPullTimeoutTicks
// with the area left out. A recall pushes the 32 names back (method 256).
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QByteArray>
#include <QFile>
#include <QString>

class cIPCtlrArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr UWORD M_SET_TARGET_HOST_NAME = 256;
    static constexpr UWORD M_GET_TARGET_HOST_NAME = 257;
    static constexpr int kManagersPerType = 16;
    static constexpr int kAnswers = 2 * kManagersPerType;
    static constexpr UBYTE kFileVersion = 1;
    // 10 s of ticks: a holder on the rack answers within a few ticks.
    static constexpr int kPullTimeoutTicks = 500;
    // What one set request carries besides the name: type, index, terminator.
    static constexpr int kSetOverhead = 3;
    static constexpr int kMaxHostNameBytes = 0xFFFF - kSetOverhead;

    // The surface's holder: ("Surface IP Controller Archiver Restorer", "",
    // "Surface IP Ctlr Manager Holder", "Surface"); the rack's:
    // ("StageBox IP Controller Archiver Restorer", rack prefix,
    // "StageBox IP Ctlr Manager Holder", "Stagebox").
    cIPCtlrArchiverRestorer(const char* ownName, const char* prefix, const char* holderName, const char* fileWord);
    ~cIPCtlrArchiverRestorer() override;

    bool GetArchiveComplete() override { return mArchiveComplete; }
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void AbandonArchive() override;
    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    bool IsPulling() const { return mPulling; }
    const QString& GetFileName() const { return mFileName; }

private:
    void PullSettings();
    void ArchiveSettings(const cQZNetMessage& answer);
    void PushSettings(eIPControllerManagerType type, UBYTE index, const QByteArray& hostName);
    // Ends a pull that did not finish: the partial file is removed.
    void DropPartialArchive();

    QString mFileName;
    QString mSoughtName;
    QFile mFile;
    QByteArray mText;
    bool mArchiveComplete;
    bool mPulling;
    UBYTE mCounter;
    int mPullTicks;
};
