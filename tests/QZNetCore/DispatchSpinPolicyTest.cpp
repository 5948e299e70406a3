#include "QZNet/Core/DispatchSpinPolicy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::nanoseconds kDispatchTestQuick = 10us;
constexpr std::chrono::nanoseconds kDispatchTestTick = 20ms;

// What the dispatch thread does when its queue runs empty, step by step.
enum class eDispatchTestEvent { WastedLook, PaidLook, QuickWake, SlowWake };

struct sDispatchTestCase {
    const char* mName;
    std::vector<eDispatchTestEvent> mEvents;
    bool mSpinsAfter;
};

void DispatchTestApply(cDispatchSpinPolicy& policy, eDispatchTestEvent event)
{
    switch (event) {
    case eDispatchTestEvent::WastedLook: policy.AfterSpin(false); break;
    case eDispatchTestEvent::PaidLook: policy.AfterSpin(true); break;
    case eDispatchTestEvent::QuickWake: policy.AfterSleep(kDispatchTestQuick); break;
    case eDispatchTestEvent::SlowWake: policy.AfterSleep(kDispatchTestTick); break;
    }
}

} // namespace

TEST(DispatchSpinPolicyTest, LooksAgainOnlyWhileLooksHaveLatelyPaid)
{
    using E = eDispatchTestEvent;
    const sDispatchTestCase cases[] = {
        {"a fresh thread looks again", {}, true},
        {"one wasted look leaves it looking", {E::WastedLook}, true},
        {"two wasted looks in a row stop it", {E::WastedLook, E::WastedLook}, false},
        {"a paid look between wasted ones keeps it", {E::WastedLook, E::PaidLook, E::WastedLook}, true},
        {"slow wake-ups never bring it back",
         {E::WastedLook, E::WastedLook, E::SlowWake, E::SlowWake, E::SlowWake, E::SlowWake, E::SlowWake},
         false},
        {"three quick wake-ups are not yet enough",
         {E::WastedLook, E::WastedLook, E::QuickWake, E::QuickWake, E::QuickWake},
         false},
        {"four quick wake-ups bring it back",
         {E::WastedLook, E::WastedLook, E::QuickWake, E::QuickWake, E::QuickWake, E::QuickWake},
         true},
    };
    for (const sDispatchTestCase& test : cases) {
        cDispatchSpinPolicy policy;
        for (E event : test.mEvents)
            DispatchTestApply(policy, event);
        EXPECT_EQ(policy.ShouldSpin(), test.mSpinsAfter) << test.mName;
    }

    // The edge of a quick wake-up.
    cDispatchSpinPolicy edge;
    edge.AfterSpin(false);
    edge.AfterSpin(false);
    const int before = edge.Score();
    edge.AfterSleep(cDispatchSpinPolicy::kQuickWake);
    EXPECT_EQ(edge.Score(), before);
    edge.AfterSleep(cDispatchSpinPolicy::kQuickWake - 1ns);
    EXPECT_EQ(edge.Score(), before + 1);
}

// At rest the dispatch thread wakes for a tick or a meter block every few
// milliseconds, now and then for one that came right after the last: it looks
// again at most once in every four such quick wake-ups. In a stream of round
// trips every reply comes quickly: after at most four it looks again every
// time, and every look pays.
TEST(DispatchSpinPolicyTest, AtRestItSleepsAndInRoundTripsItLooks)
{
    cDispatchSpinPolicy rest;
    int looks = 0;
    constexpr int kCycles = 400;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        for (int wake = 0; wake < 3; ++wake) {
            if (rest.ShouldSpin()) {
                ++looks;
                rest.AfterSpin(false);
            }
            // A tick, then two blocks of a burst, one of them right after its forerunner.
            rest.AfterSleep(wake == 2 ? kDispatchTestQuick : kDispatchTestTick);
        }
    }
    EXPECT_LE(looks, 2 + kCycles / 4);

    cDispatchSpinPolicy trips = rest;
    int sleeps = 0;
    for (int trip = 0; trip < 100; ++trip) {
        if (trips.ShouldSpin()) {
            trips.AfterSpin(true);
        } else {
            ++sleeps;
            trips.AfterSleep(kDispatchTestQuick);
        }
    }
    EXPECT_LE(sleeps, cDispatchSpinPolicy::kThreshold);
    EXPECT_TRUE(trips.ShouldSpin());
}
