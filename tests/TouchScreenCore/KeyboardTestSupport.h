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
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "support/QZTestFixture.h"
#include "ScreenFactorTestSupport.h"

#include <QApplication>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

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

// A keyboard opened at the size its owner gives it, its layouts settled:
// every key and action button lies whole inside the keyboard's panel and
// none over another by more than the given overlap in pixels.
inline void ExpectKeysWholeAndApartWhenOpened(QWidget* keyboard, QWidget* panel, const QSize& opened, int minimumKeys,
                                              int overlap = 0)
{
    keyboard->resize(opened);
    for (QLayout* layout : keyboard->findChildren<QLayout*>())
        layout->activate();
    if (keyboard->layout())
        keyboard->layout()->activate();
    const QList<cSwitchWidget*> keys = panel->findChildren<cSwitchWidget*>();
    ASSERT_GE(keys.size(), minimumKeys);
    for (int a = 0; a < keys.size(); ++a) {
        if (keys[a]->isHidden())
            continue;
        const QRect at(keys[a]->mapTo(panel, QPoint(0, 0)), keys[a]->size());
        EXPECT_TRUE(panel->rect().contains(at)) << keys[a]->objectName().toStdString() << " is cut off";
        for (int b = a + 1; b < keys.size(); ++b) {
            const QRect both = at & QRect(keys[b]->mapTo(panel, QPoint(0, 0)), keys[b]->size());
            if (!keys[b]->isHidden() && !both.isEmpty())
                EXPECT_LE(std::min(both.width(), both.height()), overlap)
                    << keys[a]->objectName().toStdString() << " lies over " << keys[b]->objectName().toStdString();
        }
    }
}

// A keyboard is scaled once with the screen, whenever it is made: made alone
// (after its owner's pass) and made inside a form before the form's pass, at
// each factor, its keys take the factor once, its action buttons (made at the
// screen's size) are 40 high at the factor, and opened at its owner's
// rectangle of the design screen, every key lies whole and apart.
template <class tKeyboard, class tMake>
void ExpectAKeyboardScaledOnceFitsWhereItOpens(std::initializer_list<double> factors, tMake make,
                                               const QRect& designOpened, int minimumKeys, int overlap = 0)
{
    cScalingFactorScope restore;
    for (const double factor : factors) {
        cScalingFactorScope::Use(factor);
        const int keyWidth = int(std::floor(48 * factor + 0.5));
        std::unique_ptr<tKeyboard> alone(make(nullptr));
        QWidget form;
        tKeyboard* inside = make(&form);
        cScreenScaling::ScaleWidget(&form);
        cScreenScaling::ScaleWidgetUIChildren(&form);
        for (tKeyboard* keyboard : {alone.get(), inside}) {
            SCOPED_TRACE(std::string(keyboard == inside ? "inside a form" : "alone") + " at " +
                         std::to_string(factor));
            for (auto* key : keyboard->GetKeys())
                ASSERT_EQ(key->minimumWidth(), keyWidth) << key->objectName().toStdString();
            auto* apply = keyboard->template findChild<cSwitchWidget*>("Apply Button 0");
            ASSERT_NE(apply, nullptr);
            EXPECT_EQ(apply->height(), int(40 * factor));
            ExpectKeysWholeAndApartWhenOpened(keyboard, keyboard->GetUI()->mMainPanel,
                                              cScreenScaling::GetScaledGeometry(designOpened).size(), minimumKeys,
                                              overlap);
        }
    }
}
