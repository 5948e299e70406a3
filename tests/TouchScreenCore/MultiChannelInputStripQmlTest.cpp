// The Bank page drawn with a bank of eight inputs: what an input strip shows
// of its back end's drivers (gain, meters, indicators, logo, pan), where its
// blocks stand, and the page's own touch handling and name bars: a tap or a
// 600 ms hold selects a strip, a drag over the hidden area's height shows or
// hides the source texts, a name too wide for its bar loses its type and
// then its end, and a light bar gets a black name.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"
#include "MultiChannelTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWidget>

#include <cmath>

namespace {

class MultiChannelInputStripQmlTest : public cMultiChannelPageTest
{
protected:
    void SetUp() override
    {
        cMultiChannelPageTest::SetUp();
        // The view loads its pictures on a thread of its own; one asked for
        // just before the test ends may arrive after the painters are gone.
        AllowError("No graphics factory installed");
    }
    // The page with the middle bank's eight inputs, shown; input 3 (slot 2)
    // selected.
    cMultiChannelWidget* ShowPage()
    {
        FillMiddleBank(EightInputs());
        return ShowFilledPage();
    }
    // The page on the bank FillMiddleBank gave the surface.
    cMultiChannelWidget* ShowFilledPage()
    {
        cMultiChannelWidget* widget = MakePage();
        widget->StripSelected(0, eBankMiddle, 0);
        mHolder->SetCurrentlySelectedChannel(Channel(eInputChannelStrip, 2));
        mForm->resize(790, 557);
        mForm->show();
        Draw();
        LinkAll();
        Pump();
        return widget;
    }
    void Draw()
    {
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
    }
    QQuickItem* Root() const { return mForm->GetWidget()->rootObject(); }
    QQuickItem* Slot(int slot) const { return FindQuickItem(Root(), QString("Strip%1").arg(slot)); }
    QQuickItem* StripItem(int slot) const
    {
        QQuickItem* loader = FindQuickItem(Slot(slot), "InputStripLoader");
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }
    cMultiChannelInputStripBackEnd* BackEnd(int slot) const
    {
        QQuickItem* strip = StripItem(slot);
        return strip ? strip->findChild<cMultiChannelInputStripBackEnd*>() : nullptr;
    }
    QQuickItem* Find(int slot, const char* name) const { return FindQuickItem(StripItem(slot), name); }
    // The red pixels of the slot's pan band in the view's picture.
    int PanBandRedPixels(int slot) const
    {
        QQuickWidget* view = mForm->GetWidget();
        const QImage picture = view->grabFramebuffer();
        const double scale = picture.width() / double(view->width());
        QQuickItem* pan = Find(slot, "PanControl");
        const QRect area = QRectF(pan->mapToScene(QPointF(0, 0)) * scale, QSizeF(pan->width(), pan->height()) * scale)
                               .toAlignedRect()
                               .intersected(picture.rect());
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80)
                    ++red;
            }
        return red;
    }
    // A pan rotary value of a strip of the middle bank, as its bank switcher
    // holds it (and sends it on when `send`).
    void SetSurfacePan(int slot, UBYTE value, bool send)
    {
        mPeers->mSurface.Switcher(1)->SetParameter(UWORD(4257 + slot), {0x00, value}, send);
    }
    // An item's rectangle in the widget's coordinates.
    QRectF InWidget(QQuickItem* item) const
    {
        return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(item->width(), item->height()));
    }
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, at, mForm->GetWidget()->mapToGlobal(at.toPoint()), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(mForm->GetWidget(), &event);
        Draw();
    }
    void Tap(QPointF at)
    {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void Drag(QPointF from, double down)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            Mouse(QEvent::MouseMove, from + QPointF(0, down * step / 4), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, from + QPointF(0, down), Qt::NoButton);
    }
    // The channels the page asked the surface to select, in order.
    std::vector<UBYTE> Selections()
    {
        Pump();
        std::vector<UBYTE> numbers;
        for (const std::vector<UBYTE>& data :
             mPeers->mSurface.mManager->DataReceivedWithMethod(cUIChannelSelectListener::M_SURFACE_SELECTED_CHANNEL))
            if (data.size() >= 2 && data[0] == eInputChannelStrip)
                numbers.push_back(data[1]);
        return numbers;
    }
};

