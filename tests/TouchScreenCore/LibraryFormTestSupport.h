#pragma once
// Store New as the user does it on a library browser: the key, then a name
// typed on the keyboard it opens (which must come up empty) and Apply.
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

template <class tLibrary> void StoreNewFromKeyboard(tLibrary* library, const QString& name)
{
    cSwitchWidget* key = library->GetStoreNewButton();
    ASSERT_TRUE(key->isEnabled());
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    QCoreApplication::processEvents();
    cKeyboardForm* keyboard = library->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_TRUE(keyboard->GetText().isEmpty());
    keyboard->SetText(name);
    emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(keyboard->IsOpen());
}
