// The Bank page's widget on a surface whose middle bank has eight strips:
// which channels its twelve slots hold, the throttle that collapses bursts of
// bank and layer requests, Home, forced rebuilds, presses under highlights,
// source texts, and the drawn page.
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightBackEnd.h"
#include "KRX/TouchScreen/Highlights/TargetHighlightBackEnd.h"
#include "MultiChannelStripLinkProbe.h"
#include "MultiChannelTestSupport.h"
#include "QmlTextFitTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>

#include <algorithm>
#include <cstdlib>

namespace {

using BankPageTest::FindItem;

class MultiChannelWidgetTest : public cMultiChannelPageTest
{
protected:
    // Polls every strip's channel gate and works out every curve now, in
    // place of their timers. The strips' back ends hang under their items in
    // the visual tree.
    static void PollGatesAndCurves(QQuickItem* item)
    {
        if (!item)
            return;
        for (auto* backEnd : item->findChildren<cMultiChannelStripBackEnd*>(QString(), Qt::FindDirectChildrenOnly))
            backEnd->GetChannelChangeGate()->Poll();
        if (auto* curves = qobject_cast<cPEQQmlBackEnd*>(item))
            curves->InternalActionTick();
        for (QQuickItem* child : item->childItems())
            PollGatesAndCurves(child);
    }
    // The mix output strip showing `channel`, found through the visual tree.
    static cMultiChannelMixOutputStripBackEnd* MixStripOf(QQuickItem* item, const cChannel* channel)
    {
        if (!item)
            return nullptr;
        for (auto* backEnd :
             item->findChildren<cMultiChannelMixOutputStripBackEnd*>(QString(), Qt::FindDirectChildrenOnly))
            if (backEnd->GetMixOutputChannel() == channel)
                return backEnd;
        for (QQuickItem* child : item->childItems())
            if (cMultiChannelMixOutputStripBackEnd* found = MixStripOf(child, channel))
                return found;
        return nullptr;
    }
    static bool StoreMixer(const sMixerConfigurationSettings& mixer)
    {
        cQZNetMessage message = MixerConfigurationMessage(mixer);
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message);
    }
    void Settle(cMultiChannelWidget* widget)
    {
        widget->ReleaseUpdateThrottle();
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        PollGatesAndCurves(widget->rootObject());
        LinkAll();
        Pump();
    }
};

TEST_F(MultiChannelWidgetTest, ABankOfEightFillsEightSlotsAndAStereoPairShowsOnce)
{
    FillMiddleBank(EightInputs());
    cMultiChannelWidget* widget = MakePage();
    EXPECT_EQ(mForm->objectName(), "cMultiChannelOverviewForm");
    EXPECT_EQ(mForm->GetHelpTag(), "Bank");
    EXPECT_EQ(widget->objectName(), "widget");
    ASSERT_EQ(widget->GetChannelContainers()->count(), 12);

    widget->StripSelected(3, eBankMiddle, 0);
    EXPECT_EQ(widget->GetNumberOfStrips(), 8);
    EXPECT_EQ(widget->GetCurrentBank(), eBankMiddle);
    cChannel* first = Channel(eInputChannelStrip, 0);
    cChannel* second = Channel(eInputChannelStrip, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsStereo() && first->IsLeftHandSide()) ;
    EXPECT_EQ(widget->GetChannelContainers()->at(0)->GetChannel(), first);
    // The right-hand side of the pair is shown on its left side's strip only.
    EXPECT_EQ(widget->GetChannelContainers()->at(1)->GetChannel(), nullptr);
    EXPECT_EQ(second->GetPairedChannel(), first);
    for (int strip = 2; strip < 8; ++strip)
        EXPECT_EQ(widget->GetChannelContainers()->at(strip)->GetChannel(), Channel(eInputChannelStrip, UBYTE(strip)))
            << strip;
    for (int strip = 8; strip < 12; ++strip)
        EXPECT_EQ(widget->GetChannelContainers()->at(strip)->GetChannel(), nullptr) << strip;

    // Source texts follow the strips and their patching; the pair's joins
    // both sides' sockets.
    const QList<cSocket*> sockets = mHolder->GetSocketManager()->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL);
    ASSERT_GE(sockets.size(), 3);
    QSignalSpy texts(widget, &cMultiChannelWidget::sourceStringsChanged);
    first->SetInputSource(sockets[0]->GetSendPoint(), sockets[1]->GetSendPoint());
    Channel(eInputChannelStrip, 2)->SetInputSource(sockets[2]->GetSendPoint(), nullptr);
    LinkAll();
    Tick();
    Pump();
    EXPECT_GE(texts.count(), 2);
    ASSERT_EQ(widget->GetSourceStrings().size(), 12);
    ASSERT_EQ(widget->GetHasPreamp().size(), 12);
    const QString own = first->GetInputSource()->GetDescription();
    const QString paired = second->GetInputSource()->GetDescription();
    ASSERT_TRUE(own.contains(',') && paired.contains(',')) << own.toStdString();
    EXPECT_EQ(widget->GetSourceStrings()[0],
              QString(own).remove(',') + "/" + paired.mid(paired.indexOf(',') + 2));
    EXPECT_EQ(widget->GetSourceStrings()[0], "MixRack Input 1/2");
    EXPECT_EQ(widget->GetSourceStrings()[2], Channel(eInputChannelStrip, 2)->GetInputSource()->GetDescription().remove(','));
    EXPECT_TRUE(widget->GetSourceStrings()[1].isEmpty());
    EXPECT_TRUE(widget->GetSourceStrings()[11].isEmpty());
    EXPECT_FALSE(widget->GetHasPreamp()[1]);
    EXPECT_EQ(widget->GetHasPreamp()[2], cMultiChannelWidget::ChannelHasPreamp(Channel(eInputChannelStrip, 2)));
}

