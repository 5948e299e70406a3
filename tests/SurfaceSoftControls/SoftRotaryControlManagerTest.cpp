/*
 * Checks how the soft rotary manager keeps, restores and passes on its six pages. A probe panel
 * sends single pages or whole status blocks and asks for the status, which is then compared byte
 * by byte. Pages are applied as soon as the messages are pumped, with no tick in between. The
 * storage object sits beneath the manager, so reopening both on the same file shows what was kept.
 */
#include "KRX/Surface/SoftControls/SoftRotaryControlManager.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// A page is two halves of 14 bytes, upper then lower, each ending in its three colour bytes: 6 3 1
// above and 6 2 1 below.
const tBytes kDefaultProcessingPage0 = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 3, 1,
                                        3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 2, 1};

class cSoftRotaryControlManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mPanel = std::make_unique<cProbeNetObject>("East Panel", 0x10);
        Open(true);
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mPanel.reset();
    }
    void TearDown() override
    {
        // The manager was built on a reference to mStorage, so the storage is released only after
        // the base class has finished its teardown.
        cQZNetTest::TearDown();
        mStorage.reset();
    }
    // The manager goes before the storage it refers to, and both are gone before the file is
    // opened again. With clear set the pages start as the defaults; without it they come from the
    // image.
    void Open(bool clear)
    {
        mManager.reset();
        Pump();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x4000, clear, true);
        mManager = std::make_unique<cSoftRotaryControlManager>(*mStorage);
    }
    // Links every page to the panel, each sending its page at once.
    void LinkPanel()
    {
        for (UWORD p = 0x1000; p < 0x1006; ++p)
            CreateAssignmentsUtility(mManager->GetObjectName(), p, mPanel->GetObjectName(), p, true, 0, 1);
        LinkAll();
    }
    tBytes Status()
    {
        // Clearing first makes the reply found at index 0 the answer to this request; at() throws
        // if none came.
        mPanel->ClearReceived();
        mPanel->Send(0, mManager->GetHandle(), M_ALL_GET_CURRENT_STORE);
        Pump();
        return cProbeNetObject::Bytes(mPanel->ReceivedWithMethod(M_REPLY_OK).at(0));
    }
    // A status block whose every field is its own position, type fields 9.
    static tBytes Block()
    {
        tBytes block(cSoftRotaryControlManager::kStatusSize);
        block[0] = 1;
        for (size_t i = 1; i < block.size(); ++i)
            block[i] = static_cast<UBYTE>(i);
        // Both offsets skip the version byte: field 2 in the upper half of page 0 and field 5 in
        // its lower half. A 9 in a type field is stored as 8, while the 9 at position 9 is field
        // 8, no type field, and stays.
        block[1 + 2] = 9;
        block[1 + 14 + 5] = 9;
        return block;
    }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSoftRotaryControlManager> mManager;
    std::unique_ptr<cProbeNetObject> mPanel;
};

} // namespace

TEST_F(cSoftRotaryControlManagerTest, FreshImageHoldsTheDefaultPages)
{
    LinkPanel();
    EXPECT_EQ(mPanel->DataReceivedWithMethod(0x1000), (std::vector<tBytes>{kDefaultProcessingPage0}));
    const tBytes status = Status();
    // The version byte and six pages of 28 bytes: 1 + 6 * 28 = 169.
    ASSERT_EQ(status.size(), 169u);
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(tBytes(status.begin() + 1, status.begin() + 29), kDefaultProcessingPage0);
    // Settings page 1: no types, follow sel, colours 6 3 1 and 6 5 2.
    const tBytes settings1(status.begin() + 1 + 4 * 28, status.begin() + 1 + 5 * 28);
    EXPECT_EQ(settings1, (tBytes{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 3, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 5, 2}));
}

TEST_F(cSoftRotaryControlManagerTest, PagesSurviveInTheImageAndDamageRestoresTheDefaults)
{
    tBytes page(28, 0);
    page[0] = eSoftRotaryBlockFXUpper;
    page[4] = 7; // FX unit
    page[14] = eSoftRotaryBlockFXLower;
    mPanel->Send(0, mManager->GetHandle(), 0x1004, page);
    Pump();
    Open(false);
    const tBytes kept = Status();
    // Page 4 starts at byte 1 + 4 * 28 = 113 of the status.
    EXPECT_EQ(tBytes(kept.begin() + 1 + 4 * 28, kept.begin() + 1 + 5 * 28), page);
    EXPECT_EQ(mManager->GetPage(4).mUpper.mFields[4], 7);
    Open(true);
    const tBytes fresh = Status();
    EXPECT_EQ(tBytes(fresh.begin() + 1, fresh.begin() + 29), kDefaultProcessingPage0);
}

