#pragma once
// Helpers of the widget tests: a fixture with the font manager made, the
// widget's own painting over transparency, and mouse events sent directly.
#include "QtGUIComponents/Widgets/FontManager.h"

#include "support/QZTestFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

class cFontsTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cFontManager::Init(1.0f);
        mFonts = cFontManager::Instance();
    }
    void TearDown() override
    {
        cFontManager::Cleanup();
        cTraceTest::TearDown();
    }
    const cFontManager* mFonts = nullptr;
};

// The widget's own painting, without its window background.
inline QImage RenderWidget(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A left-button event; a move or press holds the button.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Counts the paints a widget gets (install it as the widget's event filter).
class cWidgetPaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        mPaints += event->type() == QEvent::Paint;
        return false;
    }
    int mPaints = 0;
};

// Lets the window system and the toolkit run until the condition holds, within a bound.
inline bool RunWindowSystemUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
