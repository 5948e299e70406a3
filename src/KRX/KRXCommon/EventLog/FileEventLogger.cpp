/*
 * Keeps an in-memory list of events in step with a text file and its numbered older copies.
 * Starting up moves an overgrown file aside, reads the newest two back and leaves the current one
 * open for appending; after that, timer events write what the list has gained. mWrittenCount marks
 * how far the list has gone to the file and mCurrentFileFirstIndex where the current file's events
 * begin, so a rotation can trim the list without reading the disk. Neither index has a lock, so
 * this work belongs on the logger's thread; other threads use PublicReleaseFiles, which waits on
 * the atomic mReleased.
 */
#include "KRX/KRXCommon/EventLog/FileEventLogger.h"

#include "Common/Qt/DebugTrace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <QTimerEvent>

cFileEventLogger::cFileEventLogger(const QDir& logDirectory, const QString& fileName, const QDir& exportDirectory)
    : mLogDirectory(logDirectory), mFileName(fileName), mExportDirectory(exportDirectory),
      mFileInfo(logDirectory, fileName)
{
}

cFileEventLogger::~cFileEventLogger()
{
    // After ReleaseFile the last events are written and the file is closed, so nothing is left to
    // do here. Otherwise the same closing steps run now.
    if (!mReleased.load()) {
        if (mTimerId) {
            killTimer(mTimerId);
            mTimerId = 0;
        }
        if (mUnflushed) {
            Flush();
            Rotate();
        }
        if (mFile)
            mFile->close();
    }
    mFile.reset();
}

void cFileEventLogger::InitOnThread()
{
    mFile = std::make_unique<QFile>(mFileInfo.absoluteFilePath());
    cBaseEventLogger::InitOnThread();
    if (!mLogDirectory.exists())
        mLogDirectory.mkpath(QStringLiteral("."));
    // Rotating before reading means an overgrown file left by the last run is read back as suffix
    // 1, and new events start in a fresh file.
    Rotate();
    ReadLogFiles();
    // Queued, so that a signal emitted on another thread runs ReleaseFile from the logger thread's
    // event loop.
    connect(this, &cFileEventLogger::RequestingReleaseFiles, this, &cFileEventLogger::ReleaseFile,
            Qt::QueuedConnection);
    // Comes last: a thread polling IsInitialised must not go on before the list is filled and the
    // file has been opened.
    SetInitialised();
}

// True means the file was moved away and mFile is closed, so the caller has to open a new current
// file and adjust the list indexes. A file of 25,000 bytes stays; one of 25,001 is moved.
bool cFileEventLogger::Rotate()
{
    if (!mFile)
        return false;
    // A file that was not open is opened only to learn its size, and closed
    // again so that nothing later takes it for the file being appended to.
    const bool openedHere = !mFile->isOpen();
    if (openedHere && !mFile->open(QIODevice::ReadOnly))
        return false;
    if (mFile->size() < kRotateSize) {
        if (openedHere)
            mFile->close();
        return false;
    }
    mFile->close();
    RotateFile(0, kOlderFiles);
    return true;
}

// Frees the name for this depth and returns it. The recursion goes to the oldest file first,
// because QFile::rename does not overwrite: with the current file, .1 and .2 present, .2 becomes
// .3, then .1 becomes .2, then the current file becomes .1. The first unused name ends the chain,
// and at the limit the file is deleted instead of moved.
QString cFileEventLogger::RotateFile(SWORD depth, SWORD limit)
{
    QString name = mFileInfo.absoluteFilePath();
    if (depth > 0)
        name += QLatin1Char('.') + QString::number(depth);
    if (!QFile::exists(name))
        return name;
    if (depth < limit) {
        const QString next = RotateFile(depth + 1, limit);
        if (!QFile::rename(name, next))
            QZ_ERROR("Failed to move file while rotating event logs");
    } else {
        QFile::remove(name);
    }
    return name;
}

QFileInfoList cFileEventLogger::ListLogFiles() const
{
    // Reversed name order puts .10 between .2 and .1, but .1 and the plain name still come last,
    // which is what ReadLogFiles relies on when it takes the last two.
    return mLogDirectory.entryInfoList(QStringList() << (mFileName + QLatin1Char('*')), QDir::Files,
                                       QDir::Name | QDir::Reversed);
}

void cFileEventLogger::CleanUpDumpFiles()
{
    const QFileInfoList dumps = mLogDirectory.entryInfoList(QStringList() << QStringLiteral("*.dmp"), QDir::Files);
    for (const QFileInfo& dump : dumps)
        QFile::remove(dump.absoluteFilePath());
}

