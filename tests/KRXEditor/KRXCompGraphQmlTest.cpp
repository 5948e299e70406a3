// The multi-channel strips' compressor curve in QML: its six drivers bound to
// the back end with their ranges, each value bending the curve at once, the
// curve filled below, and the bypass turning it grey without a recalculation.
#include "EditorQmlFixture.h"
#include "KRX/KRXQtGUIComponents/qml/KRXCompQmlBackEnd.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <functional>
#include <memory>

namespace {

// Loads a one-graph QML scene for each test. The tests turn the scene's own drivers by name, let
// the bindings run with Settle(), then check the back end's values or the painted pixels.
class KRXCompGraphQmlTest : public cEditorQmlTest
{
protected:
    void SetUp() override
    {
        cEditorQmlTest::SetUp();
        const QString path = TempPath() + "/comp.qml";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // At 92 x 92 with no border, the curve has one point per pixel column. The transparent
        // lines leave only the background and the fill to be sampled. The alias lets C++ reach the
        // graph from the root object.
        file.write("import QtQuick 2.3\nimport \"qrc:/qml\"\n"
                   "Rectangle { width: 92; height: 92; color: \"black\"\n"
                   "  property alias comp: graph\n"
                   "  QZNetKRXCompGraph { id: graph; anchors.fill: parent; borderWidth: 0; activeLine: \"transparent\";"
                   " bypassedLine: \"transparent\" }\n}\n");
        // Closing flushes the buffered text, which must be on disk before setSource() reads the
        // file.
        file.close();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->resize(92, 92);
        ASSERT_TRUE(mView->setSource(QUrl::fromLocalFile(path)));
        mView->show();
        mComp = mView->rootObject()->property("comp").value<QQuickItem*>();
        ASSERT_NE(mComp, nullptr);
        mBackEnd = mComp->findChild<cKRXCompQmlBackEnd*>("krxCompBackEnd");
        ASSERT_NE(mBackEnd, nullptr);
        Settle();
    }
    // The view goes first, while what the base fixture set up still stands. mComp and mBackEnd
    // dangle from then on.
    void TearDown() override
    {
        mView.reset();
        cEditorQmlTest::TearDown();
    }
    // One pass may post further events, such as a binding update that asks for a repaint, so
    // several passes are made. It does not wait for timers that are not yet due.
    void Settle()
    {
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
    }
    // Finds a driver by object name and type, and gives null when either does not match. The QML
    // scene keeps ownership.
    template <typename T>
    T* Driver(const char* name)
    {
        return mComp->findChild<T*>(name);
    }
    // Renders a new frame on every call; y counts downwards from the top.
    QColor Pixel(int x, int y) { return mView->grabFramebuffer().pixelColor(x, y); }

    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    // Borrowed from the scene that mView owns.
    QQuickItem* mComp = nullptr;
    cKRXCompQmlBackEnd* mBackEnd = nullptr;
};

TEST_F(KRXCompGraphQmlTest, DriversFeedTheBackEndWithinTheirRanges)
{
    auto* threshold = Driver<cQtSignalSlotContinuousControllerDriver>("thresholdDriver");
    auto* gain = Driver<cQtSignalSlotContinuousControllerDriver>("makeupGainDriver");
    auto* ratio = Driver<cQtSignalSlotContinuousControllerDriver>("ratioDriver");
    auto* in = Driver<cQtSignalSlotSwitchDriver>("bypassDriver");
    auto* knee = Driver<cQtSignalSlotSwitchDriver>("kneeDriver");
    auto* type = Driver<cQtSignalSlotSwitchDriver>("typeDriver");
    ASSERT_TRUE(threshold && gain && ratio && in && knee && type);

    // Full travel reaches the limits the back end publishes.
    threshold->SetValue(1.0f);
    gain->SetValue(0.0f);
    ratio->SetValue(1.0f);
    // Levels travel as 0x8000 for 0 dB plus 256 per dB: 0x9200 is 0x8000 + 18 * 256, hence +18 dB,
    // and 0x6E00 is 18 * 256 below, hence -18 dB.
    EXPECT_EQ(threshold->GetNetworkValue(), 0x9200);
    EXPECT_EQ(gain->GetNetworkValue(), 0x6E00);
    EXPECT_EQ(ratio->GetNetworkValue(), 40);
    EXPECT_FLOAT_EQ(mBackEnd->getThreshold(), 18.0f);
    EXPECT_FLOAT_EQ(mBackEnd->getMakeUpGain(), -18.0f);
    EXPECT_EQ(mBackEnd->getRatio(), 40);

    knee->setValue(true);
    type->SetValue(3);
    EXPECT_TRUE(mBackEnd->getSoftKnee());
    EXPECT_EQ(mBackEnd->getType(), 3);
    // The in switch off is the graph bypassed.
    in->setValue(true);
    EXPECT_FALSE(mBackEnd->getBypassed());
    in->setValue(false);
    EXPECT_TRUE(mBackEnd->getBypassed());
    EXPECT_EQ(mBackEnd->getYPixelCoords().size(), 92);
}

TEST_F(KRXCompGraphQmlTest, CurveIsFilledBelowAndGreysWhenBypassed)
{
    auto* threshold = Driver<cQtSignalSlotContinuousControllerDriver>("thresholdDriver");
    auto* in = Driver<cQtSignalSlotSwitchDriver>("bypassDriver");
    in->setValue(true);
    threshold->SetNetworkValue(0x8000 - 2 * 256); // knee at -20 dB, 1:1 ratio: the diagonal
    Settle();
    // The diagonal climbs from bottom left to top right: in column 20 it lies near y = 71, so y =
    // 20 is above it. In column 70 it lies near y = 21, so y = 80 is in the fill.
    EXPECT_EQ(Pixel(20, 20), QColor(Qt::black)) << "above the diagonal";
    const QColor active = Pixel(70, 80);
    EXPECT_GT(active.blue(), active.red() + 40) << "the active blue below it";

    // Connected only after the threshold change has settled, so the count covers the bypass alone.
    int recalculated = 0;
    QObject::connect(mBackEnd, &cKRXCompQmlBackEnd::yPixelCoordsChanged, [&recalculated] { ++recalculated; });
    in->setValue(false);
    Settle();
    EXPECT_EQ(recalculated, 0) << "bypass only repaints";
    const QColor grey = Pixel(70, 80);
    EXPECT_NEAR(grey.red(), grey.blue(), 2);
    // Black would also have equal red and blue; this shows that the fill is still painted.
    EXPECT_GT(grey.red(), 30);
}

} // namespace

