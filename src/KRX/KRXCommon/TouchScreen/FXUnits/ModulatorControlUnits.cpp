#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorControlUnits.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace ModulatorControlUnitsLocal {
cRotaryWidget* Knob(QWidget* parent, sAffinePotImages* images)
{
    auto* knob = new cRotaryWidget(parent);
    knob->SetAffinePotImages(images, false);
    return knob;
}

QImage Background(QImage (cFXImages::*accessor)())
{
    cFXImages* images = cFXScreenKit::Images();
    return images ? (images->*accessor)() : QImage();
}
} // namespace ModulatorControlUnitsLocal

cModulatorControlUnitBase::cModulatorControlUnitBase(const char* name, cFormBase* parent, cFXUnit* unit,
                                                     eFXUnitType type, const char* helpKey, QImage background)
    : cFXControlUnitBase(name, parent, unit, type)
{
    SetHelpTag(QString::fromLatin1(helpKey));
    CreateBackgroundPixmap(background);
}

void cModulatorControlUnitBase::Build(int nameStyle, int scrollerStyle, const QRect& nameRect,
                                      const QRect& scrollerRect, const QList<sControl>& table,
                                      const QList<cUserControl*>& controls)
{
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(nameStyle));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(scrollerStyle), &mLibraryDriver);
    mNameRect = nameRect;
    mScrollerRect = scrollerRect;
    mTable = table;
    mControls = controls;
    LayoutComponents();
    for (int i = 0; i < mTable.size(); ++i) {
        const sControl& c = mTable.at(i);
        mDrivers << (c.isSwitch ? cFXScreenKit::BindSwitchToSlot(this, static_cast<cUserControlSwitch*>(mControls[i]), c.slot)
                                : cFXScreenKit::BindToSlot(this, mControls[i], c.slot));
    }
}

void cModulatorControlUnitBase::LayoutComponents()
{
    cFXScreenKit::Place(mLibraryScroller, mScrollerRect.x(), mScrollerRect.y(), mScrollerRect.width(),
                        mScrollerRect.height());
    cFXScreenKit::Place(mUnitInputName, mNameRect.x(), mNameRect.y(), mNameRect.width(), mNameRect.height());
    for (int i = 0; i < mTable.size(); ++i) {
        const sControl& c = mTable.at(i);
        if (c.isSwitch)
            cFXScreenKit::PlaceInset(static_cast<cUserControlSwitch*>(mControls[i]), c.x, c.y, c.w, c.h);
        else
            cFXScreenKit::Place(mControls[i], c.x, c.y, c.w, c.h);
    }
}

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
    Build(10, 12, QRect(55, 55, 220, 28), QRect(55, 100, 220, 28),
          {{2, 326, 104, 84, 84, false},
           {3, 456, 104, 84, 84, false},
           {8, 637, 58, 60, 60, false},
           {9, 637, 161, 60, 60, false},
           {0, 335, 195, 68, 38, true},
           {1, 81, 171, 38, 68, true},
           {4, 140, 171, 38, 68, true},
           {5, 202, 171, 38, 68, true}},
          controls);
}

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
    Build(7, 9, QRect(95, 90, 196, 36), QRect(95, 140, 196, 36),
          {{3, 468, 41, 67, 68, false},
           {4, 416, 174, 68, 32, true},
           {5, 358, 41, 67, 68, false},
           {6, 159, 210, 68, 32, true},
           {7, 616, 41, 67, 68, false},
           {8, 616, 153, 67, 68, false}},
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
    Build(3, 6, QRect(485, 206, 220, 36), QRect(227, 123, 200, 28),
          {{2, 503, 102, 70, 70, false}, {3, 658, 102, 70, 70, false}}, controls);
    // The symphonic's preset name reads from the left.
    GetLibraryScroller()->GetTextDisplay()->SetAlignment(Qt::AlignLeft);
}
