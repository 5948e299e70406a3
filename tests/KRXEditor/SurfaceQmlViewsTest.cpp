// The editor window's QML over real back ends: the strip and bank views, the
// soft-key panel, the mode-key column and the main window's channel boxes,
// driven by mouse events on a real view and read from the items and drivers.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/FirstFrameShown.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "KRX/KRXEditor/TouchScreenImageCopy.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "support/QZTestFixture.h"
#include "EditorQmlFixture.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// A channel as the window's boxes read it.
class cViewChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor Colour MEMBER mColour CONSTANT)
    Q_PROPERTY(QString name MEMBER mName CONSTANT)
public:
    cViewChannel(const QString& type, const QString& name, QColor colour, QObject* parent)
        : QObject(parent), mType(type), mName(name), mColour(colour)
    {
    }
    Q_INVOKABLE QString getChannelTypeShortName() const { return mType; }
    Q_INVOKABLE double getContrastRatio(const QColor&, const QColor& box) const { return box.lightness() > 160 ? 1.5 : 8; }
    QString mType;
    QString mName;
    QColor mColour;
};

class cViewSurfaceModel : public cSurfaceQmlModel
{
public:
    cViewSurfaceModel() { mHardware.SetUnitType(eUnitTypeKestrowSurface); }
    const cSurfaceHardwareDiscoveryBase* GetSurfaceHardware() const override { return &mHardware; }
    QString GetSceneName(UWORD number) const override { return mSceneNames.value(number); }
    cSurfaceHardwareDiscoveryBase mHardware;
    QMap<UWORD, QString> mSceneNames;
};

class SurfaceQmlViewsTest : public cEditorQmlTest
{
protected:
    void SetUp() override
    {
        cEditorQmlTest::SetUp();
        cSurfaceQmlModel::SetCurrent(&mModel);
        SyscallMessagesPollLock();
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>();
        SyscallMessagesPollUnLock();
        mApplication.mBackEnd = mBackEnd.get();
    }
    void DestroyObjects() override
    {
        mView.reset();
        mBackEnd.reset();
        ReleasePictureLinks();
    }
    void TearDown() override
    {
        cEditorQmlTest::TearDown();
        const QStringList messages = cQmlMessageCatcher::Take();
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }

    QQuickItem* Load(const QByteArray& body, QSize size)
    {
        // A new name each time: the engine keeps what it compiled by name.
        const QString path = TempPath() + QString("/view%1.qml").arg(++mLoads);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.3\nimport QtQuick.Window 2.0\nimport \"qrc:/qml\"\n" + body);
        file.close();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->GetOwnContext()->setContextProperty("_application", &mApplication);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(size);
        EXPECT_TRUE(mView->setSource(QUrl::fromLocalFile(path)));
        mView->show();
        Settle();
        return mView->rootObject();
    }
    // The editor's main window at that size, loaded and not shown yet.
    QQuickItem* LoadMainWindowHidden(QSize size)
    {
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->GetOwnContext()->setContextProperty("_application", &mApplication);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(size);
        EXPECT_TRUE(mView->setSource(QUrl("qrc:/qml/main.qml")));
        return mView->rootObject();
    }
    QQuickItem* LoadMainWindow(QSize size)
    {
        LoadMainWindowHidden(size);
        mView->show();
        Settle();
        return mView->rootObject();
    }
    // The main window as the application loads it: watched for its first
    // frame, and not shown yet. The touch screen's miniature, which has no
    // dialog to copy here, is hidden: the frame is whole without it.
    QQuickItem* LoadMainWindowWatched(QSize size, std::function<void()> shown = std::function<void()>())
    {
        LoadMainWindowHidden(size);
        cFirstFrameShown::Watch(mView.get(), shown);
        QQuickItem* root = mView->rootObject();
        if (root)
            for (auto* miniature : root->findChildren<cTouchScreenImageCopy*>())
                miniature->setVisible(false);
        return root;
    }
    int SystemPages() const
    {
        QList<QQuickItem*> pages;
        Collect(mView->rootObject(), "systemSetupPage", pages);
        return pages.size();
    }
    // Waits, within a bound, until no picture in the tree is still being
    // loaded (the graphics factory paints them off the GUI thread).
    static bool AwaitPictures(QQuickItem* root)
    {
        std::function<bool(QQuickItem*)> loading = [&](QQuickItem* item) {
            if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
                return true;
            for (QQuickItem* child : item->childItems())
                if (loading(child))
                    return true;
            return false;
        };
        QDeadlineTimer bound(5000);
        while (loading(root) && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
        return !loading(root);
    }
    // The largest difference of one colour channel between two pictures of
    // the same size.
    static int LargestDifference(const QImage& first, const QImage& second)
    {
        const QImage a = first.convertToFormat(QImage::Format_ARGB32);
        const QImage b = second.convertToFormat(QImage::Format_ARGB32);
        int largest = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            }
        return largest;
    }
    void Settle()
    {
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
    }
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, at, mView->mapToGlobal(at.toPoint()), changed, held, Qt::NoModifier);
        QCoreApplication::sendEvent(mView.get(), &event);
        Settle();
    }
    void Drag(QPointF from, QPointF to)
    {
        Mouse(QEvent::MouseButtonPress, from);
        Mouse(QEvent::MouseMove, to);
        Mouse(QEvent::MouseButtonRelease, to);
    }
    // One strip's large view, 147 wide at the left of a view of the given size.
    QQuickItem* LoadLargeStrip(int bank, int strip, QSize view)
    {
        return Load(QString("Item {\n"
                            "  SurfaceStrip { width: 147; height: parent.height; smallView: false;"
                            "    channel: _application.surfaceQmlBackEnd.bankList.get(%1).channelStripList.get(%2) }\n"
                            "}\n")
                        .arg(bank)
                        .arg(strip)
                        .toUtf8(),
                    view);
    }
    // The second bank's large view, as the window enlarges it.
    QQuickItem* LoadLargeSecondBank()
    {
        return Load("Item {\n"
                    "  SurfaceStripBank { anchors.fill: parent; smallView: false;"
                    "    bank: _application.surfaceQmlBackEnd.bankList.get(1) }\n"
                    "}\n",
                    QSize(1001, 671));
    }
    static QPointF Centre(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }
    cSurfaceQmlStrip* Strip(int bank, int strip) const
    {
        return mBackEnd->GetBankList()->at(bank)->GetChannelStripList()->at(strip);
    }
    double PixelsPerMillimetre() const { return mView->rootObject()->property("pixelsPerMm").toDouble(); }

    cViewSurfaceModel mModel;
    cViewApplication mApplication;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    int mLoads = 0;
};

const QByteArray kSmallBanks = "Item {\n"
                               "  property real pixelsPerMm: Screen.pixelDensity\n"
                               "  property int pressedBank: -1\n"
                               "  SurfaceStrips { objectName: \"row\"; anchors.fill: parent; onBankPressed: parent.pressedBank = bankIndex }\n"
                               "}\n";

TEST_F(SurfaceQmlViewsTest, SmallBanksSeparateStripGroupsOfFour)
{
    QQuickItem* root = Load(kSmallBanks, QSize(1343, 242));
    QList<QQuickItem*> separators;
    Collect(root, "groupSeparator", separators);
    // Left bank 12 strips, right bank 8: after strips 4 and 8 of the left,
    // after strip 4 of the right.
    ASSERT_EQ(separators.size(), 20);
    QList<int> shown;
    for (int i = 0; i < separators.size(); ++i)
        if (separators[i]->isVisible())
            shown << i;
    EXPECT_EQ(shown, QList<int>({3, 7, 15}));
}