TEST_F(MultiChannelWidgetTest, TenLayerChangesInOnePeriodRebuildAtMostTwiceEndingOnTheLast)
{
    FillMiddleBank(EightInputs());
    cMultiChannelWidget* widget = MakePage();
    const int before = widget->GetRebuildCount();
    const UBYTE layers[10] = {1, 2, 3, 4, 5, 4, 3, 2, 1, 3};
    for (UBYTE layer : layers)
        widget->BankSwitcherLayerPressed(eBankMiddle, layer);
    // The first ran at once; the rest wait, collapsed into the last.
    EXPECT_EQ(widget->GetRebuildCount() - before, 1);
    EXPECT_EQ(widget->GetCurrentLayer(), 1);
    EXPECT_TRUE(widget->IsSyncPending());
    widget->ReleaseUpdateThrottle();
    EXPECT_EQ(widget->GetRebuildCount() - before, 2);
    EXPECT_EQ(widget->GetCurrentLayer(), 3);
    EXPECT_FALSE(widget->IsSyncPending());
    // Nothing left: the next tick only clears the throttle.
    widget->ReleaseUpdateThrottle();
    EXPECT_EQ(widget->GetRebuildCount() - before, 2);
    EXPECT_FALSE(widget->IsThrottled());
}

TEST_F(MultiChannelWidgetTest, TheSameRequestRebuildsOnlyWhenForcedAndLayerLimitsFollow)
{
    FillMiddleBank(EightInputs());
    cMultiChannelWidget* widget = MakePage();
    widget->StripSelected(0, eBankMiddle, 5);
    widget->ReleaseUpdateThrottle();
    EXPECT_FALSE(widget->GetCanChangeLayerDown());
    EXPECT_TRUE(widget->GetCanChangeLayerUp());
    const int rebuilt = widget->GetRebuildCount();
    widget->StripSelected(1, eBankMiddle, 5);
    widget->ReleaseUpdateThrottle();
    EXPECT_EQ(widget->GetRebuildCount(), rebuilt);
    widget->MixerConfigurationChanged();
    EXPECT_EQ(widget->GetRebuildCount(), rebuilt + 1);
    widget->ReleaseUpdateThrottle();

    // Home takes the page to the left bank's first layer.
    widget->HomePressed(0);
    EXPECT_EQ(widget->GetCurrentBank(), eBankMiddle);
    widget->HomePressed(1);
    EXPECT_EQ(widget->GetCurrentBank(), eBankLeft);
    EXPECT_EQ(widget->GetCurrentLayer(), 0);
    EXPECT_EQ(widget->GetNumberOfStrips(), 12);
    EXPECT_FALSE(widget->GetCanChangeLayerUp());
    EXPECT_TRUE(widget->GetCanChangeLayerDown());
    widget->ReleaseUpdateThrottle();

    // A bank the surface cannot have shows nothing.
    ExpectError("Unknown Bank in cInputMultiChannelWidget");
    widget->StripSelected(0, eBank(4), 0);
    EXPECT_EQ(widget->GetNumberOfStrips(), 0);
    for (int strip = 0; strip < 12; ++strip)
        EXPECT_EQ(widget->GetChannelContainers()->at(strip)->GetChannel(), nullptr);
}

