// The shelf bands' edit boxes and highlight follow the band's EQ type.
#include "KRX/TouchScreen/Core/EQUserControlVisibilityManager.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>

#include <memory>
#include <thread>
#include <string>

namespace {

// Drives the visibility manager with type numbers and reads the outcome from real widgets: three
// value boxes and a highlight on one page. State() first lets waiting events run and then packs
// the four flags into a string, so one comparison covers them all. That event pass is also what
// lets a type set on another thread take effect before it is read.
class EQUserControlVisibilityManagerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // Fonts and graphics globals must be ready before the boxes are built with a font style.
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        mPage = std::make_unique<QWidget>();
        const sFontStyle& style = cProjectFontManager::Instance()->mStyleArial12_D1D3D4;
        for (cValueWidget*& box : mBoxes)
            box = new cValueWidget(style, QSize(60, 30), cValueWidgetBase::DISPLAY_STYLE_NORMAL, mPage.get());
        mHighlight = new cCPRHighlightWidget(mPage.get(), eCPRTargetMeteringBallistics, "PEQ", "", QColor(0, 0, 0, 0));
        // isVisible is true only when the parent is shown too, so the page must be up.
        mPage->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // Deletes the boxes and highlight with their parent, before the globals and fonts set up
        // ahead of them are taken down.
        mPage.reset();
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        cTraceTest::TearDown();
    }
    // Frequency, width, gain shown, highlight enabled, as "1101".
    std::string State()
    {
        QCoreApplication::processEvents();
        std::string out;
        for (cValueWidget* box : mBoxes)
            out += box->isVisible() ? '1' : '0';
        return out + (mHighlight->isEnabled() ? '1' : '0');
    }

    std::unique_ptr<QWidget> mPage;
    cValueWidget* mBoxes[3] = {};
    cCPRHighlightWidget* mHighlight = nullptr;
};

TEST_F(EQUserControlVisibilityManagerTest, EachTypeShowsTheBoxesItHas)
{
    cEQUserControlVisibilityManager manager(nullptr, nullptr);
    // Before Init nothing is touched.
    manager.SetState(4);
    // Type 4 would give "1000" once Init has run, so four ones prove the early call did nothing.
    EXPECT_EQ(State(), "1111");
    manager.Init(mBoxes[0], mBoxes[1], mBoxes[2], mHighlight);

    // Up to type 5 each row expects a different state from the one before, so a call that did
    // nothing would show.
    const struct {
        UBYTE mType;
        std::string mState;
    } steps[] = {
        {4, "1000"}, {0, "1111"}, {1, "1011"}, {3, "1000"}, {2, "1011"}, {5, "1111"},
        // Unknown: unchanged, after a type with every box, which a type
        // without width would change.
        {6, "1111"}, {255, "1111"},
    };
    // The comma operator finishes SetState before State() reads the widgets.
    for (const auto& step : steps)
        EXPECT_EQ((manager.SetState(step.mType), State()), step.mState) << int(step.mType);
}

TEST_F(EQUserControlVisibilityManagerTest, ATypeFromAnotherThreadIsAppliedOnTheGuiThread)
{
    cEQUserControlVisibilityManager manager(nullptr, nullptr);
    manager.Init(mBoxes[0], mBoxes[1], mBoxes[2], mHighlight);
    std::thread network([&manager] { manager.SetState(3); });
    // Joining first guarantees the type has been handed over before State() runs the events on
    // this thread.
    network.join();
    EXPECT_EQ(State(), "1000");
}

} // namespace
