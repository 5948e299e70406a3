/*
 * Shows the current mix channel in a small styled panel: a main channel gets the single label
 * "Main", another channel its name and type text, with black underlays behind the labels. The UI
 * manager holder's MixChannelChanged signal drives it through ChangeMixChannel, which moves the
 * signal connections from the old channel to the new one before later name, colour and number
 * changes arrive. Without a channel the widget hides itself.
 */
#include "KRX/TouchScreen/Core/MixChannelIndicationToolbarWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/ChannelIndicationTexts.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace MixChannelIndicationToolbarLocal {
const sFontStyle& MixNameStyle() { return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF; }
const sFontStyle& MixTypeStyle() { return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial12_FFFFFF; }
const sFontStyle& MainStyle() { return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial20_FFFFFF; }
} // namespace MixChannelIndicationToolbarLocal

// Members are initialised in the order of their declaration, so mPanel must be declared before the
// members that take it as parent, and the underlays before the labels, because Qt stacks later
// children on top.
cMixChannelIndicationToolbarWidget::cMixChannelIndicationToolbarWidget(QWidget* parent)
    : QWidget(parent), mPanel(new cStyledPanel(this)), mMainUnderlay(new cColouredWidget(mPanel, Qt::black)),
      mNameUnderlay(new cColouredWidget(mPanel, Qt::black)), mTypeUnderlay(new cColouredWidget(mPanel, Qt::black)),
      mMainLabel(new cTextDisplay(tr("Main"), MixChannelIndicationToolbarLocal::MainStyle(), mPanel)),
      mNameLabel(new cTextDisplay(tr("Mix"), MixChannelIndicationToolbarLocal::MixNameStyle(), mPanel)),
      mTypeLabel(new cTextDisplay(QString(), MixChannelIndicationToolbarLocal::MixTypeStyle(), mPanel))
{
    const double s = cScreenScaling::GetScalingFactor();
    resize(int(112 * s), int(55 * s));
    mPanel->SetStyle("NORTH_EAST_MAIN", true);
    mPanel->SetTitle("", 40, Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setGeometry(0, 0, int(112 * s), int(55 * s));
    // The corner radius here is not scaled.
    for (cColouredWidget* underlay : {mMainUnderlay, mNameUnderlay, mTypeUnderlay})
        ChannelIndicationTexts::StyleUnderlay(underlay, 6);
    // At a scaling factor of 1, f is int(73.92) = 73 and x is 2 + int(37 * 0.5) = 20, which
    // centres the underlay in the 110 pixels right of the 2 pixel margin.
    const int f = int(112 * s * 0.66);
    const int x = int(2 * s + int((112 * s - 2 * s - f) * 0.5));
    mMainUnderlay->setGeometry(x, int(15 * s), f, int(24 * s));
    mNameUnderlay->setGeometry(x, int(4 * s), f, int(20 * s));
    mMainLabel->setGeometry(int(2 * s), 0, int(112 * s), int(55 * s - 2 * s));
    mNameLabel->setGeometry(int(2 * s), int(4 * s), int(112 * s - 2 * s), int(20 * s));
    mTypeLabel->setGeometry(int(2 * s), int(25 * s), int(112 * s - 2 * s), int(26 * s));
    mPanel->show();

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMixChannelIndicationToolbarWidget::ChangeMixChannel);
    // The signal reports only later changes, so the channel that is already current is fetched
    // here.
    ChangeMixChannel(holder->GetCurrentMixChannel());
    if (!mChannel)
        hide();
}

void cMixChannelIndicationToolbarWidget::ChangeMixChannel(cChannel* Channel)
{
    // The order matters: disconnecting works on mChannel, so it must run while that still points
    // at the old channel, and connecting only after the new one is stored. Choosing the same
    // channel again remakes its connections without doubling them.
    DisconnectChannelSignalSlots();
    mChannel = Channel;
    SetUIFromChannel(Channel);
    ConnectChannelSignalSlots();
}

void cMixChannelIndicationToolbarWidget::SetUIFromChannel(cChannel* channel)
{
    if (!channel) {
        hide();
        return;
    }
    const bool main = channel->GetChannelStripKey().mType == eMainChannelStrip;
    mMainLabel->setVisible(main);
    mMainUnderlay->setVisible(main);
    for (QWidget* widget : std::initializer_list<QWidget*>{mNameLabel, mTypeLabel, mNameUnderlay, mTypeUnderlay})
        widget->setVisible(!main);
    // For a main channel the hidden name and type labels keep their earlier texts; the next other
    // channel sets them before they are seen.
    if (!main) {
        mTypeLabel->SetText(ChannelIndicationTexts::TypeText(channel, channel->GetChannelNumberString()));
        mNameLabel->SetText(channel->GetName());
        SetTextUnderlayGeometry();
    }
    mPanel->SetBackground(channel->GetQColour());
    show();
}

// Fits the underlay to the type label's present text, so SetText must come first. At a scaling
// factor of 1 and a width of 60, the left edge is 2 + int(50 * 0.5) = 27.
void cMixChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = ChannelIndicationTexts::UnderlayWidth(mTypeLabel->GetText(),
                                                        MixChannelIndicationToolbarLocal::MixTypeStyle(), s);
    mTypeUnderlay->setGeometry(int(2 * s + int((112 * s - 2 * s - w) * 0.5)), int(27 * s), w, int(22 * s));
}

void cMixChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours, QColor Colour, cChannel*)
{
    mPanel->SetBackground(Colour);
}

// Takes the number from the signal, where SetUIFromChannel reads it from the channel. The text's
// length may change with it, so the underlay is fitted again.
void cMixChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString NumberString)
{
    mTypeLabel->SetText(mChannel ? ChannelIndicationTexts::TypeText(mChannel, NumberString) : QString());
    SetTextUnderlayGeometry();
}

void cMixChannelIndicationToolbarWidget::ChannelNameChanged(QString ChannelName, cChannel* Channel)
{
    mNameLabel->SetText(Channel == mChannel ? ChannelName : QString());
}

void cMixChannelIndicationToolbarWidget::ConnectChannelSignalSlots()
{
    if (!mChannel)
        return;
    connect(mChannel, &cChannel::ChannelNameChanged, this, &cMixChannelIndicationToolbarWidget::ChannelNameChanged);
    connect(mChannel, &cChannel::ChannelColourChanged, this,
            &cMixChannelIndicationToolbarWidget::ChannelColourChanged);
    connect(mChannel, &cChannel::ChannelNumberStringChanged, this,
            &cMixChannelIndicationToolbarWidget::ChannelNumberStringChanged);
}

void cMixChannelIndicationToolbarWidget::DisconnectChannelSignalSlots()
{
    // The null signal and slot remove every connection from this channel to this widget, so a
    // signal added in ConnectChannelSignalSlots needs no counterpart here. MixChannelChanged has
    // another sender and stays connected.
    if (mChannel)
        disconnect(mChannel, nullptr, this, nullptr);
}
