/*
 * Creates the panels, buttons and icons of a page under the object names it is given, at unscaled
 * places relative to the parent; the page scales them afterwards, while TitleSize and KeyboardRect
 * return values that are scaled already.
 */
#include "KRX/TouchScreen/Forms/Setup/Memory/MemoryPageWidgets.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

#include <cmath>

namespace MemoryPageWidgets {

cStyledPanel* MakePanel(QWidget* parent, const QString& name, QRect place, const char* style)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->SetStyle(style);
    return panel;
}

cSwitchWidget* MakeButton(QWidget* parent, const QString& name, QRect place)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

cImageWidget* MakeIcon(QWidget* parent, const QString& name, QRect place)
{
    auto* icon = new cImageWidget(parent);
    icon->setObjectName(name);
    icon->setGeometry(place);
    // Without this, an icon lying on its button could take the press meant for the button.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

void StyleButton(cSwitchWidget* button, const char* style, const QString& label)
{
    ApplySwitchStyleByName(button, style);
    button->SetLabelText(label);
}

// Rounded to the nearest whole size: a scaling factor of 1.28 gives 46.08, so 46.
UBYTE TitleSize() { return UBYTE(std::lround(36 * cScreenScaling::GetScalingFactor())); }

// A label with no translation in that context comes back as it was passed in.
QString CommonButton(const char* label) { return QCoreApplication::translate("cUICommonTr", label, "Button label"); }

QRect KeyboardRect() { return cScreenScaling::GetScaledGeometry(QRect(28, 155, 734, 327)); }

} // namespace MemoryPageWidgets
