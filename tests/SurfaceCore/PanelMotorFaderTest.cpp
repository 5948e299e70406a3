/*
 * Drives the motor fader boards and the calibration manager through the objects they register, the
 * way a remote writer would. Start builds one board per bank on a shared storage image and then a
 * manager that asks the fixture itself for the boards. Writes go out by object name and are pumped
 * at once; the results are read from the boards directly or from a listener linked to an object's
 * parameter. The tests cover defaults, restart from a damaged image, move and sent flags,
 * calibration, cancelling, and board changes reported on a tick.
 */
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/Panel/FaderCalibrationManager.h"
#include "KRX/Surface/Core/Panel/MotorFaderUSBDriver.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QFile>

#include <memory>
#include <string>

namespace {
typedef std::vector<UBYTE> tFaderRecord;
// Byte 0 holds the +10 dB point and byte 1 the 0 dB point: the tests below set them to 0xF0 and
// 0x90 and find them at those places.
const tFaderRecord kMotorFaderDefaultRecord = {0xFF, 0xC4, 0xC4, 0x7C, 0x7C, 0x3E, 0x3E, 0x00};
} // namespace

// The fixture is also the calibration host, so the manager reaches the boards through
// GetMotorFaderUSBDrivers and needs no surface root.
class PanelMotorFaderTest : public cQZNetTest, public cFaderCalibrationHost
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mWriter = std::make_unique<cProbeNetObject>("Fader Writer");
        mListener = std::make_unique<cProbeNetObject>("Fader Listener", 2);
    }
    void DestroyObjects() override
    {
        // The manager obtains raw board pointers from this host and the boards were built on a
        // reference to the storage, so the users go before what they use.
        mManager.reset();
        mBoards.clear();
        mStorage.reset();
        mWriter.reset();
        mListener.reset();
    }
    // One board per bank of the model, on one image, as the surface root makes them.
    void Start(eUnitType type)
    {
        // A test may call Start twice. The old manager and boards must be gone before the storage
        // they refer to is replaced.
        mManager.reset();
        mBoards.clear();
        // The image lies in the test's temporary folder under a fixed name, so a second Start in
        // the same test finds what the first one stored.
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x2000, false, true);
        cSurfaceHardwareDiscoveryBase hardware;
        hardware.SetUnitType(type);
        // The order of the bank list fixes the indexes in mBoards, and strip numbers run on across
        // the banks.
        for (eBank bank : hardware.GetBankList())
            mBoards.emplace_back(new cMotorFaderUSBDriver(hardware, nullptr, *mStorage, bank));
        mManager = std::make_unique<cFaderCalibrationManager>(this);
        LinkAll();
        Tick();
    }
    std::vector<cMotorFaderUSBDriver*> GetMotorFaderUSBDrivers() override
    {
        // The pointers stay owned by mBoards and are valid until it is cleared.
        mBoardsAsked++;
        std::vector<cMotorFaderUSBDriver*> boards;
        for (auto& board : mBoards)
            boards.push_back(board.get());
        return boards;
    }
    void Write(const std::string& name, UWORD method, const std::vector<UBYTE>& data)
    {
        cNetObject* object = gRegistryRouter->FindObjectByName(name.c_str());
        // A failed ASSERT leaves just this helper; the calling test goes on with the write not
        // sent.
        ASSERT_NE(object, nullptr) << name;
        mWriter->Send(LOCAL_CONNECTION, object->GetHandle(), method, data);
        Pump();
    }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::unique_ptr<cMotorFaderUSBDriver>> mBoards;
    std::unique_ptr<cFaderCalibrationManager> mManager;
    std::unique_ptr<cProbeNetObject> mWriter, mListener;
    int mBoardsAsked = 0;
};

TEST_F(PanelMotorFaderTest, FadersAreNamedByStripAndStartWithDefaultRecords)
{
    Start(eUnitTypeLindaroSurface);
    ASSERT_EQ(mBoards.size(), 3u);
    // Twelve faders, then eight, leave eight for the third board to reach strip 28. Strip 13 is
    // therefore fader 0 of mBoards[1].
    EXPECT_EQ(mBoards[0]->GetNumberOfFaders(), 12);
    EXPECT_EQ(mBoards[1]->GetNumberOfFaders(), 8);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Control Surface Motor Fader 13"), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Control Surface Motor Fader 28"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Control Surface Motor Fader 29"), nullptr);
    for (auto& board : mBoards)
        for (UBYTE f = 0; f < board->GetNumberOfFaders(); ++f)
            EXPECT_EQ(board->GetCalibrationRecord(f), kMotorFaderDefaultRecord);
    EXPECT_EQ(mBoards[0]->GetKp(), 4);
    EXPECT_EQ(mBoards[0]->GetD128Numerator(), 220u);

    // A record survives a restart; a broken guard word resets only that board's block.
    mBoards[0]->SetFaderCalibrationPoint(eFaderCalibration0dB, 3, 0x90);
    mBoards[2]->SetFaderCalibrationPoint(eFaderCalibrationMinusInf, 0, 0x05);
    // Everything that uses the image is released first, so that the file can be changed between
    // the two runs.
    mManager.reset();
    mBoards.clear();
    mStorage.reset();
    {
        QFile image(TempPath() + "/Surface SRAM");
        ASSERT_TRUE(image.open(QIODevice::ReadWrite));
        // One board's block takes 8 + 256 + 8 = 272 bytes. The third block starts at 544 and its
        // closing guard at 544 + 264 = 808.
        image.seek(2 * (8 + 256 + 8) + 8 + 256); // the right board's last guard word
        // The length is given because a plain C string would end at its first zero byte and
        // nothing would be written.
        image.write("\0\0", 2);
    }
    Start(eUnitTypeLindaroSurface);
    // The first board keeps its 0x90, while the third loses its 0x05 with the rest of its block.
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(3), (tFaderRecord{0xFF, 0x90, 0xC4, 0x7C, 0x7C, 0x3E, 0x3E, 0x00}));
    EXPECT_EQ(mBoards[2]->GetCalibrationRecord(0), kMotorFaderDefaultRecord);
}

