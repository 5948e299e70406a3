// The press and release messages of a Custom MIDI key: reset, an editor
// without a page, a touch outside the open keyboard, and the keyboard popup
// as the screen shows it.
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Forms/CustomMIDIForm.h"
#include "KRX/TouchScreen/Forms/HexKeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "../ChannelModelTestSupport.h"
#include "../PageOnScreenSupport.h"

#include <QGridLayout>

#include <iterator>
#include <memory>

namespace {

using CustomMIDISoftkeyFormTest = cChannelModelTest;

TEST_F(CustomMIDISoftkeyFormTest, PressAndReleaseAreSetReadAndResetApart)
{
    cCustomMIDISoftkeyForm form(mForm.get(), nullptr);
    EXPECT_EQ(form.GetUI()->mPressLabel->GetText(), "Press");
    EXPECT_EQ(form.GetUI()->mReleaseLabel->GetText(), "Release");
    form.SetPressMIDIString({0x90, 0x3C, 0x7F});
    form.SetReleaseMIDIString({0x80, 0x3C});
    QList<UBYTE> press, release;
    form.GetPressMIDIString(press, 15);
    form.GetReleaseMIDIString(release, 1);
    EXPECT_EQ(press, (QList<UBYTE>{0x90, 0x3C, 0x7F}));
    EXPECT_EQ(release, (QList<UBYTE>{0x80}));
    EXPECT_EQ(form.GetUI()->mPressMIDIBox->GetButton()->GetLabelText(), "90,3C,7F");

    QSignalSpy changed(&form, &cCustomMIDISoftkeyForm::FormControlsChanged);
    form.Reset();
    form.GetPressMIDIString(press, 15);
    form.GetReleaseMIDIString(release, 15);
    EXPECT_TRUE(press.isEmpty());
    EXPECT_TRUE(release.isEmpty());
    EXPECT_EQ(form.GetUI()->mReleaseMIDIBox->GetButton()->GetLabelText(), "");
    EXPECT_EQ(changed.count(), 0) << "a reset is no edit";
}

TEST_F(CustomMIDISoftkeyFormTest, AnEditorWithoutAPageDoesNotOpenAndATouchOutsideClosesIt)
{
    cCustomMIDIForm alone(nullptr);
    alone.resize(350, 30);
    Tap(alone.GetButton());
    EXPECT_EQ(alone.GetKeyboard(), nullptr);

    auto* page = new cFormBase(nullptr);
    cFormHolder holder(eTouchScreenUnified, page, QSize(790, 600));
    holder.AboutToShowForm();
    holder.show();
    auto& editor = *new cCustomMIDIForm(page, page); // the page's child
    editor.resize(350, 30);
    editor.SetMIDIString({0xF0, 0x01});
    Tap(editor.GetButton());
    ASSERT_NE(editor.GetKeyboard(), nullptr);
    const QRect popup = editor.GetPopupRect();
    editor.ExternalCloseRequest(popup.center());
    EXPECT_NE(editor.GetKeyboard(), nullptr) << "a touch inside is the keyboard's own";
    editor.ExternalCloseRequest(popup.bottomRight() + QPoint(5, 5));
    EXPECT_EQ(editor.GetKeyboard(), nullptr);
    QList<UBYTE> bytes;
    editor.GetMIDIString(bytes, 15);
    EXPECT_EQ(bytes, (QList<UBYTE>{0xF0, 0x01}));
    EXPECT_EQ(editor.GetButton()->GetLabelText(), "F0,01");
    delete page;
}

// A string received from the network is kept to 15 bytes; the variable key
// is offered where the editor allows it, and Apply is an edit its page hears of.
TEST_F(CustomMIDISoftkeyFormTest, ReceivedStringsAreCutToFifteenBytesAndApplyIsAnEdit)
{
    auto* page = new cFormBase(nullptr);
    cFormHolder holder(eTouchScreenUnified, page, QSize(790, 600));
    holder.AboutToShowForm();
    holder.show();
    auto& editor = *new cCustomMIDIForm(page, page);
    editor.resize(350, 30);
    editor.AllowVarKey();
    QSignalSpy changed(&editor, &cCustomMIDIForm::FormControlsChanged);

    QList<UBYTE> twenty;
    for (int n = 0; n < 20; ++n)
        twenty << UBYTE(n == 1 ? 0xFF : n);
    editor.SetMIDIString(twenty);
    QList<UBYTE> bytes;
    editor.GetMIDIString(bytes, 255);
    EXPECT_EQ(bytes, twenty.mid(0, 15));
    EXPECT_EQ(editor.GetButton()->GetLabelText(), "00,<VAR>,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E");
    EXPECT_EQ(changed.count(), 0) << "a received string is no edit";

    Tap(editor.GetButton());
    cHexKeyboardForm* keyboard = editor.GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_FALSE(keyboard->GetUI()->mBtnVar->isHidden());
    keyboard->SetByteList({0xB0, 0xFF});
    Tap(keyboard->findChild<cSwitchWidget*>("Apply Button 0"));
    EXPECT_EQ(editor.GetKeyboard(), nullptr);
    EXPECT_EQ(changed.count(), 1);
    editor.GetMIDIString(bytes, 15);
    EXPECT_EQ(bytes, (QList<UBYTE>{0xB0, 0xFF}));
    EXPECT_EQ(editor.GetButton()->GetLabelText(), "B0,<VAR>");
    delete page;
}

// An editor is named after its page and its parent, "NULL" for either
// missing, so that two editors of one page tell apart in a widget dump.
TEST_F(CustomMIDISoftkeyFormTest, AnEditorIsNamedAfterItsPageAndItsParent)
{
    cFormBase page(nullptr);
    page.setObjectName("Softkey Page");
    QWidget box;
    box.setObjectName("mPressBox");
    const std::unique_ptr<cCustomMIDIForm> editors[] = {
        std::make_unique<cCustomMIDIForm>(&page, nullptr), std::make_unique<cCustomMIDIForm>(nullptr, nullptr),
        std::make_unique<cCustomMIDIForm>(nullptr), std::make_unique<cCustomMIDIForm>(&page, &box),
        std::make_unique<cCustomMIDIForm>(&box)};
    const char* const names[] = {"cCustomMIDIForm - Softkey Page - NULL", "cCustomMIDIForm - NULL - NULL",
                                 "cCustomMIDIForm - NULL", "cCustomMIDIForm - Softkey Page - mPressBox",
                                 "cCustomMIDIForm - mPressBox"};
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(editors[i]->objectName(), names[i]) << i;
}

class CustomMIDIKeyboardOnScreenTest : public cPageOnScreenTest<cChannelModelTest>
{
protected:
    void DestroyObjects() override
    {
        mScreenHolder.reset();
        cPageOnScreenTest<cChannelModelTest>::DestroyObjects();
    }
    static QImage WindowOnScreen(QWidget* window)
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(window->winId(), 0, 0, window->width(), window->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The frame's rounded bottom corners blend with what lies behind the
    // keyboard, the page or a window's background: painted over alike.
    static QImage WithoutBottomCorners(QImage image)
    {
        const int corner = 4;
        for (int x : {0, image.width() - corner})
            for (int dy = 0; dy < corner; ++dy)
                for (int dx = 0; dx < corner; ++dx)
                    image.setPixel(x + dx, image.height() - corner + dy, 0xFF00FF);
        return image;
    }
};

// The keyboard a tap on the Press or the Release field opens on the page:
// the popup is the whole keyboard, so its pad down to the last key row and
// the frame below it show as on a keyboard of its own at its full size. A
// popup as short as the keyboard's size hint ended inside the C to F row.
TEST_F(CustomMIDIKeyboardOnScreenTest, ThePopupShowsTheWholePadWithItsFrame)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    const QList<UBYTE> bytes{0xB0, 0x07, 0x7F};
    ShowOnScreen(
        [] {
            auto* page = new cFormBase(nullptr);
            new cCustomMIDISoftkeyForm(page, page);
            return page;
        },
        QSize(790, 600));
    auto* form = ScreenPage()->findChild<cCustomMIDISoftkeyForm*>();
    ASSERT_NE(form, nullptr);
    form->SetPressMIDIString(bytes);
    form->SetReleaseMIDIString(bytes);
    SettleScreen();

