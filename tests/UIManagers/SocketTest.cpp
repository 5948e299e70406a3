// Sockets and the socket manager: the inventory of every location, names and
// engine parameters, expander card detection through the real links, I/O port
// sizes, the pickers' value lists and what a socket shows of its patch.
#include "PatchModelFixture.h"

#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QCoreApplication>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace {

using tTask = cAudioSendReceivePointManager::sASRPMTask;

class SocketTest : public PatchModelTest
{
protected:
    // The index is not checked here: each direction has 32 sockets, so it must be 0 to 31.
    cSocket* Zv34(bool input, int index) const
    {
        return input ? mSockets->GetInputSockets(cSocket::LOC_MIXRACK_CORVEX_34)[index]
                     : mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_CORVEX_34)[index];
    }
    // The rack's expander status manager reports a value on a parameter.
    void Report(UWORD parameter, UBYTE value)
    {
        // The last argument is true, so the value goes out to the linked sockets as a change of
        // the engine's would; Pump then delivers it.
        StandIn("Stagebox Corvex Status Manager")->SetParameter(parameter, {value}, true);
        Pump();
    }
};

// Walks all locations in both directions and checks that each socket and its audio point know each
// other.
TEST_F(SocketTest, InventoryOfEveryLocation)
{
    struct sRow {
        cSocket::eSocketLocation mLocation;
        bool mInput;
        int mCount;
        // Socket i owns point mFirstPoint + i. The surface numbers its points through all its
        // locations: 12 local inputs take 0 to 11, so the expander starts at 12 and, with 32 more,
        // port A at 44. Each rack location has a point type of its own and starts at 0.
        int mFirstPoint;
        int mType;
        cSocket::eSocketType mFirstSocketType;
        cSocket::eSocketType mLastSocketType;
        const char* mFirstName;
    };
    using S = cSocket;
    // The order of the rows matters: joined together, their lists must equal GetAllSockets, with
    // all inputs before the outputs.
    const sRow rows[] = {
        {S::LOC_SURFACE_LOCAL, true, 12, 0, SOURCE_SURFACE_INPUT, S::SOCKET_XLR, S::SOCKET_AES, "Surface Input 1"},
        {S::LOC_SURFACE_CORVEX, true, 32, 12, SOURCE_SURFACE_INPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "Surface Zv 5/6 Input 1"},
        {S::LOC_SURFACE_IO_PORT_A, true, 128, 44, SOURCE_SURFACE_INPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "Surface I/O Port 4 Input 1"},
        {S::LOC_SURFACE_IO_PORT_B, true, 128, 172, SOURCE_SURFACE_INPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "Surface I/O Port 5 Input 1"},
        {S::LOC_SURFACE_USB, true, 2, 300, SOURCE_SURFACE_INPUT, S::SOCKET_USB, S::SOCKET_USB, "USB Play 1"},
        {S::LOC_MIXRACK_LOCAL, true, 64, 0, SOURCE_MIXRACK_LOCAL_INPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack Input 1"},
        {S::LOC_MIXRACK_CORVEX_12, true, 32, 0, SOURCE_MIXRACK_ZV_1_2_INPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack Zv 1/2 Input 1"},
        {S::LOC_MIXRACK_CORVEX_34, true, 32, 0, SOURCE_MIXRACK_ZV_3_4_INPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack Zv 3/4 Input 1"},
        {S::LOC_MIXRACK_IO_PORT_A, true, 128, 0, SOURCE_MIXRACK_IO_PORT_1_INPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack I/O Port 1 Input 1"},
        {S::LOC_MIXRACK_IO_PORT_B, true, 128, 0, SOURCE_MIXRACK_IO_PORT_2_INPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack I/O Port 2 Input 1"},
        {S::LOC_MIXRACK_IO_PORT_C, true, 128, 0, SOURCE_MIXRACK_IO_PORT_3_INPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack I/O Port 3 Input 1"},
        {S::LOC_SURFACE_LOCAL, false, 14, 0, TARGET_SURFACE_OUTPUT, S::SOCKET_XLR, S::SOCKET_AES, "Surface Output 1"},
        {S::LOC_SURFACE_CORVEX, false, 32, 16, TARGET_SURFACE_OUTPUT, S::SOCKET_AES, S::SOCKET_AES,
         "Surface Zv 5/6 Output 1"},
        {S::LOC_SURFACE_IO_PORT_A, false, 128, 48, TARGET_SURFACE_OUTPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "Surface I/O Port 4 Output 1"},
        {S::LOC_SURFACE_IO_PORT_B, false, 128, 176, TARGET_SURFACE_OUTPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "Surface I/O Port 5 Output 1"},
        {S::LOC_SURFACE_USB, false, 2, 304, TARGET_SURFACE_OUTPUT, S::SOCKET_USB, S::SOCKET_USB, "USB Rec 1"},
        {S::LOC_MIXRACK_LOCAL, false, 32, 0, TARGET_MIXRACK_LOCAL_OUTPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack Output 1"},
        {S::LOC_MIXRACK_CORVEX_12, false, 32, 0, TARGET_MIXRACK_ZV_1_2_OUTPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack Zv 1/2 Output 1"},
        {S::LOC_MIXRACK_CORVEX_34, false, 32, 0, TARGET_MIXRACK_ZV_3_4_OUTPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack Zv 3/4 Output 1"},
        {S::LOC_MIXRACK_XQ, false, 40, 0, TARGET_MIXRACK_XQ_OUTPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack Xq Output 1"},
        {S::LOC_MIXRACK_IO_PORT_A, false, 128, 0, TARGET_MIXRACK_IO_PORT_1_OUTPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack I/O Port 1 Output 1"},
        {S::LOC_MIXRACK_IO_PORT_B, false, 128, 0, TARGET_MIXRACK_IO_PORT_2_OUTPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack I/O Port 2 Output 1"},
        {S::LOC_MIXRACK_IO_PORT_C, false, 128, 0, TARGET_MIXRACK_IO_PORT_3_OUTPUT, S::SOCKET_XLR, S::SOCKET_XLR,
         "MixRack I/O Port 3 Output 1"},
    };
    int inputs = 0, outputs = 0;
    QList<cSocket*> inOrder;
    for (const sRow& row : rows) {
        const QList<cSocket*> list =
            row.mInput ? mSockets->GetInputSockets(row.mLocation) : mSockets->GetOutputSockets(row.mLocation);
        SCOPED_TRACE(row.mFirstName);
        // An ASSERT, because the loop below indexes the list up to mCount.
        ASSERT_EQ(list.size(), row.mCount);
        inOrder.append(list);
        (row.mInput ? inputs : outputs) += row.mCount;
        for (int i = 0; i < row.mCount; ++i) {
            cSocket* socket = list[i];
            // The index counts within the location and starts at 0 in each, unlike the point
            // number.
            EXPECT_EQ(socket->GetSocketIndex(), i);
            EXPECT_EQ(socket->IsInput(), row.mInput);
            if (row.mInput) {
                EXPECT_EQ(socket->GetSendPoint(), mPoints->GetSendPoint(eAudioSourceType(row.mType),
                                                                        UWORD(row.mFirstPoint + i)));
                // The way back, from the point to its socket: texts and channels of a patch are
                // found through this parent.
                EXPECT_EQ(socket->GetSendPoint()->GetParent(), socket);
            } else {
                EXPECT_EQ(socket->GetReceivePoint(), mPoints->GetReceivePoint(eAudioTargetType(row.mType),
                                                                              UWORD(row.mFirstPoint + i)));
                EXPECT_EQ(socket->GetReceivePoint()->GetParent(), socket);
            }
        }
        EXPECT_EQ(list.first()->GetName(), row.mFirstName);
        EXPECT_EQ(list.first()->GetSocketType(), row.mFirstSocketType);
        EXPECT_EQ(list.last()->GetSocketType(), row.mLastSocketType);
    }
    // Surface 12 + 32 + 128 + 128 + 2 = 302 and rack 64 + 32 + 32 + 3 * 128 = 512 make 814.
    EXPECT_EQ(inputs, 814);
    // Surface 14 + 32 + 128 + 128 + 2 = 304 and rack 32 + 32 + 32 + 40 + 3 * 128 = 520 make 824.
    EXPECT_EQ(outputs, 824);
    EXPECT_EQ(mSockets->GetAllSockets().size(), 814 + 824);
    // Every socket once, in the order of the rows.
    EXPECT_EQ(mSockets->GetAllSockets(), inOrder);
    // Xq has outputs only, and the count at the end of the enum is no location: both give an empty
    // list and not an error.
    EXPECT_TRUE(mSockets->GetInputSockets(cSocket::LOC_MIXRACK_XQ).isEmpty());
    EXPECT_TRUE(mSockets->GetInputSockets(cSocket::NUMBER_OF_SOCKET_LOCATIONS).isEmpty());
    // Indexes start at 0 and the names at 1.
    EXPECT_EQ(RackInput(4)->GetName(), "MixRack Input 5");
    EXPECT_TRUE(mSockets->GetInputSockets(cSocket::LOC_SURFACE_USB)[1]->IsPaired());
    EXPECT_FALSE(RackInput(1)->IsPaired());
    // The surface's own sockets are analogue up to the eighth, digital from the ninth.
    for (bool input : {true, false}) {
        const QList<cSocket*> local = input ? mSockets->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)
                                            : mSockets->GetOutputSockets(cSocket::LOC_SURFACE_LOCAL);
        EXPECT_EQ(local[7]->GetSocketType(), cSocket::SOCKET_XLR) << input;
        EXPECT_EQ(local[8]->GetSocketType(), cSocket::SOCKET_AES) << input;
    }
    // Surface outputs 14 and 15 have no socket.
    EXPECT_EQ(mPoints->GetReceivePoint(TARGET_SURFACE_OUTPUT, 14)->GetParentType(), PARENT_NONE);

    // The rack model decides which local sockets exist.
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // The limit is taken from the discovery object, so the test holds for any rack model. All 64
    // sockets are there in each case, and those past the limit merely do not exist.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(RackInput(i)->Exists(), i < rack->GetNumberOfInputSockets()) << i;
    const QList<cSocket*> rackOutputs = mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(rackOutputs[i]->Exists(), i < rack->GetNumberOfOutputSockets()) << i;
    // Expanders and I/O ports exist only once their hardware says so.
    EXPECT_FALSE(Zv34(true, 0)->Exists());
    EXPECT_FALSE(mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_A)[0]->Exists());
    // The USB sockets need no report from hardware.
    EXPECT_TRUE(mSockets->GetInputSockets(cSocket::LOC_SURFACE_USB)[0]->Exists());
}

// The names and numbers here are how a socket finds its engine object, so a wrong one would link a
// switch to another socket's hardware.
TEST_F(SocketTest, EngineNamesAndParameters)
{
    cSocket* zv = Zv34(true, 13);
    // The rack's expander inputs are numbered through both expanders: 32 of Zv 1/2, then index 13,
    // counted from 1, gives 46.
    EXPECT_STREQ(zv->GetPreampName(), "StageBox Corvex Analogue Input, Number 46");
    // Digital sockets are named by pairs: (32 + 13) / 2 + 1 = 23.
    EXPECT_STREQ(zv->GetDigitalInputName(), "StageBox Corvex Digital Input, Number 23");
    EXPECT_EQ(zv->GetCorvexCardParam(), 4119);
    EXPECT_EQ(zv->GetCorvexPresentParam(), 4099);
    // The flags run on from the rack's own inputs: input 4 has 7535, so input 0 has 7531. 64 local
    // and 32 Zv 1/2 inputs later Zv 3/4 starts at 7627, and 13 more make 7640.
    EXPECT_EQ(zv->GetSceneSafeParam(), 7640);
    EXPECT_STREQ(Zv34(false, 13)->GetDigitalOutputName(), "StageBox Corvex Digital Output, Number 23");

    const QList<cSocket*> surface = mSockets->GetInputSockets(cSocket::LOC_SURFACE_LOCAL);
    // Pairs are counted from the first digital socket, index 8: (9 - 8) / 2 + 1 = 1.
    EXPECT_STREQ(surface[9]->GetDigitalInputName(), "Surface Digital Input, Number 01");
    EXPECT_STREQ(surface[9]->GetPreampName(), "");
    // A socket without a preamp has no phantom power driver at all, so callers must be ready for
    // null.
    EXPECT_EQ(surface[9]->GetPhantomPowerDriver(), nullptr);
    EXPECT_STREQ(surface[3]->GetPreampName(), "Surface Analogue Input, Number 04");
    ASSERT_NE(surface[3]->GetPhantomPowerDriver(), nullptr);
    EXPECT_EQ(surface[3]->GetSceneSafeParam(), 4226);
    EXPECT_STREQ(RackInput(4)->GetPreampName(), "StageBox Analogue Input, Number 05");
    EXPECT_EQ(RackInput(4)->GetSceneSafeParam(), 7535);

    // The engine names of the other locations that have them: numbers of
    // one digit get a leading zero, and a socket without one has "".
    const struct {
        cSocket* mSocket;
        const char* mPreamp;
        const char* mDigitalInput;
        const char* mDigitalOutput;
    } names[] = {
        {mSockets->GetInputSockets(cSocket::LOC_SURFACE_CORVEX)[4], "Surface Corvex Analogue Input, Number 05",
         "Surface Corvex Digital Input, Number 03", ""},
        {mSockets->GetInputSockets(cSocket::LOC_MIXRACK_CORVEX_12)[0], "StageBox Corvex Analogue Input, Number 01",
         "StageBox Corvex Digital Input, Number 01", ""},
        {mSockets->GetInputSockets(cSocket::LOC_MIXRACK_CORVEX_12)[31], "StageBox Corvex Analogue Input, Number 32",
         "StageBox Corvex Digital Input, Number 16", ""},
        {mSockets->GetOutputSockets(cSocket::LOC_SURFACE_CORVEX)[3], "", "",
         "Surface Corvex Digital Output, Number 02"},
        {mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_CORVEX_12)[9], "", "",
         "StageBox Corvex Digital Output, Number 05"},
        {mSockets->GetOutputSockets(cSocket::LOC_SURFACE_LOCAL)[9], "", "", "Surface AES Sample Rate"},
        {mSockets->GetOutputSockets(cSocket::LOC_SURFACE_LOCAL)[2], "", "", ""},
        {mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_XQ)[0], "", "", ""},
    };
    // Preamps count single sockets and digital names count pairs. Index 31 gives preamp 32 and
    // digital input 31 / 2 + 1 = 16; output index 3 gives pair 3 / 2 + 1 = 2.
    for (const auto& name : names) {
        // EXPECT_STREQ tells null from an empty text, so a socket without a name must return ""
        // and not null.
        EXPECT_STREQ(name.mSocket->GetPreampName(), name.mPreamp) << name.mPreamp;
        EXPECT_STREQ(name.mSocket->GetDigitalInputName(), name.mDigitalInput) << name.mDigitalInput;
        EXPECT_STREQ(name.mSocket->GetDigitalOutputName(), name.mDigitalOutput) << name.mDigitalOutput;
    }

    const QList<cSocket*> rackOutputs = mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL);
    // Rack outputs count from 4096, so index 3 gives 4099.
    EXPECT_EQ(rackOutputs[3]->GetPolarityParam(), 4099);
    // The two expanders follow the 32 local outputs: 4096 + 32 + 32 + 2 = 4162.
    EXPECT_EQ(Zv34(false, 2)->GetPolarityParam(), 4162);
    // On the surface the expander comes after the 14 local outputs: 4096 + 14 + 1 = 4111.
    EXPECT_EQ(mSockets->GetOutputSockets(cSocket::LOC_SURFACE_CORVEX)[1]->GetPolarityParam(), 4111);
    // 0 stands for no parameter, as an input has no polarity switch.
    EXPECT_EQ(RackInput(0)->GetPolarityParam(), 0);
    EXPECT_TRUE(rackOutputs[3]->HasPolarity());
    EXPECT_TRUE(RackInput(0)->HasPreamp());

    ExpectError("Can't GetSceneSafeParam for output socket");
    // The error and the 0 go together: an output has no such flag, and asking for one is logged.
    EXPECT_EQ(rackOutputs[0]->GetSceneSafeParam(), 0);
    ExpectError("Can't GetSceneSafeParam for unhandled socket location");
    EXPECT_EQ(mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_A)[0]->GetSceneSafeParam(), 0);

    // The surface's eighth socket is its last analogue one: the ninth has no
    // preamp, no polarity and no scene-safe flag of its own (4231 is the
    // first expander input's).
    const QList<cSocket*> surfaceOutputs = mSockets->GetOutputSockets(cSocket::LOC_SURFACE_LOCAL);
    // Index 7 is the eighth socket, so this pair of checks stands on either side of the border.
    EXPECT_TRUE(surface[7]->CouldHavePreamp());
    EXPECT_FALSE(surface[8]->CouldHavePreamp());
    EXPECT_EQ(surface[7]->GetSceneSafeParam(), 4230);
    ExpectError("Can't GetSceneSafeParam for unhandled socket location");
    EXPECT_EQ(surface[8]->GetSceneSafeParam(), 0);
    EXPECT_EQ(surfaceOutputs[7]->GetPolarityParam(), 4103);
    EXPECT_FALSE(surfaceOutputs[8]->CouldHavePolSwitch());
    EXPECT_EQ(surfaceOutputs[8]->GetPolarityParam(), 0);

    // Each switch's net object is named after its socket's location and index.
    const struct {
        // The first number in a name is the value of the location's enum and the second the index,
        // so reordering the enum would rename these objects. The expander's names end in the
        // direction, because an input and an output there can share both numbers.
        const cQtSignalSlotSwitchDriver* mDriver;
        const char* mName;
    } drivers[] = {
        {surface[3]->GetPhantomPowerDriver(), "Socket Phantom Power 0 3"},
        {RackInput(4)->GetPhantomPowerDriver(), "Socket Phantom Power 4 4"},
        {rackOutputs[3]->GetPolarityDriver(), "Socket Polarity Inverted 4 3"},
        {Zv34(false, 2)->GetPolarityDriver(), "Socket Polarity Inverted 6 2"},
        {zv->GetCorvexCardDriver(), "Socket Zv IO Card 6 13 Input"},
        {zv->GetCorvexPresentDriver(), "Socket Zv Present 6 13 Input"},
        {Zv34(false, 2)->GetCorvexCardDriver(), "Socket Zv IO Card 6 2 Output"},
        {mSockets->GetInputSockets(cSocket::LOC_SURFACE_CORVEX)[31]->GetCorvexPresentDriver(),
         "Socket Zv Present 1 31 Input"},
    };
    for (const auto& driver : drivers) {
        ASSERT_NE(driver.mDriver, nullptr) << driver.mName;
        EXPECT_EQ(driver.mDriver->GetNetObjectName(), driver.mName);
        // The driver must also be registered under its name, since links are made by looking it
        // up.
        EXPECT_NE(gRegistryRouter->FindObjectByName(driver.mName), nullptr) << driver.mName;
    }
    // An Xq output's link flag has no getter: it is found by its name.
    EXPECT_NE(gRegistryRouter->FindObjectByName("SocketXq Stereo Link 11"), nullptr);

    EXPECT_EQ(cSocket::GetLocationName(cSocket::LOC_MIXRACK_CORVEX_34), "MixRack Zv 3/4");
    // The short form leaves out "Surface".
    EXPECT_EQ(cSocket::GetShortLocationName(cSocket::LOC_SURFACE_IO_PORT_B), "I/O Port 5");
    // A value that is no location gets a fallback text.
    EXPECT_EQ(cSocket::GetLocationName(cSocket::NUMBER_OF_SOCKET_LOCATIONS), "Unknown Socket Location");
}

TEST_F(SocketTest, SwitchesReachTheirEngineObjects)
{
    // Phantom power of rack input 5 is parameter 4098 of its preamp.
    cProbeNetObject* preamp = StandIn("StageBox Analogue Input, Number 05");
    ASSERT_NE(preamp, nullptr);
    // Removes what linking may have sent, so the data found below comes from the switch.
    preamp->ClearReceived();
    bool announced = false;
    QObject::connect(RackInput(4), &cSocket::PhantomPowerChanged, [&](bool on) { announced = on; });
    RackInput(4)->setPhantomPower(true);
    // The socket announces the change at once, on this thread; the engine gets its value later.
    EXPECT_TRUE(announced);
    Tick();
    Pump();
    const auto sent = preamp->DataReceivedWithMethod(4098);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(sent.empty());
    // The last value decides, so it does not matter if the same value was sent more than once.
    EXPECT_EQ(sent.back(), std::vector<UBYTE>{1});

    // Polarity is an output's: on an input it does nothing.
    auto polarity = Count(RackInput(0), &cSocket::PolarityChanged);
    RackInput(0)->setPolarity(true);
    EXPECT_EQ(*polarity, 0);
    EXPECT_FALSE(RackInput(0)->GetPolarity());
    // The property must agree with the getter, as an interface bound to it reads the value that
    // way.
    EXPECT_FALSE(RackInput(0)->property("Polarity").toBool());
}

// A switch the engine changes is announced by its socket once, with the new
// value, and read back from it; Xq outputs 4 and 5 share one link flag.
// Written on the engine's thread, it is announced on the socket's own.
TEST_F(SocketTest, TheEnginesSwitchesAreAnnouncedByTheirSockets)
{
    const QList<cSocket*> xq = mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_XQ);
    const struct sCase {
        const char* mName;
        cSocket* mSocket;
        const char* mObject;
        UWORD mParameter;
        // Pointers to members let the loop run the same steps for switches with different signals
        // and getters.
        void (cSocket::*mSignal)(bool);
        bool (cSocket::*mGetter)() const;
    } cases[] = {
        {"phantom power", RackInput(4), "StageBox Analogue Input, Number 05", 4098, &cSocket::PhantomPowerChanged,
         &cSocket::GetPhantomPower},
        {"polarity", mSockets->GetOutputSockets(cSocket::LOC_SURFACE_LOCAL)[3], "Surface Output Socket Polarity", 4099,
         &cSocket::PolarityChanged, &cSocket::GetPolarity},
        {"Xq link, even output", xq[4], "Stagebox Corvex NetObject", 4098, &cSocket::XqStereoLinkChanged,
         &cSocket::GetXqStereoLink},
        {"Xq link, odd output", xq[5], "Stagebox Corvex NetObject", 4098, &cSocket::XqStereoLinkChanged,
         &cSocket::GetXqStereoLink},
    };
    for (const sCase& c : cases) {
        cProbeNetObject* engine = StandIn(c.mObject);
        ASSERT_NE(engine, nullptr) << c.mName;
        std::vector<std::pair<bool, bool>> heard; // the value, and whether on the socket's thread
        QObject::connect(c.mSocket, c.mSignal, [&heard, &c](bool on) {
            // The connection names no receiver, so this runs on the thread that emits. Comparing
            // it with the socket's thread shows where the signal really came from.
            heard.emplace_back(on, QThread::currentThread() == c.mSocket->thread());
        });
        engine->SetParameter(c.mParameter, {1}, true);
        Pump();
        // One entry, so the change was announced once and on the right thread.
        EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, true}})) << c.mName;
        EXPECT_TRUE((c.mSocket->*c.mGetter)()) << c.mName;
        // The same value again: the engine may repeat itself, but the socket announces changes
        // only.
        engine->SetParameter(c.mParameter, {1}, true);
        Pump();
        EXPECT_EQ(heard.size(), 1u) << c.mName << ": unchanged";

        // Plays the engine's thread: the value is written and delivered there, away from the
        // socket's thread. The join below comes before heard is read, so the two threads never use
        // it at once.
        std::thread network([&] { engine->SetParameter(c.mParameter, {0}, true); Pump(); });
        network.join();
        EXPECT_EQ(heard.size(), 1u) << c.mName << ": not yet on the socket's thread";
        // Runs what was passed on to this thread, and with it the second announcement.
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, true}, {false, true}})) << c.mName;
        EXPECT_FALSE((c.mSocket->*c.mGetter)()) << c.mName;
        // The slot refers to heard, which ends with this pass of the loop. The two Xq cases share
        // a flag, so without this the even output's slot would be called in the next pass and
        // write to a vector that is gone.
        QObject::disconnect(c.mSocket, c.mSignal, nullptr, nullptr);
    }
    // The Xq neighbours outside the shared flag heard none of it.
    EXPECT_FALSE(xq[3]->GetXqStereoLink());
    // The flags are shared by pairs: 4 with 5, while 6 belongs to the next one.
    EXPECT_FALSE(xq[6]->GetXqStereoLink());
}

