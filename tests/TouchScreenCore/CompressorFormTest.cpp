// The compressor page: the model switches the layouts and skins, the skinned
// panels' switches relink and light what they should, the needles and strips
// follow the metering repeater, and bad model or Opto states are logged.
#include "KRX/TouchScreen/Forms/Processing/CompressorForm.h"
#include "SideChainFieldsCheck.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CompImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/TouchScreen/Core/ExternalControllerManager.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/SideChainSelectPopup.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/NetObjectHashMap.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "KRX/TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "KRX/TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "ProcessingTestSupport.h"
#include "ScreenRotaryStandIn.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "support/ProbeNetObject.h"

#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const UWORD kModel = 4169;
const UWORD kCompressorIn = 4168;
const UWORD kOptoAttack = 4170;

class CompressorFormTest : public cProcessingPageTest
{
protected:
    void SetUp() override
    {
        cProcessingPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The holder's stand-ins for the surface's selector and the local repeater.
        mSelector = &mPeers->mChannelSelector;
        mRepeater = &mPeers->mManagerPeers.mHistogramPeers.mRepeater;
        for (UWORD p : {4162, 4164, 4168, 4170, 4171, 4172, 4173, 4174})
            mSelector->SetParameter(p, {0}, false);
        for (UWORD p : {4158, 4159, 4160, 4161, 4163, 4167, 4175, 4176})
            mSelector->SetParameter(p, {0x80, 0x00}, false);
        // Self keyed on the first input.
        mSelector->SetParameter(4177, {UBYTE(eInputChannelStrip), 0}, false);
        mSelector->SetParameter(4165, {0, 2}, false);
        mSelector->SetParameter(4166, {0x70, 0x00, 0x92, 0x00, 0}, false);
        mSelector->SetParameter(kModel, {1}, false);
        mPage = std::make_unique<cCompressorForm>(nullptr);
        LinkAll();
        Pump();
    }
    void DestroyPages() override
    {
        mPage.reset();
        Pump();
    }
    template <class T>
    T* Child(const char* name) const
    {
        T* child = mPage->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void SetModel(UBYTE model)
    {
        mSelector->SetParameter(kModel, {model}, true);
        Pump();
    }
    // Visible within the page (the page itself is never shown).
    bool Shown(const char* name) const
    {
        QWidget* widget = Child<QWidget>(name);
        return widget && widget->isVisibleTo(mPage.get());
    }
    bool Lit(cLEDWidget* led) const { return led->GetState(); }
    // A new page built at another screen scale.
    void RebuildAtScale(double factor)
    {
        mPage.reset();
        Pump();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        mPage = std::make_unique<cCompressorForm>(nullptr);
        LinkAll();
        Pump();
    }

    cProbeNetObject* mSelector = nullptr;
    cProbeNetObject* mRepeater = nullptr;
    std::unique_ptr<cCompressorForm> mPage;
};

TEST_F(CompressorFormTest, ShowsManualRMSUntilTheModelArrivesAndLinksOnce)
{
    EXPECT_EQ(mPage->objectName(), "cCompressorForm");
    EXPECT_TRUE(Shown("mCompPanel"));
    EXPECT_TRUE(Shown("mSideChainFilterPanel"));
    EXPECT_FALSE(Shown("mSCFButtonPanel"));
    EXPECT_FALSE(Shown("mSkinBackground"));
    EXPECT_FALSE(Shown("mOptoPanel"));
    // Opto attack: its switch. Model: the watcher and the transfer graph. In:
    // the switch, the graph and the gain-reduction meter's display state.
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(kOptoAttack), 1);
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(kModel), 2);
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(kCompressorIn), 3);
    // Threshold, ratio and gain: one per skinned panel, the standard field
    // and the graph; the gain's range: the three knobs and the field.
    for (UWORD parameter : {4163, 4165, 4167})
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(parameter), 5) << parameter;
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(4166), 4);
    // Three meters and the 16T strip on the input, the threshold lamps twice;
    // the gain reduction on three skins and the standard meter.
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6484), 5);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6485), 2);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6234), 4);
    const std::pair<UBYTE, const char*> names[] = {
        {0, "Manual Peak"}, {1, "Manual RMS"}, {2, "Opto"}, {3, "16T"}, {4, "16 VU"}, {7, ""}};
    for (const auto& name : names)
        EXPECT_EQ(cCompressorForm::CompressorTypeName(name.first), name.second) << int(name.first);
}

