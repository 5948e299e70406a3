// The EQ graphs built on the parametric graph: the labelled graph and its
// fading band labels, the graph over RTA bars, and the single-band graph
// with its driver. Timers are fired by hand, never waited for.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/CompactValueWidget.h"
#include "KRX/KRXQtGUIComponents/GainFreqValueWidgetPair.h"
#include "KRX/KRXQtGUIComponents/LabelledPEQWidget.h"
#include "KRX/KRXQtGUIComponents/PEQBand.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/PEQWithRTAWidget.h"
#include "KRX/KRXQtGUIComponents/RTAMeter.h"
#include "KRX/KRXQtGUIComponents/SelectedChannelSource.h"
#include "KRX/KRXQtGUIComponents/SinglePEQWidget.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "support/NetObjectFixture.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QResizeEvent>
#include <QApplication>
#include <QPainter>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

class cChannel;

namespace {

using tBytes = std::vector<UBYTE>;

// Stands for the manager holder: announces channel changes.
class cChannelAnnouncer : public QObject
{
    Q_OBJECT
signals:
    void ChannelChanged(cChannel* channel);
};

class PEQGraphViewsTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mGraphics.Use(1.0);
        cSelectedChannelSource::SetSource(&mAnnouncer);
    }
    void TearDown() override
    {
        cSelectedChannelSource::SetSource(nullptr);
        cNetObjectFixture::TearDown();
        mGraphics.TakeDown();
        cScreenScaling::ResetForTests();
    }
    void DestroyObjects() override
    {
        mLabelled.reset();
        mSingle.reset();
        mRTA.reset();
        cNetObjectFixture::DestroyObjects();
    }
    cLabelledPEQWidget* Labelled(QSize size = QSize(400, 120))
    {
        mLabelled = std::make_unique<cLabelledPEQWidget>();
        mLabelled->resize(size);
        mLabelled->Init("South PEQ", 31, PEQ_MODE_FOUR_BANDS);
        Settle();
        return mLabelled.get();
    }
    // Delivers queued network messages and queued slot calls.
    void Settle()
    {
        Pump();
        QCoreApplication::processEvents();
        Pump();
    }
    static double EndValue(const QPropertyAnimation* a) { return a->endValue().toDouble(); }
    static bool FadingIn(const QPropertyAnimation* a)
    {
        return a->state() == QAbstractAnimation::Running && EndValue(a) == 1.0 && a->duration() == 500;
    }

    cChannelAnnouncer mAnnouncer;
    std::unique_ptr<cLabelledPEQWidget> mLabelled;
    std::unique_ptr<cSinglePEQWidget> mSingle;
    std::unique_ptr<cPEQWithRTAWidget> mRTA;
    cGraphicsScale mGraphics;
};

