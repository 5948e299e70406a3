/*
 * Turns left-button presses and releases into signals; the handlers never call the base class, so
 * events of other buttons also stop here and do not reach the parent.
 */
#include "KRX/KRXQtGUIComponents/TransparentMouseWidget.h"

#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>

cTransparentMouseWidget::cTransparentMouseWidget(QWidget* parent) : QWidget(parent) { cUIUtility::SetTransparent(this); }

void cTransparentMouseWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed();
}

void cTransparentMouseWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Released();
}
