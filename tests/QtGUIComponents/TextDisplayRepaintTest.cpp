// What the screen shows after a value changes while a widget is on it: every
// kind of widget that shows its value through a text display (value fields,
// rotaries with their value below, switches, labels fed by the network, LED
// captions, a name over its channel's colour; the drop-down bar has its own),
// and the gain reduction history, is read back from the X server, not
// re-rendered, and must equal the same widget built afresh with the new
// value. A display that asked for no repaint kept its old text on the screen.
#include "QtGUIComponents/QZNetDrivers/LEDWidgetDriver.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "ControlDoubles.h"
#include "CountingFactories.h"
#include "support/NetObjectFixture.h"

#include "QZNet/Core/RegistryRouter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QElapsedTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

const UWORD kTextRepaintValues[] = {10, 20, 30};
const QString kTextRepaintTexts[] = {"Ten", "Twenty", "Thirty"};

// One kind of widget: Build makes it in a window and links its driver to the
// peer under the name given; Change gives it the value, as the network or
// the program would, once it is built.
struct sTextRepaintCase
{
    const char* mKind;
    std::function<QWidget*(QWidget* window, const char* name)> mBuild;
    std::function<void(QWidget* widget, const char* name, int value)> mChange;
    int mFirst;
    int mSecond;
};

class TextDisplayRepaintTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        cFontManager::Init(1.0f);
        mFonts = cFontManager::Instance();
        mPeer = Probe("Peer", 2);
        mPeer->SetParameter(0x1000, Word(0), false);
        Pump();
    }
    void DestroyObjects() override
    {
        mLEDDrivers.clear();
        mWindows.clear();
        cNetObjectFixture::DestroyObjects();
    }
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        cFontManager::Cleanup();
    }

    // Delivers what the network queued and lets the windows draw and flush.
    void Settle()
    {
        for (int i = 0; i < 4; ++i) {
            Pump();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    QWidget* Window(QPoint at)
    {
        mWindows.push_back(std::make_unique<QWidget>());
        QWidget* window = mWindows.back().get();
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor(40, 48, 56));
        window->setPalette(palette);
        window->setGeometry(QRect(at, QSize(240, 120)));
        return window;
    }
    void Show(QWidget* window)
    {
        window->show();
        QElapsedTimer clock;
        clock.start();
        while (!(window->windowHandle() && window->windowHandle()->isExposed()) && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(window->windowHandle() && window->windowHandle()->isExposed());
        Settle();
    }
    // The widget's pixels as the X server holds them.
    static QImage OnScreen(QWidget* widget)
    {
        const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // A compressor page's gain reduction history, connected, shown Out.
    static QWidget* History(QWidget* window)
    {
        auto* history = new cHistogramWidget(window);
        history->setGeometry(5, 10, 230, 45);
        history->Init(-25 * 256, 0, 100);
        history->SetConnected(true);
        return history;
    }
    // Sends a value to the named driver as the engine would.
    void FromNetwork(const char* name, std::vector<UBYTE> data)
    {
        cNetObject* object = gRegistryRouter->FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        Send(mPeer, object, 0x1000, data);
    }

    const cFontManager* mFonts = nullptr;
    cProbeNetObject* mPeer = nullptr;
    cInstalledGraphicsFactory mGraphics;
    cInstalledSwitchImageFactory mImages;
    std::vector<std::unique_ptr<QWidget>> mWindows;
    std::vector<std::unique_ptr<cLEDWidgetDriver>> mLEDDrivers;
    sRepresentedData mData{kTextRepaintValues, kTextRepaintTexts, 3};
    // Two channels' histories: one with no reduction, one reducing by 12 dB.
    circular_buffer<short> mHistories[2] = {HistoryOf(0, 100), HistoryOf(-12 * 256, 100)};
    static circular_buffer<short> HistoryOf(short level, unsigned length)
    {
        circular_buffer<short> history(length);
        for (unsigned i = 0; i < length; ++i)
            history.PushBack(level);
        return history;
    }
};

TEST_F(TextDisplayRepaintTest, AChangeOnTheScreenShowsAsAFreshWidgetWithTheNewValue)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "the screen is read back from the X server";
    const sTextRepaintCase cases[] = {
        {"value field",
         [&](QWidget* window, const char* name) -> QWidget* {
             auto* field = new cValueWidget(mFonts->mStyleWhite14, mFonts->mStyleWhite9,
                                            cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY, window);
             field->setGeometry(10, 10, 90, 25);
             auto* driver = new cUserControlDriverWrapper(&FORMAT_GAIN_1DP, field, name, 0, 0xFFFF, false, nullptr,
                                                          cUserControl::LINEAR);
             field->ConnectToValueInterpreter(driver->GetValueInterpreter());
             driver->Link("Peer", 0x1000, 0, true);
             return field;
         },
         [&](QWidget*, const char* name, int value) { FromNetwork(name, Word(UWORD(value))); },
         0x2700, 0x2A00},
        {"rotary with its value below",
         [&](QWidget* window, const char* name) -> QWidget* {
             auto* rotary = new cRotaryWidget();
             rotary->setFixedSize(40, 40);
             auto* driver = new cUserControlDriverWrapper(&FORMAT_GAIN_1DP, rotary, name, 0, 0xFFFF, false, nullptr,
                                                          cUserControl::LINEAR);
             driver->Link("Peer", 0x1000, 0, true);
             auto* holder = new cWidgetWithValue(rotary, driver->GetValueInterpreter(), mFonts->mStyleWhite12,
                                                 mFonts->mStyleWhite9, 4, LABEL_BELOW);
             holder->setParent(window);
             holder->setGeometry(10, 10, 90, 80);
             return holder;
         },
         [&](QWidget*, const char* name, int value) { FromNetwork(name, Word(UWORD(value))); },
         0x2700, 0x2A00},
        {"switch",
         [&](QWidget* window, const char* name) -> QWidget* {
             auto* key = new cSwitchWidget(window);
             key->SetFonts(mFonts->mStyleWhite12, mFonts->mStyleBlack12);
             key->SetLabelText("Off", "On");
             key->setGeometry(10, 10, 60, 30);
             auto* driver = new cSwitchControlDriverWrapper(key, name);
             driver->Link("Peer", 0x1000, 0, 0);
             return key;
         },
         [&](QWidget*, const char* name, int value) { FromNetwork(name, {UBYTE(value)}); }, 0, 1},
        {"label fed by a network value",
         [&](QWidget* window, const char* name) -> QWidget* {
             auto* label = new cTextDisplay(QString(), mFonts->mStyleWhite14, window);
             label->setObjectName(name);
             label->setGeometry(10, 10, 100, 24);
             auto* control = new cTestUserControl(window);
             control->hide();
             auto* representer = new cUserControlDataRepresenter(control, name, &mData, nullptr,
                                                                 cUserControl::LINEAR_DELTA, false, label);
             representer->Link("Peer", 0x1000, 0, true);
             return label;
         },
         [&](QWidget*, const char* name, int value) { FromNetwork(name, Word(UWORD(value))); }, 0, 2},
        {"LED caption",
         [&](QWidget* window, const char* name) -> QWidget* {
             auto* led = new cTextLEDWidget(window);
             led->setObjectName(name);
             led->setGeometry(10, 10, 100, 24);
             led->SetFontStyle(mFonts->mStyleWhite12);
             led->SetLED(true);
             return led;
         },
         [&](QWidget* widget, const char*, int value) {
             static_cast<cTextLEDWidget*>(widget)->SetText(value ? "48V On" : "48V Off");
         },
         0, 1},
        // A state light the engine turns on (a gate open, 48 V on).
        {"LED lit by the network",
         [&](QWidget* window, const char* name) -> QWidget* {
             auto* led = new cLEDWidget(window);
             led->setGeometry(10, 10, 24, 24);
             led->SetColour(QColor(40, 220, 60));
             mLEDDrivers.push_back(std::make_unique<cLEDWidgetDriver>(led, name));
             mLEDDrivers.back()->Link("Peer", 0x1000, 0);
             return led;
         },
         [&](QWidget*, const char* name, int value) { FromNetwork(name, {UBYTE(value)}); }, 0, 1},
        // The West box: the same number for a group and an FX return, on
        // a panel in the colour of the channel's kind.
        {"name on its channel's panel",
         [&](QWidget* window, const char*) -> QWidget* {
             auto* panel = new cStyledPanel(window);
             panel->setGeometry(10, 10, 100, 50);
             panel->SetBackground(QColor(30, 60, 160));
             new cTextDisplay("2", mFonts->mStyleWhite14, panel);
             panel->findChild<cTextDisplay*>()->setGeometry(10, 10, 80, 24);
             return panel;
         },
         [&](QWidget* widget, const char*, int value) {
             static_cast<cStyledPanel*>(widget)->SetBackground(value ? QColor(30, 140, 60) : QColor(30, 60, 160));
         },
         0, 1},
        // A titled panel whose title the program changes (the controller
        // chosen on the IP controller page).
        {"panel's title",
         [&](QWidget* window, const char*) -> QWidget* {
             auto* panel = new cStyledPanel(window);
             panel->setGeometry(10, 10, 200, 90);
             panel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
             panel->SetFont(mFonts->mStyleWhite14);
             return panel;
         },
         [&](QWidget* widget, const char*, int value) {
             static_cast<cStyledPanel*>(widget)->SetTitle(value ? "Lumo 8 - 3" : "Lumo 6 - 1", 32, Qt::Horizontal,
                                                          Qt::AlignHCenter);
         },
         0, 1},
        // The gain reduction history of a compressor page: switched In or
        // Out by the engine, fed levels while it is shown, and lent another
        // channel's history when the page's channel changes.
        {"gain reduction history switched in",
         [&](QWidget* window, const char*) -> QWidget* { return History(window); },
         [&](QWidget* widget, const char*, int value) {
             static_cast<cHistogramWidget*>(widget)->EnabledChanged(value != 0);
         },
         0, 1},
        {"gain reduction history fed levels",
         [&](QWidget* window, const char*) -> QWidget* { return History(window); },
         [&](QWidget* widget, const char*, int value) {
             for (int i = 0; i < 60 * value; ++i)
                 static_cast<cHistogramWidget*>(widget)->CacheUpdated(GAIN(-256 * (i % 20)));
         },
         0, 1},
        {"gain reduction history of another channel",
         [&](QWidget* window, const char*) -> QWidget* { return History(window); },
         [&](QWidget* widget, const char*, int value) {
             static_cast<cHistogramWidget*>(widget)->SetHistory(&mHistories[value]);
         },
         0, 1},
        {"name over its channel's colour",
         [&](QWidget* window, const char*) -> QWidget* {
             auto* underlay = new cColouredWidget(window, QColor(30, 60, 160));
             underlay->setGeometry(10, 10, 100, 24);
             new cTextDisplay("2", mFonts->mStyleWhite14, underlay);
             underlay->findChild<cTextDisplay*>()->setGeometry(0, 0, 100, 24);
             return underlay;
         },
         [&](QWidget* widget, const char*, int value) {
             static_cast<cColouredWidget*>(widget)->SetColour(value ? QColor(30, 140, 60) : QColor(30, 60, 160));
         },
         0, 1},
    };
    int number = 0;
    for (const sTextRepaintCase& kind : cases) {
        SCOPED_TRACE(kind.mKind);
        ++number;
        // The widget built, given a value and shown in a window of its own.
        auto shownWith = [&](const char* prefix, QPoint at, int value) {
            const QByteArray name = QByteArray(prefix) + QByteArray::number(number);
            QWidget* widget = kind.mBuild(Window(at), name.constData());
            LinkAll();
            kind.mChange(widget, name.constData(), value);
            Show(widget->window());
            return std::make_pair(widget, name);
        };
        const auto shown = shownWith("Shown ", QPoint(0, 0), kind.mFirst);
        const QImage before = OnScreen(shown.first);

        kind.mChange(shown.first, shown.second.constData(), kind.mSecond);
        Settle();
        const QImage after = OnScreen(shown.first);

        const auto fresh = shownWith("Fresh ", QPoint(0, 300), kind.mSecond);
        const QImage expected = OnScreen(fresh.first);

        EXPECT_NE(before, expected) << "the two values look alike: the case shows nothing";
        EXPECT_EQ(after, expected) << "the screen still shows the old value";
        shown.first->window()->hide();
        fresh.first->window()->hide();
    }
}

// A driver sets the same text again on every value it receives: the display
// then asks for no repaint, so a screen at rest draws nothing.
TEST_F(TextDisplayRepaintTest, TheSameTextAgainAsksForNoRepaint)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "paints are counted on a real display";
    QWidget* window = Window(QPoint(0, 0));
    auto* label = new cTextDisplay("Mixes Remaining: 4", mFonts->mStyleWhite14, window);
    label->setGeometry(10, 10, 200, 24);
    Show(window);
    struct sPaints : QObject {
        int mCount = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            mCount += event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    label->installEventFilter(&paints);
    label->SetText("Mixes Remaining: 4");
    Settle();
    EXPECT_EQ(paints.mCount, 0);
    label->SetText("Mixes Remaining: 3");
    Settle();
    EXPECT_EQ(paints.mCount, 1);

    // A panel's title set again, as a page does on every status change.
    auto* panel = new cStyledPanel(window);
    panel->setGeometry(10, 40, 200, 60);
    panel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    panel->SetTitle("Lumo 6 - 1", 32, Qt::Horizontal, Qt::AlignHCenter);
    panel->show();
    Settle();
    paints.mCount = 0;
    panel->installEventFilter(&paints);
    panel->SetTitle("Lumo 6 - 1", 32, Qt::Horizontal, Qt::AlignHCenter);
    Settle();
    EXPECT_EQ(paints.mCount, 0);
    panel->SetTitle("Lumo 8 - 3", 32, Qt::Horizontal, Qt::AlignHCenter);
    Settle();
    EXPECT_EQ(paints.mCount, 1);
}

} // namespace