TEST_F(SurfaceQmlViewsTest, SmallStripTapsSelectSwipesChangeLayerAndRightClickTogglesMix)
{
    QQuickItem* root = Load(kSmallBanks, QSize(1343, 242));
    cSurfaceQmlBank* left = mBackEnd->GetBankList()->at(0);
    left->GetLayerSwitchDrivers()->at(2)->SetValue(1);
    cSurfaceQmlStrip* strip = Strip(0, 1);
    QQuickItem* touch = FindItem(root, "stripTouchArea", 1);
    ASSERT_NE(touch, nullptr);
    const QPointF centre = Centre(touch);
    const double mm = PixelsPerMillimetre();
    ASSERT_GT(mm, 0);

    // A tap: Sel toggles, the bank asks to be enlarged.
    Drag(centre, centre);
    EXPECT_TRUE(strip->GetSelSwitchDriver()->GetValue());
    EXPECT_EQ(root->property("pressedBank").toInt(), 0);
    // A 4 mm drag is still a tap.
    Drag(centre, centre - QPointF(0, 4 * mm));
    EXPECT_FALSE(strip->GetSelSwitchDriver()->GetValue());
    EXPECT_TRUE(left->GetLayerSwitchDrivers()->at(2)->GetValue());
    // A 6 mm swipe up changes the layer once, to the next, and selects nothing.
    Mouse(QEvent::MouseButtonPress, centre);
    Mouse(QEvent::MouseMove, centre - QPointF(0, 6 * mm));
    Mouse(QEvent::MouseMove, centre - QPointF(0, 12 * mm));
    Mouse(QEvent::MouseButtonRelease, centre - QPointF(0, 12 * mm));
    EXPECT_FALSE(strip->GetSelSwitchDriver()->GetValue());
    EXPECT_TRUE(left->GetLayerSwitchDrivers()->at(3)->GetValue());
    EXPECT_FALSE(left->GetLayerSwitchDrivers()->at(4)->GetValue());

    // A turn of the wheel up goes back a layer (the surface, absent here,
    // would have put out the layer key it left).
    for (int layer = 0; layer < 6; ++layer)
        left->GetLayerSwitchDrivers()->at(layer)->SetValue(layer == 3 ? 1 : 0);
    QWheelEvent wheel(centre, mView->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(mView.get(), &wheel);
    Settle();
    EXPECT_TRUE(left->GetLayerSwitchDrivers()->at(2)->GetValue());

    // A right click toggles the Mix key.
    Mouse(QEvent::MouseButtonPress, centre, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, centre, Qt::RightButton);
    EXPECT_TRUE(strip->GetMixSwitchDriver()->GetValue());
    // In the small view a tap on the Mute key's picture selects, not mutes.
    QQuickItem* mute = FindItem(root, "muteKey", 1);
    ASSERT_NE(mute, nullptr);
    Drag(Centre(mute), Centre(mute));
    EXPECT_FALSE(strip->GetMuteSwitchDriver()->GetValue());
    EXPECT_TRUE(strip->GetSelSwitchDriver()->GetValue());
}

TEST_F(SurfaceQmlViewsTest, LargeStripKeysWorkAndNothingSelectsTheStrip)
{
    QQuickItem* root = LoadLargeSecondBank();
    EXPECT_FALSE(FindItem(root, "stripTouchArea")->isVisible());
    QQuickItem* frame = FindItem(root, "selectionFrame");
    ASSERT_NE(frame, nullptr);
    cSurfaceQmlStrip* strip = Strip(1, 0);
    strip->GetSelSwitchDriver()->SetValue(1);
    Settle();
    EXPECT_FALSE(frame->isVisible());
    QQuickItem* mute = FindItem(root, "muteKey");
    Drag(Centre(mute), Centre(mute));
    EXPECT_TRUE(strip->GetMuteSwitchDriver()->GetValue());
}

// The console's layer key only ever switches on: a click on the lit key of
// another bank's third layer leaves it lit (switched off, the surface's layer
// group went back to the layer before while the touch screen's bank view
// followed the press), and a click on an unlit key switches it on.
TEST_F(SurfaceQmlViewsTest, AClickOnTheLitLayerKeyLeavesItLit)
{
    QQuickItem* root = LoadLargeSecondBank();
    cSurfaceQmlBank* bank = mBackEnd->GetBankList()->at(1);
    QObject* keys = root->findChild<QObject*>("layerKeys");
    ASSERT_NE(keys, nullptr);
    auto key = [&](int layer) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(keys, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, layer));
        return item;
    };
    auto lit = [&](int layer) { return bank->GetLayerSwitchDrivers()->at(layer)->GetValue() != 0; };
    for (int layer = 0; layer < 6; ++layer)
        bank->GetLayerSwitchDrivers()->at(layer)->SetValue(layer == 2 ? 1 : 0);
    Settle();
    ASSERT_NE(key(2), nullptr);
    EXPECT_EQ(key(2)->property("buttonName").toString(), "C");
    for (int click = 0; click < 2; ++click) {
        Drag(Centre(key(2)), Centre(key(2)));
        EXPECT_TRUE(lit(2)) << click;
        EXPECT_TRUE(key(2)->property("on").toBool()) << click;
    }
    Drag(Centre(key(4)), Centre(key(4)));
    EXPECT_TRUE(lit(4));
    // Only the layer keys: any other latching key still toggles.
    QQuickItem* mute = FindItem(root, "muteKey");
    Drag(Centre(mute), Centre(mute));
    Drag(Centre(mute), Centre(mute));
    EXPECT_FALSE(Strip(1, 0)->GetMuteSwitchDriver()->GetValue());
}

// A name wider than its display is cut at the display's right edge: the
// window outside the display is the same as with no name at all.
TEST_F(SurfaceQmlViewsTest, ANameWiderThanItsDisplayIsNotDrawnPastIt)
{
    // The strip with room beside it, as it has its neighbours in the bank.
    QQuickItem* root = LoadLargeStrip(1, 2, QSize(441, 1337));
    cSurfaceQmlStrip* strip = Strip(1, 2);
    // Black text on a yellow display: seen on the view's white beside it.
    strip->GetChannelColorDriver()->SetValue(3);
    QQuickItem* display = FindItem(root, "nameDisplay");
    ASSERT_NE(display, nullptr);
    const QRectF inside = display->mapRectToScene(QRectF(0, 0, display->width(), display->height()));
    auto outside = [&](const QString& name) {
        strip->GetChannelNameDriver()->SetValue(name);
        Settle();
        QImage frame = mView->grabFramebuffer();
        QPainter blank(&frame);
        blank.fillRect(inside.toAlignedRect(), Qt::black);
        return frame;
    };
    const QImage without = outside("");
    const QImage wide = outside("WWWWWW");
    EXPECT_GT(FindItem(root, "channelNameText")->implicitWidth(), display->width()) << "the name fits";
    EXPECT_EQ(wide, without);
}

// Names may hold "<", ">" and "&": each text showing one draws it as typed,
// on one line, at the width of its characters, never as markup.
namespace {
void ExpectDrawnAsTyped(QQuickItem* text, const QString& typed)
{
    ASSERT_NE(text, nullptr);
    const QFont font = text->property("font").value<QFont>();
    EXPECT_EQ(text->property("lineCount").toInt(), 1) << typed.toStdString();
    // Its natural width, before a text fitted to its size is shrunk.
    EXPECT_NEAR(text->implicitWidth(), QFontMetricsF(font).horizontalAdvance(typed), 1.0) << typed.toStdString();
}
} // namespace

