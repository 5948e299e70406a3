// The press and release messages of a Custom MIDI key: reset, an editor
// without a page, and a touch outside the open keyboard.
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Forms/CustomMIDIForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "../ChannelModelTestSupport.h"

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

} // namespace
