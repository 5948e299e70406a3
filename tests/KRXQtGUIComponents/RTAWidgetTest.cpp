// The RTA display: the peak-band state every RTA display shares, its driver's
// messages, and the panel's meters, links and marks.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/RTAWidget.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>

#include <memory>
#include <string>

namespace {

using tBytes = std::vector<UBYTE>;

// Packs two levels as four bytes, high byte first. The cast to UWORD keeps the shift free of sign
// extension: -512 is 0xFE00 and gives 0xFE, 0x00.
tBytes Pair(GAIN level, GAIN peak)
{
    return {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), UBYTE(UWORD(peak) >> 8), UBYTE(peak & 0xFF)};
}

// A display that records what the shared state asks of it.
class cRecordingRTA : public cRTAWidgetBase
{
public:
    cRecordingRTA(const char* name, UBYTE bands) { CreateDriver(name, bands); }
    // Levels are kept apart from the show and hide calls, so a test can compare the exact order of
    // the marks without the level traffic in between.
    void NewMeterValue(UBYTE band, GAIN level) override { mLevels.emplace_back(band, level); }
    void ShowPeakBand(UBYTE band) override { mCalls.push_back("show " + std::to_string(band)); }
    void HidePeakBand(UBYTE band) override { mCalls.push_back("hide " + std::to_string(band)); }
    // The band is stored as int, so a failed comparison prints a number and not a character.
    std::vector<std::pair<int, GAIN>> mLevels;
    std::vector<std::string> mCalls;
};

// The base alone, with the defaults of a display that overrides nothing.
class cBareRTA : public cRTAWidgetBase
{
public:
    cBareRTA() { CreateDriver("Bare", 31); }
};

// Drives the shared state through real messages: a probe object sends to the display's driver, and
// the recording display shows what came out.
class RTAWidgetBaseTest : public cNetObjectFixture
{
protected:
    void DestroyObjects() override
    {
        // The display owns a driver that takes part in the net, so it goes before the fixture
        // destroys the remaining objects.
        mDisplay.reset();
        cNetObjectFixture::DestroyObjects();
    }
    void Make(UBYTE bands)
    {
        mDisplay = std::make_unique<cRecordingRTA>("Test", bands);
        mSender = Probe("RTA Sender");
    }
    // The parameter is counted from PARAMETER_BASE: 0 is the block of all bands, 1 the peak band,
    // 2 whether peaks are visible, and 3 + n the level of band n.
    void ToDriver(UWORD parameter, const tBytes& data)
    {
        Send(mSender, mDisplay->GetDriver(), UWORD(PARAMETER_BASE + parameter), data);
    }
    std::unique_ptr<cRecordingRTA> mDisplay;
    cProbeNetObject* mSender = nullptr;
};

TEST_F(RTAWidgetBaseTest, APeakBandIsMarkedOnlyWhileVisibleAndForgottenWhenHidden)
{
    Make(31);
    EXPECT_STREQ(mDisplay->GetDriver()->GetObjectName(), "Test RTA Widget Driver");
    // Three fixed parameters and one for each of the 31 bands.
    EXPECT_EQ(mDisplay->GetDriver()->GetNumberOfParameters(), 34);

    // The steps run on one display, each from the state the former left, so their order matters.
    // 255 means no peak band. The first mark still asks to hide 255, so an override of
    // HidePeakBand has to accept a number that is no band.
    const struct {
        UWORD mParameter;
        UBYTE mValue;
        std::vector<std::string> mCalls;
        UBYTE mPeakBand;
    } steps[] = {
        {1, 7, {}, 255},                       // hidden: not remembered
        {2, 1, {}, 255},                       // visible, but nothing to mark yet
        {1, 7, {"hide 255", "show 7"}, 7},     // the next peak band is marked
        {1, 7, {}, 7},                         // the same band twice marks once
        {1, 12, {"hide 7", "show 12"}, 12},
        {2, 1, {}, 12},                        // already visible
        {2, 0, {"hide 12"}, 255},              // hidden: unmarked and forgotten
        {1, 3, {}, 255},
        {2, 1, {}, 255},                       // on again: still nothing marked
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.mParameter) + " " + std::to_string(step.mValue));
        // Cleared for each step, so that only the calls caused by this message are compared.
        mDisplay->mCalls.clear();
        ToDriver(step.mParameter, {step.mValue});
        EXPECT_EQ(mDisplay->mCalls, step.mCalls);
        EXPECT_EQ(mDisplay->GetPeakBand(), step.mPeakBand);
    }
}

