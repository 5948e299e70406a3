// Transport keys as MIDI Machine Control, through the rack's MIDI manager to
// every MIDI port, with the device identifier following the MIDI channel.
#include "KRX/StageBox/Core/MIDI/MIDIMMCMediatorNetObj.h"

#include "StageBoxMIDITestSupport.h"

namespace {

class MIDIMMCMediatorTest : public cStageBoxMIDITest
{
protected:
    void SetUp() override
    {
        cStageBoxMIDITest::SetUp();
        mMediator = std::make_unique<cMIDIMMCMediatorNetObj>();
        CreateAssignmentsUtility("MIDI MMC Mediator", 0x1006, "MIDI Manager", 0x1001, false, 0, 0);
        CreateAssignmentsUtility("MIDI Manager", 0x1000, "MIDI MMC Mediator", 0x1007, false, 0, 255);
        mKeys = Probe("Transport Keys", 8);
        LinkAll();
        mPort->ClearReceived();
        mOther->ClearReceived();
    }
    void DestroyObjects() override
    {
        mMediator.reset();
        cStageBoxMIDITest::DestroyObjects();
    }
    void Key(UWORD method, UBYTE value)
    {
        mKeys->Send(0, mMediator->GetHandle(), method, {value});
        Pump();
    }

    std::unique_ptr<cMIDIMMCMediatorNetObj> mMediator;
    cProbeNetObject* mKeys = nullptr;
};

TEST_F(MIDIMMCMediatorTest, KeysSendTheirCommandsToEveryPort)
{
    struct sCase {
        UWORD method;
        UBYTE command;
    } cases[] = {{0x1000, 0x02}, {0x1001, 0x09}, {0x1002, 0x01}, {0x1003, 0x04}, {0x1004, 0x05}, {0x1005, 0x06}};
    for (const sCase& c : cases) {
        mPort->ClearReceived();
        mOther->ClearReceived();
        Key(c.method, 1);
        const tMIDI expected{0xF0, 0x7F, 0x00, 0x06, c.command, 0xF7};
        EXPECT_EQ(MIDIOut(mPort), expected) << c.method;
        EXPECT_EQ(MIDIOut(mOther), expected) << c.method;
        // Released: nothing sent.
        Key(c.method, 0);
        EXPECT_EQ(MIDIOut(mPort), expected) << c.method;
    }
}

TEST_F(MIDIMMCMediatorTest, DeviceIdFollowsTheMIDIChannel)
{
    mKeys->Send(0, mManager->GetHandle(), 0x1000, {5});
    Pump();
    EXPECT_EQ(mMediator->GetDeviceId(), 5);
    Key(0x1002, 1);
    EXPECT_EQ(MIDIOut(mPort), (tMIDI{0xF0, 0x7F, 0x05, 0x06, 0x01, 0xF7}));

    ExpectError("MIDI Channel Out of range");
    mKeys->Send(0, mMediator->GetHandle(), 0x1007, {16});
    ExpectError("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!");
    mKeys->Send(0, mMediator->GetHandle(), 0x1006, {0xF0, 0xF7});
    Pump();
    EXPECT_EQ(mMediator->GetDeviceId(), 0);
}

} // namespace
