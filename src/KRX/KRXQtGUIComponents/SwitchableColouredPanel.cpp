#include "KRX/KRXQtGUIComponents/SwitchableColouredPanel.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

cSwitchableColouredPanel::cSwitchableColouredPanel(QWidget* parent, QColor offColour, QColor onColour)
    : cSwitchControlWidget(parent), mOffColour(offColour), mOnColour(onColour)
{
}

void cSwitchableColouredPanel::SetState(UBYTE state)
{
    if (state == GetCurrentState())
        return;
    StoreCurrentState(state);
    // Queued, so a driver on the network's thread never paints.
    QMetaObject::invokeMethod(this, QOverload<>::of(&QWidget::update), Qt::QueuedConnection);
    cDrawingUtility::Update(this);
}

void cSwitchableColouredPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 6, 6);
    painter.setClipPath(clip);
    painter.fillRect(rect(), GetCurrentColour());
}