TEST_F(SurfaceQmlViewsTest, NamesHoldingMarkupAreDrawnAsTyped)
{
    QQuickItem* strip = LoadLargeStrip(0, 4, QSize(147, 1337));
    Strip(0, 4)->GetChannelNameDriver()->SetValue("a<br>b");
    Settle();
    ExpectDrawnAsTyped(FindItem(strip, "channelNameText"), "a<br>b");

    QQuickItem* panel = Load("Item { ScenePanel { width: 683; height: 389 } }\n", QSize(700, 400));
    mModel.mSceneNames = {{0, "a<i>b</i>&lt;"}};
    emit mModel.SceneHeaderChanged(0);
    Settle();
    ExpectDrawnAsTyped(FindItem(panel, "currentSceneName"), "a<i>b</i>&lt;");
    ExpectDrawnAsTyped(FindItem(panel, "goSceneName"), "a<i>b</i>&lt;");

    // The channel box's type is bold; the name after it is the user's text.
    QQuickItem* window = LoadMainWindow(QSize(1366, 1024));
    cViewChannel tagged("Ip", "<i>&", QColor(4, 65, 153), this->mView.get());
    mBackEnd->ChangeChannel(&tagged);
    Settle();
    QQuickItem* box = FindItem(FindItem(window, "selBox"), "boxText");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->property("lineCount").toInt(), 1);
    QFont bold = box->property("font").value<QFont>();
    bold.setBold(true);
    EXPECT_NEAR(box->property("contentWidth").toDouble(),
                QFontMetricsF(bold).horizontalAdvance("Ip") +
                    QFontMetricsF(box->property("font").value<QFont>()).horizontalAdvance(" <i>&"),
                2.0);
    mBackEnd->ChangeChannel(nullptr);
    Settle();
}

// A scene name is fitted to its 319-wide text, however long: it never runs
// into the next scene's name or out of the panel.
TEST_F(SurfaceQmlViewsTest, ALongSceneNameIsFittedToItsText)
{
    QQuickItem* panel = Load("Item { ScenePanel { width: 341; height: 195 } }\n", QSize(360, 200));
    mModel.mSceneNames = {{0, QString(20, QLatin1Char('W'))}};
    emit mModel.SceneHeaderChanged(0);
    Settle();
    for (const char* name : {"currentSceneName", "goSceneName"}) {
        QQuickItem* text = FindItem(panel, name);
        ASSERT_NE(text, nullptr);
        EXPECT_GT(text->width(), 0.0);
        EXPECT_LE(text->property("contentWidth").toDouble(), text->width()) << name;
        EXPECT_GT(text->property("contentWidth").toDouble(), text->width() / 2) << name;
    }
    // On the screen: in the names' rows, each name's colour lies within its
    // own text and nowhere beside it.
    const QImage frame = mView->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    struct sName {
        const char* mItem;
        bool (*mIs)(QRgb);
    } const names[] = {
        {"currentSceneName", [](QRgb c) { return qRed(c) > 180 && qGreen(c) > 180 && qBlue(c) < 100; }},
        {"goSceneName", [](QRgb c) { return qRed(c) < 60 && qGreen(c) > 90 && qBlue(c) < 60; }},
    };
    for (const sName& n : names) {
        QQuickItem* text = FindItem(panel, n.mItem);
        const QRect box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect();
        int inside = 0, outside = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (n.mIs(frame.pixel(x, y)))
                    ++(box.contains(x, y) ? inside : outside);
        EXPECT_GT(inside, 0) << n.mItem;
        EXPECT_EQ(outside, 0) << n.mItem;
    }
}

TEST_F(SurfaceQmlViewsTest, StripShowsNameColourModesAndPeak)
{
    QQuickItem* root = LoadLargeStrip(0, 0, QSize(147, 1337));
    cSurfaceQmlStrip* strip = Strip(0, 0);
    strip->GetChannelNameDriver()->SetValue("Kick Drum");
    strip->GetChannelColorDriver()->SetValue(3);
    strip->GetPrePostModeDriver()->SetValue(2);
    strip->GetOnModeDriver()->SetValue(1);
    strip->GetChannelPeakLEDDriver()->SetValue(1);
    Settle();
    QQuickItem* display = FindItem(root, "nameDisplay");
    EXPECT_EQ(display->property("channelName").toString(), "Kick D");
    EXPECT_EQ(display->property("color").value<QColor>(), QColor(242, 231, 95));
    EXPECT_EQ(display->property("textColor").value<QColor>(), QColor(Qt::black));
    QQuickItem* prePost = FindItem(root, "prePostKey");
    EXPECT_FALSE(prePost->property("enabled").toBool());
    EXPECT_EQ(prePost->property("buttonName").toString(), "");
    EXPECT_EQ(FindItem(root, "onKey")->property("buttonName").toString(), "All");
    EXPECT_EQ(FindItem(root, "peakLed")->property("color").value<QColor>(), QColor(255, 0, 0));
    strip->GetChannelPeakLEDDriver()->SetValue(0);
    Settle();
    EXPECT_EQ(FindItem(root, "peakLed")->property("color").value<QColor>(), QColor(70, 19, 16));

    // The on key presses its switch once, on release, and shows its LED.
    std::vector<bool> written;
    QObject listening; // goes before `written`, taking its connection along
    QObject::connect(strip->GetOnSwitchDriver(), &cQtSignalSlotSwitchNonPollingDriver::valuePropertyChanged, &listening,
                     [&] { written.push_back(strip->GetOnSwitchDriver()->getValue()); });
    QQuickItem* on = FindItem(root, "onKey");
    Mouse(QEvent::MouseButtonPress, Centre(on));
    EXPECT_TRUE(written.empty());
    Mouse(QEvent::MouseButtonRelease, Centre(on));
    EXPECT_EQ(written, std::vector<bool>({true, false}));
    EXPECT_FALSE(on->property("on").toBool());
    strip->GetOnLEDDriver()->SetValue(1);
    Settle();
    EXPECT_TRUE(on->property("on").toBool());
}

// A strip draws its keys' labels in one layer above all of its key faces, so
// that the faces draw together and the labels together. Each label stays
// centred on its own key, follows it when the strip is resized, and the
// resized strip shows what a fresh strip of that size shows.
TEST_F(SurfaceQmlViewsTest, StripKeyLabelsStayOnTheirKeysAboveEveryFace)
{
    const QByteArray body = "Item {\n"
                            "  SurfaceStrip { objectName: \"strip\"; anchors.fill: parent;"
                            "    channel: _application.surfaceQmlBackEnd.bankList.get(0).channelStripList.get(1) }\n"
                            "}\n";
    const QSize resized(102, 724);
    auto expectLabelsOnKeys = [&](QQuickItem* root) {
        QQuickItem* strip = FindItem(root, "strip");
        ASSERT_NE(strip, nullptr);
        QQuickItem* layer = strip->childItems().constLast();
        for (const char* name : {"prePostKey", "onKey", "muteKey", "selKey", "mixKey", "paflKey"}) {
            SCOPED_TRACE(name);
            QQuickItem* key = FindItem(root, name);
            ASSERT_NE(key, nullptr);
            auto* label = key->property("textComponent").value<QQuickItem*>();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->parentItem(), layer);
            EXPECT_FALSE(label->property("text").toString().isEmpty());
            const QPointF offset = Centre(label) - Centre(key);
            EXPECT_LE(std::abs(offset.x()), 0.5);
            EXPECT_LE(std::abs(offset.y()), 0.5);
        }
    };
    // The key faces are painted off the GUI thread at each new size.
    auto facesReady = [&](QQuickItem* root) {
        QDeadlineTimer bound(5000);
        std::function<bool(QQuickItem*)> loading = [&](QQuickItem* item) {
            if (item->objectName() == "factoryButtonFace" && item->property("status").toInt() == 2)
                return true;
            for (QQuickItem* child : item->childItems())
                if (loading(child))
                    return true;
            return false;
        };
        while (loading(root) && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        Settle();
        EXPECT_FALSE(loading(root));
    };
    QQuickItem* root = Load(body, QSize(68, 483));
    expectLabelsOnKeys(root);
    mView->resize(resized);
    Settle();
    facesReady(root);
    expectLabelsOnKeys(root);
    const QImage resizedFrame = mView->grabFramebuffer();

    root = Load(body, resized);
    facesReady(root);
    expectLabelsOnKeys(root);
    const QImage freshFrame = mView->grabFramebuffer();
    ASSERT_EQ(resizedFrame.size(), resized);
    // A face's edge may differ by a level where the texture atlas placed it
    // elsewhere; a label off its place differs by far more.
    ASSERT_EQ(freshFrame.size(), resized);
    EXPECT_LE(LargestDifference(resizedFrame, freshFrame), 2);
}

