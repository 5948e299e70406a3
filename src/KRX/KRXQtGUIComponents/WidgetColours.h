/*
 * Names colours by role, so that painting code asks for a purpose and not for a shade. Several
 * roles may share one palette entry, and changing that entry changes them together, while pointing
 * a role at another entry changes that role alone. The plain copies and literals are constexpr;
 * the two darker() results are const objects made at load. All are inline variables, so the
 * sources including this header share one object per name.
 */
#pragma once
// Role colours of the widgets, the graphics factory and the graphs. Each role
// copies a palette entry, or derives from one by alpha or darkening (derived
// entries are computed at load from constant-initialised sources).
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "QtGUIComponents/Widgets/TFTActiveColour.h"

// Literal names spell red, green and blue in hex: B4, 11, CC are 180, 17, 204. Keep name and
// numbers in step.
inline constexpr QColor COLOUR_B411CC(180, 17, 204);
inline constexpr QColor COLOUR_1EF01E(30, 240, 30);
inline constexpr QColor PANEL_BACKGROUND_COLOUR = COLOUR_52575C;
inline constexpr QColor TAB_BACKGROUND_COLOUR = COLOUR_2D2D2D;
inline constexpr QColor CALENDAR_CELL_COLOUR = COLOUR_BCBEC0;
inline constexpr QColor CALENDAR_CELL_BORDER_COLOUR = COLOUR_BCBEC0;
inline constexpr QColor SONOGRAM_BACKGROUND_COLOUR = COLOUR_000000;
inline constexpr QColor GRAPH_COLOUR = COLOUR_A7A9AC;
inline constexpr QColor CALENDAR_SELECTED_COLOUR = COLOUR_00AEEF;
// The A suffix is the alpha in decimal: 102 of 255 is 40 per cent opaque.
inline constexpr QColor COLOUR_00AEEF_A102(0, 174, 239, 102);
inline constexpr QColor GRAPH_CURVE_COLOUR = COLOUR_52575C;
inline constexpr QColor COLOUR_52575C_A150(82, 87, 92, 150);
inline constexpr QColor GRAPH_SCALE_BACKGROUND_COLOUR = COLOUR_1D1D1D;
// darker(200) halves the HSV value, so a grey of 29 becomes about 14. Code running during load can
// use the constexpr roles at once, but this one only after its own initialiser has run.
inline const QColor COLOUR_1D1D1D_DARK200 = GRAPH_SCALE_BACKGROUND_COLOUR.darker(200);
inline constexpr QColor GRAPH_SCALE_LINE_COLOUR = COLOUR_5A5A5A;
inline constexpr QColor GRAPH_SCALE_MINOR_LINE_COLOUR = COLOUR_0B0B0B;
inline constexpr QColor GATE_GRAPH_THRESHOLD_COLOUR = COLOUR_FFF200;
inline constexpr QColor GATE_GRAPH_RANGE_COLOUR = COLOUR_ED1C24;
inline constexpr QColor GRAPH_RESPONSE_COLOUR = COLOUR_FFFF78_A180;
// The six filter roles from here to band 4 each take a different palette entry, which keeps them
// distinguishable.
inline constexpr QColor FILTER_HPF_COLOUR = COLOUR_3CE63C;
inline constexpr QColor FILTER_LPF_COLOUR = COLOUR_E6E619;
inline constexpr QColor FILTER_BAND_1_COLOUR = COLOUR_C046FF;
inline constexpr QColor FILTER_BAND_2_COLOUR = COLOUR_32BEBE;
inline constexpr QColor FILTER_BAND_3_COLOUR = COLOUR_3264BE;
inline constexpr QColor FILTER_BAND_4_COLOUR = COLOUR_FA3C3C;
inline constexpr QColor METER_BACKGROUND_COLOUR = COLOUR_A7A9AC;
inline constexpr QColor COLOUR_EB2027(235, 32, 39);
inline constexpr QColor METER_SCALE_LINE_COLOUR = COLOUR_000000_A100;
inline constexpr QColor METER_SCALE_NUMBER_COLOUR = COLOUR_FFFFFF_A120;
inline constexpr QColor VALUE_WIDGET_ACTIVE_COLOUR = COLOUR_00AEEF;
inline constexpr QColor VALUE_WIDGET_BACKGROUND_COLOUR = COLOUR_000000;
inline constexpr QColor VALUE_WIDGET_BORDER_COLOUR = COLOUR_52575C;
inline constexpr QColor VALUE_WIDGET_SHADE_COLOUR = COLOUR_000000_A120;
inline constexpr QColor LIST_SELECTION_BACKGROUND_COLOUR = COLOUR_000000;
inline constexpr QColor LIST_SELECTION_ACTIVE_COLOUR = COLOUR_00AEEF;
inline constexpr QColor LIST_SELECTION_BORDER_COLOUR = COLOUR_52575C;
inline constexpr QColor LIST_SELECTION_HANDLE_COLOUR = COLOUR_231F20;
// Same entry as PANEL_BACKGROUND_COLOUR but a separate role, so a change to one does not carry
// over to the other.
inline constexpr QColor PANEL_BACKGROUND_COLOUR_2 = COLOUR_52575C;
// An alpha of 200 is about 78 per cent opaque, so a little of what lies beneath shows through.
inline constexpr QColor COLOUR_2ECC71_A200(46, 204, 113, 200);
inline constexpr QColor COLOUR_00AEEF_A200(0, 174, 239, 200);
inline constexpr QColor COLOUR_FF1432_A200(255, 20, 50, 200);
inline constexpr QColor COLOUR_FFB432_A200(255, 180, 50, 200);
inline constexpr QColor NOTIFICATION_POPUP_COLOUR = COLOUR_52575C;
inline constexpr QColor TEXT_EDIT_BOX_COLOUR = COLOUR_B9DFF9;
// darker(300) divides the HSV value by three and keeps the hue: a highest channel of 249 drops to
// 83.
inline const QColor COLOUR_B9DFF9_DARK300 = TEXT_EDIT_BOX_COLOUR.darker(300);
inline constexpr QColor LIST_ITEM_RIM_COLOUR = COLOUR_B9DFF9;
inline constexpr QColor LIST_ITEM_NEXT_RIM_COLOUR = COLOUR_39B54A;
inline constexpr QColor LIST_ITEM_SPECIAL_COLOUR = COLOUR_F19429;
inline constexpr QColor LIST_ITEM_SPECIAL_COLOUR_2 = COLOUR_F19429;
// Store and next items share one entry, so this colour alone does not tell them apart.
inline constexpr QColor LIST_ITEM_STORE_COLOUR = COLOUR_F9ED32;
inline constexpr QColor LIST_ITEM_NEXT_COLOUR = COLOUR_F9ED32;
// Shares its entry with the calendar selection and the active value and list roles, so changing
// that entry recolours them all.
inline constexpr QColor LIST_ITEM_SELECTED_COLOUR = COLOUR_00AEEF;
inline constexpr QColor LIST_ITEM_NOT_SELECTED_NEXT_COLOUR = COLOUR_39B54A;
inline constexpr QColor LIST_ITEM_TOUCHED_COLOUR = COLOUR_0A5A78;
inline constexpr QColor LIST_ITEM_COLOUR = COLOUR_000000;
