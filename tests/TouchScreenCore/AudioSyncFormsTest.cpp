// The mix rack's and the surface's audio sync pages on stand-ins for the
// clock, word clock, lock and AES objects: the offered clock sources, values
// both ways, the lock LED, and the question before an AES input's sample
// rate converter is bypassed.
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"

#include "AudioSetupPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"

#include <memory>

namespace {

class AudioSyncFormsTest : public cAudioSetupPageTest
{
protected:
    void SetUp() override
    {
        cAudioSetupPageTest::SetUp();
        if (IsSkipped())
            return;
        mPermissions.mGranted.insert(eUP_AudioSettings);
        mClock = StandIn("Audio Clock Source", 1, false);
        mWordClock = StandIn("Word Clock Out", 1, false);
        mLock = StandIn("PLL Locked Source", 1, false);
        mSampleRate = StandIn("Surface AES Sample Rate", 3, false);
        mInput910 = StandIn("Surface Digital Input, Number 01", 1, false);
        mInput1112 = StandIn("Surface Digital Input, Number 02", 1, false);
        for (cProbeNetObject* probe : {mClock, mWordClock, mLock, mSampleRate, mInput910, mInput1112})
            ASSERT_NE(probe, nullptr);
        LinkAll();
    }
    void DestroyPages() override { mHolder.reset(); }
    template <typename tPage> tPage* Show(tPage* page)
    {
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, page, QSize(790, 600));
        mHolder->show();
        Settle();
        Tick();
        return page;
    }
    void Step()
    {
        Settle();
        Tick(2);
        Pump();
    }
    static std::vector<UBYTE> Last(cProbeNetObject* probe, UWORD method)
    {
        const auto data = probe->DataReceivedWithMethod(method);
        return data.empty() ? std::vector<UBYTE>() : data.back();
    }

    cProbeNetObject* mClock = nullptr;
    cProbeNetObject* mWordClock = nullptr;
    cProbeNetObject* mLock = nullptr;
    cProbeNetObject* mSampleRate = nullptr;
    cProbeNetObject* mInput910 = nullptr;
    cProbeNetObject* mInput1112 = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(AudioSyncFormsTest, TheRackPageOffersEightClockSourcesAndFollowsTheRack)
{
    cAudioSyncForm* page = Show(new cAudioSyncForm(nullptr));
    EXPECT_EQ(page->objectName(), "cAudioSyncForm");
    cListSelectionWidget* list = page->GetClockSourceList();
    const char* const texts[] = {"Internal (96kHz)",   "MixRack Ext BNC (96kHz only)", "MixRack I/O Port 1",
                                 "MixRack I/O Port 2", "MixRack I/O Port 3",           "Surface Ext BNC (96kHz only)",
                                 "Surface I/O Port 4", "Surface I/O Port 5"};
    ASSERT_EQ(list->Count(), 8);
    for (int row = 7; row >= 0; --row) {
        list->SetCurrentIndex(row);
        EXPECT_EQ(list->GetSelectedItemText(), texts[row]);
    }
    Step();
    // Choosing a row sends its source.
    list->SetCurrentIndex(6);
    Step();
    EXPECT_EQ(Last(mClock, 4096), std::vector<UBYTE>({9}));
    // A source set elsewhere selects its row; an expander port none.
    mClock->SetParameter(4096, {3}, true);
    Step();
    EXPECT_EQ(list->CurrentIndex(), 4);
    for (UBYTE source : {4, 7, 12, 13}) {
        mClock->SetParameter(4096, {source}, true);
        Step();
        EXPECT_EQ(list->CurrentIndex(), -1) << int(source);
    }

    // The word clock row is its value, up to the last row, 96kHz (internal).
    page->GetWordClockList()->SetCurrentIndex(2);
    Step();
    EXPECT_EQ(Last(mWordClock, 4096), std::vector<UBYTE>({2}));
    ASSERT_EQ(page->GetWordClockList()->Count(), 4);
    page->GetWordClockList()->SetCurrentIndex(3);
    Step();
    EXPECT_EQ(page->GetWordClockList()->GetSelectedItemText(), "96kHz (internal)");
    EXPECT_EQ(Last(mWordClock, 4096), std::vector<UBYTE>({3}));

    // The lock LED follows the PLL.
    mLock->SetParameter(4096, {1}, true);
    Step();
    EXPECT_TRUE(page->GetLockLED()->GetState());
    mLock->SetParameter(4096, {0}, true);
    Step();
    EXPECT_FALSE(page->GetLockLED()->GetState());
}

TEST_F(AudioSyncFormsTest, TheSurfacePageAsksBeforeAConverterIsBypassed)
{
    cSurfaceAudioSyncForm* page = Show(new cSurfaceAudioSyncForm(nullptr));
    EXPECT_EQ(page->objectName(), "cSurfaceAudioSyncForm");
    const Ui_cSurfaceAudioSyncForm& ui = page->GetUi();
    page->GetSampleRateList()->SetCurrentIndex(2);
    EXPECT_EQ(page->GetSampleRateList()->GetSelectedItemText(), "96kHz (SRC Bypass)");
    Step();
    EXPECT_EQ(Last(mSampleRate, 4096), std::vector<UBYTE>({2}));

    // In use: the overlay catches the touch and asks.
    ASSERT_EQ(ui.m9_10SRCSwitch->GetCurrentState(), 0);
    ASSERT_TRUE(page->GetOverlay910()->isVisibleTo(page));
    Tap(page->GetOverlay910());
    Pump();
    ASSERT_TRUE(page->GetPopup910()->IsDisplaying());
    EXPECT_EQ(page->GetPopup910()->objectName().left(41), "cPopupMessage - Disabling AES In 9/10 SRC");
    page->ActionPopupResult(page->GetPopup910(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Step();
    EXPECT_EQ(ui.m9_10SRCSwitch->GetCurrentState(), 0);
    // OK bypasses it, on both of its parameters.
    page->ActionPopupResult(page->GetPopup910(), MESSAGE_RESULT_POSITIVE_ACTION);
    Step();
    EXPECT_EQ(ui.m9_10SRCSwitch->GetCurrentState(), 1);
    EXPECT_EQ(Last(mSampleRate, 4097), std::vector<UBYTE>({1}));
    EXPECT_EQ(Last(mInput910, 4096), std::vector<UBYTE>({1}));
    EXPECT_FALSE(page->GetOverlay910()->isVisibleTo(page));
    // Back on without a question.
    Tap(ui.m9_10SRCSwitch);
    Step();
    EXPECT_EQ(ui.m9_10SRCSwitch->GetCurrentState(), 0);
    EXPECT_EQ(Last(mSampleRate, 4097), std::vector<UBYTE>({0}));
    EXPECT_TRUE(page->GetOverlay910()->isVisibleTo(page));

    // A bypass from elsewhere moves the 11/12 switch and its overlay.
    mInput1112->SetParameter(4096, {0}, true);
    Step();
    EXPECT_EQ(ui.m11_12SRCSwitch->GetCurrentState(), 0);
    EXPECT_TRUE(page->GetOverlay1112()->isVisibleTo(page));
}

} // namespace