TEST_F(RTAWidgetBaseTest, BlocksAndSingleBandsReachTheDisplay)
{
    // Fewer bands than the repeater's 31: the peak band still sits at offset 62.
    Make(10);
    // Peaks must be visible before the block arrives, since a peak band received while hidden is
    // forgotten and would cause no call.
    ToDriver(2, {1});
    // 31 bands of two bytes each and one byte for the peak band: 62 + 1 = 63.
    tBytes block(63, 0);
    for (int band = 0; band < 31; ++band) {
        // Band n gets -256 * n, high byte first. Band 9 is -2304, or 0xF700, stored as 0xF7 at
        // offset 18 and 0x00 at offset 19.
        block[2 * band] = UBYTE(UWORD(-256 * band) >> 8);
        block[2 * band + 1] = UBYTE(-256 * band);
    }
    block[62] = 4;
    ToDriver(0, block);
    // The block carries 31 levels, but only those of the display's own 10 bands may be passed on.
    ASSERT_EQ(mDisplay->mLevels.size(), 10u);
    EXPECT_EQ(mDisplay->mLevels[9], std::make_pair(9, GAIN(-256 * 9)));
    EXPECT_EQ(mDisplay->mCalls, (std::vector<std::string>{"hide 255", "show 4"}));

    mDisplay->mLevels.clear();
    // The last band of the display; 0xFF00 read as a signed value is -256.
    ToDriver(3 + 9, {0xFF, 0x00});
    EXPECT_EQ(mDisplay->mLevels, (std::vector<std::pair<int, GAIN>>{{9, GAIN(-256)}}));
    // One past the last band is no band of the display.
    mDisplay->mLevels.clear();
    // Announced before the message that causes it. 4109 is PARAMETER_BASE, 4096, plus 13, the
    // first parameter past the ten bands.
    ExpectError("Unknown Method: 4109");
    ToDriver(3 + 10, {0xFF, 0x00});
    EXPECT_TRUE(mDisplay->mLevels.empty());

    // Short messages are refused before anything is read.
    mDisplay->mLevels.clear();
    mDisplay->mCalls.clear();
    ExpectError("Needed: 63");
    // At 62 bytes the levels are all there and only the peak band is missing, yet not one level
    // may reach the display.
    block.pop_back();
    ToDriver(0, block);
    ExpectError("Needed: 2");
    ToDriver(3, {0xFF});
    ExpectError("Needed: 1");
    ToDriver(1, {});
    EXPECT_TRUE(mDisplay->mLevels.empty());
    EXPECT_TRUE(mDisplay->mCalls.empty());
    // The refused messages leave the state alone, so this is still the 4 from the full block.
    EXPECT_EQ(mDisplay->GetPeakBand(), 4);
}

TEST_F(RTAWidgetBaseTest, ADisplayThatOverridesNothingSaysSo)
{
    cBareRTA bare;
    cProbeNetObject* sender = Probe("Bare Sender");
    ExpectError("cRTAWidgetBase::NewMeterValue() not implemented! Override in subclass");
    ExpectError("cRTAWidgetBase::ShowPeakBand() not implemented! Override in subclass");
    ExpectError("cRTAWidgetBase::HidePeakBand() not implemented! Override in subclass");
    // The order makes each default run. Peaks are switched on before band 5 is sent, or
    // ShowPeakBand would not be reached; switching them off again then hides that band.
    Send(sender, bare.GetDriver(), PARAMETER_BASE + 3, {0, 0});
    Send(sender, bare.GetDriver(), PARAMETER_BASE + 2, {1});
    Send(sender, bare.GetDriver(), PARAMETER_BASE + 1, {5});
    Send(sender, bare.GetDriver(), PARAMETER_BASE + 2, {0});
}