// Goes through the cards one slot can hold. A slot serves an input and an output socket of the
// same index, and the card decides which of the two exists.
TEST_F(SocketTest, ExpanderCardDecidesTypeAndExistence)
{
    cSocket* input = Zv34(true, 13);
    cSocket* output = Zv34(false, 13);
    // Counted from before the first report, so the change from an empty slot to a card is
    // included.
    auto preamp = Count(input, &cSocket::HasPreampChanged);
    Report(4099, 1);    // the Zv 3/4 slot is present
    Report(4119, 3);    // and holds a digital input card
    EXPECT_EQ(input->GetSocketType(), cSocket::SOCKET_AES);
    EXPECT_EQ(input->GetSlotType(), cSocket::CorvexInputSlot);
    EXPECT_TRUE(input->Exists());
    // A digital card brings no preamp but a sample rate converter bypass, and the analogue card
    // below reverses the first.
    EXPECT_FALSE(input->HasPreamp());
    EXPECT_TRUE(input->HasSRCBypass());
    // At least one: how often it is announced on the way is left open.
    EXPECT_GE(*preamp, 1);
    EXPECT_FALSE(output->Exists());
    // The output socket is missing because the slot holds an input card, which it tells apart from
    // an empty slot.
    EXPECT_TRUE(output->IsOtherTypeFitted());
    // Another slot of the expander is not touched.
    EXPECT_EQ(Zv34(true, 3)->GetSlotType(), cSocket::CorvexEmptySlot);

    Report(4119, 1);    // an analogue input card
    EXPECT_EQ(input->GetSocketType(), cSocket::SOCKET_XLR);
    EXPECT_TRUE(input->HasPreamp());

    ExpectError("Unrecognised Corvex card ID: 0x07");
    // An unknown card counts as something fitted, but the input does not exist and its type falls
    // back to XLR, although the card before it was known.
    Report(4119, 7);
    EXPECT_FALSE(input->Exists());
    EXPECT_TRUE(input->IsOtherTypeFitted());
    EXPECT_EQ(input->GetSocketType(), cSocket::SOCKET_XLR);

    Report(4119, 4);    // a digital output card
    // The same slot now serves the other direction, so the two sockets change places.
    EXPECT_TRUE(output->Exists());
    EXPECT_FALSE(output->IsOtherTypeFitted());
    EXPECT_TRUE(output->HasSRC());
    EXPECT_FALSE(input->Exists());

    Report(4099, 0);    // the expander goes away
    // The card parameter still holds 4, so the missing expander alone is enough to remove the
    // socket. Nothing counts as fitted any more either.
    EXPECT_FALSE(output->Exists());
    EXPECT_FALSE(output->IsOtherTypeFitted());
}

