// The text keyboard: keys typed through the edit's validator and limits,
// one-shot Shift and latched Caps, multi-line limits, and Open and Close on
// the owner's layers.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "KeyboardTestSupport.h"
#include "TextFitTestSupport.h"

#include <QRegularExpression>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>
#include <memory>
#include <string>

namespace {

// An owner whose local and global layers are layered layouts over two hosts.
class cTestKeyboardOwner : public cLayeredParent
{
public:
    cTestKeyboardOwner()
    {
        mLocalHost.resize(1024, 768);
        mGlobalHost.resize(1024, 768);
        mLocal = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mLocalHost);
        mGlobal = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mGlobalHost);
    }
    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override
    {
        mCalls << QString("local add %1 %2").arg(layer).arg(blocking);
        mLocal->AddToLayer({widget, rect, layer, blocking});
    }
    void RemoveFromLocalLayer(QWidget* widget) override
    {
        mCalls << "local remove";
        mLocal->RemoveFromLayer(widget);
    }
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override
    {
        mCalls << QString("global add %1 %2").arg(layer).arg(blocking);
        mGlobal->AddToLayer({widget, rect, layer, blocking});
    }
    void RemoveFromGlobalLayer(QWidget* widget) override
    {
        mCalls << "global remove";
        mGlobal->RemoveFromLayer(widget);
    }

    QWidget mLocalHost;
    QWidget mGlobalHost;
    cLayeredWidgetLayout* mLocal;
    cLayeredWidgetLayout* mGlobal;
    QStringList mCalls;
};

class KeyboardFormTest : public cKeyboardTest
{
protected:
    void SetUp() override
    {
        cKeyboardTest::SetUp();
        qRegisterMetaType<eMessageResult>("eMessageResult");
    }
    void TearDown() override
    {
        mForm.reset();
        cKeyboardTest::TearDown();
    }
    void Make(eCharSet set, int maxLength, const sButtonDetail* buttons = KEYBOARD_BUTTONS_APPLY_CANCEL.data())
    {
        mForm.reset(new cKeyboardForm(QString(), buttons, set, maxLength));
        ShowActive(*mForm);
        mForm->SetTextEditFocus();
    }
    cKeyboardKey* Key(int row, int key) const
    {
        return mForm->findChild<cKeyboardKey*>(QString("mRow%1Button%2").arg(row).arg(key));
    }
    cSwitchWidget* Special(const char* name) const { return mForm->findChild<cSwitchWidget*>(name); }
    QLineEdit* Edit() const { return mForm->GetUI()->mTextEdit; }
    QPlainTextEdit* MultiEdit() const { return mForm->GetUI()->mMultiLineTextEdit; }

    std::unique_ptr<cKeyboardForm> mForm;
};

TEST_F(KeyboardFormTest, Built)
{
    Make(CHARSET_FULL, 20);
    EXPECT_EQ(mForm->objectName(), "cKeyboardForm");
    EXPECT_EQ(mForm->size(), QSize(728, 350));
    ASSERT_EQ(mForm->GetKeys().size(), 47);
    EXPECT_EQ(mForm->GetKeys().first()->objectName(), "mRow1Button1");
    EXPECT_EQ(mForm->GetKeys().at(13)->objectName(), "mRow2Button1");
    EXPECT_EQ(mForm->GetKeys().last()->objectName(), "mRow4Button10");
    for (cKeyboardKey* key : mForm->GetKeys()) {
        EXPECT_GE(key->width(), 48) << key->objectName().toStdString();
        EXPECT_GE(key->height(), 44) << key->objectName().toStdString();
    }
    // Two legends on the symbol keys, one on letters.
    EXPECT_NE(Key(1, 1)->GetUpperLabel(), nullptr);
    EXPECT_NE(Key(4, 10)->GetUpperLabel(), nullptr);
    EXPECT_NE(Key(2, 1)->GetSingleLabel(), nullptr);
    EXPECT_EQ(Special("btnCaps")->GetLabelText(), "Caps");
    EXPECT_EQ(Special("btnShiftLeft")->GetLabelText(), "Shift");
    EXPECT_NE(Special("Apply Button 0"), nullptr);
    EXPECT_NE(Special("Cancel Button 1"), nullptr);
    EXPECT_FALSE(mForm->GetUI()->mTitleTextDisplay->isVisible());
    mForm->SetTitleText("Name");
    EXPECT_TRUE(mForm->GetUI()->mTitleTextDisplay->isVisible());
    mForm->SetTitleText("");
    EXPECT_FALSE(mForm->GetUI()->mTitleTextDisplay->isVisible());
}

