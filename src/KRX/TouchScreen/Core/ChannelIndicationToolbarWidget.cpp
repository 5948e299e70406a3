/*
 * Shows the selected channel's name, type and colour, and opens a name and colour popup when the
 * toolbar is released. Each channel switch goes through ChangeChannel, which moves the signal
 * connections, the texts, the permission block and the popup to the new channel in a fixed order.
 * Between switches, the channel's own signals update the labels and the panel, and name and colour
 * changes are forwarded to the popup.
 */
#include "KRX/TouchScreen/Core/ChannelIndicationToolbarWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Core/ChannelIndicationTexts.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/NameAndColourPopup.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace ChannelIndicationToolbarLocal {
// The labels are built with these two styles and the underlays are measured with them, so both
// uses have to share one source or the underlays stop fitting the texts.
const sFontStyle& NameStyle() { return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF; }
const sFontStyle& TypeStyle() { return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial12_FFFFFF; }
} // namespace ChannelIndicationToolbarLocal

// Returns false for an unlisted strip type and leaves permission untouched, so the caller may use
// the value only after true.
bool cChannelIndicationToolbarWidget::PermissionForChannelType(int stripType, eUserPermissions& permission)
{
    switch (stripType) {
    case eInputChannelStrip:
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: permission = eUserPermissions(9); return true;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: permission = eUserPermissions(16); return true;
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eFXReturnChannelStrip: permission = eUserPermissions(25); return true;
    case eDCAChannelStrip: permission = eUserPermissions(23); return true;
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: permission = eUserPermissions(0); return true;
    case eMIDIChannelStrip: permission = eUserPermissions(37); return true;
    default: return false;
    }
}

// Creation order sets the stacking among siblings: the underlays come before the labels and so lie
// behind the text, and the blocking widget comes after the panel and so lies over it.
cChannelIndicationToolbarWidget::cChannelIndicationToolbarWidget(cFormBase* form)
    : QWidget(form), mForm(form), mPanel(new cStyledPanel(this)), mNameUnderlay(new cColouredWidget(mPanel, Qt::black)),
      mTypeUnderlay(new cColouredWidget(mPanel, Qt::black)),
      mNameLabel(new cTextDisplay(QString(), ChannelIndicationToolbarLocal::NameStyle(), mPanel)),
      mTypeLabel(new cTextDisplay(QString(), ChannelIndicationToolbarLocal::TypeStyle(), mPanel)),
      mPopup(new cNameAndColourPopup(this, false)),
      mBlocking(new cPermissionBlockingWidget(this, form, eUserPermissions(9)))
{
    const double s = cScreenScaling::GetScalingFactor();
    // The design size is 112 by 55. UnderlayWidth uses the same 112 for its minimum, so the two
    // have to change together.
    resize(int(112 * s), int(55 * s));
    mPanel->SetStyle("NORTH_WEST_MAIN", true);
    mPanel->SetTitle("", 40, Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setGeometry(0, 0, int(112 * s), int(55 * s));
    for (cColouredWidget* underlay : {mNameUnderlay, mTypeUnderlay})
        ChannelIndicationTexts::StyleUnderlay(underlay, int(6 * s));
    mNameLabel->setGeometry(0, 0, int(112 * s), int(27 * s));
    mNameLabel->setObjectName("North West Channel Name Label");
    mTypeLabel->setGeometry(0, int(25 * s), int(112 * s), int(26 * s));
    mTypeLabel->setObjectName("North West Channel Type Label");
    mPopup->SetFormBase(form);
    mBlocking->SetWillCreatePopup(false);
    mPanel->show();

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cChannelIndicationToolbarWidget::ChangeChannel);
    if (form)
        connect(mBlocking, &cBlockingWidget::PermissionBlocked, form, &cFormBase::PermissionBlocked);
    // The signal reports only later changes, so the channel already selected is fetched once here.
    // It can be null, which leaves the toolbar hidden.
    cChannel* current = holder->GetCurrentlySelectedChannel();
    ChangeChannel(current);
    setVisible(current != nullptr);
}

// Empty on purpose of effect: the default handler would ignore the press and pass it to the
// parent, and the matching release would then not arrive here.
void cChannelIndicationToolbarWidget::mousePressEvent(QMouseEvent*) {}

void cChannelIndicationToolbarWidget::mouseReleaseEvent(QMouseEvent*) { ShowNameAndColourPopup(); }

void cChannelIndicationToolbarWidget::ShowNameAndColourPopup()
{
    if (!mChannel)
        return;
    // Hands over the current name just before the popup is displayed.
    mPopup->ChannelNameChanged(mChannel->GetName(), mChannel);
    mPopup->Display();
}