TEST_F(SocketTest, IOPortSizes)
{
    const QList<cSocket*> inputs = mSockets->GetInputSockets(cSocket::LOC_SURFACE_IO_PORT_A);
    const QList<cSocket*> outputs = mSockets->GetOutputSockets(cSocket::LOC_SURFACE_IO_PORT_A);
    // Ports are numbered from 0, with the rack's three first: 3 is the surface's first port, which
    // its sockets call I/O Port 4.
    mSockets->SetIOPortSize(3, 32);
    for (const QList<cSocket*>& list : {inputs, outputs})
        for (int i = 0; i < 128; ++i) {
            // With 32 channels index 31 is the last that exists, and from 32 on the sockets are
            // out of range. The size holds for inputs and outputs alike.
            EXPECT_EQ(list[i]->Exists(), i < 32) << i;
            EXPECT_EQ(list[i]->IsSocketOutOfRange(), i >= 32) << i;
        }
    // The surface's other port was given no size and stays without sockets.
    EXPECT_FALSE(mSockets->GetInputSockets(cSocket::LOC_SURFACE_IO_PORT_B)[0]->Exists());

    mSockets->SetIOPortSize(3, 0);
    for (cSocket* socket : inputs) {
        EXPECT_FALSE(socket->Exists());
        // With size 0 there is no port at all, which is not the same as a port that is too small:
        // nothing exists, but nothing is out of range.
        EXPECT_FALSE(socket->IsSocketOutOfRange());
    }

    mSockets->SetIOPortSize(0, 64);
    EXPECT_TRUE(mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_IO_PORT_A)[63]->Exists());
    // Size 64 ends at index 63, so 64 is the first one outside.
    EXPECT_TRUE(mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_IO_PORT_A)[64]->IsSocketOutOfRange());

    // No such port: nothing anywhere changes.
    for (int port : {255, 5, 7}) {
        // Valid ports are 0 to 4, so 5 is the first number past them, and 255 the largest a UBYTE
        // holds.
        mSockets->SetIOPortSize(UBYTE(port), 64);
        for (cSocket* socket : mSockets->GetAllSockets()) {
            // Left out because port 0 was set to 64 above and rightly has sockets out of range.
            // Port 3 was set back to 0, so no other socket may have the flag.
            if (socket->GetLocation() != cSocket::LOC_MIXRACK_IO_PORT_A) {
                ASSERT_FALSE(socket->IsSocketOutOfRange()) << port;
            }
        }
    }
}