// The strip hands every driver to its back end, which names it after the slot.
TEST_F(MultiChannelInputStripQmlTest, EveryDriverReachesTheBackEndNamedAfterTheSlot)
{
    ShowPage();
    cMultiChannelInputStripBackEnd* b = BackEnd(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetStripIndex(), 2);
    EXPECT_EQ(b->GetInputChannel(), Channel(eInputChannelStrip, 2));
    const struct {
        QObject* mDriver;
        const char* mName;
    } kDrivers[] = {
        {b->Get_preampMeterLeftDriver(), "MultiChannel Ip Preamp Meter Left 2"},
        {b->Get_preampMeterRightDriver(), "MultiChannel Ip Preamp Meter Right 2"},
        {b->Get_preampDriver(), "MultiChannel Ip Preamp 2"},
        {b->Get_padDriver(), "MultiChannel Ip Pad 2"},
        {b->Get_phantomPowerDriver(), "MultiChannel Ip 48V 2"},
        {b->Get_polDriver(), "MultiChannel Ip Pol 2"},
        {b->Get_srcBypassDriver(), "MultiChannel Ip SRC Bypass 2"},
        {b->Get_prempModelTypeDriver(), "MultiChannel Ip Preamp Model Type 2"},
        {b->Get_gateGRMeterDriver(), "MultiChannel Ip Gate GR Meter 2"},
        {b->Get_gateGraphThresholdDriver(), "MultiChannel Ip Gate Threshold 2"},
        {b->Get_gateGraphDepthDriver(), "MultiChannel Ip Gate Depth 2"},
        {b->Get_gateGraphByPassDriver(), "MultiChannel Ip Gate Bypass 2"},
        {b->Get_filtersGraphDriverWrapper(), "MultiChannel Ip HPF 2"},
        {b->Get_peqGraphDriverWrapper(), "MultiChannel Ip PEQ 2"},
        {b->Get_compGraphThresholdDriver(), "MultiChannel Ip Comp Threshold 2"},
        {b->Get_compGraphGainDriver(), "MultiChannel Ip Comp Gain 2"},
        {b->Get_compGraphRatioDriver(), "MultiChannel Ip Comp Ratio 2"},
        {b->Get_compGraphKneeDriver(), "MultiChannel Ip Comp Knee 2"},
        {b->Get_compGraphBypassDriver(), "MultiChannel Ip Comp Bypass 2"},
        {b->Get_compGraphTypeDriver(), "MultiChannel Ip Comp Type 2"},
        {b->Get_compGRMeterDriver(), "MultiChannel Ip Comp GR Meter 2"},
        {b->Get_panDriver(), "MultiChannel Ip Pan 2"},
        {b->Get_channelMeterLeftDriver(), "MultiChannel Ip Channel Meter Left 2"},
        {b->Get_channelMeterRightDriver(), "MultiChannel Ip Channel Meter Right 2"},
    };
    for (const auto& d : kDrivers) {
        ASSERT_NE(d.mDriver, nullptr) << d.mName;
        EXPECT_EQ(d.mDriver->property("netObjectName").toString(), d.mName);
    }
    // The graphs' wrappers were named once their band lists were set.
    ASSERT_NE(b->Get_filtersGraphDriverWrapper()->driver(), nullptr);
    EXPECT_EQ(b->Get_filtersGraphDriverWrapper()->numberOfBands(), 2);
    ASSERT_NE(b->Get_peqGraphDriverWrapper()->driver(), nullptr);
    EXPECT_EQ(b->Get_peqGraphDriverWrapper()->numberOfBands(), 4);
    EXPECT_NE(Find(2, "Multichannel IP Gate Graph 2"), nullptr);
    EXPECT_NE(Find(2, "Multichannel Ip Comp Graph 2"), nullptr);
    // The meters' scale: the page's range less the analogue alignment.
    EXPECT_EQ(b->Get_channelMeterLeftDriver()->GetBottomOfMeter(), -48 * 256);
    EXPECT_EQ(b->Get_channelMeterLeftDriver()->GetTopOfMeter(), 0);
    EXPECT_EQ(b->Get_gateGRMeterDriver()->GetBottomOfMeter(), -25 * 256);
    EXPECT_EQ(b->Get_gateGRMeterDriver()->GetTopOfMeter(), 0);
    // The pair's strip has its own set.
    ASSERT_NE(BackEnd(0), nullptr);
    EXPECT_EQ(BackEnd(0)->Get_preampDriver()->GetNetObjectName(), "MultiChannel Ip Preamp 0");
}

