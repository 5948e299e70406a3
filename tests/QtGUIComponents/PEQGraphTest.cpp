// The parametric EQ graph fed by its net object: engine values reach the
// bands and are computed on the next tick only, user drags go back to the
// engine, the drawing flags choose what goes into the strip, and a real frame
// on the test display shows the white 0 dB line and the yellow combined curve.
#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"
#include "QtGUIComponents/qml/PEQQmlRegistration.h"

#include "KTS-Standards/ValueEncodings.h"
#include "support/NetObjectFixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QTimer>

namespace {

// Fixture that joins a graph to a simulated engine. Values sent from mEngine reach the net object
// and through it the bands; what the net object sends out is read back from mEngine. Tests compute
// by calling InternalActionTick() themselves.
class PEQGraphTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // The QML types must be registered before a component importing QZQml is loaded, as the
        // derived fixture does.
        RegisterPEQQmlTypes();
        mEngine = Probe("Engine PEQ", 40);
    }
    // Call this after setQMLPEQObjectAndStart(), which starts the timer. It stops only what is
    // pending now; a later change to a band or the graph can start the tick again.
    void StopTicks(cPEQQmlBackEnd& graph)
    {
        for (QTimer* timer : graph.findChildren<QTimer*>())
            timer->stop();
    }
    static std::vector<UBYTE> Byte(UBYTE value) { return {value}; }
    // Counts the strip's vertices of one premultiplied colour.
    static int CountColour(const cPEQQmlBackEnd::tStrip& strip, int r, int g, int b, int a)
    {
        int n = 0;
        // All four channels must match, so the faded edge vertices of a line, whose alpha is 0,
        // are not counted as its colour.
        for (const auto& v : strip)
            n += (v.r == r && v.g == g && v.b == b && v.a == a) ? 1 : 0;
        return n;
    }

    cProbeNetObject* mEngine = nullptr;
};