// A picker's list pairs a value, the socket index, with the text shown for it.
TEST_F(SocketTest, PickerValueLists)
{
    const sRepresentedData* stereo = mSockets->GetSurfaceInputSocketsRepresentedData(true);
    // 12 inputs make 6 pairs.
    ASSERT_EQ(stereo->mCount, 6);
    for (int e = 0; e < 6; ++e) {
        // A pair's value is the index of its first socket: entry 5 has value 10 and text "11/12".
        EXPECT_EQ(stereo->mValues[e], 2 * e);
        EXPECT_EQ(stereo->mTexts[e], QString("%1/%2").arg(2 * e + 1).arg(2 * e + 2));
    }
    const sRepresentedData* mono = mSockets->GetMixRackInputSocketsRepresentedData(false);
    ASSERT_EQ(mono->mCount, 64);
    // In the mono list an entry's value is its own position, and the text is one higher.
    EXPECT_EQ(mono->mValues[63], 63);
    EXPECT_EQ(mono->mTexts[63], "64");
    // 64 inputs make 32 pairs, so entry 31 is the last: 2 * 31 + 1 = 63 and 64.
    EXPECT_EQ(mSockets->GetMixRackInputSocketsRepresentedData(true)->mTexts[31], "63/64");
    EXPECT_EQ(mSockets->GetSurfaceUSBInputSocketsRepresentedData(true)->mCount, 1);
    EXPECT_EQ(mSockets->GetMixRackIOPortCInputSocketsRepresentedData(false)->mCount, 128);
    const sRepresentedData* fallback = mSockets->GetDefaultRepresentedData(true);
    ASSERT_EQ(fallback->mCount, 1);
    EXPECT_EQ(fallback->mValues[0], 0);
    EXPECT_EQ(fallback->mTexts[0], "Invalid");
    // The pointers are compared: stereo and mono share one fallback list.
    EXPECT_EQ(mSockets->GetDefaultRepresentedData(false), fallback);
}

