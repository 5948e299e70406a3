/*
 * Runs a controller manager against a fake controller and checks its stored block, connection
 * attempts, handshake, firmware update and the values it shares with watchers. Time passes only as
 * ticks served by the test: an attempt finds the identity object, then asks for unit type,
 * version, name and network settings, one reply leading to the next request. Settings such as the
 * fake's silence or the firmware files on disk must be in place before the attempt that meets
 * them. With local linking off, the manager makes no attempts and takes its state from messages
 * instead. Errors are announced before the call that logs them.
 */
#include "IPCtlrManagerTestSupport.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>

#include <cstring>

namespace {

using namespace IPCtlrTest;

// These numbers serve in both directions: as the parameter a watcher subscribes to and as the
// method of a message sent to the manager.
constexpr UWORD kState = cIPCtlrManagerBase::kConnectionStateParameter;
constexpr UWORD kError = cIPCtlrManagerBase::kErrorStateParameter;
constexpr UWORD kUnitName = cIPCtlrManagerBase::kUnitNameParameter;
constexpr UWORD kNetwork = cIPCtlrManagerBase::kNetworkSettingsParameter;

// A test manager that also tells which firmware files the manager itself
// would open for the unit type it was given.
class cFirmwarePathsManager : public cTestManager
{
public:
    using cTestManager::cTestManager;
    // Naming the base class makes the call non-virtual, so it reaches the base version even where
    // cTestManager overrides it.
    QString OwnVersionPath() const { return cIPCtlrManagerBase::FirmwareVersionPath(); }
    QString OwnBinaryPath() const { return cIPCtlrManagerBase::FirmwareBinaryPath(); }
};

// Adds firmware files and ready-made starting points to the manager fixture. A test picks one of
// them, then drives the manager with ticks or with replies it sends itself.
class IPCtlrManagerConnectionTest : public cManagerTest
{
protected:
    // An empty path leaves that file out, which is how a test gets a version file without a
    // binary. A failed ASSERT in here ends only this helper, not the test that called it.
    void WriteFirmware(const QString& versionPath, const QByteArray& version, const QString& binaryPath,
                       const QByteArray& binary)
    {
        QDir().mkpath(cTestManager::FirmwareFolder());
        if (!versionPath.isEmpty()) {
            QFile file(versionPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(version);
        }
        if (!binaryPath.isEmpty()) {
            QFile file(binaryPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(binary);
        }
    }
    void WriteLumo6Version(const QByteArray& version)
    {
        // Unit type 3 is a Lumo6; false selects its version file and true its binary.
        WriteFirmware(cTestManager::FirmwareFile(3, false), version, QString(), QByteArray());
    }
    // A Lumo6 with an older version, whose identity object only answers
    // what the test sends for it: the update has sent its header.
    void StartUpdateWithASilentController()
    {
        // The 2,000 bytes need four chunks (3 x 512 + 464), so the update is still unfinished
        // after the first one.
        WriteFirmware(cTestManager::FirmwareFile(3, false), "V2.00", cTestManager::FirmwareFile(3, true),
                      QByteArray(2000, 'a'));
        Make(eIPControllerLumo6, "Lumo-1");
        // Silenced before the first attempt. The find is still answered, but the replies about
        // unit type and version are then the test's to send.
        mController->mAnswer = false;
        FirstAttempt(); // found; the unit type query goes unanswered
        FromController(M_REPLY_OK, {3});
        // V1.00 differs from the V2.00 on disk, so the manager starts an update instead of asking
        // for the name.
        FromController(M_REPLY_OK, Text("V1.00"));
        Serve();
    }
    // A Lumo6 connected to a controller with the expected version.
    void ConnectLumo6()
    {
        // The version file has to exist before the attempt and hold the version the fake
        // controller reports, otherwise the handshake ends in an error or an update.
        WriteLumo6Version("V1.30");
        Make(eIPControllerLumo6, "Lumo-1");
        FirstAttempt();
        ASSERT_EQ(mManager->GetConnectionState(), eIPConnected);
    }
    // An attempt on a reachable host looks for the identity object once, so the tests count
    // attempts by this number.
    int IdentityFinds() const
    {
        int finds = 0;
        for (const std::string& name : mController->mFinds)
            finds += name == "IP Controller Identity";
        return finds;
    }
};

// ---------------------------------------------------------------- NV block

TEST_F(IPCtlrManagerConnectionTest, FreshImageGetsTheDefaultsAndAKeptImageKeepsTheHost)
{
    // The manager's block takes 24 bytes: guard at 0, number of layers at 2, default mix type at 3
    // and number at 4, host name at 5 to 21 (16 characters and the terminator), closing guard at
    // 22.
    UBYTE* start = mStorage->GetStartAddress();
    cTestManager& manager = Make(eIPControllerLumo6, "Lumo-1");
    UWORD head, tail;
    std::memcpy(&head, start, 2);
    std::memcpy(&tail, start + 22, 2);
    EXPECT_EQ(head, 0x362D);
    EXPECT_EQ(tail, 0x7326);
    EXPECT_EQ(start[2], 1); // one layer
    EXPECT_EQ(start[3], 0);
    EXPECT_EQ(start[4], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(start + 5), "Lumo-1");
    EXPECT_EQ(manager.GetNumberOfLayers(), 1);
    // The manager's block and its six layers: 24 + 6 x 1,454 bytes.
    EXPECT_EQ(mStorage->GetNextFreeAddress() - start, 8748);

    manager.SetAndInformNumberOfLayers(4);
    manager.SetDefaultMixChannel(eMonoAuxChannelStrip, 1);
    // The manager works on the storage, so it is destroyed before the storage is opened again.
    mManager.reset();
    OpenStorage(false);
    // Made without a host name, so the name that comes back can only be from the image.
    cTestManager& again = Make();
    EXPECT_STREQ(again.GetTargetHostName(), "Lumo-1");
    EXPECT_EQ(again.GetNumberOfLayers(), 4);
    EXPECT_EQ(again.GetDefaultMixChannelType(), eMonoAuxChannelStrip);
    EXPECT_EQ(again.GetDefaultMixChannelNumber(), 1);
}

// Every layer count in use, the highest included, comes back from a kept image.
TEST_F(IPCtlrManagerConnectionTest, AKeptImageKeepsEveryLayerCountInUse)
{
    for (UBYTE layers = 1; layers <= 6; ++layers) {
        // Keeps the image from the previous pass, so each count is stored over the one before.
        OpenStorage(false);
        Make(eIPControllerLumo8, "Lumo-1").SetAndInformNumberOfLayers(layers);
        mManager.reset();
        OpenStorage(false);
        EXPECT_EQ(Make(eIPControllerLumo8).GetNumberOfLayers(), layers);
        mManager.reset();
    }
}

TEST_F(IPCtlrManagerConnectionTest, DamagedBlocksComeBackWithTheDefaults)
{
    Make(eIPControllerLumo8, "Lumo-1").SetAndInformNumberOfLayers(3);
    mManager.reset();
    UBYTE* start = mStorage->GetStartAddress();
    // Flipping all the bits of one guard byte is certain to change it. The manager is already
    // gone, so it cannot write the block again before the image is reopened.
    start[22] ^= 0xFF; // end sentinel
    OpenStorage(false);
    cTestManager& damaged = Make(eIPControllerLumo8);
    EXPECT_STREQ(damaged.GetTargetHostName(), "");
    EXPECT_EQ(damaged.GetNumberOfLayers(), 1);

    // Good sentinels around stray values: the host is cut at 16 characters
    // and an impossible layer count is put back to one, both logged.
    damaged.SetTargetHostName("Lumo-1");
    mManager.reset();
    // The storage was reopened in between, so the block's address has to be asked for again.
    start = mStorage->GetStartAddress();
    start[2] = 9;
    // 17 bytes fill the whole name field, terminator included, so nothing inside the field ends
    // the name.
    std::memset(start + 5, 'x', 17);
    OpenStorage(false);
    // Announced before Make, as the manager reads its block while it is being built.
    ExpectError("stored target host name not terminated");
    ExpectError("stored number of layers 9 out of range");
    cTestManager& mended = Make(eIPControllerLumo8);
    EXPECT_EQ(std::string(mended.GetTargetHostName()), std::string(16, 'x'));
    EXPECT_EQ(mended.GetNumberOfLayers(), 1);
}

// A stored default mix is kept when it is a mix, whatever the configuration
// (that is checked when it changes); a byte that makes it no mix puts it back
// to none at the start, logged, so no stray type reaches the controller.
TEST_F(IPCtlrManagerConnectionTest, AStoredDefaultMixOfNoMixTypeComesBackAsNone)
{
    // The type and number are written straight into the image, because some of these pairs are not
    // values a mix could be given in normal use.
    struct sCase {
        UBYTE mType, mNumber;
        bool mKept;
    };
    const sCase cases[] = {
        {eMonoAuxChannelStrip, 3, true},
        {eStereoFXSendChannelStrip, 1, true},
        {eMainChannelStrip, 0, true},
        {eStereoMatrixChannelStrip, 2, true},
        {0xEE, 0x5A, false},
        {eInputChannelStrip, 4, false},
        {eDCAChannelStrip, 0, false},
        {eNoChannelStrip, 7, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.mType) << " number " << int(c.mNumber));
        OpenStorage(false);
        Make(eIPControllerLumo6, "Lumo-1");
        mManager.reset();
        // The storage is still open after the manager is gone, so the two bytes can be changed in
        // place before it is reopened.
        UBYTE* start = mStorage->GetStartAddress();
        start[3] = c.mType;
        start[4] = c.mNumber;
        OpenStorage(false);
        if (!c.mKept)
            ExpectError("is no mix, set to none");
        cTestManager& again = Make(eIPControllerLumo6);
        EXPECT_EQ(again.GetDefaultMixChannelType(), c.mKept ? c.mType : 0);
        EXPECT_EQ(again.GetDefaultMixChannelNumber(), c.mKept ? c.mNumber : 0);
        // Only the mix is put back; the rest of the block, here the host name, is kept.
        EXPECT_STREQ(again.GetTargetHostName(), "Lumo-1");
        mManager.reset();
    }
}

TEST_F(IPCtlrManagerConnectionTest, ParameterLayoutAndPrefixPerModel)
{
    struct sCase {
        eIPControllerManagerType mModel;
        UWORD mParameters, mLEDs, mKeySettings, mLEDSettings, mRotaries, mValues, mRanges, mSettings;
        const char* mPrefix;
    };
    // Each base is the previous one plus its count. Lumo6: 0x100B + 19 keys = 0x101E, + 19 LEDs =
    // 0x1031, + 6 x 19 = 0x10A3, + 6 x 19 = 0x1115, + 6 rotary switches = 0x111B, + 12 encoders =
    // 0x1127, + 12 = 0x1133. The Lumo8 has no rotary switches, so its rotary and encoder value
    // bases are both 0x114D.
    const sCase cases[] = {
        {eIPControllerLumo6, 379, 0x101E, 0x1031, 0x10A3, 0x1115, 0x111B, 0x1127, 0x1133, "Stagebox Lumo6 - 1"},
        {eIPControllerLumo8, 397, 0x1022, 0x1039, 0x10C3, 0x114D, 0x114D, 0x1155, 0x115D, "Stagebox Lumo8 - 1"},
    };
    for (const sCase& c : cases) {
        cTestManager& manager = Make(c.mModel);
        EXPECT_EQ(manager.GetNumberOfParameters(), c.mParameters);
        EXPECT_EQ(manager.GetKeyStateBase(), 0x100B);
        EXPECT_EQ(manager.GetLEDStateBase(), c.mLEDs);
        EXPECT_EQ(manager.GetKeySettingBase(), c.mKeySettings);
        EXPECT_EQ(manager.GetLEDSettingBase(), c.mLEDSettings);
        EXPECT_EQ(manager.GetRotarySwitchBase(), c.mRotaries);
        EXPECT_EQ(manager.GetEncoderValueBase(), c.mValues);
        EXPECT_EQ(manager.GetEncoderRangeBase(), c.mRanges);
        EXPECT_EQ(manager.GetEncoderSettingBase(), c.mSettings);
        // The last encoder setting is the last parameter.
        EXPECT_EQ(manager.GetEncoderSettingBase() + 6 * manager.GetNumberOfContinuousControllers() - 1,
                  0x1000 + c.mParameters - 1);
        EXPECT_STREQ(manager.GetNamePrefix(), c.mPrefix);
        mManager.reset();
        // A cleared image for the next model, whose layers have a different block size.
        OpenStorage(true);
    }
    ExpectError("Unknown Manager Type");
    // An unknown model gives 0 parameters and a logged error.
    EXPECT_EQ(cIPCtlrManagerBase::GetNumOfParameters(static_cast<eIPControllerManagerType>(2)), 0);
}

// ---------------------------------------------------------------- attempts

TEST_F(IPCtlrManagerConnectionTest, AttemptsEvery251TicksOnlyWithAHostAndLinkingOn)
{
    Make();
    TickServed(400);
    EXPECT_EQ(IdentityFinds(), 0); // no host
    mManager->SetTargetHostName("Lumo-1");
    // Now a host is set but linking is off, so both conditions are tested one at a time.
    mManager->SetLocalDeviceLinking(false);
    TickServed(300);
    EXPECT_EQ(IdentityFinds(), 0);

    // With the find failing, the manager falls back to not connected and keeps trying, which makes
    // the interval between two attempts measurable.
    mController->mFindAnswer = false;
    mManager->SetLocalDeviceLinking(true);
    Watch(kState);
    // The ticks spent with linking off do not count: the first attempt comes on the 251st tick
    // after linking is switched on, and 250 ticks give none.
    TickServed(250);
    EXPECT_EQ(IdentityFinds(), 0);
    TickServed(1);
    EXPECT_EQ(IdentityFinds(), 1);
    // Connecting, then back to not connected when the find fails.
    EXPECT_EQ(Seen(kState), (std::vector<tBytes>{{1}, {0}}));
    TickServed(250);
    EXPECT_EQ(IdentityFinds(), 1);
    TickServed(1);
    EXPECT_EQ(IdentityFinds(), 2);
}

TEST_F(IPCtlrManagerConnectionTest, DottedHostIsTestedByTcpBeforeTheFind)
{
    QTcpServer server;
    // No port is given, so the system picks a free one; the manager receives it below as the port
    // to test.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // Constructed directly because the port has to be passed in, so the linking is done here as
    // well.
    mManager = std::make_unique<cTestManager>("StageBox Lumo6 Manager 01", eIPControllerLumo6, 0, *mStorage,
                                              server.serverPort());
    LinkAll();
    // Lets the fake network resolve the dotted name to the controller's connection once the TCP
    // test has passed.
    mNetwork->mHosts["127.0.0.1"] = cFakeController::kConnection;
    mController->mFindAnswer = false;
    mManager->SetTargetHostName("127.0.0.1");
    // For a dotted host the first attempt only starts the TCP test; the find waits for its result.
    FirstAttempt();
    EXPECT_EQ(mManager->mTestersMade, 1);
    EXPECT_EQ(IdentityFinds(), 0);
    // The test connects while the countdown runs (bounded: the tester gives up after 4 s).
    for (int i = 0; i < 400 && !mManager->GetDottedIPAddressTester()->Finished(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        Pump();
    }
    ASSERT_TRUE(mManager->GetDottedIPAddressTester()->Connected());
    // The result is used at the next attempt, which sends the find and drops the tester.
    TickServed(251);
    EXPECT_EQ(IdentityFinds(), 1);
    EXPECT_EQ(mManager->GetDottedIPAddressTester(), nullptr);
}

TEST_F(IPCtlrManagerConnectionTest, ATcpTestThatNeverFinishesIsStartedAgain)
{
    // No real time passes between the ticks here, so the test of an address
    // nobody answers (TEST-NET-1) never reaches its own 4 s limit.
    Make(eIPControllerLumo6, "192.0.2.1");
    FirstAttempt();
    EXPECT_EQ(mManager->mTestersMade, 1);
    // One interval later the unfinished test is still left running.
    TickServed(251);
    ASSERT_NE(mManager->GetDottedIPAddressTester(), nullptr);
    ExpectError("TCP test of 192.0.2.1 did not finish; started again");
    // At the following attempt it is logged and dropped, and the attempt after that makes the
    // second tester. No find is sent as long as no test has succeeded.
    TickServed(251);
    EXPECT_EQ(mManager->GetDottedIPAddressTester(), nullptr);
    TickServed(251);
    EXPECT_EQ(mManager->mTestersMade, 2);
    EXPECT_EQ(IdentityFinds(), 0);
}

TEST_F(IPCtlrManagerConnectionTest, DottedAddressForms)
{
    struct sCase {
        const char* mText;
        bool mDotted;
    };
    // An address is exactly four numbers that each fit in a byte: three or five parts, 300 or
    // letters are refused. An empty text and a null pointer are answered with false as well.
    const sCase cases[] = {{"192.168.1.40", true}, {"10.0.0.1", true},   {"Lumo-1", false},
                           {"1.2.3", false},       {"1.2.3.4.5", false}, {"300.1.1.1", false},
                           {"a.b.c.d", false},     {"", false},          {nullptr, false}};
    for (const sCase& c : cases)
        EXPECT_EQ(cIPCtlrManagerBase::IsStringADottedIPAddress(c.mText), c.mDotted) << (c.mText ? c.mText : "null");
}

// ---------------------------------------------------------------- handshake

TEST_F(IPCtlrManagerConnectionTest, UnitTypesAcceptedAndRefusedPerModel)
{
    // Both models need a version file, because an accepted unit goes on to compare its version and
    // must end up connected.
    WriteLumo6Version("V1.30");
    WriteFirmware(cTestManager::FirmwareFile(4, false), "V1.30", QString(), QByteArray());
    AllowError("Invalid IP Controller");
    struct sCase {
        eIPControllerManagerType mModel;
        UBYTE mUnitType;
        bool mAccepted;
    };
    // The Lumo6 manager takes unit types 1 and 3, the Lumo8 manager 2 and 4. The other model's
    // types and 0 are refused.
    const sCase cases[] = {
        {eIPControllerLumo6, 1, true},  {eIPControllerLumo6, 3, true},  {eIPControllerLumo6, 2, false},
        {eIPControllerLumo6, 4, false}, {eIPControllerLumo8, 2, true},  {eIPControllerLumo8, 4, true},
        {eIPControllerLumo8, 1, false}, {eIPControllerLumo8, 3, false}, {eIPControllerLumo6, 0, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.mModel << " unit type " << int(c.mUnitType));
        // A new fake controller for each case starts with empty lists of finds and requests, so
        // the counts below belong to this case alone.
        mController = std::make_unique<cFakeController>(*mNetwork);
        mNetwork->mSent.clear();
        mController->mUnitType = {c.mUnitType};
        // The log is cleared as well, since the number of errors is counted for each case.
        Logger().Clear();
        Make(c.mModel, "Lumo-1");
        mWatcher->ClearReceived();
        Watch(kError);
        FirstAttempt();
        EXPECT_EQ(mManager->GetErrorState(), !c.mAccepted);
        EXPECT_EQ(mManager->GetUnitType(), c.mUnitType);
        EXPECT_EQ(Logger().Count(cTestEventLogger::eError, "Invalid IP Controller"), c.mAccepted ? 0 : 1);
        if (c.mAccepted) {
            EXPECT_EQ(mManager->GetConnectionState(), eIPConnected);
            EXPECT_STREQ(mManager->GetUnitName(), "Lumo-1");
            EXPECT_TRUE(Seen(kError).empty());
        } else {
            EXPECT_EQ(Seen(kError), std::vector<tBytes>{{1}});
            // Method 0x1001 asks for the firmware version. The handshake state has already moved
            // on to waiting for it, but a refused unit is never asked.
            EXPECT_TRUE(mController->IdentityRequests(0x1001).empty());
            EXPECT_EQ(mManager->GetHandshakeState(), cIPCtlrManagerBase::eWaitingForFirmwareVersion);
            // No further attempts while the error stands.
            TickServed(600);
            EXPECT_EQ(IdentityFinds(), 1);
        }
        mManager.reset();
        OpenStorage(true);
    }
}

TEST_F(IPCtlrManagerConnectionTest, MatchingVersionConnectsReadsNameAndSettingsAndMakesTheLinks)
{
    // 13 bytes are V1.30, a zero byte and the word behind it. The length has to be given, as the
    // array would otherwise end at the zero. The manager compares only up to that zero, so the
    // versions match.
    WriteLumo6Version(QByteArray("V1.30\0ignored", 13));
    Make(eIPControllerLumo6, "Lumo-1");
    Watch(kState);
    Watch(kUnitName);
    Watch(kNetwork);
    FirstAttempt();
    // Being connected creates the links to the controller's objects; linking and serving once more
    // makes the manager look for them.
    LinkAll();
    Serve();
    // Connecting, then connected. State 2, the firmware update, is not passed through.
    EXPECT_EQ(Seen(kState), (std::vector<tBytes>{{1}, {3}}));
    EXPECT_EQ(Seen(kUnitName).back(), Text("Lumo-1"));
    EXPECT_EQ(Seen(kNetwork).back(), mController->mNetworkSettings);
    EXPECT_TRUE(mManager->GetDHCP() == false);
    // The network settings are 13 bytes: the DHCP flag, then address, subnet mask and gateway with
    // 4 bytes each, highest byte first.
    EXPECT_EQ(mManager->GetIPAddress(), 0xC0A80128u);
    EXPECT_EQ(mManager->GetSubnetMask(), 0xFFFFFF00u);
    EXPECT_EQ(mManager->GetGateway(), 0xC0A80101u);
    EXPECT_EQ(mManager->GetHandshakeState(), cIPCtlrManagerBase::eHandshakeFinished);
    EXPECT_EQ(mManager->GetControllerConnectionId(), cFakeController::kConnection);
    EXPECT_EQ(mManager->GetIdentityHandle(), cFakeController::kIdentityHandle);

    // Every object of the controller was sought for its links.
    std::set<std::string> found(mController->mFinds.begin(), mController->mFinds.end());
    char name[64];
    for (int i = 1; i <= 19; ++i) {
        std::snprintf(name, sizeof name, "IP Controller Soft Switch %02d", i);
        EXPECT_TRUE(found.count(name)) << name;
        std::snprintf(name, sizeof name, "IP Controller Soft LED %02d", i);
        EXPECT_TRUE(found.count(name)) << name;
    }
    for (int i = 1; i <= 12; ++i) {
        std::snprintf(name, sizeof name, "IP Controller Continuous Ctlr %02d", i);
        EXPECT_TRUE(found.count(name)) << name;
    }
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, "IP Controller Multi CC Switch %02d", i);
        EXPECT_TRUE(found.count(name)) << name;
        std::snprintf(name, sizeof name, "IP Controller LCD Screen %02d", i);
        EXPECT_TRUE(found.count(name)) << name;
    }
    // One past the last soft switch and one past the last multi switch, to show that the names
    // stop at the model's counts.
    EXPECT_FALSE(found.count("IP Controller Soft Switch 20"));
    EXPECT_FALSE(found.count("IP Controller Multi CC Switch 07"));
    EXPECT_TRUE(found.count("IP Controller Brightness Object"));
    EXPECT_TRUE(found.count("IP Controller Brightness Switch"));
    // The brightness object got the current value, 512.
    bool brightness = false;
    // 512 is 0x0200, sent as 0x02, 0x00. When several such messages were sent, the last one
    // decides.
    for (const cQZNetMessage& message : mController->mOtherMessages)
        if (mController->mHandles[message.mDestination] == "IP Controller Brightness Object" &&
            message.mMethod == 0x1000)
            brightness = cProbeNetObject::Bytes(message) == tBytes{0x02, 0x00};
    EXPECT_TRUE(brightness);
    // Connected: no more attempts.
    TickServed(600);
    EXPECT_EQ(IdentityFinds(), 1);
}

// Each model's unit is checked against, and updated from, its own model's files.
TEST_F(IPCtlrManagerConnectionTest, EachUnitTypeUsesItsOwnModelsFirmwareFiles)
{
    const struct {
        eIPControllerManagerType mModel;
        UBYTE mUnitType;
        QString mVersion;
        QString mBinary;
    } cases[] = {
        {eIPControllerLumo6, 3, cFileLocations::Lumo6FirmwareVersionPath(), cFileLocations::Lumo6FirmwarePath()},
        {eIPControllerLumo8, 4, cFileLocations::Lumo8FirmwareVersionPath(), cFileLocations::Lumo8FirmwarePath()},
    };
    // If the two models shared a file, the comparisons in the loop could not tell a mix-up.
    ASSERT_NE(cases[0].mVersion, cases[1].mVersion);
    ASSERT_NE(cases[0].mBinary, cases[1].mBinary);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mUnitType);
        OpenStorage(true);
        auto manager = std::make_unique<cFirmwarePathsManager>("StageBox Lumo Manager 01", c.mModel, 0, *mStorage);
        // The reference is taken before the pointer is moved to mManager, which knows only the
        // base type. The object itself stays where it is.
        cFirmwarePathsManager& paths = *manager;
        mManager = std::move(manager);
        LinkAll();
        mManager->SetTargetHostName("Lumo-1");
        mController->mUnitType = {c.mUnitType};
        ExpectError("Could not open Firmware Version file"); // none in the test's folder
        FirstAttempt();
        // The unit type is stored before the version file is opened, so the paths can be asked for
        // although the handshake ended in an error.
        ASSERT_EQ(paths.GetUnitType(), c.mUnitType);
        EXPECT_EQ(paths.OwnVersionPath(), c.mVersion);
        EXPECT_EQ(paths.OwnBinaryPath(), c.mBinary);
        VerifyAndClearErrors();
        mManager.reset();
    }
}

