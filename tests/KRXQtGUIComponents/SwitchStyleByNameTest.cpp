// Switch styling by name: the whole name reaches the switch, its leading part
// decides momentary or latching.
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "support/QZTestFixture.h"

namespace {

// Applies each style name in a table to a fresh switch and checks the name the switch then reports
// and whether it is momentary. The fixture sets up the fonts before the graphics globals for each
// test and takes them down in reverse.
class SwitchStyleByNameTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cProjectFontManager::Init(1.0f);
        InitGraphicsGlobals();
        AllowError("Not painted yet");
        AllowError("Unhandled Style");
    }
    void TearDown() override
    {
        UnInitGraphicsGlobals();
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
        cTraceTest::TearDown();
    }
};

// Matching is case sensitive, so "momentary_green" counts as latching. An empty name is accepted
// too: it latches and is stored as it is.
TEST_F(SwitchStyleByNameTest, LeadingPartDecidesMomentary)
{
    const struct {
        const char* style;
        bool momentary;
    } cases[] = {
        {"MOMENTARY_GREEN", true},
        {"MOMENTARY_GREEN_ICON_RECALL_BUTTON", true},
        {"MOMENTARY_RED", true},
        {"MOMENTARY_YELLOW_ICON_STORE_BUTTON", true},
        {"MOMENTARY_BLUE", true},
        {"MOMENTARY_DEFAULT", true},
        {"LATCHING_GREY_GREEN", false},
        {"LATCHING_GREY_RED", false},
        {"LATCHING_GREY_BLUE", false},
        {"momentary_green", false},
        {"", false},
    };
    for (const auto& c : cases) {
        cSwitchWidget button;
        // Starts the switch at the opposite of the expected flag, so the check passes only if the
        // call sets it in both directions. LATCHING_GREY_RED starts momentary and must end
        // latching.
        button.SetMomentary(!c.momentary);
        ApplySwitchStyleByName(&button, c.style);
        EXPECT_EQ(button.GetStyle(), QString(c.style)) << c.style;
        EXPECT_EQ(button.IsMomentary(), c.momentary) << c.style;
    }
    ApplySwitchStyleByName(nullptr, "MOMENTARY_GREEN"); // nothing to style
}

} // namespace
