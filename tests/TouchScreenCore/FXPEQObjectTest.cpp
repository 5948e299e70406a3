// The FX return EQ panel: its links to the return's PEQ intermediate, moved
// whole when the unit changes, the In/Out key that reads the bypass value
// inverted, and the graph and parameter modes.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/TouchScreen/Forms/FXPEQObject.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "MemoryPageTestSupport.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/ProbeNetObject.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// (intermediate parameter, panel object, panel parameter, two-way)
using tLink = std::tuple<int, std::string, int, bool>;

// Checks a cFXPEQObject from outside, by the link commands it queues and the state of its child
// widgets. Expected builds the table of links for a panel name, Queued picks the matching commands
// out of gSystemBuilder, and ExpectLinks compares the two by position, so the order in which the
// panel makes its links is part of what is tested. Make must run before mPanel is used. The bypass
// test also puts a cProbeNetObject in the place of the unit's intermediate, so that it can send
// values to the panel.
class FXPEQObjectTest : public cMemoryPageTest
{
protected:
    void DestroyObjects() override
    {
        // Deleting the page deletes the panel with it, since the panel is its child widget; mPanel
        // dangles from here on. Page and probe both go before the base class destroys its own
        // objects.
        mPage.reset();
        mProbe.reset();
        cMemoryPageTest::DestroyObjects();
    }
    static std::vector<sParameterLinkingCommand> Queued()
    {
        std::vector<sParameterLinkingCommand> commands;
        // Matches on the start of the source path, so links from other objects are left out while
        // those of every return unit are kept. The queue is read, not emptied: a second call
        // returns the earlier commands again, followed by the newer ones.
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            if (std::string(c.mSourcePath).find("Parametric EQ, FX Return") == 0)
                commands.push_back(c);
        return commands;
    }
    // The links the panel makes, in order, for the panel's name and unit.
    static std::vector<tLink> Expected(const std::string& name)
    {
        const std::string freq = " Freq TFT Edit Box", width = " Width TFT Edit Box", gain = " Gain TFT Edit Box";
        const char* bands[4] = {"LF", "LM", "HM", "HF"};
        // The table comes to 40 links: 21 to the switches, edit boxes and visibility managers,
        // then 19 to the graph.
        std::vector<tLink> links{{4099, name + " PEQ In Out Switch", 4096, true}};
        for (int b = 0; b < 4; ++b) {
            const std::string band = name + " PEQ " + bands[b];
            // Band b adds its index to each base number: LM (b = 1) links 4127, 4107, 4111 and
            // 4103. The frequency box takes two links, 4126 + b one-way into its 4098 and 4106 + b
            // two-way with its 4096.
            links.emplace_back(4126 + b, band + freq, 4098, false);
            links.emplace_back(4106 + b, band + freq, 4096, true);
            links.emplace_back(4110 + b, band + width, 4096, true);
            links.emplace_back(4102 + b, band + gain, 4096, true);
            // The low shelf links stand between the LF and LM bands, not at the end, because the
            // comparison goes by index.
            if (b == 0) {
                links.emplace_back(4114, name + " PEQ Low Shelf Switch", 4096, true);
                links.emplace_back(4114, name + " PEQ Low Shelf Visibility Manager", 4096, false);
            }
        }
        links.emplace_back(4117, name + " PEQ High Shelf Switch", 4096, true);
        links.emplace_back(4117, name + " PEQ High Shelf Visibility Manager", 4096, false);
        const std::string graph = name + " PEQ Graph Widget";
        for (int b = 0; b < 4; ++b) {
            links.emplace_back(4126 + b, graph, 4126 + b, false);
            links.emplace_back(4106 + b, graph, 4106 + b, true);
            links.emplace_back(4110 + b, graph, 4110 + b, true);
            links.emplace_back(4102 + b, graph, 4102 + b, true);
            // The shelf values reach the graph one-way, while the shelf switches above are linked
            // two-way.
            if (b == 0)
                links.emplace_back(4114, graph, 4114, false);
        }
        links.emplace_back(4117, graph, 4117, false);
        links.emplace_back(4099, graph, 4099, true);
        return links;
    }
    static void ExpectLinks(const std::vector<sParameterLinkingCommand>& commands, size_t from,
                            const std::vector<tLink>& expected, const char* intermediate, UBYTE remove)
    {
        // Keeps the indexing below within the vector. A failure here leaves this helper but not
        // the test that called it, and surplus commands pass, so callers check the exact count
        // themselves.
        ASSERT_GE(commands.size(), from + expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const sParameterLinkingCommand& c = commands[from + i];
            SCOPED_TRACE(::testing::Message() << "link " << i);
            EXPECT_STREQ(c.mSourcePath, intermediate);
            EXPECT_EQ(c.mSourceParameter, std::get<0>(expected[i]));
            EXPECT_EQ(std::string(c.mDestinationPath), std::get<1>(expected[i]));
            EXPECT_EQ(c.mDestinationParameter, std::get<2>(expected[i]));
            EXPECT_EQ(c.mBidirectional != 0, std::get<3>(expected[i]));
            EXPECT_EQ(c.mSync, 1);
            EXPECT_EQ(c.mRemove, remove);
        }
    }

