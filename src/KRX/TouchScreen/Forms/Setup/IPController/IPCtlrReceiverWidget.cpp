/*
 * Stacks the layer widgets handed to AddLayer in one fixed-size column and keeps them by index, so
 * that LayerSelectionChanged can show the chosen one and hide the rest.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

cIPCtlrReceiverWidget::cIPCtlrReceiverWidget(QWidget* parent) : QWidget(parent), mLayout(new QVBoxLayout(this))
{
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(int(400 * s), int(120 * s));
}

void cIPCtlrReceiverWidget::AddLayer(UBYTE index, cLayerWidget* layer)
{
    const double s = cScreenScaling::GetScalingFactor();
    layer->GetLayout()->setContentsMargins(int(25 * s), 0, int(20 * s), 0);
    const int margin = int(11 * s);
    mLayout->setContentsMargins(margin, margin, margin, margin);
    mLayout->addWidget(layer, 0, Qt::AlignLeft);
    mLayers.insert(index, layer);
}

void cIPCtlrReceiverWidget::LayerSelectionChanged(UBYTE index)
{
    // The index is stored even when no layer was added under it; the loop then hides all of them.
    mCurrentLayer = index;
    for (auto it = mLayers.cbegin(); it != mLayers.cend(); ++it)
        it.value()->setVisible(it.key() == index);
}
