/*
 * Drives a four-channel name and colour manager through direct calls and through network messages,
 * with probe objects standing in for screens, surfaces and scenes. The manager keeps its values in
 * a storage image on disk, so reopening both acts as a restart. Methods 0x1000 to 0x1003 carry the
 * names and 0x1004 to 0x1007 the colours; a probe linked to them records what the manager sends
 * out. Whole-state messages use a status block that tests read, edit and send back.
 */
#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

class NameColourManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        Open();
    }
    void TearDown() override
    {
        // The storage goes last because the manager was built on a reference to it.
        cQZNetTest::TearDown();
        mStorage.reset();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mProbes.clear();
    }
    // Also serves as a restart: the manager goes before the storage it uses, and the old storage
    // is closed before the same file is opened again. Without the clear flag the image keeps its
    // values.
    void Open()
    {
        mManager.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Audio Core SRAM", 0x4000, false, true);
        mManager = std::make_unique<cNameColourManager>("Monitor Channel Name Colour Manager", 4, eLCDBacklightRed, "",
                                                        *mStorage, 1);
    }
    cProbeNetObject* Probe(const char* name, UWORD parameters = 8)
    {
        mProbes.push_back(std::make_unique<cProbeNetObject>(name, parameters));
        // The vector owns the probe through a pointer, so the address handed out stays good when
        // later probes make the vector grow.
        return mProbes.back().get();
    }
    // Links every parameter of the manager to the probe.
    void Listen(cProbeNetObject* probe)
    {
        // Eight methods, two for each of the four channels; this range has to follow the channel
        // count given in Open.
        for (UWORD m = 0x1000; m < 0x1008; ++m)
            CreateAssignmentsUtility(mManager->GetObjectName(), m, probe->GetObjectName(), m, false, 0, 0);
        Pump();
        // Drops whatever linking itself delivered, so a test sees only later changes.
        probe->ClearReceived();
    }
    tBytes Status()
    {
        cProbeNetObject* scene = Probe("Status Reader", 0);
        scene->Send(0, mManager->GetHandle(), M_ALL_GET_CURRENT_STORE);
        Pump();
        // at(0) throws when no reply came, which ends the test instead of reading a missing
        // message.
        return cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    }
    static std::vector<UWORD> Methods(const cProbeNetObject* probe)
    {
        std::vector<UWORD> out;
        for (const auto& m : probe->Received())
            if (m.mMethod >= 0x1000)
                out.push_back(m.mMethod);
        return out;
    }
    static void SetName(tBytes& status, int channel, const char* name)
    {
        // Clearing the whole 9-byte slot stops the end of a longer old name from showing. Channel
        // 1 starts at byte 1 + 9 = 10, and a name may have at most 8 characters so that its
        // closing zero survives.
        std::memset(&status[1 + 9 * channel], 0, 9);
        std::memcpy(&status[1 + 9 * channel], name, std::strlen(name));
    }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNameColourManager> mManager;
    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
};

} // namespace

TEST_F(NameColourManagerTest, FirstStartNumbersTheChannelsAndASecondStartKeepsWhatWasSet)
{
    EXPECT_EQ(mManager->GetNumberOfParameters(), 8);
    EXPECT_EQ(mManager->GetFirstColourMethod(), 0x1004);
    EXPECT_STREQ(mManager->GetChannelName(0), "1");
    EXPECT_STREQ(mManager->GetChannelName(3), "4");
    EXPECT_EQ(mManager->GetChannelColour(2), eLCDBacklightRed);

    mManager->SetChannelName(0, "Wedge");
    mManager->SetChannelColour(1, eLCDBacklightCyan);
    Open();
    EXPECT_STREQ(mManager->GetChannelName(0), "Wedge");
    EXPECT_EQ(mManager->GetChannelColour(1), eLCDBacklightCyan);

    const tBytes status = Status();
    // One version byte, four names of 9 bytes and four colour bytes: 1 + 36 + 4 = 41. Colours
    // therefore start at byte 37.
    ASSERT_EQ(status.size(), 41u);
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&status[1])), "Wedge");
    EXPECT_EQ(status[37 + 1], eLCDBacklightCyan);
}

TEST_F(NameColourManagerTest, LongNamesAreCutToEightCharactersAndRepeatsSendNothing)
{
    cProbeNetObject* screen = Probe("Screen");
    Listen(screen);
    mManager->SetChannelName(2, "Guitar Left");
    Pump();
    EXPECT_STREQ(mManager->GetChannelName(2), "Guitar L");
    ASSERT_EQ(Methods(screen), std::vector<UWORD>{0x1002});
    EXPECT_EQ(cProbeNetObject::Bytes(screen->Received().back()), (tBytes{'G', 'u', 'i', 't', 'a', 'r', ' ', 'L', 0}));

    // The comparison is made after cutting: this also becomes "Guitar L", so nothing is sent. The
    // colour is already red.
    mManager->SetChannelName(2, "Guitar Lx");
    mManager->SetChannelColour(2, eLCDBacklightRed);
    Pump();
    EXPECT_EQ(Methods(screen).size(), 1u);
}