TEST_F(MultiChannelWidgetTest, BlockPressesOpenTabsOnlyWhileNoHighlightShows)
{
    FillMiddleBank(EightInputs());
    cMultiChannelWidget* widget = MakePage();
    QSignalSpy tabs(widget, &cMultiChannelWidget::ProcessingTabRequested);
    QSignalSpy highlights(widget, &cMultiChannelWidget::highlightWidgetsVisibleChanged);
    cChannel* input = Channel(eInputChannelStrip, 2);
    const struct {
        void (cMultiChannelWidget::*mPress)(cChannel*);
        int mTab;
    } kPresses[] = {{&cMultiChannelWidget::preampMousePressed, 0}, {&cMultiChannelWidget::gateMousePressed, 2},
                    {&cMultiChannelWidget::filtersMousePressed, 10}, {&cMultiChannelWidget::peqMousePressed, 3},
                    {&cMultiChannelWidget::compMousePressed, 5},     {&cMultiChannelWidget::fxMousePressed, 9}};
    for (const auto& press : kPresses)
        (widget->*press.mPress)(input);
    ASSERT_EQ(tabs.count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs.at(i).at(0).toInt(), kPresses[i].mTab);

    widget->SetTargetHighlightWidgetsVisible(true);
    widget->SetListenHighlightsVisible(true);
    EXPECT_EQ(highlights.count(), 1);
    EXPECT_TRUE(widget->GetHighlightWidgetsVisible());
    for (const auto& press : kPresses)
        (widget->*press.mPress)(input);
    widget->SetTargetHighlightWidgetsVisible(false);
    EXPECT_TRUE(widget->GetHighlightWidgetsVisible());
    widget->gateMousePressed(input);
    EXPECT_EQ(tabs.count(), 6);
    widget->SetListenHighlightsVisible(false);
    EXPECT_EQ(highlights.count(), 2);
    widget->gateMousePressed(input);
    EXPECT_EQ(tabs.count(), 7);
}