// A keyboard is scaled once with the screen, whenever it is made: the show
// manager's keyboard, made on the first Store Show after its page's pass,
// kept its keys' minimum sizes unscaled, and at factor 0.7 its rows ran past
// the popup. One made inside a form before the form's pass is not scaled
// twice, nor are its action buttons, made at the screen's size.
TEST_F(KeyboardFormTest, AKeyboardIsScaledOnceWhenItIsMadeAndFitsWhereItOpens)
{
    ExpectAKeyboardScaledOnceFitsWhereItOpens<cKeyboardForm>(
        {0.7, 1.25},
        [](QWidget* parent) {
            return new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), CHARSET_FULL, 20, parent);
        },
        QRect(28, 155, 734, 327), 47);
}

TEST_F(KeyboardFormTest, ButtonLists)
{
    const sButtonDetail none[] = {BUTTON_NONE, BUTTON_APPLY};
    const sButtonDetail four[] = {BUTTON_APPLY, BUTTON_CANCEL, BUTTON_OK, BUTTON_DISCARD};
    const struct {
        const sButtonDetail* list;
        int expected;
    } cases[] = {{none, 0}, {four, 3}, {nullptr, 0}};
    for (const auto& c : cases) {
        cKeyboardForm form("", c.list, CHARSET_FULL, 8);
        EXPECT_EQ(form.findChildren<cSwitchWidget*>(QRegularExpression(" Button \\d$")).size(), c.expected);
    }
    cKeyboardForm form("", four, CHARSET_FULL, 8);
    EXPECT_EQ(form.findChild<cSwitchWidget*>("Discard Button 3"), nullptr);
    EXPECT_NE(form.findChild<cSwitchWidget*>("OK Button 2"), nullptr);
}

TEST_F(KeyboardFormTest, ShiftIsOneShotAndCapsLatches)
{
    Make(CHARSET_FULL, 20);
    Press(Special("btnShiftLeft"));
    EXPECT_TRUE(mForm->IsShiftOn());
    EXPECT_EQ(Key(2, 1)->GetSingleLabel()->GetText(), "Q");
    Press(Key(2, 1));
    EXPECT_EQ(Edit()->text(), "Q");
    EXPECT_FALSE(mForm->IsShiftOn());
    EXPECT_EQ(Special("btnShiftLeft")->GetCurrentState(), 0);
    EXPECT_EQ(Key(2, 1)->GetSingleLabel()->GetText(), "q");

    // The same Shift twice: off.
    Press(Special("btnShiftLeft"));
    Press(Special("btnShiftLeft"));
    EXPECT_FALSE(mForm->IsShiftOn());
    Press(Key(2, 2));
    EXPECT_EQ(Edit()->text(), "Qw");

    // Left then right: on until the next key.
    Press(Special("btnShiftLeft"));
    Press(Special("btnShiftRight"));
    EXPECT_TRUE(mForm->IsShiftOn());
    Press(Key(1, 2));
    EXPECT_EQ(Edit()->text(), "Qw!");
    EXPECT_FALSE(mForm->IsShiftOn());

    // Caps and Shift: a small letter and the shifted symbol.
    Press(Special("btnCaps"));
    EXPECT_TRUE(mForm->IsCapsOn());
    Press(Key(2, 3));
    Press(Special("btnShiftRight"));
    Press(Key(2, 4));
    Press(Special("btnShiftRight"));
    Press(Key(1, 3));
    Press(Key(2, 5));
    EXPECT_EQ(Edit()->text(), "Qw!Er@T");
    EXPECT_TRUE(mForm->IsCapsOn());

    // Space and Backspace release Shift too.
    Press(Special("btnShiftLeft"));
    Press(Special("btnSpace"));
    EXPECT_FALSE(mForm->IsShiftOn());
    Press(Special("btnShiftLeft"));
    Press(Special("btnBackSpace"));
    EXPECT_FALSE(mForm->IsShiftOn());
    EXPECT_EQ(Edit()->text(), "Qw!Er@T");
}