TEST_F(NameColourManagerTest, PlainSetIgnoresTheRecallFilterAndSceneRecallHonoursIt)
{
    cProbeNetObject* screen = Probe("Screen");
    cProbeNetObject* scene = Probe("Scene", 0);
    Listen(screen);
    // Editing a copy of the current state leaves the untouched fields equal to what is stored, so
    // they cause no messages.
    tBytes status = Status();
    SetName(status, 1, "Bass");
    status[37 + 1] = eLCDBacklightGreen;
    SetName(status, 3, "Keys");

    mManager->SetChannelRecallFilter(1, true);
    // The filter holds back both the name and the colour of channel 1, while channel 3 is still
    // recalled.
    scene->Send(0, mManager->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    Pump();
    EXPECT_STREQ(mManager->GetChannelName(1), "2");
    EXPECT_STREQ(mManager->GetChannelName(3), "Keys");
    EXPECT_EQ(Methods(screen), std::vector<UWORD>{0x1003});

    screen->ClearReceived();
    // Channel 3 took its name from the first recall, so only channel 1 differs now.
    scene->Send(0, mManager->GetHandle(), M_ALL_SET_CURRENT_STORE, status);
    Pump();
    EXPECT_STREQ(mManager->GetChannelName(1), "Bass");
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{0x1001, 0x1005})) << "names first, only what changed";
    EXPECT_TRUE(mManager->GetChannelRecallFilter(1)) << "the filter is restored";

    screen->ClearReceived();
    scene->Send(0, mManager->GetHandle(), M_ALL_SET_CURRENT_STORE, status);
    Pump();
    EXPECT_TRUE(Methods(screen).empty());
}

TEST_F(NameColourManagerTest, BadStatusBlocksChangeNothing)
{
    cProbeNetObject* scene = Probe("Scene", 0);
    tBytes status = Status();
    SetName(status, 0, "Vox");
    status[0] = 2;
    ExpectError("Bad version number in NameColourManager message, Version = 2");
    scene->Send(0, mManager->GetHandle(), M_ALL_SET_CURRENT_STORE, status);
    Pump();
    status[0] = 1;
    // The 20 bytes left still hold all of channel 0's new name in bytes 1 to 9. That it stays "1"
    // shows the length is checked before anything is applied.
    status.resize(20);
    ExpectError("Message too short");
    scene->Send(0, mManager->GetHandle(), M_ALL_SET_CURRENT_STORE, status);
    Pump();
    EXPECT_STREQ(mManager->GetChannelName(0), "1");
}

TEST_F(NameColourManagerTest, ChannelsPastTheCountAreRefusedAndNeighboursKeepTheirValues)
{
    const std::string before = mManager->GetChannelName(3);
    ExpectError("SetChannelName - channel 4 out of range (4 channels)");
    mManager->SetChannelName(4, "Spill");
    ExpectError("StoreChannelColour - channel 200 out of range");
    mManager->StoreChannelColour(200, 7);
    ExpectError("GetChannelName - channel 9 out of range");
    EXPECT_STREQ(mManager->GetChannelName(9), "");
    EXPECT_EQ(mManager->GetChannelName(3), before);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mManager->GetChannelColour(UBYTE(i)), eLCDBacklightRed);

    // A filter set past the count is dropped, and reading one back gives false.
    mManager->SetChannelRecallFilter(200, true);
    EXPECT_FALSE(mManager->GetChannelRecallFilter(200));

    // Name and colour messages from a surface are stored and passed on as they come.
    cProbeNetObject* screen = Probe("Screen");
    cProbeNetObject* surface = Probe("Surface");
    Listen(screen);
    // The stored name is cut to eight characters here too, so the X is lost.
    surface->Send(0, mManager->GetHandle(), 0x1000, {'L', 'o', 'n', 'g', 'N', 'a', 'm', 'e', 'X', 0});
    surface->Send(0, mManager->GetHandle(), 0x1007, {eLCDBacklightWhite});
    Pump();
    EXPECT_STREQ(mManager->GetChannelName(0), "LongName");
    EXPECT_EQ(mManager->GetChannelColour(3), eLCDBacklightWhite);
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{0x1000, 0x1007}));

    ExpectError("Method undefined at this level");
    // The range ends at 0x1008, one past the last colour method.
    mManager->UpdateNewObject(0, screen->GetHandle(), 0x1000, 0x1008);
}