    // The page owns its panel, as the pages do.
    template <typename tArg> void Make(tArg arg)
    {
        // The argument goes to the panel's constructor with its type unchanged: a string names the
        // panel, a UBYTE gives its unit. That is why callers write UBYTE(0) rather than a plain 0,
        // which would arrive as an int.
        mPage = std::make_unique<cFormBase>(nullptr);
        mPage->resize(790, 600);
        mPanel = new cFXPEQObject(mPage.get(), arg);
    }
    std::unique_ptr<cFormBase> mPage;
    cFXPEQObject* mPanel = nullptr;
    std::unique_ptr<cProbeNetObject> mProbe;
};

TEST_F(FXPEQObjectTest, ANamedPanelLinksOnlyOnceGivenAUnitAndMovesAllItsLinksToTheNext)
{
    Settle();
    Make("Insert A");
    EXPECT_FALSE(mPanel->isVisibleTo(mPage.get()));
    EXPECT_EQ(mPanel->size(), QSize(700, 256));
    EXPECT_EQ(mPanel->GetFXUnit(), cFXPEQObject::kNoUnit);
    // Without a unit there is no intermediate to link to, yet the panel's controls are already
    // registered under its name with " FX" added.
    EXPECT_TRUE(Queued().empty());
    EXPECT_NE(gRegistryRouter->FindObjectByName("Insert A FX PEQ In Out Switch"), nullptr);

    // Units count from 0 and the intermediates' names from 1 with two digits, so unit 4 links to
    // "FX Return 05" while its channel key keeps the number 4.
    mPanel->SetFXUnit(4);
    const std::vector<tLink> links = Expected("Insert A FX");
    std::vector<sParameterLinkingCommand> queued = Queued();
    ASSERT_EQ(queued.size(), links.size());
    ExpectLinks(queued, 0, links, "Parametric EQ, FX Return 05 - Intermediate", 0);
    ASSERT_NE(mPanel->GetChannel(), nullptr);
    EXPECT_EQ(mPanel->GetChannel()->GetChannelStripKey().mNumber, 4);

    // Another unit: first the old links go, in the same order, then the new come.
    mPanel->SetFXUnit(9);
    queued = Queued();
    // The queue still holds the first batch: commands 0 to 39 are the links to unit 4, 40 to 79
    // their removal with mRemove 0xFF, and 80 to 119 the links to unit 9.
    ASSERT_EQ(queued.size(), 3 * links.size());
    ExpectLinks(queued, links.size(), links, "Parametric EQ, FX Return 05 - Intermediate", 0xFF);
    ExpectLinks(queued, 2 * links.size(), links, "Parametric EQ, FX Return 10 - Intermediate", 0);
    AllowError("Can't find");
}

