/*
 * Holds one fixed set of fonts, scaled records and styles, which callers read as public const
 * members through a static pointer. Init sets that pointer, Instance hands it out and Cleanup
 * clears it, so a member may be read only between Init and Cleanup. The set is layered: base
 * fonts, then their scaled records, then styles that join a record to a colour. A reference or
 * pointer to any member dies with the object in Cleanup, so nothing that outlives that call may
 * keep one.
 */
#pragma once
// The console's own fonts and text styles, on top of the widget library's font
// manager: the project families, a scaled record of each, and the ready-made
// styles (a font record and a palette colour). Made once at start-up with the
// font scale factor (through the touch-screen font manager's Init) and
// destroyed after the application loop; members never change in between.
// GUI thread only.
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QFont>

// C++ initialises members in the order they are declared here, whatever order an initialiser list
// uses. The library manager therefore comes first, then base fonts, scaled records and styles, so
// that each group can be built from those above it. Moving a member above something its
// initialiser reads would make it read an unbuilt object. Destruction runs the other way, styles
// first. Delete the object through Cleanup, which also resets the pointer that Instance returns.
class cProjectFontManager
{
public:
    // Copying is barred so that the object behind Instance stays the only one; callers must keep
    // the pointer or a reference, not a value.
    cProjectFontManager(const cProjectFontManager&) = delete;
    cProjectFontManager& operator=(const cProjectFontManager&) = delete;

    // Makes the widget library's font manager first, then this one; later
    // calls do nothing, whatever their factor.
    static void Init(float factor);
    // The singleton; stops the program when Init has not run.
    static cProjectFontManager* Instance();
    // Destroys this manager, then the widget library's; nothing when there is none.
    static void Cleanup();
    // Lets code ask first where Instance would stop the program: false before Init, true after it,
    // and false again after Cleanup.
    static bool IsInitialised() { return instance != nullptr; }

    // The widget library's font manager, fetched first.
    cFontManager* const mFontManager;

    // Base fonts, unscaled.
    const QFont mArialNarrow7Bold;
    // Second in this list, and its record is second in the scaled list. Put a new font at the same
    // position in both lists, or the one-to-one order is lost.
    const QFont mArialNarrow8Bold;
    const QFont mArialNarrow10Bold;
    const QFont mArialNarrow12Bold;
    const QFont mArialRounded7;
    const QFont mArialBlack10;
    const QFont mShellDlg9;
    const QFont mShellDlg11;
    const QFont mSwissLightCondensed11;
    const QFont mSwissLightCondensed12;
    const QFont mSwissLightCondensed13;
    const QFont mSwissLightCondensed14;
    const QFont mSwissLightCondensed14LightItalic;
    // From here to mDigital7_20 no font has a style of its name further down; code that wants one
    // of these starts from the font or its scaled record and brings its own colour.
    const QFont mErasTEEMed14;
    const QFont mErasTEEMed10Bold;
    const QFont mErasTEEMed12Bold;
    const QFont mErasMedium10Bold;
    const QFont mHandwriting20;
    const QFont mHandwriting24;
    const QFont mGoodTimes11;
    const QFont mOrdnerInverted9;
    const QFont mOrdnerInverted10;
    const QFont mOrdnerInverted13;
    const QFont mMicrogramma10;
    // The underscore keeps the size apart from the digit that ends the family name: 7 and 12, not
    // 712.
    const QFont mDigital7_12;
    const QFont mDigital7_13;
    const QFont mDigital7_20;
    const QFont mDigital7Mono_36;
    const QFont mRaavi7Bold;
    const QFont mRaavi8Bold;
    const QFont mBradleyHand12Bold;
    const QFont mBradleyHand14Bold;

    // Scaled records, one per base font, in the same order.
    const sFont mScaledArialNarrow7Bold;
    const sFont mScaledArialNarrow8Bold;
    const sFont mScaledArialNarrow10Bold;
    const sFont mScaledArialNarrow12Bold;
    const sFont mScaledArialRounded7;
    const sFont mScaledArialBlack10;
    const sFont mScaledShellDlg9;
    const sFont mScaledShellDlg11;
    const sFont mScaledSwissLightCondensed11;
    const sFont mScaledSwissLightCondensed12;
    const sFont mScaledSwissLightCondensed13;
    const sFont mScaledSwissLightCondensed14;
    const sFont mScaledSwissLightCondensed14LightItalic;
    const sFont mScaledErasTEEMed14;
    const sFont mScaledErasTEEMed10Bold;
    const sFont mScaledErasTEEMed12Bold;
    const sFont mScaledErasMedium10Bold;
    const sFont mScaledHandwriting20;
    const sFont mScaledHandwriting24;
    const sFont mScaledGoodTimes11;
    const sFont mScaledOrdnerInverted9;
    const sFont mScaledOrdnerInverted10;
    const sFont mScaledOrdnerInverted13;
    const sFont mScaledMicrogramma10;
    const sFont mScaledDigital7_12;
    const sFont mScaledDigital7_13;
    const sFont mScaledDigital7_20;
    const sFont mScaledDigital7Mono_36;
    const sFont mScaledRaavi7Bold;
    const sFont mScaledRaavi8Bold;
    const sFont mScaledBradleyHand12Bold;
    const sFont mScaledBradleyHand14Bold;

