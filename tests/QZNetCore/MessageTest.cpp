#include "support/QZTestFixture.h"

#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMessagePool.h"

class MessageTest : public cTraceTest {};

TEST_F(MessageTest, NewMessageHasHeaderDefaultsAndNoBuffer)
{
    cQZNetMessage message;
    EXPECT_EQ(message.mConnectionId, 0xFFFF);
    EXPECT_EQ(message.mDestination, 0xFFFF);
    EXPECT_EQ(message.mSource, 0);
    EXPECT_EQ(message.mMethod, 0);
    EXPECT_EQ(message.GetLength(), 0);
    EXPECT_EQ(message.GetCapacity(), 0);
    EXPECT_EQ(message.GetDataBuffer(), nullptr);
    message.SetLength(0);
    EXPECT_EQ(message.GetDataBuffer(), nullptr);
}
