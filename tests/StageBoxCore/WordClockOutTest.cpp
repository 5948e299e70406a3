/*
 * Checks a word clock output selector together with the driver that turns its value into a
 * configuration byte for the board. A message changes the selector, the driver's byte follows, and
 * USBSetup returns true once while there is something to send. Status messages carry a version
 * byte and then the value, and the stored value outlives a rebuild on reopened storage.
 */
#include "KRX/StageBox/Core/Clock/WordClockOutSelector.h"
#include "KRX/StageBox/Core/Clock/WordClockOutSelectorDriver.h"

#include "AudioObjectTestSupport.h"

namespace WordClockOutTestLocal {
class WordClockOutTest : public cProcessingTest
{
};
} // namespace WordClockOutTestLocal

using WordClockOutTestLocal::WordClockOutTest;

TEST_F(WordClockOutTest, ValuesGiveTheirConfigurationBytes)
{
    auto* driver = Own(std::make_unique<cWordClockOutSelectorDriver>(mManager.get(), *mStorage));
    cWordClockOutSelector* selector = driver->GetSelector();
    EXPECT_STREQ(selector->GetObjectName(), "Word Clock Out");
    EXPECT_EQ(selector->GetWordClockOut(), 0u);
    EXPECT_EQ(driver->GetConfigByte(), 7);
    // Construction leaves one transaction waiting, and this call takes it.
    EXPECT_TRUE(driver->USBSetup());
    EXPECT_FALSE(driver->USBSetup()); // one transaction per change

    cProbeNetObject* ui = Probe("UI", 1);
    // Pairs of selector value and expected byte. The first repeats the current value 0, and
    // USBSetup still has work afterwards: a direct message counts as a change even when the value
    // stays the same.
    const std::pair<UBYTE, UBYTE> cases[] = {{0, 7}, {1, 2}, {2, 1}, {3, 0}};
    for (const auto& c : cases) {
        Send(ui, selector, cWordClockOutSelector::M_WORD_CLOCK_OUT, {c.first});
        EXPECT_EQ(selector->GetWordClockOut(), c.first);
        EXPECT_EQ(driver->GetConfigByte(), c.second) << int(c.first);
        EXPECT_TRUE(driver->USBSetup());
    }
    // A message without its byte is refused and gives the board nothing to do.
    ExpectError("Word Clock Out");
    Send(ui, selector, cWordClockOutSelector::M_WORD_CLOCK_OUT, {});
    // Still 3, from the last pair above.
    EXPECT_EQ(selector->GetWordClockOut(), 3u);
    EXPECT_FALSE(driver->USBSetup());
    VerifyAndClearErrors();

    ExpectError("Unhandled eWordClockOut");
    // One past the last known value: the byte falls back to 7, the same as for value 0.
    Send(ui, selector, cWordClockOutSelector::M_WORD_CLOCK_OUT, {4});
    EXPECT_EQ(driver->GetConfigByte(), 7);
}

TEST_F(WordClockOutTest, StatusSetsOnlyChangesAndRefusesOtherVersions)
{
    auto* driver = Own(std::make_unique<cWordClockOutSelectorDriver>(mManager.get(), *mStorage));
    cWordClockOutSelector* selector = driver->GetSelector();
    cProbeNetObject* ui = Probe("UI", 1);
    cProbeNetObject* screen = Probe("Screen", 1);
    Listen("Word Clock Out", screen, 0x1000, 1);
    // Takes the transaction left by construction, so the checks below see just those caused by
    // status messages.
    driver->USBSetup();

    Send(ui, selector, M_ALL_SET_CURRENT_STORE, {1, 2});
    EXPECT_EQ(selector->GetWordClockOut(), 2u);
    EXPECT_EQ(driver->GetConfigByte(), 1);
    EXPECT_EQ(screen->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{2}}));
    EXPECT_TRUE(driver->USBSetup());
    screen->ClearReceived();
    // The same status again changes nothing, so neither the screen nor the board hears of it.
    Send(ui, selector, M_ALL_SET_CURRENT_STORE, {1, 2});
    EXPECT_TRUE(screen->Received().empty());
    EXPECT_FALSE(driver->USBSetup());

    ExpectError("cWordClockOutSelector - Mismatch version numbers");
    Send(ui, selector, M_ALL_SET_CURRENT_STORE, {2, 3});
    EXPECT_EQ(selector->GetWordClockOut(), 2u);

    Send(ui, selector, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(ui->DataReceivedWithMethod(M_REPLY_OK), (std::vector<std::vector<UBYTE>>{{1, 2}}));

    // The value survives a restart of the unit.
    mOwned.clear();
    OpenStorage();
    auto* again = Own(std::make_unique<cWordClockOutSelectorDriver>(mManager.get(), *mStorage));
    EXPECT_EQ(again->GetSelector()->GetWordClockOut(), 2u);
    EXPECT_EQ(again->GetConfigByte(), 1);
}
