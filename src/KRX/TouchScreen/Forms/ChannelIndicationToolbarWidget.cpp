/*
 * Shows a channel's number as title and its name as subtitle. Both toolbars end in ShowChannel,
 * driven by signals of the cUIManagerHolder singleton, which they connect to only if it exists at
 * construction.
 */
#include "KRX/TouchScreen/Forms/ChannelIndicationToolbarWidget.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"


cChannelToolbarBase::cChannelToolbarBase(QWidget* parent) : cToolbarWidget(parent)
{
    SetForegroundColour(QColor(209, 211, 212));
}

void cChannelToolbarBase::ShowChannel(cChannel* channel)
{
    mChannel = channel;
    // A null channel blanks both texts.
    SetTitle(channel ? channel->GetChannelNumberString() : QString());
    SetSubTitle(channel ? channel->GetName() : QString());
    update();
}

void cChannelToolbarBase::CreatePixmaps()
{
    // At least one pixel each way: a 0 by 40 widget gives 1 by 40, never a null pixmap.
    mBackground = QPixmap(size().expandedTo(QSize(1, 1)));
    mBackground.fill(QColor(29, 29, 29));
}

cChannelIndicationToolbarWidget::cChannelIndicationToolbarWidget(cFormBase* form) : cChannelToolbarBase(form)
{
    if (!cUIManagerHolder::HasInstance())
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    // The signal reports later changes only, so the present selection is shown first.
    ShowChannel(holder->GetCurrentlySelectedChannel());
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cChannelIndicationToolbarWidget::ShowChannel);
}

cMixChannelIndicationToolbarWidget::cMixChannelIndicationToolbarWidget(QWidget* parent) : cChannelToolbarBase(parent)
{
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixChannelChanged, this,
                &cMixChannelIndicationToolbarWidget::ChangeMixChannel);
}