// The blocks keep their heights whatever the channel has, so the blocks
// below stay in place; each graph shows when the channel has its block.
TEST_F(MultiChannelInputStripQmlTest, BlocksStandInAColumnOfFixedHeights)
{
    ShowPage();
    cChannel* input = Channel(eInputChannelStrip, 2);
    const double b = 74 * mForm->GetWidget()->GetScreenScalingFactor();
    const struct {
        const char* mBlock;
        double mHeight;
    } kBlocks[] = {{"PreampBlock", 1.797 * b}, {"GateBlock", 1.027 * b}, {"FiltersBlock", 0.732 * b},
                   {"EQBlock", 0.733 * b},     {"CompBlock", b}};
    double y = 0;
    for (const auto& block : kBlocks) {
        QQuickItem* item = Find(2, block.mBlock);
        ASSERT_NE(item, nullptr) << block.mBlock;
        EXPECT_NEAR(item->height(), block.mHeight, 0.01) << block.mBlock;
        EXPECT_NEAR(item->y(), y, 0.01) << block.mBlock;
        y += block.mHeight;
    }
    EXPECT_EQ(Find(2, "GateBackground")->isVisible(), input->HasGate());
    EXPECT_EQ(Find(2, "FiltersGraph")->isVisible(), input->HasHPF() && input->HasLPF());
    EXPECT_EQ(Find(2, "CompBackground")->isVisible(), input->HasComp());
    // The output meters stand at the bottom, below the pan.
    EXPECT_GT(InWidget(Find(2, "ChannelMeters")).top(), InWidget(Find(2, "PanArea")).bottom());
}

// The preamp row: a rotary and meters sharing the width in equal gaps with a
// preamp, centred meters without; the right meter only for a pair.
TEST_F(MultiChannelInputStripQmlTest, PreampRowFollowsThePreampAndThePair)
{
    ShowPage();
    cSocket* withPreamp = FindSocket(true);
    cSocket* partner = FindSocket(true, withPreamp);
    cSocket* without = FindSocket(false);
    ASSERT_NE(withPreamp, nullptr);
    ASSERT_NE(partner, nullptr);
    const double s = mForm->GetWidget()->GetScreenScalingFactor();
    struct sCase {
        int mSlot;
        cSocket* mLeft;
        cSocket* mRight;
        bool mPreamp;
        bool mStereo;
    };
    std::vector<sCase> cases{{2, withPreamp, nullptr, true, false}, {0, withPreamp, partner, true, true}};
    if (without)
        cases.push_back({2, without, nullptr, false, false});
    for (const sCase& c : cases) {
        cChannel* channel = Channel(eInputChannelStrip, UBYTE(c.mSlot));
        channel->SetInputSource(c.mLeft->GetSendPoint(), c.mRight ? c.mRight->GetSendPoint() : nullptr);
        LinkAll();
        Pump();
        Draw();
        const std::string name = "slot " + std::to_string(c.mSlot) + (c.mPreamp ? " with preamp" : " without");
        ASSERT_EQ(BackEnd(c.mSlot)->GetHasPreamp(), c.mPreamp) << name;
        QQuickItem* strip = StripItem(c.mSlot);
        QQuickItem* rotary = Find(c.mSlot, "GainRotary");
        QQuickItem* left = Find(c.mSlot, "PreampMeterLeft");
        QQuickItem* right = Find(c.mSlot, "PreampMeterRight");
        EXPECT_EQ(rotary->isVisible(), c.mPreamp) << name;
        EXPECT_EQ(Find(c.mSlot, "PhantomPowerBox")->isVisible(), c.mPreamp) << name;
        EXPECT_EQ(Find(c.mSlot, "PadBox")->isVisible(), c.mPreamp) << name;
        EXPECT_EQ(right->isVisible(), c.mStereo) << name;
        EXPECT_NEAR(left->width(), (c.mPreamp && c.mStereo ? 6 : 8) * s, 0.01) << name;
        const QRectF l = InWidget(left);
        const QRectF r = InWidget(rotary);
        const QRectF whole = InWidget(strip);
        if (c.mPreamp) {
            EXPECT_NEAR(r.width(), 0.5 * strip->width(), 0.01) << name;
            EXPECT_NEAR(left->height(), rotary->height(), 0.01) << name;
            const double gap = r.left() - whole.left();
            EXPECT_GT(gap, 0) << name;
            EXPECT_NEAR(l.left() - r.right(), gap, 0.5) << name;
            const QRectF last = c.mStereo ? InWidget(right) : l;
            EXPECT_NEAR(whole.right() - last.right(), gap, 0.5)
                << name << " strip " << whole.left() << ".." << whole.right() << " rotary " << r.left() << ".."
                << r.right() << " left " << l.left() << ".." << l.right() << " right " << last.left() << ".."
                << last.right();
        } else {
            EXPECT_NEAR(l.center().x(), whole.center().x(), 0.5) << name;
        }
    }
}

