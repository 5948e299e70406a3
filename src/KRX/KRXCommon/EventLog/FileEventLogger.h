#pragma once
// The event logger the system uses: one event per line in a small set of
// rotating text files. The newest two files are read back at start (their
// events are the historic list); new events are written at most once a second,
// never on the reporting thread.
//
// Reading back is bounded: of each file only its last kMaxReadBytes bytes and,
// of those, its last kMaxReadEvents lines are taken, so that a file grown huge
// or filled with rubbish cannot take the memory. Both bounds lie well above
// anything this logger writes itself (a file is rotated once it passes 25,000
// bytes, and every line holds at least a time).
#include "KRX/KRXCommon/EventLog/BaseEventLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QFileInfoList>

#include <atomic>
#include <memory>

class QFile;

class cFileEventLogger : public cBaseEventLogger
{
    Q_OBJECT
public:
    static constexpr qint64 kRotateSize = 25001;   // a file this long or longer is rotated
    static constexpr SWORD kOlderFiles = 10;
    static constexpr int kRotationCheckEvery = 10; // events between size checks while flushing
    static constexpr int kReleaseTimeoutMs = 10000;
    static constexpr qint64 kMaxReadBytes = 128 * 1024; // read back of each file at start, from its end
    static constexpr int kMaxReadEvents = 2048;          // lines kept of each file read back, the last ones

    // Only keeps the folders and the name: nothing touches the disk before
    // the logger starts on its thread.
    cFileEventLogger(const QDir& logDirectory, const QString& fileName, const QDir& exportDirectory);
    ~cFileEventLogger() override;

    void InitOnThread() override;

    bool Rotate();
    QString RotateFile(SWORD depth, SWORD limit);
    void ReadLogFiles();
    void Flush();
    QFileInfoList ListLogFiles() const;
    void CleanUpDumpFiles();

    // From another thread: lets go of the log files once everything is written,
    // waiting (bounded) for the logger thread. False when the wait timed out.
    bool PublicReleaseFiles();

    QString CurrentFilePath() const { return mFileInfo.absoluteFilePath(); }

public slots:
    void PermanentlyRemoveAllLogsSlot() override;
    void CopyEventLogsSlot() override;
    void ReleaseFile();

signals:
    void RequestingReleaseFiles();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool OpenCurrentForAppend(bool detailed);
    // Appends the events of one log file, within the read-back bounds.
    void AppendEventsOf(QFile& file);
    // After the current file moved to suffix 1, the list holds that file's
    // events and those of the new current file, exactly as reading both files
    // back would give, without parsing them again.
    void KeepFilesFrom(int firstIndexOfSuffixOne);
    bool CopyFolder(const QString& source, const QString& destination);

    QDir mLogDirectory;
    QString mFileName;
    QDir mExportDirectory;
    QFileInfo mFileInfo;
    std::unique_ptr<QFile> mFile;
    int mWrittenCount = 0;
    // List index of the first event held by the current file.
    int mCurrentFileFirstIndex = 0;
    std::atomic<bool> mReleased{false};
};