TEST_F(SocketTest, AssignmentsShowWhatTheSocketIsPatchedTo)
{
    // A socket the engine's first patch leaves unpatched.
    cSocket* socket = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_B)[9];
    // The steps below count lines of text, so a patch already there would spoil them.
    ASSERT_FALSE(socket->Assigned());
    QString shown;
    QObject::connect(socket, &cSocket::AssignmentsDescriptionChanged, [&](QString text) { shown = text; });

    // Patched only to a point nobody owns: unavailable.
    cAudioReceivePoint* ownerless = mPoints->GetReceivePoint(TARGET_PAFL_EXTERNAL_INPUT, 6);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_PAFL_EXTERNAL_INPUT, 6, SOURCE_MIXRACK_IO_PORT_2_INPUT, 9);
    // An input can feed several targets, so each one takes a line of its own with a line break,
    // even when there is just one.
    EXPECT_EQ(shown, ownerless->GetDescription() + " (Unavailable)\n");
    EXPECT_TRUE(socket->IsAssignedInvalid());
    // Invalid does not mean unpatched: the socket has a target, but one without an owner.
    EXPECT_TRUE(socket->Assigned());

    // Talkback is never unavailable; an owned point makes the patch valid.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_TALKBACK, 0, SOURCE_MIXRACK_IO_PORT_2_INPUT, 9);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 20, SOURCE_MIXRACK_IO_PORT_2_INPUT, 9);
    EXPECT_TRUE(shown.contains(mPoints->GetReceivePoint(TARGET_TALKBACK, 0)->GetDescription() + "\n"));
    // The first target is still marked as unavailable, but one target with an owner is enough to
    // make the whole socket valid.
    EXPECT_EQ(shown.count(" (Unavailable)"), 1);
    // Three targets, three lines: the external input, talkback and the input channel.
    EXPECT_EQ(shown.count('\n'), 3);
    EXPECT_FALSE(socket->IsAssignedInvalid());
    // Found through the one target here that belongs to an input channel, number 20.
    EXPECT_EQ(socket->GetChannel(), mChannels->GetAllInputChannels()[20]);
    EXPECT_TRUE(socket->HasMultiple());

    // An output fed from an input channel's direct output.
    cSocket* output = mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL)[2];
    output->connect(output, &cSocket::AssignmentsDescriptionChanged, [&](QString text) { shown = text; });
    mPoints->PerformTasks(output->CreateSetOutputSourceTask(mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 4)));
    // An output has a single feed, so its text is the bare description without a line break.
    EXPECT_EQ(shown, mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 4)->GetDescription());
    EXPECT_EQ(output->GetChannel(), mChannels->GetAllInputChannels()[4]);
    EXPECT_FALSE(output->IsAssignedInvalid());
    // An insert send is a channel's point, but not the channel's output.
    mPoints->PerformTasks(output->CreateSetOutputSourceTask(mPoints->GetSendPoint(SOURCE_INPUT_INSERT_A_SEND, 4)));
    // The point's parent is a channel, but the output does not count as that channel's: asking for
    // the parent type and asking for the channel give different answers.
    EXPECT_EQ(output->GetChannel(), nullptr);
    EXPECT_EQ(output->GetAudioPointParentType(), PARENT_CHANNEL);
}