// The panel over a stand-in repeater and bank switcher manager.
class RTAWidgetTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        UseScale(1.0);
        // 1847 parameters are just enough: 31 left levels from 1784, 31 right levels from 1815,
        // and the peak band at 1846.
        mRepeater = Probe("Metering Repeater", 1847);
        mBanks = Probe("Bank Switcher Manager", 9);
        // Index 8, the last of the nine parameters, switches the peak marks. They start off here,
        // so a test that wants them has to set it to 1.
        mBanks->SetParameter(0x1008, {0}, false);
    }
    // The net objects come down before the graphics they draw with. The scale is reset last, so
    // that no later test inherits it.
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        mGraphics.TakeDown();
        cScreenScaling::ResetForTests();
    }
    void DestroyObjects() override
    {
        mWidget.reset();
        cNetObjectFixture::DestroyObjects();
    }
    void UseScale(double s) { mGraphics.Use(s); }
    // The widget takes the scale and the link values as they stand at this moment, so a test that
    // needs others sets them first. LinkAll follows Init, which makes the driver and the meters.
    void Build()
    {
        mWidget = std::make_unique<cRTAWidget>();
        mWidget->Init("HomeScreen", 31);
        LinkAll();
    }
    // Sets both channels of a band, with the peak equal to the level. Band 17 lands on parameters
    // 1801 and 1832. Nothing is pumped here, so a caller can set many bands and then deliver them
    // together with one Pump.
    void Band(int band, GAIN left, GAIN right)
    {
        mRepeater->SetParameter(UWORD(0x1000 + 1784 + band), Pair(left, left), true);
        mRepeater->SetParameter(UWORD(0x1000 + 1815 + band), Pair(right, right), true);
    }
    void Peak(UBYTE band)
    {
        mRepeater->SetParameter(0x1000 + 1846, {band}, true);
        Pump();
    }
    // Returns the bands marked on the left, and checks on the way that the right channel agrees
    // for each band.
    std::vector<int> Marked() const
    {
        std::vector<int> out;
        for (int band = 0; band < 31; ++band) {
            const bool left = mWidget->GetLeftMeters()[band]->IsPeakBand();
            EXPECT_EQ(left, mWidget->GetRightMeters()[band]->IsPeakBand()) << band;
            if (left)
                out.push_back(band);
        }
        return out;
    }

    cProbeNetObject* mRepeater = nullptr;
    cProbeNetObject* mBanks = nullptr;
    std::unique_ptr<cRTAWidget> mWidget;
    cGraphicsScale mGraphics;
};

TEST_F(RTAWidgetTest, ThePanelHoldsANamedMeterAndLabelPerBandAndChannel)
{
    Build();
    cStyledPanel* panel = mWidget->GetPanel();
    EXPECT_EQ(panel->size(), QSize(701, 235));
    EXPECT_EQ(panel->GetBaseStyle(), "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    EXPECT_TRUE(panel->HasSideTitle());
    EXPECT_EQ(panel->GetTitle(), "");
    // The style key holds colours as hex text with alpha; this one is #ff232378, in either case.
    EXPECT_TRUE(panel->GetStyleKey().contains(QColor(35, 35, 120).name(QColor::HexArgb), Qt::CaseInsensitive))
        << panel->GetStyleKey().toStdString();
    ASSERT_EQ(mWidget->GetLeftMeters().size(), 31);
    ASSERT_EQ(mWidget->GetRightMeters().size(), 31);
    EXPECT_EQ(mWidget->GetLeftMeters()[0]->objectName(), "HomeScreen RTA Left Channel Meter 0");
    EXPECT_EQ(mWidget->GetRightMeters()[30]->objectName(), "HomeScreen RTA Right Channel Meter 30");
    EXPECT_EQ(mWidget->GetLeftMeters()[5]->size(), QSize(11, 80));
    EXPECT_STREQ(mWidget->GetDriver()->GetObjectName(), "HomeScreen RTA Widget Driver");
    EXPECT_EQ(cRTAWidget::BandLabel(2), "31.5");
    EXPECT_EQ(cRTAWidget::BandLabel(18), "1k25");
    EXPECT_EQ(cRTAWidget::BandLabel(30), "20k");
    // The extra space before bands 10 and 20 widens those gaps only (the
    // stretches round by a pixel).
    mWidget->show();
    // The layout gives the meters their places only once the widget is shown and its events have
    // run.
    QCoreApplication::processEvents();
    // Mapped to the widget and not read from pos(), which is relative to the direct parent.
    const auto x = [this](int band) { return mWidget->GetLeftMeters()[band]->mapTo(mWidget.get(), QPoint()).x(); };
    EXPECT_NEAR(x(10) - x(9), x(9) - x(8) + 20, 1);
    EXPECT_NEAR(x(20) - x(19), x(19) - x(18) + 20, 1);
    EXPECT_EQ(mWidget->GetLogo()->pos(), panel->mapTo(mWidget.get(), QPoint()));
    ExpectError("Init called twice");
    mWidget->Init("HomeScreen", 31);
}

// The side title bar as the panel shows it: the word's letters in one block
// at the bar's middle, and nothing lit along the rest of it beside the rule on
// its inner edge (a column of glyph-like bars ran its whole length).
TEST_F(RTAWidgetTest, TheSideTitleReadsAsOneWordAtItsMiddle)
{
    Build();
    mWidget->show();
    QCoreApplication::processEvents();
    const QImage bar = mWidget->grab(QRect(mWidget->GetLogo()->pos(), mWidget->GetLogo()->size())).toImage();
    // The same area without the logo, so that comparing the two leaves just what the logo draws.
    // The logo stays hidden afterwards, so the first picture has to be taken before this. Its
    // position and size stay valid while it is hidden.
    const QImage bare = [&] {
        mWidget->GetLogo()->hide();
        return mWidget->grab(QRect(mWidget->GetLogo()->pos(), mWidget->GetLogo()->size())).toImage();
    }();
    ASSERT_EQ(bar.size(), QSize(32, 235));
    // Rows where the logo changes the bar, left of its rule.
    QList<int> marked;
    // The three rightmost columns are left out, as the rule there would mark every row. Rows are
    // visited from the top and added at most once, so first() and last() are the ends of the
    // marked stretch.
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width() - 3; ++x)
            if (bar.pixel(x, y) != bare.pixel(x, y)) {
                marked << y;
                break;
            }
    ASSERT_FALSE(marked.isEmpty());
    // Gaps between letters do not matter, as only the outer rows count. A single stray mark near
    // an end of the bar would stretch the span past 60.
    const int span = marked.last() - marked.first() + 1;
    EXPECT_GE(span, 40);
    EXPECT_LE(span, 60);
    EXPECT_NEAR((marked.first() + marked.last()) / 2.0, bar.height() / 2.0, 3);
}

