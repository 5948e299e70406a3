// The small net objects of a connection's synchronisation steps: the mixer and
// input configuration connections, the option card manager and the
// administrator login check; and the path rules every remote link shares.
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXEditor/RemoteConnection/InputConfigurationRemoteConnection.h"
#include "KRX/KRXEditor/RemoteConnection/MixerConfigurationRemoteConnection.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteUserLoginManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/SystemBuilder.h"

#include <functional>
#include <memory>

namespace {

using tSyncBytes = std::vector<UBYTE>;

std::vector<sParameterLinkingCommand> TakeSyncObjectCommands()
{
    std::vector<sParameterLinkingCommand> commands = gSystemBuilder->GetQueuedCommands();
    gSystemBuilder->AbortAllLinksAndExitbusy();
    return commands;
}

struct sExpectedSyncLink {
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    UBYTE mSync;
    UBYTE mRemove;
    UBYTE mBidirectional;
};

void ExpectSyncLinks(const std::vector<sParameterLinkingCommand>& commands,
                     const std::vector<sExpectedSyncLink>& expected)
{
    ASSERT_EQ(commands.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(commands[i].mSourcePath, expected[i].mSource);
        EXPECT_EQ(commands[i].mSourceParameter, expected[i].mSourceParameter);
        EXPECT_EQ(commands[i].mDestinationPath, expected[i].mDestination);
        EXPECT_EQ(commands[i].mDestinationParameter, expected[i].mDestinationParameter);
        EXPECT_EQ(commands[i].mSync, expected[i].mSync);
        EXPECT_EQ(commands[i].mRemove, expected[i].mRemove);
        EXPECT_EQ(commands[i].mBidirectional, expected[i].mBidirectional);
        EXPECT_EQ(commands[i].mDatagram, 0);
    }
}

class RemoteSynchronisationTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mSender = std::make_unique<cProbeNetObject>("Remote Sync Test Sender");
    }
    void DestroyObjects() override
    {
        mObject.reset();
        mSender.reset();
    }
    void SendTo(const cNetObject& object, UWORD method, const tSyncBytes& data)
    {
        mSender->Send(LOCAL_CONNECTION, object.GetHandle(), method, data);
        Pump();
    }

    std::unique_ptr<cProbeNetObject> mSender;
    std::unique_ptr<QObject> mObject;
};

// ---- Configuration connections ----

struct sSyncConfigurationCase {
    const char* mName;
    UWORD mParameter;
    std::function<cConfigurationRemoteConnection*()> mMake;
    // Connects counters to the first-sync and change signals.
    std::function<void(cConfigurationRemoteConnection*, int*, int*)> mCount;
};

std::vector<sSyncConfigurationCase> SyncConfigurationCases()
{
    return {
        {"Mixer Configuration Remote Connection", 0x1002, [] { return new cMixerConfigurationRemoteConnection; },
         [](cConfigurationRemoteConnection* object, int* initial, int* changed) {
             auto* mixer = static_cast<cMixerConfigurationRemoteConnection*>(object);
             QObject::connect(mixer, &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised,
                              [initial] { ++*initial; });
             QObject::connect(mixer, &cMixerConfigurationRemoteConnection::MixerConfigurationChanged,
                              [changed] { ++*changed; });
         }},
        {"Input Configuration Remote Connection", 0x1003, [] { return new cInputConfigurationRemoteConnection; },
         [](cConfigurationRemoteConnection* object, int* initial, int* changed) {
             auto* input = static_cast<cInputConfigurationRemoteConnection*>(object);
             QObject::connect(input, &cInputConfigurationRemoteConnection::InitialInputConfigurationSynchronised,
                              [initial] { ++*initial; });
             QObject::connect(input, &cInputConfigurationRemoteConnection::InputConfigurationChanged,
                              [changed] { ++*changed; });
         }},
    };
}

