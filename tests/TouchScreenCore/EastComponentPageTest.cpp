// The East panel's pages and their page net object: pages to and from the
// surface's soft rotaries control manager byte for byte, a page built when it
// arrives and linked when active, scenes pages, and the highlights by page.
#include "EastTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"
#include "KRX/TouchScreen/Forms/East/EastComponentPage.h"
#include "KRX/TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"
#include "KRX/TouchScreen/Forms/EastWestSettingsSceneList.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"

#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QZNet/Core/RegistryRouter.h"

#include <QSignalSpy>

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

tBytes PageBytes(const sSoftControlBlock& upper, const sSoftControlBlock& lower)
{
    tBytes bytes(upper.mFields, upper.mFields + 14);
    bytes.insert(bytes.end(), lower.mFields, lower.mFields + 14);
    return bytes;
}

class EastComponentPageTest : public cEastTest
{
protected:
    void SetUp() override
    {
        cEastTest::SetUp();
        if (IsSkipped())
            return;
        mPermissions.mGranted.insert({eUP_InputDynamics, eUP_MixCompressor, eUP_ChannelRouting, eUP_SceneRecall});
        // No page stored yet: the pages' syncs bring nothing.
        mManager = Probe("Soft Rotaries Control Manager", 6);
        AllowError("UpdateNewObject needs overloading to enable sync-up");
        mOwner = std::make_unique<cFormBaseTouchScreenTypeAware>(eTouchScreenProcessing, nullptr);
    }
    void DestroyPages() override
    {
        mPage.reset();
        mOwner.reset();
    }
    cEastComponentPage* Make(UBYTE index)
    {
        mPage = std::make_unique<cEastComponentPage>(mOwner.get(), index, nullptr);
        mPage->resize(112, 541);
        Settle();
        return mPage.get();
    }
    void Report(UWORD parameter, const tBytes& bytes)
    {
        mManager->SetParameter(parameter, bytes, true);
        Settle();
    }
    cProbeNetObject* mManager = nullptr;
    std::unique_ptr<cFormBaseTouchScreenTypeAware> mOwner;
    std::unique_ptr<cEastComponentPage> mPage;
};

TEST_F(EastComponentPageTest, ManagerParametersByScreen)
{
    EXPECT_EQ(cEastComponentPage::ManagerParameter(eTouchScreenProcessing, 0), 4096);
    EXPECT_EQ(cEastComponentPage::ManagerParameter(eTouchScreenUnified, 2), 4098);
    EXPECT_EQ(cEastComponentPage::ManagerParameter(eTouchScreenSettings, 0), 4099);
    EXPECT_EQ(cEastComponentPage::ManagerParameter(eTouchScreenExternal, 2), 4101);
    ExpectError("Unkown app mode: 9");
    EXPECT_EQ(cEastComponentPage::ManagerParameter(9, 1), 4097);
}

TEST_F(EastComponentPageTest, PagesRoundTripByteForByte)
{
    Make(1);
    cSoftRotaryControlPageNetObject* object = mPage->GetPageNetObject();
    EXPECT_STREQ(object->GetObjectName(), "East Page 2 Pr");
    EXPECT_EQ(object->GetLinkedParameter(), 4097);

    struct sCase {
        const char* name;
        tBytes received;
        tBytes stored; // what the page keeps: type 9 reads as 8
    };
    tBytes all9(28, 9);
    tBytes as8 = all9;
    for (int block = 0; block < 2; ++block)
        for (int f : {2, 5, 7, 9})
            as8[size_t(14 * block + f)] = 8;
    tBytes compressor = PageBytes(Block(3, eSoftRotaryFollowSel), Block(4, eSoftRotaryFollowSel));
    const sCase cases[] = {
        {"compressor page", compressor, compressor},
        {"retired strip type", all9, as8},
    };
    AllowError("SetChannelNameInfo Unknown behaviour: 9");
    for (const sCase& c : cases) {
        Report(4097, c.received);
        const sSoftPage stored = object->GetStoredPage();
        EXPECT_EQ(PageBytes(stored.mUpper, stored.mLower), c.stored) << c.name;
    }
    // The page follows the surface's compressor page.
    Report(4097, compressor);
    ASSERT_NE(mPage->GetUpperBlock(), nullptr);
    EXPECT_EQ(mPage->GetUpperBlock()->GetBlockType(), 3);
    EXPECT_EQ(mPage->GetLowerBlock()->GetBlockType(), 4);

    // A page equal to the stored one sends nothing; another goes whole on the
    // tick, which visits the page only because the send marked it.
    EXPECT_TRUE(object->IsTickedOnlyWhenMarked());
    mManager->ClearReceived();
    sSoftPage page = object->GetStoredPage();
    object->SendSoftPage(page);
    Tick();
    EXPECT_TRUE(mManager->DataReceivedWithMethod(4097).empty());
    page.mUpper = Block(1, eSoftRotaryChannelLocked, Input(3)->GetChannelStripKey());
    object->SendSoftPage(page);
    EXPECT_TRUE(mManager->DataReceivedWithMethod(4097).empty());
    Tick();
    EXPECT_EQ(mManager->DataReceivedWithMethod(4097), std::vector<tBytes>{PageBytes(page.mUpper, page.mLower)});

    // A short page is refused and changes nothing.
    ExpectError("\"East Page 2 Pr\" Method: 4096, Length: 27, Needed: 28");
    mManager->Send(0, object->GetHandle(), 4096, tBytes(27, 1));
    Settle();
    EXPECT_EQ(object->GetStoredPage(), page);
}

