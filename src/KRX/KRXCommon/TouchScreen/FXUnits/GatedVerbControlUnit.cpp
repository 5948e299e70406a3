/*
 * Builds the gated reverb's panel in three steps: widgets first, then their places, then the
 * drivers that tie them to the unit's slots. Rotary, driver, position and slot share one index, so
 * the arrays for them must keep the same order. The graph is only created and placed here; it
 * links its own controls to the unit.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace GatedVerbControlUnitLocal {
// The rotaries' design positions, in creation order; all 71 x 71.
const QPoint kRotaries[cGatedVerbControlUnit::kNumberOfRotaries] = {{255, 168}, {349, 168}, {453, 168}, {549, 168},
                                                                    {662, 168}, {51, 168},  {147, 168}};
// The FX font styles of the unit-input name (Arial 13) and the scroller
// (Arial 14), both white.
constexpr int kNameStyle = 7;
constexpr int kScrollerStyle = 9;
} // namespace GatedVerbControlUnitLocal

// Indexing the array at run time needs an object in memory, and before C++17 a static constexpr
// member has one only through this definition outside the class.
constexpr std::array<UWORD, cGatedVerbControlUnit::kNumberOfRotaries> cGatedVerbControlUnit::kRotarySlots;

cGatedVerbControlUnit::cGatedVerbControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXSingleProgramControlUnit(name, parent, unit, eFXUnitGatedVerb)
{
    SetHelpTag(QStringLiteral("FXGatedVerb"));
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetGatedVerbFXUnitBackground());
    // The order matters: placing and binding both use the widgets made by the first call.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

void cGatedVerbControlUnit::CreateComponents()
{
    using namespace GatedVerbControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    CreateUnitInputNameAndScroller(cFXScreenKit::FontStyle(kNameStyle), cFXScreenKit::FontStyle(kScrollerStyle));
    sAffinePotImages* pot = images->GetGatedVerbAffinePot();
    sAffinePotImages* pot360 = images->GetGatedVerb360AffinePot();
    for (size_t i = 0; i < mRotaries.size(); ++i) {
        mRotaries[i] = new cRotaryWidget(this);
        // Attack, hold and release turn on the grated 360-degree knob.
        mRotaries[i]->SetAffinePotImages(i >= 1 && i <= 3 ? pot360 : pot, false);
    }
    // Both switches are made from the same set of images.
    cSwitchImages* switchImages = images->GetGatedVerbSwitch();
    mPatternSwitch = new cUserControlSwitch(switchImages, this);
    mWidthSwitch = new cUserControlSwitch(switchImages, this);
    mGraph = new cGatedVerbGraphWidget(this, GetFXUnit());
}

// Positions are given in design pixels. The creation order is not the order on the panel: indices
// 5 and 6, at x 51 and 147, stand left of index 0 at x 255.
void cGatedVerbControlUnit::LayoutComponents()
{
    using namespace GatedVerbControlUnitLocal;
    cFXScreenKit::Place(mLibraryScroller, 37, 102, 195, 32);
    cFXScreenKit::Place(mUnitInputName, 37, 59, 195, 32);
    for (size_t i = 0; i < mRotaries.size(); ++i)
        cFXScreenKit::Place(mRotaries[i], kRotaries[i].x(), kRotaries[i].y(), 71, 71);
    cFXScreenKit::Place(mPatternSwitch, 647, 23, 43, 58);
    cFXScreenKit::Place(mWidthSwitch, 647, 94, 43, 58);
    cFXScreenKit::Place(mGraph, 259, 47, 355, 95);
    // A hidden widget hears of its new size only when shown; the graph's
    // geometry is wanted before that.
    mGraph->SetSizeProperties();
}

void cGatedVerbControlUnit::CreateControls()
{
    // The index picks the slot from the table: rotary 1, at x 349, drives slot 2, and rotary 5, at
    // x 51, drives slot 7. Slots 1 and 5 are left out here because the two switches below take
    // them.
    for (size_t i = 0; i < mRotaries.size(); ++i)
        mRotaryDrivers[i] = cFXScreenKit::BindToSlot(this, mRotaries[i], kRotarySlots[i]);
    mPatternDriver = cFXScreenKit::BindSwitchToSlot(this, mPatternSwitch, kPatternSlot);
    mWidthDriver = cFXScreenKit::BindSwitchToSlot(this, mWidthSwitch, kWidthSlot);
}