// The page drawn with a bank of eight: the strips stand in slots 2 to 9, with
// the frame's gradient where no block covers them (beside the output meters
// and between the gate block's graph and the blocks around it), the selected
// strip's green; the outer slots and the empty right side of the stereo pair
// show the background.
TEST_F(MultiChannelWidgetTest, TheDrawnBankOfEightIsCentred)
{
    FillMiddleBank(EightInputs());
    cMultiChannelWidget* widget = MakePage();
    widget->StripSelected(0, eBankMiddle, 0);
    // Input 3, on strip 2 of the bank, is the selected channel.
    mHolder->SetCurrentlySelectedChannel(Channel(eInputChannelStrip, 2));
    Pump();
    mForm->resize(790, 557);
    mForm->show();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    LinkAll();
    Pump();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    QQuickItem* root = widget->rootObject();
    ASSERT_NE(root, nullptr);
    const QImage image = widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.width(), widget->width());
    const QString shots = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath("BankPageBankOfEight.png"));

    // Heights where no block covers the frame, taken from strip 2's items:
    // the output area beside its meters, and the gap below the gate graph.
    QQuickItem* loader = FindItem(FindItem(root, "Strip2"), "InputStripLoader");
    ASSERT_NE(loader, nullptr);
    auto* strip = loader->property("item").value<QQuickItem*>();
    ASSERT_NE(strip, nullptr);
    QQuickItem* output = FindItem(strip, "OutputArea");
    QQuickItem* gateBlock = FindItem(strip, "GateBlock");
    QQuickItem* gateGraph = FindItem(strip, "GateBackground");
    ASSERT_TRUE(output && gateBlock && gateGraph);
    const double outputY = output->mapToScene(QPointF(0, output->height() / 2)).y();
    const double gateGapY = (gateGraph->mapToScene(QPointF(0, gateGraph->height())).y() +
                             gateBlock->mapToScene(QPointF(0, gateBlock->height())).y()) / 2;
    ASSERT_GT(gateBlock->mapToScene(QPointF(0, gateBlock->height())).y() -
                  gateGraph->mapToScene(QPointF(0, gateGraph->height())).y(), 4);

    const double borderWidth = 3 * widget->GetScreenScalingFactor();
    const double stripWidth = (image.width() - 11 * borderWidth) / 12;
    for (const double y : {outputY, gateGapY}) {
        for (int slot = 0; slot < 12; ++slot) {
            // A fifth of the way in: clear of the centred meters and graphs.
            const int x = int(slot * (stripWidth + borderWidth) + stripWidth / 5);
            const QColor pixel = image.pixelColor(x, int(y));
            if (slot == 4) {
                // The selected strip's green gradient, between (55, 90, 65) and (70, 110, 85).
                EXPECT_TRUE(pixel.red() >= 53 && pixel.red() <= 72 && pixel.green() >= 88 && pixel.green() <= 112 &&
                            pixel.blue() >= 63 && pixel.blue() <= 87)
                    << "y " << y << " " << pixel.name().toStdString();
                continue;
            }
            // Between the edge (42, 57, 61) and the middle (71, 81, 84).
            const bool frame = pixel.red() >= 40 && pixel.red() <= 73 && pixel.green() >= 55 &&
                               pixel.green() <= 83 && pixel.blue() >= 59 && pixel.blue() <= 86 &&
                               pixel.green() > pixel.red();
            // Slot 3 carries strip 1, the right-hand side of the stereo pair: empty.
            const bool filled = slot >= 2 && slot <= 9 && slot != 3;
            EXPECT_EQ(frame, filled) << "slot " << slot << " y " << y << " " << pixel.name().toStdString();
        }
    }
    // Each strip's name bar carries its channel's colour above its text.
    for (int strip = 0; strip < kStripsOfMiddleBank; ++strip) {
        if (strip == 1)
            continue;
        QQuickItem* bar = FindItem(FindItem(root, QString("Strip%1").arg(strip)), "NameBar");
        ASSERT_NE(bar, nullptr);
        const QPointF at = bar->mapToScene(QPointF(bar->width() / 2, 1.5));
        cChannel* channel = widget->GetChannelContainers()->at(strip)->GetChannel();
        ASSERT_NE(channel, nullptr);
        const QColor expected = channel->GetQColour();
        const QColor pixel = image.pixelColor(at.toPoint());
        EXPECT_LE(std::abs(pixel.red() - expected.red()) + std::abs(pixel.green() - expected.green()) +
                      std::abs(pixel.blue() - expected.blue()), 12)
            << "strip " << strip << " " << pixel.name().toStdString() << " " << expected.name().toStdString();
    }
}