// Each skinned panel's knobs, lamps and needles: their drivers under the
// names the surface finds them by, and the parts named and placed on their
// own panel.
TEST_F(CompressorFormTest, SkinPanelsNameTheirDriversAndParts)
{
    for (const char* name :
         {"Comp 16T Threshold Rotary", "Comp 16T Ratio Rotary", "Comp 16T Gain Rotary", "Comp 16T Threshold Meter",
          "Comp 16T Knee Latching Switch", "Comp 16T Input Output Strip Meter", "Comp 16T Gain Reduction Strip Meter",
          "Comp 16 VU Threshold Rotary", "Comp 16 VU Ratio Rotary", "Comp 16 VU Gain Rotary",
          "Comp 16VU Threshold Meter", "Comp 16 VU Input Meter", "Comp 16 VU Output Meter", "Comp 16 VU GR Meter",
          "Comp Opto Threshold Rotary", "Comp Opto Ratio Rotary", "Comp Opto Gain Rotary", "Comp Opto Input Meter",
          "Comp Opto Output Meter", "Comp Opto GR Meter", "Comp Opto Atack State Switch", "Comp Opto Recovery Switch",
          "Comp Opto Transient Switch", "Comp Opto Burn Switch"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    struct sPart {
        const char* name;
        const char* panel;
        QPoint at;
    };
    for (const sPart& part : {sPart{"m16TThresholdRotary", "m16TPanel", QPoint(88, 192)},
                              sPart{"m16TRatioRotary", "m16TPanel", QPoint(413, 192)},
                              sPart{"m16TGainRotary", "m16TPanel", QPoint(634, 192)},
                              sPart{"m16VUThresholdRotary", "m16VUPanel", QPoint(50, 122)},
                              sPart{"m16VURatioRotary", "m16VUPanel", QPoint(192, 109)},
                              sPart{"m16VUGainRotary", "m16VUPanel", QPoint(359, 122)},
                              sPart{"m16VUInputMeter", "m16VUPanel", QPoint(514, 107)},
                              sPart{"m16VUOutputMeter", "m16VUPanel", QPoint(514, 107)},
                              sPart{"m16VUGRMeter", "m16VUPanel", QPoint(514, 107)},
                              sPart{"mOptoThresholdRotary", "mOptoPanel", QPoint(54, 273)},
                              sPart{"mOptoRatioRotary", "mOptoPanel", QPoint(204, 273)},
                              sPart{"mOptoGainRotary", "mOptoPanel", QPoint(355, 273)},
                              sPart{"mOptoInputMeter", "mOptoPanel", QPoint(44 + 10, 39 + 21)},
                              sPart{"mOptoOutputMeter", "mOptoPanel", QPoint(44 + 10, 39 + 21)},
                              sPart{"mOptoGRMeter", "mOptoPanel", QPoint(285 + 10, 39 + 21)},
                              sPart{"mOptoMeterSelector", "mOptoPanel", QPoint(96, 165)},
                              sPart{"mOptoAttackSwitch", "mOptoPanel", QPoint(217, 165)},
                              sPart{"mOptoRecoverySwitch", "mOptoPanel", QPoint(318, 165)},
                              sPart{"mOptoTransientSwitch", "mOptoPanel", QPoint(407, 156)},
                              sPart{"mOptoBurnSwitch", "mOptoPanel", QPoint(407, 209)}}) {
        SCOPED_TRACE(part.name);
        QWidget* widget = Child<QWidget>(part.name);
        QWidget* panel = Child<QWidget>(part.panel);
        ASSERT_TRUE(widget && panel);
        ASSERT_TRUE(panel->isAncestorOf(widget));
        EXPECT_EQ(widget->mapTo(panel, QPoint(0, 0)), part.at);
    }
}

// Each skinned panel at the small, the desktop and the large screen: its
// knobs are their pictures' design size scaled with the panel, each whole on
// its face and clear of the face's other controls.
TEST_F(CompressorFormTest, SkinnedPanelKnobsScaleWithTheirPanel)
{
    const double before = cScreenScaling::GetScalingFactor();
    cCompImages* images = mHolder->GetCompImages();
    struct sKnob {
        const char* name;
        const char* panel;
        UBYTE model;
        sAffinePotImages* pictures;
    };
    const sKnob knobs[] = {{"m16TThresholdRotary", "m16TPanel", 3, images->Get16TRedRotary()},
                           {"m16TRatioRotary", "m16TPanel", 3, images->Get16TBlueRotary()},
                           {"m16TGainRotary", "m16TPanel", 3, images->Get16TGreenRotary()},
                           {"m16VUThresholdRotary", "m16VUPanel", 4, images->Get16VUSmallRotary()},
                           {"m16VURatioRotary", "m16VUPanel", 4, images->Get16VULargeRotary()},
                           {"m16VUGainRotary", "m16VUPanel", 4, images->Get16VUSmallRotary()},
                           {"mOptoThresholdRotary", "mOptoPanel", 2, images->GetOptoRotary()},
                           {"mOptoRatioRotary", "mOptoPanel", 2, images->GetOptoSteppedRotary()},
                           {"mOptoGainRotary", "mOptoPanel", 2, images->GetOptoRotary()}};
    for (const double factor : {0.7, 1.04, 1.4}) {
        SCOPED_TRACE(testing::Message() << "factor " << factor);
        RebuildAtScale(factor);
        for (const sKnob& knob : knobs) {
            SCOPED_TRACE(knob.name);
            SetModel(knob.model);
            auto* rotary = Child<cRotaryWidget>(knob.name);
            QWidget* panel = Child<QWidget>(knob.panel);
            ASSERT_TRUE(rotary && panel);
            ASSERT_TRUE(rotary->isVisibleTo(mPage.get()));
            const QSize design(knob.pictures->mDialImage.width() + 2 * knob.pictures->mHorizontalInset,
                               knob.pictures->mDialImage.height() + 2 * knob.pictures->mVerticalInset);
            EXPECT_NEAR(rotary->width(), design.width() * factor, 1.0);
            EXPECT_NEAR(rotary->height(), design.height() * factor, 1.0);
            EXPECT_TRUE(panel->rect().contains(rotary->geometry()))
                << rotary->x() << "," << rotary->y() << " " << rotary->width() << "x" << rotary->height() << " on "
                << panel->width() << "x" << panel->height();
            for (QWidget* other : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (other != rotary && other->isVisibleTo(panel))
                    EXPECT_FALSE(rotary->geometry().intersects(other->geometry()))
                        << "over " << other->objectName().toStdString();
        }
    }
    mPage.reset();
    Pump();
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(before);
}

// The side-chain source popup is drawn at the screen's scale, as the layer
// rectangle that shows it is: the whole popup, its panel and its buttons.
TEST_F(CompressorFormTest, SideChainPopupScalesWithTheScreen)
{
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {1.04, 1.4}) {
        SCOPED_TRACE(testing::Message() << "factor " << factor);
        RebuildAtScale(factor);
        cSideChainSelectPopup* popup = mPage->GetSideChainPopup();
        ASSERT_NE(popup, nullptr);
        // What the layer asks for must fit: a fixed base size would clip it.
        // (The fixed size is rounded, the layer rectangle's edges truncated:
        // they may differ by a pixel.)
        const QRect shown = cScreenScaling::GetScaledGeometry(220, 70, 350, 460);
        popup->setGeometry(shown);
        EXPECT_NEAR(popup->width(), shown.width(), 1);
        EXPECT_NEAR(popup->height(), shown.height(), 1);
        auto* panel = popup->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), cScreenScaling::GetScaledGeometry(0, 0, 349, 459));
        EXPECT_EQ(popup->GetApplyButton()->geometry(), cScreenScaling::GetScaledGeometry(65, 410, 100, 40));
        EXPECT_EQ(popup->GetCancelButton()->geometry(), cScreenScaling::GetScaledGeometry(185, 410, 100, 40));
        EXPECT_EQ(popup->GetChannelList()->geometry(), cScreenScaling::GetScaledGeometry(75, 105, 200, 288));
    }
    mPage.reset();
    Pump();
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(before);
}

// A new page shows the "Manual RMS" layout until its link brings the model.
TEST_F(CompressorFormTest, ANewPageShowsManualRMSUntilTheModelArrives)
{
    mPage.reset();
    Pump();
    mSelector->SetParameter(kModel, {3}, false);
    mPage = std::make_unique<cCompressorForm>(nullptr);
    EXPECT_TRUE(Shown("mCompPanel"));
    EXPECT_TRUE(Shown("mManualRMSWatermark"));
    EXPECT_FALSE(Shown("m16TPanel"));
    LinkAll();
    Pump();
    EXPECT_FALSE(Shown("mCompPanel"));
    EXPECT_TRUE(Shown("m16TPanel"));
    EXPECT_TRUE(Shown("mSCFButtonPanel"));
}

TEST_F(CompressorFormTest, ModelsSwitchLayoutsSkinsAndTheSideChainFilterPanel)
{
    struct sCase {
        UBYTE model;
        bool compPanel, skin, t16, vu16, opto, scfButton;
    };
    for (const sCase& c : {sCase{3, false, true, true, false, false, true},
                           sCase{0, true, false, false, false, false, false},
                           sCase{4, false, true, false, true, false, true},
                           sCase{2, false, false, false, false, true, false},
                           sCase{1, true, false, false, false, false, false}}) {
        SetModel(c.model);
        SCOPED_TRACE(int(c.model));
        EXPECT_EQ(Shown("mCompPanel"), c.compPanel);
        EXPECT_EQ(Shown("mSkinBackground"), c.skin);
        EXPECT_EQ(Shown("m16TPanel"), c.t16);
        EXPECT_EQ(Shown("m16VUPanel"), c.vu16);
        EXPECT_EQ(Shown("mOptoPanel"), c.opto);
        EXPECT_EQ(Shown("mSCFButtonPanel"), c.scfButton);
        // The SCF button is off: skinned models hide the filter panel, the others always show it.
        EXPECT_EQ(Shown("mSideChainFilterPanel"), !c.scfButton);
    }
    // The watermark follows the manual model.
    for (UBYTE model : {0, 1}) {
        SetModel(model);
        EXPECT_EQ(Shown("mManualPeakWatermark"), model == 0);
        EXPECT_EQ(Shown("mManualRMSWatermark"), model == 1);
    }
}

