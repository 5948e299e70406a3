#pragma once
// Whether the dispatch thread, finding the queue empty, should look again for a
// few tens of microseconds before it sleeps. Looking again pays when a reply
// follows a send that closely (a round trip to a peer, a burst of linking); at
// rest, where the next message is a tick or a meter block milliseconds away,
// every look is a busy wait for nothing, tens of microseconds several times a
// cycle. So the dispatch thread keeps a score of how often a look would have
// caught the next message: a look that found one fills it, a wasted look takes
// a share away, and a sleep that ended almost at once (a look would have
// caught that message) adds one. It looks again while the score is at the
// threshold or above: two wasted looks in a row stop a full score, and a few
// quick wake-ups in a row bring the looks back.
#include <algorithm>
#include <chrono>

class cDispatchSpinPolicy
{
public:
    // How long one look lasts.
    static constexpr std::chrono::microseconds kSpin{50};
    // A sleep shorter than this counts as one a look would have saved: the
    // message came within the look's time, plus the wake-up's own delay.
    static constexpr std::chrono::microseconds kQuickWake{2 * kSpin};
    static constexpr int kThreshold = 4;
    static constexpr int kFull = 2 * kThreshold;

    bool ShouldSpin() const { return mScore >= kThreshold; }
    // After a look: whether it found a message before its time ran out.
    void AfterSpin(bool found) { mScore = found ? kFull : std::max(0, mScore - kThreshold); }
    // After a sleep that a post ended (not one that timed out), with its length.
    void AfterSleep(std::chrono::nanoseconds slept)
    {
        if (slept < kQuickWake)
            mScore = std::min(kFull, mScore + 1);
    }
    int Score() const { return mScore; }

private:
    int mScore = kFull;
};
