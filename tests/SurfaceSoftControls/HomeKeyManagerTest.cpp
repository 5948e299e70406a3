/*
 * Places a real cHomeKeyManager between a probe for the key's switch and one probe for each name
 * in kDestinations, then checks what reaches those probes. A state set with SetKey, or a direct
 * HomeKeyPressed call, goes through the manager, and TakeCommands reads the result once Pump has
 * run. TakeCommands also empties the probes, so a check sees just the traffic since the previous
 * one.
 */
#include "KRX/Surface/SoftControls/HomeKeyManager.h"

#include "QZNet/Core/QZNetMethods.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// The Home key's switch and the six selector objects it resets, linked to a real manager.
class cHomeKeyManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mSwitch = std::make_unique<cProbeNetObject>("Control Surface Home Switch", 1);
        for (const char* name : cHomeKeyManager::kDestinations)
            mDestinations.push_back(std::make_unique<cProbeNetObject>(name, 1));
        mManager = std::make_unique<cHomeKeyManager>();
        LinkAll();
    }
    void DestroyObjects() override
    {
        // The manager goes first, while the probes it is linked to still exist.
        mManager.reset();
        mDestinations.clear();
        mSwitch.reset();
    }
    // What each destination received on its 0x1000 since the last call.
    std::vector<std::vector<tBytes>> TakeCommands()
    {
        std::vector<std::vector<tBytes>> commands;
        for (auto& destination : mDestinations) {
            commands.push_back(destination->DataReceivedWithMethod(PARAMETER_BASE));
            destination->ClearReceived();
        }
        return commands;
    }
    void SetKey(UBYTE state)
    {
        mSwitch->SetParameter(PARAMETER_BASE, {state}, true);
        Pump();
    }

    std::unique_ptr<cProbeNetObject> mSwitch;
    std::vector<std::unique_ptr<cProbeNetObject>> mDestinations;
    std::unique_ptr<cHomeKeyManager> mManager;
};

} // namespace

TEST_F(cHomeKeyManagerTest, LinkingSendsNothing)
{
    // SetUp has already linked everything, so a command sent during linking would be waiting here.
    for (const auto& received : TakeCommands())
        EXPECT_TRUE(received.empty());
}

TEST_F(cHomeKeyManagerTest, APressSendsOneZeroToEverySelectorAndTheReleaseNothing)
{
    // `once` holds one message with the single byte 0 for each destination; `none` has the same
    // number of destinations, each with an empty list.
    const std::vector<std::vector<tBytes>> once(cHomeKeyManager::kNumberOfDestinations, {tBytes{0}});
    const std::vector<std::vector<tBytes>> none(cHomeKeyManager::kNumberOfDestinations);

    SetKey(1);
    EXPECT_EQ(TakeCommands(), once);
    SetKey(0);
    EXPECT_EQ(TakeCommands(), none);
    // Any nonzero state is a press.
    SetKey(0x80);
    EXPECT_EQ(TakeCommands(), once);
}

TEST_F(cHomeKeyManagerTest, HomeKeyPressedSendsTheSameCommand)
{
    mManager->HomeKeyPressed();
    Pump();
    EXPECT_EQ(TakeCommands(), std::vector<std::vector<tBytes>>(cHomeKeyManager::kNumberOfDestinations, {tBytes{0}}));
}

TEST_F(cHomeKeyManagerTest, AnEmptySwitchMessageIsRefused)
{
    // Announced before the message is pumped, since the refusal is logged during Pump.
    ExpectError("Message too short: \"Home Key Manager\"");
    // No data is passed, so the message arrives without the state byte.
    mSwitch->Send(0, mManager->GetHandle(), cHomeKeyManager::kHomeSwitch);
    Pump();
    for (const auto& received : TakeCommands())
        EXPECT_TRUE(received.empty());
}