    // Text styles.
    const sFontStyle mStyleArial10_1D1D1D;
    // This class declares no base font or scaled record for plain Arial, so the mStyleArial
    // members followed directly by a size have no partner in the two lists above.
    const sFontStyle mStyleArial10_231F20;
    const sFontStyle mStyleArial10_505050;
    const sFontStyle mStyleArial10_828282;
    const sFontStyle mStyleArial10_D1D3D4;
    const sFontStyle mStyleArial11_505050;
    const sFontStyle mStyleArial12_1D1D1D;
    const sFontStyle mStyleArial12_505050;
    const sFontStyle mStyleArial12_646464;
    const sFontStyle mStyleArial12_D1D3D4;
    const sFontStyle mStyleArial13_1E1E1E;
    const sFontStyle mStyleArial14_1E1E1E;
    const sFontStyle mStyleArial14_D1D3D4;
    const sFontStyle mStyleArial15_1E1E1E;
    const sFontStyle mStyleArial16_1E1E1E;
    // Up to here the styles run by size; from here to mStyleArial12Bold_39B54A they are grouped by
    // the colour in the name, with sizes rising inside each group.
    const sFontStyle mStyleArial6_FFFFFF;
    const sFontStyle mStyleArial7_FFFFFF;
    const sFontStyle mStyleArial8_FFFFFF;
    const sFontStyle mStyleArial9_FFFFFF;
    const sFontStyle mStyleArial10_FFFFFF;
    const sFontStyle mStyleArial11_FFFFFF;
    const sFontStyle mStyleArial12_FFFFFF;
    const sFontStyle mStyleArial13_FFFFFF;
    const sFontStyle mStyleArial14_FFFFFF;
    const sFontStyle mStyleArial16_FFFFFF;
    const sFontStyle mStyleArial20_FFFFFF;
    const sFontStyle mStyleArial24_FFFFFF;
    // A trailing _2 or higher marks a further style whose size and colour name is already taken,
    // here by mStyleArial10_D1D3D4. Each is an object of its own, so changing one leaves its
    // namesakes as they are.
    const sFontStyle mStyleArial10_D1D3D4_2;
    const sFontStyle mStyleArial12_D1D3D4_2;
    const sFontStyle mStyleArial13_D1D3D4;
    const sFontStyle mStyleArial14_D1D3D4_2;
    const sFontStyle mStyleArial20_D1D3D4;
    const sFontStyle mStyleArial9_E1C800;
    const sFontStyle mStyleArial10_E1C800;
    const sFontStyle mStyleArial12_E1C800;
    const sFontStyle mStyleArial13_E1C800;
    const sFontStyle mStyleArial9_808080;
    const sFontStyle mStyleArial10_808080;
    const sFontStyle mStyleArial12_808080;
    const sFontStyle mStyleArial13_808080;
    const sFontStyle mStyleArial14_808080;
    const sFontStyle mStyleArial8_B4B4B4;
    const sFontStyle mStyleArial10_B4B4B4;
    const sFontStyle mStyleArial12_B4B4B4;
    const sFontStyle mStyleArial14_B4B4B4;
    const sFontStyle mStyleArial16_B4B4B4;
    const sFontStyle mStyleArial10_E1E1E1;
    const sFontStyle mStyleArial12_E1E1E1;
    const sFontStyle mStyleArial13_E1E1E1;
    const sFontStyle mStyleArial14_E1E1E1;
    const sFontStyle mStyleArial12_231F20;
    const sFontStyle mStyleArial13_231F20;
    const sFontStyle mStyleArial9_000000;
    const sFontStyle mStyleArial10_000000;
    const sFontStyle mStyleArial11_000000;
    const sFontStyle mStyleArial12_000000;
    const sFontStyle mStyleArial14_000000;
    const sFontStyle mStyleArial10_FF0000;
    const sFontStyle mStyleArial12_FF0000;
    const sFontStyle mStyleArial12Bold_FF0000;
    const sFontStyle mStyleArial10_FFA500;
    const sFontStyle mStyleArial12_FFA500;
    const sFontStyle mStyleArial10Bold_F9ED32;
    const sFontStyle mStyleArial12Bold_F9ED32;
    const sFontStyle mStyleArial10Bold_4B4BE6;
    const sFontStyle mStyleArial12Bold_4B4BE6;
    const sFontStyle mStyleArial10_00FF00;
    const sFontStyle mStyleArial12_00FF00;
    const sFontStyle mStyleArial10Bold_39B54A;
    const sFontStyle mStyleArial12Bold_39B54A;
    const sFontStyle mStyleArialNarrow7Bold_FFFFFF;
    const sFontStyle mStyleArialNarrow8Bold_FFFFFF;
    const sFontStyle mStyleArialNarrow8Bold_000000;
    const sFontStyle mStyleArialNarrow10Bold_323232;
    const sFontStyle mStyleArialNarrow12Bold_323232;
    const sFontStyle mStyleArialNarrow12Bold_EBEBEB;
    const sFontStyle mStyleArialRounded7_1D1D1D;
    const sFontStyle mStyleArialBlack10_FFFFFF;
    const sFontStyle mStyleArialBlack10_1D1D1D;
    const sFontStyle mStyleArial8Bold_FF2020;
    const sFontStyle mStyleArial8Bold_FFFF20;
    const sFontStyle mStyleArial8Bold_20FF20;
    const sFontStyle mStyleArial14_FFFFFF_2;
    const sFontStyle mStyleArial14_FFFFFF_3;
    const sFontStyle mStyleArial14_58595B;
    // Five runs of three start here, each with two D1D3D4 styles and then one 444444. The suffixes
    // count on through the runs, so the D1D3D4 pair goes from _3 and _4 to _11 and _12. Taking one
    // out leaves a gap rather than renumbering the others, which callers use by name.
    const sFontStyle mStyleArial12_D1D3D4_3;
    const sFontStyle mStyleArial12_D1D3D4_4;
    const sFontStyle mStyleArial12_444444;
    const sFontStyle mStyleArial12_D1D3D4_5;
    const sFontStyle mStyleArial12_D1D3D4_6;
    const sFontStyle mStyleArial12_444444_2;
    const sFontStyle mStyleArial12_D1D3D4_7;
    const sFontStyle mStyleArial12_D1D3D4_8;
    const sFontStyle mStyleArial12_444444_3;
    const sFontStyle mStyleArial12_D1D3D4_9;
    const sFontStyle mStyleArial12_D1D3D4_10;
    const sFontStyle mStyleArial12_444444_4;
    const sFontStyle mStyleArial12_D1D3D4_11;
    const sFontStyle mStyleArial12_D1D3D4_12;
    const sFontStyle mStyleArial12_444444_5;
    const sFontStyle mStyleArial12_1D1D1D_2;
    const sFontStyle mStyleArial12_D1D3D4_13;
    const sFontStyle mStyleArial12_58595B;
    const sFontStyle mStyleArial12_1D1D1D_3;
    const sFontStyle mStyleArial12_1D1D1D_4;
    const sFontStyle mStyleArial12_58595B_2;
    const sFontStyle mStyleArial8Bold_FFFFFF;
    const sFontStyle mStyleArial8Bold_B4B4B4;
    const sFontStyle mStyleArial9Bold_FFFFFF;
    const sFontStyle mStyleArial12_FFFFFF_2;
    const sFontStyle mStyleArial10_FFFFFF_2;
    const sFontStyle mStyleShellDlg9_1D1D1D;
    const sFontStyle mStyleShellDlg11_1D1D1D;
    const sFontStyle mStyleShellDlg11_FFFFFF;
    const sFontStyle mStyleShellDlg11_787878;
    const sFontStyle mStyleRaavi7Bold_00CCFF;
    const sFontStyle mStyleRaavi8Bold_00CCFF;
    const sFontStyle mStyleBradleyHand12Bold_1D1D1D;
    const sFontStyle mStyleDigital7Mono_36_00CCFF;
    // Size 13 of this family has a base font and a scaled record but no style in this group.
    const sFontStyle mStyleSwissLightCondensed11_E6E6E6;
    const sFontStyle mStyleSwissLightCondensed12_BEBEBE;
    const sFontStyle mStyleSwissLightCondensed12_E6E6E6;
    const sFontStyle mStyleSwissLightCondensed14_E6E6E6;
    const sFontStyle mStyleSwissLightCondensed14LightItalic_E6E6E6;
    const sFontStyle mStyleSwissLightCondensed14_30F702;

private:
    explicit cProjectFontManager(float factor);

    // One pointer serves as both the access path and the "already made" flag. It is tested and set
    // without a lock, which is why Init, Instance and Cleanup have to stay on one thread.
    static cProjectFontManager* instance;
};
