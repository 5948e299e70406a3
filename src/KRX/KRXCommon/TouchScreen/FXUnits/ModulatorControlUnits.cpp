/*
 * Builds four touch-screen effect panels from tables: each constructor makes its widgets, then
 * hands them to the shared base together with rows of slot, rectangle and kind. The base creates
 * the unit name and library scroller, places everything and binds each widget to the slot in its
 * row. Widget i and row i are linked by position alone, so the two lists must change in step. The
 * phaser then adds two tap-meter LEDs that stay outside the table.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorControlUnits.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/LevelLEDWidgets.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace ModulatorControlUnitsLocal {
cRotaryWidget* Knob(QWidget* parent, sAffinePotImages* images)
{
    auto* knob = new cRotaryWidget(parent);
    knob->SetAffinePotImages(images, false);
    return knob;
}

// Takes a pointer to the image getter, so the lookup of the shared image store and its null check
// sit in one place. Without a store the result is a null QImage. It is a free function because the
// constructors call it while still preparing the arguments of their base class.
QImage Background(QImage (cFXImages::*accessor)())
{
    cFXImages* images = cFXScreenKit::Images();
    return images ? (images->*accessor)() : QImage();
}
} // namespace ModulatorControlUnitsLocal

// Sets only the help tag and the picture. The table cannot be passed here, since its widgets need
// this object as their parent; each derived constructor therefore makes them in its body and then
// calls Build.
cModulatorControlUnitBase::cModulatorControlUnitBase(const char* name, cFormBase* parent, cFXUnit* unit,
                                                     eFXUnitType type, const char* helpKey, QImage background)
    : cFXControlUnitBase(name, parent, unit, type)
{
    SetHelpTag(QString::fromLatin1(helpKey));
    CreateBackgroundPixmap(background);
}

// Needs one widget per table row, in the same order: both loops run to the table's size and index
// the widget list with the same i. Meant to run once per panel, because it creates the name and
// scroller and appends to the driver list.
void cModulatorControlUnitBase::Build(int nameStyle, int scrollerStyle, const QRect& nameRect,
                                      const QRect& scrollerRect, const QList<sControl>& table,
                                      const QList<cUserControl*>& controls)
{
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(nameStyle));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(scrollerStyle), &mLibraryDriver);
    // The rectangles, rows and widgets have to be stored before LayoutComponents runs, as it takes
    // no arguments and reads them from the members.
    mNameRect = nameRect;
    mScrollerRect = scrollerRect;
    mTable = table;
    mControls = controls;
    LayoutComponents();
    for (int i = 0; i < mTable.size(); ++i) {
        const sControl& c = mTable.at(i);
        // Both switch kinds take the first branch. The cast is unchecked, so a row marked as a
        // switch must stand opposite a cUserControlSwitch. Drivers are appended in row order,
        // which keeps index i the same control in the table, the widget list and the driver list.
        mDrivers << (c.kind != eKnob ? cFXScreenKit::BindSwitchToSlot(this, static_cast<cUserControlSwitch*>(mControls[i]), c.slot)
                                : cFXScreenKit::BindToSlot(this, mControls[i], c.slot));
    }
}

// Works purely from the stored rectangles, so it can run again after Build without creating or
// binding anything.
void cModulatorControlUnitBase::LayoutComponents()
{
    cFXScreenKit::Place(mLibraryScroller, mScrollerRect.x(), mScrollerRect.y(), mScrollerRect.width(),
                        mScrollerRect.height());
    cFXScreenKit::Place(mUnitInputName, mNameRect.x(), mNameRect.y(), mNameRect.width(), mNameRect.height());
    for (int i = 0; i < mTable.size(); ++i) {
        const sControl& c = mTable.at(i);
        // Only eSwitch is inset. A flat switch shares the plain placement of the knobs: the
        // phaser's one gets exactly its row's 39 by 55 at 565, 150.
        if (c.kind == eSwitch)
            cFXScreenKit::PlaceInset(static_cast<cUserControlSwitch*>(mControls[i]), c.x, c.y, c.w, c.h);
        else
            cFXScreenKit::Place(mControls[i], c.x, c.y, c.w, c.h);
    }
}

// The widget list is ordered by kind, knobs before switches, and not by slot. The slots therefore
// run 2, 3, 8, 9, 0, 1, 4, 5 down the table.
cModulatorChorusControlUnit::cModulatorChorusControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cModulatorControlUnitBase(name, parent, unit, eFXUnitChorus, "FXChorus",
                                ModulatorControlUnitsLocal::Background(&cFXImages::GetModulatorChorusFXUnitBackground))
{
    using ModulatorControlUnitsLocal::Knob;
    cFXImages* images = cFXScreenKit::Images();
    // Rate, depth, auto-pan speed and depth; LFO select, LFO phase, width, voice.
    const QList<cUserControl*> controls = {
        Knob(this, images->GetModulatorChorusBigAffinePot()),
        Knob(this, images->GetModulatorChorusBigAffinePot()),
        Knob(this, images->GetModulatorChorusSmallAffinePot()),
        Knob(this, images->GetModulatorChorusSmallAffinePot()),
        new cUserControlSwitch(images->GetChorusHorizontalSwitch(), this),
        new cUserControlSwitch(images->GetChorusVerticalSwitch(), this),
        new cUserControlSwitch(images->GetChorusVerticalSwitch(), this),
        new cUserControlSwitch(images->GetChorusVerticalSwitch(), this)};
    // Rows pair with the list above by position: the fifth widget, the horizontal switch, meets
    // the fifth row and so is bound to slot 0 at 335, 195. The rectangles follow the images, 68 by
    // 38 for the horizontal switch and 38 by 68 for the three vertical ones.
    Build(10, 12, QRect(55, 55, 220, 28), QRect(55, 100, 220, 28),
          {{2, 326, 104, 84, 84, eKnob},
           {3, 456, 104, 84, 84, eKnob},
           {8, 637, 58, 60, 60, eKnob},
           {9, 637, 161, 60, 60, eKnob},
           {0, 335, 195, 68, 38, eSwitch},
           {1, 81, 171, 38, 68, eSwitch},
           {4, 140, 171, 38, 68, eSwitch},
           {5, 202, 171, 38, 68, eSwitch}},
          controls);
}

// Here knobs and switches are mixed in the list, and the slots run from 3 to 8 without a gap.
cModulatorDoublerControlUnit::cModulatorDoublerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cModulatorControlUnitBase(name, parent, unit, eFXUnitDoubler, "FXDoubler",
                                ModulatorControlUnitsLocal::Background(&cFXImages::GetModulatorDoublerFXUnitBackground))
{
    using ModulatorControlUnitsLocal::Knob;
    cFXImages* images = cFXScreenKit::Images();
    // Thickness, width, delay separation, voice, auto-pan speed and depth.
    const QList<cUserControl*> controls = {Knob(this, images->GetModulatorDoublerRedAffinePot()),
                                           new cUserControlSwitch(images->GetDoublerHorizontalSwitch(), this),
                                           Knob(this, images->GetModulatorDoublerRedAffinePot()),
                                           new cUserControlSwitch(images->GetDoublerHorizontalSwitch(), this),
                                           Knob(this, images->GetModulatorDoublerBlueAffinePot()),
                                           Knob(this, images->GetModulatorDoublerBlueAffinePot())};
    // The second and fourth rows are the switches, matching the second and fourth widgets. Moving
    // a row without its widget would cast a knob to a switch and bind the wrong slot.
    Build(7, 9, QRect(95, 90, 196, 36), QRect(95, 140, 196, 36),
          {{3, 468, 41, 67, 68, eKnob},
           {4, 416, 174, 68, 32, eSwitch},
           {5, 358, 41, 67, 68, eKnob},
           {6, 159, 210, 68, 32, eSwitch},
           {7, 616, 41, 67, 68, eKnob},
           {8, 616, 153, 67, 68, eKnob}},
          controls);
}

cModulatorSymphonicControlUnit::cModulatorSymphonicControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cModulatorControlUnitBase(name, parent, unit, eFXUnitSymphonic, "FXSymphonic",
                                ModulatorControlUnitsLocal::Background(&cFXImages::GetModulatorSymphFXUnitBackground))
{
    using ModulatorControlUnitsLocal::Knob;
    cFXImages* images = cFXScreenKit::Images();
    const QList<cUserControl*> controls = {Knob(this, images->GetModulatorSymphAffinePot()),
                                           Knob(this, images->GetModulatorSymphAffinePot())};
    // Build has to come before the alignment call below, since the scroller pointer is null until
    // Build has created it.
    Build(3, 6, QRect(485, 206, 220, 36), QRect(227, 123, 200, 28),
          {{2, 503, 102, 70, 70, eKnob}, {3, 658, 102, 70, 70, eKnob}}, controls);
    // The symphonic's preset name reads from the left.
    GetLibraryScroller()->GetTextDisplay()->SetAlignment(Qt::AlignLeft);
}

// The switch is last in the list although it has slot 1; its row is last as well, which is what
// keeps the pair together.
cModulatorPhaserControlUnit::cModulatorPhaserControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cModulatorControlUnitBase(name, parent, unit, eFXUnitPhaser, "FXModulatorPhaser",
                                ModulatorControlUnitsLocal::Background(&cFXImages::GetModulatorPhaserFXUnitBackground))
{
    using ModulatorControlUnitsLocal::Knob;
    cFXImages* images = cFXScreenKit::Images();
    // LFO select, rate, mix resonance, resonant and phasing stages, depth,
    // offset; the LFO phase switch last.
    const QList<cUserControl*> controls = {Knob(this, images->GetModulatorPhaser180AffinePot()),
                                           Knob(this, images->GetModulatorPhaserAffinePot()),
                                           Knob(this, images->GetModulatorPhaserAffinePot()),
                                           Knob(this, images->GetModulatorPhaser150AffinePot()),
                                           Knob(this, images->GetModulatorPhaser150AffinePot()),
                                           Knob(this, images->GetModulatorPhaserAffinePot()),
                                           Knob(this, images->GetModulatorPhaserAffinePot()),
                                           new cUserControlSwitch(images->GetModulatorPhaserSwitch(), this)};
    // The name and the scroller overlap; the scroller, made later, lies above.
    Build(34, 36, QRect(30, 111, 128, 20), QRect(30, 123, 128, 40),
          {{0, 482, 163, 52, 52, eKnob},
           {2, 482, 46, 52, 52, eKnob},
           {7, 338, 111, 52, 52, eKnob},
           {12, 216, 163, 52, 52, eKnob},
           {13, 216, 47, 52, 52, eKnob},
           {14, 678, 47, 52, 52, eKnob},
           {15, 678, 162, 52, 52, eKnob},
           {1, 565, 150, 39, 55, eFlatSwitch}},
          controls);
    // The LEDs are created after Build and are not table rows. They appear in neither the control
    // nor the driver list, and LayoutComponents does not move them; the loop below places them
    // once.
    mLeftLED = new cPulsingLEDWidget(this);
    mRightLED = new cPulsingLEDWidget(this);
    // Holds just what differs between the two sides. With x at 564 and 589 and a width of 16, the
    // left LED ends at 580 and leaves a gap of 9.
    const struct {
        cPulsingLEDWidget* led;
        const char* name;
        eMeterType point;
        int x;
    } sides[] = {{mLeftLED, "%s %d Left Tap Meter", cFXScreenKit::kLeftTapMeter, 564},
                 {mRightLED, "%s %d Right Tap Meter", cFXScreenKit::kRightTapMeter, 589}};
    for (const auto& side : sides) {
        side.led->Init(-12000, 0, images->GetModulatorPhaserLED(), false);
        cFXScreenKit::BindTapMeter(this, side.led, side.name, side.point);
        cFXScreenKit::Place(side.led, side.x, 127, 16, 17);
    }
}