TEST_F(CompressorFormTest, SCFButtonShowsTheFilterPanelAboveTheSkin)
{
    SetModel(4);
    ASSERT_FALSE(Shown("mSideChainFilterPanel"));
    cSwitchWidget* scf = Child<cSwitchWidget>("mSCFButton");
    scf->SetState(1);
    mPage->SCFButtonPressed();
    EXPECT_TRUE(Shown("mSideChainFilterPanel"));
    scf->SetState(0);
    mPage->SCFButtonPressed();
    EXPECT_FALSE(Shown("mSideChainFilterPanel"));
}

TEST_F(CompressorFormTest, AnUnknownModelIsLoggedAndLeavesEveryPanelHidden)
{
    ExpectError("Unhandled compressor type: 7");
    ExpectError("compressor type 7 out of range");
    SetModel(7);
    for (const char* name : {"mCompPanel", "mSkinBackground", "m16TPanel", "m16VUPanel", "mOptoPanel"})
        EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(CompressorFormTest, The16TSourceSwitchRelinksTheStripAndSwapsInAndOut)
{
    cSwitchWidget* source = Child<cSwitchWidget>("m16TSourceSwitch");
    QWidget* panel = Child<QWidget>("m16TPanel");
    // The IN and OUT lamps are the panel's only LEDs at x 316.
    std::vector<cLEDWidget*> lamps;
    for (cLEDWidget* led : panel->findChildren<cLEDWidget*>())
        if (led->geometry().x() == cScreenScaling::Scaled(316))
            lamps.push_back(led);
    ASSERT_EQ(lamps.size(), 2u);
    cLEDWidget* in = lamps[0]->geometry().y() < lamps[1]->geometry().y() ? lamps[0] : lamps[1];
    cLEDWidget* out = in == lamps[0] ? lamps[1] : lamps[0];
    EXPECT_TRUE(Lit(in));
    EXPECT_FALSE(Lit(out));
    source->SetState(1);
    LinkAll();
    Pump();
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6484), 4);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6485), 3);
    EXPECT_FALSE(Lit(in));
    EXPECT_TRUE(Lit(out));
    source->SetState(0);
    LinkAll();
    Pump();
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6484), 5);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6485), 2);
    EXPECT_TRUE(Lit(in));
}

// The 16T strips light by the face's own tables: the level strip's top LED
// from -2 dB, the gain-reduction strip's last from 1 dB; a level just short
// of an entry leaves its LED dark.
TEST_F(CompressorFormTest, The16TStripsLightByTheirFacesTables)
{
    QWidget* panel = Child<QWidget>("m16TPanel");
    const QList<cCompStripLEDWidgetDriver*> strips = panel->findChildren<cCompStripLEDWidgetDriver*>();
    ASSERT_EQ(strips.size(), 2);
    // The LEDs the strip drives on; the gain-reduction LEDs are inverted.
    const auto lit = [panel](const char* prefix, int count, bool inverted) {
        int on = 0;
        for (int i = 0; i < count; ++i) {
            auto* led = panel->findChild<cLEDWidget*>(QString("%1: %2").arg(prefix).arg(i));
            if (led && led->GetState() != inverted)
                ++on;
        }
        return on;
    };
    struct sStrip {
        const char* leds;
        bool inverted;
        std::vector<GAIN> table;
    };
    const sStrip tables[] = {
        {"m16TInputOutputMeterLEDs", false,
         {-14848, -12288, -9728, -8448, -7168, -6656, -6144, -5888, -5632, -5376, -5120, -4864, -4608, -4352, -4096,
          -3584, -3072, -2048, -512}},
        {"m16TGainReductionLEDs", true, {-10240, -7680, -5120, -3840, -2560, -2048, -1536, -1280, -1024, -768, -512, -256}}};
    for (const sStrip& strip : tables) {
        SCOPED_TRACE(strip.leds);
        const int count = int(strip.table.size());
        // The strip whose LEDs these are: the one that lights them all at 0 dB.
        cCompStripLEDWidgetDriver* driver = nullptr;
        for (cCompStripLEDWidgetDriver* candidate : strips) {
            for (cCompStripLEDWidgetDriver* other : strips)
                other->NewMeterValueLog(-32767, 0);
            candidate->NewMeterValueLog(0, 0);
            if (lit(strip.leds, count, strip.inverted) == count)
                driver = candidate;
        }
        ASSERT_NE(driver, nullptr);
        for (int i = 0; i < count; ++i) {
            driver->NewMeterValueLog(strip.table[size_t(i)], 0);
            EXPECT_EQ(lit(strip.leds, count, strip.inverted), i + 1) << "at " << strip.table[size_t(i)];
            driver->NewMeterValueLog(GAIN(strip.table[size_t(i)] - 1), 0);
            EXPECT_EQ(lit(strip.leds, count, strip.inverted), i) << "just below " << strip.table[size_t(i)];
        }
    }
}

// The needles of the 16 VU and Opto faces read their own meters: the input
// needle the compressor's input, the output needle its output (each level
// with the repeater's reset flag, shown at once).
TEST_F(CompressorFormTest, EachNeedleReadsItsOwnMeter)
{
    const auto level = [](int dB) {
        const UWORD code = UWORD(SWORD(dB * 256));
        return std::vector<UBYTE>{UBYTE(code >> 8), UBYTE(code & 0xFF), 1};
    };
    mRepeater->SetParameter(6484, level(-6), true);
    mRepeater->SetParameter(6485, level(-40), true);
    Pump();
    for (const char* face : {"16VU", "Opto"}) {
        SCOPED_TRACE(face);
        auto* input = Child<cVUMeterWidget>(QByteArray("m").append(face).append("InputMeter").constData());
        auto* output = Child<cVUMeterWidget>(QByteArray("m").append(face).append("OutputMeter").constData());
        ASSERT_TRUE(input && output);
        // Level needles read 18 dB up: -18 dB full scale is the dial's 0.
        EXPECT_EQ(input->GetMeterLevelProperty(), (-6 + 18) * 256);
        EXPECT_EQ(output->GetMeterLevelProperty(), (-40 + 18) * 256);
    }
}

// The needles are made with their frames named only: a model's frames are
// decoded when its face first shows, so a page on a manual model holds none
// but the first of each set (which sized the needles), and a face shown
// draws its needle as a meter given the whole decoded set draws it.
TEST_F(CompressorFormTest, AModelsNeedleFramesAreDecodedWhenItsFaceFirstShows)
{
    cCompImages* images = mHolder->GetCompImages();
    sVUMeterImages* vu = images->Named16VUImages();
    sVUMeterImages* opto = images->NamedOptoVUImages();
    const auto framesDecoded = [](const sVUMeterImages* set) {
        int decoded = 0;
        for (int i = 0; i < set->mCount; ++i)
            decoded += set->mImages[i].isNull() ? 0 : 1;
        return decoded;
    };
    const UWORD code = UWORD(SWORD(-9 * 256));
    mRepeater->SetParameter(6484, {UBYTE(code >> 8), UBYTE(code & 0xFF), 1}, true);
    SetModel(0);
    EXPECT_EQ(framesDecoded(vu), 1);
    EXPECT_EQ(framesDecoded(opto), 1);

    cCompImages decodedImages;
    const struct {
        UBYTE model;
        const char* meter;
        sVUMeterImages* set;
        sVUMeterImages* (cCompImages::*decoded)();
        int vuFrames;
        int optoFrames;
    } cases[] = {{4, "m16VUInputMeter", vu, &cCompImages::Get16VUImages, 69, 1},
                 {2, "mOptoInputMeter", opto, &cCompImages::GetOptoVUImages, 69, 117}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meter);
        SetModel(c.model);
        EXPECT_EQ(framesDecoded(vu), c.vuFrames);
        EXPECT_EQ(framesDecoded(opto), c.optoFrames);
        auto* meter = Child<cVUMeterWidget>(c.meter);
        ASSERT_NE(meter, nullptr);
        cVUMeterWidget fresh;
        fresh.Init((decodedImages.*c.decoded)(), false, 4608);
        fresh.SetType(cVUMeterWidget::eVUOffsetLevel);
        fresh.SetConnected(true);
        fresh.NewMeterValueLog(-9 * 256, -9 * 256);
        ASSERT_EQ(fresh.GetMeterLevelProperty(), meter->GetMeterLevelProperty());
        ASSERT_GT(meter->ShownImageIndex(), 0);
        ASSERT_EQ(fresh.ShownImageIndex(), meter->ShownImageIndex());
        fresh.resize(meter->size());
        EXPECT_EQ(meter->grab().toImage(), fresh.grab().toImage());
    }
}