// Indicators light with their drivers; the gain reads through the pad.
TEST_F(MultiChannelInputStripQmlTest, IndicatorsAndGainFollowTheirDrivers)
{
    ShowPage();
    cMultiChannelInputStripBackEnd* b = BackEnd(2);
    ASSERT_NE(b, nullptr);
    const struct {
        cQtSignalSlotSwitchDriver* mDriver;
        const char* mBox;
    } kBoxes[] = {{b->Get_phantomPowerDriver(), "PhantomPowerBox"},
                  {b->Get_padDriver(), "PadBox"},
                  {b->Get_srcBypassDriver(), "SRCBox"},
                  {b->Get_polDriver(), "PolarityBox"}};
    for (const auto& box : kBoxes) {
        QQuickItem* item = Find(2, box.mBox);
        ASSERT_NE(item, nullptr) << box.mBox;
        for (bool lit : {true, false}) {
            box.mDriver->setValue(lit);
            EXPECT_DOUBLE_EQ(item->opacity(), lit ? 1.0 : 0.2) << box.mBox << " " << lit;
        }
    }

    // The rotary's range is the preamp's, +5 to +60 dB; the pad takes 20 dB
    // off the text.
    cQtSignalSlotContinuousControllerDriver* gain = b->Get_preampDriver();
    gain->SetValue(0.0f);
    EXPECT_EQ(gain->GetNetworkValue(), 0x8000 + 5 * 256);
    gain->SetValue(1.0f);
    EXPECT_EQ(gain->GetNetworkValue(), 0x8000 + 60 * 256);
    gain->SetNetworkValue(0x8000 + 30 * 256);
    const cQZCCFormat format(cQZCCFormat::PADDED_GAIN_OFFSET_DB, cQZCCFormat::NO_DECIMAL_PLACES, false);
    QQuickItem* label = FindQuickItem(Find(2, "GainRotary"), "rotaryLabel");
    ASSERT_NE(label, nullptr);
    for (bool pad : {false, true}) {
        b->Get_padDriver()->setValue(pad);
        const double exponent = pad ? -20 * 256 : 0;
        const UWORD value = 0x8000 + 30 * 256;
        EXPECT_EQ(label->property("text").toString(),
                  format.interpretValue(value, exponent) + format.interpretUnits(value, exponent))
            << pad;
    }
    EXPECT_NE(format.interpretValue(0x8000 + 30 * 256, 0), format.interpretValue(0x8000 + 30 * 256, -20 * 256));

    // The dual-stage valve model shows its logo.
    QQuickItem* logo = Find(2, "DSVLogo");
    ASSERT_NE(logo, nullptr);
    for (int model : {1, 0, 1}) {
        b->Get_prempModelTypeDriver()->SetValue(model);
        EXPECT_EQ(logo->isVisible(), model == 1) << model;
        EXPECT_EQ(b->GetHasPrempModelDSVType(), model == 1);
    }
}