// The gain reduction meters in each strip's gate and compressor graphs rest
// at no reduction until their first reading: unlit on the screen, as the
// compressor page and the East panel show the same meters. A reading of a
// full reduction then lights one, so an unlit meter is not the only look.
TEST_F(MultiChannelWidgetTest, GainReductionMetersRestUnlitUntilTheirFirstReading)
{
    FillMiddleBank(EightInputs());
    cMultiChannelWidget* widget = ShowMiddleBankPage();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    QQuickItem* root = widget->rootObject();
    ASSERT_NE(root, nullptr);
    struct sMeter {
        QQuickItem* mItem;
        cQtSignalSlotMeterDriver* mDriver;
    };
    std::vector<sMeter> meters;
    for (int slot : {0, 2, 5}) {
        QQuickItem* loader = FindItem(FindItem(root, QString("Strip%1").arg(slot)), "InputStripLoader");
        ASSERT_NE(loader, nullptr) << slot;
        auto* strip = loader->property("item").value<QQuickItem*>();
        ASSERT_NE(strip, nullptr) << slot;
        for (const char* name : {"CompGRMeter", "GateGRMeter"}) {
            QQuickItem* item = FindItem(strip, name);
            ASSERT_NE(item, nullptr) << name;
            auto* driver = item->property("driverAlias").value<cQtSignalSlotMeterDriver*>();
            ASSERT_NE(driver, nullptr) << name;
            EXPECT_EQ(driver->GetValue(), 0) << slot << " " << name;
            meters.push_back({item, driver});
        }
    }
    // The middle of a meter on the screen: its dark mask, or its lit picture.
    auto middle = [widget](QQuickItem* item) {
        const QImage image = widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return image.pixelColor(at.toPoint());
    };
    for (const sMeter& meter : meters) {
        const QColor pixel = middle(meter.mItem);
        EXPECT_LT(std::max({pixel.red(), pixel.green(), pixel.blue()}), 60) << pixel.name().toStdString();
    }
    meters.front().mDriver->NewMeterValueLog(MINUS_INFINITY, MINUS_INFINITY);
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    const QColor lit = middle(meters.front().mItem);
    EXPECT_GT(std::max({lit.red(), lit.green(), lit.blue()}), 80) << lit.name().toStdString();
}

// The input strips loaded into the slots: stereo meters only for the pair,
// the source text from the page, the indicators following the back end.
TEST_F(MultiChannelWidgetTest, TextFitTheBankOfEightsTextsReadWhole)
{
    FillMiddleBank(EightInputs());
    cMultiChannelWidget* widget = MakePage();
    widget->StripSelected(0, eBankMiddle, 0);
    mHolder->SetCurrentlySelectedChannel(Channel(eInputChannelStrip, 2));
    Pump();
    mForm->resize(790, 557);
    mForm->show();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    LinkAll();
    Pump();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    ASSERT_NE(widget->rootObject(), nullptr);
    int looked = 0;
    EXPECT_EQ(QmlTextCutsUnder(mForm.get(), "bank of eight", &looked), "");
    EXPECT_GT(looked, 0);
}

