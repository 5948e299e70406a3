// The compressor page: the model switches the layouts and skins, the skinned
// panels' switches relink and light what they should, the needles and strips
// follow the metering repeater, and bad model or Opto states are logged.
#include "KRX/TouchScreen/Forms/Processing/CompressorForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/CompImages.h"
#include "KRX/TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "KRX/TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "ProcessingTestSupport.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "support/ProbeNetObject.h"

#include <QDir>
#include <QPixmap>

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
        for (UWORD p : {4163, 4167, 4175, 4176})
            mSelector->SetParameter(p, {0x80, 0x00}, false);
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
    // Model, in switch, Opto attack: one link each to the selector.
    for (UWORD parameter : {kModel, kCompressorIn, kOptoAttack})
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(parameter), 1) << parameter;
    // Threshold, ratio, gain and the gain's range: one per skinned panel.
    for (UWORD parameter : {4163, 4165, 4166, 4167})
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(parameter), 3) << parameter;
    // Three meters and the 16T strip on the input, the threshold lamps twice.
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6484), 5);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6485), 2);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(6234), 3);
    EXPECT_EQ(cCompressorForm::CompressorTypeName(3), "16T");
    EXPECT_EQ(cCompressorForm::CompressorTypeName(7), "");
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
    SetModel(0);
    QWidget* peak = Child<QWidget>("mCompAttackReleaseComponentPanel")->findChildren<cImageWidget*>().value(0);
    ASSERT_NE(peak, nullptr);
    EXPECT_TRUE(peak->isVisibleTo(mPage.get()));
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

TEST_F(CompressorFormTest, OptoSelectorLightsOutputWithTheOutputMeterAndTheBackgroundFollowsIn)
{
    QWidget* opto = Child<QWidget>("mOptoPanel");
    auto* input = Child<cVUMeterWidget>("mOptoInputMeter");
    auto* output = Child<cVUMeterWidget>("mOptoOutputMeter");
    EXPECT_TRUE(input->isVisibleTo(opto));
    EXPECT_FALSE(output->isVisibleTo(opto));
    Child<cSwitchWidget>("mOptoMeterSelector")->SetState(1);
    EXPECT_TRUE(output->isVisibleTo(opto));
    EXPECT_FALSE(input->isVisibleTo(opto));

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

} // namespace
