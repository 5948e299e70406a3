// The project font manager stands on the widget library's: its Init makes that
// one first, its Cleanup removes it last, and a use before Init stops.
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/FontNames.h"

#include <QFontInfo>

namespace {

// Starts and ends each test with neither font manager in place. Both are shared by the whole
// process and an Init on an existing one is ignored, so a manager left over from another test
// would keep its old scale factor and make the expected sizes wrong.
class ProjectFontManagerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // The project manager goes first because it holds a pointer to the library's and removes
        // it as well. The library's own Cleanup then covers a library manager that was made by
        // itself. Both calls must therefore accept that there is nothing to remove.
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
    }
    void TearDown() override
    {
        // Same order as in SetUp, and before the base class finishes, so that no manager outlives
        // its test.
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
        cTraceTest::TearDown();
    }
};

TEST_F(ProjectFontManagerTest, InitMakesTheLibraryManagerFirstAndCleanupRemovesBoth)
{
    cProjectFontManager::Cleanup(); // none yet: nothing happens
    cProjectFontManager::Init(1.5f);
    // The project manager holds the library's own instance, not a second one beside it.
    EXPECT_EQ(cProjectFontManager::Instance()->mFontManager, cFontManager::Instance());
    // The sizes expected in these tests follow size * factor + 2, cut to a whole number: 10 * 1.5
    // + 2 = 17.
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pixelSize(), 17);

    // A second Init changes nothing.
    const cProjectFontManager* first = cProjectFontManager::Instance();
    // With the factor 1.0 the font would come out at 12 pixels, so the 17 below shows that this
    // call was ignored.
    cProjectFontManager::Init(1.0f);
    EXPECT_EQ(cProjectFontManager::Instance(), first);
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pixelSize(), 17);

    // Cleanup removes the library's manager too: a new Init takes the new factor.
    cProjectFontManager::Cleanup();
    cProjectFontManager::Init(1.0f);
    // 10 * 1.0 + 2 = 12. Had the library manager survived the Cleanup, Init would have taken it as
    // it was and the size would still be 17.
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pixelSize(), 12);
    // The new project manager must point at the new library manager; a pointer kept from before
    // the Cleanup would dangle.
    EXPECT_EQ(cProjectFontManager::Instance()->mFontManager, cFontManager::Instance());
}

TEST_F(ProjectFontManagerTest, AnExistingLibraryManagerIsTakenAsItIs)
{
    // The library manager is made first and on its own, so the project manager's Init finds one
    // already there.
    cFontManager::Init(1.0f);
    const cFontManager* library = cFontManager::Instance();
    cProjectFontManager::Init(2.0f);
    EXPECT_EQ(cProjectFontManager::Instance()->mFontManager, library);
    // The factor 2.0 would have given 10 * 2 + 2 = 22 pixels. The existing manager keeps its 12,
    // so whoever initialises the library first decides the size of its fonts.
    EXPECT_EQ(library->mFont10.mQFont.pixelSize(), 12);
}

TEST_F(ProjectFontManagerTest, UseBeforeInitStopsTheProgram)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The statement runs in a child process, so its end does not take the other tests with it.
    // SetUp has removed both managers, which is what makes this a use before Init. The text is
    // matched as a pattern against the child's error output, so a changed file path or wording in
    // the message fails this test.
    EXPECT_DEATH(cProjectFontManager::Instance(),
                 "KRX/KRXQtGUIComponents/ProjectFontManager.cpp Cannot use fonts before Init in main e.g. globals");
}

// One expected style: which member it is, which font it must use and which colour it must have.
struct sStyleRow
{
    // Position in the table, used just to name the row in a failure message.
    int index;
    // A pointer to member rather than an address: the table is built before any Init, when no
    // manager and so no style exists yet. It is applied to the live instance inside the test.
    const sFontStyle cProjectFontManager::*style;
    // A token that FontOfToken resolves to a font record, not a family name for Qt.
    const char* font;
    // Red, green and blue as 0xRRGGBB. The alpha byte is added at the comparison.
    unsigned colour;
};