// A bank draws the key labels of all of its strips in one layer above the
// row of strips, so that every label of the bank can draw in one batch after
// every face. Each label stays centred on its own key when the bank is
// resized and when only the strips' cells move (a wider separator), and the
// bank shows what it shows with each strip's labels in the strip's own layer.
TEST_F(SurfaceQmlViewsTest, BankKeyLabelsDrawInOneLayerAboveAllStripsOnTheirKeys)
{
    const char* keys[] = {"prePostKey", "onKey", "muteKey", "selKey", "mixKey", "paflKey"};
    struct sCase {
        bool small;
        QSize size;
        QSize resized;
    };
    for (const sCase& view : {sCase{true, QSize(626, 341), QSize(701, 383)}, sCase{false, QSize(1001, 671), QSize(860, 577)}}) {
        SCOPED_TRACE(view.small ? "small view" : "large view");
        // Keys on and off, white and black labels, a selection frame.
        Strip(0, 0)->GetMuteSwitchDriver()->SetValue(1);
        Strip(0, 1)->GetPrePostLEDDriver()->SetValue(1);
        Strip(0, 2)->GetSelSwitchDriver()->SetValue(1);
        QQuickItem* root = Load(QByteArray("Item {\n  SurfaceStripBank { objectName: \"bank\"; anchors.fill: parent; smallView: ") +
                                    (view.small ? "true" : "false") +
                                    ";\n    bank: _application.surfaceQmlBackEnd.bankList.get(0) }\n}\n",
                                view.size);
        QQuickItem* bank = FindItem(root, "bank");
        QQuickItem* layer = FindItem(root, "keyLabelLayer");
        ASSERT_NE(bank, nullptr);
        ASSERT_NE(layer, nullptr);
        QList<QQuickItem*> strips;
        Collect(root, "surfaceStrip", strips);
        ASSERT_EQ(strips.size(), 12);
        // Above the row that holds the strips, among the bank's own items.
        const QList<QQuickItem*> stacked = bank->childItems();
        ASSERT_TRUE(stacked.contains(layer));
        ASSERT_TRUE(stacked.contains(strips[0]->parentItem()->parentItem()));
        EXPECT_GT(stacked.indexOf(layer), stacked.indexOf(strips[0]->parentItem()->parentItem()));

        auto expectLabelsOnKeys = [&](QQuickItem* expectedLayer) {
            for (int s = 0; s < strips.size(); ++s)
                for (const char* name : keys) {
                    SCOPED_TRACE(std::string(name) + " of strip " + std::to_string(s));
                    QQuickItem* key = FindItem(strips[s], name);
                    ASSERT_NE(key, nullptr);
                    auto* label = key->property("textComponent").value<QQuickItem*>();
                    ASSERT_NE(label, nullptr);
                    ASSERT_NE(label->parentItem(), nullptr);
                    EXPECT_EQ(label->parentItem()->parentItem(), expectedLayer ? expectedLayer : strips[s]);
                    EXPECT_FALSE(label->property("text").toString().isEmpty());
                    // Centring on the face rounds to a whole pixel.
                    const QPointF offset = Centre(label) - Centre(key);
                    EXPECT_LE(std::abs(offset.x()), 0.501);
                    EXPECT_LE(std::abs(offset.y()), 0.501);
                }
        };
        // The bank as it is, then with each strip's labels in its own layer
        // above its faces (the same scene, so the same textures in the same
        // places): the pictures must match.
        auto expectSamePictureAsStripLayers = [&]() {
            ASSERT_TRUE(AwaitPictures(root));
            expectLabelsOnKeys(layer);
            const QImage inBankLayer = mView->grabFramebuffer();
            for (QQuickItem* strip : strips)
                QQmlProperty::write(strip, "keyLabelHost", QVariant::fromValue<QQuickItem*>(nullptr));
            ASSERT_TRUE(AwaitPictures(root));
            expectLabelsOnKeys(nullptr);
            const QImage inStripLayers = mView->grabFramebuffer();
            ASSERT_EQ(inBankLayer.size(), inStripLayers.size());
            EXPECT_EQ(LargestDifference(inBankLayer, inStripLayers), 0);
            for (QQuickItem* strip : strips)
                QQmlProperty::write(strip, "keyLabelHost", QVariant::fromValue(layer));
            Settle();
            expectLabelsOnKeys(layer);
        };
        expectSamePictureAsStripLayers();
        mView->resize(view.resized);
        Settle();
        expectSamePictureAsStripLayers();
        // Only the cells move: the keys keep their places in their strips.
        bank->setProperty("separatorWidth", bank->property("separatorWidth").toReal() + 5);
        Settle();
        expectSamePictureAsStripLayers();
        // A label keeps to its key wherever its strip's layer stands, so the
        // order in which a new strip's positions arrive does not matter.
        const QPointF origin = strips[3]->property("keyLabelOrigin").toPointF();
        strips[3]->setProperty("keyLabelOrigin", origin + QPointF(7, 3));
        Settle();
        expectLabelsOnKeys(layer);
        strips[3]->setProperty("keyLabelOrigin", origin);
        Settle();
        expectLabelsOnKeys(layer);
    }
}