TEST_F(EastComponentPageTest, TheActivePageLinksWhenItsFirstPageArrives)
{
    cTFTSoftRotaryManager* rotaries = SoftRotaries();
    Make(0);
    mPage->SetActive(true);
    mPage->SetVisible(true);
    EXPECT_EQ(mPage->GetUpperBlock(), nullptr);
    Select(Input(2));
    sSoftControlBlock gate = Block(1, eSoftRotaryFollowSel);
    gate.mFields[sSoftControlBlock::eLEDColour1 + 1] = 5;
    Report(4096, PageBytes(gate, Block(2, eSoftRotaryFollowSel)));
    ASSERT_NE(mPage->GetUpperBlock(), nullptr);
    EXPECT_TRUE(mPage->GetUpperBlock()->IsLinked());
    EXPECT_TRUE(mPage->GetLowerBlock()->isVisible());
    EXPECT_EQ(rotaries->GetRotaryLEDColour(true, 1), eRGBLEDMagenta);
    // A gate page: one pair of highlights over the page.
    ASSERT_NE(mPage->GetUpperCPRHighlight(), nullptr);
    EXPECT_EQ(mPage->GetUpperCPRHighlight()->objectName(), "mTopCPRHighlight");
    EXPECT_EQ(mPage->GetUpperCPRHighlight()->GetTarget(), eCPRTargetGate);
    EXPECT_EQ(mPage->GetLowerCPRHighlight(), nullptr);
    EXPECT_EQ(mPage->GetUpperCPRHighlight()->height(), mPage->height());

    // Deactivated, it stops driving the surface.
    mPage->SetActive(false);
    Settle();
    EXPECT_FALSE(mPage->GetUpperBlock()->IsLinked());
    EXPECT_EQ(rotaries->GetRotaryLEDColour(true, 1), eRGBLEDOff);
}

