// "image://graphicsfactory/": which factory operation each key reaches, with
// which size and style, and what an unknown key or a missing size gives.
#include "CountingFactories.h"
#include "QtGUIComponents/Widgets/IOScreenCellSize.h"
#include "QtGUIComponents/qml/QMLFactoryImageProvider.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QQuickItem>

namespace {

// Puts image keys to the provider and reads back, from the call log of the installed factory,
// which drawing operation ran and with what size and style. The direct tests call requestPixmap on
// mProvider and compare three results: the logged calls, the returned pixmap and the size written
// through the pointer. The last test goes through a QML Image instead, so the engine's own
// provider answers, while mFactory still receives the call. The log grows across requests within a
// test, so it has to be cleared before a second request is judged by index.
class QmlFactoryImageProviderTest : public cTraceTest
{
protected:
    // Declared before mProvider, so the factory is in place when the provider is constructed and
    // is still there when the provider is destroyed.
    cInstalledGraphicsFactory mFactory;
    cQMLFactoryImageProvider mProvider;
};

// One request and its expected outcome: mKey and mRequested go into requestPixmap, the other three
// fields are compared with the logged call.
struct sRoute
{
    const char* mKey;
    QSize mRequested;
    const char* mOperation;
    // Serves three checks: the size handed to the factory, the size reported back and the size of
    // the pixmap.
    QSize mPassedSize;
    // Differs from mKey where the provider takes a prefix off: "BI_CELLREGION" arrives as
    // "CELLREGION", and both "BUTTON_" and "BUTTONX" lose their seven characters.
    const char* mPassedStyle;
};

TEST_F(QmlFactoryImageProviderTest, EachKeyReachesItsOperation)
{
    const QSize s(60, 60);
    // Several keys begin with another row's key or prefix, such as LIST_SELECTION_HANDLE with
    // LIST_SELECTION and ROTARY_DIAL with ROTARY, so a reordered prefix test in the provider shows
    // up here. Two rows do not pass on the requested size: the cell region computes 150x150 from
    // no size at all, and the slider gets 40x20 although 300x9 was asked.
    const sRoute routes[] = {
        {"ICON_TICK", s, "GetIcon", s, "ICON_TICK"},
        {"BI_CELLREGION", QSize(), "GetCellRegion", QSize(150, 150), "CELLREGION"},
        {"CELL_STEREO_INVALID", s, "GetCell", s, "CELL_STEREO_INVALID"},
        {"CELL", s, "GetCell", s, "CELL"},
        {"SLIDER Horizontal", QSize(300, 9), "GetListboxSlider", QSize(40, 20), "SLIDER Horizontal"},
        {"DEFAULT_TINY_METER Min:**0** Max:**4608**_ACTIVE", s, "GetMeterGradient", s,
         "DEFAULT_TINY_METER Min:**0** Max:**4608**_ACTIVE"},
        {"METER_STYLE_EDITOR_FADER_GR_METER", s, "GetMeterGradient", s, "METER_STYLE_EDITOR_FADER_GR_METER"},
        {"METER_STYLE_DEFAULT Min:**0** Max:**4608**_ACTIVE", s, "GetScaledMeter", s,
         "METER_STYLE_DEFAULT Min:**0** Max:**4608**_ACTIVE"},
        {"METER_STEREO_STYLE_DEFAULT RIGHT", s, "GetScaledStereoMeter", s, "METER_STEREO_STYLE_DEFAULT RIGHT"},
        {"METER_SCALE LEFT Min:**-7680** Max:**4608**_ACTIVE", s, "GetSeparateMeterScale", s,
         "METER_SCALE LEFT Min:**-7680** Max:**4608**_ACTIVE"},
        {"BUTTON_RED_RECT_BUTTON*ON**UP*", s, "GetButtonPixmap", s, "RED_RECT_BUTTON*ON**UP*"},
        {"BUTTONXRED_RECT_BUTTON*ON*", s, "GetButtonPixmap", s, "RED_RECT_BUTTON*ON*"},
        {"TAB_ACTIVE_MAIN", s, "GetTabBackground", s, "TAB_ACTIVE_MAIN"},
        {"ROTARY_DIAL*DEFAULT", s, "GetRotaryDial", s, "ROTARY_DIAL*DEFAULT"},
        {"ROTARY*GLOW*YELLOW*ON*", s, "GetRotary", s, "ROTARY*GLOW*YELLOW*ON*"},
        {"PANEL_DEFAULT", QSize(200, 100), "GetPanel", QSize(200, 100), "PANEL_DEFAULT"},
        {"PAN_INACTIVE", s, "GetPanWidgetBase", s, "PAN_INACTIVE"},
        {"LIST_SELECTION_HANDLE*DISABLED", s, "GetListSelectionWidgetHandle", s, "LIST_SELECTION_HANDLE*DISABLED"},
        {"LIST_SELECTION", s, "GetListSelectionWidgetBase", s, "LIST_SELECTION"},
        {"LIST_ITEM_TOUCHED", s, "GetListboxItemBackground", s, "LIST_ITEM_TOUCHED"},
        {"LIST_BOX_BACKGROUND_TFTACTIVE", s, "GetListboxBackground", s, "LIST_BOX_BACKGROUND_TFTACTIVE"},
        {"FX_BUTTON_LOGO_OFF", s, "GetIcon", s, "FX_BUTTON_LOGO_OFF"},
        {"COPY_INDICATOR_ICON", s, "GetIcon", s, "COPY_INDICATOR_ICON"},
        {"PASTE_INDICATOR_ICON", s, "GetIcon", s, "PASTE_INDICATOR_ICON"},
        {"RESET_INDICATOR_ICON", s, "GetIcon", s, "RESET_INDICATOR_ICON"},
        {"LISTEN_INDICATOR_ICON", s, "GetIcon", s, "LISTEN_INDICATOR_ICON"},
        {"FADER_STYLE_DEFAULT KNOB", s, "GetFaderKnob", s, "FADER_STYLE_DEFAULT KNOB"},
        {"FADER_STYLE_EDITOR_FADER SCALE **1** **30** BACKGROUND", s, "GetFaderBackground", s,
         "FADER_STYLE_EDITOR_FADER SCALE **1** **30** BACKGROUND"},
        {"EDITOR_ARROW_UP ENABLED", s, "GetCustomWidget", s, "EDITOR_ARROW_UP ENABLED"},
        {"GLOW_EFFECT_PAN", s, "GetCustomWidget", s, "GLOW_EFFECT_PAN"},
    };
    for (const sRoute& route : routes) {
        // Without this the count of one below would fail from the second route on, and index 0
        // would still be the first route's call.
        mFactory->mCalls.clear();
        cGraphicsFactory::DeleteInstance();
        // A size no route expects, so the later comparison proves that the provider wrote the
        // result.
        QSize produced(-5, -5);
        const QPixmap pixmap = mProvider.requestPixmap(route.mKey, &produced, route.mRequested);
        // Has to be an ASSERT, because the next lines index the first entry; a failure ends the
        // whole table, and the streamed key tells which route it was.
        ASSERT_EQ(mFactory->mCalls.size(), 1u) << route.mKey;
        EXPECT_EQ(mFactory->mCalls[0].mOperation, route.mOperation) << route.mKey;
        EXPECT_EQ(mFactory->mCalls[0].mSize, route.mPassedSize) << route.mKey;
        EXPECT_EQ(mFactory->mCalls[0].mStyle, QString(route.mPassedStyle)) << route.mKey;
        EXPECT_EQ(produced, route.mPassedSize) << route.mKey;
        EXPECT_EQ(pixmap.size(), route.mPassedSize) << route.mKey;
    }
}

TEST_F(QmlFactoryImageProviderTest, CellRegionFollowsTheCellSize)
{
    // The cell size is a static shared with the other tests, and the 150x150 row of the routing
    // table depends on its usual value.
    const int saved = cIOScreenCellSize::mIOScreenCellSize;
    cIOScreenCellSize::mIOScreenCellSize = 75;
    QSize produced;
    const QPixmap pixmap = mProvider.requestPixmap("BI_CELLREGION", &produced, QSize());
    // Put back before the checks, so the changed value reaches nothing but the one request.
    cIOScreenCellSize::mIOScreenCellSize = saved;
    // Three cells a side: 3 * 75 = 225.
    EXPECT_EQ(pixmap.size(), QSize(225, 225));
    EXPECT_EQ(produced, QSize(225, 225));
}

TEST_F(QmlFactoryImageProviderTest, MissingSizeGivesNothingUnlessBorderImage)
{
    // Covers a zero in either direction, the default QSize(), which is -1x-1, and a single
    // negative side.
    for (QSize requested : {QSize(0, 40), QSize(40, 0), QSize(), QSize(-1, 10)}) {
        QSize produced(3, 3);
        EXPECT_TRUE(mProvider.requestPixmap("CELL", &produced, requested).isNull());
        // The early return leaves the caller's size untouched, unlike the null results further
        // down, which report 0x0.
        EXPECT_EQ(produced, QSize(3, 3));
    }
    EXPECT_TRUE(mFactory->mCalls.empty());

    QSize produced(3, 3);
    // The BI_ prefix lifts the size requirement: the invalid size travels on to GetCell, which
    // yields a null pixmap here, and that pixmap's 0x0 is what gets reported.
    EXPECT_TRUE(mProvider.requestPixmap("BI_CELL", &produced, QSize()).isNull());
    ASSERT_EQ(mFactory->mCalls.size(), 1u);
    EXPECT_EQ(mFactory->mCalls[0].mOperation, "GetCell");
    EXPECT_FALSE(mFactory->mCalls[0].mSize.isValid());
    EXPECT_EQ(produced, QSize(0, 0));
}

TEST_F(QmlFactoryImageProviderTest, FaderKeyWithoutPartIsNullAndQuiet)
{
    // The style prefix is recognised, but neither KNOB nor BACKGROUND follows, so no factory
    // operation is chosen and the null pixmap's 0x0 replaces the 3x3.
    QSize produced(3, 3);
    EXPECT_TRUE(mProvider.requestPixmap("FADER_STYLE_DEFAULT", &produced, QSize(20, 20)).isNull());
    EXPECT_EQ(produced, QSize(0, 0));
    EXPECT_TRUE(mFactory->mCalls.empty());
}

TEST_F(QmlFactoryImageProviderTest, UnknownKeyIsLoggedAndMagenta)
{
    // Announced before the request that logs it.
    ExpectError("Unhandled style in cQMLFactoryImageProvider: WOBBLE");
    QSize produced;
    const QPixmap pixmap = mProvider.requestPixmap("WOBBLE", &produced, QSize(20, 10));
    EXPECT_EQ(produced, QSize(20, 10));
    // Guards the pixel reads: (19, 9) is the last pixel of a 20x10 picture, and together with (0,
    // 0) it shows the fill reaching opposite corners.
    ASSERT_EQ(pixmap.size(), QSize(20, 10));
    const QImage image = pixmap.toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 255));
    EXPECT_EQ(image.pixelColor(19, 9), QColor(255, 0, 255));
    EXPECT_TRUE(mFactory->mCalls.empty());
    EXPECT_EQ(ErrorCount("Unhandled style in cQMLFactoryImageProvider"), 1);
}