TEST_F(PEQGraphTest, EngineValuesReachTheBandsOnTheTickAndDragsGoBack)
{
    cPEQNetObject peq(nullptr, "Graph PEQ", 2);
    cPEQQmlBackEnd graph;
    cPEQQmlBand low, bell;
    graph.AppendBand(&low);
    graph.AppendBand(&bell);
    graph.setQMLPEQObjectAndStart(nullptr);
    StopTicks(graph);
    graph.setDriver(&peq);
    EXPECT_TRUE(low.IsDirty()) << "setting a driver marks every band through its type";

    Listen("Graph PEQ", mEngine, 4097, 16);
    // Two bands: gain 4097, frequency 4099, width 4101, type 4103.
    Send(mEngine, &peq, 4097 + 1, Word(GainToUWORD(1536)));
    // Each of these parameters has a block with one method per band, so + 1 addresses the second
    // band appended, bell: 4099 + 1 = 4100 is its frequency.
    Send(mEngine, &peq, 4099 + 1, Word(FreqToUWORD(1000)));
    Send(mEngine, &peq, 4101 + 1, Word(0x0A00));
    // No offset here: this is the type of band 0, low.
    Send(mEngine, &peq, 4103, Byte(cPEQQmlBand::LFSHELF));
    // One parameter carries two words, high byte first: 0x29CB as the lower and 0xDD2E as the
    // upper frequency code.
    Send(mEngine, &peq, 4107 + 1, {0x29, 0xCB, 0xDD, 0x2E}); // 20 Hz to 20 kHz
    // Values are stored on arrival while the response stays empty, so a burst of parameters costs
    // a single computation on the tick.
    EXPECT_EQ(bell.Gain(), 1536);
    EXPECT_EQ(low.GetType(), cPEQQmlBand::LFSHELF);
    EXPECT_TRUE(bell.Response().empty()) << "nothing is computed before the tick";

    graph.InternalActionTick();
    EXPECT_FALSE(bell.IsDirty());
    ASSERT_EQ(bell.Response().size(), 650u);
    EXPECT_NEAR(*std::max_element(bell.Response().begin(), bell.Response().end()), 6.0, 0.01);

    // A drag of the bell goes out as frequency and gain of band 1, once each.
    mEngine->ClearReceived();
    bell.setDragPos(100, int(graph.YOfGain(-3.0)));
    Pump();
    auto sent = Params(mEngine);
    // Exactly two messages, frequency before gain: 4099 + 1 and then 4097 + 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, 4100);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(0), graph.FrequencyCodeAtColumn(100));
    EXPECT_EQ(sent[1].mMethod, 4098);
    // -3 dB is -3 · 256 = -768. The row was cut to a whole pixel, worth up to 256 / 8.125, about
    // 31.5 steps.
    EXPECT_NEAR(UWORDToGain(sent[1].GetDataBufferUWORD(0)), -768, 32);

    // A band index from the driver at or past the band count is refused, for
    // every value; the first index past the bands as much as a far one.
    ExpectError("Band index out of range");
    const GAIN bellGain = bell.Gain();
    for (uint index : {2u, 5u}) {
        graph.SetBandGain(index, 100);
        graph.SetBandFreq(index, FreqToUWORD(1000));
        graph.SetBandWidth(index, 0x0A00);
        graph.SetBandFreqRange(index, 0x29CB, 0xDD2E);
        graph.SetBandType(index, cPEQQmlBand::LFSHELF);
        graph.SetBypass(index, true);
    }
    // Six setters for two indices make 12 errors.
    EXPECT_EQ(ErrorCount("Band index out of range"), 12);
    EXPECT_EQ(ErrorCount("Band index out of range 2"), 3) << "gain, frequency and type name the index";
    EXPECT_EQ(bell.Gain(), bellGain);
    EXPECT_FALSE(bell.bypassed());
    // QML asking the band list past its end gets no band.
    QQmlListProperty<cPEQQmlBandBase> bands = graph.bandList();
    // Called the way the QML engine does it, through the list property's function pointers, which
    // take the property itself as argument.
    EXPECT_EQ(bands.count(&bands), 2);
    EXPECT_EQ(bands.at(&bands, 1), &bell);
    EXPECT_EQ(bands.at(&bands, 2), nullptr);
    // Locals go in reverse order: the bands first, then the graph, then the net object. Detaching
    // the driver here, while all of them are alive, keeps the net object from being tied to a
    // graph whose bands are gone.
    graph.setDriver(nullptr);
}