TEST_F(IPCtlrManagerConnectionTest, OlderFirmwareIsSentInChunksAfterItsHeader)
{
    // Two full chunks of 512 bytes and one byte more, to test the shortest possible last chunk.
    QByteArray binary(1025, '\0');
    ULONG sum = 0;
    for (int i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<char>(0x80 + i * 7);
        // Added as unsigned bytes. The first byte, 0x80, counts as 128; as a signed char it would
        // be subtracted instead.
        sum += static_cast<UBYTE>(binary[i]);
    }
    // The version file ends with a line break: it never matches, so it updates.
    WriteFirmware(cTestManager::FirmwareFile(3, false), "V1.30\n", cTestManager::FirmwareFile(3, true),
                  binary);
    Make(eIPControllerLumo6, "Lumo-1");
    Watch(kState);
    FirstAttempt();

    // The header holds the byte sum in its first 4 bytes and the size of the binary in the next 4.
    const auto headers = mController->IdentityRequests(0x1002);
    ASSERT_EQ(headers.size(), 1u);
    ASSERT_EQ(headers[0].GetLength(), 8);
    EXPECT_EQ(headers[0].GetDataBufferULONG(0), sum);
    EXPECT_EQ(headers[0].GetDataBufferULONG(4), 1025u);
    const auto chunks = mController->IdentityRequests(0x1003);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].GetLength(), 512);
    EXPECT_EQ(chunks[1].GetLength(), 512);
    EXPECT_EQ(chunks[2].GetLength(), 1);
    QByteArray sent;
    for (const cQZNetMessage& chunk : chunks)
        sent.append(reinterpret_cast<const char*>(chunk.GetDataBuffer()), chunk.GetLength());
    EXPECT_EQ(sent, binary);
    // The reply to the last chunk re-initialises: no restart (the controller
    // restarts itself), no unit name asked for.
    EXPECT_EQ(Seen(kState), (std::vector<tBytes>{{1}, {2}, {0}}));
    // Method 0x1008 restarts a controller and 0x1004 asks for its unit name; neither may be sent
    // after an update.
    EXPECT_TRUE(mController->IdentityRequests(0x1008).empty());
    EXPECT_TRUE(mController->IdentityRequests(0x1004).empty());
    EXPECT_EQ(mManager->GetHandshakeState(), cIPCtlrManagerBase::eWaitingForHandle);

    // The restarted controller has the new version: the next attempt connects.
    mController->mVersion = "V1.30\n";
    TickServed(251);
    EXPECT_EQ(mManager->GetConnectionState(), eIPConnected);
}