// The pan: its picture and label follow the kind of the selected mix; a mix
// without pan hides it.
TEST_F(MultiChannelInputStripQmlTest, PanFollowsTheSelectedMix)
{
    ShowPage();
    const struct {
        eChannelStripType mMix;
        bool mShown;
        const char* mPicture;
        const char* mLabel;
    } kCases[] = {{eMainChannelStrip, true, "image://graphicsfactory/PAN_INACTIVE", "Main"},
                  {eStereoAuxChannelStrip, true, "image://graphicsfactory/PAN_INACTIVE_AUX", "Aux"},
                  {eMonoAuxChannelStrip, false, nullptr, nullptr}};
    int tried = 0;
    for (const auto& c : kCases) {
        cChannel* mix = MixOfType(c.mMix);
        if (!mix)
            continue;
        ++tried;
        mHolder->SetCurrentMixChannel(mix);
        Pump();
        Draw();
        QQuickItem* pan = Find(2, "PanControl");
        ASSERT_NE(pan, nullptr);
        EXPECT_EQ(pan->isVisible(), c.mShown) << c.mMix;
        EXPECT_EQ(Find(2, "PanLabel")->isVisible(), c.mShown) << c.mMix;
        if (!c.mShown)
            continue;
        EXPECT_EQ(FindQuickItem(pan, "panBase")->property("source").toUrl().toString(), c.mPicture);
        EXPECT_EQ(Find(2, "PanLabel")->property("text").toString(), c.mLabel);
    }
    EXPECT_GE(tried, 2);
}

// The pan band is lit from its left end to the pan the surface's pan rotary
// of the strip holds: the value the bank switcher had when the page linked
// (as after a start), a value it sends while the page shows, and one it sent
// while the page was hidden. A hard-right pan lights the whole band, a
// centred one half of it.
TEST_F(MultiChannelInputStripQmlTest, PanBandIsLitUpToThePanTheSurfaceHolds)
{
    FillMiddleBank(EightInputs());
    SetSurfacePan(2, 70, false);
    SetSurfacePan(3, 74, false);
    ShowFilledPage();
    cChannel* main = MixOfType(eMainChannelStrip);
    ASSERT_NE(main, nullptr);
    mHolder->SetCurrentMixChannel(main);
    Pump();
    Draw();
    ASSERT_TRUE(Find(2, "PanControl")->isVisible());
    cQtSignalSlotContinuousControllerDriver* pan = BackEnd(2)->Get_panDriver();
    // Strip 3 is hard right: its band is the whole band.
    const int whole = PanBandRedPixels(3);
    ASSERT_GT(whole, 50);
    EXPECT_NEAR(PanBandRedPixels(4) / double(whole), 0.5, 0.1);

    const struct {
        const char* mWhen;
        UBYTE mValue;
        bool mSent;
        bool mHidden;
    } kPans[] = {{"held when the page linked", 70, false, false},
                 {"sent while shown", 0, true, false},
                 {"sent while shown", 52, true, false},
                 {"sent while the page was hidden", 15, true, true},
                 {"sent while the page was hidden", 74, true, true}};
    for (const auto& c : kPans) {
        if (c.mHidden) {
            mForm->hide();
            Draw();
        }
        if (c.mSent) {
            SetSurfacePan(2, c.mValue, true);
            Pump();
            Draw();
        }
        if (c.mHidden) {
            mForm->show();
            Draw();
        }
        const std::string name = std::string(c.mWhen) + " " + std::to_string(c.mValue);
        EXPECT_EQ(pan->GetNetworkValue(), c.mValue) << name;
        EXPECT_NEAR(Find(2, "PanControl")->property("panAngle").toDouble(), (c.mValue / 74.0 - 0.5) * M_PI / 3, 1e-4)
            << name;
        EXPECT_NEAR(PanBandRedPixels(2) / double(whole), c.mValue / 74.0, 0.1) << name;
        // The other strips keep their own.
        EXPECT_NEAR(PanBandRedPixels(4) / double(whole), 0.5, 0.1) << name;
    }
}

