// A storm of malformed messages from a peer over the touch screen's managers:
// a few objects of every class the manager holder makes once the mix rack has
// answered are sent every method they might handle, cut short, padded and
// filled with noise and edge values. Whatever a surface or a rack sends must
// be refused or clamped with a logged error: never a crash or a hang.
#include "UIManagers/CompleteHolderFixture.h"
#include "support/PeerMessageStorm.h"

namespace {

class PeerMessageStormTest : public tPeerMessageStormTest<cCompleteHolderFixture>
{
};

TEST_F(PeerMessageStormTest, EveryClassOfTheTouchScreenManagersSurvivesEveryMethodAtEveryLength)
{
    MakeCompleteHolder();
    // About 780 objects of 30 classes (most of them the sockets' switches):
    // five of each keep the storm within its time under the sanitizers.
    const sStormed stormed = StormEveryClass(5);
    EXPECT_GT(stormed.mTargets, 35u);
    EXPECT_GT(stormed.mSent, 100000);
}

} // namespace