// Rows follow the order of the members in the manager. Names that differ only in a numbered
// ending, such as rows 82 and 83, are separate members that may share one font and colour, so each
// keeps its own row. A style added to the manager needs a row here and a change to the count and
// the distance checked in the test.
const sStyleRow kStyleRows[] = {
    {0, &cProjectFontManager::mStyleArial10_1D1D1D, "Arial10", 0x1D1D1D},
    {1, &cProjectFontManager::mStyleArial10_231F20, "Arial10", 0x231F20},
    {2, &cProjectFontManager::mStyleArial10_505050, "Arial10", 0x505050},
    {3, &cProjectFontManager::mStyleArial10_828282, "Arial10", 0x828282},
    {4, &cProjectFontManager::mStyleArial10_D1D3D4, "Arial10", 0xD1D3D4},
    {5, &cProjectFontManager::mStyleArial11_505050, "Arial11", 0x505050},
    {6, &cProjectFontManager::mStyleArial12_1D1D1D, "Arial12", 0x1D1D1D},
    {7, &cProjectFontManager::mStyleArial12_505050, "Arial12", 0x505050},
    {8, &cProjectFontManager::mStyleArial12_646464, "Arial12", 0x646464},
    {9, &cProjectFontManager::mStyleArial12_D1D3D4, "Arial12", 0xD1D3D4},
    {10, &cProjectFontManager::mStyleArial13_1E1E1E, "Arial13", 0x1E1E1E},
    {11, &cProjectFontManager::mStyleArial14_1E1E1E, "Arial14", 0x1E1E1E},
    {12, &cProjectFontManager::mStyleArial14_D1D3D4, "Arial14", 0xD1D3D4},
    {13, &cProjectFontManager::mStyleArial15_1E1E1E, "Arial15", 0x1E1E1E},
    {14, &cProjectFontManager::mStyleArial16_1E1E1E, "Arial16", 0x1E1E1E},
    {15, &cProjectFontManager::mStyleArial6_FFFFFF, "Arial6", 0xFFFFFF},
    {16, &cProjectFontManager::mStyleArial7_FFFFFF, "Arial7", 0xFFFFFF},
    {17, &cProjectFontManager::mStyleArial8_FFFFFF, "Arial8", 0xFFFFFF},
    {18, &cProjectFontManager::mStyleArial9_FFFFFF, "Arial9", 0xFFFFFF},
    {19, &cProjectFontManager::mStyleArial10_FFFFFF, "Arial10", 0xFFFFFF},
    {20, &cProjectFontManager::mStyleArial11_FFFFFF, "Arial11", 0xFFFFFF},
    {21, &cProjectFontManager::mStyleArial12_FFFFFF, "Arial12", 0xFFFFFF},
    {22, &cProjectFontManager::mStyleArial13_FFFFFF, "Arial13", 0xFFFFFF},
    {23, &cProjectFontManager::mStyleArial14_FFFFFF, "Arial14", 0xFFFFFF},
    {24, &cProjectFontManager::mStyleArial16_FFFFFF, "Arial16", 0xFFFFFF},
    {25, &cProjectFontManager::mStyleArial20_FFFFFF, "Arial20", 0xFFFFFF},
    {26, &cProjectFontManager::mStyleArial24_FFFFFF, "Arial24", 0xFFFFFF},
    {27, &cProjectFontManager::mStyleArial10_D1D3D4_2, "Arial10", 0xD1D3D4},
    {28, &cProjectFontManager::mStyleArial12_D1D3D4_2, "Arial12", 0xD1D3D4},
    {29, &cProjectFontManager::mStyleArial13_D1D3D4, "Arial13", 0xD1D3D4},
    {30, &cProjectFontManager::mStyleArial14_D1D3D4_2, "Arial14", 0xD1D3D4},
    {31, &cProjectFontManager::mStyleArial20_D1D3D4, "Arial20", 0xD1D3D4},
    {32, &cProjectFontManager::mStyleArial9_E1C800, "Arial9", 0xE1C800},
    {33, &cProjectFontManager::mStyleArial10_E1C800, "Arial10", 0xE1C800},
    {34, &cProjectFontManager::mStyleArial12_E1C800, "Arial12", 0xE1C800},
    {35, &cProjectFontManager::mStyleArial13_E1C800, "Arial13", 0xE1C800},
    {36, &cProjectFontManager::mStyleArial9_808080, "Arial9", 0x808080},
    {37, &cProjectFontManager::mStyleArial10_808080, "Arial10", 0x808080},
    {38, &cProjectFontManager::mStyleArial12_808080, "Arial12", 0x808080},
    {39, &cProjectFontManager::mStyleArial13_808080, "Arial13", 0x808080},
    {40, &cProjectFontManager::mStyleArial14_808080, "Arial14", 0x808080},
    {41, &cProjectFontManager::mStyleArial8_B4B4B4, "Arial8", 0xB4B4B4},
    {42, &cProjectFontManager::mStyleArial10_B4B4B4, "Arial10", 0xB4B4B4},
    {43, &cProjectFontManager::mStyleArial12_B4B4B4, "Arial12", 0xB4B4B4},
    {44, &cProjectFontManager::mStyleArial14_B4B4B4, "Arial14", 0xB4B4B4},
    {45, &cProjectFontManager::mStyleArial16_B4B4B4, "Arial16", 0xB4B4B4},
    {46, &cProjectFontManager::mStyleArial10_E1E1E1, "Arial10", 0xE1E1E1},
    {47, &cProjectFontManager::mStyleArial12_E1E1E1, "Arial12", 0xE1E1E1},
    {48, &cProjectFontManager::mStyleArial13_E1E1E1, "Arial13", 0xE1E1E1},
    {49, &cProjectFontManager::mStyleArial14_E1E1E1, "Arial14", 0xE1E1E1},
    {50, &cProjectFontManager::mStyleArial12_231F20, "Arial12", 0x231F20},
    {51, &cProjectFontManager::mStyleArial13_231F20, "Arial13", 0x231F20},
    {52, &cProjectFontManager::mStyleArial9_000000, "Arial9", 0x000000},
    {53, &cProjectFontManager::mStyleArial10_000000, "Arial10", 0x000000},
    {54, &cProjectFontManager::mStyleArial11_000000, "Arial11", 0x000000},
    {55, &cProjectFontManager::mStyleArial12_000000, "Arial12", 0x000000},
    {56, &cProjectFontManager::mStyleArial14_000000, "Arial14", 0x000000},
    {57, &cProjectFontManager::mStyleArial10_FF0000, "Arial10", 0xFF0000},
    {58, &cProjectFontManager::mStyleArial12_FF0000, "Arial12", 0xFF0000},
    {59, &cProjectFontManager::mStyleArial12Bold_FF0000, "Arial12Bold", 0xFF0000},
    {60, &cProjectFontManager::mStyleArial10_FFA500, "Arial10", 0xFFA500},
    {61, &cProjectFontManager::mStyleArial12_FFA500, "Arial12", 0xFFA500},
    {62, &cProjectFontManager::mStyleArial10Bold_F9ED32, "Arial10Bold", 0xF9ED32},
    {63, &cProjectFontManager::mStyleArial12Bold_F9ED32, "Arial12Bold", 0xF9ED32},
    {64, &cProjectFontManager::mStyleArial10Bold_4B4BE6, "Arial10Bold", 0x4B4BE6},
    {65, &cProjectFontManager::mStyleArial12Bold_4B4BE6, "Arial12Bold", 0x4B4BE6},
    {66, &cProjectFontManager::mStyleArial10_00FF00, "Arial10", 0x00FF00},
    {67, &cProjectFontManager::mStyleArial12_00FF00, "Arial12", 0x00FF00},
    {68, &cProjectFontManager::mStyleArial10Bold_39B54A, "Arial10Bold", 0x39B54A},
    {69, &cProjectFontManager::mStyleArial12Bold_39B54A, "Arial12Bold", 0x39B54A},
    {70, &cProjectFontManager::mStyleArialNarrow7Bold_FFFFFF, "ArialNarrow7Bold", 0xFFFFFF},
    {71, &cProjectFontManager::mStyleArialNarrow8Bold_FFFFFF, "ArialNarrow8Bold", 0xFFFFFF},
    {72, &cProjectFontManager::mStyleArialNarrow8Bold_000000, "ArialNarrow8Bold", 0x000000},
    {73, &cProjectFontManager::mStyleArialNarrow10Bold_323232, "ArialNarrow10Bold", 0x323232},
    {74, &cProjectFontManager::mStyleArialNarrow12Bold_323232, "ArialNarrow12Bold", 0x323232},
    {75, &cProjectFontManager::mStyleArialNarrow12Bold_EBEBEB, "ArialNarrow12Bold", 0xEBEBEB},
    {76, &cProjectFontManager::mStyleArialRounded7_1D1D1D, "ArialRounded7", 0x1D1D1D},
    {77, &cProjectFontManager::mStyleArialBlack10_FFFFFF, "ArialBlack10", 0xFFFFFF},
    {78, &cProjectFontManager::mStyleArialBlack10_1D1D1D, "ArialBlack10", 0x1D1D1D},
    {79, &cProjectFontManager::mStyleArial8Bold_FF2020, "Arial8Bold", 0xFF2020},
    {80, &cProjectFontManager::mStyleArial8Bold_FFFF20, "Arial8Bold", 0xFFFF20},
    {81, &cProjectFontManager::mStyleArial8Bold_20FF20, "Arial8Bold", 0x20FF20},
    {82, &cProjectFontManager::mStyleArial14_FFFFFF_2, "Arial14", 0xFFFFFF},
    {83, &cProjectFontManager::mStyleArial14_FFFFFF_3, "Arial14", 0xFFFFFF},
    {84, &cProjectFontManager::mStyleArial14_58595B, "Arial14", 0x58595B},
    {85, &cProjectFontManager::mStyleArial12_D1D3D4_3, "Arial12", 0xD1D3D4},
    {86, &cProjectFontManager::mStyleArial12_D1D3D4_4, "Arial12", 0xD1D3D4},
    {87, &cProjectFontManager::mStyleArial12_444444, "Arial12", 0x444444},
    {88, &cProjectFontManager::mStyleArial12_D1D3D4_5, "Arial12", 0xD1D3D4},
    {89, &cProjectFontManager::mStyleArial12_D1D3D4_6, "Arial12", 0xD1D3D4},
    {90, &cProjectFontManager::mStyleArial12_444444_2, "Arial12", 0x444444},
    {91, &cProjectFontManager::mStyleArial12_D1D3D4_7, "Arial12", 0xD1D3D4},
    {92, &cProjectFontManager::mStyleArial12_D1D3D4_8, "Arial12", 0xD1D3D4},
    {93, &cProjectFontManager::mStyleArial12_444444_3, "Arial12", 0x444444},
    {94, &cProjectFontManager::mStyleArial12_D1D3D4_9, "Arial12", 0xD1D3D4},
    {95, &cProjectFontManager::mStyleArial12_D1D3D4_10, "Arial12", 0xD1D3D4},
    {96, &cProjectFontManager::mStyleArial12_444444_4, "Arial12", 0x444444},
    {97, &cProjectFontManager::mStyleArial12_D1D3D4_11, "Arial12", 0xD1D3D4},
    {98, &cProjectFontManager::mStyleArial12_D1D3D4_12, "Arial12", 0xD1D3D4},
    {99, &cProjectFontManager::mStyleArial12_444444_5, "Arial12", 0x444444},
    {100, &cProjectFontManager::mStyleArial12_1D1D1D_2, "Arial12", 0x1D1D1D},
    {101, &cProjectFontManager::mStyleArial12_D1D3D4_13, "Arial12", 0xD1D3D4},
    {102, &cProjectFontManager::mStyleArial12_58595B, "Arial12", 0x58595B},
    {103, &cProjectFontManager::mStyleArial12_1D1D1D_3, "Arial12", 0x1D1D1D},
    {104, &cProjectFontManager::mStyleArial12_1D1D1D_4, "Arial12", 0x1D1D1D},
    {105, &cProjectFontManager::mStyleArial12_58595B_2, "Arial12", 0x58595B},
    {106, &cProjectFontManager::mStyleArial8Bold_FFFFFF, "Arial8Bold", 0xFFFFFF},
    {107, &cProjectFontManager::mStyleArial8Bold_B4B4B4, "Arial8Bold", 0xB4B4B4},
    {108, &cProjectFontManager::mStyleArial9Bold_FFFFFF, "Arial9Bold", 0xFFFFFF},
    {109, &cProjectFontManager::mStyleArial12_FFFFFF_2, "Arial12", 0xFFFFFF},
    {110, &cProjectFontManager::mStyleArial10_FFFFFF_2, "Arial10", 0xFFFFFF},
    {111, &cProjectFontManager::mStyleShellDlg9_1D1D1D, "ShellDlg9", 0x1D1D1D},
    {112, &cProjectFontManager::mStyleShellDlg11_1D1D1D, "ShellDlg11", 0x1D1D1D},
    {113, &cProjectFontManager::mStyleShellDlg11_FFFFFF, "ShellDlg11", 0xFFFFFF},
    {114, &cProjectFontManager::mStyleShellDlg11_787878, "ShellDlg11", 0x787878},
    {115, &cProjectFontManager::mStyleRaavi7Bold_00CCFF, "Raavi7Bold", 0x00CCFF},
    {116, &cProjectFontManager::mStyleRaavi8Bold_00CCFF, "Raavi8Bold", 0x00CCFF},
    {117, &cProjectFontManager::mStyleBradleyHand12Bold_1D1D1D, "BradleyHand12Bold", 0x1D1D1D},
    {118, &cProjectFontManager::mStyleDigital7Mono_36_00CCFF, "Digital7Mono_36", 0x00CCFF},
    {119, &cProjectFontManager::mStyleSwissLightCondensed11_E6E6E6, "SwissLightCondensed11", 0xE6E6E6},
    {120, &cProjectFontManager::mStyleSwissLightCondensed12_BEBEBE, "SwissLightCondensed12", 0xBEBEBE},
    {121, &cProjectFontManager::mStyleSwissLightCondensed12_E6E6E6, "SwissLightCondensed12", 0xE6E6E6},
    {122, &cProjectFontManager::mStyleSwissLightCondensed14_E6E6E6, "SwissLightCondensed14", 0xE6E6E6},
    {123, &cProjectFontManager::mStyleSwissLightCondensed14LightItalic_E6E6E6, "SwissLightCondensed14LightItalic", 0xE6E6E6},
    {124, &cProjectFontManager::mStyleSwissLightCondensed14_30F702, "SwissLightCondensed14", 0x30F702},
};

