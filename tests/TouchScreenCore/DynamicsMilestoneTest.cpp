// The FX Unit page with FX send 1 selected, unit 1 running the dynamic EQ
// (program 28) or the four-band multiband compressor (program 29) through
// "FX Manager 01": the dynamic EQ's graph with its four bands' lines, fills
// and rings, and a drag on a ring moving that band's frequency slot; the
// multiband graph's two views with coloured bands and a band switched out
// dimmed. The captures are kept beside the binary.
#include "FXProgramScreenTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

class cDynamicsMilestoneTest : public cFXProgramScreenTest
{
protected:
    UBYTE UnitIndex() const override { return 0; }
    bool MakeScreen() const override { return false; }
    // The page with FX send 1 selected, shown; the unit's panel on it.
    cFXControlUnitBase* ShowPage()
    {
        mPage = std::make_unique<cFXUnitForm>(nullptr);
        Select(Channel(eMonoFXSendChannelStrip, 0));
        mPage->resize(cFXGUIIdentity::GetFXSize() + QSize(40, 120));
        mPage->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mPage.get()));
        LinkAll(2000);
        Tick(2);
        return mPage->GetPanel(0);
    }
    void DestroyPages() override
    {
        mPage.reset();
        cFXProgramScreenTest::DestroyPages();
    }
    // A repaint forced before the capture, kept beside the binary.
    QImage Capture(const char* file)
    {
        mPage->repaint();
        const QImage shot = mPage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString picture = QCoreApplication::applicationDirPath() + "/" + file;
        shot.save(picture);
        std::printf("FX Unit page: %s\n", qPrintable(picture));
        return shot;
    }
    // Whether a colour near the wanted one lies within r pixels of a point.
    static bool Near(const QImage& shot, QPoint at, QColor wanted, int r = 3, int tolerance = 40)
    {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (!shot.rect().contains(p))
                    continue;
                const QColor c(shot.pixel(p));
                if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) +
                        std::abs(c.blue() - wanted.blue()) <=
                    tolerance)
                    return true;
            }
        return false;
    }

    std::unique_ptr<cFXUnitForm> mPage;
};

class DynamicEQMilestoneTest : public cDynamicsMilestoneTest
{
protected:
    UWORD Program() const override { return 28; }
    UWORD NumberOfSlots() const override { return 35; }
};

class MultiBandMilestoneTest : public cDynamicsMilestoneTest
{
protected:
    UWORD Program() const override { return 29; }
    UWORD NumberOfSlots() const override { return 36; }
};

TEST_F(DynamicEQMilestoneTest, TheGraphShowsFourBandsAndADraggedRingMovesItsFrequency)
{
    using Unit = cDynamicEQ4ControlUnit;
    const UWORD freqs[4] = {21398, 32098, 41314, 50530};
    for (int n = 0; n < 4; ++n) {
        Manager()->SetParameter(UWORD(0x1002 + Unit::kWidthSlot + n), Word(UWORD(32768 + 16 * 10)), false);
        Manager()->SetParameter(UWORD(0x1002 + Unit::kFrequencySlot + n), Word(freqs[n]), false);
        Manager()->SetParameter(UWORD(0x1002 + Unit::kCutBoostSlot + n), Word(UWORD(32768 + 16 * 36)), false);
        Manager()->SetParameter(UWORD(0x1002 + Unit::kThresholdSlot + n), Word(UWORD(32768 - 16 * 12)), false);
        Manager()->SetParameter(UWORD(0x1002 + Unit::kBandInSlot + n), Word(UWORD(32768 + 16)), false);
    }
    auto* eq = dynamic_cast<cDynamicEQ4ControlUnit*>(ShowPage());
    ASSERT_NE(eq, nullptr);
    ASSERT_TRUE(eq->isVisible());
    cDynEQWidget* graph = eq->GetGraph();
    // The band meters: +6 dB of live gain on every band after the start-up.
    for (int n = 0; n < 4; ++n) {
        cQZNetMessage meter(2);
        meter.mMethod = UWORD(256 + n);
        meter.SetDataBufferSWORD(SWORD(6 * 256 - 4608), 0);
        for (int i = 0; i < 101; ++i)
            graph->GetMeterObject()->EntrypointMessage(meter);
    }
    QCoreApplication::processEvents();
    const QImage shot = Capture("FXUnitPageDynamicEQ.png");
    const QColor handles[4] = {{255, 0, 255}, {16, 176, 177}, {0, 0, 255}, {255, 0, 0}};
    const QColor curves[4] = {{130, 0, 130}, {13, 100, 100}, {0, 0, 130}, {130, 0, 0}};
    for (int n = 0; n < 4; ++n) {
        const cDynEQBand* band = graph->GetBand(n);
        ASSERT_TRUE(band->mBandIn) << n;
        EXPECT_GT(band->mStaticGain, 6.0) << n;
        const QPoint ring = graph->mapTo(mPage.get(), QPoint(int(band->mDragX) + 8, int(band->mDragY)));
        EXPECT_TRUE(Near(shot, ring, handles[n])) << "ring of band " << n;
        // The fill between +6 dB and 0 dB at the band's centre.
        const int x = int(graph->GetGraphPosFromFreq(freqs[n]));
        const QPoint fill = graph->mapTo(mPage.get(), QPoint(x + 2, int(graph->GetGraphPosFromGain(3.0))));
        EXPECT_NE(QColor(shot.pixel(fill)), QColor(0, 0, 0)) << "fill of band " << n;
        const QPoint line = graph->mapTo(mPage.get(), QPoint(x + 20, int(band->mStaticCurve[size_t(x + 20)])));
        EXPECT_TRUE(Near(shot, line, curves[n], 2, 90)) << "line of band " << n;
    }

    // The pot marks lie on the panel, not on a fill of their own.
    const QPoint marks = eq->GetBand(0).mPotMarks->mapTo(mPage.get(), QPoint(3, 3));
    EXPECT_FALSE(Near(shot, marks, QColor(50, 250, 50), 0, 60));

    // A drag on band 2's ring moves band 2's frequency slot.
    const cDynEQBand* band = graph->GetBand(2);
    const QPoint handle(int(band->mDragX), int(band->mDragY));
    Manager()->ClearReceived();
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, handle);
    QMouseEvent move(QEvent::MouseMove, handle + QPoint(40, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &move);
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, handle + QPoint(40, 0));
    Tick(2);
    const auto sent = Manager()->DataReceivedWithMethod(0x1002 + Unit::kFrequencySlot + 2);
    ASSERT_FALSE(sent.empty());
    EXPECT_GT(UWORD((sent.back()[0] << 8) | sent.back()[1]), freqs[2]);
}

