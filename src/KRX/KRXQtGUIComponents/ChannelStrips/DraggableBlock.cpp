/*
 * Shows, on a block of strips being dragged, whether the layer under it can take them all.
 * HoverEnter asks the layer widget and stores its answer, UpdateHoverState turns that into an icon
 * and a message, and HoverLeave hides both. The block may be widened to make room for the message,
 * and ActiveGeometry leaves that extra width out again.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/DraggableBlock.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include <cmath>

namespace {
// Room left of and above the block for the icon, in base pixels.
constexpr int kBlockIconMargin = 18;
} // namespace

cDraggableBlock::cDraggableBlock(int Count, int StripWidth, QWidget* Parent)
    : cDraggableWidget(Parent),
      mCount(Count),
      mStripWidth(StripWidth),
      mIcon(new cImageWidget(this)),
      mMessage(new cOutlinedTextDisplay(this))
{
    mMessage->SetFontStyle(cProjectFontManager::Instance()->mStyleArial12_FFFFFF);
    mMessage->setFixedWidth(400);
    mMessage->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    mMessage->move(32, -10);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(cChannelStripWidget::ScaledPixels(kBlockIconMargin), cChannelStripWidget::ScaledPixels(kBlockIconMargin), 0, 0);
    layout->setSpacing(cChannelStripWidget::ScaledPixels(6));
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    mIcon->hide();
    mMessage->hide();
}

void cDraggableBlock::HoverEnter(cDropReceiver* Receiver)
{
    auto* target = dynamic_cast<cChannelStripDropReceiverBase*>(Receiver);
    auto* layer = target ? qobject_cast<cLayerWidgetBase*>(target->parentWidget()) : nullptr;
    // A receiver that is not a strip target inside a layer widget counts as fitting, so it shows
    // the tick.
    mCapacityState = layer ? layer->DoLayersHaveSpace(target, mCount) : eFits;
    UpdateHoverState();
}

QString cDraggableBlock::GetMessage() const
{
    return mMessage->GetText();
}

void cDraggableBlock::UpdateHoverState()
{
    mIcon->setGeometry(0, 0, 29, 29);
    switch (mCapacityState) {
    case eWraps:
        mIconKey = "INFORMATION";
        mMessage->SetText(tr("Will wrap to next layer!"));
        break;
    case eWrapsAndCrops:
        mIconKey = "WARNING";
        mMessage->SetText(tr("Will wrap to next layer! Not enough space for all strips."));
        break;
    case eCrops:
        mIconKey = "WARNING";
        mMessage->SetText(tr("Not enough space for all strips."));
        break;
    case eFits:
    default:
        mIconKey = "TICK_LIST";
        mMessage->SetText(QString());
        break;
    }
    mIcon->SetIcon(mIconKey, cImageWidget::STRETCHED);
    mMessage->show();
    mIcon->show();
    // Widgets added to the block after the icon would otherwise be stacked over it.
    mIcon->raise();
}

void cDraggableBlock::HoverLeave()
{
    // mCapacityState keeps its last value, so it can still be read after the hover has ended.
    mIconKey.clear();
    mIcon->hide();
    mMessage->hide();
}

QRect cDraggableBlock::ActiveGeometry()
{
    const QRect g = geometry();
    const int spacing = layout() ? layout()->spacing() : 0;
    // The left edge is moved out by half a strip: with strips 60 wide, by 30 pixels.
    return QRect(QPoint(g.left() + kBlockIconMargin - mStripWidth / 2, g.top() + kBlockIconMargin),
                 QPoint(g.right() - mExtraWidth - spacing, g.bottom()));
}

void cDraggableBlock::resizeEvent(QResizeEvent* event)
{
    cDraggableWidget::resizeEvent(event);
    const int right = mMessage->geometry().right();
    // The message ends at 32 + 400 - 1 = 431, so a block 300 wide gets 131 extra. This happens
    // once: setFixedWidth below triggers another resize, and the mExtraWidth already set stops it
    // here.
    if (width() >= right || mExtraWidth > 0)
        return;
    // The message may stick out past a short block: the block grows to hold it.
    mExtraWidth = right - width();
    // The spacer takes up the added width, so the layout does not spread the strips into it.
    mSpacer = new QSpacerItem(mExtraWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (layout())
        layout()->addItem(mSpacer);
    setFixedWidth(width() + mExtraWidth);
}
