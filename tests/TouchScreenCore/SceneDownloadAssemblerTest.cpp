// A scene download put back together from a peer's replies: the header kept
// to its length, a length reply cut short refused, and data past the
// announced length cut, however the peer sends it.
#include "KRX/TouchScreen/Forms/Scenes/SceneDownloadAssembler.h"
#include "QZNet/Core/QZNetMessage.h"
#include "support/QZTestFixture.h"

#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

class SceneDownloadAssemblerTest : public cQZNetTest
{
protected:
    cSceneDownloadAssembler::eStep Take(const tBytes& bytes)
    {
        cQZNetMessage message;
        message.SetData(bytes.data(), UWORD(bytes.size()));
        return mScene.Take(message, "Test Receiver");
    }
    // The header and recall filter replies, then the length.
    cSceneDownloadAssembler::eStep Announce(const tBytes& header, ULONG length)
    {
        mScene.Start();
        EXPECT_EQ(Take(header), cSceneDownloadAssembler::STEP_MORE);
        EXPECT_EQ(Take(tBytes(3302, 0)), cSceneDownloadAssembler::STEP_MORE);
        return Take({UBYTE(length >> 24), UBYTE(length >> 16), UBYTE(length >> 8), UBYTE(length)});
    }

    cSceneDownloadAssembler mScene;
};

TEST_F(SceneDownloadAssemblerTest, AChunkPastTheAnnouncedLengthIsCut)
{
    tBytes header(400, 'h');
    ASSERT_EQ(Announce(header, 10), cSceneDownloadAssembler::STEP_MORE);
    EXPECT_EQ(mScene.GetHeader(), QByteArray(328, 'h'));
    EXPECT_EQ(Take({1, 2, 3, 4, 5, 6}), cSceneDownloadAssembler::STEP_MORE);
    EXPECT_EQ(Take({7, 8, 9, 10, 11, 12, 13}), cSceneDownloadAssembler::STEP_COMPLETE);
    EXPECT_EQ(mScene.GetData(), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10));
}

TEST_F(SceneDownloadAssemblerTest, ALengthReplyCutShortIsRefused)
{
    mScene.Start();
    Take(tBytes(328, 0));
    Take(tBytes(3302, 0));
    ExpectError("Message too short");
    EXPECT_EQ(Take({0, 0, 1}), cSceneDownloadAssembler::STEP_REFUSED);
    EXPECT_TRUE(mScene.GetData().isEmpty());
    // Exactly the most there may be is taken.
    EXPECT_EQ(Announce(tBytes(328, 0), cSceneDownloadAssembler::kMaxSceneData), cSceneDownloadAssembler::STEP_MORE);
}

} // namespace