// The font record a style's font token names: ArialN[Bold] is the library's
// scaled Arial of that size, anything else this manager's scaled font.
const sFont* FontOfToken(const cProjectFontManager& fonts, const QString& token)
{
    // The library is reached through the project manager's pointer, so the addresses returned are
    // those of the instance that this manager works with.
    const cFontManager& library = *fonts.mFontManager;
    // Pointers to members hold no object address, so these static tables stay valid when Cleanup
    // and Init replace the managers between tests.
    static const std::pair<const char*, const sFont cFontManager::*> kArial[] = {
        {"Arial6", &cFontManager::mFont6},       {"Arial7", &cFontManager::mFont7},
        {"Arial8", &cFontManager::mFont8},       {"Arial8Bold", &cFontManager::mFont8Bold},
        {"Arial9", &cFontManager::mFont9},       {"Arial9Bold", &cFontManager::mFont9Bold},
        {"Arial10", &cFontManager::mFont10},     {"Arial10Bold", &cFontManager::mFont10Bold},
        {"Arial11", &cFontManager::mFont11},     {"Arial12", &cFontManager::mFont12},
        {"Arial12Bold", &cFontManager::mFont12Bold}, {"Arial13", &cFontManager::mFont13},
        {"Arial14", &cFontManager::mFont14},     {"Arial15", &cFontManager::mFont15},
        {"Arial16", &cFontManager::mFont16},     {"Arial20", &cFontManager::mFont20},
        {"Arial24", &cFontManager::mFont24},
    };
    // The whole token must match, so "Arial8" does not catch "Arial8Bold", and "ArialNarrow8Bold"
    // falls through to the second table.
    for (const auto& arial : kArial)
        if (token == arial.first)
            return &(library.*arial.second);
    // These are the scaled records, not the unscaled base fonts of similar name that the manager
    // also holds.
    static const std::pair<const char*, const sFont cProjectFontManager::*> kOwn[] = {
        {"ArialNarrow7Bold", &cProjectFontManager::mScaledArialNarrow7Bold},
        {"ArialNarrow8Bold", &cProjectFontManager::mScaledArialNarrow8Bold},
        {"ArialNarrow10Bold", &cProjectFontManager::mScaledArialNarrow10Bold},
        {"ArialNarrow12Bold", &cProjectFontManager::mScaledArialNarrow12Bold},
        {"ArialRounded7", &cProjectFontManager::mScaledArialRounded7},
        {"ArialBlack10", &cProjectFontManager::mScaledArialBlack10},
        {"ShellDlg9", &cProjectFontManager::mScaledShellDlg9},
        {"ShellDlg11", &cProjectFontManager::mScaledShellDlg11},
        {"SwissLightCondensed11", &cProjectFontManager::mScaledSwissLightCondensed11},
        {"SwissLightCondensed12", &cProjectFontManager::mScaledSwissLightCondensed12},
        {"SwissLightCondensed14", &cProjectFontManager::mScaledSwissLightCondensed14},
        {"SwissLightCondensed14LightItalic", &cProjectFontManager::mScaledSwissLightCondensed14LightItalic},
        {"Raavi7Bold", &cProjectFontManager::mScaledRaavi7Bold},
        {"Raavi8Bold", &cProjectFontManager::mScaledRaavi8Bold},
        {"BradleyHand12Bold", &cProjectFontManager::mScaledBradleyHand12Bold},
        {"Digital7Mono_36", &cProjectFontManager::mScaledDigital7Mono_36},
    };
    for (const auto& own : kOwn)
        if (token == own.first)
            return &(fonts.*own.second);
    // An unknown token yields null, so a mistyped row fails the font comparison in the caller
    // instead of passing by accident.
    return nullptr;
}