TEST_F(PEQGraphTest, DrawingFlagsChooseWhatGoesIntoTheStrip)
{
    cPEQQmlBackEnd graph;
    graph.setSize(QSizeF(649, 325));
    cPEQQmlBand band, bypassed;
    // band keeps its default colours, the greens counted below. The other band gets a blue line
    // colour, so its handle can be told from its gray curve.
    band.SetGain(static_cast<UWORD>(6 * 256));
    band.SetFrequency(FreqToUWORD(1000));
    bypassed.SetFrequency(FreqToUWORD(5000));
    bypassed.SetGain(static_cast<UWORD>(-6 * 256));
    bypassed.setBandLineColor(QColor(0, 0, 255, 255));
    bypassed.SetBypassed(true);
    graph.AppendBand(&band);
    graph.AppendBand(&bypassed);
    graph.setCombinedColor(QColor(255, 255, 0, 255));
    // Strip colours are premultiplied, so this one is counted below as (128, 128, 0, 128): 255 ·
    // 128 / 255 = 128.
    graph.setCombinedFillColor(QColor(255, 255, 0, 128));
    graph.setGrayLineColor(QColor(128, 128, 128, 255));
    graph.setGrayFillColor(QColor(128, 128, 128, 128));
    graph.setQMLPEQObjectAndStart(nullptr);
    StopTicks(graph);
    graph.InternalActionTick();

    // BuildStrip() works on the curves of the last tick but reads the drawing flags when called,
    // so the flag changes below need no further tick.
    auto strip = graph.BuildStrip();
    EXPECT_GT(CountColour(strip, 255, 255, 255, 255), 0) << "white 0 dB line";
    EXPECT_GT(CountColour(strip, 0, 255, 0, 255), 0) << "band line";
    EXPECT_GT(CountColour(strip, 0, 127, 0, 127), 0) << "band fill";
    EXPECT_GT(CountColour(strip, 128, 128, 128, 255), 0) << "bypassed band in gray";
    EXPECT_GT(CountColour(strip, 0, 0, 255, 255), 0) << "its handle keeps its own colour";
    EXPECT_GT(CountColour(strip, 255, 255, 0, 255), 0) << "combined line";
    EXPECT_EQ(CountColour(strip, 128, 128, 0, 128), 0) << "combined fill only without band fills";
    // Line edges and handles extend around their points, so whatever would cross the border has to
    // be clipped to the 649 × 325 area.
    for (const auto& v : strip) {
        ASSERT_GE(v.x, 0.f);
        ASSERT_LE(v.x, 649.f);
        ASSERT_GE(v.y, 0.f);
        ASSERT_LE(v.y, 325.f);
    }

    graph.setFillCurves(false);
    strip = graph.BuildStrip();
    EXPECT_EQ(CountColour(strip, 0, 127, 0, 127), 0);
    // Without band fills the bypassed band's gray line is gone too, and the combined curve
    // receives the fill instead.
    EXPECT_EQ(CountColour(strip, 128, 128, 128, 255), 0);
    EXPECT_GT(CountColour(strip, 128, 128, 0, 128), 0);
    EXPECT_GT(CountColour(strip, 255, 255, 255, 255), 0);

    graph.setOverviewMode(true);
    // A handle has its band's line colour, as the blue one above shows, so handles are hidden as
    // well before green is expected to be absent.
    graph.setShowDragHandles(false);
    strip = graph.BuildStrip();
    EXPECT_EQ(CountColour(strip, 255, 255, 255, 255), 0);
    EXPECT_EQ(CountColour(strip, 0, 255, 0, 255), 0);
    EXPECT_GT(CountColour(strip, 128, 128, 0, 128), 0);
}

// updatePaintNode() is protected in QQuickItem. The using declaration makes it public, so the test
// can take the part of the render loop without a window.
class cPEQPaintProbe : public cPEQQmlBackEnd
{
public:
    using cPEQQmlBackEnd::updatePaintNode;
};

TEST_F(PEQGraphTest, PaintNodeIsRebuiltOnlyWhenSizeChangesAreAllowed)
{
    cPEQPaintProbe graph;
    graph.setSize(QSizeF(649, 325));
    cPEQQmlBand band;
    band.SetFrequency(FreqToUWORD(1000));
    band.SetGain(static_cast<UWORD>(6 * 256));
    graph.AppendBand(&band);
    graph.setQMLPEQObjectAndStart(nullptr);
    StopTicks(graph);
    graph.InternalActionTick();

    // With no old node a new one is created, and it belongs to the caller. The later calls pass
    // the same node in and must return it, so the unique_ptr stays its one owner.
    std::unique_ptr<QSGNode> node(graph.updatePaintNode(nullptr, nullptr));
    auto* geometryNode = dynamic_cast<QSGGeometryNode*>(node.get());
    ASSERT_NE(geometryNode, nullptr);
    const int first = geometryNode->geometry()->vertexCount();
    EXPECT_EQ(first, static_cast<int>(graph.BuildStrip().size()));
    EXPECT_EQ(geometryNode->geometry()->drawingMode(), static_cast<unsigned>(QSGGeometry::DrawTriangleStrip));

    // A narrower band changes the curve; without size changes the old geometry stays.
    band.SetWidth(0x1800);
    // Handles are part of the strip, so hiding them changes the vertex count along with the curve.
    graph.setShowDragHandles(false);
    graph.InternalActionTick();
    const int changed = static_cast<int>(graph.BuildStrip().size());
    // Ends the test if the counts agree, because vertexCount() could then not tell old geometry
    // from new.
    ASSERT_NE(changed, first);
    EXPECT_EQ(graph.updatePaintNode(node.get(), nullptr), node.get());
    EXPECT_EQ(geometryNode->geometry()->vertexCount(), first);
    // The strip is the same as before this line; the permission alone lets the next call take over
    // its new vertex count.
    graph.setAllowSizeChanges(true);
    EXPECT_EQ(graph.updatePaintNode(node.get(), nullptr), node.get());
    EXPECT_EQ(geometryNode->geometry()->vertexCount(), changed);

    // A node without geometry is reported and handed back, so the renderer still gets the node it
    // passed in.
    QSGNode plain;
    ExpectError("Could not get geometry node");
    EXPECT_EQ(graph.updatePaintNode(&plain, nullptr), &plain);
}