// A small strip's fader has no scale, so the graphics factory paints its
// background empty: the strip leaves that picture out rather than blend it
// into every frame, and shows what it showed with it. A large strip's fader
// background, its scale, still draws.
TEST_F(SurfaceQmlViewsTest, SmallStripLeavesOutItsEmptyFaderBackground)
{
    auto body = [](bool small) {
        return QByteArray("Item {\n  SurfaceStrip { anchors.fill: parent; smallView: ") + (small ? "true" : "false") +
               ";\n    channel: _application.surfaceQmlBackEnd.bankList.get(0).channelStripList.get(0) }\n}\n";
    };
    // The factory's picture an item shows, at the item's size.
    auto picture = [&](QQuickItem* image) {
        const QString prefix = "image://graphicsfactory/";
        const QString source = image->property("source").toUrl().toString();
        EXPECT_TRUE(source.startsWith(prefix)) << source.toStdString();
        auto* provider = static_cast<QQuickImageProvider*>(mView->engine()->imageProvider("graphicsfactory"));
        QSize size;
        return provider->requestPixmap(source.mid(prefix.size()), &size, image->size().toSize()).toImage();
    };
    auto drawnPixels = [](const QImage& image) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                drawn += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
        return drawn;
    };

    QQuickItem* root = Load(body(true), QSize(68, 483));
    QQuickItem* background = FindItem(root, "faderBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->isVisible());
    const QImage empty = picture(background);
    ASSERT_FALSE(empty.isNull());
    EXPECT_EQ(empty.size(), background->size().toSize());
    EXPECT_EQ(drawnPixels(empty), 0);
    ASSERT_TRUE(AwaitPictures(root));
    const QImage without = mView->grabFramebuffer();
    background->setVisible(true);
    ASSERT_TRUE(AwaitPictures(root));
    EXPECT_EQ(background->property("status").toInt(), 1);
    EXPECT_EQ(LargestDifference(mView->grabFramebuffer(), without), 0);

    root = Load(body(false), QSize(147, 1337));
    background = FindItem(root, "faderBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->isVisible());
    EXPECT_GT(drawnPixels(picture(background)), 0);
}

TEST_F(SurfaceQmlViewsTest, SoftKeysTakeTheirColourFromTheSurfaceAndPressOnRelease)
{
    QQuickItem* root = Load("Item { SoftkeysPanel { anchors.fill: parent } }\n", QSize(196, 1090));
    QQuickItem* list = FindItem(root, "softkeyList");
    ASSERT_NE(list, nullptr);
    mBackEnd->GetSoftkeyLedDriverList()->at(0)->SetValue(3);
    Settle();
    QList<QQuickItem*> keys;
    for (QQuickItem* child : list->childItems().first()->childItems())
        if (child->property("styleText").isValid())
            keys << child;
    ASSERT_GE(keys.size(), 2);
    EXPECT_EQ(keys[0]->property("styleText").toString(), "BUTTON_EDITOR_RGB_RECT_BUTTON **3**");
    EXPECT_TRUE(keys[0]->property("on").toBool());
    EXPECT_EQ(keys[1]->property("styleText").toString(), "BUTTON_EDITOR_RGB_RECT_BUTTON **0**");
    EXPECT_FALSE(keys[1]->property("on").toBool());

    auto* key2 = mBackEnd->GetSoftkeySwitchDriverList()->at(1);
    std::vector<bool> written;
    QObject listening; // goes before `written`, taking its connection along
    QObject::connect(key2, &cQtSignalSlotSwitchNonPollingDriver::valuePropertyChanged, &listening,
                     [&] { written.push_back(key2->getValue()); });
    Mouse(QEvent::MouseButtonPress, Centre(keys[1]));
    Mouse(QEvent::MouseButtonRelease, Centre(keys[1]) + QPointF(0, 200));
    EXPECT_TRUE(written.empty());
    Mouse(QEvent::MouseButtonPress, Centre(keys[1]));
    Mouse(QEvent::MouseButtonRelease, Centre(keys[1]));
    EXPECT_EQ(written, std::vector<bool>({true, false}));
    // The lit state comes from the surface only.
    EXPECT_FALSE(keys[1]->property("on").toBool());
}

TEST_F(SurfaceQmlViewsTest, ModeColumnFitsTenKeysAndNineGapsInItsTarget)
{
    struct sCase {
        double mTargetWidth, mTargetHeight, mWidth;
    };
    // Ten keys of 50/90 of the width with nine gaps of a third of a key: a
    // height of 50/90 * 13 * width for a width.
    const double heightPerWidth = 50.0 / 90 * (10 + 9.0 / 3);
    const sCase cases[] = {{150, 2000, 150}, {150, 1000, 1000 / heightPerWidth}, {150, 500, 500 / heightPerWidth}};
    for (const sCase& c : cases) {
        QQuickItem* root = Load(QByteArray("Item { TouchscreenModeSwitches { objectName: \"modes\"; targetWidth: ") +
                                    QByteArray::number(c.mTargetWidth) + "; targetHeight: " +
                                    QByteArray::number(c.mTargetHeight) + " } }\n",
                                QSize(300, 1100));
        QQuickItem* modes = FindItem(root, "modes");
        EXPECT_NEAR(modes->width(), c.mWidth, 1e-6) << c.mTargetHeight;
        EXPECT_LE(modes->height(), c.mTargetHeight + 1e-6);
    }
}

TEST_F(SurfaceQmlViewsTest, MainWindowHalvesAtHalfSizeAndFitsChannelBoxTexts)
{
    QQuickItem* root = LoadMainWindow(QSize(1366, 1024));
    ASSERT_NE(root, nullptr);
    EXPECT_DOUBLE_EQ(mApplication.mWidthScalingFactor, 0.5);
    EXPECT_DOUBLE_EQ(mApplication.mHeightScalingFactor, 0.5);
    QQuickItem* sel = FindItem(root, "selBox");
    QQuickItem* mix = FindItem(root, "mixBox");
    ASSERT_NE(sel, nullptr);
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(sel->position(), QPointF(2175 / 2.0, 15 / 2.0));
    EXPECT_EQ(QSizeF(sel->width(), sel->height()), QSizeF(225 / 2.0, 60 / 2.0));
    EXPECT_EQ(mix->x(), 2500 / 2.0);
    auto text = [&](QQuickItem* box) { return FindItem(box, "boxText")->property("text").toString(); };
    EXPECT_EQ(sel->property("color").value<QColor>(), QColor("grey"));
    EXPECT_EQ(text(sel), "");

    // Type and name; the main mix shows its type alone.
    cViewChannel vocals("Ip", "Vox", QColor(4, 65, 153), this->mView.get());
    cViewChannel mainMix("Main", "Main LR", QColor(242, 231, 95), this->mView.get());
    mBackEnd->ChangeChannel(&vocals);
    mBackEnd->ChangeMixChannel(&mainMix);
    Settle();
    EXPECT_EQ(sel->property("color").value<QColor>(), QColor(4, 65, 153));
    EXPECT_EQ(text(sel), "<b>Ip</b> Vox");
    EXPECT_EQ(FindItem(sel, "boxText")->property("color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(text(mix), "<b>Main</b> ");
    EXPECT_EQ(FindItem(mix, "boxText")->property("color").value<QColor>(), QColor(Qt::black));

    // Too long with its type: the name alone; still too long: cut, with "...".
    cViewChannel longName("Ip", "Background Vocals Left", QColor(4, 65, 153), this->mView.get());
    mBackEnd->ChangeChannel(&longName);
    Settle();
    const QString shown = text(sel);
    EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
    EXPECT_TRUE(QString("Background Vocals Left").startsWith(shown.chopped(3))) << shown.toStdString();
    EXPECT_GT(shown.size(), 4);
    EXPECT_LE(FindItem(sel, "boxText")->property("contentWidth").toDouble(), FindItem(sel, "boxText")->width());
    mBackEnd->ChangeChannel(nullptr);
    mBackEnd->ChangeMixChannel(nullptr);
    Settle();

    // A tap on a small strip enlarges its bank; the same again changes nothing.
    QQuickItem* rightStrip = FindItem(root, "stripTouchArea", 12);
    ASSERT_NE(rightStrip, nullptr);
    Drag(Centre(rightStrip), Centre(rightStrip));
    EXPECT_EQ(mBackEnd->GetSelectedBank(), mBackEnd->GetBankList()->at(1));
    EXPECT_TRUE(mBackEnd->GetSelectedBankVisible());
    EXPECT_TRUE(FindItem(root, "largeBank")->isVisible());

    // The touch-screen picture: a tap makes it large, a tap on the darkened
    // area small again.
    QQuickItem* image = FindItem(root, "touchScreenImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->state(), "small");
    QQuickItem* frame = FindItem(root, "touchScreenImageFrame");
    Drag(Centre(frame), Centre(frame));
    EXPECT_EQ(image->state(), "large");
    EXPECT_TRUE(FindItem(root, "blockingLayer")->isVisible());
    Drag(QPointF(100, 600), QPointF(100, 600));
    EXPECT_EQ(image->state(), "small");
    EXPECT_FALSE(FindItem(root, "blockingLayer")->isVisible());
}

// The "System" tab's page is hidden at the start and is not made in the
// window's load: it is made once the window's first frame is on the screen,
// or at once when it is needed before (the tab opened, the connection's
// state changed, which may take the window to the tab), and only once, at
// the size it is shown at.
TEST_F(SurfaceQmlViewsTest, TheSystemTabsPageIsMadeAfterTheFirstFrameOrWhenFirstNeeded)
{
    const QSize size(1366, 1024);
    const double tabBar = 89 * 1024.0 / 2048;
    auto checkPage = [&] {
        QQuickItem* page = FindItem(mView->rootObject(), "systemSetupPage");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(SystemPages(), 1);
        EXPECT_DOUBLE_EQ(page->width(), size.width());
        EXPECT_NEAR(page->height(), size.height() - tabBar, 1);
        // Its connection page is made with it, and its state machine runs.
        QQuickItem* connection = FindItem(page, "connectionTab");
        ASSERT_NE(connection, nullptr);
        EXPECT_FALSE(connection->property("stateName").toString().isEmpty());
    };

    // The first frame. The watcher's function is called once, after the
    // frame and before the scene is told (so before the page is made).
    {
        QStringList calls;
        QQuickItem* root = LoadMainWindowWatched(size, [&] {
            calls << QString("pages %1, told %2")
                         .arg(SystemPages())
                         .arg(mView->rootObject()->property(cFirstFrameShown::kRootProperty).toBool());
        });
        ASSERT_NE(root, nullptr);
        Settle();
        EXPECT_EQ(SystemPages(), 0) << "made in the load, or before any frame";
        EXPECT_FALSE(root->property(cFirstFrameShown::kRootProperty).toBool());
        EXPECT_TRUE(calls.isEmpty());
        mView->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return SystemPages() > 0; }, 10000)) << "not made after the first frame";
        EXPECT_TRUE(root->property(cFirstFrameShown::kRootProperty).toBool());
        EXPECT_EQ(calls, QStringList{"pages 0, told 0"});
        Settle();
        checkPage();
        QQuickItem* connection = FindItem(root, "connectionTab");
        ASSERT_NE(connection, nullptr);
        EXPECT_EQ(connection->property("stateName").toString(), "disconnected");
        // Made in the background: the window stays where it was.
        EXPECT_EQ(FindItem(root, "tabView")->property("currentIndex").toInt(), 0);
        EXPECT_FALSE(FindItem(root, "tabBarBlockingLayer")->isEnabled());
        Settle();
        EXPECT_EQ(SystemPages(), 1);
    }

    // The tab opened before the first frame: made at once, and not again
    // once the frame has been shown.
    {
        QQuickItem* root = LoadMainWindowWatched(size);
        ASSERT_NE(root, nullptr);
        Settle();
        ASSERT_EQ(SystemPages(), 0);
        FindItem(root, "tabView")->setProperty("currentIndex", 1);
        EXPECT_EQ(SystemPages(), 1);
        Settle();
        checkPage();
        mView->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return root->property(cFirstFrameShown::kRootProperty).toBool(); }, 10000));
        Settle();
        EXPECT_EQ(SystemPages(), 1);
        EXPECT_TRUE(FindItem(root, "systemSetupPage")->isVisible());
    }

    // A connection under way before the first frame: the page is made, takes
    // the window to the "System" tab and blocks the tab bar.
    {
        QQuickItem* root = LoadMainWindowWatched(size);
        ASSERT_NE(root, nullptr);
        Settle();
        ASSERT_EQ(SystemPages(), 0);
        auto* backEnd = root->findChild<cRemoteConnectionManagerInterface*>();
        ASSERT_NE(backEnd, nullptr);
        backEnd->setConnectionState(cRemoteConnectionManagerInterface::Connecting);
        EXPECT_EQ(SystemPages(), 1);
        Settle();
        checkPage();
        EXPECT_EQ(FindItem(root, "connectionTab")->property("stateName").toString(), "idle");
        EXPECT_EQ(FindItem(root, "tabView")->property("currentIndex").toInt(), 1);
        EXPECT_TRUE(FindItem(root, "tabBarBlockingLayer")->isEnabled());
        mView->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return root->property(cFirstFrameShown::kRootProperty).toBool(); }, 10000));
        Settle();
        EXPECT_EQ(SystemPages(), 1);
        EXPECT_EQ(FindItem(root, "tabView")->property("currentIndex").toInt(), 1);
    }
}

