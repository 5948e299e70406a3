// The font test form and its panels: the lists and keys restyle every text
// of a panel at once, the keys keeping their own colours.
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/FontTestWidget.h"
#include "KRX/TouchScreen/Forms/Processing/FontTestForm.h"
#include "KeyboardTestSupport.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

using FontTestFormTest = cKeyboardTestOn<cQZNetTest>;

TEST_F(FontTestFormTest, ThreePanelsStandSideBySideUnscaled)
{
    cFontTestForm form(nullptr);
    form.resize(900, 700);
    form.show();
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(form.GetWidget(column)->geometry(), QRect(10 + 260 * column, 10, 250, 540)) << column;
}

TEST_F(FontTestFormTest, TheListsAndKeysRestyleEveryTextButTheKeysKeepTheirColours)
{
    cFontTestForm form(nullptr);
    cFontTestWidget* panel = form.GetWidget(1);
    const QList<cTextDisplay*> texts = panel->StyledTexts();
    ASSERT_GE(texts.size(), 11); // title, 5 labels, 2 values and units, 3 lists
    for (cTextDisplay* text : texts)
        EXPECT_EQ(*text->GetFontStyle().mColour, COLOUR_FFFFFF);

    // Colour 2: red everywhere but on the keys.
    panel->GetColourList()->SetCurrentIndex(2);
    for (cTextDisplay* text : panel->StyledTexts())
        EXPECT_EQ(*text->GetFontStyle().mColour, COLOUR_ED1C24) << text->GetText().toStdString();
    for (cSwitchWidget* key : {panel->GetBoldSwitch(), panel->GetItalicSwitch()})
        EXPECT_NE(*key->GetLabel()->GetFontStyle().mColour, COLOUR_ED1C24);
    // The other panels are their own.
    EXPECT_EQ(*form.GetWidget(0)->GetTitle()->GetFontStyle().mColour, COLOUR_FFFFFF);

    // "14" is the eighth size; Bold and Italic change the font every text shows.
    panel->GetSizeList()->SetCurrentIndex(7);
    EXPECT_EQ(panel->GetFont().pointSize(), 14);
    panel->GetBoldSwitch()->SetState(1);
    panel->GetItalicSwitch()->SetState(1);
    panel->GetFontList()->SetCurrentIndex(3);
    EXPECT_EQ(panel->GetFont().weight(), 75);
    EXPECT_TRUE(panel->GetFont().italic());
    EXPECT_EQ(panel->GetFont().family(), "Arial");
    for (cTextDisplay* text : panel->StyledTexts()) {
        EXPECT_EQ(text->GetFontStyle().mFont, panel->GetFontStyle().mFont);
        EXPECT_EQ(*text->GetFontStyle().mColour, COLOUR_ED1C24);
    }
    EXPECT_EQ(panel->GetBoldSwitch()->GetLabel()->GetFontStyle().mFont, panel->GetFontStyle().mFont);
    panel->GetBoldSwitch()->SetState(0);
    EXPECT_EQ(panel->GetFont().weight(), 50);
}

} // namespace