TEST_F(FXPEQObjectTest, TheInOutKeyShowsOutUnlitForABypassedEQ)
{
    // The probe takes the name of unit 0's intermediate and is there before the panel is made.
    mProbe = std::make_unique<cProbeNetObject>("Parametric EQ, FX Return 01 - Intermediate", 40);
    Make(UBYTE(0));
    EXPECT_EQ(mPanel->GetName(), "FX 1");
    AllowError("Can't find");
    // The stand-in answers sync requests only for the values it was given.
    AllowError("UpdateNewObject needs overloading");
    // Three values cover the change in both directions, so a key that stays at its first state
    // fails.
    for (UBYTE bypass : {UBYTE(1), UBYTE(0), UBYTE(1)}) {
        SCOPED_TRACE(int(bypass));
        mProbe->SetParameter(4099, {bypass}, true);
        Settle();
        EXPECT_EQ(mPanel->GetInOutSwitch()->GetCurrentState(), bypass);
        EXPECT_EQ(mPanel->GetInOutSwitch()->GetLabelText(), bypass ? "Out" : "In");
        // The lit state runs against the value: bypass 1 gives state 1, "Out" and display state 0,
        // while bypass 0 gives state 0, "In" and a display state other than 0.
        EXPECT_EQ(mPanel->GetInOutSwitch()->GetDisplayState() != 0, bypass == 0);
    }
}

TEST_F(FXPEQObjectTest, TheGraphKeySwitchesBetweenCurveAndBoxesAndShowKeepsTheMode)
{
    Make(UBYTE(3));
    AllowError("Can't find");
    mPanel->show();
    mPanel->Show();
    // isVisibleTo leaves the visibility of mPanel and its parents out of the answer, so the page
    // need not be on screen.
    auto shown = [this](QWidget* w) { return w->isVisibleTo(mPanel); };
    EXPECT_TRUE(shown(mPanel->GetInOutSwitch()));
    EXPECT_TRUE(shown(mPanel->GetMeter(false)));
    EXPECT_TRUE(shown(mPanel->GetMeter(true)));
    EXPECT_FALSE(shown(mPanel->GetGraph()));
    for (int band = 0; band < cFXPEQObject::kBands; ++band)
        EXPECT_TRUE(shown(mPanel->GetBandPanel(band))) << band;
    EXPECT_TRUE(shown(mPanel->GetShelfPanel(false)));
    EXPECT_TRUE(shown(mPanel->GetShelfPanel(true)));
    // The key names the mode a press leads to, not the current one: "Graph" while the boxes show,
    // "Param" while the curve shows.
    EXPECT_EQ(mPanel->GetGraphModeSwitch()->GetLabelText(), "Graph");

    Press(mPanel->GetGraphModeSwitch());
    EXPECT_EQ(mPanel->GetGraphModeSwitch()->GetLabelText(), "Param");
    EXPECT_TRUE(shown(mPanel->GetGraph()));
    EXPECT_FALSE(shown(mPanel->GetBandPanel(0)));
    EXPECT_FALSE(shown(mPanel->GetShelfPanel(true)));
    mPanel->Hide();
    // As the panel's own visibility doesn't count here, Hide must hide the controls themselves for
    // these checks to pass.
    EXPECT_FALSE(shown(mPanel->GetGraph()));
    EXPECT_FALSE(shown(mPanel->GetInOutSwitch()));
    mPanel->Show();
    // Show has to bring back the controls of the current mode alone; showing all of them would put
    // the band boxes up together with the curve.
    EXPECT_TRUE(shown(mPanel->GetGraph()));
    EXPECT_FALSE(shown(mPanel->GetBandPanel(2)));
    Press(mPanel->GetGraphModeSwitch());
    EXPECT_FALSE(shown(mPanel->GetGraph()));
    EXPECT_TRUE(shown(mPanel->GetBandPanel(2)));

    // The band gains offer reset only; all are locked to the unit's return.
    for (int band = 0; band < cFXPEQObject::kBands; ++band) {
        cCPRHighlightWidget* highlight = mPanel->GetGainHighlight(band);
        // Highlight targets run in band order from 21, so band 2 has target 23.
        EXPECT_EQ(int(highlight->GetTarget()), 21 + band);
        EXPECT_TRUE(highlight->mCopyDisabled);
        EXPECT_TRUE(highlight->mPasteDisabled);
    }
    EXPECT_EQ(mPanel->GetGainHighlight(0)->geometry(), QRect(0, 90, 90, 50));
}

} // namespace