TEST_F(RemoteSynchronisationTest, ConfigurationConnectionLinksTheIdentitiesAndReportsTheFirstSyncAndChanges)
{
    for (const sSyncConfigurationCase& c : SyncConfigurationCases()) {
        for (bool localIsMaster : {false, true}) {
            SCOPED_TRACE(std::string(c.mName) + (localIsMaster ? " pushing" : " pulling"));
            cConfigurationRemoteConnection* object = c.mMake();
            mObject.reset(object);
            EXPECT_STREQ(object->GetObjectName(), c.mName);
            int initial = 0, changed = 0;
            c.mCount(object, &initial, &changed);

            object->SetRemoteHost("10.0.0.7", localIsMaster);
            const std::string local = "Nolba Box Identification";
            const std::string remote = "10.0.0.7/Nolba Box Identification";
            ExpectSyncLinks(TakeSyncObjectCommands(),
                        {{local, c.mParameter, c.mName, 0x1000, 0, 0, 0},
                         {localIsMaster ? local : remote, c.mParameter, localIsMaster ? remote : local, c.mParameter,
                          1, 0, 1}});
            // Pushing: the local configuration already counts.
            EXPECT_EQ(initial, localIsMaster ? 1 : 0);
            EXPECT_EQ(object->IsInitialSyncDone(), localIsMaster);

            // The identity's reports, a repeat of the same configuration too.
            SendTo(*object, 0x1000, {3});
            EXPECT_TRUE(object->IsInitialSyncDone());
            EXPECT_EQ(initial, 1);
            EXPECT_EQ(changed, localIsMaster ? 1 : 0);
            SendTo(*object, 0x1000, {3});
            EXPECT_EQ(initial, 1);
            EXPECT_EQ(changed, localIsMaster ? 2 : 1);
            mObject.reset();
        }
    }
}

TEST_F(RemoteSynchronisationTest, ConfigurationLinkPathsAreCutToTheirFields)
{
    // The unit's identity is the source when pulling, cut to 127 characters,
    // and the destination when pushing, cut to the 63 of an object name.
    struct sCase {
        size_t mRemoteLength;
        bool mLocalIsMaster;
        size_t mExpectedLength;
        bool mLogged;
    };
    const std::string local = "Nolba Box Identification";
    const sCase cases[] = {
        {63, true, 63, false},   // fits
        {64, true, 63, true},    // one over: logged and cut
        {127, false, 127, true}, // whole, but at the builder's threshold
        {128, false, 127, true}, // one over: logged and cut
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mRemoteLength) + (c.mLocalIsMaster ? " pushing" : " pulling"));
        auto* object = new cMixerConfigurationRemoteConnection;
        mObject.reset(object);
        const std::string host(c.mRemoteLength - local.size() - 1, 'h');
        const std::string remote = host + "/" + local;
        if (c.mLogged)
            ExpectError(c.mRemoteLength > 127 || c.mLocalIsMaster ? "Configuration link path too long, cut"
                                                                  : "Source Path name truncated");
        AllowError("Source Path name truncated");
        object->SetRemoteHost(host, c.mLocalIsMaster);
        const std::vector<sParameterLinkingCommand> commands = TakeSyncObjectCommands();
        ASSERT_EQ(commands.size(), 2u); // queued all the same
        const std::string path = c.mLocalIsMaster ? commands[1].mDestinationPath : commands[1].mSourcePath;
        EXPECT_EQ(path, remote.substr(0, c.mExpectedLength));
        EXPECT_EQ(c.mLocalIsMaster ? commands[1].mSourcePath : commands[1].mDestinationPath, local);
        mObject.reset();
        VerifyAndClearErrors();
    }
}

TEST_F(RemoteSynchronisationTest, ConfigurationChangeWithoutApplicationIsHarmless)
{
    // The change slot reaches the connection manager through the application;
    // with none (torn down during a restart) the queued change is dropped.
    auto* object = new cMixerConfigurationRemoteConnection;
    mObject.reset(object);
    object->SetRemoteHost("10.0.0.7", true);
    TakeSyncObjectCommands();
    SendTo(*object, 0x1000, {1});
    Pump();
    EXPECT_TRUE(object->IsInitialSyncDone());
}

// ---- Option cards ----