TEST_F(IPCtlrManagerConnectionTest, MissingFirmwareFilesAreErrorsNotHangs)
{
    Make(eIPControllerLumo6, "Lumo-1");
    Watch(kError);
    ExpectError("Could not open Firmware Version file");
    FirstAttempt();
    EXPECT_TRUE(mManager->GetErrorState());
    // The handshake counts as finished and the error flag is set, so the manager does not stay
    // waiting for a reply.
    EXPECT_EQ(mManager->GetHandshakeState(), cIPCtlrManagerBase::eHandshakeFinished);
    EXPECT_EQ(Seen(kError), std::vector<tBytes>{{1}});
    VerifyAndClearErrors();

    // A version file but no binary: logged, and the error flag stops the
    // attempts instead of failing the same way every five seconds.
    WriteLumo6Version("V2.00");
    // Clears the error flag, which would otherwise hold back the second attempt.
    mManager->InitialiseValues();
    ExpectError("Could not open Firmware Binary file. Connection will not be completed.");
    FirstAttempt();
    EXPECT_TRUE(mManager->GetErrorState());
    EXPECT_EQ(mManager->GetConnectionState(), eIPConnecting);
    TickServed(600);
    // One find for each of the two FirstAttempt calls; the 600 ticks with the error flag set add
    // none.
    EXPECT_EQ(IdentityFinds(), 2);
}