namespace {

// Each value that shapes the curve draws the curve of that value, not of the
// one before: the graph's own handlers once ran before the bindings that
// bring the values to the back end.
TEST_F(KRXCompGraphQmlTest, EachValueBendsTheCurveAtOnce)
{
    auto* threshold = Driver<cQtSignalSlotContinuousControllerDriver>("thresholdDriver");
    auto* ratio = Driver<cQtSignalSlotContinuousControllerDriver>("ratioDriver");
    auto* knee = Driver<cQtSignalSlotSwitchDriver>("kneeDriver");
    ASSERT_TRUE(threshold && ratio && knee);
    // The ratio comes first because at 1:1 the curve stays the diagonal, and moving the threshold
    // or the knee would not bend it.
    const struct {
        const char* mWhat;
        std::function<void()> mSet;
    } steps[] = {
        {"ratio index 20", [&] { ratio->SetNetworkValue(20); }},
        {"threshold at -20 dB", [&] { threshold->SetNetworkValue(0x8000 - 20 * 256); }},
        {"soft knee", [&] { knee->setValue(true); }},
        {"threshold at -40 dB", [&] { threshold->SetNetworkValue(0x8000 - 40 * 256); }},
        {"ratio index 5", [&] { ratio->SetNetworkValue(5); }},
    };
    QList<qreal> before = mBackEnd->getYPixelCoords();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mWhat);
        step.mSet();
        Settle();
        // The curve a back end given these values afresh computes.
        cKRXCompQmlBackEnd fresh;
        // The curve is in pixels, so the size must match too. The values are read back from the
        // graph's back end: if one arrived after the curve was computed, the getters would be new
        // but the curve old, and the comparison would fail.
        fresh.setWidthInPixels(mBackEnd->getWidthInPixels());
        fresh.setHeightInPixels(mBackEnd->getHeightInPixels());
        fresh.setThreshold(mBackEnd->getThreshold());
        fresh.setRatio(mBackEnd->getRatio());
        fresh.setSoftKnee(mBackEnd->getSoftKnee());
        fresh.setType(mBackEnd->getType());
        fresh.updateLineCalculation();
        const QList<qreal> now = mBackEnd->getYPixelCoords();
        // Catches a value that never arrived, when both back ends would agree on the old curve.
        EXPECT_NE(now, before) << "the step bends the curve";
        EXPECT_EQ(now, fresh.getYPixelCoords());
        before = now;
    }
}

} // namespace
