// The hex keyboard: keystrokes on its pad give upper-case pairs with commas,
// the placeholder "<VAR>" stands for 0xFF, and the positive action is
// enabled only for complete input.
#include "KRX/TouchScreen/Forms/HexKeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "KeyboardTestSupport.h"

#include <QLineEdit>

#include <functional>

namespace {

class HexKeyboardFormTest : public cKeyboardTest
{
protected:
    void SetUp() override
    {
        cKeyboardTest::SetUp();
        qRegisterMetaType<eMessageResult>("eMessageResult");
        mForm.reset(new cHexKeyboardForm({}, KEYBOARD_BUTTONS_APPLY_CANCEL.data()));
        ShowActive(*mForm);
        mEdit = mForm->GetUI()->mTextEdit;
        mEdit->setFocus();
    }
    void TearDown() override
    {
        mForm.reset();
        cKeyboardTest::TearDown();
    }
    // One press per character: hex digits, '<' for the variable key, '-' for Backspace.
    void Press(const QString& keys)
    {
        for (QChar c : keys) {
            if (c == QLatin1Char('<'))
                cKeyboardTest::Press(mForm->GetUI()->mBtnVar);
            else if (c == QLatin1Char('-'))
                cKeyboardTest::Press(mForm->GetUI()->btnBackSpace);
            else
                cKeyboardTest::Press(mForm->GetKeys().at(QString("0123456789ABCDEF").indexOf(c)));
        }
    }
    bool PositiveEnabled() const { return mForm->GetPositiveActionButton()->isEnabled(); }