TEST_F(IPCtlrManagerConnectionTest, ControllerSilentDuringAnUpdateIsGivenUp)
{
    StartUpdateWithASilentController();
    ASSERT_EQ(mController->IdentityRequests(0x1002).size(), 1u);
    FromController(M_REPLY_OK, {}); // the header's reply: the first chunk goes, then silence
    Serve();
    // Chunks are sent one at a time, each waiting for the reply to the one before, so silence
    // leaves a single chunk sent.
    EXPECT_EQ(mController->IdentityRequests(0x1003).size(), 1u);
    EXPECT_EQ(mManager->GetConnectionState(), eIPUpdatingFirmware);
    ExpectError("no answer to the firmware update");
    // One tick more than the limit, so the time has certainly run out.
    TickServed(cIPCtlrManagerBase::kFirmwareReplyTimeoutTicks + 1);
    EXPECT_EQ(mManager->GetConnectionState(), eIPNotConnected);
    // It starts again from the find.
    mController->mAnswer = true;
    TickServed(251);
    // The fake answers by itself again and still reports a version other than V2.00, so the new
    // attempt reaches a second header.
    EXPECT_EQ(mController->IdentityRequests(0x1002).size(), 2u);
}

TEST_F(IPCtlrManagerConnectionTest, RefusedFirmwareEndsTheUpdate)
{
    StartUpdateWithASilentController();
    EXPECT_EQ(mManager->GetConnectionState(), eIPUpdatingFirmware);
    ExpectError("ACTION_ERROR");
    ExpectError("the controller refused the firmware");
    FromController(M_REPLY_FAIL, {});
    EXPECT_EQ(mManager->GetConnectionState(), eIPNotConnected);
    // Silence only drops the connection, but a refusal also sets the error flag, so the same
    // firmware is not offered again and again.
    EXPECT_TRUE(mManager->GetErrorState());
}

