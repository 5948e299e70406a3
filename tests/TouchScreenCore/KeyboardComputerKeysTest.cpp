// Every on-screen keyboard takes the computer's keys as its own: shown on a
// layer as the program shows it (the login prompt straight onto the global
// layer, without Open), the same characters typed on the computer's keyboard
// and touched on the keyboard's keys give the same text, Backspace takes one
// back and Return confirms.
#include "KRX/TouchScreen/Forms/HexKeyboardForm.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "KeyboardTestSupport.h"

#include <QLineEdit>
#include <QWindow>

#include <functional>

namespace {

// A top-level window with a layered layout over it, as the dialog's layers
// are: a keyboard added to it is shown and nothing else gives it the focus.
struct sComputerKeysHost
{
    sComputerKeysHost()
    {
        mWindow.resize(1024, 768);
        mLayers = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mWindow);
    }
    QWidget mWindow;
    cLayeredWidgetLayout* mLayers;
};

// One kind of keyboard: how it is made, what its edit holds, and its keys.
struct sComputerKeysKind
{
    const char* mName;
    // Characters and backspaces ('\b') typed, and what the edit then reads.
    QString mTyped;
    QString mExpected;
    std::function<QWidget*()> mMake;
    std::function<QString(QWidget*)> mText;
};

class KeyboardComputerKeysTest : public cKeyboardTest
{
protected:
    void SetUp() override
    {
        cKeyboardTest::SetUp();
        qRegisterMetaType<eMessageResult>("eMessageResult");
    }

    // The key whose legend is the character, among the form's pad keys.
    static QWidget* KeyFor(QWidget* form, QChar c)
    {
        if (c == '\b')
            return form->findChild<cSwitchWidget*>("btnBackSpace");
        if (c == ' ')
            return form->findChild<cSwitchWidget*>("btnSpace");
        for (cKeyboardKey* key : form->findChildren<cKeyboardKey*>())
            if (key->GetString(false, false) == QString(c))
                return key;
        return nullptr;
    }

    // Shows the form on the host's layer 6 and makes the host the active window.
    static void ShowOnLayer(sComputerKeysHost& host, QWidget* form)
    {
        ShowActive(host.mWindow);
        host.mLayers->AddToLayer({form, QRect(0, 0, 800, 400), eUILayer(6), true});
        QCoreApplication::processEvents();
    }
};

TEST_F(KeyboardComputerKeysTest, TheComputersKeysTypeAsTheOnScreenKeysInEveryKind)
{
    auto text = [](QWidget* w) { return static_cast<cKeyboardForm*>(w)->GetText(); };
    auto password = [](QWidget* w) {
        auto* form = static_cast<cKeyboardForm*>(w);
        // While typing the field shows placeholders, never the characters.
        EXPECT_TRUE(form->GetText().isEmpty() || form->GetUI()->mTextEdit->displayText() != form->GetText());
        return form->GetText();
    };
    const sComputerKeysKind kinds[] = {
        {"text", "mix2\b1 ok", "mix1 ok",
         [] { return new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_FullKeyboard, 20); }, text},
        {"name", "kick\bk1", "kick1",
         [] { return new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), CHARSET_CHANNEL_NAME, 8); },
         text},
        {"password", "12345\b", "1234",
         [] {
             auto* form = new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_AlphaNumeric, 16);
             form->SetPasswordEchoMode(true);
             return form;
         },
         password},
        {"hex", "90\b3C", "93,C",
         [] { return new cHexKeyboardForm({}, KEYBOARD_BUTTONS_APPLY_CANCEL.data()); },
         [](QWidget* w) { return static_cast<cHexKeyboardForm*>(w)->GetText(); }},
        {"IPv4", "25525510\b7", "255.255.17.0",
         [] { return new cIPKeyboardForm(KEYBOARD_BUTTONS_APPLY_CANCEL.data()); },
         [](QWidget* w) { return static_cast<cIPKeyboardForm*>(w)->GetAddress().toString(); }},
    };
    for (const sComputerKeysKind& kind : kinds) {
        SCOPED_TRACE(kind.mName);
        // Touched on the keyboard's own keys.
        QString touched;
        {
            sComputerKeysHost host;
            QWidget* form = kind.mMake();
            ShowOnLayer(host, form);
            for (QChar c : kind.mTyped) {
                QWidget* key = KeyFor(form, c);
                ASSERT_NE(key, nullptr) << QString(c).toStdString();
                Press(key);
            }
            touched = kind.mText(form);
        }
        EXPECT_EQ(touched, kind.mExpected);

        // Typed on the computer's keyboard, into the window as the system
        // delivers the keys: to whatever holds the focus there.
        sComputerKeysHost host;
        QWidget* form = kind.mMake();
        std::vector<eMessageResult> reported;
        if (auto* k = qobject_cast<cKeyboardForm*>(form))
            QObject::connect(k, &cKeyboardForm::KeyboardResult,
                             [&](cKeyboardForm*, eMessageResult r) { reported.push_back(r); });
        if (auto* k = qobject_cast<cHexKeyboardForm*>(form))
            QObject::connect(k, &cHexKeyboardForm::KeyboardResult,
                             [&](cHexKeyboardForm*, eMessageResult r) { reported.push_back(r); });
        if (auto* k = qobject_cast<cIPKeyboardForm*>(form))
            QObject::connect(k, &cIPKeyboardForm::KeyboardResult,
                             [&](cIPKeyboardForm*, eMessageResult r) { reported.push_back(r); });
        ShowOnLayer(host, form);
        QWindow* window = host.mWindow.windowHandle();
        ASSERT_NE(window, nullptr);
        for (QChar c : kind.mTyped) {
            if (c == '\b')
                QTest::keyClick(window, Qt::Key_Backspace);
            else
                QTest::keyClick(window, c.toLatin1());
        }
        EXPECT_EQ(kind.mText(form), touched);
        EXPECT_TRUE(reported.empty());
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0], MESSAGE_RESULT_POSITIVE_ACTION);
        EXPECT_EQ(kind.mText(form), touched);
    }
}

} // namespace
