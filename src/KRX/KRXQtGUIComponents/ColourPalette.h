/*
 * Gives every colour a compile-time constant that code can use by value or by address. The file
 * has no functions: an entry is picked by its name, which spells out its channels, and the role
 * names at the end copy entries so that screens can ask for a purpose rather than a shade.
 * Identity matters as well as value, because font styles may hold pointers to entries. Changing an
 * entry's numbers therefore changes every user of that name, and its name would have to change
 * with it.
 */
#pragma once
// The interface's colour palette. An opaque entry is named COLOUR_ and the hex
// of its red, green and blue; an entry with its own alpha adds _A and the alpha
// in decimal; an entry derived by darkening adds _DARK and the factor.
// Entries are inline objects: one object per entry for the whole program,
// built before any code runs, so a font style may keep a pointer to an entry
// and two styles with the same colour point at the same object. A derived
// entry is computed at load from its source, which is constant-initialised and
// therefore always built first.
#include "QtGUIComponents/Widgets/WidgetKitColours.h"

#include <QColor>

// Opaque entries, roughly by red, green and blue; black, white and the other
// entries the widget kit draws with are in WidgetKitColours.h.
inline constexpr QColor COLOUR_0028FF(0, 40, 255);
// The name is read in pairs of hex digits: 00, 43 and 35 are 0, 67 and 53. The arguments are the
// same channels in decimal, and without a fourth argument QColor takes alpha 255. Each channel
// must lie in 0 to 255; QColor turns anything outside that into an invalid colour.
inline constexpr QColor COLOUR_004335(0, 67, 53);
inline constexpr QColor COLOUR_005694(0, 86, 148);
inline constexpr QColor COLOUR_006B94(0, 107, 148);
inline constexpr QColor COLOUR_009345(0, 147, 69);
inline constexpr QColor COLOUR_00A781(0, 167, 129);
inline constexpr QColor COLOUR_00ADEE(0, 173, 238);
// One step away from COLOUR_00ADEE in green and in blue. The two look alike but are separate
// objects, so pointers to them differ.
inline constexpr QColor COLOUR_00AEEF(0, 174, 239);
inline constexpr QColor COLOUR_00B4E5(0, 180, 229);
inline constexpr QColor COLOUR_00CCFF(0, 204, 255);
// Green is 250 here and 255 in COLOUR_00FF00 below; the two are not interchangeable where colours
// are compared.
inline constexpr QColor COLOUR_00FA00(0, 250, 0);
inline constexpr QColor COLOUR_00FF00(0, 255, 0);
inline constexpr QColor COLOUR_00FFFF(0, 255, 255);
inline constexpr QColor COLOUR_030303(3, 3, 3);
// A third blue close to COLOUR_00ADEE, with red 3 instead of 0 and green 172 instead of 173.
inline constexpr QColor COLOUR_03ACEE(3, 172, 238);
inline constexpr QColor COLOUR_0597C0(5, 151, 192);
inline constexpr QColor COLOUR_065594(6, 85, 148);
inline constexpr QColor COLOUR_0A0A0A(10, 10, 10);
inline constexpr QColor COLOUR_0A5A78(10, 90, 120);
inline constexpr QColor COLOUR_0B2E4A(11, 46, 74);
inline constexpr QColor COLOUR_0B0B0B(11, 11, 11);
inline constexpr QColor COLOUR_0E0C0D(14, 12, 13);
inline constexpr QColor COLOUR_0F0F0F(15, 15, 15);
inline constexpr QColor COLOUR_0F0FC8(15, 15, 200);
inline constexpr QColor COLOUR_11CBA0(17, 203, 160);
inline constexpr QColor COLOUR_129A44(18, 154, 68);
// Names made of decimal-looking digits are still hex: 14 is 1 * 16 + 4 = 20, not 14.
inline constexpr QColor COLOUR_141414(20, 20, 20);
inline constexpr QColor COLOUR_1C1C1C(28, 28, 28);
inline constexpr QColor COLOUR_1D1D1D(29, 29, 29);
inline constexpr QColor COLOUR_1C75BC(28, 117, 188);
inline constexpr QColor COLOUR_1E1E1E(30, 30, 30);
inline constexpr QColor COLOUR_20FF20(32, 255, 32);
inline constexpr QColor COLOUR_231F20(35, 31, 32);
inline constexpr QColor COLOUR_232378(35, 35, 120);
inline constexpr QColor COLOUR_252525(37, 37, 37);
inline constexpr QColor COLOUR_282828(40, 40, 40);
inline constexpr QColor COLOUR_28AAE1(40, 170, 225);
inline constexpr QColor COLOUR_2A393D(42, 57, 61);
inline constexpr QColor COLOUR_2D2D2D(45, 45, 45);
inline constexpr QColor COLOUR_2ECC71(46, 204, 113);
inline constexpr QColor COLOUR_2F2E30(47, 46, 48);
inline constexpr QColor COLOUR_30F702(48, 247, 2);
// Hex 32 is 3 * 16 + 2 = 50, so this grey is lighter than the name suggests when read as decimal.
inline constexpr QColor COLOUR_323232(50, 50, 50);
inline constexpr QColor COLOUR_3264BE(50, 100, 190);
inline constexpr QColor COLOUR_32BEBE(50, 190, 190);
inline constexpr QColor COLOUR_333333(51, 51, 51);
inline constexpr QColor COLOUR_39B54A(57, 181, 74);
inline constexpr QColor COLOUR_3C3C3C(60, 60, 60);
inline constexpr QColor COLOUR_3CE63C(60, 230, 60);
inline constexpr QColor COLOUR_436775(67, 103, 117);
inline constexpr QColor COLOUR_444444(68, 68, 68);
inline constexpr QColor COLOUR_446CB3(68, 108, 179);
inline constexpr QColor COLOUR_464646(70, 70, 70);
inline constexpr QColor COLOUR_46AC42(70, 172, 66);
inline constexpr QColor COLOUR_475154(71, 81, 84);
inline constexpr QColor COLOUR_4B4BE6(75, 75, 230);
inline constexpr QColor COLOUR_4E7280(78, 114, 128);
inline constexpr QColor COLOUR_4ECDC4(78, 205, 196);
inline constexpr QColor COLOUR_505050(80, 80, 80);
inline constexpr QColor COLOUR_525453(82, 84, 83);
inline constexpr QColor COLOUR_555555(85, 85, 85);
inline constexpr QColor COLOUR_58595B(88, 89, 91);
inline constexpr QColor COLOUR_58CE5E(88, 206, 94);
inline constexpr QColor COLOUR_5A5A5A(90, 90, 90);
inline constexpr QColor COLOUR_5F7280(95, 114, 128);
// Hex 64 and 61 give 100 and 97, a dark yellow with no blue.
inline constexpr QColor COLOUR_646100(100, 97, 0);
inline constexpr QColor COLOUR_651214(101, 18, 20);
inline constexpr QColor COLOUR_6BC6FF(107, 198, 255);
inline constexpr QColor COLOUR_6CBA40(108, 186, 64);
inline constexpr QColor COLOUR_6D6E71(109, 110, 113);
inline constexpr QColor COLOUR_6FBFE1(111, 191, 225);
inline constexpr QColor COLOUR_72757A(114, 117, 122);
inline constexpr QColor COLOUR_787878(120, 120, 120);
inline constexpr QColor COLOUR_808080(128, 128, 128);
// Nearly the neutral COLOUR_808080, but with green 2 and blue 5 steps higher, which gives it a
// slight blue cast.
inline constexpr QColor COLOUR_808285(128, 130, 133);
inline constexpr QColor COLOUR_828282(130, 130, 130);
inline constexpr QColor COLOUR_86919D(134, 145, 157);
// The order by hex value is approximate, as this entry follows COLOUR_86919D; search for the full
// name before adding a colour.
inline constexpr QColor COLOUR_83C23F(131, 194, 63);
inline constexpr QColor COLOUR_8AA7BA(138, 167, 186);
inline constexpr QColor COLOUR_8B8B8B(139, 139, 139);
inline constexpr QColor COLOUR_8BC53F(139, 197, 63);
// Sits between COLOUR_8BC53F and COLOUR_8DC63F, one step from each in red. The compressor graph's
// threshold handle has this same value written out as numbers, so a change here does not reach it.
inline constexpr QColor COLOUR_8CC540(140, 197, 64);
inline constexpr QColor COLOUR_8DC63F(141, 198, 63);
inline constexpr QColor COLOUR_8D8F90(141, 143, 144);
inline constexpr QColor COLOUR_939598(147, 149, 152);
inline constexpr QColor COLOUR_95BCE3(149, 188, 227);
inline constexpr QColor COLOUR_9FFFFF(159, 255, 255);
inline constexpr QColor COLOUR_A0A0A0(160, 160, 160);
inline constexpr QColor COLOUR_A3B9C3(163, 185, 195);
inline constexpr QColor COLOUR_A7A9AC(167, 169, 172);
inline constexpr QColor COLOUR_A81E2D(168, 30, 45);
inline constexpr QColor COLOUR_B4B4B4(180, 180, 180);
inline constexpr QColor COLOUR_B4D4E1(180, 212, 225);
inline constexpr QColor COLOUR_B5A68A(181, 166, 138);
inline constexpr QColor COLOUR_B9DFF9(185, 223, 249);
inline constexpr QColor COLOUR_BCBEC0(188, 190, 192);
inline constexpr QColor COLOUR_BDBDBD(189, 189, 189);
inline constexpr QColor COLOUR_BEBEBE(190, 190, 190);
inline constexpr QColor COLOUR_C046FF(192, 70, 255);
inline constexpr QColor COLOUR_C50039(197, 0, 57);
inline constexpr QColor COLOUR_C83232(200, 50, 50);
inline constexpr QColor COLOUR_C850C8(200, 80, 200);
inline constexpr QColor COLOUR_C8C8C8(200, 200, 200);
inline constexpr QColor COLOUR_CECFCE(206, 207, 206);
inline constexpr QColor COLOUR_D8D8D8(216, 216, 216);
inline constexpr QColor COLOUR_DADBDE(218, 219, 222);
inline constexpr QColor COLOUR_E0E0E0(224, 224, 224);
inline constexpr QColor COLOUR_E1C800(225, 200, 0);
inline constexpr QColor COLOUR_E6E619(230, 230, 25);
inline constexpr QColor COLOUR_E6E6E6(230, 230, 230);
inline constexpr QColor COLOUR_EBEBEB(235, 235, 235);
inline constexpr QColor COLOUR_ED1C24(237, 28, 36);
// Green is 235 against 239 for red and blue, which sets it apart from the neutral COLOUR_EFEFEF.
inline constexpr QColor COLOUR_EFEBEF(239, 235, 239);
inline constexpr QColor COLOUR_EFEFEF(239, 239, 239);
inline constexpr QColor COLOUR_F18F29(241, 143, 41);
// Differs from COLOUR_F18F29 in green alone, 148 against 143.
inline constexpr QColor COLOUR_F19429(241, 148, 41);
inline constexpr QColor COLOUR_F5C350(245, 195, 80);
inline constexpr QColor COLOUR_F5D76E(245, 215, 110);
inline constexpr QColor COLOUR_F6F7FA(246, 247, 250);
inline constexpr QColor COLOUR_F7AD34(247, 173, 52);
inline constexpr QColor COLOUR_F9ED32(249, 237, 50);
inline constexpr QColor COLOUR_FA3C3C(250, 60, 60);
inline constexpr QColor COLOUR_FBB040(251, 176, 64);
inline constexpr QColor COLOUR_FCFCFC(252, 252, 252);
inline constexpr QColor COLOUR_FF0000(255, 0, 0);
inline constexpr QColor COLOUR_FF00FF(255, 0, 255);
inline constexpr QColor COLOUR_FF2020(255, 32, 32);
inline constexpr QColor COLOUR_FF3649(255, 54, 73);
inline constexpr QColor COLOUR_FF454A(255, 69, 74);
inline constexpr QColor COLOUR_FF69B4(255, 105, 180);
inline constexpr QColor COLOUR_FFA500(255, 165, 0);
inline constexpr QColor COLOUR_FFC800(255, 200, 0);
inline constexpr QColor COLOUR_FFF200(255, 242, 0);
inline constexpr QColor COLOUR_FFFF20(255, 255, 32);