TEST_F(IPCtlrManagerConnectionTest, ShortRepliesAreRefusedAndTheNextAttemptStartsAfresh)
{
    WriteLumo6Version("V1.30");
    Make(eIPControllerLumo6, "Lumo-1");
    // With the fake silent and its find failing, the manager waits for a handle and the only
    // replies it gets are those sent below.
    mController->mAnswer = false;
    mController->mFindAnswer = false;
    FirstAttempt(); // the find failed: handshake state 0
    struct sCase {
        // The replies are sent in handshake order: a 2-byte handle, unit type, version, unit name
        // and 13 bytes of network settings. In each case the last one is too short.
        std::vector<std::pair<UWORD, tBytes>> mReplies;
        UBYTE mStateAfter;
    };
    const sCase cases[] = {
        {{{M_REPLY_OK, {0x40}}}, cIPCtlrManagerBase::eWaitingForHandle},                   // handle of one byte
        {{{M_REPLY_OK, {0, 0x40}}, {M_REPLY_OK, {}}}, cIPCtlrManagerBase::eWaitingForHandle}, // empty unit type
        {{{M_REPLY_OK, {0, 0x40}}, {M_REPLY_OK, {3}}, {M_REPLY_OK, Text("V1.30")}, {M_REPLY_OK, Text("Lumo")},
          {M_REPLY_OK, tBytes(12, 0)}},
         cIPCtlrManagerBase::eWaitingForHandle}, // network settings one byte short
    };
    for (const sCase& c : cases) {
        ExpectError("Message too short");
        for (const auto& reply : c.mReplies)
            FromController(reply.first, reply.second);
        // A short reply puts the handshake back to its start, which is also what lets the next
        // case begin with a handle. It does not set the error flag, so attempts would go on.
        EXPECT_EQ(mManager->GetHandshakeState(), c.mStateAfter);
        EXPECT_FALSE(mManager->GetErrorState());
        VerifyAndClearErrors();
    }
    // Once the controller is known, replies from any other connection are ignored.
    FromController(M_REPLY_OK, {0, 0x40});
    ExpectError("reply from connection 0 ignored");
    // Unit type 4 is one a Lumo6 manager refuses, so taking this reply would have set the error
    // flag and moved the handshake on.
    FromWatcher(*mManager, M_REPLY_OK, {4});
    EXPECT_EQ(mManager->GetHandshakeState(), cIPCtlrManagerBase::eWaitingForUnitType);
    EXPECT_FALSE(mManager->GetErrorState());
    VerifyAndClearErrors();
    mManager->InitialiseValues();
    // A name longer than 16 characters and without its end is cut.
    FromController(M_REPLY_OK, {0, 0x40});
    FromController(M_REPLY_OK, {3});
    FromController(M_REPLY_OK, Text("V1.30"));
    FromController(M_REPLY_OK, tBytes(40, 'n'));
    EXPECT_EQ(std::string(mManager->GetUnitName()), std::string(16, 'n'));
    FromController(M_REPLY_OK, mController->mNetworkSettings);
    EXPECT_EQ(mManager->GetHandshakeState(), cIPCtlrManagerBase::eHandshakeFinished);
}