// The main window at full size. Its background is the window's own clear,
// in both tabs: no item draws a layer of the window's size under everything
// in every frame. While the touch screen is large the surface picture is
// dimmed: no strip of the bank row is cut by the dimming's edge, and the side
// panels stay in reach.
TEST_F(SurfaceQmlViewsTest, MainWindowLeavesItsBackgroundToTheClearAndItsDimmingCoversEveryStrip)
{
    QQuickItem* root = LoadMainWindow(QSize(1920, 1200));
    ASSERT_NE(root, nullptr);
    const double window = 1920.0 * 1200;
    std::function<void(QQuickItem*)> checkDrawn = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->flags() & QQuickItem::ItemHasContents) {
            EXPECT_LT(item->width() * item->height(), window / 3)
                << item->metaObject()->className() << " " << item->objectName().toStdString();
        }
        for (QQuickItem* child : item->childItems())
            checkDrawn(child);
    };
    checkDrawn(root);
    const QColor background(19, 22, 28);
    const double h = 1200.0 / 2048, tabBar = 89 * h, oh = (1200 - tabBar) / 1959;
    auto at = [](const QImage& frame, double x, double y) { return QColor(frame.pixel(int(x), int(y))).name(); };
    const QImage main = mView->grabFramebuffer();
    EXPECT_EQ(at(main, 600, tabBar / 2), background.name()) << "tab bar";
    EXPECT_EQ(at(main, 700 * 1920.0 / 2732, tabBar + 1200 * oh), background.name()) << "empty enlarged-bank area";
    EXPECT_EQ(at(main, 2040 * 1920.0 / 2732, tabBar + 1900 * oh), background.name()) << "between the panels";
    QQuickItem* tabs = FindItem(root, "tabView");
    ASSERT_NE(tabs, nullptr);
    tabs->setProperty("currentIndex", 1);
    Settle();
    EXPECT_EQ(at(mView->grabFramebuffer(), 600, tabBar / 2), background.name()) << "tab bar, System tab";
    tabs->setProperty("currentIndex", 0);
    Settle();

    FindItem(root, "touchScreenImage")->setState("large");
    Settle();
    auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    QList<QRectF> dimmed;
    for (const char* name : {"blockingLayer", "blockingLayerTop"}) {
        QQuickItem* layer = FindItem(root, name);
        ASSERT_NE(layer, nullptr) << name;
        ASSERT_TRUE(layer->isVisible()) << name;
        dimmed.append(sceneRect(layer));
    }
    // The two dimmed rectangles meet edge to edge: a strip is covered when
    // every corner and the middle of it lie in one of them.
    auto covered = [&](const QRectF& at) {
        const QRectF in = at.adjusted(0.5, 0.5, -0.5, -0.5);
        for (const QPointF& p : {in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight(), in.center()}) {
            bool inside = false;
            for (const QRectF& rect : dimmed)
                inside = inside || rect.contains(p);
            if (!inside)
                return false;
        }
        return true;
    };
    QList<QQuickItem*> strips;
    Collect(root, "stripTouchArea", strips);
    ASSERT_FALSE(strips.isEmpty());
    for (QQuickItem* strip : strips) {
        const QRectF at = sceneRect(strip);
        EXPECT_TRUE(covered(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    }
    for (const char* panel : {"talkPanel", "scenePanel", "paflPanel", "cprPanel", "softkeysPanel"})
        for (const QRectF& rect : dimmed)
            EXPECT_FALSE(rect.intersects(sceneRect(FindItem(root, panel)))) << panel;
    FindItem(root, "touchScreenImage")->setState("small");
}

// While the touch screen is large the dimmed surface picture takes nothing
// but the tap that makes the picture small: a turn of the wheel or a right
// click over a dimmed strip changes neither its bank's layer nor its Mix key.
TEST_F(SurfaceQmlViewsTest, DimmedSurfacePictureTakesNoWheelAndNoRightClick)
{
    QQuickItem* root = LoadMainWindow(QSize(1920, 1200));
    ASSERT_NE(root, nullptr);
    cSurfaceQmlBank* left = mBackEnd->GetBankList()->at(0);
    left->GetLayerSwitchDrivers()->at(2)->SetValue(1);
    cSurfaceQmlStrip* strip = Strip(0, 3);
    QQuickItem* image = FindItem(root, "touchScreenImage");
    ASSERT_NE(image, nullptr);
    image->setState("large");
    Settle();
    ASSERT_TRUE(FindItem(root, "blockingLayer")->isVisible());
    QQuickItem* touch = FindItem(root, "stripTouchArea", 3);
    ASSERT_NE(touch, nullptr);
    const QPointF centre = Centre(touch);

    auto turnWheel = [&](int notch) {
        QWheelEvent wheel(centre, mView->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, notch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(mView.get(), &wheel);
        Settle();
    };
    // The surface, absent here, would put out the layer key a change left:
    // what matters is that no other layer key is pressed.
    auto layersOn = [&] {
        QList<int> on;
        for (int layer = 0; layer < 6; ++layer)
            if (left->GetLayerSwitchDrivers()->at(layer)->GetValue())
                on << layer;
        return on;
    };
    for (int notch : {120, -120}) {
        turnWheel(notch);
        EXPECT_EQ(layersOn(), QList<int>{2}) << notch;
    }
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Mouse(QEvent::MouseButtonPress, centre, button);
        Mouse(QEvent::MouseButtonRelease, centre, button);
        EXPECT_FALSE(strip->GetMixSwitchDriver()->GetValue()) << button;
        EXPECT_EQ(image->state(), "large") << button;
    }
    EXPECT_FALSE(strip->GetSelSwitchDriver()->GetValue());
    // The tap still makes the picture small, and the strip works again.
    Drag(centre, centre);
    EXPECT_EQ(image->state(), "small");
    EXPECT_FALSE(strip->GetSelSwitchDriver()->GetValue());
    Mouse(QEvent::MouseButtonPress, centre, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, centre, Qt::RightButton);
    EXPECT_TRUE(strip->GetMixSwitchDriver()->GetValue());
    turnWheel(-120);
    EXPECT_EQ(layersOn(), QList<int>({2, 3}));
}

// The side panels and the touch-screen picture's frame stand on the window's
// own clear, which is their colour: they draw their frames, titles and keys
// but no fill over it, and the window shows what it showed with their fills
// drawn (an edge may differ by a level where the scene graph orders its
// batches otherwise), as the window opens and with the enlarged bank beside
// the picture.
TEST_F(SurfaceQmlViewsTest, PanelsAndPictureFrameLeaveTheirFillToTheWindowsClear)
{
    QQuickItem* root = LoadMainWindow(QSize(1920, 1200));
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(AwaitPictures(root));

    const QColor clear = mView->quickWindow()->color();
    const char* panels[] = {"softkeysPanel", "paflPanel", "cprPanel", "talkPanel", "scenePanel", "touchScreenImageFrame"};
    for (const char* name : panels) {
        QQuickItem* panel = FindItem(root, name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->property("color").value<QColor>().alpha(), 0) << name;
        auto* border = panel->property("border").value<QObject*>();
        ASSERT_NE(border, nullptr) << name;
        EXPECT_GT(border->property("width").toDouble(), 0) << name;
        const QVariant own = panel->property("fillColour");
        if (own.isValid())
            EXPECT_EQ(own.value<QColor>(), clear) << name;
    }
    auto grabs = [&] {
        QList<QImage> frames;
        mBackEnd->setSelectedBankVisible(false);
        Settle();
        frames << mView->grabFramebuffer();
        mBackEnd->setSelectedBank(mBackEnd->GetBankList()->at(mBackEnd->GetBankList()->count() - 1));
        mBackEnd->setSelectedBankVisible(true);
        Settle();
        EXPECT_TRUE(AwaitPictures(root));
        EXPECT_TRUE(FindItem(root, "largeBank")->isVisible());
        frames << mView->grabFramebuffer();
        return frames;
    };
    const QList<QImage> unfilled = grabs();

    // The same window with each of them filling itself with the clear's colour.
    for (const char* name : panels)
        FindItem(root, name)->setProperty("color", clear);
    const QList<QImage> filled = grabs();
    ASSERT_EQ(filled.size(), unfilled.size());
    for (int i = 0; i < filled.size(); ++i) {
        ASSERT_EQ(unfilled[i].size(), QSize(1920, 1200)) << i;
        ASSERT_EQ(filled[i].size(), unfilled[i].size()) << i;
        EXPECT_LE(LargestDifference(filled[i], unfilled[i]), 1) << i;
    }
}

// An outline of 400 x 300 at (10, 10), its cut-out 100 x 120, on black.
const char* const kOutlineQml =
    "Rectangle { color: \"black\"\n"
    "  LRectangle { objectName: \"outline\"; x: 10; y: 10; width: 400; height: 300\n"
    "    borderColor: \"white\"; borderWidth: 1; radius: 8; cutOutWidth: 100; cutOutHeight: 120 }\n"
    "}\n";

// The L-shaped outline round the window's largest area is drawn in every
// frame: only its edges and its rounded corners draw, the inside and the
// cut-out are left to what lies beneath, and it follows a new size.
TEST_F(SurfaceQmlViewsTest, LOutlineDrawsItsEdgesAloneAndFollowsItsSize)
{
    QQuickItem* outline = FindItem(Load(kOutlineQml, QSize(420, 320)), "outline");
    ASSERT_NE(outline, nullptr);
    double drawnArea = 0;
    std::function<void(QQuickItem*)> addDrawn = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->flags() & QQuickItem::ItemHasContents)
            drawnArea += item->width() * item->height();
        for (QQuickItem* child : item->childItems())
            addDrawn(child);
    };
    addDrawn(outline);
    // A band of the stroke along the path, plus six corner boxes.
    EXPECT_LT(drawnArea, 2 * (400 + 300) * 1 + 6 * 12 * 12);

    auto lit = [this](const QImage& frame, int x, int y) { return qRed(frame.pixel(x, y)); };
    struct sPixel {
        int mX, mY;
        bool mLit;
    };
    // The stroke's pixels: the path runs half a pixel inside the item.
    const sPixel pixels[] = {
        {160, 10, true},   // top edge
        {10, 160, true},   // left edge
        {200, 309, true},  // bottom edge
        {409, 250, true},  // right edge, below the cut-out
        {309, 60, true},   // the cut-out's left edge
        {360, 129, true},  // the cut-out's bottom edge
        {13, 12, true},    // on the top left arc
        {310, 125, true},  // on the cut-out's inner arc
        {10, 10, false},   // outside the rounded corners
        {409, 309, false}, //
        {309, 129, false}, // beside the inner arc
        {200, 200, false}, // inside
        {380, 60, false},  // in the cut-out
    };
    const QImage frame = mView->grabFramebuffer();
    for (const sPixel& p : pixels)
        EXPECT_EQ(lit(frame, p.mX, p.mY) > 40, p.mLit) << p.mX << "," << p.mY << ": " << lit(frame, p.mX, p.mY);
    EXPECT_EQ(lit(frame, 160, 10), 255);

    outline->setWidth(300);
    Settle();
    const QImage narrower = mView->grabFramebuffer();
    EXPECT_EQ(lit(narrower, 309, 250), 255);
    EXPECT_LE(lit(narrower, 409, 250), 40);
    EXPECT_GT(lit(narrower, 210, 125), 40); // the inner arc moved with the cut-out
    EXPECT_LE(lit(narrower, 310, 125), 40);
}

