// The gate and compressor graphs: the gate's corner positions from its
// drivers and its colours, the compressor's curve, fill, make-up line and
// threshold handle on a back end double (the program registers no compressor
// back end for QML), and the net-object compressor's driver ranges.
#include "QmlControlsTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QImage>
#include <QPointF>
#include <QQmlEngine>
#include <QVariantList>

#include <cmath>

// Loads the gate and compressor graphs in small QML scenes, moves their drivers or a compressor
// back end double, and checks the resulting properties and pixels. The double keeps what the
// graph's bindings write to it, counts the recalculation requests and hands back a curve that the
// test supplied. The fixture registers it as a QML type before a scene is loaded, and each test
// then finds the double or the drivers by object name. After a change, Settle has to run before
// pixels are compared, because they come from a rendered frame.
class cCompQmlBackEndDouble : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double maxDB MEMBER mMaxDB NOTIFY changed)
    Q_PROPERTY(double minDB MEMBER mMinDB NOTIFY changed)
    Q_PROPERTY(double maxMakeupGainDB MEMBER mMaxMakeupGainDB NOTIFY changed)
    Q_PROPERTY(double minMakeupGainDB MEMBER mMinMakeupGainDB NOTIFY changed)
    Q_PROPERTY(double maxThresholdDB MEMBER mMaxThresholdDB NOTIFY changed)
    Q_PROPERTY(double minThresholdDB MEMBER mMinThresholdDB NOTIFY changed)
    Q_PROPERTY(double widthInPixels MEMBER mWidthInPixels NOTIFY changed)
    Q_PROPERTY(double heightInPixels MEMBER mHeightInPixels NOTIFY changed)
    Q_PROPERTY(double makeUpGain MEMBER mMakeUpGain NOTIFY changed)
    Q_PROPERTY(int ratio MEMBER mRatio NOTIFY changed)
    Q_PROPERTY(double threshold MEMBER mThreshold NOTIFY changed)
    Q_PROPERTY(bool bypassed MEMBER mBypassed NOTIFY changed)
    Q_PROPERTY(bool softKnee MEMBER mSoftKnee NOTIFY changed)
    Q_PROPERTY(QVariant ratios MEMBER mRatios NOTIFY changed)
    Q_PROPERTY(double yPixelMakeupGain MEMBER mYPixelMakeupGain NOTIFY changed)
    Q_PROPERTY(QPointF thresholdDragPoint MEMBER mThresholdDragPoint NOTIFY changed)
public:
    using QObject::QObject;
    // A method rather than a property, so QML gets no change notice from it and has to call it
    // again when yPixelCoordsChanged arrives.
    Q_INVOKABLE QVariantList getYPixelCoords() const { return mYs; }
    // Only counts. The curve stays the one the test set, however often the graph asks for a
    // recalculation.
    Q_INVOKABLE void updateLineCalculation() { ++mUpdates; }
    // Emits even for an unchanged list, so a test can send the same curve again to have it redrawn
    // after changing a colour.
    void SetCoordinates(const QVariantList& ys)
    {
        mYs = ys;
        emit yPixelCoordsChanged();
    }

    // Everything starts at zero, so a non-zero value found here after loading was written by the
    // graph's own bindings.
    double mMaxDB = 0, mMinDB = 0, mMaxMakeupGainDB = 0, mMinMakeupGainDB = 0, mMaxThresholdDB = 0,
           mMinThresholdDB = 0, mWidthInPixels = 0, mHeightInPixels = 0, mMakeUpGain = 0, mThreshold = 0,
           mYPixelMakeupGain = 0;
    int mRatio = 0;
    bool mBypassed = false;
    bool mSoftKnee = false;
    QVariant mRatios;
    QPointF mThresholdDragPoint;
    QVariantList mYs;
    int mUpdates = 0;

signals:
    // Shared by all the properties: a write through the property system that changes one of them
    // makes QML re-evaluate the bindings on the others too. Assigning a member directly in C++
    // emits nothing.
    void changed();
    void yPixelCoordsChanged();
};