TEST_F(IPCtlrManagerConnectionTest, AControllerThatStopsAnsweringIsAskedAfreshOnTheNextAttempt)
{
    Make(eIPControllerLumo6, "Lumo-1");
    mController->mAnswer = false; // its registry answers, its identity object does not
    FirstAttempt();
    ASSERT_EQ(mManager->GetHandshakeState(), cIPCtlrManagerBase::eWaitingForUnitType);
    TickServed(251);
    // The second find's reply is taken as a find reply, not as a unit type.
    EXPECT_EQ(IdentityFinds(), 2);
    EXPECT_EQ(mManager->GetHandshakeState(), cIPCtlrManagerBase::eWaitingForUnitType);
    EXPECT_FALSE(mManager->GetErrorState());
    // Both finds were answered with a handle, and each handle led to a unit type request of its
    // own.
    EXPECT_EQ(mController->IdentityRequests(0x1000).size(), 2u);
}

TEST_F(IPCtlrManagerConnectionTest, LostConnectionResetsAndAttemptsResume)
{
    ConnectLumo6();
    Watch(kState);
    Watch(kUnitName);
    Watch(kNetwork);
    mManager->ConnectionTerminated(cFakeController::kConnection + 1); // another unit's connection
    EXPECT_EQ(mManager->GetConnectionState(), eIPConnected);
    mManager->ConnectionTerminated(cFakeController::kConnection);
    Pump();
    EXPECT_EQ(mManager->GetConnectionState(), eIPNotConnected);
    EXPECT_EQ(Seen(kState), std::vector<tBytes>{{0}});
    EXPECT_EQ(Seen(kUnitName), std::vector<tBytes>{Text("")});
    EXPECT_EQ(Seen(kNetwork), std::vector<tBytes>{tBytes(13, 0)});
    // 0xFFFF stands for no connection, so a later loss of the old connection no longer matches.
    EXPECT_EQ(mManager->GetControllerConnectionId(), 0xFFFF);
    // The countdown starts from its full length, so the next attempt is again 251 ticks away.
    EXPECT_EQ(mManager->GetRetryCountdown(), cIPCtlrManagerBase::kRetryTicks);
    TickServed(251);
    EXPECT_EQ(IdentityFinds(), 2);
}