// A layer change redraws the strips it keeps exactly as a page built on the
// new layer draws them: names (one cut short), colours, source texts, the
// selected strip and an empty slot.
TEST_F(MultiChannelWidgetTest, ALayerChangeDrawsWhatAFreshPageOnThatLayerDraws)
{
    std::vector<sChannelStripKey> second;
    for (UBYTE n = 8; n < 8 + kStripsOfMiddleBank - 1; ++n)
        second.emplace_back(eInputChannelStrip, n);
    FillMiddleBank(EightInputs(), second);
    cChannel* renamed = Channel(eInputChannelStrip, 9);
    renamed->SetName("Left Overhead Condenser Microphone");
    const QList<cSocket*> sockets = mHolder->GetSocketManager()->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL);
    ASSERT_GE(sockets.size(), 6);
    Channel(eInputChannelStrip, 10)->SetInputSource(sockets[5]->GetSendPoint(), nullptr);
    Channel(eInputChannelStrip, 3)->SetInputSource(sockets[4]->GetSendPoint(), nullptr);
    mHolder->SetCurrentlySelectedChannel(Channel(eInputChannelStrip, 11));
    LinkAll();
    Tick();
    Pump();

    auto draw = [this](cMultiChannelWidget* widget) {
        mForm->resize(790, 557);
        mForm->show();
        // Until every strip has applied its channel, the builder is idle and
        // every curve is drawn.
        for (int round = 0; round < 5; ++round) {
            for (int pass = 0; pass < 20; ++pass)
                QCoreApplication::processEvents();
            PollGatesAndCurves(widget->rootObject());
            LinkAll();
            Tick();
            Pump();
        }
        return widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    };
    cMultiChannelWidget* changed = MakePage();
    changed->StripSelected(0, eBankMiddle, 0);
    const QImage before = draw(changed);
    changed->ReleaseUpdateThrottle();
    changed->BankSwitcherLayerPressed(eBankMiddle, 1);
    ASSERT_EQ(changed->GetCurrentLayer(), 1);
    ASSERT_EQ(changed->GetChannelContainers()->at(1)->GetChannel(), renamed);
    ASSERT_EQ(changed->GetChannelContainers()->at(7)->GetChannel(), nullptr);
    const QStringList texts = changed->GetSourceStrings();
    const QImage afterChange = draw(changed);
    // The hidden area pulled down shows the new layer's source texts.
    changed->rootObject()->setProperty("hiddenAreaShown", true);
    const QImage afterChangeShown = draw(changed);
    QQuickItem* hiddenText = FindItem(FindItem(changed->rootObject(), "Strip2"), "SourceText");
    ASSERT_NE(hiddenText, nullptr);
    EXPECT_TRUE(hiddenText->isVisible());
    EXPECT_EQ(hiddenText->property("text").toString(), texts[2]);
    QQuickItem* cut = FindItem(changed->rootObject(), "NameText 2");
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->property("text").toString().endsWith("...")) << cut->property("text").toString().toStdString();
    QQuickItem* loader = FindItem(FindItem(changed->rootObject(), "Strip2"), "InputStripLoader");
    ASSERT_NE(loader, nullptr);
    QQuickItem* source = FindItem(loader->property("item").value<QQuickItem*>(), "SourceText");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->property("text").toString(), texts[2]);
    EXPECT_FALSE(texts[2].isEmpty());
    EXPECT_NE(texts[2], texts[3]);
    ASSERT_NE(afterChange, before);

    mForm.reset();
    LinkAll();
    Pump();
    cMultiChannelWidget* fresh = MakePage();
    fresh->StripSelected(0, eBankMiddle, 1);
    ASSERT_EQ(fresh->GetCurrentLayer(), 1);
    ASSERT_EQ(fresh->GetSourceStrings(), texts);
    const QImage built = draw(fresh);
    fresh->rootObject()->setProperty("hiddenAreaShown", true);
    const QImage builtShown = draw(fresh);
    ASSERT_EQ(built.size(), afterChange.size());
    ASSERT_EQ(builtShown.size(), afterChangeShown.size());
    const QString shots = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        before.save(QDir(shots).filePath("BankPageLayerBefore.png"));
        afterChange.save(QDir(shots).filePath("BankPageLayerChanged.png"));
        built.save(QDir(shots).filePath("BankPageLayerBuilt.png"));
    }
    // Glyphs drawn from another glyph cache may differ by a step or two in a
    // channel at their edges; anything more is a different picture.
    auto differing = [](const QImage& one, const QImage& other, const char* what) {
        int count = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                const QRgb a = one.pixel(x, y);
                const QRgb b = other.pixel(x, y);
                const int step = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                           std::abs(qBlue(a) - qBlue(b))});
                if (step > 3 && ++count <= 10)
                    ADD_FAILURE() << what << " (" << x << ", " << y << ") steps " << step;
            }
        return count;
    };
    EXPECT_EQ(differing(built, afterChange, "hidden area up"), 0);
    EXPECT_EQ(differing(builtShown, afterChangeShown, "hidden area shown"), 0);
    EXPECT_NE(afterChangeShown, afterChange);
}

// Every copy and listen highlight of an input strip describes the strip's
// channel: on the first layer, after a change to the next (one slot left
// empty) and after the way back.
TEST_F(MultiChannelWidgetTest, EveryHighlightOfAnInputStripFollowsItsChannelAcrossLayers)
{
    std::vector<sChannelStripKey> second;
    for (UBYTE n = 8; n < 8 + kStripsOfMiddleBank - 1; ++n)
        second.emplace_back(eInputChannelStrip, n);
    FillMiddleBank(EightInputs(), second);
    cMultiChannelWidget* widget = MakePage();
    widget->StripSelected(0, eBankMiddle, 0);
    Pump();

    auto check = [&](int layer) {
        SCOPED_TRACE(layer);
        ASSERT_EQ(widget->GetCurrentLayer(), layer);
        int strips = 0;
        for (int slot = 0; slot < kStripsOfMiddleBank; ++slot) {
            QQuickItem* loader = FindItem(FindItem(widget->rootObject(), "Strip" + QString::number(slot)),
                                          "InputStripLoader");
            ASSERT_NE(loader, nullptr) << slot;
            QQuickItem* strip = loader->property("item").value<QQuickItem*>();
            if (!strip)
                continue;
            ++strips;
            cChannel* channel = widget->GetChannelContainers()->at(slot)->GetChannel();
            EXPECT_EQ(strip->property("localMyChannel").value<QObject*>(), channel) << slot;
            const auto targets = strip->findChildren<cTargetHighlightBackEnd*>();
            const auto listens = strip->findChildren<cListenHighlightBackEnd*>();
            EXPECT_EQ(targets.size(), 8) << slot;
            EXPECT_EQ(listens.size(), 8) << slot;
            for (cTargetHighlightBackEnd* target : targets)
                EXPECT_EQ(target->GetChannel(), channel) << slot << " target " << int(target->GetTarget());
            for (cListenHighlightBackEnd* listen : listens)
                EXPECT_EQ(listen->GetChannel(), channel) << slot << " listen " << int(listen->GetSourcePoint());
        }
        EXPECT_GE(strips, 7);
    };
    check(0);
    ASSERT_NE(widget->GetChannelContainers()->at(2)->GetChannel(), nullptr);
    for (int layer : {1, 0, 1}) {
        widget->ReleaseUpdateThrottle();
        widget->BankSwitcherLayerPressed(eBankMiddle, UBYTE(layer));
        Pump();
        check(layer);
    }
    EXPECT_EQ(widget->GetChannelContainers()->at(7)->GetChannel(), nullptr);
}