TEST_F(RemoteSynchronisationTest, OptionCardConnectionLinksTheUnitsDiscoveryObject)
{
    auto* manager = new cRemoteOptionCardManager(false, nullptr);
    mObject.reset(manager);
    EXPECT_STREQ(manager->GetObjectName(), "Editor Option Card Manager");
    manager->CreateConnection("10.0.0.8/", "Surface Option Card Discovery", 0);
    manager->CreateConnection("10.0.0.7/", "Stagebox Option Card Discovery", 0);
    ExpectSyncLinks(TakeSyncObjectCommands(),
                {{"10.0.0.8/Surface Option Card Discovery", 0x1000, "Editor Option Card Manager", 0x1000, 1, 0, 0},
                 {"10.0.0.7/Stagebox Option Card Discovery", 0x1000, "Editor Option Card Manager", 0x1000, 1, 0, 0}});
}

TEST_F(RemoteSynchronisationTest, OptionCardsAreCompleteWhenEveryPortIsKnownAndTheLaterCardWins)
{
    auto* manager = new cRemoteOptionCardManager(false, nullptr);
    mObject.reset(manager);
    int received = 0;
    QObject::connect(manager, &cRemoteOptionCardManager::OptionCardsReceived, [&received] { ++received; });

    // The surface answers first: two ports are not enough.
    SendTo(*manager, 0x1000, {2, 3, 11, 4, 12});
    EXPECT_EQ(received, 0);
    EXPECT_EQ(manager->OptionCardId(0), 0); // not reported yet
    EXPECT_EQ(manager->OptionCardId(3), 11);
    // A port reported twice keeps the later card; still four ports.
    SendTo(*manager, 0x1000, {3, 0, 5, 1, 6, 3, 13});
    EXPECT_EQ(received, 0);
    EXPECT_EQ(manager->OptionCardId(3), 13);
    // The fifth port completes the set, and any later message repeats the signal.
    SendTo(*manager, 0x1000, {1, 2, 63});
    EXPECT_EQ(received, 1);
    SendTo(*manager, 0x1000, {1, 2, 7});
    EXPECT_EQ(received, 2);
    const UBYTE expected[5] = {5, 6, 7, 13, 12};
    for (UBYTE port = 0; port < 5; ++port)
        EXPECT_EQ(manager->OptionCardId(port), expected[port]) << int(port);
}

TEST_F(RemoteSynchronisationTest, MixRackAloneIsCompleteWithItsFirstMessage)
{
    auto* manager = new cRemoteOptionCardManager(true, nullptr);
    mObject.reset(manager);
    int received = 0;
    QObject::connect(manager, &cRemoteOptionCardManager::OptionCardsReceived, [&received] { ++received; });
    SendTo(*manager, 0x1000, {3, 0, 5, 1, 6, 2, 7});
    EXPECT_EQ(received, 1);
    EXPECT_EQ(manager->OptionCardId(4), 0);
}

TEST_F(RemoteSynchronisationTest, OptionCardMessagesThatDoNotHoldWhatTheyClaimAreRefused)
{
    auto* manager = new cRemoteOptionCardManager(false, nullptr);
    mObject.reset(manager);
    int received = 0;
    QObject::connect(manager, &cRemoteOptionCardManager::OptionCardsReceived, [&received] { ++received; });
    SendTo(*manager, 0x1000, {4, 0, 5, 1, 6, 2, 7, 3, 8});

    ExpectError("Option card message without a count");
    SendTo(*manager, 0x1000, {});
    ExpectError("too short");
    // Two pairs claimed, one and a half sent: nothing of it is taken.
    SendTo(*manager, 0x1000, {2, 4, 9, 0});
    EXPECT_EQ(received, 0);
    EXPECT_EQ(manager->OptionCardId(0), 5);
    // Ports the units do not have cannot make up the five.
    ExpectError("does not exist");
    SendTo(*manager, 0x1000, {2, 5, 1, 200, 1});
    EXPECT_EQ(received, 0);
    EXPECT_EQ(manager->OptionCardId(5), 0);
    SendTo(*manager, 0x1000, {1, 4, 9});
    EXPECT_EQ(received, 1);
}

// ---- Administrator login ----