// Sockets nobody has read or listened to yet: their invalid flag follows
// every patch, and their first read shows the patch as it is then.
TEST_F(SocketTest, ASocketReadLateShowsItsPatchAsItIsThen)
{
    // One row for each socket to be patched and unpatched; the locations differ so that inputs and
    // outputs of both the rack and the surface are covered.
    struct sCase {
        cSocket::eSocketLocation mLocation;
        bool mInput;
        int mIndex;
        // For an output: fed by a point nobody owns (an aux output this
        // configuration lacks) or by an input channel's direct output.
        eAudioSourceType mFeed;
        bool mInvalid;
    };
    const sCase cases[] = {
        {cSocket::LOC_MIXRACK_IO_PORT_A, true, 17, SOURCE_MUTED_CHANNEL, true},
        {cSocket::LOC_SURFACE_CORVEX, true, 5, SOURCE_MUTED_CHANNEL, true},
        {cSocket::LOC_MIXRACK_XQ, false, 11, SOURCE_INPUT_DIRECT_OUTPUT, false},
        {cSocket::LOC_SURFACE_IO_PORT_B, false, 100, SOURCE_MONO_AUX_OUTPUT, true},
    };
    int ownerless = 0;
    for (const sCase& c : cases) {
        cSocket* socket = c.mInput ? mSockets->GetInputSockets(c.mLocation)[c.mIndex]
                                   : mSockets->GetOutputSockets(c.mLocation)[c.mIndex];
        SCOPED_TRACE(socket->GetLocationDescription().toStdString() + " " + std::to_string(c.mIndex));
        // The flag must start as false, or the change recorded below would mean nothing.
        ASSERT_FALSE(socket->IsAssignedInvalid());
        // Shared with the slot, which stays connected to the socket after this pass of the loop.
        auto flags = std::make_shared<std::vector<bool>>();
        // The flag as it changes (a patch may announce it more than once).
        QObject::connect(socket, &cSocket::AssignedInvalidChanged, [flags](bool invalid) {
            // Repeats are dropped, so what is kept is the series of changes and can be counted.
            if (flags->empty() || flags->back() != invalid)
                flags->push_back(invalid);
        });
        // An input patched to a point nobody owns is invalid, and valid
        // again once the patch is taken away.
        // The PAFL buses own their first external inputs only.
        cAudioReceivePoint* target = mPoints->GetReceivePoint(TARGET_PAFL_EXTERNAL_INPUT, UWORD(6 + ownerless++));
        // Uses the counter after its increase, so the last row's feed is aux output 4.
        cAudioSendPoint* source = c.mInput ? nullptr : mPoints->GetSendPoint(c.mFeed, UWORD(ownerless));
        if (c.mInput)
            mPoints->PerformTasks(socket->CreateSetInputTargetTask(target));
        else
            mPoints->PerformTasks(socket->CreateSetOutputSourceTask(source));
        // Read before the text is asked for: the flag has to be right without a read of the
        // description first.
        EXPECT_EQ(socket->IsAssignedInvalid(), c.mInput || c.mInvalid);
        const QString unavailable = c.mInvalid ? " (Unavailable)" : "";
        const QString expected =
            c.mInput ? target->GetDescription() + unavailable + "\n" : source->GetDescription() + unavailable;
        // The first read of this text, made after the patch, so it cannot come from an older
        // state.
        EXPECT_EQ(socket->GetAssignmentsDescription(), expected);
        // Read once, it is rebuilt with every change.
        QString shown;
        QObject::connect(socket, &cSocket::AssignmentsDescriptionChanged, [&shown](QString text) { shown = text; });
        // An input is freed by taking its target's source away, an output by giving it the muted
        // channel as its feed.
        if (c.mInput)
            mPoints->PerformTaskUnassignReceivePoint(TARGET_PAFL_EXTERNAL_INPUT, target->GetAudioTarget().mNumber);
        else
            mPoints->PerformTasks(socket->CreateSetOutputSourceTask(mPoints->GetMutedChannelSendPoint()));
        EXPECT_FALSE(socket->IsAssignedInvalid());
        EXPECT_FALSE(socket->Assigned());
        // The signal's text and the getter's must be the same.
        EXPECT_EQ(shown, socket->GetAssignmentsDescription());
        // An unpatched socket has a text too: an input shows the invalid target with its line
        // break, an output the muted channel without one.
        EXPECT_EQ(shown, c.mInput ? mPoints->GetInvalidTargetReceivePoint()->GetDescription() + "\n"
                                  : mPoints->GetMutedChannelSendPoint()->GetDescription());
        ASSERT_FALSE(flags->empty());
        // An invalid patch turns the flag on once. For the Xq output, with a valid feed, no true
        // may turn up, though the flag was announced.
        EXPECT_EQ(std::count(flags->begin(), flags->end(), true), c.mInvalid ? 1 : 0);
        EXPECT_FALSE(flags->back());
    }
}