TEST_F(PEQGraphViewsTest, TheLabelledGraphIsDisplayOnlyWithAPairOfLabelsPerBand)
{
    cLabelledPEQWidget* graph = Labelled();
    EXPECT_FALSE(graph->isEnabled());
    ASSERT_EQ(graph->GetValuePairs().size(), 4);
    for (int band = 0; band < 4; ++band) {
        const cGainFreqValueWidgetPair* pair = graph->GetValuePairs()[band];
        EXPECT_EQ(pair->GetBand(), band);
        EXPECT_EQ(pair->GetLabelColour(), graph->GetPEQBand(band)->GetColour().lighter(80));
        EXPECT_EQ(pair->GetFreqLabel()->parentWidget(), graph);
        EXPECT_TRUE(pair->GetFreqLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(pair->GetFreqLabelDriver()->GetControllerRangeLower(), 10699);
        EXPECT_EQ(pair->GetFreqLabelDriver()->GetControllerRangeUpper(), 56622);
        EXPECT_EQ(pair->GetGainLabelDriver()->GetControllerRangeLower(), 0x7100);
        EXPECT_EQ(pair->GetGainLabelDriver()->GetControllerRangeUpper(), 0x8F00);
        EXPECT_EQ(pair->GetFreqHideTimer()->interval(), 2000);
        EXPECT_TRUE(pair->GetFreqHideTimer()->isSingleShot());
    }
    EXPECT_STREQ(graph->GetValuePairs()[2]->GetFreqLabelDriver()->GetAudioObject()->GetObjectName(),
                 "South PEQ_Freq_Value 2");
    EXPECT_STREQ(graph->GetValuePairs()[3]->GetGainLabelDriver()->GetAudioObject()->GetObjectName(),
                 "South PEQ_Gain_Value 3");
    EXPECT_EQ(graph->GetInhibitTimer()->interval(), 200);

    // The labels follow the band parameters of the channel's object, one way.
    cProbeNetObject* selector = Probe("Channel Selector", 0x1000);
    AllowError("UpdateNewObject needs overloading"); // the stand-in has no values to give
    graph->Link("Channel Selector", 0);
    LinkAll();
    EXPECT_EQ(selector->GetNumberOfInformListItems(4136 + 5), 1);
    EXPECT_EQ(selector->GetNumberOfInformListItems(4137 + 5 * 3), 1);
    graph->Link("Channel Selector", 1);
    LinkAll();
    EXPECT_EQ(selector->GetNumberOfInformListItems(4136 + 5), 0);

    ExpectError("Trying to setup Again on a previously set up cParametricWidget!");
    graph->Init("Again", 31, PEQ_MODE_SIDECHAIN_HPF);
    EXPECT_EQ(graph->GetValuePairs().size(), 4);
}

TEST_F(PEQGraphViewsTest, LabelsFadeInOnAChangeOutTwoSecondsLaterAndStayHiddenJustAfterAChannelChange)
{
    cLabelledPEQWidget* graph = Labelled();
    cGainFreqValueWidgetPair* pair = graph->GetValuePairs()[1];
    // Init announced "no channel": everything is held back for 200 ms.
    EXPECT_TRUE(pair->IsInhibited());
    EXPECT_TRUE(graph->GetInhibitTimer()->isActive());
    graph->SetFreq(1, 30000);
    graph->SetGain(1, 3 * 256);
    Settle();
    EXPECT_EQ(pair->GetLastFreq(), 30000);
    EXPECT_EQ(pair->GetLastGain(), 3 * 256);
    EXPECT_FALSE(FadingIn(pair->GetFreqAnimation()));
    EXPECT_FALSE(pair->GetFreqHideTimer()->isActive());

    emit graph->GetInhibitTimer()->timeout({});
    EXPECT_FALSE(pair->IsInhibited());
    graph->SetFreq(1, 31000);
    Settle();
    EXPECT_TRUE(FadingIn(pair->GetFreqAnimation()));
    EXPECT_TRUE(pair->GetFreqHideTimer()->isActive());
    EXPECT_FALSE(pair->GetGainHideTimer()->isActive()); // the gain did not change

    // The same value again restarts nothing.
    pair->GetFreqHideTimer()->stop();
    graph->SetFreq(1, 31000);
    Settle();
    EXPECT_FALSE(pair->GetFreqHideTimer()->isActive());

    // Two seconds on: fading out over a second.
    pair->HideFrequencyValue();
    EXPECT_EQ(pair->GetFreqAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(pair->GetFreqAnimation()->startValue().toDouble(), 1.0);
    EXPECT_EQ(EndValue(pair->GetFreqAnimation()), 0.0);
    EXPECT_EQ(pair->GetFreqAnimation()->duration(), 1000);

    // A channel change hides both at once and holds them back again.
    graph->SetGain(1, 4 * 256);
    Settle();
    EXPECT_TRUE(pair->GetGainHideTimer()->isActive());
    emit mAnnouncer.ChannelChanged(nullptr);
    EXPECT_TRUE(pair->IsInhibited());
    EXPECT_FALSE(pair->GetGainHideTimer()->isActive());
    EXPECT_EQ(EndValue(pair->GetGainAnimation()), 0.0);
    EXPECT_EQ(pair->GetGainAnimation()->duration(), 1);
    EXPECT_TRUE(graph->GetInhibitTimer()->isActive());
}

TEST_F(PEQGraphViewsTest, GainAndFrequencyLabelsKeepToOppositeSidesAndInsideTheGraph)
{
    cLabelledPEQWidget* graph = Labelled(QSize(400, 120));
    cGainFreqValueWidgetPair* pair = graph->GetValuePairs()[0];
    const QWidget* freq = pair->GetFreqLabel();
    const QWidget* gain = pair->GetGainLabel();
    const QSize f = pair->GetFreqLabel()->minimumSize();
    const QSize g = pair->GetGainLabel()->minimumSize();
    ASSERT_GT(f.width(), 0);
    const float y0 = graph->GetGraph()->YOrigin();
    graph->SetFreq(0, 18000);
    graph->SetGain(0, -3 * 256);
    Settle();
    const int point = int(graph->GetGraph()->GetGraphPosFromGain(-3.0));
    EXPECT_EQ(gain->geometry().top(), point + 1); // below the point
    EXPECT_EQ(gain->height(), g.height() + 4);
    EXPECT_EQ(freq->geometry().bottom(), int(y0 - 1)); // above the 0 dB line
    EXPECT_EQ(freq->height(), f.height() + 4);
    EXPECT_EQ(pair->GetGainSide(), -1);

    graph->SetGain(0, 3 * 256);
    Settle();
    EXPECT_EQ(gain->geometry().bottom(), int(graph->GetGraph()->GetGraphPosFromGain(3.0)) - 1); // above
    EXPECT_EQ(freq->geometry().top(), int(y0 + 1)); // below the line now
    EXPECT_EQ(pair->GetGainSide(), 1);
    // A flat band counts as a cut: its gain label below, the frequency above.
    graph->SetGain(0, 0);
    Settle();
    EXPECT_EQ(gain->geometry().top(), int(graph->GetGraph()->GetGraphPosFromGain(0.0)) + 1);
    EXPECT_EQ(freq->geometry().bottom(), int(y0 - 1));
    EXPECT_EQ(pair->GetGainSide(), -1);
    graph->SetGain(0, 3 * 256);
    Settle();

    // Pinned inside the graph at both ends.
    graph->SetFreq(0, 10699);
    Settle();
    EXPECT_EQ(freq->geometry().left(), 2);
    EXPECT_EQ(freq->geometry().right(), f.width() + 5);
    EXPECT_EQ(gain->geometry().left(), 4);
    graph->SetFreq(3, 56621);
    Settle();
    EXPECT_EQ(graph->GetValuePairs()[3]->GetFreqLabel()->geometry().right(), 400 - 3);
    EXPECT_EQ(graph->GetValuePairs()[3]->GetGainLabel()->geometry().right(), 400 - 5);
    // High above the graph the gain label stays on row 1.
    graph->SetGain(3, 15 * 256);
    Settle();
    EXPECT_GE(graph->GetValuePairs()[3]->GetGainLabel()->geometry().top(), 1);

    // A pass filter has no gain: its label goes and the frequency sits above the line.
    graph->SetEQType(0, cPEQBand::HIGH_PASS);
    Settle();
    EXPECT_TRUE(gain->isHidden());
    EXPECT_EQ(freq->geometry().bottom(), int(y0 - 1));
    graph->SetEQType(0, cPEQBand::BELL);
    Settle();
    EXPECT_FALSE(gain->isHidden());
}

TEST_F(PEQGraphViewsTest, TheRTALayerPlacesItsBarsAndDrawsLevelsWhenDirty)
{
    mRTA = std::make_unique<cPEQWithRTAWidget>();
    mRTA->resize(400, 102);
    mRTA->Init("Bench", 31, PEQ_MODE_FOUR_BANDS);
    QResizeEvent resize(QSize(400, 102), QSize());
    QApplication::sendEvent(mRTA.get(), &resize);
    ASSERT_EQ(mRTA->GetMeters().size(), 31);
    EXPECT_FLOAT_EQ(mRTA->GetMeterScale(), 102 / 10240.0f);
    const cRTAMeter* first = mRTA->GetMeters()[0];
    const double x0 = std::floor(mRTA->GetGraph()->GetGraphPosFromFreq(FreqToUWORD(20.5)));
    EXPECT_EQ(first->GetRect(), QRectF(x0 - 2, 0, 4, 102 - 16));
    ASSERT_NE(mRTA->GetDriver(), nullptr);
    EXPECT_STREQ(mRTA->GetDriver()->GetObjectName(), "Bench RTA Widget Driver");

    // A level from the network thread is stored; the bar moves on the next paint.
    cProbeNetObject* source = Probe("RTA Source");
    Send(source, mRTA->GetDriver(), UWORD(0x1000 + 3 + 10), Word(0));
    EXPECT_EQ(mRTA->GetMeters()[10]->GetValue(), 0);
    EXPECT_TRUE(mRTA->GetMeters()[10]->IsDirty());
    mRTA->grab();
    EXPECT_FALSE(mRTA->GetMeters()[10]->IsDirty());
    EXPECT_NEAR(mRTA->GetMeters()[10]->GetRect().top(), 102 - 9728 * 102 / 10240.0, 0.01); // about row 5
    // The same level again is no change.
    mRTA->NewMeterValue(10, 0);
    EXPECT_FALSE(mRTA->GetMeters()[10]->IsDirty());
    // Below the floor the bar is empty; an unknown bar is refused.
    mRTA->NewMeterValue(11, -20000);
    ExpectError("RTA meter 31 out of range");
    mRTA->NewMeterValue(31, 0);
    QCoreApplication::processEvents();
    const QImage frame = mRTA->grab().toImage();
    EXPECT_EQ(mRTA->GetMeters()[11]->GetRect().top(), 102 - 16);
    const QRectF bar = mRTA->GetMeters()[10]->GetRect();
    const QColor inside(frame.pixel(int(bar.center().x()), 60));
    EXPECT_GT(inside.red(), 150);
    EXPECT_LT(inside.green(), 80);
}

TEST_F(PEQGraphViewsTest, TheSingleBandGraphShowsItsBandOnItsOwnRange)
{
    const struct {
        int mMode;
        bool mFullRange;
        UBYTE mIndex;
        UBYTE mFirstType;
        QColor mColour;
        UWORD mMin, mMax;
    } cases[] = {
        {10, false, 1, 0, QColor(50, 190, 190), 14420, 36707},
        {11, false, 2, 0, QColor(50, 100, 190), 32098, 54709},
        {12, false, 3, 2, QColor(250, 60, 60), 41314, 56622},
        {9, false, 0, 1, QColor(192, 70, 255), 10699, 26007},
        {11, true, 2, 0, QColor(50, 100, 190), 10699, 56622},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mMode);
        mSingle = std::make_unique<cSinglePEQWidget>();
        mSingle->resize(150, 80);
        mSingle->Init("South Band", ePEQModes(c.mMode), c.mFullRange);
        EXPECT_FALSE(mSingle->isEnabled());
        EXPECT_EQ(mSingle->GetBandIndex(), c.mIndex);
        EXPECT_EQ(mSingle->GetEQType(), c.mFirstType);
        EXPECT_EQ(mSingle->GetBand()->GetColour(), c.mColour);
        EXPECT_EQ(mSingle->GetFreqRangeMin(), c.mMin);
        EXPECT_EQ(mSingle->GetFreqRangeMax(), c.mMax);
        EXPECT_EQ(mSingle->GetGraph()->GetMinFreqCode(), c.mMin);
        EXPECT_EQ(mSingle->GetGraph()->GetMaxFreqCode(), c.mMax);
        EXPECT_EQ(mSingle->GetGraph()->GetTopGain(), 20);
        EXPECT_EQ(mSingle->GetDriver()->GetNumberOfParameters(), 14);
        EXPECT_EQ(mSingle->objectName(), "South Band");
        mSingle.reset();
    }

    // Mode 11 shows 500 Hz to 15 kHz: 1 kHz lies near the left third.
    mSingle = std::make_unique<cSinglePEQWidget>();
    mSingle->resize(150, 80);
    mSingle->Init("South Band", ePEQModes(11), false);
    const float x = mSingle->GetGraph()->GetGraphPosFromFreq(FreqToUWORD(1000));
    EXPECT_NEAR(x / 150, 0.2, 0.05);
    ExpectError("Trying to setup Again on a previously set up cSinglePEQWidget!");
    mSingle->Init("Again", ePEQModes(10), false);
    EXPECT_EQ(mSingle->GetBandIndex(), 2);

    // Drawn: the white 0 dB line and the band in its darkened colour.
    mSingle->SetFreq(40000);
    mSingle->SetQ(0x0400);
    mSingle->SetGain(12 * 256);
    const QImage frame = mSingle->grab().toImage();
    const int y0 = int(mSingle->GetGraph()->GetGraphPosFromGain(0));
    EXPECT_EQ(QColor(frame.pixel(20, y0)), QColor(255, 255, 255));
    const int peak = int(mSingle->GetGraph()->GetGraphPosFromFreq(40000));
    const QColor fill(frame.pixel(peak, y0 - 8));
    const QColor darkened = cDrawingUtility::TransformColour(QColor(50, 100, 190), 0, 0, -60, 0);
    EXPECT_NEAR(fill.red(), darkened.red(), 2);
    EXPECT_NEAR(fill.green(), darkened.green(), 2);
    EXPECT_NEAR(fill.blue(), darkened.blue(), 2);
}

TEST_F(PEQGraphViewsTest, TheSingleBandDriverCarriesOneBandAndQueuesItsRange)
{
    mSingle = std::make_unique<cSinglePEQWidget>();
    mSingle->resize(150, 80);
    cProbeNetObject* engine = Probe("Band Engine", 0x1000);
    for (UWORD m = 4096; m < 4110; ++m)
        CreateAssignmentsUtility("South Band", m, "Band Engine", m, false, 0, 0);
    mSingle->Init("South Band", ePEQModes(10), false);
    LinkAll();
    cSinglePEQWidgetDriver* driver = mSingle->GetDriver();
    auto sent = [engine] {
        std::vector<std::pair<UWORD, tBytes>> out;
        for (const cQZNetMessage& m : Params(engine))
            out.emplace_back(m.mMethod, cProbeNetObject::Bytes(m));
        return out;
    };
    driver->ReSend();
    Pump();
    EXPECT_EQ(sent(), (std::vector<std::pair<UWORD, tBytes>>{{UWORD(4102), Word(0x8000)},
                                                              {UWORD(4103), Word(0)},
                                                              {UWORD(4104), Word(0)},
                                                              {UWORD(4108), tBytes{0x38, 0x54, 0x8F, 0x63}}}));
    engine->ClearReceived();

    Send(engine, driver, 4102, Word(0x8000 + 512));
    Send(engine, driver, 4103, Word(30000));
    Send(engine, driver, 4104, Word(0x0800));
    Send(engine, driver, 4105, {0});
    Send(engine, driver, 4107, {1});
    Send(engine, driver, 4099, {1});
    EXPECT_EQ(mSingle->GetGraphGain(), 512);
    EXPECT_EQ(mSingle->GetGraphFreq(), 30000);
    EXPECT_EQ(mSingle->GetGraphQ(), 0x0800);
    EXPECT_EQ(mSingle->GetBandBypass(), 1);
    EXPECT_TRUE(mSingle->IsBypassed());
    Tick(2);
    EXPECT_TRUE(sent().empty());

    // The range is applied on the GUI thread (posted there, then delivered):
    // axis, handle range and labels.
    Send(engine, driver, 4108, {0x30, 0x00, 0x90, 0x00});
    Settle();
    EXPECT_EQ(mSingle->GetGraph()->GetMinFreqCode(), 0x3000);
    EXPECT_EQ(mSingle->GetFreqRangeMax(), 0x9000);
    EXPECT_EQ(mSingle->GetLabels()->GetLastFreq(), 30000);

    // What changes on the widget goes out on the next tick, band bypass too.
    mSingle->SetBandBypass(0);
    mSingle->GetBand()->StoreWidth(0x0900);
    Tick();
    EXPECT_EQ(sent(), (std::vector<std::pair<UWORD, tBytes>>{{UWORD(4104), Word(0x0900)}, {UWORD(4107), tBytes{0}}}));

    ExpectError("PEQ Graph Driver ConstQ. Handling NYI");
    Send(engine, driver, 4106, {1});
    ExpectError("PEQ Graph Driver QRanges. Handling NYI");
    Send(engine, driver, 4109, {1});
    ExpectError("Needed: 4");
    Send(engine, driver, 4108, {1, 2});
    ExpectError("Needed: 2");
    Send(engine, driver, 4102, {1});
    EXPECT_EQ(mSingle->GetGraphGain(), 512);
    ExpectError("EQ type 6 out of range, drawn as a bell");
    Send(engine, driver, 4105, {6});
    Send(engine, driver, 4105, {0});

    // A bypassed band is drawn as a bypassed graph is, unlike a live one.
    const auto drawn = [&](UBYTE graphBypass, UBYTE bandBypass) {
        Send(engine, driver, 4099, {graphBypass});
        Send(engine, driver, 4107, {bandBypass});
        Settle();
        return mSingle->grab().toImage();
    };
    const QImage bandOff = drawn(0, 1);
    EXPECT_EQ(bandOff, drawn(1, 0));
    EXPECT_NE(bandOff, drawn(0, 0));
    Send(engine, driver, 4107, {0});
    Tick(2);

    // The driver is ticked only when the band writes a value it sends: each
    // such write goes out on the next tick alone, and nothing after it.
    EXPECT_TRUE(driver->IsTickedOnlyWhenMarked());
    struct sCase {
        const char* mWhat;
        std::function<void()> mChange;
        std::vector<std::pair<UWORD, tBytes>> mSent;
    };
    const sCase cases[] = {
        {"gain", [&] { mSingle->SetGain(768); }, {{UWORD(4102), Word(GainToUWORD(768))}}},
        {"frequency", [&] { mSingle->SetFreq(31000); }, {{UWORD(4103), Word(31000)}}},
        {"width", [&] { mSingle->SetQ(0x0A00); }, {{UWORD(4104), Word(0x0A00)}}},
        {"type", [&] { mSingle->SetEQType(1); }, {{UWORD(4105), tBytes{1}}}},
        {"band bypass", [&] { mSingle->SetBandBypass(1); }, {{UWORD(4107), tBytes{1}}}},
        {"nothing", [] {}, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        engine->ClearReceived();
        c.mChange();
        Tick();
        EXPECT_EQ(sent(), c.mSent);
        engine->ClearReceived();
        Tick(2);
        EXPECT_TRUE(sent().empty());
    }
}

} // namespace

#include "PEQGraphViewsTest.moc"