// The outline's edges and corners are made once: a change of its size, its
// cut-out, its stroke or its radius moves and redraws the same pieces.
TEST_F(SurfaceQmlViewsTest, LOutlineKeepsItsPiecesThroughEveryChange)
{
    QQuickItem* outline = FindItem(Load(kOutlineQml, QSize(420, 320)), "outline");
    ASSERT_NE(outline, nullptr);
    auto pieces = [outline] {
        QList<QQuickItem*> drawn;
        for (QQuickItem* child : outline->childItems())
            if (child->flags() & QQuickItem::ItemHasContents)
                drawn << child;
        return drawn;
    };
    const QList<QQuickItem*> made = pieces();
    ASSERT_EQ(made.size(), 12);
    QList<QPointer<QQuickItem>> kept;
    QList<QRectF> places;
    for (QQuickItem* piece : made) {
        kept << piece;
        places << QRectF(piece->position(), piece->size());
    }

    const struct {
        const char* mProperty;
        QVariant mValue;
    } changes[] = {
        {"width", 300.0}, {"height", 250.0}, {"cutOutWidth", 80.0}, {"cutOutHeight", 90.0},
        {"borderWidth", 2.0}, {"radius", 6.0},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.mProperty);
        outline->setProperty(change.mProperty, change.mValue);
        Settle();
        for (const QPointer<QQuickItem>& piece : kept)
            ASSERT_FALSE(piece.isNull());
        EXPECT_EQ(pieces(), made);
    }
    // The same pieces stand where the new outline has them: the stroke along
    // the new bottom edge, the inner arc at the new cut-out, nothing where the
    // old right edge was.
    int moved = 0;
    for (int i = 0; i < made.size(); ++i)
        moved += QRectF(made[i]->position(), made[i]->size()) != places[i];
    EXPECT_EQ(moved, made.size());
    const QImage frame = mView->grabFramebuffer();
    auto lit = [&frame](int x, int y) { return qRed(frame.pixel(x, y)) > 40; };
    EXPECT_TRUE(lit(150, 258));  // bottom edge, 2 wide
    EXPECT_TRUE(lit(309, 200));  // right edge
    EXPECT_FALSE(lit(409, 200)); // the old right edge
    EXPECT_TRUE(lit(229, 60));   // the cut-out's left edge
    EXPECT_FALSE(lit(150, 150)); // inside
}