    cHexKeyboardForm fresh(bytes, KEYBOARD_BUTTONS_APPLY_CANCEL.data());
    fresh.SetMaximumByteListLength(15);
    const QSize full = fresh.size();
    for (cCustomMIDIForm* editor : {form->GetUI()->mPressMIDIBox, form->GetUI()->mReleaseMIDIBox}) {
        SCOPED_TRACE(editor->objectName().toStdString());
        Tap(editor->GetButton());
        SettleScreen();
        cHexKeyboardForm* keyboard = editor->GetKeyboard();
        ASSERT_NE(keyboard, nullptr);
        const QImage screen = SettledOnScreen();
        const QPoint place = keyboard->mapTo(mScreenHolder.get(), QPoint(0, 0));
        EXPECT_EQ(keyboard->size(), full);
        EXPECT_EQ(editor->GetPopupRect().size(), full) << "a touch is told inside from outside by another rectangle";
        // The keys from the top of the pad down, and the frame around them;
        // the edit above, with its blinking cursor, stays out.
        const int padTop = keyboard->GetUI()->mButtonLayout->geometry().top();
        ASSERT_GT(padTop, 0);
        const QRect pad(0, padTop, full.width(), full.height() - padTop);
        const QImage shown = WithoutBottomCorners(screen.copy(pad.translated(place)));

        fresh.move(800, 0);
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh, 5000));
        SettleScreen();
        const QImage alone = WithoutBottomCorners(WindowOnScreen(&fresh).copy(pad));
        fresh.hide();
        SavePageGrabs("custom MIDI keyboard", {{"popup", shown}, {"fresh", alone}});
        EXPECT_EQ(shown, alone) << "the popup does not show the pad's last row and bottom frame";

        Tap(keyboard->findChild<cSwitchWidget*>("Cancel Button 1"));
        SettleScreen();
        EXPECT_EQ(editor->GetKeyboard(), nullptr);
    }
}

} // namespace