// The 16T's and 16 VU's faces and their backdrop are placed at their
// pictures' sizes but given the pictures when their model first shows: a
// page on a manual model holds none of them, and a face shown holds what its
// picture draws.
TEST_F(CompressorFormTest, TheSkinnedFacesReadTheirPicturesWhenTheirModelFirstShows)
{
    cCompImages* images = mHolder->GetCompImages();
    SetModel(0);
    const struct {
        const char* name;
        QImage (cCompImages::*picture)();
        UBYTE model;
        QPoint place;
    } faces[] = {{"mSkinBackground", &cCompImages::GetSkinnedBackground, 4, QPoint(5, 5)},
                 {"m16TPanel", &cCompImages::Get16TBackground, 3, QPoint(5, 35)},
                 {"m16VUPanel", &cCompImages::Get16VUBackground, 4, QPoint(5, 35)}};
    for (const auto& face : faces) {
        SCOPED_TRACE(face.name);
        auto* widget = Child<cImageWidget>(face.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->GetPixmap().isNull());
        const QSize size = images->PictureSize(face.picture);
        EXPECT_EQ(widget->geometry(), cScreenScaling::GetScaledGeometry(face.place.x(), face.place.y(), size.width(),
                                                                          size.height()));
    }
    for (const auto& face : faces) {
        SCOPED_TRACE(face.name);
        SetModel(face.model);
        auto* widget = Child<cImageWidget>(face.name);
        ASSERT_TRUE(widget->isVisibleTo(mPage.get()));
        EXPECT_EQ(widget->GetPixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  (images->*face.picture)().convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(CompressorFormTest, The16VUButtonsShowExactlyOneNeedle)
{
    auto* input = Child<cVUMeterWidget>("m16VUInputMeter");
    auto* output = Child<cVUMeterWidget>("m16VUOutputMeter");
    auto* gr = Child<cVUMeterWidget>("m16VUGRMeter");
    auto* gainButton = Child<cSwitchWidget>("m16VUGainButton");
    auto* outputButton = Child<cSwitchWidget>("m16VUOutputButton");
    auto* inputButton = Child<cSwitchWidget>("m16VUInputButton");
    // At start the gain reduction shows with GAIN down.
    EXPECT_TRUE(gr->isVisibleTo(mPage->findChild<QWidget*>("m16VUPanel")));
    EXPECT_EQ(gainButton->GetCurrentState(), 1);
    mPage->Comp16VUOutputPressed();
    QWidget* panel = Child<QWidget>("m16VUPanel");
    EXPECT_TRUE(output->isVisibleTo(panel));
    EXPECT_FALSE(input->isVisibleTo(panel));
    EXPECT_FALSE(gr->isVisibleTo(panel));
    EXPECT_EQ(outputButton->GetCurrentState(), 1);
    EXPECT_EQ(gainButton->GetCurrentState(), 0);
    EXPECT_EQ(inputButton->GetCurrentState(), 0);
}

// The engine tells a gain-reduction meter "no reduction" when a channel is
// selected; a page built after that must not read full reduction until the
// next selection.
TEST_F(CompressorFormTest, GainReductionNeedlesReadNoReductionBeforeTheirFirstValue)
{
    cCompImages* images = mHolder->GetCompImages();
    const struct {
        const char* name;
        sVUMeterImages* frames;
    } needles[] = {{"mOptoGRMeter", images->GetOptoVUImages()}, {"m16VUGRMeter", images->Get16VUImages()}};
    for (const auto& needle : needles) {
        auto* meter = Child<cVUMeterWidget>(needle.name);
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->GetMeterLevelProperty(), 0) << needle.name;
        cVUMeterWidget fresh;
        fresh.Init(needle.frames, false, 4608);
        fresh.SetType(cVUMeterWidget::eVURawLevel);
        fresh.SetConnected(true);
        fresh.NewMeterValueLog(0, 0);
        fresh.resize(meter->size());
        EXPECT_EQ(meter->grab().toImage(), fresh.grab().toImage()) << needle.name << " is drawn at no reduction";
    }
}

// The Opto ratio knob turns in seven positions over 41 ratios; dragged to its
// end it read 10:1 but stood at the 6:1 position.
TEST_F(CompressorFormTest, TheOptoRatioKnobDraggedToItsEndStandsAtItsLastPosition)
{
    SetModel(3);
    auto* knob = Child<cRotaryWidget>("mOptoRatioRotary");
    ASSERT_NE(knob, nullptr);
    Tick();
    const QPoint centre = knob->rect().center();
    QTest::mousePress(knob, Qt::LeftButton, Qt::NoModifier, centre);
    // Upward to a little short of the end of the 270 degrees of travel, one
    // pixel a degree: past the middle of the last ratio, short of the last
    // of the seven positions.
    const int travel = int(std::lround((0.99 - knob->GetPosition()) * 270.0));
    QPoint at = centre;
    for (int moved = 0; moved < travel;) {
        const int step = std::min(10, travel - moved);
        moved += step;
        at = centre - QPoint(0, moved);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(knob, &move);
    }
    ASSERT_GT(knob->GetPosition(), 39.5f / 40.0f);
    ASSERT_LT(knob->GetPosition(), 1.0f);
    Tick();
    QTest::mouseRelease(knob, Qt::LeftButton, Qt::NoModifier, at);
    Tick();
    Pump();
    const auto ratios = mSelector->DataReceivedWithMethod(4165);
    ASSERT_FALSE(ratios.empty());
    EXPECT_EQ(ratios.back(), (std::vector<UBYTE>{0, 40})) << "the top ratio, 10:1";
    EXPECT_FLOAT_EQ(knob->GetPosition(), 1.0f);
    const QImage dragged = knob->grab().toImage();
    // The same ratio set from the network: the knob must look the same.
    mSelector->SetParameter(4165, {0, 40}, true);
    Pump();
    EXPECT_EQ(dragged, knob->grab().toImage()) << "drawn at 10:1";
}

TEST_F(CompressorFormTest, OptoSelectorLightsOutputWithTheOutputMeterAndTheBackgroundFollowsIn)
{
    QWidget* opto = Child<QWidget>("mOptoPanel");
    auto* input = Child<cVUMeterWidget>("mOptoInputMeter");
    auto* output = Child<cVUMeterWidget>("mOptoOutputMeter");
    EXPECT_TRUE(input->isVisibleTo(opto));
    EXPECT_FALSE(output->isVisibleTo(opto));
    auto legend = [opto]() {
        for (cImageWidget* image : opto->findChildren<cImageWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (image->geometry().topLeft() == QPoint(cScreenScaling::Scaled(45), cScreenScaling::Scaled(157)))
                return image->GetPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        return QImage();
    };
    cCompImages* images = mHolder->GetCompImages();
    const QImage inputLit = images->GetOptoTextInputOn().convertToFormat(QImage::Format_ARGB32);
    const QImage outputLit = images->GetOptoTextInputOff().convertToFormat(QImage::Format_ARGB32);
    ASSERT_NE(inputLit, outputLit);
    EXPECT_EQ(legend(), inputLit);
    // A user's touch on the selector, as the screen delivers it.
    auto* selector = Child<cSwitchWidget>("mOptoMeterSelector");
    QTest::mouseClick(selector, Qt::LeftButton, Qt::NoModifier, selector->rect().center());
    ASSERT_EQ(selector->GetCurrentState(), 1);
    EXPECT_TRUE(output->isVisibleTo(opto));
    EXPECT_FALSE(input->isVisibleTo(opto));
    EXPECT_EQ(legend(), outputLit) << "the legend lights OUTPUT";
    QTest::mouseClick(selector, Qt::LeftButton, Qt::NoModifier, selector->rect().center());
    ASSERT_EQ(selector->GetCurrentState(), 0);
    EXPECT_TRUE(input->isVisibleTo(opto));
    EXPECT_EQ(legend(), inputLit);
    selector->SetState(1);

    auto* panel = static_cast<cImageWidget*>(opto);
    const QImage unlit = panel->GetPixmap().toImage();
    mSelector->SetParameter(kCompressorIn, {1}, true);
    Pump();
    EXPECT_NE(panel->GetPixmap().toImage(), unlit);
    mSelector->SetParameter(kCompressorIn, {0}, true);
    Pump();
    EXPECT_EQ(panel->GetPixmap().toImage(), unlit);
}

TEST_F(CompressorFormTest, OptoAttackStatesSetTheLegendAndAnUnknownOneIsLogged)
{
    auto* attack = Child<cSwitchWidget>("mOptoAttackSwitch");
    // The legend just above the attack switch.
    QImage legends[3];
    for (UBYTE state = 0; state < 3; ++state) {
        mSelector->SetParameter(kOptoAttack, {state}, true);
        Pump();
        ASSERT_EQ(attack->GetCurrentState(), state);
        for (cImageWidget* image : Child<QWidget>("mOptoPanel")->findChildren<cImageWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (image->geometry().topLeft() == QPoint(cScreenScaling::Scaled(243), cScreenScaling::Scaled(157)))
                legends[state] = image->GetPixmap().toImage();
    }
    EXPECT_NE(legends[0], legends[1]);
    EXPECT_NE(legends[1], legends[2]);
    ExpectError("Unhandled CompOptoAttackState 3");
    attack->SetNumberOfStates(4);
    attack->SetState(3);
    mPage->CompOptoAttackStateChanged();
}

// Inputs and groups are guarded by the dynamics permission, the other mixes
// with a compressor by the mix compressor one.
TEST_F(CompressorFormTest, TheOverlayGuardsByTheChannelsKind)
{
    auto* block = mPage->findChild<cPermissionBlockingWidget*>();
    ASSERT_NE(block, nullptr);
    struct sCase {
        eChannelStripType type;
        eUserPermissions permission;
    };
    int checked = 0;
    for (const sCase& c : {sCase{eInputChannelStrip, eUP_InputDynamics}, sCase{eMonoAuxChannelStrip, eUP_MixCompressor},
                           sCase{eMonoGroupChannelStrip, eUP_InputDynamics}, sCase{eMainChannelStrip, eUP_MixCompressor}}) {
        cChannel* channel = Channel(c.type, 0);
        if (!channel || !channel->HasComp())
            continue;
        Select(channel);
        EXPECT_EQ(block->GetPermission(), c.permission) << c.type;
        ++checked;
    }
    EXPECT_GE(checked, 2);
    Select(Channel(eInputChannelStrip, 0));
    mPermissions.Refuse(eUP_InputDynamics);
    EXPECT_TRUE(block->IsBlocking());
    EXPECT_EQ(mPage->GetHelpSubTag(), "CompressorInput");
}

TEST_F(CompressorFormTest, ParallelPathOffShowsTheLowestDryAndZeroDbWetUntouchable)
{
    auto* dry = Child<cTextDisplay>("mParallelDryDisabledTextField");
    auto* wet = Child<cTextDisplay>("mParallelWetDisabledTextField");
    auto* liveDry = Child<QWidget>("mParallelDryTextField");
    QWidget* panel = Child<QWidget>("mCompParallelPathComponentPanel");
    EXPECT_TRUE(dry->isVisibleTo(panel));
    EXPECT_FALSE(liveDry->isVisibleTo(panel));
    EXPECT_TRUE(dry->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(wet->GetText().startsWith("0")) << wet->GetText().toStdString();
    EXPECT_NE(dry->GetText(), wet->GetText());
    mSelector->SetParameter(4174, {1}, true);
    Pump();
    EXPECT_FALSE(dry->isVisibleTo(panel));
    EXPECT_TRUE(liveDry->isVisibleTo(panel));
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(4175), 1);
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(4176), 1);
}

// The lamps hold the threshold the knob shows, 18 dB down where the input
// meter reads, and take the knee from the knee switch.
TEST_F(CompressorFormTest, SixteenTLampsLightYellowInTheSoftKneeAndRedAboveAHardOne)
{
    mSelector->SetParameter(4163, {0x76, 0x00}, true); // -10 dB
    mSelector->SetParameter(4164, {1}, true);
    Pump();
    QWidget* panel = Child<QWidget>("m16TPanel");
    auto* meter = panel->findChild<cCompThresholdMeterWidget*>();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->GetThreshold(), -28 * 256);
    EXPECT_TRUE(meter->IsSoftKnee());
    std::vector<cLEDWidget*> lamps;
    for (int x : {233, 259, 285})
        for (cLEDWidget* led : panel->findChildren<cLEDWidget*>())
            if (led->geometry().topLeft() == QPoint(x, 187))
                lamps.push_back(led);
    ASSERT_EQ(lamps.size(), 3u);
    meter->NewMeterValueLog(-25 * 256, 0);
    EXPECT_EQ(std::vector<bool>({Lit(lamps[0]), Lit(lamps[1]), Lit(lamps[2])}), std::vector<bool>({false, true, false}));
    mSelector->SetParameter(4164, {0}, true);
    Pump();
    EXPECT_EQ(std::vector<bool>({Lit(lamps[0]), Lit(lamps[1]), Lit(lamps[2])}), std::vector<bool>({false, false, true}));
    meter->NewMeterValueLog(-30 * 256, 0);
    EXPECT_EQ(std::vector<bool>({Lit(lamps[0]), Lit(lamps[1]), Lit(lamps[2])}), std::vector<bool>({true, false, false}));
    // The 16 VU lamps hold the same threshold.
    auto* vu = Child<QWidget>("m16VUPanel")->findChild<cCompThresholdMeterWidget*>();
    ASSERT_NE(vu, nullptr);
    EXPECT_EQ(vu->GetThreshold(), -28 * 256);
    EXPECT_FALSE(vu->IsSoftKnee());
}

// The manual models' pictures differ only inside the watermark.
TEST_F(CompressorFormTest, ScreenshotsOfTheManualModelsDifferOnlyInTheWatermark)
{
    ASSERT_EQ(cScreenScaling::Scaled(100), 100) << "landmarks are in base units";
    QImage shots[2];
    for (UBYTE model : {0, 1}) {
        SetModel(model);
        shots[model] = mPage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString dir = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            EXPECT_TRUE(shots[model].save(QDir(dir).filePath(model ? "Compressor_ManualRMS.png" : "Compressor_ManualPeak.png")));
    }
    // The watermark lies in the attack and release panel of the compressor panel.
    const QRect watermark(296 + 20 + 17, 10 + 10 + 12, 85, 60);
    int inside = 0, outside = 0;
    for (int y = 0; y < shots[0].height(); y += 2)
        for (int x = 0; x < shots[0].width(); x += 2)
            if (shots[0].pixel(x, y) != shots[1].pixel(x, y))
                ++(watermark.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

// A picture of the page per skinned model, kept beside the test's files (and
// in $VORDA_SCREENSHOT_DIR when set), checked at landmarks: the skin drawn at
// its place and the side-chain filter panel yellow while the filter is in.
TEST_F(CompressorFormTest, ScreenshotPerSkinnedModelShowsTheSkinAtItsPlace)
{
    ASSERT_EQ(cScreenScaling::Scaled(100), 100) << "landmarks are in base units";
    cCompImages* images = mHolder->GetCompImages();
    const QImage skin = images->GetSkinnedBackground().convertToFormat(QImage::Format_RGB32);
    struct sCase {
        UBYTE model;
        const char* name;
        QImage face;
        QPoint place;
        QPoint probe;
        bool scf;
    };
    for (const sCase& c : {sCase{3, "16T", images->Get16TBackground(), QPoint(5, 35), QPoint(40, 300), true},
                           sCase{4, "16VU", images->Get16VUBackground(), QPoint(5, 35), QPoint(200, 20), true},
                           sCase{2, "Opto", images->GetOptoBackgroundOff(), QPoint(296, 10), QPoint(20, 300), false}}) {
        SCOPED_TRACE(c.name);
        mSelector->SetParameter(kCompressorIn, {0}, true);
        mSelector->SetParameter(4162, {0}, true);
        SetModel(c.model);
        QImage shot = mPage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), QSize(790, 560));
        for (const QString& dir : {TempPath(), qEnvironmentVariable("VORDA_SCREENSHOT_DIR")})
            if (!dir.isEmpty())
                EXPECT_TRUE(shot.save(QDir(dir).filePath(QString("Compressor_%1.png").arg(c.name))));
        const QImage face = c.face.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot.pixel(c.place + c.probe), face.pixel(c.probe));
        EXPECT_EQ(shot.pixel(c.place + QPoint(c.probe.x() + 7, c.probe.y() + 3)),
                  face.pixel(c.probe + QPoint(7, 3)));
        if (c.model != 2) {
            // Above the face the rack behind it shows.
            EXPECT_EQ(shot.pixel(QPoint(5, 5) + QPoint(300, 12)), skin.pixel(300, 12));
        }
        const QPoint scf(247 + 12, 401 + 45);
        if (c.scf) {
            EXPECT_EQ(QColor(shot.pixel(scf)), QColor(255, 255, 0));
            mSelector->SetParameter(4162, {1}, true);
            Pump();
            shot = mPage->grab().toImage();
            EXPECT_EQ(QColor(shot.pixel(scf)), QColor(180, 180, 180));
        } else {
            EXPECT_NE(QColor(shot.pixel(scf)), QColor(255, 255, 0));
        }
    }
}

// The standard layout: each field's driver, range and link, the graphs fed
// from the same parameters, the library and the compressor's side-chain popup.
TEST_F(CompressorFormTest, StandardLayoutFieldsGraphsLibraryAndSideChainSource)
{
    struct sField {
        cUserControlDriverWrapper* driver;
        const char* name;
        UWORD lower, upper, parameter;
    };
    // The make-up gain takes its range from the selector (0x7000 to 0x9200 here).
    for (const sField& f : {sField{mPage->GetAttackDriver(), "Comp Attack Edit Box", 8801, 32633, 4160},
                            sField{mPage->GetReleaseDriver(), "Comp Release Edit Box", 27996, 37541, 4161},
                            sField{mPage->GetThresholdDriver(), "Comp Threshold Gain Edit Box", 20992, 37376, 4163},
                            sField{mPage->GetGainDriver(), "Comp Gain Edit Box", 0x7000, 0x9200, 4167},
                            sField{mPage->GetHighPassDriver(), "Comp Side Chain HPF TFT Edit Box", 10699, 47406, 4158},
                            sField{mPage->GetLowPassDriver(), "Comp Side Chain LPF TFT Edit Box", 22611, 56622, 4159}}) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.driver->GetControllerRangeLower(), f.lower);
        EXPECT_EQ(f.driver->GetControllerRangeUpper(), f.upper);
        EXPECT_NE(gRegistryRouter->FindObjectByName(f.name), nullptr);
    }
    // Attack, release and the side-chain corners: the field and a graph or nothing else.
    for (UWORD parameter : {4160, 4161})
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(parameter), 1) << parameter;
    for (UWORD parameter : {4158, 4159})
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(parameter), 2) << parameter;
    // Knee: the standard switch, the 16T switch and the graph.
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(4164), 3);
    for (const char* name : {"Comp Ratio Edit Box", "Comp Knee Latching Switch", "Comp Side Chain In Out Switch",
                             "Processing Comp Graph Widget", "Processing Comp SCF Graph", "Processing Comp GR Meter",
                             "Comp Side Chain Output Meter", "Comp Side Chain Select"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    // The ratio field takes the standard ratio list.
    mSelector->SetParameter(4165, {0, 7}, true);
    Pump();
    EXPECT_EQ(mPage->GetRatioDriver()->GetSelectedData(), 7);
    EXPECT_FALSE(mPage->GetRatioDriver()->GetText().isEmpty());

    // The transfer graph and the side-chain graph follow the selector.
    mSelector->SetParameter(4163, {0x76, 0x00}, true); // -10 dB
    mSelector->SetParameter(4168, {1}, true);
    mSelector->SetParameter(4158, {0x30, 0x00}, true);
    Pump();
    EXPECT_FLOAT_EQ(mPage->GetCompGraph()->GetThreshold(), -10.0f);
    EXPECT_FALSE(mPage->GetCompGraph()->IsBypassed());
    EXPECT_EQ(mPage->GetSideChainGraph()->GetGraphFreq(0), 0x3000);
    mSelector->SetParameter(4168, {0}, true);
    Pump();
    EXPECT_TRUE(mPage->GetCompGraph()->IsBypassed());

    // The side-chain filter switch reads "In" while the bypass is 0.
    mSelector->SetParameter(4162, {0}, true);
    Pump();
    EXPECT_EQ(mPage->GetSideChainInSwitch()->GetLabelText(), "In");

    EXPECT_EQ(Child<QWidget>("Library Button")->geometry(), QRect(180, 104, 110, 30));
    EXPECT_EQ(mPage->GetLibraryForm()->GetLibraryType(), eLibraryTypeComp);
    EXPECT_FALSE(mPage->GetLibraryForm()->IsPopupOpen());
    // The library opens on the page's layer, in the holder the screen gives it.
    auto holder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage.get(), QSize(790, 600));
    holder->AboutToShowForm();
    emit mPage->GetLibraryButton()->Released();
    EXPECT_TRUE(mPage->GetLibraryForm()->IsPopupOpen());

    cSideChainSelectPopup* popup = mPage->GetSideChainPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsCompressor());
    EXPECT_EQ(popup->objectName(), "Compressor Sidechain Select Popup");
    EXPECT_EQ(popup->parent(), mPage.get());
    // The button shows whatever text the popup announces.
    emit popup->SelectedSourceText("Ip 7");
    EXPECT_EQ(mPage->GetSourceButton()->GetLabelText(), "Ip 7");
    mPage.reset();
    holder.reset();
}