TEST_F(cSoftRotaryControlManagerTest, StatusOverMethodsTenAndFourteen)
{
    LinkPanel();
    tBytes expected = Block();
    expected[1 + 2] = 8;
    expected[1 + 14 + 5] = 8;
    const struct {
        UWORD method;
        bool filter;
        bool applied;
    } cases[] = {
        {M_ALL_SET_CURRENT_STORE, false, true},
        {M_ALL_SET_CURRENT_STORE, true, true},
        {M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, false, true},
        {M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, true, false},
    };
    for (const auto& c : cases) {
        // Every case starts from the default pages again, so a block applied in the case before
        // cannot pass for this one.
        mPanel->Send(0, mManager->GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
        Pump();
        const tBytes defaults = Status();
        mManager->SetRecallFilter(c.filter);
        // Restoring the defaults sent pages to the linked panel too; they must be gone before the
        // count below, which expects six for an applied block and none for a filtered one.
        mPanel->ClearReceived();
        mPanel->Send(0, mManager->GetHandle(), c.method, Block());
        Pump();
        EXPECT_EQ(Params(mPanel.get()).size(), c.applied ? 6u : 0u) << c.method;
        EXPECT_EQ(Status(), c.applied ? expected : defaults) << c.method << " " << c.filter;
    }
}

TEST_F(cSoftRotaryControlManagerTest, PagesFromAPanelAreStoredMappedAndPassedOnAsTheyCame)
{
    LinkPanel();
    cProbeNetObject other("West Panel", 0x10);
    CreateAssignmentsUtility(mManager->GetObjectName(), 0x1001, other.GetObjectName(), 0x1001, false, 0, 0);
    LinkAll();
    mPanel->ClearReceived();
    tBytes page(28, 0);
    page[1] = eSoftRotaryChannelLocked;
    page[2] = 9;
    page[3] = 1;
    page[7] = 9;
    mPanel->Send(0, mManager->GetHandle(), 0x1001, page);
    Pump();
    // The other panel gets the page with its 9s as sent; only the stored copy has fields 2 and 7
    // turned into 8.
    EXPECT_EQ(other.DataReceivedWithMethod(0x1001), (std::vector<tBytes>{page}));
    EXPECT_TRUE(mPanel->ReceivedWithMethod(0x1001).empty());
    tBytes stored = page;
    stored[2] = 8;
    stored[7] = 8;
    const tBytes status = Status();
    EXPECT_EQ(tBytes(status.begin() + 29, status.begin() + 57), stored);
}

TEST_F(cSoftRotaryControlManagerTest, BadBlocksAndShortPagesChangeNothing)
{
    LinkPanel();
    const tBytes before = Status();
    mPanel->ClearReceived();
    tBytes version2 = Block();
    version2[0] = 2;
    ExpectError("Soft Rotary Control Manager - Mismatch version numbers");
    mPanel->Send(0, mManager->GetHandle(), M_ALL_SET_CURRENT_STORE, version2);
    Pump();
    VerifyAndClearErrors();
    ExpectError("Message too short");
    const tBytes block = Block();
    // After the version byte, 99 bytes hold three whole pages and part of a fourth, yet not even
    // the whole ones may be applied. The single page below is one byte short of 28.
    mPanel->Send(0, mManager->GetHandle(), M_ALL_SET_CURRENT_STORE, tBytes(block.begin(), block.begin() + 100));
    mPanel->Send(0, mManager->GetHandle(), 0x1002, tBytes(27, 4));
    Pump();
    EXPECT_TRUE(Params(mPanel.get()).empty());
    EXPECT_EQ(Status(), before);
}

TEST_F(cSoftRotaryControlManagerTest, APageAfterTheLastIsNoPage)
{
    LinkPanel();
    const tBytes before = Status();
    mPanel->ClearReceived();
    // 0x1006 would wrap onto the first settings page.
    ExpectError("Unknown Method: 4102");
    // The page has its full length, so it is refused for its number alone: 0x1006 is 4102, one
    // past the last page at 0x1005.
    mPanel->Send(0, mManager->GetHandle(), 0x1006, tBytes(sSoftPage::kMessageSize, 4));
    Pump();
    EXPECT_TRUE(Params(mPanel.get()).empty());
    EXPECT_EQ(Status(), before);
}

TEST_F(cSoftRotaryControlManagerTest, MethodTwelveRestoresAndSendsAllSixPages)
{
    // The pages are first changed from the defaults, so that the restore has something to undo.
    mPanel->Send(0, mManager->GetHandle(), M_ALL_SET_CURRENT_STORE, Block());
    Pump();
    LinkPanel();
    // Linking sent every page once already; without this the count would include those.
    mPanel->ClearReceived();
    mPanel->Send(0, mManager->GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    const auto pages = Params(mPanel.get());
    ASSERT_EQ(pages.size(), 6u);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(pages[p].mMethod, 0x1000 + p);
    EXPECT_EQ(cProbeNetObject::Bytes(pages[0]), kDefaultProcessingPage0);
}