TEST_F(PanelMotorFaderTest, WrittenValuesMoveTheFader)
{
    Start(eUnitTypeKestrowSurface);
    cMotorFaderUSBDriver& right = *mBoards[1];
    // With twelve faders on the first board, strip 14 is fader 1 of the second. The board keeps
    // the low byte of the value: 0x012C becomes 0x2C, which is 44.
    Write("Control Surface Motor Fader 14", 0x1000, {0x01, 0x2C}); // 300
    EXPECT_EQ(right.GetMotorFaderScaleValue(1), 44);
    EXPECT_TRUE(right.GetMotorFaderMoveFlag(1));
    EXPECT_FALSE(right.GetMotorFaderMoveFlag(0));
    EXPECT_EQ(right.GetMotorFaderScaleValue(8), 0); // beyond the bank

    // A transfer carries the move flags, not while the surface is locked.
    right.SetKick(true);
    // The locked attempt must not use up the pending move: the same move still goes out with the
    // first setup after unlocking, and the setup after that has nothing to send.
    right.SetSurfaceLock(true);
    EXPECT_FALSE(right.USBSetup());
    right.SetSurfaceLock(false);
    EXPECT_TRUE(right.USBSetup());
    EXPECT_TRUE(right.GetMotorFaderMoveSentFlag(1));
    EXPECT_FALSE(right.USBSetup());
    // Unlocking flags every fader, also those the bank does not have.
    for (UBYTE f = 0; f < 8; ++f)
        EXPECT_TRUE(right.GetMotorFaderMoveFlag(f)) << int(f);
    cMotorFaderUSBDriver::sMoveFlags all;
    right.SetSurfaceLock(true);
    right.SetSurfaceLock(false);
    EXPECT_FALSE(right.GetMotorFaderMotionFlag(31, &all));

    // A new value withdraws the sent mark, as does raising the move flag again below. Clearing the
    // move flag leaves the mark alone, so a finished move still counts as sent.
    right.SetMotorFaderScaleValue(2, 200);
    EXPECT_FALSE(right.GetMotorFaderMoveSentFlag(2));
    right.SetMotorFaderMoveSentFlag(2, true);
    right.SetMotorFaderMoveFlag(2, false);
    EXPECT_TRUE(right.GetMotorFaderMoveSentFlag(2));
    right.SetMotorFaderMoveFlag(2, true);
    EXPECT_FALSE(right.GetMotorFaderMoveSentFlag(2));
}

