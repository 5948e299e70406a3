/*
 * Covers three startup services: choosing the console model from a setting, mirroring the rack's
 * preamp options per input, and restoring the surface's user. The last two run against probes that
 * play the rack's managers and a recording root that keeps the calls it gets as strings. Probe
 * values set before LinkAll arrive as the first synchronisation. User tests go through Start,
 * which can be run again to act as a restart on the same image file.
 */
#include "SurfaceServicesRecorder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/Identity/SurfaceUserIdentification.h"
#include "KRX/Surface/Core/Root/PreAmpOptionDiscovery.h"
#include "KRX/Surface/Core/Root/SurfaceHardwareDiscovery.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "KRX/KRXCommon/SettingsKeys.h"

#include <QFile>
#include <QSettings>

#include <memory>
#include <string>

class SurfaceHardwareDiscoveryTest : public cTraceTest
{
};

TEST_F(SurfaceHardwareDiscoveryTest, ConsoleIDSettingChoosesTheModel)
{
    struct sCase {
        QVariant mSetting; // invalid: the setting is absent
        eUnitType mType;
        int mBanks;
        int mStrips;
        int mMiddleStrips;
        int mRightOffset;
        int mRightStrips;
    };
    // The left bank has 12 strips in every case, so the right offset is 12 plus the middle strips:
    // 12 + 8 = 20, then 12 + 12 = 24. An absent setting, an unparsable one and 3 all give the
    // two-bank model.
    const sCase cases[] = {
        {QVariant(), eUnitTypeKestrowSurface, 2, 20, 0, 12, 8},
        {QVariant(3), eUnitTypeKestrowSurface, 2, 20, 0, 12, 8},
        {QVariant(QStringLiteral("not a number")), eUnitTypeKestrowSurface, 2, 20, 0, 12, 8},
        {QVariant(9), eUnitTypeLindaroSurface, 3, 28, 8, 20, 8},
        {QVariant(10), eUnitTypeMavrelSurface, 3, 36, 12, 24, 12},
    };
    for (const sCase& c : cases) {
        QSettings settings;
        // The absent case has to remove the key, or a value left by an earlier run would choose
        // the model.
        if (c.mSetting.isValid())
            settings.setValue(SETTING_CONSOLE_ID, c.mSetting);
        else
            settings.remove(SETTING_CONSOLE_ID);
        settings.sync();

        cSurfaceHardwareDiscovery discovery(nullptr);
        const std::string label = c.mSetting.toString().toStdString();
        EXPECT_EQ(discovery.GetUnitType(), c.mType) << label;
        EXPECT_EQ(discovery.GetNumberOfBanks(), c.mBanks) << label;
        EXPECT_EQ(discovery.GetTotalNumberOfStrips(), c.mStrips) << label;
        EXPECT_EQ(discovery.GetNumberOfStripsForBank(eBankMiddle), c.mMiddleStrips) << label;
        EXPECT_EQ(discovery.GetStripOffsetForBank(eBankRight), c.mRightOffset) << label;
        EXPECT_EQ(discovery.GetNumberOfStripsForBank(eBankRight), c.mRightStrips) << label;
        EXPECT_EQ(discovery.GetBankList().size(), c.mBanks) << label;
        EXPECT_EQ(discovery.GetBankList().back(), eBankRight) << label;
        EXPECT_EQ(discovery.GetNumberOfSoftKeys(), 26);
        // No board answers in the editor.
        EXPECT_FALSE(discovery.HasUSBAnswered());
    }
}

class PreAmpOptionDiscoveryTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        mDiscovery.reset();
        mRackManager.reset();
        mListener.reset();
    }

    cRecordingSurfaceRoot mRoot;
    std::unique_ptr<cProbeNetObject> mRackManager, mListener;
    std::unique_ptr<cPreAmpOptionDiscovery> mDiscovery;
};