// A tap on an unselected strip selects it; a press on a block of the
// selected strip opens the block's tab; a 600 ms hold selects before the
// release, which then selects nothing more.
TEST_F(MultiChannelInputStripQmlTest, TapsAndHoldsSelectStripsAndBlocksOpenTabs)
{
    cMultiChannelWidget* widget = ShowPage();
    QSignalSpy tabs(widget, &cMultiChannelWidget::ProcessingTabRequested);
    mPeers->mSurface.mManager->ClearReceived();

    // A block of strip 4, not selected: the strip is selected, no tab opens.
    Tap(InWidget(Find(4, "GateBlock")).center());
    EXPECT_EQ(Selections(), std::vector<UBYTE>{4});
    EXPECT_EQ(tabs.count(), 0);
    // The surface's selection comes back to the page.
    Draw();
    ASSERT_EQ(widget->GetSelectedChannel(), Channel(eInputChannelStrip, 4));
    ASSERT_TRUE(StripItem(4)->property("selected").toBool());

    // The blocks of the selected strip open their tabs.
    const struct {
        const char* mBlock;
        int mTab;
    } kBlocks[] = {{"PreampBlock", 0}, {"GateBlock", 2}, {"FiltersBlock", 10}, {"EQBlock", 3}, {"CompBlock", 5}};
    for (const auto& block : kBlocks) {
        const int before = tabs.count();
        Tap(InWidget(Find(4, block.mBlock)).center());
        EXPECT_EQ(tabs.count(), before + 1) << block.mBlock;
    }
    ASSERT_EQ(tabs.count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs.at(i).at(0).toInt(), kBlocks[i].mTab) << kBlocks[i].mBlock;
    EXPECT_EQ(Selections(), std::vector<UBYTE>{4});

    // While a highlight shows, neither selects nor opens.
    widget->SetTargetHighlightWidgetsVisible(true);
    Draw();
    Tap(InWidget(Find(4, "GateBlock")).center());
    Tap(InWidget(Find(5, "GateBlock")).center());
    EXPECT_EQ(tabs.count(), 5);
    EXPECT_EQ(Selections(), std::vector<UBYTE>{4});
    widget->SetTargetHighlightWidgetsVisible(false);
    Draw();

    // Held on strip 6: selected when the hold fires, not again on release.
    QQuickItem* press = FindQuickItem(Slot(6), "StripPressArea");
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->property("pressAndHoldInterval").toInt(), 600);
    const QPointF at = InWidget(Find(6, "EQBlock")).center();
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    void* noEvent = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(press, "pressAndHold", QGenericArgument("QQuickMouseEvent*", &noEvent)));
    EXPECT_EQ(Selections(), (std::vector<UBYTE>{4, 6}));
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(Selections(), (std::vector<UBYTE>{4, 6}));
}

// A downward drag of more than the hidden area's 52 units shows the source
// texts at the top of every strip; another hides them; a shorter one, or an
// upward one, changes nothing, and no drag selects the strip it starts on.
TEST_F(MultiChannelInputStripQmlTest, ADragOverTheHiddenAreasHeightTogglesTheSourceTexts)
{
    ShowPage();
    mPeers->mSurface.mManager->ClearReceived();
    const double s = mForm->GetWidget()->GetScreenScalingFactor();
    QQuickItem* root = Root();
    QQuickItem* source = FindQuickItem(Slot(5), "SourceText");
    QQuickItem* nameBar = FindQuickItem(Slot(5), "NameBar");
    ASSERT_NE(source, nullptr);
    ASSERT_NE(nameBar, nullptr);
    EXPECT_FALSE(source->isVisible());
    const double hiddenBarTop = InWidget(nameBar).top();
    const QPointF start = InWidget(Find(5, "CompBlock")).center();
    const struct {
        double mDown;
        bool mShown;
    } kDrags[] = {{60 * s, true}, {40 * s, true}, {-80 * s, true}, {60 * s, false}, {53 * s, true}};
    for (const auto& drag : kDrags) {
        Drag(start, drag.mDown);
        EXPECT_EQ(root->property("hiddenAreaShown").toBool(), drag.mShown) << drag.mDown;
        EXPECT_EQ(source->isVisible(), drag.mShown) << drag.mDown;
        // The strips rest again, lower by the hidden area while it shows.
        EXPECT_NEAR(InWidget(nameBar).top() - hiddenBarTop, drag.mShown ? 52 * s : 0, 0.5) << drag.mDown;
    }
    EXPECT_TRUE(Selections().empty());
    // A tap still selects.
    Tap(start);
    EXPECT_EQ(Selections(), std::vector<UBYTE>{5});
}