// A socket's name is first asked for by the text of the point it owns, on
// the engine's thread, while the interface reads it too.
TEST_F(SocketTest, ASocketsNameFirstReadOnTwoThreads)
{
    const struct {
        cSocket::eSocketLocation mLocation;
        int mIndex;
        const char* mName;
    } cases[] = {
        {cSocket::LOC_MIXRACK_LOCAL, 2, "MixRack Output 3"},
        {cSocket::LOC_MIXRACK_IO_PORT_C, 63, "MixRack I/O Port 3 Output 64"},
        {cSocket::LOC_SURFACE_USB, 1, "USB Rec 2"},
    };
    for (const auto& c : cases) {
        cSocket* socket = mSockets->GetOutputSockets(c.mLocation)[c.mIndex];
        cAudioReceivePoint* point = socket->GetReceivePoint();
        QString fromEngine;
        // Nothing orders this read against the one below, so either thread may be the one that
        // builds the name.
        std::thread engine([&] { fromEngine = point->GetParentBasedName(); });
        const QString here = socket->GetName();
        // The other thread writes fromEngine, so it may be read only after the join.
        engine.join();
        EXPECT_EQ(here, c.mName);
        EXPECT_EQ(fromEngine, c.mName);
        EXPECT_EQ(socket->property("Name").toString(), c.mName);
    }
}