TEST_F(PreAmpOptionDiscoveryTest, MirrorsTheRackFlagsPerInput)
{
    mRackManager = std::make_unique<cProbeNetObject>("PreAmp Option Manager", 128);
    // Parameter 0x1000 + n belongs to input n, so this clears input 5, and input 127 is 0x107F.
    mRackManager->SetParameter(0x1005, {0}, false);
    mListener = std::make_unique<cProbeNetObject>("Option Listener", 1);
    mDiscovery = std::make_unique<cPreAmpOptionDiscovery>("", &mRoot);
    AllowError("UpdateNewObject needs overloading"); // the stand-in answers only what it was given
    CreateAssignmentsUtility(cPreAmpOptionDiscovery::kObjectName, 0x107F, "Option Listener", 0x1000, false, 0, 0);
    LinkAll();

    // The synchronised value arrived for input 5; the others keep their start value.
    EXPECT_FALSE(mDiscovery->GetInputPreAmpTrimOnSurface(5));
    // Inputs start as true, while numbers past 127 read false.
    EXPECT_TRUE(mDiscovery->GetInputPreAmpTrimOnSurface(127));
    EXPECT_FALSE(mDiscovery->GetInputPreAmpTrimOnSurface(128));
    EXPECT_FALSE(mDiscovery->GetInputPreAmpTrimOnSurface(255));
    EXPECT_EQ(mRoot.mCalls, std::vector<std::string>{"preamp 5"});

    mRackManager->SetParameter(0x107F, {0}, true);
    Pump();
    EXPECT_FALSE(mDiscovery->GetInputPreAmpTrimOnSurface(127));
    EXPECT_EQ(mRoot.mCalls.back(), "preamp 127");
    // The surface's object passes the flag on under the same parameter number, so a listener
    // linked to it hears the change too.
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>{{0}});

    ExpectError("Message too short: \"PreAmp Option Discovery\" Method: 4223");
    mRackManager->SetParameter(0x107F, {}, true);
    Pump();
    // Method 4223 is 0x107F. A message without its byte changes nothing, so the root still has two
    // calls.
    EXPECT_EQ(mRoot.mCalls.size(), 2u);
}

namespace {
// Packs a profile in the form the rack sends it. A hash other than BLANK_PASSWORD_HASH counts as a
// password, and scene 0xFFFF stands for no login scene.
std::vector<UBYTE> SurfaceUserProfileBytes(const char* name, bool active, bool blankPassword, UWORD scene)
{
    cUserProfile profile;
    profile.SetName(name);
    profile.SetActive(active);
    profile.SetPasswordHash(blankPassword ? BLANK_PASSWORD_HASH : 0x12345678);
    profile.SetSceneToRecall(scene);
    cQZNetMessage message;
    cUserProfile::PackQZNetMessage(profile, message);
    return cProbeNetObject::Bytes(message);
}
} // namespace

class SurfaceUserIdentificationTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mRack = std::make_unique<cProbeNetObject>("User Profile Manager", 10);
        mSceneManager = std::make_unique<cProbeNetObject>("Surface Scene Manager", 1);
        // Ten inactive users fill the list; a test overwrites the ones it needs before Start,
        // which brings them across.
        for (int i = 0; i < 10; ++i)
            mRack->SetParameter(static_cast<UWORD>(0x1000 + i), SurfaceUserProfileBytes("Nobody", false, true, 0xFFFF),
                                false);
    }
    void DestroyObjects() override
    {
        mUsers.reset();
        mStorage.reset();
        mRack.reset();
        mSceneManager.reset();
    }
    // A start of the surface on the image file; a neighbour block is taken first.
    void Start()
    {
        mUsers.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x1000, false, true);
        // Taken first, so the user block lies behind it in the image. The pointer is renewed on
        // every start, since the old one belongs to the manager just replaced.
        mNeighbour = mStorage->Allocate<ULONG>();
        mUsers = std::make_unique<cSurfaceUserIdentification>(&mRoot, *mStorage);
        mUsers->Init();
        LinkAll();
    }

    cRecordingSurfaceRoot mRoot;
    std::unique_ptr<cProbeNetObject> mRack, mSceneManager;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceUserIdentification> mUsers;
    ULONG* mNeighbour = nullptr;
};

