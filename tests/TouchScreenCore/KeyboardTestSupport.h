#pragma once
// Fixture of the keyboard tests: the font managers and the project's picture
// factories made as the program entry makes them, the scaling factor 1, and
// presses sent to keys as a finger would. Over cQZNetTest it also has the
// object network, for widgets that reach the console's managers.
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "support/QZTestFixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

template <class tBase>
class cKeyboardTestOn : public tBase
{
protected:
    void SetUp() override
    {
        tBase::SetUp();
        // The factor is set once per process and stays 1 unless a test set it.
        if (cScreenScaling::GetScalingFactor() != 1.0)
            GTEST_SKIP() << "scaling factor already set to " << cScreenScaling::GetScalingFactor();
        cTouchScreenFontManager::Init(1.0f);
        // The effect screens' styles, as the program entry makes them next.
        cFXGUIFontManager::Init(1.0f);
        // The tab styles copy fonts of the font manager they were built with:
        // an earlier test's manager is gone, so they are built again from this one.
        cTabWidgetStyles::ResetForTests();
        InitGraphicsGlobals();
        // Some keyboard pictures are still being drawn; a missing face is
        // drawn blank and does not change what a key does.
        this->AllowError("Not painted yet");
    }
    void TearDown() override
    {
        // The test's widgets go first: a text display changed at the end of
        // a test still has its repaint to run, in the styles of these fonts.
        tBase::TearDown();
        UnInitGraphicsGlobals();
        cFXGUIFontManager::Cleanup();
        cTouchScreenFontManager::Cleanup();
    }

    // The screen at another factor with the touch-screen fonts made for it,
    // as the program entry makes them; no widget of the old fonts may be
    // left. A test puts the factor it found back the same way.
    static void ScaleScreenAndFonts(double factor)
    {
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        cTouchScreenFontManager::Init(float(factor));
        cTabWidgetStyles::ResetForTests();
    }

    // Shows the window and makes it the active one, so focus lands in it.
    static void ShowActive(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }

    static void Press(QWidget* key) { QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center()); }
    static void Tap(QWidget* key)
    {
        QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    }
};

using cKeyboardTest = cKeyboardTestOn<cTraceTest>;