TEST_F(PEQGraphTest, ScaleSignalsGoOutOnceOnTheNextTick)
{
    cPEQQmlBackEnd graph;
    graph.setQMLPEQObjectAndStart(nullptr);
    StopTicks(graph);
    // The counters are connected after the start, so signals sent during it are not counted. Of
    // the two ticks that follow, the second must add nothing.
    int major = 0, texts = 0, zero = 0;
    QObject::connect(&graph, &cPEQQmlBackEnd::svgPathDataScaleMajorChanged, [&] { ++major; });
    QObject::connect(&graph, &cPEQQmlBackEnd::scaleTextListChanged, [&] { ++texts; });
    QObject::connect(&graph, &cPEQQmlBackEnd::zeroYPosChanged, [&] { ++zero; });
    graph.InternalActionTick();
    graph.InternalActionTick();
    EXPECT_EQ(major, 1);
    EXPECT_EQ(zero, 1);
    const int textsAfterFirst = texts;
    // For the labels only a lower bound is checked, since one tick may signal them more than once.
    EXPECT_GE(textsAfterFirst, 1);

    graph.setXScaleMargin(20); // rebuilds the labels now, signals them on the tick
    graph.InternalActionTick();
    graph.InternalActionTick();
    // Both counters go from 1 to 2: the margin change has the whole scale signalled once, the 0 dB
    // row included, and the second tick is silent again.
    EXPECT_EQ(major, 2);
    EXPECT_EQ(zero, 2);

    // Size changes are ignored unless allowed, and a zero size is ignored too.
    graph.setSize(QSizeF(400, 200));
    EXPECT_EQ(graph.PixelWidth(), 649);
    graph.setAllowSizeChanges(true);
    // Allowing changes takes over the 400 × 200 that was set while they were ignored; no new
    // setSize() is needed.
    EXPECT_EQ(graph.PixelWidth(), 400);
    EXPECT_EQ(graph.PixelHeight(), 200);
    graph.setSize(QSizeF(0, 200));
    EXPECT_EQ(graph.PixelWidth(), 400);
}

