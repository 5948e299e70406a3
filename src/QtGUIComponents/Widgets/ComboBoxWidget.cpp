/*
 * Wraps the opening and closing of the list so that UserControl follows each, and repaints when
 * the attached state is set.
 */
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

cComboBoxWidget::cComboBoxWidget(QWidget* parent) : QComboBox(parent) {}

void cComboBoxWidget::showPopup()
{
    QComboBox::showPopup();
    emit UserControl(true);
}

void cComboBoxWidget::hidePopup()
{
    QComboBox::hidePopup();
    // Sent on every call, even if the list was not open, so listeners must accept a repeated
    // false.
    emit UserControl(false);
}

void cComboBoxWidget::ConnectedToExternalControl()
{
    mConnectedToExternalControl = true;
    cDrawingUtility::Update(this);
}

void cComboBoxWidget::DisconnectedFromExternalControl()
{
    mConnectedToExternalControl = false;
    cDrawingUtility::Update(this);
}