TEST_F(MultiChannelWidgetTest, InputSlotsLoadAnInputStripWithItsChannel)
{
    FillMiddleBank(EightInputs());
    cMultiChannelWidget* widget = ShowMiddleBankPage();
    QQuickItem* root = widget->rootObject();
    ASSERT_NE(root, nullptr);
    auto stripItem = [root](int slot) -> QQuickItem* {
        QQuickItem* loader = FindItem(FindItem(root, QString("Strip%1").arg(slot)), "InputStripLoader");
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    };
    auto meters = [](QQuickItem* strip) {
        QQuickItem* row = FindItem(strip, "ChannelMeters");
        return row ? row->childItems() : QList<QQuickItem*>();
    };
    QQuickItem* pair = stripItem(0);
    QQuickItem* mono = stripItem(2);
    ASSERT_NE(pair, nullptr);
    ASSERT_NE(mono, nullptr);
    // The pair's right side shows nothing: its slot loaded no strip.
    EXPECT_EQ(stripItem(1), nullptr);
    EXPECT_EQ(pair->property("localMyChannel").value<cChannel*>(), Channel(eInputChannelStrip, 0));
    EXPECT_EQ(pair->property("stripIndex").toInt(), 0);
    EXPECT_EQ(mono->property("stripIndex").toInt(), 2);
    ASSERT_EQ(meters(pair).size(), 2);
    ASSERT_EQ(meters(mono).size(), 2);
    EXPECT_TRUE(meters(pair)[1]->isVisible());
    EXPECT_FALSE(meters(mono)[1]->isVisible());
    QQuickItem* source = FindItem(mono, "SourceText");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->property("text").toString(), widget->GetSourceStrings()[2]);
    // The mono strip's back end named its drivers after the slot.
    auto* backEnd = mono->findChild<cMultiChannelInputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->GetStripIndex(), 2);
    QQuickItem* phantom = FindItem(mono, "PhantomPowerBox");
    ASSERT_NE(phantom, nullptr);
    EXPECT_EQ(phantom->isVisible(), backEnd->GetHasPreamp());
}

} // namespace

// An input strip's back end hands its channel to the highlights it was given
// at once, on every change, nothing pumped in between; anything else in the
// list is refused with an error, and a highlight gone is passed over.
TEST_F(MultiChannelWidgetTest, AStripBackEndHandsItsChannelToItsHighlightsAloneAndAtOnce)
{
    FillMiddleBank(EightInputs());
    cMultiChannelInputStripBackEnd strip;
    cListenHighlightBackEnd listen;
    cTargetHighlightBackEnd target;
    auto gone = std::make_unique<cListenHighlightBackEnd>();
    QObject stranger;
    ExpectError("Not a highlight back end: QObject");
    ExpectError("Not a highlight back end: null");
    strip.showChannelInHighlights({&listen, &stranger, nullptr, gone.get(), &target}, Channel(eInputChannelStrip, 3));
    EXPECT_EQ(ErrorCount("Not a highlight back end"), 2);
    for (cChannel* channel : {Channel(eInputChannelStrip, 3), Channel(eInputChannelStrip, 5), (cChannel*)nullptr,
                              Channel(eInputChannelStrip, 0)}) {
        SCOPED_TRACE(channel ? channel->GetName().toStdString() : "none");
        if (channel != Channel(eInputChannelStrip, 3))
            strip.setInputChannel(channel);
        EXPECT_EQ(listen.GetChannel(), channel);
        EXPECT_EQ(target.GetChannel(), channel);
        gone.reset();
    }
}

