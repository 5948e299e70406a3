#pragma once
// The common shape of the areas held by one engine object's status record:
// Archive asks the object for its record (method 11) and writes it as the
// area file, Restore sends the file's bytes back (method 10).
//
// Area file, text: line 1 the format version "1"; line 2 every byte of the
// record as a decimal number followed by a comma.
//
// Each area derives from this class with its own names: the archiver's object
// name, the class name used in the seek-failure text, the sought object's path
// (a mix-rack object with the mix-rack path prefix in front), the area folder
// and the file name.
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QString>

class QTextStream;

class cStatusRecordArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    enum eState : UBYTE { eIdle = 0, eAwaitingStatus = 1 };
    static constexpr int kFileVersion = 1;

    cStatusRecordArchiverRestorer(const char* archiverName, const char* className, const QString& soughtPath,
                                  const QString& folderName, const QString& fileName);

    bool GetArchiveComplete() override { return mArchiveComplete; }
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void AbandonArchive() override;
    void EntrypointMessage(cQZNetMessage& message) override;

    eState GetState() const { return mState; }
    const QString& GetFolderName() const { return mFolderName; }
    const QString& GetFileName() const { return mFileName; }

protected:
    void GetStatus();
    // Writes the record's area file; an area with a file of its own overrides it.
    virtual void StoreStatus(cQZNetMessage& reply);
    void SetStatus(QTextStream& stream);

    bool mArchiveComplete;
    eState mState;
    QDir mShowFolder;
    QString mClassName;
    QString mFolderName;
    QString mFileName;
};