// A QZNetPEQ of four bands in a window of the test display, every QML
// warning failing the test.
class PEQControlTest : public PEQGraphTest
{
protected:
    void SetUp() override
    {
        PEQGraphTest::SetUp();
        // Set before any component is created. QML looks the name up when it evaluates its
        // bindings, and an unresolved name would become a warning, which TearDown() turns into a
        // failure.
        mQml.rootContext()->setContextProperty("_fontScalingFactor", 1.0);
        QObject::connect(&mQml, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& w : warnings)
                mWarnings << w.toString();
        });
    }
    void TearDown() override
    {
        EXPECT_TRUE(mWarnings.isEmpty()) << mWarnings.join("\n").toStdString();
        // The item goes before the window whose content item is its visual parent, and both go
        // before the base fixture is torn down. mGraph and mWrapper point into the item's tree and
        // are invalid from here on.
        mRoot.reset();
        mWindow.reset();
        PEQGraphTest::TearDown();
    }
    // Loads the graph into a 649 × 325 window; false when it fails.
    bool Load(const QByteArray& properties = {})
    {
        QQmlComponent component(&mQml);
        // properties is pasted in as QML text, so a test can add lines such as "singleSelection:
        // true". The four inline bands fill bandList and thereby set the number of bands.
        component.setData("import QtQuick 2.3\nimport QZQml 1.0\nimport \"qrc:/qml/controls/QZNet\"\n"
                          "QZNetPEQ { objectName: \"testPEQ\"; width: 649; height: 325; netObjectName: \"Frame PEQ\"\n"
                          "border.width: 0\n" + properties +
                              "\nbandList: [ PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {} ] }",
                          QUrl("qrc:/FramePEQ.qml"));
        mWindow = std::make_unique<QQuickWindow>();
        mWindow->resize(649, 325);
        mWindow->setColor(Qt::black);
        // create() gives null on an error, and the cast gives null for anything that is not an
        // item. Either way mRoot stays empty and the caller's ASSERT_TRUE ends the test.
        mRoot.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!mRoot) {
            ADD_FAILURE() << component.errorString().toStdString();
            return false;
        }
        // create() sets no visual parent. Outside the window's content item the graph would belong
        // to no scene: it would not be drawn and no mouse event would reach it.
        mRoot->setParentItem(mWindow->contentItem());
        mGraph = mRoot->findChild<cPEQQmlBackEnd*>("peqBackEnd");
        mWrapper = mRoot->findChild<cPEQQmlDriverWrapper*>("driverWrapper");
        if (!mGraph || !mWrapper || !mWrapper->driver())
            return false;
        StopTicks(*mGraph);
        // Makes the native window without showing it.
        mWindow->create();
        return true;
    }
    void Mouse(QEvent::Type type, QPointF at)
    {
        // As in real Qt events, the released button is no longer among the held buttons on a
        // release, while a press or move reports it as held. One point serves as local, window and
        // global position.
        QMouseEvent event(type, at, at, at, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                                                : Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent() delivers at once: the QML handlers have run when this returns, so tests can
        // check the state without pumping the event loop.
        QCoreApplication::sendEvent(mWindow.get(), &event);
    }
    void Tap(QPointF at)
    {
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }
    bool Call(const char* function, int band, QVariant* result)
    {
        // Functions written in QML take and return QVariant, so argument and result are declared
        // as such; with other types the call would not find its function and would return false.
        return QMetaObject::invokeMethod(mRoot.get(), function, Q_RETURN_ARG(QVariant, *result),
                                         Q_ARG(QVariant, band));
    }

    // Declared first and so destroyed last, after the window and the items it created.
    QQmlEngine mQml;
    QStringList mWarnings;
    std::unique_ptr<QQuickWindow> mWindow;
    std::unique_ptr<QQuickItem> mRoot;
    cPEQQmlBackEnd* mGraph = nullptr;
    cPEQQmlDriverWrapper* mWrapper = nullptr;
};

TEST_F(PEQControlTest, FourBandFrameShowsTheZeroLineAndTheCombinedCurve)
{
    // The test reads real pixels, so it is skipped on a platform that may not render a frame.
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs the test display (run-under-xvfb)";
    ASSERT_TRUE(Load());
    EXPECT_EQ(mWrapper->numberOfBands(), 4);
    cPEQNetObject* peq = mWrapper->driver();
    EXPECT_EQ(mGraph->driver(), peq);
    EXPECT_EQ(mRoot->property("qzNetDriver").value<QObject*>(), peq);
    // Band 1 is the only one given a gain, so the combined curve has a single peak, at that band's
    // frequency.
    Send(mEngine, peq, peq->GainBase() + 1, Word(GainToUWORD(6 * 256)));
    Send(mEngine, peq, peq->WidthBase() + 1, Word(0x0A00));
    // Gives 100, 1000, 300 and 400 Hz, all well left of column 600, where the 0 dB line is probed.
    for (UWORD band = 0; band < 4; ++band)
        Send(mEngine, peq, peq->FreqBase() + band, Word(FreqToUWORD(band == 1 ? 1000 : 100 * (band + 1))));
    mGraph->InternalActionTick();

    const QImage frame = mWindow->grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(frame.size(), QSize(649, 325));
    // The 0 dB line on row 163, far from the raised band.
    const QColor zero = frame.pixelColor(600, int(mGraph->zeroYPos()));
    EXPECT_GT(zero.red(), 200);
    EXPECT_GT(zero.green(), 200);
    EXPECT_GT(zero.blue(), 200);
    // Yellow where the combined curve peaks at +6 dB over 1 kHz (its smooth edge
    // blends with the band's green fill below it), dark above it.
    // A few columns aside: the scale's 1 kHz line is drawn over the peak.
    const int column = qRound(mGraph->XOfFrequencyCode(FreqToUWORD(1000))) + 6;
    // A response is indexed by pixel column, so the expected row comes from the band's value at
    // this very column.
    const int row = int(mGraph->YOfGain(mGraph->Bands()[1]->Response().at(column)));
    bool yellow = false;
    // Five rows are searched, because rounding and the smooth edge can move the brightest pixel by
    // a row or two.
    for (int y = row - 2; y <= row + 2; ++y) {
        const QColor c = frame.pixelColor(column, y);
        yellow = yellow || (c.red() > 150 && c.green() > 150 && c.blue() < 80);
    }
    EXPECT_TRUE(yellow);
    // +6 dB lies about 49 px above the 0 dB line, near row 115, so row 60 is clear of the curve.
    // Yellow would break the limit by its red alone.
    const QColor above = frame.pixelColor(column, 60);
    EXPECT_LT(above.red() + above.blue(), 120);
}

