#pragma once
// Whether an effect screen's control wears a given picture set. The widgets
// keep their sets to themselves, so the control's own drawing is compared
// pixel for pixel with a fresh widget of the same kind made from the set, at
// the same size, state and palette. A test asks both the family's set (the
// same look) and another family's (a different one), so the check can fail.
#include "KRX/KRXQtGUIComponents/FXTapNoteWidget.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LevelLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace FXScreenLook {

inline QImage Look(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

inline bool SameImage(const QImage& a, const QImage& b)
{
    return !a.isNull() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// The reference takes the shown widget's size and palette, then both draw.
inline bool SameLook(QWidget* shown, QWidget& reference)
{
    reference.setPalette(shown->palette());
    reference.setEnabled(shown->isEnabled());
    reference.resize(shown->size());
    return Look(shown) == Look(&reference);
}

inline bool RotaryWears(cRotaryWidget* shown, sAffinePotImages* images)
{
    cRotaryWidget reference;
    reference.SetAffinePotImages(images, false);
    reference.SetCurrentPos(shown->GetPosition());
    return SameLook(shown, reference);
}

inline bool SwitchWears(cUserControlSwitch* shown, cSwitchImages* images)
{
    cUserControlSwitch reference(images, nullptr);
    reference.SetInverted(shown->IsInverted());
    reference.SetOffsets(shown->GetOffsetTop(), shown->GetOffsetRight(), shown->GetOffsetBottom(),
                         shown->GetOffsetLeft());
    reference.SetState(shown->GetCurrentState());
    return SameLook(shown, reference);
}

// A note selector draws the picture of its note, stretched.
inline bool NoteWears(cFXTapNoteWidget* shown, cFXTapNoteWidgetImages* images, const sIFXDSPParameterType& type)
{
    cFXTapNoteWidget reference(nullptr);
    reference.Init(images, false);
    reference.SetStateMapForLinearOffsetParam(type);
    reference.UpdateToPos(shown->GetPosition());
    reference.SetBPM(shown->GetBPM());
    return reference.GetCurrentNote() == shown->GetCurrentNote() && SameLook(shown, reference);
}

// A tap pad's three looks are its set's pictures stretched over the pad.
inline bool PadWears(cValueWidget* shown, sValueWidgetImages* images)
{
    const sFontStyle& font = cFontManager::Instance()->mStyleWhite12;
    cValueWidget reference(font, font, images, nullptr);
    reference.resize(shown->size());
    reference.grab();
    return SameImage(shown->GetInactivePixmap().toImage(), reference.GetInactivePixmap().toImage()) &&
           SameImage(shown->GetActivePixmap().toImage(), reference.GetActivePixmap().toImage()) &&
           SameImage(shown->GetDisabledPixmap().toImage(), reference.GetDisabledPixmap().toImage());
}

// A one-step lamp at rest draws its unlit picture.
inline bool LampWears(cMeterWidget* shown, sMeterWidgetImages* images, GAIN minimum, GAIN maximum, GAIN last,
                      GAIN threshold)
{
    cMeterWidget reference(nullptr);
    GAIN steps[1] = {threshold};
    reference.SetStepped(1, steps, cBasicMeterWidget::eAlignment(0));
    reference.Init(minimum, maximum, cMeterWidget::eMeterStyleDefault, images, last);
    return SameLook(shown, reference);
}

inline bool MultiLEDWears(cMultiLEDWidget* shown, sMultiLEDImages* images)
{
    cMultiLEDWidget reference(nullptr);
    reference.Init(images, false);
    return SameLook(shown, reference);
}

inline bool PulsingLEDWears(cPulsingLEDWidget* shown, GAIN minimum, GAIN maximum, sPulsingLEDImages* images)
{
    cPulsingLEDWidget reference(nullptr);
    reference.Init(minimum, maximum, images, false);
    return SameLook(shown, reference);
}

} // namespace FXScreenLook
