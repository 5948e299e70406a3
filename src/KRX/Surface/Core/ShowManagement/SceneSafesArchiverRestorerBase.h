#pragma once
// The scene safes of one half of the console in a show: the safe manager's
// status reply parsed into its safes record and kept as a file of raw bytes
// (file version 1, the status version, the record's own file form); recalling,
// the file goes back to the safe manager as its status. The members differ in
// the record, the object sought, the file and the version error text.
#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

class QIODevice;

class cSceneSafesArchiverRestorerBase : public cStatusRecordArchiverRestorer
{
public:
    static constexpr UBYTE kSafesFileVersion = 1;
    static constexpr const char* kFolderName = "SceneSafes";

    // Seeks the safe manager once, at construction.
    cSceneSafesArchiverRestorerBase(const char* name, const QString& sought, const char* fileName);
    ~cSceneSafesArchiverRestorerBase() override;

    void Restore(QDir showFolder, UBYTE showVersion) override;
    void StoreStatus(cQZNetMessage& reply) override;

    virtual void GetSceneSafesOrRecallFilterFromQZNetMessage(cQZNetMessage& message, int& position) = 0;
    virtual UWORD GetMessageLength() = 0;
    virtual void AddSceneSafesOrRecallFilterToQZNetMessage(cQZNetMessage& message, int& position) = 0;
    virtual void WriteToStream(QIODevice& device) = 0;
    // False when the record could not be read; it is then unchanged.
    virtual bool ReadFromStream(QIODevice& device) = 0;

    void SetStatus();
    QString GetRelativePath() const { return mFolderName; }
    QString GetRelativePathFilename() const { return mFolderName + QLatin1Char('/') + mFileName; }
    UBYTE GetStatusVersion() const { return mStatusVersion; }

protected:
    // The member's text for a file of another version (one %d, the byte read).
    virtual const char* VersionErrorText() const = 0;

private:
    UBYTE mStatusVersion = 0;
};

// A member over its safes record type.
template <class tFilter>
class cTypedSceneSafesArchiverRestorer : public cSceneSafesArchiverRestorerBase
{
public:
    cTypedSceneSafesArchiverRestorer(const char* name, const QString& sought, const char* fileName,
                                     const char* versionError)
        : cSceneSafesArchiverRestorerBase(name, sought, fileName), mVersionError(versionError)
    {
    }

    void GetSceneSafesOrRecallFilterFromQZNetMessage(cQZNetMessage& message, int& position) override
    {
        mSafes.GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
    }
    UWORD GetMessageLength() override { return mSafes.GetMessageLength(); }
    void AddSceneSafesOrRecallFilterToQZNetMessage(cQZNetMessage& message, int& position) override
    {
        mSafes.AddSceneSafesOrRecallFilterToQZNetMessage(message, position);
    }
    void WriteToStream(QIODevice& device) override { mSafes.Write(device); }
    bool ReadFromStream(QIODevice& device) override { return mSafes.Read(device); }

    const tFilter& GetSafes() const { return mSafes; }

protected:
    const char* VersionErrorText() const override { return mVersionError; }

private:
    tFilter mSafes;
    const char* mVersionError;
};
