// The address keyboard: octets of 0 to 255 typed as a run of digits, the
// focus moving on as soon as an octet cannot take another digit.
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "KeyboardTestSupport.h"

#include <QRegularExpression>
#include <QLineEdit>

namespace {

class IPKeyboardFormTest : public cKeyboardTest
{
protected:
    void SetUp() override
    {
        cKeyboardTest::SetUp();
        qRegisterMetaType<eMessageResult>("eMessageResult");
        mForm.reset(new cIPKeyboardForm(KEYBOARD_BUTTONS_APPLY_CANCEL.data()));
        ShowActive(*mForm);
        mEdits = mForm->GetLineEdits();
    }
    void TearDown() override
    {
        mForm.reset();
        cKeyboardTest::TearDown();
    }
    void Type(const QString& digits)
    {
        for (QChar digit : digits)
            Press(mForm->GetKeys().at(digit.digitValue()));
    }
    int FocussedOctet() const { return mEdits.indexOf(mForm->GetFocussedLineEdit()); }
    QStringList Octets() const
    {
        QStringList texts;
        for (QLineEdit* edit : mEdits)
            texts << edit->text();
        return texts;
    }

    std::unique_ptr<cIPKeyboardForm> mForm;
    QList<QLineEdit*> mEdits;
};

TEST_F(IPKeyboardFormTest, BuiltWithItsPadEditsAndButtons)
{
    EXPECT_EQ(mForm->objectName(), "cIPKeyboardForm");
    EXPECT_EQ(mForm->size(), QSize(256, 241));
    ASSERT_EQ(mForm->GetKeys().size(), 10);
    for (int digit = 0; digit < 10; ++digit) {
        cKeyboardKey* key = mForm->GetKeys().at(digit);
        EXPECT_EQ(key->objectName(), QString("mBtn%1").arg(digit));
        EXPECT_EQ(key->GetString(false, false), QString::number(digit));
        EXPECT_GE(key->width(), 48);
        EXPECT_GE(key->height(), 44);
    }
    ASSERT_EQ(mEdits.size(), 4);
    EXPECT_EQ(mEdits[0]->objectName(), "mPart1Edit");
    EXPECT_EQ(mEdits[3]->objectName(), "mPart4Edit");
    EXPECT_EQ(mEdits[0]->validator(), mEdits[3]->validator());
    auto* apply = mForm->findChild<cSwitchWidget*>("Apply Button 0");
    auto* cancel = mForm->findChild<cSwitchWidget*>("Cancel Button 1");
    ASSERT_NE(apply, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(apply->size(), QSize(80, 40));
    EXPECT_EQ(mForm->findChild<cSwitchWidget*>("Button 2"), nullptr);
    EXPECT_EQ(mForm->GetAddress(), QHostAddress("0.0.0.0"));
}

TEST_F(IPKeyboardFormTest, ValidatorTakesOctetsOnly)
{
    cHostAddressValidator validator;
    const struct {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"", QValidator::Intermediate}, {"0", QValidator::Acceptable},   {"07", QValidator::Acceptable},
        {"007", QValidator::Acceptable}, {"199", QValidator::Acceptable}, {"255", QValidator::Acceptable},
        {"256", QValidator::Invalid},    {"260", QValidator::Invalid},    {"1000", QValidator::Invalid},
        {"1a", QValidator::Invalid},     {"-1", QValidator::Invalid},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        int pos = 1;
        EXPECT_EQ(validator.validate(text, pos), c.state) << c.text;
        EXPECT_EQ(text, QString(c.text));
        EXPECT_EQ(pos, 1);
    }
}

TEST_F(IPKeyboardFormTest, TypingMovesOnWhenAnOctetIsFull)
{
    QSignalSpy changed(mForm.get(), &cIPKeyboardForm::AddressChanged);
    mForm->SetAddress(QHostAddress("192.168.1.20"));
    EXPECT_EQ(changed.count(), 0);
    mForm->PrepareForEditing();
    ASSERT_EQ(FocussedOctet(), 0);
    EXPECT_EQ(mEdits[0]->selectedText(), "192");

    // Keystrokes, then the octets and the octet holding the focus.
    const struct {
        const char* digits;
        QStringList octets;
        int focus;
    } steps[] = {
        {"10", {"10", "168", "1", "20"}, 0},    // 10 can still take a digit
        {"0", {"100", "168", "1", "20"}, 1},    // full: on, the next octet selected
        {"26", {"100", "26", "1", "20"}, 2},    // 26 cannot take a third digit
        {"25", {"100", "26", "25", "20"}, 2},   // 250 to 255 still possible
        {"6", {"100", "26", "25", "20"}, 2},    // 256 refused, the focus stays
        {"5", {"100", "26", "255", "20"}, 3},
        {"007", {"100", "26", "255", "007"}, 3}, // the fourth never moves
        {"1", {"100", "26", "255", "007"}, 3},   // a fourth digit refused
    };
    for (const auto& step : steps) {
        Type(step.digits);
        EXPECT_EQ(Octets(), step.octets) << step.digits;
        EXPECT_EQ(FocussedOctet(), step.focus) << step.digits;
    }
    EXPECT_EQ(mForm->GetAddress(), QHostAddress("100.26.255.7"));
    ASSERT_GT(changed.count(), 0);
    EXPECT_EQ(changed.last().at(0).value<QHostAddress>(), QHostAddress("100.26.255.7"));
}

TEST_F(IPKeyboardFormTest, SingleDigitsAndZerosStay)
{
    mForm->PrepareForEditing();
    Type("0");
    EXPECT_EQ(FocussedOctet(), 0);
    Type("");
    mForm->PrepareLineEditForEntry(mEdits[1]);
    Type("30");
    EXPECT_EQ(FocussedOctet(), 2);
    EXPECT_EQ(mEdits[1]->text(), "30");
}

TEST_F(IPKeyboardFormTest, BackspaceStaysInsideItsOctet)
{
    mForm->SetAddress(QHostAddress("10.0.0.1"));
    mForm->PrepareLineEditForEntry(mEdits[1]);
    mEdits[1]->end(false);
    Tap(mForm->GetUI()->btnBackSpace);
    EXPECT_EQ(mEdits[1]->text(), "");
    EXPECT_EQ(FocussedOctet(), 1);
    Tap(mForm->GetUI()->btnBackSpace);
    EXPECT_EQ(Octets(), QStringList({"10", "", "0", "1"}));
    EXPECT_EQ(FocussedOctet(), 1);
}

TEST_F(IPKeyboardFormTest, KeysDoNothingWithoutAFocussedOctet)
{
    mForm->setFocus();
    ASSERT_EQ(mForm->GetFocussedLineEdit(), nullptr);
    Type("12");
    Tap(mForm->GetUI()->btnBackSpace);
    EXPECT_EQ(Octets(), QStringList({"", "", "", ""}));
}

TEST_F(IPKeyboardFormTest, AddressesInAndOut)
{
    mForm->SetAddress(QHostAddress("192.168.1.20"));
    mEdits[1]->clear();
    mEdits[2]->clear();
    mEdits[0]->setText("10");
    EXPECT_EQ(mForm->GetAddress(), QHostAddress("10.0.0.20"));

    // An IPv6 address has no dots: logged, the octets cleared.
    ExpectError("IP Address has 1 parts instead of 4");
    mForm->SetAddress(QHostAddress("fe80::1"));
    EXPECT_EQ(Octets(), QStringList({"", "", "", ""}));
    VerifyAndClearErrors();

    // A null address clears silently.
    mForm->SetAddress(QHostAddress("1.2.3.4"));
    mForm->SetAddress(QHostAddress());
    EXPECT_EQ(Octets(), QStringList({"", "", "", ""}));
    EXPECT_EQ(ErrorCount("IP Address has"), 0);
    mEdits[0]->setText("10");
    mEdits[3]->setText("1");
    EXPECT_EQ(mForm->GetAddress(), QHostAddress("10.0.0.1"));
}

TEST_F(IPKeyboardFormTest, OctetsTypedWithLeadingZerosAreDecimal)
{
    const struct {
        QStringList octets;
        const char* address;
    } cases[] = {
        {{"192", "168", "001", "010"}, "192.168.1.10"},
        {{"192", "168", "001", "009"}, "192.168.1.9"},
        {{"100", "009", "200", "010"}, "100.9.200.10"},
        {{"010", "08", "099", "0"}, "10.8.99.0"},
        {{"000", "", "00", "255"}, "0.0.0.255"},
    };
    for (const auto& c : cases) {
        for (int index = 0; index < 4; ++index)
            mEdits[index]->setText(c.octets[index]);
        EXPECT_EQ(mForm->GetAddress(), QHostAddress(c.address)) << c.octets.join('.').toStdString();
    }
    // Typed on the pad, as the user does: the octet moves on after three digits.
    mForm->PrepareForEditing();
    Type("192168001010");
    EXPECT_EQ(Octets(), QStringList({"192", "168", "001", "010"}));
    EXPECT_EQ(mForm->GetAddress(), QHostAddress("192.168.1.10"));
}

TEST_F(IPKeyboardFormTest, ResultsFromButtonsAndEscape)
{
    QSignalSpy results(mForm.get(), &cIPKeyboardForm::KeyboardResult);
    Press(mForm->findChild<cSwitchWidget*>("Apply Button 0"));
    EXPECT_EQ(results.count(), 0); // buttons act on release
    QTest::mouseRelease(mForm->findChild<cSwitchWidget*>("Apply Button 0"), Qt::LeftButton);
    Tap(mForm->findChild<cSwitchWidget*>("Cancel Button 1"));
    mForm->PrepareLineEditForEntry(mEdits[2]);
    QTest::keyClick(mEdits[2], Qt::Key_Escape);
    ASSERT_EQ(results.count(), 3);
    EXPECT_EQ(results[0][1].value<eMessageResult>(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(results[1][1].value<eMessageResult>(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(results[2][1].value<eMessageResult>(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(results[2][0].value<cIPKeyboardForm*>(), mForm.get());

    // A physical digit key is a typed change too: it advances.
    QTest::keyClicks(mEdits[2], "300");
    EXPECT_EQ(mEdits[2]->text(), "30"); // 300 refused
    mForm->PrepareLineEditForEntry(mEdits[0]);
    QTest::keyClicks(mEdits[0], "172");
    EXPECT_EQ(FocussedOctet(), 1);

    QSignalSpy close(mForm.get(), &cIPKeyboardForm::CloseRequest);
    mForm->ExternalCloseRequest(QPoint(5, 6));
    ASSERT_EQ(close.count(), 1);
    EXPECT_EQ(close[0][0].toPoint(), QPoint(5, 6));
}

TEST_F(IPKeyboardFormTest, TapOnAnOctetChoosesIt)
{
    mForm->PrepareForEditing();
    QTest::mouseClick(mEdits[2], Qt::LeftButton);
    EXPECT_EQ(FocussedOctet(), 2);
}

TEST_F(IPKeyboardFormTest, NoButtonsWithoutAList)
{
    cIPKeyboardForm bare(nullptr);
    EXPECT_TRUE(bare.findChildren<cSwitchWidget*>(QRegularExpression(" Button ")).isEmpty());
}

// The address keyboard is scaled once, whenever it is made. The remote
// controllers' pages make theirs after their own pass, which left its keys at
// their design sizes: at factor 0.7 the pad ran out of its popup. The mix
// rack's network page makes its keyboard before its pass, which scaled the
// action buttons a second time.
TEST_F(IPKeyboardFormTest, IsScaledOnceWhenItIsMadeAndFitsWhereItOpens)
{
    ExpectAKeyboardScaledOnceFitsWhereItOpens<cIPKeyboardForm>(
        {0.7, 1.4}, [](QWidget* parent) { return new cIPKeyboardForm(KEYBOARD_BUTTONS_APPLY_CANCEL.data(), parent); },
        // The pad is two pixels wider than its panel leaves it, so at the
        // design's size the middle keys share their rims' outer pixel.
        QRect(267, 198, 256, 241), 13, 1);
}

} // namespace
