/*
 * Routes left-button mouse events either to the base value widget or out through signals,
 * depending on one flag. The receiving slots go straight to the base handlers, so a handed-over
 * event is acted on at once and not passed on again. The flag is read at each event, so changing
 * it between press and release splits one gesture between two widgets.
 */
#include "KRX/KRXQtGUIComponents/FXMouseRedirectingValueWidget.h"

#include <QMouseEvent>

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle& style,
                                                               cValueWidgetBase::eDisplayStyle displayStyle,
                                                               QWidget* parent)
    : cValueWidgetBase(style, QSize(80, 40), displayStyle, parent)
{
    UpdateSizes();
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle& valueStyle,
                                                               const sFontStyle& unitsStyle,
                                                               cValueWidgetBase::eDisplayStyle displayStyle,
                                                               QWidget* parent)
    : cValueWidgetBase(valueStyle, unitsStyle, displayStyle, parent)
{
    UpdateSizes();
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle& valueStyle,
                                                               const sFontStyle& unitsStyle,
                                                               sValueWidgetImages* images, QWidget* parent)
    : cValueWidgetBase(valueStyle, unitsStyle, images, parent)
{
    UpdateSizes();
}

void cFXMouseRedirectingValueWidget::mousePressEvent(QMouseEvent* event)
{
    // Other buttons end here and do not reach the base class either.
    if (event->button() != Qt::LeftButton)
        return;
    if (!mRedirecting) {
        cValueWidgetBase::mousePressEvent(event);
        return;
    }
    // The signal carries Qt's own event pointer, valid only while this handler runs, so receivers
    // need a direct connection, not a queued one.
    emit RedirectingMousePressEvent(event);
    emit Pressed();
}

void cFXMouseRedirectingValueWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mRedirecting)
        emit RedirectingMouseReleaseEvent(event);
    else
        cValueWidgetBase::mouseReleaseEvent(event);
}

void cFXMouseRedirectingValueWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports no single button, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (mRedirecting)
        emit RedirectingMouseMoveEvent(event);
    else
        cValueWidgetBase::mouseMoveEvent(event);
}

void cFXMouseRedirectingValueWidget::RedirectedMousePressEvent(QMouseEvent* MouseEvent)
{
    // The qualified call skips this class's override and its flag; two widgets wired to each other
    // therefore cannot bounce an event back and forth.
    cValueWidgetBase::mousePressEvent(MouseEvent);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent(QMouseEvent* MouseEvent)
{
    cValueWidgetBase::mouseReleaseEvent(MouseEvent);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent(QMouseEvent* MouseEvent)
{
    cValueWidgetBase::mouseMoveEvent(MouseEvent);
}