// Entries with their own alpha.
inline constexpr QColor COLOUR_000000_A60(0, 0, 0, 60);
// The number after _A is alpha on the 0 to 255 scale, not a percentage: 100 / 255 is about 39 %
// cover.
inline constexpr QColor COLOUR_000000_A100(0, 0, 0, 100);
inline constexpr QColor COLOUR_000000_A120(0, 0, 0, 120);
// 128 / 255 is just over one half, so this black roughly halves the brightness of what it is
// painted over.
inline constexpr QColor COLOUR_000000_A128(0, 0, 0, 128);
inline constexpr QColor COLOUR_000000_A150(0, 0, 0, 150);
inline constexpr QColor COLOUR_000000_A190(0, 0, 0, 190);
inline constexpr QColor COLOUR_000000_A200(0, 0, 0, 200);
inline constexpr QColor COLOUR_000000_A225(0, 0, 0, 225);
inline constexpr QColor COLOUR_0000FF_A190(0, 0, 255, 190);
// The suffix is decimal although the rest of the name is hex: alpha is 80, about 31 %, and not hex
// 80, which would be 128.
inline constexpr QColor COLOUR_00FF00_A80(0, 255, 0, 80);
inline constexpr QColor COLOUR_00FF00_A190(0, 255, 0, 190);
inline constexpr QColor COLOUR_054E60_A205(5, 78, 96, 205);
inline constexpr QColor COLOUR_202020_A80(32, 32, 32, 80);
// Shares its red, green and blue with the entry above and differs by 10 in alpha.
inline constexpr QColor COLOUR_202020_A90(32, 32, 32, 90);
// Mixes both notations: hex 32 is a channel value of 50, while 180 is the alpha as written, about
// 71 %.
inline constexpr QColor COLOUR_323232_A180(50, 50, 50, 180);
inline constexpr QColor COLOUR_32FF32_A150(50, 255, 50, 150);
inline constexpr QColor COLOUR_404040_A128(64, 64, 64, 128);
inline constexpr QColor COLOUR_464646_A190(70, 70, 70, 190);
inline constexpr QColor COLOUR_4A8CC9_A205(74, 140, 201, 205);
inline constexpr QColor COLOUR_6464FF_A128(100, 100, 255, 128);
inline constexpr QColor COLOUR_B400FF_A190(180, 0, 255, 190);
inline constexpr QColor COLOUR_C8C8C8_A80(200, 200, 200, 80);
inline constexpr QColor COLOUR_FF0000_A130(255, 0, 0, 130);
inline constexpr QColor COLOUR_FF3232_A150(255, 50, 50, 150);
inline constexpr QColor COLOUR_FF3232_A190(255, 50, 50, 190);
inline constexpr QColor COLOUR_FFC800_A200(255, 200, 0, 200);
inline constexpr QColor COLOUR_FFFF00_A128(255, 255, 0, 128);
inline constexpr QColor COLOUR_FFFF78_A180(255, 255, 120, 180);
// White with low alpha lightens whatever lies below. Over the default background's 29, alpha 20
// gives 29 + (255 - 29) * 20 / 255, about 47, under ordinary source-over painting.
inline constexpr QColor COLOUR_FFFFFF_A20(255, 255, 255, 20);
inline constexpr QColor COLOUR_FFFFFF_A50(255, 255, 255, 50);
inline constexpr QColor COLOUR_FFFFFF_A60(255, 255, 255, 60);
inline constexpr QColor COLOUR_FFFFFF_A80(255, 255, 255, 80);
inline constexpr QColor COLOUR_FFFFFF_A90(255, 255, 255, 90);
inline constexpr QColor COLOUR_FFFFFF_A100(255, 255, 255, 100);
inline constexpr QColor COLOUR_FFFFFF_A120(255, 255, 255, 120);
inline constexpr QColor COLOUR_FFFFFF_A140(255, 255, 255, 140);
inline constexpr QColor COLOUR_FFFFFF_A150(255, 255, 255, 150);
inline constexpr QColor COLOUR_FFFFFF_A180(255, 255, 255, 180);
inline constexpr QColor COLOUR_FFFFFF_A190(255, 255, 255, 190);
inline constexpr QColor COLOUR_FFFFFF_A200(255, 255, 255, 200);
// The strongest of the translucent whites: over a background of 29 it gives about 224, so little
// of what lies below shows through.
inline constexpr QColor COLOUR_FFFFFF_A220(255, 255, 255, 220);

// Role colours every screen shares.
inline constexpr QColor DEFAULT_BACKGROUND_COLOUR = COLOUR_1D1D1D;
// The role constants are copies with addresses of their own. A pointer to DEFAULT_TEXT_COLOUR is
// not equal to a pointer to COLOUR_D1D3D4, though the colours compare equal.
inline constexpr QColor DEFAULT_TEXT_COLOUR = COLOUR_D1D3D4;
// This entry and the text colour's come from the widget kit's header, so that include has to stay
// above the role colours.
inline constexpr QColor DEFAULT_PANEL_COLOUR = COLOUR_52575C;