// The disconnect needs the old mChannel and so precedes the assignment; otherwise the previous
// channel would go on changing the labels. Choosing the same channel again leaves single
// connections, since they are dropped before being made anew. The permission step precedes the
// popup step, which reads the blocking state.
void cChannelIndicationToolbarWidget::ChangeChannel(cChannel* Channel)
{
    DisconnectChannelSignalSlots();
    mChannel = Channel;
    SetUIFromChannel(Channel);
    ConnectChannelSignalSlots();
    ChangePermissionsBlockChannel(Channel);
    ChangeNameAndColourPopupChannel(Channel);
}

void cChannelIndicationToolbarWidget::SetUIFromChannel(cChannel* channel)
{
    if (!channel) {
        // The labels and the panel keep their last content, which is out of sight until another
        // channel is set.
        hide();
        mPopup->Close();
        return;
    }
    mNameLabel->SetText(channel->GetName());
    // A Main is described from its number alone; other strips show a short type name and number.
    if (channel->IsMain())
        mTypeLabel->SetText(cProjectUIUtility::GetMainChannelTypeDescription(channel->GetChannelStripKey().mNumber));
    else
        mTypeLabel->SetText(ChannelIndicationTexts::TypeText(channel, channel->GetChannelNumberString()));
    // Needs both texts in place, because it measures what the labels hold.
    SetTextUnderlayGeometry();
    mPanel->SetBackground(channel->GetQColour());
    show();
}

void cChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int nameWidth =
        ChannelIndicationTexts::UnderlayWidth(mNameLabel->GetText(), ChannelIndicationToolbarLocal::NameStyle(), s);
    const int typeWidth =
        ChannelIndicationTexts::UnderlayWidth(mTypeLabel->GetText(), ChannelIndicationToolbarLocal::TypeStyle(), s);
    // Centres the underlay in the width less 2 units. At scale 1 a 73 wide underlay starts at
    // int((110 - 73) * 0.5) = 18; one 120 wide starts at -5 and is cut off by the panel on both
    // sides.
    mNameUnderlay->setGeometry(int((112 * s - 2 * s - nameWidth) * 0.5), int(4 * s), nameWidth, int(20 * s));
    mTypeUnderlay->setGeometry(int((112 * s - 2 * s - typeWidth) * 0.5), int(27 * s), typeWidth, int(22 * s));
}

void cChannelIndicationToolbarWidget::ChangePermissionsBlockChannel(cChannel* channel)
{
    eUserPermissions permission = eUserPermissions(0);
    if (channel && PermissionForChannelType(channel->GetChannelStripKey().mType, permission)) {
        // Set before blocking is switched on, so the block does not start out with the previous
        // channel's permission.
        mBlocking->SetPermission(permission);
        mBlocking->SetEnabled(true);
    } else {
        // Reached with no channel or with a strip type that has no permission listed.
        mBlocking->SetEnabled(false);
    }
}

void cChannelIndicationToolbarWidget::ChangeNameAndColourPopupChannel(cChannel* channel)
{
    mPopup->ChangeChannel(channel);
    // A user without the new channel's permission loses an open popup at once.
    if (mBlocking->GetBlockingEnabled())
        mPopup->Close();
}

void cChannelIndicationToolbarWidget::ChannelNameChanged(QString NewName, cChannel* Channel)
{
    mNameLabel->SetText(NewName);
    // The underlay's width follows the text, so it is laid out again after the label has changed.
    SetTextUnderlayGeometry();
    mPopup->ChannelNameChanged(NewName, Channel);
}

void cChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour,
                                                           cChannel* Channel)
{
    // Colour does not affect the text widths, so no new layout is needed here.
    mPanel->SetBackground(Colour);
    mPopup->ChannelColourChanged(LCDColour, Colour, Channel);
}

void cChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString NumberString)
{
    // Uses the string the signal carries. Without a channel the label goes blank and its underlay
    // shrinks to the minimum width.
    mTypeLabel->SetText(mChannel ? ChannelIndicationTexts::TypeText(mChannel, NumberString) : QString());
    SetTextUnderlayGeometry();
}

void cChannelIndicationToolbarWidget::ConnectChannelSignalSlots()
{
    if (!mChannel)
        return;
    // These connections last only while the channel is shown, unlike the one to the holder made in
    // the constructor.
    connect(mChannel, &cChannel::ChannelNameChanged, this, &cChannelIndicationToolbarWidget::ChannelNameChanged);
    connect(mChannel, &cChannel::ChannelColourChanged, this, &cChannelIndicationToolbarWidget::ChannelColourChanged);
    connect(mChannel, &cChannel::ChannelNumberStringChanged, this,
            &cChannelIndicationToolbarWidget::ChannelNumberStringChanged);
}

void cChannelIndicationToolbarWidget::DisconnectChannelSignalSlots()
{
    // Drops every connection from this channel to the toolbar in one call, so a signal added to
    // the connect list needs no counterpart here. The holder is a different sender and stays
    // connected.
    if (mChannel)
        disconnect(mChannel, nullptr, this, nullptr);
}