TEST_F(CompressorFormTest, MetersLinkToTheRepeaterAndTheOutputGoesStereoWithTheChannel)
{
    // Side-chain output, and both sides of the output.
    for (UWORD parameter : {6235, 6236, 6237})
        EXPECT_EQ(mRepeater->GetNumberOfInformListItems(parameter), 1) << parameter;
    cChannel* mono = nullptr;
    cChannel* stereo = nullptr;
    for (eChannelStripType type : {eInputChannelStrip, eStereoGroupChannelStrip, eStereoAuxChannelStrip})
        for (UBYTE n = 0; n < 64 && !(mono && stereo); ++n) {
            cChannel* channel = Channel(type, n);
            if (!channel || !channel->HasComp())
                continue;
            (channel->IsStereo() ? stereo : mono) = channel;
        }
    ASSERT_NE(mono, nullptr);
    ASSERT_NE(stereo, nullptr);
    for (cChannel* channel : {stereo, mono, stereo}) {
        Select(channel);
        EXPECT_EQ(mPage->GetOutputMeter()->IsStereo(), channel->IsStereo());
    }
}

TEST_F(CompressorFormTest, AFieldTakingTheRotarySelectsItsGraphPointOrBand)
{
    qRegisterMetaType<cCompressorGraphWidget::eCompDragPoint>("cCompressorGraphWidget::eCompDragPoint");
    QSignalSpy points(mPage.get(), &cCompressorForm::RequestGraphDragPointSelection);
    cCompressorGraphWidget* graph = mPage->GetCompGraph();
    struct sCase {
        cValueWidget* field;
        cCompressorGraphWidget::eCompDragPoint point;
    };
    for (const sCase& c : {sCase{mPage->GetGainField(), cCompressorGraphWidget::eMakeUpGainPoint},
                           sCase{mPage->GetRatioField(), cCompressorGraphWidget::eRatioPoint},
                           sCase{mPage->GetThresholdField(), cCompressorGraphWidget::eThresholdPoint}}) {
        emit c.field->ConnectionChanged(true);
        EXPECT_EQ(graph->GetCurrentDragPoint(), c.point);
    }
    // Losing the rotary, or a field without a point, selects nothing.
    emit mPage->GetGainField()->ConnectionChanged(false);
    emit mPage->GetAttackField()->ConnectionChanged(true);
    EXPECT_EQ(graph->GetCurrentDragPoint(), cCompressorGraphWidget::eThresholdPoint);
    EXPECT_EQ(points.size(), 3);

    ExpectSideChainFieldsSelectTheirBands(mPage->GetLowPassField(), mPage->GetHighPassField(),
                                          mPage->GetSideChainGraph());
}