TEST_F(SurfaceQmlViewsTest, PanelKeysPressTheirSurfaceKeysAndFollowTheSurface)
{
    QQuickItem* root = Load("Item {\n"
                            "  PAFLPanel { objectName: \"pafl\"; width: 200; height: 1026 }\n"
                            "  TalkPanel { objectName: \"talk\"; x: 210; width: 156; height: 392 }\n"
                            "  ScenePanel { objectName: \"scene\"; x: 400; width: 683; height: 389 }\n"
                            "  TouchscreenModeSwitches { objectName: \"modes\"; y: 400; targetWidth: 150; targetHeight: 600 }\n"
                            "}\n",
                            QSize(1100, 1100));
    // The PAFL clear key: one press and release when released inside, none
    // when released outside.
    QQuickItem* clear = FindItem(root, "clearButton");
    auto* clearDriver = qobject_cast<cQtSignalSlotSwitchNonPollingDriver*>(clear->property("driver").value<QObject*>());
    ASSERT_NE(clearDriver, nullptr);
    EXPECT_EQ(clearDriver->netObjectName(), "Editor Qml Control Surface PAFL Clear Switch");
    std::vector<bool> written;
    QObject listening; // goes before `written`, taking its connection along
    QObject::connect(clearDriver, &cQtSignalSlotSwitchNonPollingDriver::valuePropertyChanged, &listening,
                     [&] { written.push_back(clearDriver->getValue()); });
    Mouse(QEvent::MouseButtonPress, Centre(clear));
    Mouse(QEvent::MouseButtonRelease, Centre(clear) + QPointF(0, 300));
    EXPECT_TRUE(written.empty());
    Mouse(QEvent::MouseButtonPress, Centre(clear));
    Mouse(QEvent::MouseButtonRelease, Centre(clear));
    EXPECT_EQ(written, std::vector<bool>({true, false}));

    // The talk key latches as the surface's talkback setting says, and the
    // mix rack's talk link moves with it.
    QQuickItem* talk = FindItem(root, "talkButton");
    auto* latching = talk->findChild<QObject*>("talkLatchingDriver");
    ASSERT_NE(latching, nullptr);
    EXPECT_FALSE(talk->property("latching").toBool());
    gSystemBuilder->AbortAllLinksAndExitbusy();
    latching->setProperty("integerValue", 1);
    Settle();
    EXPECT_TRUE(talk->property("latching").toBool());
    const std::vector<sParameterLinkingCommand> relink = gSystemBuilder->GetQueuedCommands();
    ASSERT_EQ(relink.size(), 2u);
    EXPECT_EQ(relink[0].mSourceParameter, 0x105D);
    EXPECT_NE(relink[0].mRemove, 0);
    EXPECT_EQ(relink[1].mSourceParameter, 0x105C);
    EXPECT_EQ(relink[1].mRemove, 0);

    // The scene names are the back end's.
    mModel.mSceneNames = {{0, "Opening"}};
    emit mModel.SceneHeaderChanged(0);
    Settle();
    EXPECT_EQ(FindItem(root, "currentSceneName")->property("text").toString(), "Opening");
    EXPECT_EQ(FindItem(root, "goSceneName")->property("text").toString(), "Opening");

    // A mode key presses its switch and lights from its LED only.
    QQuickItem* meters = FindItem(root, "modeMeters");
    ASSERT_NE(meters, nullptr);
    auto* meterSwitch = meters->findChild<cQtSignalSlotSwitchDriver*>("switchDriver");
    auto* meterLed = meters->findChild<cQtSignalSlotSwitchDriver*>("ledDriver");
    ASSERT_NE(meterSwitch, nullptr);
    ASSERT_NE(meterLed, nullptr);
    EXPECT_EQ(meterSwitch->GetNetObjectName(), "Editor Qml Control Surface Meters Switch");
    EXPECT_EQ(meterLed->GetNetObjectName(), "Editor Qml Control Surface Meters LED");
    Mouse(QEvent::MouseButtonPress, Centre(meters));
    EXPECT_TRUE(meterSwitch->GetValue());
    EXPECT_FALSE(meters->property("on").toBool());
    Mouse(QEvent::MouseButtonRelease, Centre(meters));
    EXPECT_FALSE(meterSwitch->GetValue());
    meterLed->SetValue(1);
    Settle();
    EXPECT_TRUE(meters->property("on").toBool());
    // The lit face is drawn by the engine's image thread: it is awaited, within
    // a bound, before the painters go.
    QQuickItem* face = FindItem(meters, "factoryButtonFace");
    ASSERT_NE(face, nullptr);
    QDeadlineTimer bound(5000);
    while (face->property("status").toInt() == 2 && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_TRUE(face->property("source").toString().endsWith("*ON*"));
    EXPECT_EQ(face->property("status").toInt(), 1);
}

} // namespace

#include "SurfaceQmlViewsTest.moc"