bool cFileEventLogger::OpenCurrentForAppend(bool detailed)
{
    // Opened for reading too, since the last byte has to be looked at; this mode creates a missing
    // file and does not truncate an existing one. mFile must be closed beforehand, as opening an
    // open QFile fails.
    if (mFile->open(QIODevice::ReadWrite | QIODevice::Text)) {
        const qint64 size = mFile->size();
        // A drive that filled up can have cut the last event short: the next
        // ones start on a line of their own rather than glued onto it.
        char last = '\n';
        if (size > 0 && mFile->seek(size - 1))
            mFile->getChar(&last);
        mFile->seek(size);
        if (last != '\n')
            mFile->write("\n", 1);
        return true;
    }
    if (detailed)
        QZ_ERROR("Failed to open log file: %s\n%s", qPrintable(mFile->errorString()),
                 qPrintable(mFile->fileName()));
    else
        QZ_ERROR("Failed to open log file");
    return false;
}

void cFileEventLogger::ReadLogFiles()
{
    if (mFile->isOpen())
        mFile->close();
    const QFileInfoList files = ListLogFiles();
    mEvents.clear();
    mCurrentFileFirstIndex = -1;
    for (int i = qMax(0, files.size() - 2); i < files.size(); ++i) {
        const QFileInfo& info = files.at(i);
        // Noted before the file is opened, so the index is set even when reading it fails. If the
        // current file is not listed at all, the end of the list is used below.
        if (info.fileName() == mFileName)
            mCurrentFileFirstIndex = mEvents.size();
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QZ_ERROR("Could not open file %s", qPrintable(info.fileName()));
            continue;
        }
        AppendEventsOf(file);
    }
    if (mCurrentFileFirstIndex < 0)
        mCurrentFileFirstIndex = mEvents.size();
    // Events read back are already on disk; counting them as written keeps Flush from appending
    // them a second time.
    mWrittenCount = mEvents.size();
    if (mRecentCount > static_cast<UINT>(mEvents.size()))
        mRecentCount = static_cast<UINT>(mEvents.size());
    OpenCurrentForAppend(true);
}

void cFileEventLogger::AppendEventsOf(QFile& file)
{
    const QString name = QFileInfo(file).fileName();
    const qint64 size = file.size();
    QByteArray bytes;
    if (size > kMaxReadBytes) {
        QZ_ERROR("Event log file %s holds %lld bytes: only its last %lld are read", qPrintable(name),
                 static_cast<long long>(size), static_cast<long long>(kMaxReadBytes));
        // One byte before the tail as well: when it ends a line, the tail
        // starts with a whole line, which is kept.
        file.seek(size - kMaxReadBytes - 1);
        bytes = file.read(kMaxReadBytes + 1);
        const int firstLineEnd = bytes.indexOf('\n');
        // The line cut by the start of the tail is dropped; a tail without
        // any line end is all one cut line.
        if (firstLineEnd < 0)
            bytes.clear();
        else
            bytes.remove(0, firstLineEnd + 1);
    } else {
        bytes = file.readAll();
    }

    QStringList lines;
    QTextStream stream(bytes);
    QString line;
    while (stream.readLineInto(&line))
        lines.append(line);
    int first = 0;
    if (lines.size() > kMaxReadEvents) {
        QZ_ERROR("Event log file %s holds %d lines: only its last %d are read", qPrintable(name), lines.size(),
                 kMaxReadEvents);
        // With 3,000 lines, reading starts at index 952 and the newest 2,048 are kept.
        first = lines.size() - kMaxReadEvents;
    }
    for (int i = first; i < lines.size(); ++i) {
        sTraceEvent event;
        // The result is not checked: a line that does not parse still takes an entry, with
        // whatever the parser could fill in.
        ParseTraceEventLine(lines.at(i), event);
        mEvents.append(event);
    }
}

void cFileEventLogger::KeepFilesFrom(int firstIndexOfSuffixOne)
{
    if (firstIndexOfSuffixOne > 0) {
        // Example: 100 events from the old suffix 1 and 50 from the file just rotated give an
        // argument of 100 and a current index of 150. The first 100 go, and the current index
        // becomes 50, the end of the shortened list.
        mEvents.erase(mEvents.begin(), mEvents.begin() + qMin(firstIndexOfSuffixOne, mEvents.size()));
        mCurrentFileFirstIndex = qMax(0, mCurrentFileFirstIndex - firstIndexOfSuffixOne);
    }
    mWrittenCount = mEvents.size();
    if (mRecentCount > static_cast<UINT>(mEvents.size()))
        mRecentCount = static_cast<UINT>(mEvents.size());
}