TEST_F(PEQControlTest, HandlesSelectSingleBandsAndSecondTapDeselects)
{
    ASSERT_TRUE(Load("singleSelection: true"));
    const auto bands = mGraph->Bands();
    // 100, 400, 900 and 1600 Hz keep the handles apart, so that a tap meets just one of them.
    for (UWORD band = 0; band < 4; ++band)
        mGraph->SetBandFreq(band, FreqToUWORD(100.0 * (band + 1) * (band + 1)));
    // Gives band 2 the full range, so that no frequency limit stops the 60 px drag below.
    mGraph->SetBandFreqRange(2, FreqToUWORD(20), FreqToUWORD(20000));
    mGraph->InternalActionTick();
    // Two bands are selected beforehand, so the tap has to clear more than one selection.
    bands[0]->setBandSelected(true);
    bands[1]->setBandSelected(true);

    // Read after the tick, which places the handles. The taps do not move the band, so the same
    // point also starts the drag.
    const QPointF handle = bands[2]->graphDragPoint();
    Tap(handle);
    EXPECT_TRUE(bands[2]->bandSelected());
    EXPECT_FALSE(bands[0]->bandSelected());
    EXPECT_FALSE(bands[1]->bandSelected());
    EXPECT_FALSE(bands[3]->bandSelected());
    Tap(handle);
    EXPECT_FALSE(bands[2]->bandSelected());

    // A drag moves the band and reaches the driver.
    mEngine->ClearReceived();
    // Covers the four frequency methods, one per band. Received data was cleared just before, so
    // what arrives later stems from the drag.
    Listen("Frame PEQ", mEngine, mWrapper->driver()->FreqBase(), 4);
    Mouse(QEvent::MouseButtonPress, handle);
    // A purely horizontal move. The dragging property must be true from here until the release and
    // false afterwards.
    Mouse(QEvent::MouseMove, handle + QPointF(60, 0));
    EXPECT_TRUE(mRoot->property("dragging").toBool());
    Mouse(QEvent::MouseButtonRelease, handle + QPointF(60, 0));
    EXPECT_FALSE(mRoot->property("dragging").toBool());
    // A drag works in whole columns: the handle's x is cut to an integer before the 60 is added.
    EXPECT_EQ(bands[2]->Frequency(), mGraph->FrequencyCodeAtColumn(int(handle.x()) + 60));
    Pump();
    EXPECT_FALSE(mEngine->DataReceivedWithMethod(mWrapper->driver()->FreqBase() + 2).empty());
    EXPECT_TRUE(bands[2]->bandSelected()) << "a drag keeps the selection";

    QVariant pressed;
    // -1 and 4 lie just outside the four bands, and 0 is a valid band that is not held. All three
    // must answer false, and without a QML warning, since TearDown() checks for those.
    for (int band : {-1, 4, 0}) {
        ASSERT_TRUE(Call("isBandPressed", band, &pressed));
        EXPECT_FALSE(pressed.toBool()) << band;
    }
}

} // namespace