TEST_F(CompressorFormTest, HighlightsCoverThePageAndEachFaceAndAnswerTheirManagers)
{
    Select(Channel(eInputChannelStrip, 0));
    cCPRHighlightWidget* copy = mPage->GetCopyPasteHighlight();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->objectName(), "mCPRCompHighlightWidget");
    EXPECT_EQ(copy->GetTarget(), eCPRTargetCompressor);
    EXPECT_EQ(copy->parentWidget(), mPage.get());
    EXPECT_EQ(copy->geometry(), mPage->rect());

    struct sRegion {
        const char* over;
        eMonitorSourcePoint point;
    };
    const QList<cListenHighlightWidget*>& listens = mPage->GetListenHighlights();
    ASSERT_EQ(listens.size(), 5);
    int i = 0;
    for (const sRegion& r : {sRegion{"mSideChainFilterPanel", eMonitorCompSCF}, sRegion{"mCompPanel", eMonitorComp},
                             sRegion{"m16TPanel", eMonitorComp}, sRegion{"m16VUPanel", eMonitorComp},
                             sRegion{"mOptoPanel", eMonitorComp}}) {
        cListenHighlightWidget* listen = listens[i++];
        QWidget* over = Child<QWidget>(r.over);
        EXPECT_EQ(listen->parentWidget(), over) << r.over;
        EXPECT_EQ(listen->GetMonitorSourcePoint(), r.point) << r.over;
        EXPECT_EQ(listen->geometry(), over->rect()) << r.over;
    }

    // Registered: the managers' signals reach them.
    cUIListenManager* listen = mHolder->GetUIListenManager();
    cUICopyPasteResetManager* cpr = mHolder->GetUICopyPasteResetManager();
    ASSERT_NE(listen, nullptr);
    ASSERT_NE(cpr, nullptr);
    for (bool on : {true, false}) {
        emit listen->ListenSwitchStatusChanged(on);
        for (cListenHighlightWidget* widget : listens)
            EXPECT_EQ(widget->isHidden(), !on);
    }
    EXPECT_TRUE(copy->isHidden());
    emit cpr->CPRHighlightWidgetsVisible(true, eCPRTaskReset);
    EXPECT_FALSE(copy->isHidden());
    emit cpr->CPRHighlightWidgetsVisible(false, eCPRTaskReset);
    EXPECT_TRUE(copy->isHidden());
}

