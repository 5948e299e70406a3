/*
 * Drives the surface identification object through its messages and checks its answers, the files
 * it reads and writes, and the calls it makes on a recording application. One probe asks questions
 * and subscribes to changes, while a second one sends the changes. Build creates the object on
 * demand, because a test may have to place the interfaces or host name file before the constructor
 * looks for it. Messages take effect when Pump runs, which the Ask and Send helpers do themselves.
 */
#include "SurfaceServicesRecorder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Replaces any earlier contents. The folder is made first, since opening a file for writing does
// not create missing parent folders.
void WriteSurfaceIdentityFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// Gives exactly length bytes, padded with zeros. A text of that length or longer is cut and leaves
// no terminating zero, so callers that expect one must count it in the length.
std::vector<UBYTE> SurfaceIdentityText(const char* text, size_t length)
{
    std::vector<UBYTE> bytes(length, 0);
    std::memcpy(bytes.data(), text, std::min(length, std::strlen(text)));
    return bytes;
}

} // namespace

class SurfaceIdentificationTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mProbe = std::make_unique<cProbeNetObject>("Identity Probe", 8);
        mSender = std::make_unique<cProbeNetObject>("Identity Sender");
    }
    // The identity object holds a pointer to mApplication, a member that outlives this call, and
    // is released ahead of the probes that talk to it.
    void DestroyObjects() override
    {
        mIdentity.reset();
        mProbe.reset();
        mSender.reset();
    }
    void Build(eUnitType type = eUnitTypeKestrowSurface)
    {
        mIdentity = std::make_unique<cSurfaceIdentification>(&mApplication, type);
    }
    // Sends a request and returns the data of the one answer.
    std::vector<UBYTE> Ask(UWORD method, const std::vector<UBYTE>& data = {})
    {
        // Replies left from an earlier question would spoil the count of one below.
        mProbe->ClearReceived();
        mProbe->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), method, data);
        Pump();
        const auto replies = mProbe->DataReceivedWithMethod(M_REPLY_OK);
        EXPECT_EQ(replies.size(), 1u) << "method " << method;
        // A missing reply gives an empty vector, so the caller's comparison fails instead of
        // front() being called on an empty list.
        return replies.empty() ? std::vector<UBYTE>() : replies.front();
    }
    // Sent by another object than the subscriber, which is told of changes.
    void Send(UWORD method, const std::vector<UBYTE>& data)
    {
        mSender->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), method, data);
        Pump();
    }
    // With sync set, the current value is delivered as soon as the link is made, as the state and
    // lock test shows with {0, 0} and {0}. Tests that count later changes clear the probe after
    // subscribing.
    void Subscribe(UWORD parameter, UWORD probeParameter, bool sync)
    {
        CreateAssignmentsUtility(cSurfaceIdentification::kObjectName, parameter, "Identity Probe", probeParameter,
                                 false, 0, sync ? 1 : 0);
        LinkAll();
    }
    std::vector<UBYTE> NetworkRecord(UBYTE dhcp, const char* ip, const char* mask, const char* gateway)
    {
        std::vector<UBYTE> record(1, dhcp);
        for (const char* text : {ip, mask, gateway}) {
            std::vector<UBYTE> field = SurfaceIdentityText(text, 16);
            for (UBYTE& c : field)
                if (c == 0)
                    c = ' ';
            record.insert(record.end(), field.begin(), field.end());
        }
        return record;
    }

    cRecordingSurfaceApplication mApplication;
    std::unique_ptr<cSurfaceIdentification> mIdentity;
    std::unique_ptr<cProbeNetObject> mProbe, mSender;
};

TEST_F(SurfaceIdentificationTest, AnswersTheBoxTypeOfEachModel)
{
    struct sCase {
        eUnitType mType;
        const char* mText;
    };
    const sCase cases[] = {
        {eUnitTypeKestrowSurface, "KRXKestrowSurface V1.30 - Rev. 27648"},
        {eUnitTypeLindaroSurface, "KRXLindaroSurface V1.30 - Rev. 27648"},
        {eUnitTypeMavrelSurface, "KRXMavrelSurface V1.30 - Rev. 27648"},
        {eUnitTypeRestavoStagebox, "KRXUnknownSurface V1.30 - Rev. 27648"},
    };
    // The stagebox type has the value 3 and is no surface model; it is logged and still answered,
    // with "Unknown" in place of the model name.
    ExpectError("Unknown UnitType: 3");
    for (const sCase& c : cases) {
        Build(c.mType);
        EXPECT_EQ(mIdentity->GetObjectName(), std::string("Surface Identification"));
        EXPECT_EQ(mIdentity->GetNumberOfParameters(), 7);
        // The text with its terminating zero, nothing more.
        EXPECT_EQ(Ask(256), SurfaceIdentityText(c.mText, std::strlen(c.mText) + 1)) << c.mText;
        EXPECT_EQ(Ask(257), std::vector<UBYTE>{16}); // hardware state unknown until the application says
        mIdentity->SetBootStatus(eHardwareOK);
        EXPECT_EQ(Ask(257), std::vector<UBYTE>{0});
        // Released here because the assignment in Build constructs the new object before it
        // destroys the old one, and two objects of the same name would exist together.
        mIdentity.reset();
    }
}