void cFileEventLogger::Flush()
{
    if (!mFile || !mFile->isOpen())
        return;
    // Lines are gathered and written in one go between the size checks: the
    // file sees a few large writes, not one per event.
    QByteArray pending;
    int suffixOneFirst = -1;
    const int size = mEvents.size();
    for (int index = mWrittenCount; index < size; ++index) {
        pending += TraceEventLine(mEvents.at(index)).toLocal8Bit();
        pending += '\n';
        // The check goes by list index, not by events written in this call: with 37 written and 52
        // in the list, it falls after indexes 40 and 50, and event 51 is written after the loop.
        if (index % kRotationCheckEvery == 0) {
            mFile->write(pending);
            pending.clear();
            // The gathered lines must reach the file before Rotate measures it, and pending must
            // be empty by then, or its lines would be written again.
            mFile->flush();
            if (Rotate()) {
                // A further rotation in the same flush overwrites this, so the last one decides
                // what is kept. Trimming waits until the loop is over because erasing would shift
                // the indexes it is using.
                suffixOneFirst = mCurrentFileFirstIndex;
                mCurrentFileFirstIndex = index + 1;
                if (!OpenCurrentForAppend(false)) {
                    mWrittenCount = index + 1;
                    break;
                }
            }
        }
        mWrittenCount = index + 1;
    }
    if (!pending.isEmpty() && mFile->isOpen())
        mFile->write(pending);
    mUnflushed = false;
    if (suffixOneFirst >= 0)
        KeepFilesFrom(suffixOneFirst);
    if (mFile->isOpen())
        mFile->flush();
}

void cFileEventLogger::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mTimerId) {
        cBaseEventLogger::timerEvent(event);
        return;
    }
    if (!mUnflushed)
        return;
    Flush();
    // Flush checks the size only at every tenth index, so the events after its last check may have
    // taken the file over the limit.
    if (Rotate()) {
        const int suffixOneFirst = mCurrentFileFirstIndex;
        // Set before KeepFilesFrom, which shifts this index along with the list.
        mCurrentFileFirstIndex = mEvents.size();
        KeepFilesFrom(suffixOneFirst);
        OpenCurrentForAppend(true);
    }
}

void cFileEventLogger::PermanentlyRemoveAllLogsSlot()
{
    // Closed first, because Windows does not delete a file that is still open here.
    if (mFile && mFile->isOpen())
        mFile->close();
    const QFileInfoList files = ListLogFiles();
    for (const QFileInfo& info : files)
        QFile::remove(info.absoluteFilePath());
    CleanUpDumpFiles();
    cBaseEventLogger::PermanentlyRemoveAllLogsSlot();
    // Reading back rebuilds the list from what is still on disk, resets the indexes and creates a
    // new current file. Before InitOnThread there is no mFile to do this with.
    if (mFile)
        ReadLogFiles();
}

// Copies subfolders recursively before the files. False means only that the source does not exist;
// a failed copy of a single file does not change the result.
bool cFileEventLogger::CopyFolder(const QString& source, const QString& destination)
{
    QDir from(source);
    if (!from.exists())
        return false;
    const QStringList folders = from.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders)
        CopyFolder(from.absoluteFilePath(folder), QDir(destination).absoluteFilePath(folder));
    QDir to(destination);
    if (!to.exists())
        to.mkpath(QStringLiteral("."));
    const QStringList files = from.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& file : files) {
        // An existing copy is kept: QFile::copy does not overwrite.
        QFile::copy(from.absoluteFilePath(file), to.absoluteFilePath(file));
    }
    return true;
}

void cFileEventLogger::CopyEventLogsSlot()
{
    // Waiting events go to the file first, so that the copy includes them. Dump files are removed
    // only after the copy has been attempted.
    if (mUnflushed)
        Flush();
    CopyFolder(mLogDirectory.absolutePath(), mExportDirectory.absolutePath());
    CleanUpDumpFiles();
    emit EventLogsCopied();
}

void cFileEventLogger::ReleaseFile()
{
    if (mReleased.load())
        return;
    if (mTimerId) {
        killTimer(mTimerId);
        mTimerId = 0;
    }
    if (mUnflushed) {
        Flush();
        Rotate();
    }
    if (mFile)
        mFile->close();
    // Stored last: PublicReleaseFiles returns as soon as it sees true, and its caller then expects
    // the file to be closed.
    mReleased.store(true);
}

bool cFileEventLogger::PublicReleaseFiles()
{
    // On the logger's own thread the queued call could not run while this loop sleeps, and the
    // wait would end in the time-out, so the release is done directly.
    if (QThread::currentThread() == thread()) {
        ReleaseFile();
        return true;
    }
    emit RequestingReleaseFiles();
    QElapsedTimer timer;
    timer.start();
    while (!mReleased.load()) {
        if (timer.elapsed() >= kReleaseTimeoutMs) {
            QZ_ERROR("Event logger did not release its files within %d ms", kReleaseTimeoutMs);
            // The queued request is not withdrawn, so the release can still happen after this
            // returns false.
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}