TEST_F(KeyboardFormTest, TextFitEveryLegendReadsWholeInEveryState)
{
    for (eCharSet set : {CHARSET_FULL, CHARSET_CHANNEL_NAME, CHARSET_ALPHANUMERIC, CHARSET_DEVICE_NAME}) {
        Make(set, 20);
        mForm->SetTitleText("Channel Name");
        SettleLayouts();
        const QString where = QString("set %1").arg(int(set));
        EXPECT_EQ(TextCutsUnder(mForm.get(), where), "");
        Press(Special("btnCaps"));
        Press(Special("btnShiftLeft"));
        EXPECT_EQ(TextCutsUnder(mForm.get(), where + " caps and shift"), "");
    }

    // Shift shows itself on the letter keys' pictures, not only in their texts.
    Make(CHARSET_FULL, 20);
    SettleLayouts();
    const QImage small = Key(2, 1)->grab().toImage();
    Press(Special("btnShiftLeft"));
    QCoreApplication::processEvents();
    const QImage capital = Key(2, 1)->grab().toImage();
    EXPECT_EQ(Key(2, 1)->GetSingleLabel()->GetText(), "Q");
    EXPECT_NE(small, capital);
}

// The Backspace key as drawn: its icon is a mark in the key's ink, well
// apart from the key's face, and no coloured disc (a green dot stood there).
TEST_F(KeyboardFormTest, TheBackspaceKeyShowsAMarkNotADot)
{
    Make(CHARSET_FULL, 20);
    SettleLayouts();
    QWidget* key = Special("btnBackSpace");
    QWidget* icon = key->findChild<QWidget*>("mBackspaceIcon");
    ASSERT_NE(icon, nullptr);
    const QImage shown = key->grab().toImage();
    const QRect place(icon->mapTo(key, QPoint(0, 0)), icon->size());
    int coloured = 0, darkest = 255, lightest = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor c(shown.pixel(x, y));
            coloured += c.hsvSaturation() > 120 && c.value() > 80;
            darkest = std::min(darkest, c.lightness());
            lightest = std::max(lightest, c.lightness());
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(lightest - darkest, 80);
}

TEST_F(KeyboardFormTest, ValidatorAndLengthDecideWhatIsTyped)
{
    Make(CHARSET_CHANNEL_NAME, 8);
    // The backslash key of the channel-name set types |; ~ and @ are not in it.
    Press(Key(4, 10));
    Press(Special("btnShiftLeft"));
    Press(Key(1, 1));
    Press(Key(1, 3));
    EXPECT_EQ(Edit()->text(), "|`2");
    for (int n = 0; n < 6; ++n)
        Press(Key(2, 1 + n));
    EXPECT_EQ(Edit()->text(), "|`2qwert");
    // A ninth character, from the screen or the physical keyboard, is refused.
    Press(Key(2, 8));
    QTest::keyClick(Edit(), Qt::Key_A);
    EXPECT_EQ(Edit()->text(), "|`2qwert");
    // A physical key that is not in the set is refused as well.
    Press(Special("btnBackSpace"));
    QTest::keyClicks(Edit(), "~@\\");
    EXPECT_EQ(Edit()->text(), "|`2qwer");

    // A new limit holds for typed and set text alike.
    Make(CHARSET_FULL, 20);
    mForm->SetMaxLength(4);
    mForm->SetText("abcdefgh");
    EXPECT_EQ(Edit()->text(), "abcd");
    mForm->SetText("");
    QTest::keyClicks(Edit(), "abcdefgh");
    EXPECT_EQ(mForm->GetText(), "abcd");

    // Alphanumeric symbol keys type nothing.
    Make(CHARSET_ALPHANUMERIC, 16);
    Press(Key(1, 1));
    Press(Key(1, 12));
    Press(Key(4, 10));
    Press(Key(1, 2));
    Press(Special("btnShiftLeft"));
    Press(Key(1, 2));
    EXPECT_EQ(Edit()->text(), "11");
}