// A connected manager at rest is not ticked; the connection's loss asks for
// its ticks again, and the attempts resume on time.
TEST_F(IPCtlrManagerConnectionTest, AConnectionLostAtRestResumesTheAttempts)
{
    ConnectLumo6();
    // Gives the manager time to come to rest, after which it is ticked only when it has marked
    // itself.
    TickServed(20);
    ASSERT_EQ(mManager->GetConnectionState(), eIPConnected);
    ASSERT_TRUE(mManager->IsTickedOnlyWhenMarked());
    mManager->ConnectionTerminated(cFakeController::kConnection);
    Pump();
    TickServed(250);
    EXPECT_EQ(IdentityFinds(), 1);
    TickServed(1);
    EXPECT_EQ(IdentityFinds(), 2);
}

// ---------------------------------------------------------------- names and settings

TEST_F(IPCtlrManagerConnectionTest, RenamingFollowsByNameAndRestartsByAddress)
{
    ConnectLumo6();
    // The first 16 characters are kept, which ends the name after "Contr".
    mManager->SetUnitName("Stage Left Controller"); // cut to 16
    Serve();
    const auto names = mController->IdentityRequests(0x1005);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(names[0]), Text("Stage Left Contr"));
    EXPECT_EQ(mController->IdentityRequests(0x1008).size(), 1u); // restarted under its new name
    // The controller was addressed by its name and will be found only under the new one after its
    // restart, so the target has to follow.
    EXPECT_STREQ(mManager->GetTargetHostName(), "Stage Left Contr");
    EXPECT_EQ(mManager->GetConnectionState(), eIPNotConnected);

    // Addressed by IP: a new address becomes the target, the name does not.
    mNetwork->mHosts["192.168.1.40"] = cFakeController::kConnection;
    mManager->SetTargetHostName("192.168.1.40");
    // The last byte, 0x29, is 41, so the stored target changes its ending from 40 to 41.
    mManager->SetNetworkSettings(false, 0xC0A80129, 0xFFFFFF00, 0xC0A80101);
    EXPECT_STREQ(mManager->GetTargetHostName(), "192.168.1.41");
    mManager->SetUnitName("Other");
    EXPECT_STREQ(mManager->GetTargetHostName(), "192.168.1.41");
}

TEST_F(IPCtlrManagerConnectionTest, WithLinkingOffTheManagerMirrorsAnother)
{
    Make(eIPControllerLumo6, "Lumo-1");
    Watch(kState);
    Watch(kUnitName);
    // Linking on: a connection state or error flag from outside is ignored
    // and not passed on; the manager's own attempts go on.
    FromWatcher(*mManager, kState, {3});
    EXPECT_EQ(mManager->GetConnectionState(), eIPNotConnected);
    Watch(kError);
    FromWatcher(*mManager, kError, {1});
    EXPECT_FALSE(mManager->GetErrorState());
    EXPECT_TRUE(Seen(kError).empty());
    mManager->SetLocalDeviceLinking(false);
    // Switching linking off may itself send values, so what has been received until now is
    // discarded.
    mWatcher->ClearReceived();
    // A value is not sent back to the watcher it came from, so a second watcher is needed to see
    // that it is passed on.
    cProbeNetObject other("Other Watcher", kWatcherParameters);
    CreateAssignmentsUtility(mManager->GetObjectName(), kState, "Other Watcher", kState, false, 0, 0);
    LinkAll();
    FromWatcher(*mManager, kState, {3});
    EXPECT_EQ(mManager->GetConnectionState(), eIPConnected);
    EXPECT_EQ(other.DataReceivedWithMethod(kState), std::vector<tBytes>{{3}});
    EXPECT_TRUE(Seen(kState).empty()); // never echoed to its sender
    ExpectError("connection state 7 out of range");
    FromWatcher(*mManager, kState, {7});
    EXPECT_EQ(mManager->GetConnectionState(), eIPConnected);
    // 30 characters without a terminator: the name is cut at 16.
    FromWatcher(*mManager, kUnitName, tBytes(30, 'u'));
    EXPECT_EQ(std::string(mManager->GetUnitName()), std::string(16, 'u'));
    // Linking off: no attempts and nothing sent to a controller.
    TickServed(600);
    EXPECT_EQ(IdentityFinds(), 0);
    // The second watcher is a local object, so it is unregistered before it goes out of scope.
    other.Unregister();
}