TEST_F(ProjectFontManagerTest, TheStylesPairTheirFontsAndPaletteColoursInTableOrder)
{
    cProjectFontManager::Init(1.0f);
    const cProjectFontManager& fonts = *cProjectFontManager::Instance();
    // The row count guards the table, and the distance below guards the class: 125 styles laid out
    // without a gap put the last one 124 style sizes after the first. Adding or removing a style
    // changes both numbers.
    ASSERT_EQ(std::size(kStyleRows), 125u);
    // The members are laid out in table order, one style after the other.
    EXPECT_EQ(reinterpret_cast<const char*>(&fonts.mStyleSwissLightCondensed14_30F702) -
                  reinterpret_cast<const char*>(&fonts.mStyleArial10_1D1D1D),
              124 * std::ptrdiff_t(sizeof(sFontStyle)));
    for (const sStyleRow& row : kStyleRows) {
        SCOPED_TRACE(row.index);
        // Applies the row's member pointer to the live manager; a reference, so the style itself
        // is examined and not a copy.
        const sFontStyle& style = fonts.*row.style;
        // Compares addresses: the style must point at the very font record, and an equal font
        // stored elsewhere would fail.
        EXPECT_EQ(style.mFont, FontOfToken(fonts, row.font)) << row.font;
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_NE(style.mColour, nullptr);
        // Qt packs colours as 0xAARRGGBB, so the row's value gets a full alpha byte: 0x1D1D1D is
        // expected as 0xFF1D1D1D. A partly transparent colour would fail.
        EXPECT_EQ(style.mColour->rgba(), 0xFF000000u | row.colour);
    }
    // Styles 82 and 83 are one font and colour; text colours come from the palette objects.
    EXPECT_EQ(fonts.mStyleArial14_FFFFFF_2, fonts.mStyleArial14_FFFFFF_3);
    // Row 23 has no numbered ending but shares the same font record as its two later namesakes.
    EXPECT_EQ(fonts.mStyleArial14_FFFFFF_2.mFont, fonts.mStyleArial14_FFFFFF.mFont);
    // Checks for the palette object itself by its address; a private copy with the same red would
    // not do.
    EXPECT_EQ(fonts.mStyleArial12Bold_FF0000.mColour, &COLOUR_FF0000);
}

