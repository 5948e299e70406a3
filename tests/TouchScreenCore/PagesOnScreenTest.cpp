// The processing screen's pages (preamp, filters, gate) and the West panel as
// the X server shows them
// after one value changes from the surface's channel selector (a probe here):
// each must show what the same page built afresh with that value shows. A
// text that asked for no repaint kept the old value on the screen.
#include "KRX/TouchScreen/Forms/Processing/FiltersForm.h"
#include "KRX/TouchScreen/Forms/Processing/GateForm.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"
#include "KRX/TouchScreen/Forms/WestProcessingForm.h"

#include "FrontEndPageTestSupport.h"
#include "PageOnScreenSupport.h"

#include <functional>

namespace {

struct sPageOnScreenCase
{
    const char* mPage;
    std::function<cFormBase*()> mMake;
    QSize mSize;
    UWORD mParameter;
    std::vector<UBYTE> mFirst;
    std::vector<UBYTE> mSecond;
};

class PagesOnScreenTest : public cPageOnScreenTest<cFrontEndPageTest>
{
protected:
    void SetUp() override
    {
        cPageOnScreenTest<cFrontEndPageTest>::SetUp();
        if (IsSkipped())
            return;
        // The filters' frequencies are words: 100 Hz and 10 kHz.
        mSelector->SetParameter(4098, {0x3A, 0x00}, false);
        mSelector->SetParameter(4101, {0xC0, 0x00}, false);
        // The gate's words (frequencies, times, threshold, depth) and its keys.
        for (UWORD p = 4119; p <= 4125; ++p)
            mSelector->SetParameter(p, {0x80, 0x00}, false);
        mSelector->SetParameter(4127, {1}, false);
        mSelector->SetParameter(4128, {1, 4}, false);
        mPermissions.mGranted.insert(eUP_InputDynamics);
    }
    void DestroyPages() override { mScreenHolder.reset(); }
};

TEST_F(PagesOnScreenTest, AValueFromTheSelectorShowsAsOnAFreshPage)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    // The fifth input, from a socket with a preamp, as a user picks it.
    Select(Input(4));
    const sPageOnScreenCase pages[] = {
        {"West panel gain",
         [] {
             auto* west = new cWestProcessingForm(nullptr);
             west->Init();
             return west;
         },
         QSize(112, 541), 4103, {0x9B, 0x00}, {0xA7, 0x00}},
        {"West panel trim",
         [] {
             auto* west = new cWestProcessingForm(nullptr);
             west->Init();
             return west;
         },
         QSize(112, 541), 4104, {0x80, 0x00}, {0x85, 0x50}},
        {"preamp page trim", [] { return new cPreampForm(nullptr); }, QSize(790, 600), 4104, {0x80, 0x00},
         {0x85, 0x50}},
        {"filters page HPF frequency", [] { return new cFiltersForm(nullptr); }, QSize(790, 600), 4098,
         {0x3A, 0x00}, {0x50, 0x00}},
        {"gate page side-chain key", [] { return new cGateForm(nullptr); }, QSize(790, 600), 4126, {0}, {1}},
        {"gate page threshold", [] { return new cGateForm(nullptr); }, QSize(790, 600), 4123, {0x80, 0x00},
         {0x76, 0x00}},
    };
    for (const sPageOnScreenCase& page : pages) {
        SCOPED_TRACE(page.mPage);
        mSelector->SetParameter(page.mParameter, page.mFirst, false);
        ShowOnScreen(page.mMake, page.mSize);
        const QImage before = OnScreen();
        mSelector->SetParameter(page.mParameter, page.mSecond, true);
        SettleScreen();
        const QImage after = OnScreen();

        ShowOnScreen(page.mMake, page.mSize);
        const QImage fresh = OnScreen();
        EXPECT_NE(before, fresh) << "the value shows nothing on the page";
        EXPECT_EQ(after, fresh) << "the page on the screen still shows the old value";
    }
}

} // namespace