// A knee set on the 16T panel shows on the standard layout's switch at once.
TEST_F(CompressorFormTest, The16TKneeSwitchCarriesTheStandardKneeAlong)
{
    auto* knee16T = Child<cSwitchWidget>("m16TKneeSwitch");
    for (UBYTE state : {1, 0}) {
        knee16T->SetState(state);
        Pump();
        EXPECT_EQ(mPage->GetKneeSwitch()->GetCurrentState(), state);
    }
}

// The page's history follows its channel through the application's
// histories; a configuration change forgets the channel of its kind, so the
// next move starts from none.
TEST_F(CompressorFormTest, HistoryFollowsTheChannelAndConfigurationChangesForgetIt)
{
    auto connected = [this] { return !mPage->GetHistory()->GetInner()->IsBackgroundOnly(); };
    cChannel* input = Channel(eInputChannelStrip, 0);
    cChannel* mix = nullptr;
    for (eChannelStripType type : {eMonoAuxChannelStrip, eMonoGroupChannelStrip, eMainChannelStrip})
        for (UBYTE n = 0; n < 8 && !mix; ++n)
            if (cChannel* channel = Channel(type, n))
                if (channel->HasComp() && channel->IsMixKind())
                    mix = channel;
    ASSERT_NE(input, nullptr);
    ASSERT_NE(mix, nullptr);
    AllowError("Can't find");
    auto histories = std::make_unique<cHistogramManager>();
    LinkAll();
    Select(input);
    EXPECT_EQ(mPage->GetHistoryChannel(), input);
    EXPECT_TRUE(connected());

    emit mHolder->MixerConfigurationChanged(false);
    EXPECT_EQ(mPage->GetHistoryChannel(), input);
    emit mHolder->InputConfigurationChanged();
    EXPECT_EQ(mPage->GetHistoryChannel(), nullptr);

    Select(mix);
    EXPECT_EQ(mPage->GetHistoryChannel(), mix);
    EXPECT_TRUE(connected());
    emit mHolder->InputConfigurationChanged();
    EXPECT_EQ(mPage->GetHistoryChannel(), mix);
    emit mHolder->MixerConfigurationChanged(true);
    EXPECT_EQ(mPage->GetHistoryChannel(), nullptr);
    mPage.reset();
    Pump();
}