TEST_F(PanelMotorFaderTest, CalibrationRecordsEveryPointOnEveryBoard)
{
    Start(eUnitTypeKestrowSurface);
    // Values unlike the defaults let the test tell old positions (0xF0, 0xC0) from default ones
    // (0xFF, 0xC4).
    mBoards[0]->SetFaderCalibrationPoint(eFaderCalibrationPlus10dB, 0, 0xF0);
    mBoards[0]->SetFaderCalibrationPoint(eFaderCalibration0dB, 0, 0xC0);
    // The manager reports each point it is given on 0x1004; the link brings that number to the
    // listener.
    CreateAssignmentsUtility(cFaderCalibrationManager::kObjectName, 0x1004, "Fader Listener", 0x1000, false, 0, 0);
    LinkAll();

    // Method 0x1000 starts the calibration, 0x1003 records a point, 0x1002 finishes and 0x1001
    // cancels.
    Write(cFaderCalibrationManager::kObjectName, 0x1000, {});
    EXPECT_TRUE(mBoards[0]->IsCalibrating());
    EXPECT_TRUE(mBoards[1]->IsCalibrating());
    // Every fader is sent to its old top position; the stored record is the default meanwhile.
    EXPECT_EQ(mBoards[0]->GetMotorFaderCalibrationScaleValue(0), 0xF0);
    EXPECT_TRUE(mBoards[0]->GetMotorFaderCalibrationMoveFlag(0));
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(0), kMotorFaderDefaultRecord);

    // Point 0 records where the faders were sent and moves them to the old 0 dB position.
    Write(cFaderCalibrationManager::kObjectName, 0x1003, {0});
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(0)[0], 0xF0);
    EXPECT_EQ(mBoards[0]->GetMotorFaderCalibrationScaleValue(0), 0xC0);
    // This board was never adjusted, so its next target is the default 0 dB position.
    EXPECT_EQ(mBoards[1]->GetMotorFaderCalibrationScaleValue(7), 0xC4);
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1000), std::vector<tFaderRecord>{{0}});
    for (UBYTE point = 1; point <= 4; ++point)
        Write(cFaderCalibrationManager::kObjectName, 0x1003, {point});
    // No fader was moved by hand, so recording all five points rebuilds the old record: 0xF0 and
    // 0xC0, then defaults.
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(0), (tFaderRecord{0xF0, 0xC0, 0xC4, 0x7C, 0x7C, 0x3E, 0x3E, 0x00}));
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1000).size(), 5u);

    // A point outside 0 to 4 is echoed and changes nothing.
    Write(cFaderCalibrationManager::kObjectName, 0x1003, {9});
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1000).back(), tFaderRecord{9});
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(0), (tFaderRecord{0xF0, 0xC0, 0xC4, 0x7C, 0x7C, 0x3E, 0x3E, 0x00}));

    // The move flag is cleared by hand so that finishing has to raise it again; the value 77 is
    // kept and the fader is sent back to it.
    mBoards[0]->SetMotorFaderScaleValue(5, 77);
    mBoards[0]->SetMotorFaderMoveFlag(5, false);
    Write(cFaderCalibrationManager::kObjectName, 0x1002, {});
    EXPECT_FALSE(mBoards[0]->IsCalibrating());
    EXPECT_TRUE(mBoards[0]->GetMotorFaderMoveFlag(5));
    EXPECT_EQ(mBoards[0]->GetMotorFaderScaleValue(5), 77);
}

TEST_F(PanelMotorFaderTest, CancelRestoresTheOldRecords)
{
    Start(eUnitTypeMavrelSurface);
    mBoards[2]->SetFaderCalibrationPoint(eFaderCalibrationGEQLine, 11, 0x70);
    const tFaderRecord before = mBoards[2]->GetCalibrationRecord(11);
    CreateAssignmentsUtility(cFaderCalibrationManager::kObjectName, 0x1004, "Fader Listener", 0x1000, false, 0, 0);
    LinkAll();
    Write(cFaderCalibrationManager::kObjectName, 0x1000, {});
    // One recorded point makes the stored records differ from the old ones, so there is something
    // for the cancel to undo.
    Write(cFaderCalibrationManager::kObjectName, 0x1003, {0});
    mListener->ClearReceived();
    Write(cFaderCalibrationManager::kObjectName, 0x1001, {});
    EXPECT_EQ(mBoards[2]->GetCalibrationRecord(11), before);
    EXPECT_TRUE(mListener->DataReceivedWithMethod(0x1000).empty());
    // Finishing after a cancel must not store anything either, yet it still sends the faders back
    // to their values.
    Write(cFaderCalibrationManager::kObjectName, 0x1002, {});
    EXPECT_EQ(mBoards[2]->GetCalibrationRecord(11), before);
    EXPECT_TRUE(mBoards[2]->GetMotorFaderMoveFlag(11));

    // The log prints methods in decimal: 4099 is 0x1003 without its point byte, and 4101 is
    // 0x1005.
    ExpectError("Message too short: \"Fader Calibration Manager\" Method: 4099");
    Write(cFaderCalibrationManager::kObjectName, 0x1003, {});
    ExpectError("Unknown Method: 4101");
    Write(cFaderCalibrationManager::kObjectName, 0x1005, {});
}

TEST_F(PanelMotorFaderTest, ABoardMoveReachesItsObjectOnTheNextTick)
{
    // Counted before the boards exist, so the comparison shows what Start adds.
    const size_t polled = gRegistryRouter->GetTickPolledCount();
    Start(eUnitTypeLindaroSurface);
    EXPECT_EQ(gRegistryRouter->GetTickPolledCount(), polled) << "no fader of the boards is polled";
    CreateAssignmentsUtility("Control Surface Motor Fader 14", 0x1000, "Fader Listener", 0x1000, false, 0, 0);
    LinkAll();
    Tick();
    // Drops what linking and the first tick delivered, so that the counts below cover the board's
    // own move alone.
    mListener->ClearReceived();
    // Set by the board itself (calibration ends), not through the object.
    mBoards[1]->SetMotorFaderScaleValue(1, 0x4D);
    Tick();
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0x00, 0x4D}}));
    // Further ticks must not repeat an unchanged value.
    Tick(2);
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1000).size(), 1u);
}
