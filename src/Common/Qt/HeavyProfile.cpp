/*
 * Keeps timing figures per section and hands out one shared profiler object. An entry pairs Start
 * and End by calling thread: Start files the time under the thread, End looks it up, folds the
 * duration into shortest, longest and total, and takes the thread out again. One mutex per entry
 * guards its figures, getters included. The profiler's named operations are empty and reach no
 * entry; the singleton is made on demand and lasts until DeleteInstance().
 */
#include "Common/Qt/HeavyProfile.h"

#include "Common/Qt/DebugTrace.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QThread>

#include <limits>

namespace {
// Guards creation and deletion of the singleton; constructed before main runs.
QMutex gHeavyProfileInstanceMutex;
} // namespace

std::atomic<cHeavyProfile*> cHeavyProfile::sInstance{nullptr};

// mShortest starts at the largest qint64 so that the first finished run replaces it; until then
// GetShortest() returns that maximum, while longest and total read 0.
cHeavyProfile::cHeavyProfileEntry::cHeavyProfileEntry()
    : mStarts(0), mOverlappingStarts(0), mShortest(std::numeric_limits<qint64>::max()), mLongest(0), mTotal(0)
{
}

bool cHeavyProfile::cHeavyProfileEntry::Start()
{
    QThread* thread = QThread::currentThread();
    QMutexLocker locker(&mMutex);
    mStartsPerThread[thread] += 1;
    ++mStarts;
    bool alone = true;
    if (!mThreadsInside.isEmpty()) {
        ++mOverlappingStarts;
        alone = false;
    }
    mThreadsInside.append(thread);
    // Read once the mutex is held, so a wait for it is not counted as time in the section.
    mStartTimePerThread[thread] = QDateTime::currentMSecsSinceEpoch();
    return alone;
}

void cHeavyProfile::cHeavyProfileEntry::End(long now)
{
    QThread* thread = QThread::currentThread();
    QMutexLocker locker(&mMutex);
    auto it = mStartTimePerThread.find(thread);
    // An End with no open Start on this thread is logged and leaves the figures untouched.
    if (it == mStartTimePerThread.end()) {
        QZ_ERROR("End called before start");
        return;
    }
    qint64 duration = qint64(now) - it.value();
    // A clock stepped back between Start and End must not poison the figures.
    if (duration < 0)
        duration = 0;
    if (duration < mShortest)
        mShortest = duration;
    if (duration > mLongest)
        mLongest = duration;
    mTotal += duration;
    mThreadsInside.removeAll(thread);
    mStartTimePerThread.erase(it);
}

void cHeavyProfile::cHeavyProfileEntry::Print()
{
    QMutexLocker locker(&mMutex);
}

long cHeavyProfile::cHeavyProfileEntry::GetStarts() const
{
    QMutexLocker locker(&mMutex);
    return mStarts;
}

long cHeavyProfile::cHeavyProfileEntry::GetOverlappingStarts() const
{
    QMutexLocker locker(&mMutex);
    return mOverlappingStarts;
}

long cHeavyProfile::cHeavyProfileEntry::GetStartsOfThread(QThread* thread) const
{
    QMutexLocker locker(&mMutex);
    return mStartsPerThread.value(thread, 0);
}

qint64 cHeavyProfile::cHeavyProfileEntry::GetStartTimeOfThread(QThread* thread) const
{
    QMutexLocker locker(&mMutex);
    return mStartTimePerThread.value(thread, -1);
}

int cHeavyProfile::cHeavyProfileEntry::GetThreadsInsideCount() const
{
    QMutexLocker locker(&mMutex);
    return mThreadsInside.size();
}

qint64 cHeavyProfile::cHeavyProfileEntry::GetShortest() const
{
    QMutexLocker locker(&mMutex);
    return mShortest;
}

qint64 cHeavyProfile::cHeavyProfileEntry::GetLongest() const
{
    QMutexLocker locker(&mMutex);
    return mLongest;
}

qint64 cHeavyProfile::cHeavyProfileEntry::GetTotal() const
{
    QMutexLocker locker(&mMutex);
    return mTotal;
}

cHeavyProfile::cHeavyProfile() = default;

cHeavyProfile::~cHeavyProfile()
{
    // The entries are owned here; qDeleteAll() frees them but leaves their pointers in the hash,
    // hence the clear().
    qDeleteAll(mEntries);
    mEntries.clear();
}

cHeavyProfile* cHeavyProfile::Instance()
{
    // Fast path without the mutex: the acquire pairs with the release store below, so a thread
    // that sees the pointer also sees the finished object.
    cHeavyProfile* instance = sInstance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    QMutexLocker locker(&gHeavyProfileInstanceMutex);
    // Looked up again under the mutex, as another thread may have made the object since the first
    // look.
    instance = sInstance.load(std::memory_order_acquire);
    if (!instance) {
        instance = new cHeavyProfile();
        sInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

// Takes the pointer out under the mutex and deletes after releasing it. Pointers obtained earlier
// dangle from then on, and a later Instance() makes a new object.
void cHeavyProfile::DeleteInstance()
{
    cHeavyProfile* instance = nullptr;
    {
        QMutexLocker locker(&gHeavyProfileInstanceMutex);
        instance = sInstance.exchange(nullptr);
    }
    delete instance;
}

// Profiling is switched off in this build: the front operations cost nothing.
void cHeavyProfile::Start(QString) {}
void cHeavyProfile::End(QString) {}
void cHeavyProfile::Print(QString) {}
void cHeavyProfile::Reset(QString) {}
void cHeavyProfile::RegisterCurrentThread(QString) {}
void cHeavyProfile::RegisterThread(QThread*, QString) {}
bool cHeavyProfile::IsThreadRegistered(QThread*) { return false; }
bool cHeavyProfile::IsCurrentThreadRegistered() { return false; }
QString cHeavyProfile::GetThreadDescription(QThread*) { return QString(); }
QString cHeavyProfile::GetCurrentThreadDescription() { return QString(); }

// Units that come to zero are left out, but milliseconds are always written: 3605000 gives 1 hour,
// leaves 5000, skips minutes and takes 5 seconds, for "1hours 5sec 0ms".
QString ConvertLongTimeToString(long milliseconds)
{
    struct sUnit {
        long mMilliseconds;
        const char* mFormat;
    };
    static const sUnit kUnits[] = {
        {604800000L, "%1weeks "}, {86400000L, "%1days "}, {3600000L, "%1hours "}, {60000L, "%1min "}, {1000L, "%1sec "},
    };
    QString text;
    long remainder = milliseconds;
    for (const sUnit& unit : kUnits) {
        const long count = remainder / unit.mMilliseconds;
        if (count >= 1)
            text += QString(unit.mFormat).arg(count);
        remainder %= unit.mMilliseconds;
    }
    text += QString("%1ms").arg(remainder);
    return text;
}