// The name bar: black text on a bar whose contrast with white is below 4.5.
TEST_F(MultiChannelInputStripQmlTest, NameTextIsBlackOnBarsOfPoorContrast)
{
    ShowPage();
    cChannel* input = Channel(eInputChannelStrip, 3);
    QQuickItem* text = FindQuickItem(Root(), "NameText 4");
    ASSERT_NE(text, nullptr);
    int black = 0;
    int white = 0;
    for (int colour = eLCDBacklightRed; colour <= eLCDBacklightWhite; ++colour) {
        input->SetColour(eLCDBacklightColours(colour));
        LinkAll();
        Pump();
        Draw();
        const QColor bar = input->GetQColour();
        const bool poor = input->getContrastRatio(Qt::white, bar) < 4.5;
        (poor ? black : white)++;
        EXPECT_EQ(text->property("color").value<QColor>(), poor ? QColor(Qt::black) : QColor(Qt::white))
            << colour << " " << bar.name().toStdString();
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
}

// A name too wide for its bar: first the type goes, then the end, with "...".
TEST_F(MultiChannelInputStripQmlTest, ALongNameDropsItsTypeThenItsEnd)
{
    ShowPage();
    cChannel* input = Channel(eInputChannelStrip, 3);
    QQuickItem* text = FindQuickItem(Root(), "NameText 4");
    QQuickItem* bar = FindQuickItem(Slot(3), "NameBar");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(bar, nullptr);
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    const QString type = input->getChannelTypeShortName();
    int full = 0;
    int nameOnly = 0;
    int cut = 0;
    for (const char* name : {"Vox", "Kick", "Bass", "Snare", "Guitar", "Kick In", "Piano L", "Snare Top", "Overheads",
                             "Left Overhead Condenser Microphone"}) {
        input->SetName(name);
        LinkAll();
        Pump();
        Draw();
        ASSERT_EQ(input->GetName(), name);
        const QString shown = text->property("text").toString();
        if (metrics.horizontalAdvance(type + " " + name) <= bar->width()) {
            EXPECT_EQ(shown, type + " " + name);
            ++full;
        } else if (metrics.horizontalAdvance(name) <= bar->width()) {
            EXPECT_EQ(shown, QString(name));
            ++nameOnly;
        } else {
            ASSERT_TRUE(shown.endsWith("...")) << shown.toStdString();
            const QString kept = shown.left(shown.size() - 3);
            EXPECT_TRUE(QString(name).startsWith(kept)) << shown.toStdString();
            EXPECT_LE(metrics.horizontalAdvance(shown), bar->width());
            // One more character would not fit.
            EXPECT_GT(metrics.horizontalAdvance(QString(name).left(kept.size() + 1) + "..."), bar->width());
            ++cut;
        }
    }
    EXPECT_GT(full, 0);
    EXPECT_GT(nameOnly, 0);
    EXPECT_GT(cut, 0);

    // Another font: the last, long name is cut again to the new font's widths.
    const QString before = text->property("text").toString();
    Root()->setProperty("fontFamily", "DejaVu Sans Mono");
    Pump();
    Draw();
    const QFontMetricsF mono(text->property("font").value<QFont>());
    QString kept = input->GetName();
    while (!kept.isEmpty() && mono.horizontalAdvance(kept + "...") > bar->width())
        kept.chop(1);
    EXPECT_EQ(text->property("text").toString(), kept + "...");
    EXPECT_NE(text->property("text").toString(), before);
}

} // namespace