TEST_F(IPCtlrManagerConnectionTest, SubscribersGetTheCurrentConnectionValues)
{
    Make(eIPControllerLumo6, "Lumo-1");
    // Values other than the defaults are set before anyone watches, so what a watcher gets is the
    // current value and not the news of a change.
    mManager->SetAndInformNumberOfLayers(3);
    mManager->SetAndInformDefaultMixChannel(eMonoAuxChannelStrip, 1);
    const std::vector<std::pair<UWORD, tBytes>> expected = {
        {cIPCtlrManagerBase::kBrightnessValueParameter, {0x02, 0x00}},
        {cIPCtlrManagerBase::kTargetHostNameParameter, Text("Lumo-1")},
        {kState, {0}},
        {kError, {0}},
        {kUnitName, Text("")},
        {kNetwork, tBytes(13, 0)},
        {cIPCtlrManagerBase::kNumberOfLayersParameter, {3}},
        {cIPCtlrManagerBase::kDefaultMixChannelParameter, {eMonoAuxChannelStrip, 1}},
        {cIPCtlrManagerBase::kCurrentLayerParameter, {0}},
    };
    for (const auto& e : expected) {
        // The second argument asks for the current value at once; exactly one message has to
        // arrive for each parameter.
        Watch(e.first, true);
        ASSERT_EQ(Seen(e.first).size(), 1u) << std::hex << e.first;
        EXPECT_EQ(Seen(e.first)[0], e.second) << std::hex << e.first;
    }
}

TEST_F(IPCtlrManagerConnectionTest, MalformedConnectionMessagesAreRefused)
{
    Make(eIPControllerLumo6, "Lumo-1");
    // Linking is switched off because the manager ignores a connection state from outside while it
    // is on.
    mManager->SetLocalDeviceLinking(false);
    // 4103 is 0x1007, the network settings parameter. The message is one byte short of the 13
    // needed, and nothing of it is taken over.
    ExpectError("Method: 4103, Length: 12");
    FromWatcher(*mManager, kNetwork, tBytes(12, 1));
    EXPECT_EQ(mManager->GetIPAddress(), 0u);
    // DHCP on, then three groups of 4 bytes. The first group, 10, 0, 0, 9, is read as 0x0A000009.
    FromWatcher(*mManager, kNetwork, {1, 10, 0, 0, 9, 255, 0, 0, 0, 10, 0, 0, 1});
    EXPECT_TRUE(mManager->GetDHCP());
    EXPECT_EQ(mManager->GetIPAddress(), 0x0A000009u);
    // A host name without its end is cut, not read past the data.
    FromWatcher(*mManager, cIPCtlrManagerBase::kTargetHostNameParameter, tBytes(3, 'h'));
    EXPECT_STREQ(mManager->GetTargetHostName(), "hhh");
    // The first state past "connected" is no state at all: refused, the
    // mirrored state kept.
    FromWatcher(*mManager, kState, {eIPConnected});
    ExpectError("connection state 4 out of range");
    FromWatcher(*mManager, kState, {eIPConnected + 1});
    EXPECT_EQ(mManager->GetConnectionState(), eIPConnected);
}

// Switching linking on when it is on already changes nothing: a connected
// controller is neither restarted nor dropped.
TEST_F(IPCtlrManagerConnectionTest, LinkingSwitchedToWhatItIsChangesNothing)
{
    ConnectLumo6();
    // Watched only after connecting, so anything seen here comes from the repeated switch.
    Watch(kState);
    mManager->SetLocalDeviceLinking(true);
    Serve();
    EXPECT_EQ(mManager->GetConnectionState(), eIPConnected);
    EXPECT_TRUE(Seen(kState).empty());
    EXPECT_TRUE(mController->IdentityRequests(0x1008).empty());
    EXPECT_STREQ(mManager->GetUnitName(), "Lumo-1");
}

// A manager that mirrors another owns no controller: a disconnect leaves
// what it mirrors alone and restarts nothing.
TEST_F(IPCtlrManagerConnectionTest, WithLinkingOffADisconnectKeepsTheMirroredValues)
{
    ConnectLumo6();
    mManager->SetLocalDeviceLinking(false);
    Serve();
    // Switching linking off may restart the controller it was connected to, so the restarts are
    // counted now and compared at the end instead of expecting none.
    const size_t restarts = mController->IdentityRequests(0x1008).size();
    // The mirrored name differs from the controller's own, so a value left over from the earlier
    // connection could not pass for it.
    FromWatcher(*mManager, kState, {eIPConnected});
    FromWatcher(*mManager, kUnitName, Text("Lumo-2"));
    Watch(kState);
    Watch(kUnitName);
    // Neither the state nor the name may be reset or announced again, as both belong to the
    // manager being mirrored.
    mManager->Disconnect();
    Serve();
    EXPECT_EQ(mManager->GetConnectionState(), eIPConnected);
    EXPECT_STREQ(mManager->GetUnitName(), "Lumo-2");
    EXPECT_TRUE(Seen(kState).empty());
    EXPECT_TRUE(Seen(kUnitName).empty());
    EXPECT_EQ(mController->IdentityRequests(0x1008).size(), restarts);
}

} // namespace