class RemoteLoginTest : public RemoteSynchronisationTest
{
protected:
    cRemoteUserLoginManager* Make()
    {
        auto* manager = new cRemoteUserLoginManager(nullptr);
        mObject.reset(manager);
        QObject::connect(manager, &cRemoteUserLoginManager::AdminUserProfileReceived, [this] { ++mReceived; });
        return manager;
    }
    void SendProfile(cRemoteUserLoginManager& manager, ULONG passwordCode)
    {
        cUserProfile profile = cUserProfile::CreateAdminProfile();
        profile.SetPasswordHash(passwordCode);
        cQZNetMessage message;
        cUserProfile::PackQZNetMessage(profile, message);
        SendTo(manager, 0x1000, tSyncBytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength()));
    }
    int mReceived = 0;
};

TEST_F(RemoteLoginTest, ConnectionLinksTheUnitsUserProfileManager)
{
    cRemoteUserLoginManager* manager = Make();
    EXPECT_STREQ(manager->GetObjectName(), "Editor User Login Manager");
    manager->CreateConnection("10.0.0.7/", 0);
    ExpectSyncLinks(TakeSyncObjectCommands(),
                {{"10.0.0.7/User Profile Manager", 0x1000, "Editor User Login Manager", 0x1000, 1, 0, 0}});
}

TEST_F(RemoteLoginTest, BlankPasswordIsNeverAskedFor)
{
    cRemoteUserLoginManager* manager = Make();
    SendProfile(*manager, BLANK_PASSWORD_HASH);
    EXPECT_EQ(mReceived, 1);
    EXPECT_FALSE(manager->AdminHasPassword());
    EXPECT_TRUE(manager->CheckPassword(""));
    EXPECT_TRUE(manager->CheckPassword("anything"));
}

TEST_F(RemoteLoginTest, PasswordIsCheckedByItsCode)
{
    cRemoteUserLoginManager* manager = Make();
    SendProfile(*manager, cProjectUIUtility::EncryptPassword("Sesame"));
    EXPECT_EQ(mReceived, 1);
    EXPECT_TRUE(manager->AdminHasPassword());
    EXPECT_TRUE(manager->CheckPassword("Sesame"));
    EXPECT_FALSE(manager->CheckPassword("sesame"));
    EXPECT_FALSE(manager->CheckPassword(""));
}

TEST_F(RemoteLoginTest, UnreadableProfileAsksForAPasswordNoTextMatches)
{
    // A profile of another version gives code 0, and so does a password of
    // more than 16 characters: the two must not match each other.
    cRemoteUserLoginManager* manager = Make();
    ExpectError("Version mismatch");
    SendTo(*manager, 0x1000, {2, 'A', 0});
    EXPECT_EQ(mReceived, 1);
    EXPECT_EQ(manager->GetAdminPasswordCode(), 0u);
    EXPECT_TRUE(manager->AdminHasPassword());
    EXPECT_FALSE(manager->CheckPassword("seventeen letters"));
    EXPECT_FALSE(manager->CheckPassword(""));
}

TEST_F(RemoteLoginTest, LongPathsAreLoggedAndCutToTheField)
{
    struct sCase {
        size_t mPrefixLength;
        size_t mExpectedLength;
        bool mLogged;
    };
    const size_t name = std::string("User Profile Manager").size();
    const sCase cases[] = {
        {126 - name, 126, false}, // fits
        {127 - name, 127, true},  // logged, still whole
        {200 - name, 127, true},  // logged and cut
    };
    cRemoteUserLoginManager* manager = Make();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mPrefixLength + name);
        const std::string prefix = std::string(c.mPrefixLength - 1, 'h') + "/";
        if (c.mLogged)
            ExpectError("Source Path name truncated due to a possible buffer overflow");
        manager->CreateConnection(prefix, 0);
        const std::vector<sParameterLinkingCommand> commands = TakeSyncObjectCommands();
        ASSERT_EQ(commands.size(), 1u); // queued all the same
        const std::string path = commands[0].mSourcePath;
        EXPECT_EQ(path.size(), c.mExpectedLength);
        EXPECT_EQ(path, (prefix + "User Profile Manager").substr(0, c.mExpectedLength));
        VerifyAndClearErrors();
    }
}

} // namespace
