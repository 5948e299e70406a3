/*
 * Checks an input whose parameters have fixed values. A probe subscribes to them, reads the values
 * and then tries to change them. A different value is answered with the fixed one, an equal value
 * gets no answer, and a message that is too short is refused with an error.
 */
#include "KRX/KRXCommon/Hardware/ZerodBInput.h"

#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <vector>

namespace {

class ZerodBInputTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mInput.reset(new cZerodBInput("Zero dB Mic-Pre"));
        mProbe.reset(new cProbeNetObject("Probe", 0, true));
    }
    void DestroyObjects() override
    {
        mProbe.reset();
        mInput.reset();
    }

    // Subscribes the probe to a parameter of the input, asking for its value now.
    void Subscribe(UWORD parameter, UWORD destinationMethod)
    {
        const UWORD handle = mProbe->GetHandle();
        // Handle, destination method and parameter are sent high byte first, so parameter 4096
        // becomes 0x10, 0x00. The closing 1 asks for the current value at once.
        mProbe->Send(0, mInput->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                     {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(destinationMethod >> 8), UBYTE(destinationMethod),
                      UBYTE(parameter >> 8), UBYTE(parameter), 0, 1});
        Pump();
    }

    // Gives an empty vector when nothing arrived, so a missing answer fails the comparison instead
    // of reading from an empty list.
    std::vector<UBYTE> Last(UWORD method)
    {
        const auto received = mProbe->ReceivedWithMethod(method);
        return received.empty() ? std::vector<UBYTE>() : cProbeNetObject::Bytes(received.back());
    }

    std::unique_ptr<cZerodBInput> mInput;
    std::unique_ptr<cProbeNetObject> mProbe;
};

} // namespace

TEST_F(ZerodBInputTest, SyncAnswersTheFixedValues)
{
    EXPECT_STREQ(mInput->GetObjectName(), "Zero dB Mic-Pre");
    // A separate destination method for each parameter lets the answers be told apart.
    Subscribe(4096, 0x2000);
    Subscribe(4097, 0x2001);
    Subscribe(4098, 0x2002);
    Subscribe(4099, 0x2003);
    Subscribe(4100, 0x2004);
    EXPECT_EQ(Last(0x2000), (std::vector<UBYTE>{0x94, 0x00}));
    EXPECT_EQ(Last(0x2001), (std::vector<UBYTE>{0}));
    EXPECT_EQ(Last(0x2002), (std::vector<UBYTE>{1}));
    EXPECT_EQ(Last(0x2003), (std::vector<UBYTE>{0x80, 0x00}));
    EXPECT_EQ(Last(0x2004), (std::vector<UBYTE>{0x00, 0x00}));
}

TEST_F(ZerodBInputTest, AChangeIsPushedBackAndTheFixedValueIgnored)
{
    Subscribe(4096, 0x2000);
    Subscribe(4098, 0x2002);
    // Removes the answers to the subscriptions, so the count below covers just the value pushed
    // back.
    mProbe->ClearReceived();

    mProbe->Send(0, mInput->GetHandle(), 4096, {0x90, 0x00});
    Pump();
    ASSERT_EQ(mProbe->ReceivedWithMethod(0x2000).size(), 1u);
    EXPECT_EQ(Last(0x2000), (std::vector<UBYTE>{0x94, 0x00}));

    mProbe->ClearReceived();
    mProbe->Send(0, mInput->GetHandle(), 4096, {0x94, 0x00});
    mProbe->Send(0, mInput->GetHandle(), 4098, {1});
    Pump();
    EXPECT_TRUE(mProbe->Received().empty());

    mProbe->Send(0, mInput->GetHandle(), 4098, {0});
    Pump();
    EXPECT_EQ(Last(0x2002), (std::vector<UBYTE>{1}));
}

TEST_F(ZerodBInputTest, ShortChangesAreRefused)
{
    Subscribe(4096, 0x2000);
    mProbe->ClearReceived();
    ExpectError("Message too short: \"Zero dB Mic-Pre\"");
    // This parameter takes two bytes, as its answers show, and one is sent.
    mProbe->Send(0, mInput->GetHandle(), 4096, {0x90});
    Pump();
    EXPECT_TRUE(mProbe->Received().empty());
}
