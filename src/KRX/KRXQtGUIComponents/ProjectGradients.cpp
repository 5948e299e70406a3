/*
 * Builds the shared gradient fills from one macro, so that an entry differs from its neighbours
 * only in its direction flag and colour list. Each accessor keeps its sFillStyle in a
 * function-local static: the first call constructs it, later calls return a reference to the same
 * object, and C++ guarantees a single construction even if first calls overlap.
 */
#include "KRX/KRXQtGUIComponents/ProjectGradients.h"

#include "KRX/KRXQtGUIComponents/ColourPalette.h"

namespace {
constexpr bool kHorizontalGradient = true;
constexpr bool kVerticalGradient = false;
} // namespace

// Everything after the name goes unchanged to the sFillStyle constructor: first the direction
// flag, then two or three colours from one end to the other. FS_Outset and FS_Inset pass the same
// two colours in opposite order.
#define VORDA_PROJECT_GRADIENT(name, ...)                                                                              \
    const sFillStyle& cProjectGradients::name()                                                                        \
    {                                                                                                                  \
        static const sFillStyle GradientColours(__VA_ARGS__);                                                          \
        return GradientColours;                                                                                        \
    }

VORDA_PROJECT_GRADIENT(FS_SilverGradent, kHorizontalGradient, COLOUR_A7A9AC, COLOUR_E6E6E6, COLOUR_A7A9AC)
VORDA_PROJECT_GRADIENT(FS_Grey_Blue, kHorizontalGradient, COLOUR_2A393D, COLOUR_475154, COLOUR_2A393D)
VORDA_PROJECT_GRADIENT(FS_Outset, kVerticalGradient, COLOUR_95BCE3, COLOUR_000000)
VORDA_PROJECT_GRADIENT(FS_YellowRotary, kVerticalGradient, COLOUR_FBB040, COLOUR_F9ED32)
VORDA_PROJECT_GRADIENT(FS_RedRotary, kVerticalGradient, COLOUR_A81E2D, COLOUR_ED1C24)
VORDA_PROJECT_GRADIENT(FS_BlueRotary, kVerticalGradient, QColor(45, 45, 110), QColor(80, 80, 230))
VORDA_PROJECT_GRADIENT(FS_GreenRotary, kVerticalGradient, COLOUR_39B54A, COLOUR_8CC540)
VORDA_PROJECT_GRADIENT(FS_MagentaRotary, kVerticalGradient, QColor(100, 45, 100), QColor(200, 80, 200))
VORDA_PROJECT_GRADIENT(FS_CyanRotary, kVerticalGradient, QColor(0, 110, 110), COLOUR_00FFFF)
VORDA_PROJECT_GRADIENT(FS_WhiteRotary, kVerticalGradient, COLOUR_E6E6E6, COLOUR_FFFFFF)
VORDA_PROJECT_GRADIENT(FS_GreyRotary, kVerticalGradient, COLOUR_6D6E71, COLOUR_939598)
VORDA_PROJECT_GRADIENT(FS_Inset, kVerticalGradient, COLOUR_000000, COLOUR_95BCE3)
VORDA_PROJECT_GRADIENT(FS_ButtonGreyOutline, kVerticalGradient, COLOUR_BCBEC0, COLOUR_808285)
VORDA_PROJECT_GRADIENT(FS_KeyboardButton, kVerticalGradient, COLOUR_E0E0E0, COLOUR_86919D)

#undef VORDA_PROJECT_GRADIENT