// A name shortened without a FontMetrics to measure with is left whole, and
// the fault logged.
TEST_F(MultiChannelWidgetTest, ANameShortenedWithoutAFontIsLeftWholeWithAnError)
{
    FillMiddleBank(EightInputs());
    cMultiChannelWidget* widget = MakePage();
    QObject noFont;
    ExpectError("Name shortened without a font: null");
    ExpectError("Name shortened without a font: QObject");
    for (QObject* metrics : {(QObject*)nullptr, &noFont})
        EXPECT_EQ(widget->shortenedText(metrics, "Ip Left Overhead", "Left Overhead", 1.0), "Ip Left Overhead");
    EXPECT_EQ(ErrorCount("Name shortened without a font"), 2);
}

// A show recalled with another mixer configuration hands the surface its strip
// table before the channels take the configuration: the mains L and R become
// one stereo main on the same buses. The strip that shows the main then links
// the stereo main's trim, and the builder is left with nothing it cannot find.
TEST_F(MultiChannelWidgetTest, AStripTableComingBeforeItsConfigurationLinksTheNewConfigurationsMain)
{
    // The fixture's configuration has the two mono mains.
    const sMixerConfigurationSettings individual = WorkedExampleMixerConfiguration();
    ASSERT_FALSE(individual.mMainLRStereo);
    sMixerConfigurationSettings combined = individual;
    combined.mMainLRStereo = true;
    mHolder->NewMixerConfiguration(false);
    Pump();
    cChannel* left = Channel(eMainChannelStrip, 0);
    cChannel* right = Channel(eMainChannelStrip, 1);
    ASSERT_TRUE(left && right);
    ASSERT_FALSE(left->IsStereo());
    const auto probe = [this](const std::string& name, UWORD n) { return EngineProbe(name, n); };
    StripEngineStandIns(right, probe);
    // The bus's intermediates stay with the bus; the mono main's trim goes
    // with the configuration the rack has left.
    StripEngineStandIns(left, probe);
    const std::string monoTrim = left->GetDigitalAttenuatorName().toStdString();
    mEngine.erase(std::remove_if(mEngine.begin(), mEngine.end(),
                                 [&](const std::unique_ptr<cProbeNetObject>& p) { return p->GetObjectName() == monoTrim; }),
                  mEngine.end());
    ASSERT_EQ(gRegistryRouter->FindObjectByName(monoTrim.c_str()), nullptr);
    PanRotaryStandIns(mPeers->mSurface);
    for (const char* limit : StripStandInLimits())
        AllowError(limit);
    FillMiddleBank({{eMainChannelStrip, 1}});
    cMultiChannelWidget* widget = ShowMiddleBankPage();
    Settle(widget);
    ASSERT_NE(MixStripOf(widget->rootObject(), right), nullptr);

    const std::string stereoTrim = "Digital Attenuator, Main Channel 01 Left";
    EngineProbe(stereoTrim, 2)->SetParameter(4097, {1}, false);
    ASSERT_TRUE(StoreMixer(combined));
    FillMiddleBank({{eMainChannelStrip, 0}});
    Settle(widget);
    mHolder->NewMixerConfiguration(true);
    Pump();
    Settle(widget);

    ASSERT_TRUE(left->IsStereo());
    ASSERT_EQ(left->GetDigitalAttenuatorName().toStdString(), stereoTrim);
    cMultiChannelMixOutputStripBackEnd* strip = MixStripOf(widget->rootObject(), left);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->Get_polDriver(), nullptr);
    EXPECT_TRUE(strip->Get_polDriver()->GetValue());
    EXPECT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
}
