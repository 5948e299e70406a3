/*
 * Checks a controller that stores the direction of a word clock connector and drives a port pin
 * with the opposite level. Messages go in through a probe, and the pin levels are read from the
 * frames collected by the fixture's sink. The last part builds the controller again on reopened
 * storage to show that the direction was kept.
 */
#include "KRX/KRXCommon/Clock/WordClockBNCController.h"

#include "AudioObjectTestSupport.h"

namespace WordClockBNCTestLocal {
class WordClockBNCControllerTest : public cProcessingTest
{
protected:
    // Levels written to one port pin since the last clear.
    std::vector<int> PinLevels(int pin) const
    {
        std::vector<int> out;
        // In a frame for the port pin driver, byte 3 is the pin and byte 4 the level. The driver
        // id is tested first, so other frames are skipped before those bytes are read.
        for (const auto& f : mSink.Frames())
            if (f.mDriverId == cUSBManager::kPortPinDriverId && f.mBytes[3] == pin)
                out.push_back(f.mBytes[4]);
        return out;
    }
};
} // namespace WordClockBNCTestLocal

using WordClockBNCTestLocal::WordClockBNCControllerTest;

TEST_F(WordClockBNCControllerTest, TheDirectionIsStoredAndThePinTakesItsOpposite)
{
    mSink.Clear();
    auto* bnc = Own(std::make_unique<cWordClockBNCController>(*mManager, "StageBox Word Clock BNC controller", 69,
                                                                *mStorage));
    EXPECT_TRUE(bnc->GetDirection()); // a fresh image
    EXPECT_EQ(PinLevels(69), std::vector<int>{0});

    cProbeNetObject* ui = Probe("UI", 1);
    cProbeNetObject* screen = Probe("Screen", 1);
    Listen("StageBox Word Clock BNC controller", screen, 0x1000, 1);
    // Drops the level written at construction. The sends of 0, 5 and 0 then give 1, 0 and 1, as
    // any value but 0 counts as true.
    mSink.Clear();
    Send(ui, bnc, cWordClockBNCController::M_BNC_DIRECTION, {0});
    EXPECT_FALSE(bnc->GetDirection());
    Send(ui, bnc, cWordClockBNCController::M_BNC_DIRECTION, {5});
    EXPECT_TRUE(bnc->GetDirection());
    Send(ui, bnc, cWordClockBNCController::M_BNC_DIRECTION, {0});
    EXPECT_EQ(PinLevels(69), (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(screen->Received().empty()); // linked objects are not told

    // A message without its byte is refused: nothing stored, the pin left alone.
    ExpectError("StageBox Word Clock BNC controller");
    Send(ui, bnc, cWordClockBNCController::M_BNC_DIRECTION, {});
    EXPECT_FALSE(bnc->GetDirection());
    EXPECT_EQ(PinLevels(69), (std::vector<int>{1, 0, 1}));
    VerifyAndClearErrors();

    // A new subscriber asking for the value gets 0; a restart keeps it.
    cProbeNetObject* late = Probe("Late", 1);
    CreateAssignmentsUtility("StageBox Word Clock BNC controller", 0x1000, "Late", 0x1000, false, 0, 1);
    LinkAll();
    EXPECT_EQ(late->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0}}));
    // The first controller must be gone before another of the same name is built; the pointers
    // taken earlier are not used after this.
    mOwned.clear();
    OpenStorage();
    mSink.Clear();
    auto* again = Own(std::make_unique<cWordClockBNCController>(*mManager, "StageBox Word Clock BNC controller", 69,
                                                                  *mStorage));
    EXPECT_FALSE(again->GetDirection());
    EXPECT_EQ(PinLevels(69), std::vector<int>{1});
}