namespace {

class QmlDynamicsGraphsTest : public cQmlControlsFixture
{
protected:
    // The type has to be registered before Load compiles a scene that uses CompQmlBackEnd, so it
    // is done here and not in the tests.
    void SetUp() override
    {
        cQmlControlsFixture::SetUp();
        // SetUp runs for each test, but the static's initialiser runs once per process, so the
        // type is registered a single time.
        static const int sRegistered = qmlRegisterType<cCompQmlBackEndDouble>("QZDrivers", 1, 0, "CompQmlBackEnd");
        (void)sRegistered;
    }
    // Grabs a new frame on each call, so two calls compare two renderings. The point counts image
    // pixels, which equal item coordinates only at a device pixel ratio of 1.
    QColor Pixel(QPoint at) { return QColor(mView->grabFramebuffer().pixel(at)); }
};

TEST_F(QmlDynamicsGraphsTest, GateCornersFollowThresholdAndDepth)
{
    QQuickItem* root = Load("Item { width: 500; height: 400\n"
                            "  property alias gate: graph\n"
                            "  GateGraph { id: graph }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* gate = root->property("gate").value<QQuickItem*>();
    auto* threshold = gate->findChild<cQtSignalSlotContinuousControllerDriver*>("thresholdDriver");
    auto* depth = gate->findChild<cQtSignalSlotContinuousControllerDriver*>("depthDriver");
    ASSERT_TRUE(threshold && depth);
    // The drivers span -72..+12 dB and 0..60 dB in gain codes.
    threshold->SetValue(1.0f);
    depth->SetValue(1.0f);
    // 0 dB is code 0x8000 and one dB is 256 codes, so the top of the threshold range is 12 * 256
    // above it.
    EXPECT_EQ(threshold->GetNetworkValue(), 0x8000 + 12 * 256);
    EXPECT_EQ(depth->GetNetworkValue(), 0x8000 + 60 * 256);

    struct sCase
    {
        float mThreshold;
        float mDepth;
        int mX;
        int mY;
    };
    // A 400 pixel graph spans 92 dB: the threshold's 84 dB reach 365.2
    // pixels, the depth's 60 dB 260.9. Off the graph the depth stops a border
    // width above the bottom.
    const sCase cases[] = {{0, 0, 0, 399}, {1, 0, 365, 35}, {0.5f, 0.5f, 182, 348}, {0, 1, 0, 399}, {1, 1, 365, 295}};
    // The expected corners fit lengths cut to whole pixels. At 0.5 and 0.5 the threshold's 42 dB
    // give 182 and the depth's 30 dB give 130, so x is 182 and y is 400 - 182 + 130 = 348. The
    // properties are read without Settle, so the bindings must follow SetValue at once.
    for (const sCase& c : cases) {
        threshold->SetValue(c.mThreshold);
        depth->SetValue(c.mDepth);
        EXPECT_EQ(gate->property("thresholdXPos").toInt(), c.mX) << c.mThreshold << "," << c.mDepth;
        EXPECT_EQ(gate->property("depthYPos").toInt(), c.mY) << c.mThreshold << "," << c.mDepth;
    }
}

TEST_F(QmlDynamicsGraphsTest, GateFillsBelowTheDiagonalInTheColoursOfItsSwitch)
{
    QQuickItem* root = Load("Rectangle { width: 400; height: 400; color: \"black\"\n"
                            "  property alias gate: graph\n"
                            "  GateGraph { id: graph }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* gate = root->property("gate").value<QQuickItem*>();
    auto* in = gate->findChild<cQtSignalSlotSwitchDriver*>("bypassDriver");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(gate->property("currentLine").value<QColor>(), QColor::fromRgbF(128 / 255.0, 130 / 255.0, 133 / 255.0));
    // Threshold and depth at 0: the line runs corner to corner; only the
    // lower right half is filled.
    const QColor outFill = Pixel(QPoint(300, 340));
    // At x = 100 the diagonal is at y = 300, so y = 60 lies well above it. The points (300, 340)
    // and (340, 300) both lie below it and must share one flat colour.
    EXPECT_EQ(Pixel(QPoint(100, 60)), QColor(Qt::black));
    EXPECT_NE(outFill, QColor(Qt::black));
    EXPECT_EQ(Pixel(QPoint(340, 300)), outFill);

    in->setValue(true);
    Settle();
    // At an alpha of 0.4 over black, blue comes to about 0.4 * 192 = 77 and red to about 2, a gap
    // wide enough for the pixel comparison below.
    EXPECT_EQ(gate->property("currentFill").value<QColor>(), QColor::fromRgbF(5 / 255.0, 151 / 255.0, 192 / 255.0, 0.4));
    const QColor inFill = Pixel(QPoint(300, 340));
    EXPECT_NE(inFill, outFill);
    // The gate's blue over black.
    EXPECT_GT(inFill.blue(), inFill.red());
    EXPECT_EQ(Pixel(QPoint(100, 60)), QColor(Qt::black));
}

TEST_F(QmlDynamicsGraphsTest, CompressorCurveFillMakeUpLineAndRecalculation)
{
    QQuickItem* root = Load("Rectangle { width: 400; height: 400; color: \"black\"\n"
                            "  property alias comp: graph\n"
                            "  CompGraph { id: graph; width: 100; height: 100; lineWidth: 3 }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* comp = root->property("comp").value<QQuickItem*>();
    auto* backEnd = comp->findChild<cCompQmlBackEndDouble*>("compBackEnd");
    ASSERT_NE(backEnd, nullptr);
    // Nothing in the test sets these, so they show that the graph passes its own ranges and size
    // to the back end.
    EXPECT_DOUBLE_EQ(backEnd->mMaxThresholdDB, 18.0);
    EXPECT_DOUBLE_EQ(backEnd->mMinDB, -72.0);
    EXPECT_DOUBLE_EQ(backEnd->mWidthInPixels, 100.0);

    // A flat curve half way down the inside, the make-up line 30 pixels lower.
    QVariantList ys;
    // One y for each of the 98 columns inside the 100 pixel graph. 49 is half of 98, and the curve
    // is looked for at y = 50 in the view, with the make-up line near 80.
    for (int x = 0; x < 98; ++x)
        ys.append(49.0);
    // The direct assignment sends no signal. The graph learns of the new offset through the one
    // SetCoordinates emits, so the offset has to be set first.
    backEnd->mYPixelMakeupGain = 30;
    backEnd->SetCoordinates(ys);
    Settle();
    // y = 65 lies between the curve and the make-up line, and y = 30 above both, so each probe
    // meets one thing only.
    const QColor fill = Pixel(QPoint(60, 65));
    EXPECT_NE(fill, QColor(Qt::black)) << "filled below the curve";
    EXPECT_EQ(Pixel(QPoint(60, 30)), QColor(Qt::black));
    const QColor makeUp = Pixel(QPoint(60, 80));
    EXPECT_GT(makeUp.blue(), fill.blue()) << "the make-up line in the active colour";

    // Without a fill the curve stays open: nothing below it but the make-up line.
    comp->setProperty("activeFill", QColor(Qt::transparent));
    // The same curve again: its signal has the graph redraw with the transparent fill.
    backEnd->SetCoordinates(ys);
    Settle();
    EXPECT_EQ(Pixel(QPoint(60, 65)), QColor(Qt::black));
    EXPECT_NE(Pixel(QPoint(60, 50)), QColor(Qt::black)) << "the curve itself";

    // Loading may already have asked for recalculations, so only the difference counts. Each of
    // the four writes has to change its property, because an unchanged value sends no signal and
    // would leave the count short.
    const int before = backEnd->mUpdates;
    comp->setProperty("gain", 6.0);
    comp->setProperty("ratio", 2);
    comp->setProperty("threshold", -20.0);
    comp->setProperty("knee", true);
    EXPECT_EQ(backEnd->mUpdates - before, 4);
    EXPECT_DOUBLE_EQ(backEnd->mMakeUpGain, 6.0);
    EXPECT_TRUE(backEnd->mSoftKnee);
}

TEST_F(QmlDynamicsGraphsTest, ThresholdHandleReportsDecibelsAndNeverStaysSelected)
{
    QQuickItem* root = Load("Item { width: 400; height: 400\n"
                            "  property alias comp: graph\n"
                            "  property var thresholds: []\n"
                            "  CompGraph { id: graph; width: 100; height: 100; enableDragHandle: true; drawDragHandle: true;"
                            " onThresholdUpdated: parent.thresholds = parent.thresholds.concat([thresholdParam]) }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* comp = root->property("comp").value<QQuickItem*>();
    auto* backEnd = comp->findChild<cCompQmlBackEndDouble*>("compBackEnd");
    // Set through the property system, unlike a direct member write, so that changed() is emitted
    // and the handle moves to the point.
    backEnd->setProperty("thresholdDragPoint", QPointF(30, 40));
    Settle();
    auto* circle = FindItem(comp, "dragHandleCircle");
    ASSERT_NE(circle, nullptr);
    // The circle's x is its left edge, 5 pixels left of the drag point at 30.
    EXPECT_DOUBLE_EQ(circle->x(), 25.0);

    // Twenty pixels right of the handle's point is 50 of 100: half of 92 dB up from -72.
    Drag(QPointF(30, 40), QPointF(50, 40), 2);
    const QVariantList thresholds = root->property("thresholds").toList();
    ASSERT_FALSE(thresholds.isEmpty());
    // -72 + 0.5 * 92 = -26. The scene's handler appends each report to the list, so the last one
    // belongs to the end of the drag.
    EXPECT_NEAR(thresholds.last().toDouble(), -26.0, 1e-9);
    // With the drag over, the handle is unselected and its circle fully transparent, although
    // drawDragHandle is true.
    EXPECT_FALSE(FindItem(comp, "compDragHandle")->property("selected").toBool());
    EXPECT_EQ(circle->property("color").value<QColor>().alpha(), 0);
}

TEST_F(QmlDynamicsGraphsTest, NetObjectCompressorReadsItsDriversInDecibelsAndRatioIndices)
{
    QQuickItem* root = Load("Item { width: 400; height: 400\n"
                            "  property alias comp: graph\n"
                            "  QZNetCompGraph { id: graph; width: 100; height: 100; ratios: [2.0, 4.0, 8.0] }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* comp = root->property("comp").value<QQuickItem*>();
    auto* threshold = comp->findChild<cQtSignalSlotContinuousControllerDriver*>("thresholdDriver");
    auto* makeUp = comp->findChild<cQtSignalSlotContinuousControllerDriver*>("makeupGainDriver");
    auto* ratio = comp->findChild<cQtSignalSlotContinuousControllerDriver*>("ratioDriver");
    auto* bypass = comp->findChild<cQtSignalSlotSwitchDriver*>("bypassDriver");
    auto* knee = comp->findChild<cQtSignalSlotSwitchDriver*>("kneeDriver");
    ASSERT_TRUE(threshold && makeUp && ratio && bypass && knee);

    // Three ratios range the ratio driver 0..768; each index owns 256 codes.
    ratio->SetValue(1.0f);
    EXPECT_EQ(ratio->GetNetworkValue(), 768);
    // The index is the code divided by 256 and rounded down. The pairs sit on both sides of each
    // step: 255 still gives 0, 256 gives 1, 511 still gives 1 and 512 gives 2.
    for (const auto& c : {std::make_pair(255, 0), std::make_pair(256, 1), std::make_pair(511, 1), std::make_pair(512, 2)}) {
        ratio->SetNetworkValue(c.first);
        EXPECT_EQ(comp->property("ratio").toInt(), c.second) << c.first;
    }
    // A fourth ratio widens it.
    comp->setProperty("ratios", QVariantList{2.0, 4.0, 8.0, 20.0});
    // The range follows the length of the list, now 4 * 256 = 1024, so the same full value has to
    // be set again to reach the new top.
    ratio->SetValue(1.0f);
    EXPECT_EQ(ratio->GetNetworkValue(), 1024);

    // Threshold 0..+18 dB and make-up -72..+20 dB, read back in dB.
    threshold->SetValue(1.0f);
    EXPECT_DOUBLE_EQ(comp->property("threshold").toDouble(), 18.0);
    threshold->SetValue(0.0f);
    EXPECT_DOUBLE_EQ(comp->property("threshold").toDouble(), 0.0);
    makeUp->SetValue(0.0f);
    EXPECT_DOUBLE_EQ(comp->property("gain").toDouble(), -72.0);
    // Half a dB is 128 codes, so this is 6.5 dB and shows that the graph keeps fractions of a dB.
    makeUp->SetNetworkValue(0x8000 + 6 * 256 + 128);
    EXPECT_DOUBLE_EQ(comp->property("gain").toDouble(), 6.5);

    // The switch's true is "in": not bypassed.
    EXPECT_TRUE(comp->property("bypass").toBool());
    bypass->setValue(true);
    EXPECT_FALSE(comp->property("bypass").toBool());
    // Unlike the bypass switch, this one is passed on without inversion.
    knee->setValue(true);
    EXPECT_TRUE(comp->property("knee").toBool());
}

} // namespace

#include "QmlDynamicsGraphsTest.moc"
