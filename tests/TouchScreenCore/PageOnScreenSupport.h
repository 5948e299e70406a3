#pragma once
// A page in a form holder on the X server's screen, and the screen read back
// from the server: what the user sees after a change, not a fresh rendering
// of the widgets. A widget that asked for no repaint keeps its old pixels
// there, while QWidget::grab would draw the new value.
#include "KRX/KRXQtGUIComponents/FormHolder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

template <typename tFixture> class cPageOnScreenTest : public tFixture
{
protected:
    // The screen is read back from the X server; the offscreen platform has none.
    static bool HasScreen() { return QGuiApplication::platformName() != "offscreen"; }

    // Links made, messages and Qt's events delivered, values shown.
    void SettleScreen()
    {
        this->LinkAll(2000);
        this->Tick();
        this->Pump();
        QCoreApplication::processEvents();
    }
    // The page in a holder on the screen, its links made and values shown;
    // the page shown before goes first.
    void ShowOnScreen(const std::function<cFormBase*()>& make, QSize size)
    {
        DropScreenPage();
        mScreenHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, make(), size);
        mScreenHolder->move(0, 0);
        mScreenHolder->AboutToShowForm();
        mScreenHolder->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mScreenHolder.get(), 5000));
        SettleScreen();
        SettleScreen();
    }
    void DropScreenPage()
    {
        mScreenHolder.reset();
        SettleScreen();
    }
    QImage OnScreen() const
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(mScreenHolder->winId(), 0, 0, mScreenHolder->width(), mScreenHolder->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    cFormBase* ScreenPage() const { return mScreenHolder ? mScreenHolder->GetForm() : nullptr; }

    std::unique_ptr<cFormHolder> mScreenHolder;
};
