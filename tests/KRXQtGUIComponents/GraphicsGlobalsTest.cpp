// The program's picture implementations behind the caches: installed and
// released in order, and the switch styles'
// state counts.
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "KRX/KRXQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include "support/QZTestFixture.h"

#include <QImage>

namespace {

// Installs and releases the two global picture factories, and asks the project's switch factory
// how many states each style key has. SetUp installs the globals and TearDown releases them, so a
// test that releases them itself has to install them again before it ends. The state counts are
// asked of a factory made in the test, not of the global one.
class GraphicsGlobalsTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        InitGraphicsGlobals();
    }
    void TearDown() override
    {
        UnInitGraphicsGlobals();
        cTraceTest::TearDown();
    }
};

TEST_F(GraphicsGlobalsTest, InstallsBothImplementationsAndReleasesThem)
{
    EXPECT_NE(dynamic_cast<cProjectGraphicsFactory*>(gProjectGraphicsFactory), nullptr);
    EXPECT_NE(dynamic_cast<cProjectSwitchImageFactory*>(gProjectSwitchImageFactory), nullptr);
    // The set asks the project painter for button faces it may not paint yet.
    AllowError("Not painted yet: MOMENTARY_GREEN");
    const std::shared_ptr<cSwitchImages> images =
        cSwitchImageFactory::Instance()->GetSwitchImages(QSize(60, 30), "MOMENTARY_GREEN");
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetNumberOfStates(), 2);
    UnInitGraphicsGlobals();
    EXPECT_EQ(gProjectGraphicsFactory, nullptr);
    EXPECT_EQ(gProjectSwitchImageFactory, nullptr);
    // TearDown releases the globals once more, so they are installed again to keep the calls
    // paired.
    InitGraphicsGlobals();
}

TEST_F(GraphicsGlobalsTest, SwitchStateCounts)
{
    struct Case {
        const char* style;
        int states;
    };
    const Case cases[] = {
        {"LF_EQ_TYPE_SWITCH", 3},
        {"HF_EQ_TYPE_SMALL_SWITCH", 3},
        {"TRANSPORT_SKIP_FORWARD_BUTTON", 1},
        {"TRANSPORT_SKIP_BACKWARD_BUTTON", 1},
        {"GREEN_RECT_BUTTON", 2},
        {"OPAQUE_PULLOUT_MENU_WEST_BUTTON", 2},
        {"EDITOR_ORANGE_ROUND_BUTTON", 2},
        {"TRANSPORT_PLAY_BUTTON", 2},
        {"MOMENTARY_RED_ICON_DELETE_BUTTON", 2},
        {"LATCHING_GREY_GREEN", 2},
        {"ROUND_ICON_RED_POWER", 2},
        {"MOMENTARY", 2},
    };
    cProjectSwitchImageFactory factory;
    for (const Case& c : cases)
        EXPECT_EQ(factory.GetDefaultNumberOfSwitchStates(c.style), c.states) << c.style;
    // Whole keys are matched whole; an unknown key has one state.
    for (const char* unknown : {"LF_EQ_TYPE_SWITCH_X", "green_rect_button", "X_MOMENTARY"}) {
        // Each key is a near miss: a suffix added, lower case, a prefix added. A looser match
        // would accept them, but each is logged and falls back to 1 state.
        ExpectError(std::string("Unhandled Style: ") + unknown);
        EXPECT_EQ(factory.GetDefaultNumberOfSwitchStates(unknown), 1) << unknown;
    }
    // The count held by a made image set has to agree with the 3 states of the EQ type switches.
    std::unique_ptr<cSwitchImages> images(factory.GetSwitchImages(QSize(46, 106), "HF_EQ_TYPE_SWITCH"));
    EXPECT_EQ(images->GetNumberOfStates(), 3);
}

} // namespace