TEST_F(ProjectFontManagerTest, ScaledFontsKeepFamilyWeightAndStyleAtTheScaledSize)
{
    // Pairs an unscaled base font with its scaled record, so that one loop can compare the two at
    // several factors.
    struct Case {
        float factor;
        // The base is a plain QFont, while the scaled side is a record that wraps one together
        // with its metrics.
        const QFont cProjectFontManager::*base;
        const sFont cProjectFontManager::*scaled;
        // Compared with the scaled font's pixel size, in spite of the name.
        int points;
    };
    // Each size is the base size times the factor plus 2, cut to a whole number and never below 4.
    // At 1.0, 7 gives 9 and 36 gives 38. At 0.5, 7 gives 5.5, cut to 5, and 36 gives 20. At 0.1, 7
    // gives 2.7, cut to 2 and raised to 4. At 1.5, 14 gives 23.
    const Case cases[] = {
        {1.0f, &cProjectFontManager::mArialNarrow7Bold, &cProjectFontManager::mScaledArialNarrow7Bold, 9},
        {1.0f, &cProjectFontManager::mDigital7Mono_36, &cProjectFontManager::mScaledDigital7Mono_36, 38},
        {0.5f, &cProjectFontManager::mArialNarrow7Bold, &cProjectFontManager::mScaledArialNarrow7Bold, 5},
        {0.5f, &cProjectFontManager::mDigital7Mono_36, &cProjectFontManager::mScaledDigital7Mono_36, 20},
        {0.1f, &cProjectFontManager::mRaavi7Bold, &cProjectFontManager::mScaledRaavi7Bold, 4},
        {1.5f, &cProjectFontManager::mSwissLightCondensed14LightItalic,
         &cProjectFontManager::mScaledSwissLightCondensed14LightItalic, 23},
    };
    for (const Case& c : cases) {
        // Without this the next Init would be ignored and the case would be measured at the
        // previous factor.
        cProjectFontManager::Cleanup();
        cProjectFontManager::Init(c.factor);
        // Fetched again in each round, since the Cleanup above has removed the manager that an
        // earlier reference named.
        const cProjectFontManager& fonts = *cProjectFontManager::Instance();
        const QFont& base = fonts.*c.base;
        const QFont& scaled = (fonts.*c.scaled).mQFont;
        // Several cases share a base font, so the factor is needed to tell them apart in a
        // failure.
        SCOPED_TRACE(base.family().toStdString() + " at " + std::to_string(c.factor));
        // Scaled fonts are sized in pixels, so their size does not depend on the screen's dots per
        // inch, whereas the bases carry a point size.
        EXPECT_EQ(scaled.pixelSize(), c.points);
        EXPECT_EQ(scaled.family(), base.family());
        EXPECT_EQ(scaled.weight(), base.weight());
        EXPECT_EQ(scaled.italic(), base.italic());
        // Init leaves the metrics of a scaled record uncached, so the flag must still be down
        // here.
        EXPECT_FALSE((fonts.*c.scaled).mMetricsCached);
    }
    // A 6-point base at 0.5 is trunc(5.0) = 5; a 2-point base would be the floor of 4.
    EXPECT_EQ(ScaledPointSize(6, 0.5f), 5);
    // 2 * 0.5 + 2 = 3, which is raised to the least size.
    EXPECT_EQ(ScaledPointSize(2, 0.5f), 4);
    // This is the manager left by the last case, made with the factor 1.5. The checks below rely
    // on it, so reordering the cases would change the size expected at the end.
    const cProjectFontManager& fonts = *cProjectFontManager::Instance();
    // On Qt's weight scale from 0 to 99, 25 is light and 50 is normal.
    EXPECT_EQ(fonts.mSwissLightCondensed14LightItalic.weight(), 25);
    EXPECT_TRUE(fonts.mSwissLightCondensed14LightItalic.italic());
    EXPECT_EQ(fonts.mArialRounded7.weight(), 50);
    EXPECT_EQ(fonts.mArialRounded7.family(), FONT_ARIAL_ROUNDED);
    EXPECT_EQ(fonts.mDigital7_20.pointSize(), 20); // bases stay unscaled

    // A second Init with another factor changes nothing.
    cProjectFontManager::Init(3.0f);
    // The factor 3.0 would have given 14 * 3 + 2 = 44 pixels; 23 is still the size from 1.5.
    EXPECT_EQ(cProjectFontManager::Instance()->mScaledSwissLightCondensed14LightItalic.mQFont.pixelSize(), 23);
}

} // namespace