TEST_F(MultiBandMilestoneTest, BothViewsShowColouredBandsAndABandSwitchedOutDims)
{
    using Unit = cMultiBCompressorControlUnit;
    const UWORD crossovers[3] = {FreqToUWORD(150), FreqToUWORD(1200), FreqToUWORD(6000)};
    for (int k = 0; k < 3; ++k)
        Manager()->SetParameter(UWORD(0x1002 + Unit::kCrossOverSlot + k), Word(crossovers[k]), false);
    for (int n = 0; n < 4; ++n) {
        Manager()->SetParameter(UWORD(0x1002 + Unit::kBandInSlot + n), Word(UWORD(n == 1 ? 32768 : 32784)), false);
        Manager()->SetParameter(UWORD(0x1002 + Unit::kThresholdSlot + n), Word(UWORD(32768 - 16 * 20)), false);
        Manager()->SetParameter(UWORD(0x1002 + Unit::kRatioSlot + n), Word(UWORD(32768 + 16 * 30)), false);
    }
    auto* mbc = dynamic_cast<cMultiBCompressorFourControlUnit*>(ShowPage());
    ASSERT_NE(mbc, nullptr);
    ASSERT_TRUE(mbc->isVisible());
    cMultiBCompWidget* graph = mbc->GetGraph();
    graph->GetCrossOverView()->repaint();
    const QImage shot = Capture("FXUnitPageMultiBandFour.png");
    cMultiBCompCrossOverWidget* crossOver = graph->GetCrossOverView();
    const int n = graph->GetGridSize();
    auto column = [&](double hertz) { return int(cMultiBCompWidget::GetGraphPosFromFreq(FreqToUWORD(hertz), n)); };
    auto inCrossOver = [&](double hertz) {
        return QColor(shot.pixel(crossOver->mapTo(mPage.get(), QPoint(column(hertz), crossOver->height() - 3))));
    };
    // Band 0 (magenta) at 40 Hz, band 2 (blue) at 2.5 kHz, band 3 (red) at 15 kHz.
    const QColor low = inCrossOver(40);
    EXPECT_GT(low.red(), low.green() + 30);
    EXPECT_GT(low.blue(), low.green() + 30);
    const QColor high = inCrossOver(2500);
    EXPECT_GT(high.blue(), high.red() + 30);
    const QColor top = inCrossOver(15000);
    EXPECT_GT(top.red(), top.blue() + 30);
    // Band 1, switched out, is grey at 400 Hz, and its panel is dimmed.
    const QColor out = inCrossOver(400);
    EXPECT_LT(std::abs(out.red() - out.green()) + std::abs(out.green() - out.blue()), 20) << "grey";
    EXPECT_TRUE(mbc->GetBand(1).mFade->isVisible());
    EXPECT_FALSE(mbc->GetBand(0).mFade->isVisible());
    // The shade dims the panel beneath it rather than hiding it under a fill.
    const QPoint shaded = mbc->GetBand(1).mFade->mapTo(mPage.get(), QPoint(60, 40));
    EXPECT_FALSE(Near(shot, shaded, QColor(50, 250, 50), 0, 60));
    EXPECT_FALSE(Near(shot, shaded, QColor(0, 100, 0), 0, 60));
    // The overall view's static curve in yellow.
    cMultiBCompOverallGainCurveWidget* overall = graph->GetOverallView();
    const int x = column(3000);
    const QPoint curve = overall->mapTo(mPage.get(), QPoint(x, int(overall->GetStaticCurve()[size_t(x)])));
    EXPECT_TRUE(Near(shot, curve, QColor(200, 200, 0), 2, 90));
}

} // namespace