// The reply holds at most 12 characters and a terminating zero. "No Device" is padded to 13 bytes,
// the 17 letters are cut after L, and a version that was never set answers 13 zeros.
TEST_F(SurfaceIdentificationTest, BoardVersionRepliesAreAlwaysThirteenBytes)
{
    Build();
    mIdentity->SetProcessingBoardVersion("No Device");
    mIdentity->SetMotorFaderRightVersion("ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(Ask(263), SurfaceIdentityText("No Device", 13));
    EXPECT_EQ(Ask(264), std::vector<UBYTE>(13, 0));
    EXPECT_EQ(Ask(267), SurfaceIdentityText("ABCDEFGHIJKL", 13));
}

TEST_F(SurfaceIdentificationTest, NetworkSettingsAnswerAndChange)
{
    Build();
    // No interfaces file was written for this test, so these are the built-in defaults.
    EXPECT_EQ(Ask(261), NetworkRecord(0, "192.168.1.71", "255.255.255.0", "192.168.1.254"));

    Send(262, NetworkRecord(0, "10.1.2.3", "255.0.0.0", "10.1.2.254"));
    EXPECT_EQ(Ask(261), NetworkRecord(0, "10.1.2.3", "255.0.0.0", "10.1.2.254"));

    // DHCP on changes nothing else.
    Send(262, NetworkRecord(1, "1.1.1.1", "1.1.1.1", "1.1.1.1"));
    EXPECT_EQ(Ask(261), NetworkRecord(1, "10.1.2.3", "255.0.0.0", "10.1.2.254"));

    // A record one byte short is refused before any of it is read.
    ExpectError("Message too short: \"Surface Identification\" Method: 262, Length: 48");
    std::vector<UBYTE> shortRecord = NetworkRecord(0, "9.9.9.9", "9.9.9.9", "9.9.9.9");
    shortRecord.pop_back();
    Send(262, shortRecord);
    // DHCP is still 1 although the short record carried 0, so not even its first byte was applied.
    EXPECT_EQ(Ask(261), NetworkRecord(1, "10.1.2.3", "255.0.0.0", "10.1.2.254"));
}

TEST_F(SurfaceIdentificationTest, ReadsTheInterfacesFileOfTheDataFolder)
{
    // The dhcp word on the iface line sets the flag, yet the address lines below it are still
    // read. The gateway line has no digit and is exactly 15 characters long with its tab, so it is
    // kept whole.
    WriteSurfaceIdentityFile(cFileLocations::NetworkInterfacesFilePath(),
                             "# The primary network interface\n"
                             "auto eth0\n"
                             "iface eth0 inet dhcp\n"
                             " address 10.0.0.5\n"
                             " netmask 255.255.255.128 trailing words\n"
                             "\tgateway router\n");
    Build();
    const sNetworkSettingsRecord& settings = mIdentity->NetworkSettings();
    EXPECT_TRUE(settings.mDHCP);
    EXPECT_STREQ(settings.mIPAddress, "10.0.0.5");
    // Cut to 15 characters counted from the first digit.
    EXPECT_STREQ(settings.mSubnetMask, "255.255.255.128");
    // A line without digits gives its first 15 characters.
    EXPECT_STREQ(settings.mGateway, "\tgateway router");
}

TEST_F(SurfaceIdentificationTest, UnreadableInterfacesFileKeepsTheDefaults)
{
    // A folder of that name exists but cannot be read as a text file.
    QDir().mkpath(cFileLocations::NetworkInterfacesFilePath());
    ExpectError("Going to use default settings...");
    Build();
    EXPECT_FALSE(mIdentity->NetworkSettings().mDHCP);
    EXPECT_STREQ(mIdentity->NetworkSettings().mIPAddress, "192.168.1.71");
}

TEST_F(SurfaceIdentificationTest, HostNameFileIsMadeWhenMissingAndReadWhenPresent)
{
    const QString path = cFileLocations::StageBoxHostNameFilePath();
    Build();
    EXPECT_STREQ(mIdentity->GetStageBoxHostName(), "");
    // The constructor itself created the missing file; no name had been sent yet.
    ASSERT_TRUE(QFile::exists(path));
    mIdentity.reset();

    WriteSurfaceIdentityFile(path, "rack-on-stage-left-17\nsecond line\n");
    Build();
    // The first line has 21 characters and the name keeps 16 of them, ending inside "left".
    EXPECT_STREQ(mIdentity->GetStageBoxHostName(), "rack-on-stage-le");
}

TEST_F(SurfaceIdentificationTest, UnreadableHostNameFileKeepsTheEmptyName)
{
    QDir().mkpath(cFileLocations::StageBoxHostNameFilePath());
    ExpectError("Could not open file");
    Build();
    EXPECT_STREQ(mIdentity->GetStageBoxHostName(), "");
    // The name still arrives by message; writing it fails and is logged.
    Send(0x1003, {0, 'r', 'a', 'c', 'k'});
    EXPECT_STREQ(mIdentity->GetStageBoxHostName(), "rack");
    // One error comes from reading the name in the constructor and one from writing it after the
    // message. The name in memory changes even though the file could not be written.
    EXPECT_EQ(ErrorCount("Could not open file"), 2);
}

// The first byte of message 0x1003 asks for a shutdown when it is 1, and the name follows it. The
// subscriber receives the message unchanged, including that byte and the final zero, while the
// file holds just the four letters of the name.
TEST_F(SurfaceIdentificationTest, HostNameMessageStoresWritesInformsAndMayShutDown)
{
    Build();
    Subscribe(0x1003, 0x1003, true);
    mProbe->ClearReceived();

    std::vector<UBYTE> message = {0, 'm', 'i', 'x', '1', 0};
    Send(0x1003, message);
    EXPECT_STREQ(mIdentity->GetStageBoxHostName(), "mix1");
    EXPECT_EQ(mProbe->DataReceivedWithMethod(0x1003), std::vector<std::vector<UBYTE>>{message});
    EXPECT_TRUE(mApplication.mCalls.empty());
    QFile file(cFileLocations::StageBoxHostNameFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("mix1"));

    // The name is read within the data: no terminator needed, at most 16 characters.
    Send(0x1003, {1, 'a', 'b'});
    EXPECT_STREQ(mIdentity->GetStageBoxHostName(), "ab");
    EXPECT_EQ(mApplication.mCalls, std::vector<std::string>{"shut down"});

    ExpectError("Message too short: \"Surface Identification\" Method: 4099, Length: 0");
    Send(0x1003, {});
}

TEST_F(SurfaceIdentificationTest, LongHostNameIsCutToSixteen)
{
    Build();
    // The leading 0 is the shutdown byte and does not count towards the name, so 16 of the 19
    // characters remain.
    std::vector<UBYTE> message(1, 0);
    const std::string name = "0123456789abcdefXYZ";
    message.insert(message.end(), name.begin(), name.end());
    Send(0x1003, message);
    EXPECT_STREQ(mIdentity->GetStageBoxHostName(), "0123456789abcdef");
}

TEST_F(SurfaceIdentificationTest, StateLockAndRequestsReachTheApplicationAndSurface)
{
    Build();
    Subscribe(0x1002, 0x1002, true);
    Subscribe(0x1005, 0x1005, true);
    EXPECT_EQ(mProbe->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{0, 0}}));
    EXPECT_EQ(mProbe->DataReceivedWithMethod(0x1005), (std::vector<std::vector<UBYTE>>{{0}}));
    mProbe->ClearReceived();

    // Connected: (3, 0) is told at once.
    mIdentity->ApplicationStateChanged(3, 0);
    Pump();
    EXPECT_EQ(mProbe->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{3, 0}}));

    Send(0x1005, {1});
    EXPECT_TRUE(mIdentity->GetSurfaceLock());
    // The recorded calls are not cleared during this test, so each later check lists everything
    // since the start.
    EXPECT_EQ(mApplication.mRoot.mCalls, std::vector<std::string>{"lock"});
    EXPECT_EQ(mProbe->DataReceivedWithMethod(0x1005), (std::vector<std::vector<UBYTE>>{{1}}));

    Send(268, {0});
    Send(0x1004, {});
    EXPECT_EQ(mApplication.mCalls, (std::vector<std::string>{"restart", "cancel", "cancel"}));

    Send(0x1006, {1});
    EXPECT_EQ(mApplication.mRoot.mCalls, (std::vector<std::string>{"lock", "expander 1"}));
    ExpectError("No expander port 2");
    Send(0x1006, {2});
    ExpectError("Message too short: \"Surface Identification\" Method: 268");
    Send(268, {});
    ExpectError("Message too short: \"Surface Identification\" Method: 4101");
    Send(0x1005, {});
    // The counts are those from before the refused messages: neither the unknown expander port nor
    // the two empty messages caused a call.
    EXPECT_EQ(mApplication.mRoot.mCalls.size(), 2u);
    EXPECT_EQ(mApplication.mCalls.size(), 3u);
}