// The page deletes its side-chain popup itself, while it is whole: the
// popup's net object leaves the registry with the page.
TEST_F(CompressorFormTest, ThePageDeletesItsSideChainPopup)
{
    QPointer<cSideChainSelectPopup> popup = mPage->GetSideChainPopup();
    ASSERT_FALSE(popup.isNull());
    ASSERT_NE(gRegistryRouter->FindObjectByName("Comp Side Chain Select"), nullptr);
    mPage.reset();
    Pump();
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Comp Side Chain Select"), nullptr);
}

// The widgets alone: the page's tree with its styles and places, but no
// driver, model watcher, side-chain popup or link, following no channel.
TEST_F(CompressorFormTest, TheWidgetsAloneBuildThePagesTreeWithoutDriversOrLinks)
{
    Select(Channel(eInputChannelStrip, 3));
    Pump();
    const auto widgetsOutsidePopup = [](const QWidget* page) {
        int count = 0;
        for (const QWidget* widget : page->findChildren<QWidget*>()) {
            bool inPopup = false;
            for (const QWidget* up = widget; up && up != page && !inPopup; up = up->parentWidget())
                inPopup = qobject_cast<const cSideChainSelectPopup*>(up) != nullptr;
            count += inPopup ? 0 : 1;
        }
        return count;
    };
    // The graphs' objects have fixed names: one page at a time.
    const int wholePageWidgets = widgetsOutsidePopup(mPage.get());
    mPage.reset();
    Pump();
    const UINT objects = gRegistryRouter->NameMap().GetCount();
    const ULONG links = gSystemBuilder->GetRequestedCount();
    auto bare = std::make_unique<cCompressorForm>(nullptr, cCompressorForm::eWidgetsOnly);
    // Only the two graphs' own objects.
    EXPECT_EQ(gRegistryRouter->NameMap().GetCount(), objects + 2);
    EXPECT_EQ(gSystemBuilder->GetRequestedCount(), links);
    EXPECT_EQ(widgetsOutsidePopup(bare.get()), wholePageWidgets);
    EXPECT_EQ(bare->GetAttackDriver(), nullptr);
    EXPECT_EQ(bare->GetRatioDriver(), nullptr);
    EXPECT_EQ(bare->GetSideChainPopup(), nullptr);
    ASSERT_NE(bare->GetAttackField(), nullptr);
    EXPECT_EQ(bare->GetAttackField()->objectName(), "mCompAttackTextField");
    EXPECT_TRUE(bare->findChild<QWidget*>("mOptoAttackSwitch"));
    // Another channel and a new model leave it as it was.
    Select(Channel(eMonoAuxChannelStrip, 1));
    SetModel(3);
    EXPECT_EQ(bare->GetHistoryChannel(), nullptr);
    EXPECT_TRUE(bare->findChild<QWidget*>("mCompPanel")->isVisibleTo(bare.get()));
    EXPECT_FALSE(bare->findChild<QWidget*>("m16TPanel")->isVisibleTo(bare.get()));
    bare.reset();
    Pump();
    EXPECT_EQ(gRegistryRouter->NameMap().GetCount(), objects);
}

// The side-chain filter panel shown over a skin stays under the overlay: a
// blocked page takes no touch there.
TEST_F(CompressorFormTest, TheFilterPanelOverASkinStaysUnderTheOverlay)
{
    Select(Channel(eInputChannelStrip, 0));
    SetModel(4);
    mPage->show();
    Pump();
    mPermissions.Refuse(eUP_InputDynamics);
    Pump();
    ASSERT_TRUE(mPage->GetPermissionBlock()->IsBlocking());
    // The panel appears while the page is blocked.
    Child<cSwitchWidget>("mSCFButton")->SetState(1);
    mPage->SCFButtonPressed();
    ASSERT_TRUE(Shown("mSideChainFilterPanel"));
    QWidget* hit = mPage->childAt(QPoint(150, 200));
    EXPECT_EQ(hit, mPage->GetPermissionBlock()) << (hit ? hit->metaObject()->className() : "none") << " "
                                                << (hit ? hit->objectName().toStdString() : "");
}

// The same page with the editor's screen rotary and a probe for the
// surface's rotary object.
class CompressorFormRotaryTest : public CompressorFormTest
{
protected:
    void SetUp() override
    {
        UseScreenRotaryManager(true);
        CompressorFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mRotary = ScreenRotaryObject();
        LinkAll();
        Pump();
    }
    void DestroyPages() override
    {
        CompressorFormTest::DestroyPages();
        mRotary.reset();
    }
    void TearDown() override
    {
        CompressorFormTest::TearDown();
        UseScreenRotaryManager(false);
    }
    cExternalControllerManagerBase* Rotary() const { return mHolder->GetExternalControllerManager(); }
    QObject* Take(cValueWidget* field)
    {
        emit field->ConnectionRequested();
        LinkAll();
        Pump();
        return Rotary()->GetConnectedWidget();
    }

    std::unique_ptr<cProbeNetObject> mRotary;
};

TEST_F(CompressorFormRotaryTest, DragPointsBindFieldsAndHidingOrBlockingFreesTheRotary)
{
    ASSERT_NE(Rotary(), nullptr);
    // Touching a graph point binds its field.
    struct sPoint {
        cCompressorGraphWidget::eCompDragPoint point;
        cValueWidget* field;
    };
    for (const sPoint& p : {sPoint{cCompressorGraphWidget::eRatioPoint, mPage->GetRatioField()},
                            sPoint{cCompressorGraphWidget::eMakeUpGainPoint, mPage->GetGainField()},
                            sPoint{cCompressorGraphWidget::eThresholdPoint, mPage->GetThresholdField()}}) {
        emit mPage->GetCompGraph()->DragPointSelected(p.point);
        LinkAll();
        Pump();
        EXPECT_EQ(Rotary()->GetConnectedWidget(), p.field) << int(p.point);
    }
    // A model that hides the standard fields frees them.
    for (UBYTE model : {2, 3, 7}) {
        SetModel(0);
        ASSERT_EQ(Take(mPage->GetAttackField()), mPage->GetAttackField());
        if (model == 7) {
            ExpectError("Unhandled compressor type: 7");
            ExpectError("compressor type 7 out of range");
        }
        SetModel(model);
        EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr) << int(model);
    }
    SetModel(3);
    // The SCF button off hides the filter panel and frees its fields.
    Child<cSwitchWidget>("mSCFButton")->SetState(1);
    mPage->SCFButtonPressed();
    ASSERT_EQ(Take(mPage->GetHighPassField()), mPage->GetHighPassField());
    Child<cSwitchWidget>("mSCFButton")->SetState(0);
    mPage->SCFButtonPressed();
    EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr);
    // Blocking the page frees a field of the manual layout.
    SetModel(1);
    Select(Channel(eInputChannelStrip, 0));
    ASSERT_EQ(Take(mPage->GetReleaseField()), mPage->GetReleaseField());
    // Another channel the user may edit leaves the field its rotary.
    Select(Channel(eInputChannelStrip, 2));
    EXPECT_FALSE(mPage->GetPermissionBlock()->IsBlocking());
    EXPECT_EQ(Rotary()->GetConnectedWidget(), mPage->GetReleaseField());
    mPermissions.Refuse(eUP_InputDynamics);
    Select(Channel(eInputChannelStrip, 4));
    EXPECT_TRUE(mPage->GetPermissionBlock()->IsBlocking());
    EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr);
}

} // namespace
