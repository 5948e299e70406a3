#include "KRX/TouchScreen/Forms/KeyboardActionButtons.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>

QList<QPair<cSwitchWidget*, eMessageResult>> CreateKeyboardActionButtons(const sButtonDetail* buttons,
                                                                         QWidget* parent, QBoxLayout* layout)
{
    QList<QPair<cSwitchWidget*, eMessageResult>> made;
    if (!buttons)
        return made;
    const double factor = cScreenScaling::GetScalingFactor();
    for (int index = 0; index < kMaxKeyboardActionButtons && buttons[index] != BUTTON_NONE; ++index) {
        const sButtonDetail& detail = buttons[index];
        auto* button = new cSwitchWidget(parent);
        ApplySwitchStyleByName(button, detail.switchStyle);
        button->SetLabelText(QCoreApplication::translate("Button Labels", detail.text.toUtf8().constData()));
        button->setObjectName(QStringLiteral("%1 Button %2").arg(detail.text).arg(index));
        button->setFixedSize(int(detail.width * factor), int(40 * factor));
        if (layout)
            layout->addWidget(button, 0, Qt::AlignRight);
        made.append(qMakePair(button, detail.result));
    }
    return made;
}