    std::unique_ptr<cHexKeyboardForm> mForm;
    QLineEdit* mEdit = nullptr;
};

TEST_F(HexKeyboardFormTest, Built)
{
    EXPECT_EQ(mForm->objectName(), "cHexKeyboardForm");
    EXPECT_EQ(mForm->sizeHint(), QSize(211, 330));
    ASSERT_EQ(mForm->GetKeys().size(), 16);
    EXPECT_EQ(mForm->GetKeys().at(10)->objectName(), "mBtnA");
    EXPECT_EQ(mForm->GetKeys().at(15)->GetString(false, false), "F");
    EXPECT_FALSE(mForm->GetUI()->mBtnVar->isVisible());
    EXPECT_EQ(mForm->GetPositiveActionButton(), mForm->findChild<cSwitchWidget*>("Apply Button 0"));
    EXPECT_TRUE(mForm->GetByteList().isEmpty());
}

struct sHexStep {
    const char* keys;  // pressed after the previous step
    const char* text;  // then the edit's text, "|" at the cursor
    bool acceptable;
};

void RunSteps(QLineEdit* edit, cHexKeyboardForm* form, const std::function<void(const QString&)>& press,
              std::initializer_list<sHexStep> steps)
{
    for (const sHexStep& step : steps) {
        press(step.keys);
        QString shown = edit->text();
        shown.insert(edit->cursorPosition(), QLatin1Char('|'));
        EXPECT_EQ(shown, QString(step.text)) << "after " << step.keys;
        EXPECT_EQ(edit->hasAcceptableInput(), step.acceptable) << "after " << step.keys;
        EXPECT_EQ(form->GetPositiveActionButton()->isEnabled(), step.acceptable) << "after " << step.keys;
    }
}

TEST_F(HexKeyboardFormTest, KeystrokesTable)
{
    auto press = [this](const QString& keys) { Press(keys); };
    RunSteps(mEdit, mForm.get(), press,
             {{"F", "F|", true},
              {"0", "F0|", true},
              {"4", "F0,4|", true},
              {"3", "F0,43|", true},
              {"-", "F0,4|", true},
              {"-", "F0|", true},   // the trailing comma goes with the digit
              {"-", "F|", true},
              {"-", "|", true}});
}

TEST_F(HexKeyboardFormTest, MaximumBytesAndBackspaceBehindAComma)
{
    mForm->SetMaximumByteListLength(2);
    Press("1234");
    EXPECT_EQ(mEdit->text(), "12,34");
    Press("5");
    EXPECT_EQ(mEdit->text(), "12,34"); // full at two bytes
    mEdit->setCursorPosition(3);       // 12,|34
    Press("-");
    EXPECT_EQ(mEdit->text(), "12,34"); // the comma is put back at once
    EXPECT_EQ(mEdit->cursorPosition(), 2);

    // Twenty bytes shown at a maximum of 15: the first fifteen.
    QList<UBYTE> twenty;
    for (int n = 0; n < 20; ++n)
        twenty << UBYTE(n);
    mForm->SetMaximumByteListLength(15);
    mForm->SetByteList(twenty);
    EXPECT_EQ(mForm->GetByteList(), twenty.mid(0, 15));
    EXPECT_EQ(mEdit->text(), "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E");
    // A lower maximum cuts what is shown.
    mForm->SetMaximumByteListLength(3);
    EXPECT_EQ(mEdit->text(), "00,01,02");
}

TEST_F(HexKeyboardFormTest, PlaceholderKeystrokes)
{
    mForm->ShowVarKey();
    EXPECT_TRUE(mForm->GetUI()->mBtnVar->isVisible());
    auto press = [this](const QString& keys) { Press(keys); };
    QSignalSpy texts(mForm.get(), &cHexKeyboardForm::TextChanged);
    RunSteps(mEdit, mForm.get(), press, {{"12", "12|", true}, {"<", "12,<VAR>|", true}, {"7", "12,<VAR>,7|", true}});
    // The five presses of the key pass through the partial placeholder.
    QStringList seen;
    for (const auto& args : texts)
        seen << args.at(0).toString();
    EXPECT_TRUE(seen.contains("12,<VA"));
    EXPECT_TRUE(seen.contains("12,<VAR"));
    EXPECT_EQ(mForm->GetByteList(), QList<UBYTE>({0x12, 0xFF, 0x07}));

    // Inserted between two bytes.
    mForm->SetText("12,34");
    mEdit->setCursorPosition(3);
    Press("<");
    EXPECT_EQ(mEdit->text(), "12,<VAR>,34");

    // Behind a single digit it stays intermediate until the digit is completed.
    mForm->SetText("");
    Press("1<");
    EXPECT_EQ(mEdit->text(), "1<VAR>");
    EXPECT_FALSE(PositiveEnabled());
    mEdit->setCursorPosition(1);
    Press("0");
    EXPECT_EQ(mEdit->text(), "10,<VAR>");
    EXPECT_TRUE(PositiveEnabled());

    // Typed on a physical keyboard in lower case.
    mForm->SetText("");
    QTest::keyClicks(mEdit, "<var>ab");
    EXPECT_EQ(mEdit->text(), "<VAR>,AB");
}

TEST_F(HexKeyboardFormTest, TheMaximumHoldsWithTheVariableKeyShown)
{
    // With the variable key the byte count is read from the commas: the last
    // byte has none and still counts.
    mForm->ShowVarKey();
    mForm->SetMaximumByteListLength(2);
    Press("1234");
    EXPECT_EQ(mEdit->text(), "12,34");
    Press("5");
    EXPECT_EQ(mEdit->text(), "12,34");
    mForm->SetText("");
    Press("12<");
    EXPECT_EQ(mEdit->text(), "12,<VAR>");
    Press("7");
    EXPECT_EQ(mEdit->text(), "12,<VAR>");
    EXPECT_EQ(mForm->GetByteList(), QList<UBYTE>({0x12, 0xFF}));
}

TEST_F(HexKeyboardFormTest, PlaceholderRefusedWithoutTheKey)
{
    Press("12");
    QTest::keyClicks(mEdit, "<V");
    EXPECT_EQ(mEdit->text(), "12");
    QTest::keyClicks(mEdit, "ab");
    EXPECT_EQ(mEdit->text(), "12,AB");
}

TEST_F(HexKeyboardFormTest, ByteListsInAndOut)
{
    mForm->SetByteList({0x90, 0x3C, 0xFF});
    EXPECT_EQ(mEdit->text(), "90,3C,FF");
    EXPECT_EQ(mForm->GetByteList(), QList<UBYTE>({0x90, 0x3C, 0xFF}));
    mForm->ShowVarKey();
    mForm->SetByteList({0x90, 0x3C, 0xFF});
    EXPECT_EQ(mEdit->text(), "90,3C,<VAR>");
    EXPECT_EQ(mForm->GetByteList(), QList<UBYTE>({0x90, 0x3C, 0xFF}));
    mForm->SetText("12,3");
    EXPECT_EQ(mForm->GetByteList(), QList<UBYTE>({0x12, 0x03}));
    mForm->SetText("<VAR>,7F");
    EXPECT_EQ(mForm->GetByteList(), QList<UBYTE>({0xFF, 0x7F}));

    ExpectError("Conversion error");
    mForm->SetText("12,<VA");
    EXPECT_FALSE(PositiveEnabled());
    EXPECT_EQ(mForm->GetByteList(), QList<UBYTE>({0x12}));
}

TEST_F(HexKeyboardFormTest, RefusedTextFromOutsideIsKeptAndBlocksThePositiveAction)
{
    ExpectError("Conversion error");
    mForm->SetText("hello");
    EXPECT_EQ(mForm->GetText(), "hello");
    EXPECT_FALSE(PositiveEnabled());
    EXPECT_TRUE(mForm->GetByteList().isEmpty());
    // A bad part ends the list: what follows it is not taken.
    mForm->SetText("12,XY,34");
    EXPECT_EQ(mForm->GetByteList(), QList<UBYTE>({0x12}));
    mForm->SetText("ab");
    EXPECT_EQ(mForm->GetText(), "AB");
    EXPECT_TRUE(PositiveEnabled());
}

TEST_F(HexKeyboardFormTest, ResultsEscapeAndCloseRequest)
{
    QSignalSpy results(mForm.get(), &cHexKeyboardForm::KeyboardResult);
    Tap(mForm->findChild<cSwitchWidget*>("Apply Button 0"));
    Tap(mForm->findChild<cSwitchWidget*>("Cancel Button 1"));
    QTest::keyClick(mEdit, Qt::Key_Escape);
    ASSERT_EQ(results.count(), 3);
    EXPECT_EQ(results[0][1].value<eMessageResult>(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(results[1][1].value<eMessageResult>(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(results[2][1].value<eMessageResult>(), MESSAGE_RESULT_NEGATIVE_ACTION);

    QSignalSpy close(mForm.get(), &cHexKeyboardForm::CloseRequest);
    mForm->ExternalCloseRequest(QPoint(3, 4));
    ASSERT_EQ(close.count(), 1);
    EXPECT_EQ(close[0][0].toPoint(), QPoint(3, 4));
}

// The computer's Return and Enter confirm only what Apply would take: an
// unfinished placeholder once went through them and lost the message's bytes.
TEST_F(HexKeyboardFormTest, ReturnAndEnterConfirmOnlyWhatApplyWouldTake)
{
    mForm->ShowVarKey();
    QSignalSpy results(mForm.get(), &cHexKeyboardForm::KeyboardResult);
    const struct {
        const char* mText;
        bool mTaken;
    } cases[] = {{"B2,60,<VAR", false}, {"1<VAR>", false}, {"B2,60,<", false}, {"B2,60,<VAR>", true}, {"B2,6", true}};
    for (const auto& c : cases) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(c.mText) + (key == Qt::Key_Return ? " Return" : " Enter"));
            mForm->SetText(c.mText);
            const QString before = mEdit->text();
            ASSERT_EQ(PositiveEnabled(), c.mTaken);
            results.clear();
            QTest::keyClick(mEdit, key);
            if (c.mTaken) {
                ASSERT_EQ(results.count(), 1);
                EXPECT_EQ(results[0][1].value<eMessageResult>(), MESSAGE_RESULT_POSITIVE_ACTION);
            } else {
                EXPECT_EQ(results.count(), 0);
            }
            EXPECT_EQ(mEdit->text(), before);
        }
    }
}

// The byte keyboard is made when a MIDI message editor opens it, with no
// parent and after every pass, so it scales itself, once. Its keys had kept
// their design sizes while its popup took the factor.
TEST_F(HexKeyboardFormTest, IsScaledOnceWhenItIsMadeAndFitsWhereItOpens)
{
    ExpectAKeyboardScaledOnceFitsWhereItOpens<cHexKeyboardForm>(
        {0.7, 1.4},
        [](QWidget* parent) {
            auto* keyboard = new cHexKeyboardForm({}, KEYBOARD_BUTTONS_APPLY_CANCEL.data(), parent);
            keyboard->ShowVarKey();
            return keyboard;
        },
        QRect(0, 0, 211, 341), 20);
}

} // namespace