TEST_F(KeyboardFormTest, PhysicalKeysAndReturn)
{
    Make(CHARSET_FULL, 20);
    QSignalSpy results(mForm.get(), &cKeyboardForm::KeyboardResult);
    QSignalSpy tab(mForm.get(), &cKeyboardForm::TabPressed);
    QSignalSpy backtab(mForm.get(), &cKeyboardForm::BacktabPressed);
    Press(Key(2, 1));
    Press(Special("btnReturn")); // nothing on a single line
    EXPECT_EQ(results.count(), 0);
    EXPECT_EQ(Edit()->text(), "q");
    QTest::keyClick(Edit(), Qt::Key_Tab);
    QTest::keyClick(Edit(), Qt::Key_Backtab);
    EXPECT_EQ(tab.count(), 1);
    EXPECT_EQ(backtab.count(), 1);
    EXPECT_EQ(Edit()->text(), "q");
    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::keyClick(Edit(), Qt::Key_Escape);
    Tap(Special("Cancel Button 1"));
    ASSERT_EQ(results.count(), 3);
    EXPECT_EQ(results[0][1].value<eMessageResult>(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(results[1][1].value<eMessageResult>(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(results[2][1].value<eMessageResult>(), MESSAGE_RESULT_NO_ACTION);

    // In multi-line mode Return is a line break and Escape still reports.
    mForm->SetMultiLine(true);
    mForm->SetTextEditFocus();
    QTest::keyClick(MultiEdit(), Qt::Key_Escape);
    QTest::keyClick(MultiEdit(), Qt::Key_Tab);
    EXPECT_EQ(results.count(), 4);
    EXPECT_EQ(results[3][1].value<eMessageResult>(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(tab.count(), 2);
    EXPECT_FALSE(MultiEdit()->toPlainText().contains('\t'));

    // Keys that reach the form itself, away from the edits: Enter confirms,
    // Escape is the negative action.
    QTest::keyClick(mForm.get(), Qt::Key_Enter);
    QTest::keyClick(mForm.get(), Qt::Key_Escape);
    ASSERT_EQ(results.count(), 6);
    EXPECT_EQ(results[4][1].value<eMessageResult>(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(results[5][1].value<eMessageResult>(), MESSAGE_RESULT_NEGATIVE_ACTION);
}

TEST_F(KeyboardFormTest, MultiLineLimits)
{
    Make(CHARSET_FULL, 300);
    const int height = mForm->height();
    mForm->SetMultiLine(true);
    EXPECT_EQ(mForm->minimumHeight(), height + 87);
    EXPECT_TRUE(mForm->GetUI()->mReturnIcon->isVisibleTo(mForm.get()));
    EXPECT_FALSE(Edit()->isVisibleTo(mForm.get()));
    mForm->SetMaxLength(300);
    mForm->SetMaxLineCount(6);
    QSignalSpy texts(mForm.get(), &cKeyboardForm::TextChanged);

    // 299 characters: a line break would count 301.
    mForm->SetText(QString(299, 'a'));
    mForm->SetTextEditFocus();
    MultiEdit()->moveCursor(QTextCursor::End);
    Press(Special("btnReturn"));
    EXPECT_EQ(mForm->GetText(), QString(299, 'a'));
    EXPECT_EQ(MultiEdit()->textCursor().position(), 299);

    // Six lines take no seventh; the cursor goes back where it stood.
    mForm->SetText("1\n2\n3\n4\n5\n6");
    MultiEdit()->moveCursor(QTextCursor::End);
    MultiEdit()->moveCursor(QTextCursor::Left);
    const int before = MultiEdit()->textCursor().position();
    Press(Special("btnReturn"));
    EXPECT_EQ(mForm->GetText(), "1\n2\n3\n4\n5\n6");
    EXPECT_EQ(MultiEdit()->textCursor().position(), before);
    Press(Key(2, 1));
    EXPECT_EQ(mForm->GetText(), "1\n2\n3\n4\n5\nq6");
    ASSERT_GT(texts.count(), 0);
    EXPECT_EQ(texts.last().at(0).toString(), "1\n2\n3\n4\n5\nq6");

    // Set text beyond the limit is cut to it.
    mForm->SetText(QString(310, 'b'));
    EXPECT_EQ(mForm->GetText(), QString(300, 'b'));

    // Echo mode belongs to the single line.
    ExpectError("Cannot set echo mode for multi-line edit");
    mForm->SetPasswordEchoMode(true);
    EXPECT_EQ(Edit()->echoMode(), QLineEdit::Password);
}

TEST_F(KeyboardFormTest, OpenAndClose)
{
    Make(CHARSET_FULL, 20);
    cTestKeyboardOwner owner;
    owner.mLocalHost.show();
    mForm->Open(QRect(100, 300, 728, 350), &owner, false);
    EXPECT_TRUE(mForm->IsOpen());
    EXPECT_EQ(owner.mCalls, QStringList({"local add 6 1"}));
    EXPECT_EQ(owner.mLocal->LayerWidgets(6), QList<QWidget*>({mForm.get()}));
    EXPECT_EQ(mForm->geometry(), QRect(100, 300, 728, 350));

    // A touch on the backdrop outside the keyboard keeps it open.
    QWidget* backdrop = owner.mLocalHost.childAt(10, 10);
    ASSERT_NE(backdrop, nullptr);
    QTest::mouseClick(backdrop, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(mForm->IsOpen());

    // A second Open keeps the first owner.
    cTestKeyboardOwner other;
    ExpectError("Open Error - Keyboard already open");
    mForm->Open(QRect(0, 0, 728, 350), &other, true);
    EXPECT_TRUE(other.mCalls.isEmpty());
    VerifyAndClearErrors();

    mForm->Close();
    EXPECT_FALSE(mForm->IsOpen());
    EXPECT_EQ(owner.mCalls.last(), "local remove");
    EXPECT_TRUE(owner.mLocal->LayerWidgets(6).isEmpty());
    ExpectError("Close Error - Keyboard not displayed");
    mForm->Close();
    EXPECT_EQ(ErrorCount("Close Error - Keyboard not displayed"), 1);
    VerifyAndClearErrors();

    // Global: added to and removed from the global layer.
    mForm->Open(QRect(0, 0, 728, 350), &other, true);
    mForm->Close();
    EXPECT_EQ(other.mCalls, QStringList({"global add 6 1", "global remove"}));
    // The owners' hosts are its parents now: it goes before they do.
    mForm.reset();
}

TEST_F(KeyboardFormTest, TypedPasswordsReachNoLog)
{
    Make(CHARSET_ALPHANUMERIC, 16);
    mForm->SetPasswordEchoMode(true);
    ExpectError("Close Error - Keyboard not displayed");
    testing::internal::CaptureStdout();
    for (int key : {1, 2, 3, 4, 5})
        Press(Key(2, key));
    QTest::keyClicks(Edit(), "zz");
    Press(Special("btnBackSpace"));
    mForm->Close(); // not open: logs, but names no text
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(mForm->GetText(), "qwertz");
    EXPECT_EQ(out.find("qwert"), std::string::npos);
    for (const auto& record : Logger().Records())
        EXPECT_EQ(record.mText.find("qwert"), std::string::npos);
    EXPECT_EQ(ErrorCount("Close Error"), 1);
    VerifyAndClearErrors();
    EXPECT_NE(Edit()->displayText(), "qwertz");
}

} // namespace