TEST_F(RTAWidgetTest, SizesFollowTheScreenScale)
{
    UseScale(1.25);
    Build();
    // Scaled sizes are cut, not rounded: 701 * 1.25 = 876.25 gives 876, and 235 * 1.25 = 293.75
    // gives 293. The meter's width goes from 13.75 to 13 in the same way.
    EXPECT_EQ(mWidget->GetPanel()->size(), QSize(876, 293));
    EXPECT_EQ(mWidget->GetLeftMeters()[0]->size(), QSize(13, 100));
}

TEST_F(RTAWidgetTest, EachMeterFollowsItsRepeaterParameter)
{
    Build();
    // The first, a middle and the last band. Each level contains its band number and differs
    // between channels, -529 and -1041 for band 17, so a link to the wrong parameter shows.
    for (int band : {0, 17, 30}) {
        SCOPED_TRACE(band);
        Band(band, GAIN(-512 - band), GAIN(-1024 - band));
        Pump();
        EXPECT_EQ(mWidget->GetLeftMeters()[band]->GetMeterLevelProperty(), -512 - band);
        EXPECT_EQ(mWidget->GetRightMeters()[band]->GetMeterLevelProperty(), -1024 - band);
    }
}

TEST_F(RTAWidgetTest, ThePeakBandIsMarkedOnBothChannelsWhileTheSettingIsOn)
{
    Build();
    for (int band = 0; band < 31; ++band)
        Band(band, -3000, -3000);
    Pump();
    Peak(6);
    EXPECT_TRUE(Marked().empty()) << "the setting is off";
    mBanks->SetParameter(0x1008, {1}, true);
    Pump();
    EXPECT_TRUE(Marked().empty()) << "a peak band while hidden is forgotten";
    // The same band as before the setting went on. It is marked now because it was forgotten while
    // hidden; had it been remembered, it would count as unchanged and mark nothing.
    Peak(6);
    EXPECT_EQ(Marked(), std::vector<int>{6});
    Peak(0);
    EXPECT_EQ(Marked(), std::vector<int>{0});
    mBanks->SetParameter(0x1008, {0}, true);
    Pump();
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(mWidget->GetPeakBand(), cRTAWidgetBase::kNoPeakBand);
}

TEST_F(RTAWidgetTest, SilentBandZeroIsNotMarked)
{
    // Set before Build, so the widget has to pick up the value that is already there when it is
    // linked.
    mBanks->SetParameter(0x1008, {1}, false);
    Build();
    for (int band = 0; band < 31; ++band)
        Band(band, cRTAWidget::kMeterMinimum, cRTAWidget::kMeterMinimum);
    Pump();
    // Puts a mark on band 3 first, so the empty result below also shows that moving to a silent
    // band 0 takes the old mark away.
    Peak(3);
    // Everything at the floor: the repeater names band 0 the loudest.
    Peak(0);
    EXPECT_TRUE(Marked().empty());
    Band(0, -100, -100);
    Pump();
    // Another band has to come in between. Band 0 sent twice running is no change and would not be
    // looked at again, although its level has risen.
    Peak(5);
    Peak(0);
    EXPECT_EQ(Marked(), std::vector<int>{0});
}

} // namespace