TEST_F(SurfaceUserIdentificationTest, SavedUserWithoutPasswordLogsInAndRecallsTheScene)
{
    mRack->SetParameter(0x1000, SurfaceUserProfileBytes("Engineer", true, true, 42), false);
    Start();
    EXPECT_EQ(mUsers->GetObjectName(), std::string("Surface User Identification"));
    EXPECT_EQ(mUsers->GetNumberOfParameters(), 14);
    // A fresh image has user 0 saved, who is active with a blank password here and so is logged in
    // without a login message.
    EXPECT_EQ(mUsers->GetCurrentUserID(), 0);
    EXPECT_EQ(mRoot.mCalls, (std::vector<std::string>{"lock", "user changed", "unlock"}));
    EXPECT_EQ(mSceneManager->DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>{Word(42)});
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Engineer logged in"), 1);
}

TEST_F(SurfaceUserIdentificationTest, PasswordKeepsTheSurfaceLockedUntilALogin)
{
    mRack->SetParameter(0x1000, SurfaceUserProfileBytes("Owner", true, false, 7), false);
    mRack->SetParameter(0x1002, SurfaceUserProfileBytes("Guest", true, false, 0xFFFF), false);
    Start();
    // Saved user 0 has a password this time, so the start stops after the lock and no user is set.
    EXPECT_EQ(mUsers->GetCurrentUserID(), cUserIdentification::kNoUser);
    EXPECT_EQ(mRoot.mCalls, std::vector<std::string>{"lock"});
    EXPECT_FALSE(mUsers->GetCurrentUserPermission(eUP_InputPreamp));

    // A login of a user without a login scene: no recall, but the update.
    cProbeNetObject login("Login Screen");
    // The word names the profile by number: 2 is the Guest set up at 0x1002.
    login.Send(LOCAL_CONNECTION, mUsers->GetHandle(), 0x1000, Word(2));
    Pump();
    EXPECT_EQ(mUsers->GetCurrentUserID(), 2);
    EXPECT_EQ(mRoot.mCalls, (std::vector<std::string>{"lock", "user changed", "unlock"}));
    EXPECT_TRUE(mSceneManager->DataReceivedWithMethod(0x1000).empty());
    EXPECT_TRUE(mUsers->GetCurrentUserPermission(eUP_InputPreamp));

    // The same user again: saved only.
    login.Send(LOCAL_CONNECTION, mUsers->GetHandle(), 0x1000, Word(2));
    Pump();
    // The root's list keeps growing through the test, so an unchanged 3 means no new lock, update
    // or unlock.
    EXPECT_EQ(mRoot.mCalls.size(), 3u);

    // The saved user survives a restart in the image.
    *mNeighbour = 0xA5A5A5A5;
    Start();
    EXPECT_EQ(mUsers->GetSavedUserID(), 2);
    EXPECT_EQ(*mNeighbour, 0xA5A5A5A5u);
}

TEST_F(SurfaceUserIdentificationTest, DamagedBlockResetsOnlyItself)
{
    Start();
    mUsers->SaveUserID(6);
    *mNeighbour = 0x5A5A5A5A;
    // Both go before the file is touched, the users ahead of the storage they are built on, so a
    // live manager can't write over the damage.
    mUsers.reset();
    mStorage.reset();
    // Break the last guard word of the block (the third 8-byte slot after the neighbour).
    {
        QFile image(TempPath() + "/Surface SRAM");
        ASSERT_TRUE(image.open(QIODevice::ReadWrite));
        // Slots are 8 bytes with the neighbour at 0, so the third slot after it starts at 3 * 8 =
        // 24.
        image.seek(24);
        image.write("\x01\x02", 2);
    }
    Start();
    // 6 was saved, so 0 shows the block went back to its default while the neighbour kept its
    // value.
    EXPECT_EQ(mUsers->GetSavedUserID(), 0);
    EXPECT_EQ(*mNeighbour, 0x5A5A5A5Au);
}

TEST_F(SurfaceUserIdentificationTest, RefusedActionIsAnnounced)
{
    Start();
    cProbeNetObject screen("Refusal Screen", 1);
    // 0x100D is the last of the object's 14 parameters, 0x1000 + 13.
    CreateAssignmentsUtility(cSurfaceUserIdentification::kObjectName, 0x100D, "Refusal Screen", 0x1000, false, 0, 0);
    LinkAll();
    mUsers->PermissionBlocked();
    Pump();
    // One message with an empty payload is expected, which differs from no message at all.
    EXPECT_EQ(screen.DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>{{}});
}
