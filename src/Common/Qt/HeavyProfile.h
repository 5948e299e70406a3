#pragma once
// A process-wide timing profiler with named sections. Its front operations are
// switched off (they do nothing, so profiling calls may stay in shipped code);
// cHeavyProfileEntry keeps the statistics of one section for code that wants them.
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <cstdint>

class QThread;

class cHeavyProfile
{
public:
    class cHeavyProfileEntry
    {
    public:
        cHeavyProfileEntry();

        // True unless another thread is already inside the section.
        bool Start();
        // `now` in milliseconds since the epoch.
        void End(long now);
        void Print();

        long GetStarts() const;
        long GetOverlappingStarts() const;
        long GetStartsOfThread(QThread* thread) const;
        // Start time of the thread's open Start, or -1 when it has none.
        qint64 GetStartTimeOfThread(QThread* thread) const;
        int GetThreadsInsideCount() const;
        qint64 GetShortest() const;
        qint64 GetLongest() const;
        qint64 GetTotal() const;

    private:
        long mStarts;
        long mOverlappingStarts;
        QHash<QThread*, long> mStartsPerThread;
        QHash<QThread*, qint64> mStartTimePerThread;
        QList<QThread*> mThreadsInside;
        qint64 mShortest;
        qint64 mLongest;
        qint64 mTotal;
        mutable QMutex mMutex;
    };

    static cHeavyProfile* Instance();
    static void DeleteInstance();

    void Start(QString name);
    void End(QString name);
    void Print(QString name);
    void Reset(QString name);
    void RegisterCurrentThread(QString description);
    void RegisterThread(QThread* thread, QString description);
    bool IsThreadRegistered(QThread* thread);
    bool IsCurrentThreadRegistered();
    QString GetThreadDescription(QThread* thread);
    QString GetCurrentThreadDescription();

private:
    cHeavyProfile();
    ~cHeavyProfile();
    cHeavyProfile(const cHeavyProfile&) = delete;
    cHeavyProfile& operator=(const cHeavyProfile&) = delete;

    QMutex mMutex;
    QHash<QString, cHeavyProfileEntry*> mEntries;
    QHash<QThread*, QString> mThreadDescriptions;

    static std::atomic<cHeavyProfile*> sInstance;
};

// A readable duration: "1days 1hours 1min 1sec 1ms".
QString ConvertLongTimeToString(long milliseconds);