TEST_F(EastComponentPageTest, HighlightsByPageTypeAndScenesPages)
{
    cTFTSoftRotaryManager* rotaries = SoftRotaries();
    Make(2);
    mPage->SetVisible(true);
    Report(4098, PageBytes(Block(1, eSoftRotaryFollowSel), Block(3, eSoftRotaryFollowSel)));
    ASSERT_NE(mPage->GetLowerCPRHighlight(), nullptr);
    EXPECT_EQ(mPage->GetLowerCPRHighlight()->objectName(), "mBottomCPRHighlight");
    EXPECT_EQ(mPage->GetLowerCPRHighlight()->GetTarget(), eCPRTargetCompressor);
    EXPECT_NE(mPage->GetLowerListenHighlight(), nullptr);
    EXPECT_LT(mPage->GetUpperCPRHighlight()->height(), mPage->height() / 2 + 5);

    Report(4098, PageBytes(Block(7, eSoftRotaryFollowMix), Block(7, eSoftRotaryFollowMix)));
    EXPECT_EQ(mPage->GetUpperCPRHighlight(), nullptr);
    EXPECT_EQ(mPage->GetLowerCPRHighlight(), nullptr);

    // A scenes page shows the list and turns every LED of both blocks off.
    rotaries->SetRotaryLEDColour(true, 0, eRGBLEDRed);
    rotaries->SetRotaryLEDColour(false, 2, eRGBLEDRed);
    std::vector<cProbeNetObject*> keyLEDs;
    for (const char* led : {"Soft Upper In LED", "Soft Lower In LED", "Soft Upper Peak LED", "Soft Lower Peak LED"}) {
        auto* probe = dynamic_cast<cProbeNetObject*>(
            gRegistryRouter->FindObjectByName((std::string("Control Surface Processing ") + led).c_str()));
        ASSERT_NE(probe, nullptr) << led;
        probe->ClearReceived();
        keyLEDs.push_back(probe);
    }
    Report(4098, PageBytes(Block(8, 0), Block(8, 0)));
    for (cProbeNetObject* probe : keyLEDs) {
        EXPECT_EQ(probe->DataReceivedWithMethod(4096), std::vector<tBytes>{{0}}) << probe->GetObjectName();
    }
    EXPECT_EQ(mPage->GetUpperBlock(), nullptr);
    ASSERT_NE(mPage->GetSceneList(), nullptr);
    EXPECT_EQ(mPage->GetSceneList()->GetListName(), "East Page 3 Scenes List");
    EXPECT_TRUE(mPage->GetSceneList()->isVisible());
    EXPECT_EQ(rotaries->GetRotaryLEDColour(true, 0), eRGBLEDOff);
    EXPECT_EQ(rotaries->GetRotaryLEDColour(false, 2), eRGBLEDOff);

    // Its list's swipes turn the page as the blocks' do: a swipe to the left
    // asks for the page to the right.
    QSignalSpy left(mPage.get(), &cEastComponentPage::PageLeft);
    QSignalSpy right(mPage.get(), &cEastComponentPage::PageRight);
    emit mPage->GetSceneList()->SwipeLeft();
    EXPECT_EQ(right.count(), 1);
    EXPECT_EQ(left.count(), 0);
    emit mPage->GetSceneList()->SwipeRight();
    EXPECT_EQ(left.count(), 1);
}

// A gate-and-compressor page locked to two channels: each block's highlights
// stand for its own channel; a page built while forced forces both blocks.
TEST_F(EastComponentPageTest, EachBlockOfAPageKeepsItsOwnChannelAndTheForcedFlag)
{
    cChannel* input = Input(2);
    cChannel* mix = FirstMix();
    ASSERT_NE(mix, nullptr);
    Gate(input->GetChannelNumber() + 1);
    Compressor("Mix", mix->GetChannelNumber() + 1);
    Make(0);
    mPage->ForceControls(true);
    AllowError("SoftRotaryControlType");
    AllowError("SoftRotaryBlockType");
    Report(4096, PageBytes(Block(1, eSoftRotaryChannelLocked, input->GetChannelStripKey()),
                           Block(3, eSoftRotaryChannelLocked, mix->GetChannelStripKey())));
    ASSERT_NE(mPage->GetLowerBlock(), nullptr);
    EXPECT_TRUE(mPage->GetUpperBlock()->IsForced());
    EXPECT_TRUE(mPage->GetLowerBlock()->IsForced());
    ASSERT_NE(mPage->GetUpperCPRHighlight(), nullptr);
    ASSERT_NE(mPage->GetLowerCPRHighlight(), nullptr);
    EXPECT_EQ(mPage->GetUpperCPRHighlight()->GetLockedChannel(), input->GetChannelStripKey());
    EXPECT_EQ(mPage->GetLowerCPRHighlight()->GetLockedChannel(), mix->GetChannelStripKey());
    EXPECT_EQ(mPage->GetLowerListenHighlight()->GetLockedChannel(), mix->GetChannelStripKey());

    // The two blocks share the page's height with the gap between them: one
    // pixel when what is left is odd, two when it is even.
    ASSERT_EQ(cScreenScaling::GetScalingFactor(), 1.0);
    // Shown, so that a resize lays it out at once.
    mPage->SetVisible(true);
    struct sCase {
        int height, blockHeight, lowerY;
    };
    for (const sCase& c : {sCase{541, 269, 271}, sCase{540, 268, 271}}) {
        mPage->resize(112, c.height);
        EXPECT_EQ(mPage->GetUpperBlock()->geometry(), QRect(1, 1, 111, c.blockHeight)) << c.height;
        EXPECT_EQ(mPage->GetLowerBlock()->geometry(), QRect(1, c.lowerY, 111, c.blockHeight)) << c.height;
    }
}

} // namespace
