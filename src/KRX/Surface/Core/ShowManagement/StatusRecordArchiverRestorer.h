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
// and the file name. Areas whose line 2 is not a plain byte list, or which
// carry more than the record, override the protected hooks.
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QString>
#include <QStringList>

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
    // Sends a message without data to the found object.
    void SendToObject(UWORD method);

    // Line 2 (without its line end) from the record.
    virtual QByteArray RecordLine(const UBYTE* data, UWORD length) const;
    // Lines after line 2, each with its line end.
    virtual QByteArray ExtraLines() const { return QByteArray(); }
    // The record to send from line 2's comma-separated parts; false sends nothing.
    virtual bool RecordFromLine(const QStringList& parts, QByteArray& record) const;
    // The area file is missing at a recall.
    virtual void FileMissing() {}
    // After the record went back, with the stream past line 2.
    virtual void RecordRestored(QTextStream& stream) { (void)stream; }
    // The area file was opened, whatever its version said.
    virtual void FileRead() {}

    // Logged when the area file cannot be opened at a recall (one %s).
    const char* mOpenFailureText;
    // Whether a missing file is logged with the open failure text as well.
    bool mMissingFileIsError;

    bool mArchiveComplete;
    eState mState;
    QDir mShowFolder;
    QString mClassName;
    QString mFolderName;
    QString mFileName;
};
