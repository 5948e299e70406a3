/*
 * Sends a channel straight to the apply callback when nothing is awaited, and otherwise holds one
 * channel until a poll finds the builder idle or the deadline reached. Request and Poll share the
 * waiting flag, and both can end in Apply, which decides whether the next wait begins.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/StripChannelChangeGate.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QDateTime>
#include <QTimer>

cStripChannelChangeGate::cStripChannelChangeGate(tApply apply, QObject* parent)
    : QObject(parent), mApply(std::move(apply)), mClock([] { return QDateTime::currentMSecsSinceEpoch(); }),
      mPollTimer(new QTimer(this))
{
    mPollTimer->setInterval(kPollIntervalMs);
    connect(mPollTimer, &QTimer::timeout, this, &cStripChannelChangeGate::Poll);
}

void cStripChannelChangeGate::Request(cChannel* channel)
{
    // Polling here notices at once a builder that went idle since the last tick; a kept channel is
    // then applied first, and may itself start another wait.
    if (mWaiting)
        Poll();
    if (mWaiting) {
        mPending = channel;
        mHasPending = true;
        return;
    }
    Apply(channel);
}

void cStripChannelChangeGate::Apply(cChannel* channel)
{
    if (!mApply(channel))
        return;
    // The first channel's links may be made alongside whatever follows.
    if (mFirst) {
        mFirst = false;
        return;
    }
    mWaiting = true;
    mDeadline = mClock() + kBuilderWaitBoundMs;
    if (!mPolledByHand)
        mPollTimer->start();
}

void cStripChannelChangeGate::Poll()
{
    if (!mWaiting)
        return;
    const bool busy = gSystemBuilder && gSystemBuilder->IsBusy();
    if (busy && mClock() < mDeadline)
        return;
    if (busy)
        QZ_ERROR("Bank strip: system builder still busy after %lld ms, changing channel anyway",
                 static_cast<long long>(kBuilderWaitBoundMs));
    mWaiting = false;
    mPollTimer->stop();
    if (mHasPending) {
        // Cleared before Apply, which may start the next wait.
        mHasPending = false;
        cChannel* channel = mPending;
        mPending = nullptr;
        Apply(channel);
    }
}