TEST_F(QmlFactoryImageProviderTest, QmlImageIsServedThroughTheEngine)
{
    const QString path = TempPath() + "/image.qml";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick 2.3\nImage { source: \"image://graphicsfactory/PAN_ACTIVE\"; "
               "sourceSize.width: 30; sourceSize.height: 20 }\n");
    // Closing flushes the text to disk before the engine opens the same path.
    file.close();
    cQQuickWidgetWithOwnContext view;
    ASSERT_TRUE(view.setSource(QUrl::fromLocalFile(path)));
    QQuickItem* image = view.rootObject();
    // The picture is painted on the engine's loader thread: wait for its
    // answer, within a bound.
    QDeadlineTimer bound(5000);
    // Status 2 is Image.Loading. An error status also ends the loop, so a failed load is reported
    // at once by the next check instead of using up the five seconds.
    while (image->property("status").toInt() == 2 && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(image->property("status").toInt(), 1); // Image.Ready
    ASSERT_EQ(mFactory->mCalls.size(), 1u);
    EXPECT_EQ(mFactory->mCalls[0].mOperation, "GetPanWidgetBase");
    // The Image's sourceSize arrives as the requested size.
    EXPECT_EQ(mFactory->mCalls[0].mSize, QSize(30, 20));
}

} // namespace