TEST_F(SocketTest, UnpatchingAnInputKeepsInsertReturnsWithoutTheRight)
{
    cSocket* socket = RackInput(12);
    // One input feeds three targets of different kinds: a channel's source, an insert return and a
    // rack output.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 30, SOURCE_MIXRACK_LOCAL_INPUT, 12);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 31, SOURCE_MIXRACK_LOCAL_INPUT, 12);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 5, SOURCE_MIXRACK_LOCAL_INPUT, 12);
    cAudioReceivePoint* invalid = mPoints->GetInvalidTargetReceivePoint();

    // Patching to the invalid target means unpatching. Without the right to the output and effects
    // patchbay the channel source and the rack output are freed, and the insert return stays.
    mPoints->PerformTasks(socket->CreateSetInputTargetTask(invalid));
    EXPECT_EQ(socket->GetSendPoint()->GetReceivePoints(),
              QList<cAudioReceivePoint*>{mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_A, 31)});

    mPermissions.mGranted.insert(eUP_OutputAndFXPatchbay);
    const QList<tTask> tasks = socket->CreateSetInputTargetTask(invalid);
    // With the right, one task frees the send point as a whole in place of separate tasks for its
    // targets. The tasks are made anew, because the right is looked at when they are created.
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].mTaskType, cAudioSendReceivePointManager::TASK_UNASSIGN_SEND_POINT);
    mPoints->PerformTasks(tasks);
    EXPECT_FALSE(socket->Assigned());

    cAudioReceivePoint* target = mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 7);
    mPoints->PerformTasks(socket->CreateSetInputTargetTask(target));
    EXPECT_EQ(target->GetSendPoint(), socket->GetSendPoint());
    // A rack input patched straight to a rack output makes a tie line, and the socket at its other
    // end is found through the target's owner.
    EXPECT_EQ(socket->GetTieLineSocket(), mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL)[7]);
    EXPECT_TRUE(socket->TieLineAssigned());
}

TEST_F(SocketTest, APatchFromTheEngineReachesTheSocketOnItsOwnThread)
{
    cSocket* output = mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL)[3];
    std::vector<UBYTE> patch;
    // The engine sends the sources of all 32 outputs in one message, 3 bytes each: the type, then
    // the number with its high byte first. Starting from the present patch keeps the other 31 as
    // they are.
    for (int i = 0; i < 32; ++i) {
        const sAudioSource source = SourceOf(mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, UWORD(i)));
        patch.push_back(UBYTE(source.meType));
        patch.push_back(UBYTE(source.mNumber >> 8));
        patch.push_back(UBYTE(source.mNumber));
    }
    // Output 3 starts at byte 3 * 3 = 9. Its number 9 fits in the low byte, so the high byte is 0.
    patch[9] = SOURCE_INPUT_DIRECT_OUTPUT;
    patch[10] = 0;
    patch[11] = 9;
    const QString before = output->GetAssignmentsDescription();
    std::thread engine([&] {
        cQZNetMessage message(UWORD(patch.size()));
        // The message has no field for the kind of target: its method says which outputs the 96
        // bytes describe.
        message.mMethod = cAudioSendReceivePointManager::GetParameterOfTargetType(TARGET_MIXRACK_LOCAL_OUTPUT);
        message.SetData(patch.data(), UWORD(patch.size()));
        mPoints->EntrypointMessage(message);
    });
    engine.join();
    // The engine's thread is done, but this one has handled no events yet, so the socket still
    // shows the old patch.
    EXPECT_EQ(output->GetAssignmentsDescription(), before);
    // Runs the update that was passed to the socket's thread; without it the new patch would stay
    // unseen.
    QCoreApplication::processEvents();
    EXPECT_EQ(output->GetAssignmentsDescription(),
              mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 9)->GetDescription());
    // The channel follows the patch together with the text.
    EXPECT_EQ(output->GetChannel(), Input(9));
    Pump();
}

TEST_F(SocketTest, ANewMixerConfigurationRebuildsEverySocketsTextOnce)
{
    // An output fed by a mix, then a configuration without it: every socket
    // rebuilds its text once, and the fed one shows its feed's new text.
    cSocket* output = mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_IO_PORT_C)[5];
    cAudioSendPoint* mix = mPoints->GetSendPoint(SOURCE_MONO_AUX_OUTPUT, 3);
    // Done before the counter is connected, so the patch itself is not counted.
    mPoints->PerformTasks(output->CreateSetOutputSourceTask(mix));
    // Shared by the slots of all the sockets, which each hold a reference to the one counter.
    auto rebuilt = std::make_shared<int>(0);
    for (cSocket* socket : mSockets->GetAllSockets())
        QObject::connect(socket, &cSocket::AssignmentsDescriptionChanged, [rebuilt] { ++*rebuilt; });
    // The counter is already connected, so a rebuild caused by the rename itself would push the
    // total too high.
    SetName(eMonoAuxChannelStrip, 3, "Wedge 4");
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    // The total equals the number of sockets, 814 + 824 = 1638. No events are processed in
    // between, so the rebuild is finished when emit returns.
    EXPECT_EQ(*rebuilt, mSockets->GetAllSockets().size());
    // Only the start is compared, because a mark such as " (Unavailable)" may follow the feed's
    // description.
    EXPECT_TRUE(output->GetAssignmentsDescription().startsWith(mix->GetDescription()))
        << output->GetAssignmentsDescription().toStdString();
    // Makes sure that the description compared above already has the new name and is not an old
    // text on both sides.
    EXPECT_TRUE(mix->GetDescription().contains("Wedge 4")) << mix->GetDescription().toStdString();
}

} // namespace
