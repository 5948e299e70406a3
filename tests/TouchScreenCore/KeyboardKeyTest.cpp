// Keys give the character of their set for the Caps and Shift state, and lay
// their legends out as one centred label or an upper and a lower one.
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "KeyboardTestSupport.h"

#include <QSignalSpy>

namespace {

class KeyboardKeyTest : public cKeyboardTest
{
protected:
    void SetUp() override
    {
        cKeyboardTest::SetUp();
        // Shown, so that resizes reach the keys at once.
        mParent.resize(200, 200);
        mParent.show();
    }
    cKeyboardKey* MakeKey(eCharSet set, int row, int column, bool dual = false)
    {
        auto* key = new cKeyboardKey(&mParent);
        key->resize(48, 44);
        key->show();
        const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
        key->Init(set, UBYTE(row), UBYTE(column), dual, 3, fonts->mKeyboardKeyStyle, fonts->mKeyboardSmallKeyStyle,
                  "TEXT_ENTRY_BUTTON");
        return key;
    }
    QWidget mParent;
};

struct sKeyCase {
    eCharSet set;
    int row;
    int column;
    // Typed with neither, Caps, Shift, both.
    const char* typed;
};

TEST_F(KeyboardKeyTest, TypedCharacterFollowsCapsAndShift)
{
    const sKeyCase cases[] = {
        {CHARSET_CHANNEL_NAME, 0, 0, "````"},  // the key left of 1: always the backtick
        {CHARSET_CHANNEL_NAME, 0, 2, "2222"},  // 2 is digit-only: no @
        {CHARSET_CHANNEL_NAME, 3, 9, "||||"},  // no backslash: | in every state
        {CHARSET_CHANNEL_NAME, 0, 1, "11!!"},  // other symbols keep their shifted form
        {CHARSET_FULL, 0, 0, "``~~"},
        {CHARSET_FULL, 3, 9, "\\\\||"},
        {CHARSET_FULL, 1, 0, "qQQq"},          // a letter: small with both
        {CHARSET_FULL, 2, 10, "''\"\""},
        {CHARSET_ALPHANUMERIC, 2, 0, "aAAa"},
        {CHARSET_ALPHANUMERIC, 0, 5, "5555"},
        {CHARSET_DEVICE_NAME, 0, 11, "--__"},
        {CHARSET_DECIMAL, 1, 4, "9999"},
        {CHARSET_HEX, 2, 2, "AAAA"},
        {CHARSET_HEX, 0, 3, "3333"},
    };
    for (const sKeyCase& c : cases) {
        cKeyboardKey* key = MakeKey(c.set, c.row, c.column);
        const QString where = QString("set %1 row %2 key %3").arg(c.set).arg(c.row).arg(c.column);
        EXPECT_EQ(key->GetChar(false, false), c.typed[0]) << where.toStdString();
        EXPECT_EQ(key->GetChar(true, false), c.typed[1]) << where.toStdString();
        EXPECT_EQ(key->GetChar(false, true), c.typed[2]) << where.toStdString();
        EXPECT_EQ(key->GetChar(true, true), c.typed[3]) << where.toStdString();
        EXPECT_EQ(key->GetString(false, true), QString(QChar(c.typed[2]))) << where.toStdString();
    }
}

TEST_F(KeyboardKeyTest, EmptyKeysAreBlankAndTypeNothingPrintable)
{
    // Alphanumeric symbol keys, and a key forced to two legends with none to show.
    const sKeyCase blanks[] = {{CHARSET_ALPHANUMERIC, 0, 0, ""}, {CHARSET_ALPHANUMERIC, 0, 12, ""},
                               {CHARSET_ALPHANUMERIC, 1, 10, ""}, {CHARSET_ALPHANUMERIC, 3, 9, ""},
                               {CHARSET_DEVICE_NAME, 1, 12, ""}};
    for (const sKeyCase& c : blanks) {
        const bool dual = c.set == CHARSET_DEVICE_NAME;
        cKeyboardKey* key = MakeKey(c.set, c.row, c.column, dual);
        for (bool caps : {false, true}) {
            for (bool shift : {false, true}) {
                EXPECT_EQ(key->GetChar(caps, shift), 0);
                const QString typed = key->GetString(caps, shift);
                ASSERT_EQ(typed.size(), 1);
                EXPECT_FALSE(typed.at(0).isPrint());
            }
        }
        if (dual) {
            EXPECT_EQ(key->GetUpperLabel(), nullptr);
            EXPECT_EQ(key->GetLowerLabel(), nullptr);
            EXPECT_EQ(key->GetSingleLabel(), nullptr);
        } else {
            ASSERT_NE(key->GetSingleLabel(), nullptr);
            EXPECT_FALSE(key->GetSingleLabel()->GetText().at(0).isPrint());
        }
    }
}

TEST_F(KeyboardKeyTest, LegendLayouts)
{
    // A symbol key has two legends: they share the height less the margins.
    cKeyboardKey* symbol = MakeKey(CHARSET_FULL, 0, 1);
    ASSERT_NE(symbol->GetUpperLabel(), nullptr);
    ASSERT_NE(symbol->GetLowerLabel(), nullptr);
    EXPECT_EQ(symbol->GetSingleLabel(), nullptr);
    EXPECT_EQ(symbol->GetUpperLabel()->GetText(), "!");
    EXPECT_EQ(symbol->GetLowerLabel()->GetText(), "1");
    EXPECT_EQ(symbol->GetUpperLabel()->geometry(), QRect(0, 3, 48, 19));
    EXPECT_EQ(symbol->GetLowerLabel()->geometry(), QRect(0, 22, 48, 19));
    symbol->resize(60, 50);
    EXPECT_EQ(symbol->GetUpperLabel()->geometry(), QRect(0, 3, 60, 22));
    EXPECT_EQ(symbol->GetLowerLabel()->geometry(), QRect(0, 25, 60, 22));

    // The channel-name set's last key of row 4 shows only | on its upper half.
    cKeyboardKey* bar = MakeKey(CHARSET_CHANNEL_NAME, 3, 9, true);
    ASSERT_NE(bar->GetUpperLabel(), nullptr);
    EXPECT_EQ(bar->GetUpperLabel()->GetText(), "|");
    EXPECT_EQ(bar->GetLowerLabel(), nullptr);

    // A letter has one legend over the full key less a pixel at top and bottom,
    // and shows what it types.
    cKeyboardKey* letter = MakeKey(CHARSET_FULL, 2, 0);
    ASSERT_NE(letter->GetSingleLabel(), nullptr);
    EXPECT_EQ(letter->GetUpperLabel(), nullptr);
    EXPECT_EQ(letter->GetSingleLabel()->geometry(), QRect(0, 1, 48, 42));
    EXPECT_EQ(letter->GetSingleLabel()->GetText(), "a");
    letter->AssignVisibleChar(true, false);
    EXPECT_EQ(letter->GetSingleLabel()->GetText(), "A");
    letter->AssignVisibleChar(true, true);
    EXPECT_EQ(letter->GetSingleLabel()->GetText(), "a");
    // A two-legend key keeps its legends whatever the state.
    symbol->AssignVisibleChar(false, true);
    EXPECT_EQ(symbol->GetLowerLabel()->GetText(), "1");
}

TEST_F(KeyboardKeyTest, KeyNeverLatchesAndReportsEachPress)
{
    cKeyboardKey* key = MakeKey(CHARSET_FULL, 1, 1);
    QSignalSpy pressed(key, &cSwitchWidget::Pressed);
    for (int n = 0; n < 3; ++n) {
        Tap(key);
        EXPECT_EQ(key->GetCurrentState(), 0);
    }
    EXPECT_EQ(pressed.count(), 3);
    EXPECT_EQ(key->GetNumberOfStates(), 1);
}

TEST_F(KeyboardKeyTest, OutOfRangeLookupsAreLoggedAndGiveNothing)
{
    ExpectError("GetCharSet CharSet out of range: 6");
    const sCharSet* fallback = cKeyCharSets::GetCharSet(eCharSet(6));
    EXPECT_EQ(fallback, cKeyCharSets::GetCharSet(CHARSET_ALPHANUMERIC));

    const sCharSet* hex = cKeyCharSets::GetCharSet(CHARSET_HEX);
    ExpectError("GetChar Row out of range: 4");
    EXPECT_EQ(hex->GetChar(4, 0, 1), 0);
    ExpectError("GetChar ButtonInRow out of range: 4");
    EXPECT_EQ(hex->GetChar(0, 4, 1), 0);
    ExpectError("GetChar CharPosition out of range: 4");
    EXPECT_EQ(hex->GetChar(0, 0, 4), 0);

    // A key placed outside its set is blank and types nothing, with the log.
    ExpectError("GetChar ButtonInRow out of range: 7");
    cKeyboardKey* key = MakeKey(CHARSET_DECIMAL, 0, 7);
    EXPECT_EQ(key->GetChar(false, false), 0);
}

} // namespace
