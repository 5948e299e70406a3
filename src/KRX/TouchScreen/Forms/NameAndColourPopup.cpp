/*
 * Shows a popup over its owner's form in which one channel's name and colour are edited.
 * SetFormBase must come first, as it builds the widgets; ChangeChannel then loads a channel, and
 * Display and Close put the popup on the form's global layer and take it off. Edits go from the
 * child widgets through slots to the channel, while ChannelNameChanged and ChannelColourChanged
 * bring changes of the channel back into the widgets. mChannel decides where edits land, and
 * mPopupRect decides where the popup sits and which touches count as outside it.
 */
#include "KRX/TouchScreen/Forms/NameAndColourPopup.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/ChannelColourSelectWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/NameEditWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace NameAndColourPopupLocal {
// The popup is centred on the design screen.
constexpr int kScreenCentreX = 512;
// Half of a 1024 by 768 screen, together with the 512 above. Both are unscaled; PlacePopup applies
// the scaling factor.
constexpr int kScreenCentreY = 384;
constexpr int kColourButtonSize = 50;
// With the inner layout's margins of 5 on each side this makes 732, the design width in the
// header.
constexpr int kNameEditMinimumWidth = 722;
constexpr int kNameEditMinimumHeight = 410;
// The layer popups of the forms take, above the pages and below the drop-down lists.
constexpr int kPopupLayer = 6;

// The touch-screen dialog the form is shown in, when there is one: Tab with
// nowhere to step is handed to it.
cUserInterfaceDialog* DialogOf(const QObject* object)
{
    // The search starts at the parent, so the object itself is not tested. A null object, or a
    // chain without a dialog, gives null, which callers have to check.
    for (QObject* p = object ? object->parent() : nullptr; p; p = p->parent()) {
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(p))
            return dialog;
    }
    return nullptr;
}

// The label is given twice, once for each state of the switch, so the text stays the same while it
// is pressed.
cSwitchWidget* MakeSwitch(QWidget* parent, const char* name, const char* style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    ApplySwitchStyleByName(button, QString::fromLatin1(style));
    button->SetMomentary(true);
    button->SetLabelText(label, label);
    return button;
}
} // namespace NameAndColourPopupLocal

// Only notes whether stepping is wanted and hides the widget. The child widgets stay null until
// SetFormBase, which is why many methods test mUICreated or a pointer first.
cNameAndColourPopup::cNameAndColourPopup(QWidget* parent, bool prevNextEnabled)
    : QWidget(parent), mPrevNextEnabled(prevNextEnabled)
{
    SetHelpTag(QStringLiteral("NameAndColourPopup"));
    hide();
}

void cNameAndColourPopup::SetFormBase(cFormBase* form)
{
    // The popup is built once, so a second call is refused even with the same form. A null form is
    // ignored without using up that one chance.
    if (mUICreated) {
        QZ_ERROR("The name and colour popup already has its form");
        return;
    }
    if (!form)
        return;
    mForm = form;
    // mUICreated is set only after the build, so resize events that arrive during it are ignored
    // by resizeEvent and do not touch half-built widgets.
    CreateUI();
    mUICreated = true;
}

// Sizes are first given in design units and then scaled as a whole; the final fixed size and the
// popup rectangle are worked out last, from the scaled result.
void cNameAndColourPopup::CreateUI()
{
    using namespace NameAndColourPopupLocal;
    const double s = cScreenScaling::GetScalingFactor();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cNameAndColourPopup"));
    setWindowTitle(QString());
    resize(kDesignWidth, kHeightWithStepping);

    mLayout = new QVBoxLayout(this);
    mLayout->setObjectName(QStringLiteral("verticalLayout"));
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mLayout->addWidget(mMainPanel);

    auto* inner = new QVBoxLayout(mMainPanel);
    inner->setObjectName(QStringLiteral("InnerLayout"));
    inner->setSpacing(5);
    inner->setContentsMargins(5, 5, 5, 5);

    mColourPanel = new cStyledPanel(mMainPanel);
    mColourPanel->setObjectName(QStringLiteral("mColourPanel"));
    mColourPanel->SetStyle(QStringLiteral("INSET"));
    inner->addWidget(mColourPanel);
    auto* colourRow = new QHBoxLayout(mColourPanel);
    colourRow->setObjectName(QStringLiteral("horizontalLayout_3"));

    mNameAndColourPanel = new cStyledPanel(mColourPanel);
    mNameAndColourPanel->setObjectName(QStringLiteral("mNameAndColourPanel"));
    mNameAndColourPanel->SetStyle(QStringLiteral("DEFAULT"));
    mNameAndColourPanel->setMinimumWidth(164);
    mNameAndColourPanel->setMaximumWidth(174);
    mNameAndColourPanel->SetForeground(Qt::white);
    auto* nameRow = new QHBoxLayout(mNameAndColourPanel);
    nameRow->setObjectName(QStringLiteral("horizontalLayout"));
    nameRow->setSpacing(0);
    nameRow->setContentsMargins(5, 5, 5, 5);
    mNameDisplay = new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->mPanelTitleStyle, mNameAndColourPanel);
    mNameDisplay->setObjectName(QStringLiteral("mNameDisplay"));
    nameRow->addWidget(mNameDisplay);
    colourRow->addWidget(mNameAndColourPanel);

    mColourSelect = new cChannelColourSelectWidget(mColourPanel);
    mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
    mColourSelect->setMinimumSize(435, 50);
    mColourSelect->SetButtonSize(kColourButtonSize);
    colourRow->addWidget(mColourSelect);
    colourRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cNameAndColourPopup::ColourSelectionChange);

    const QString close = QCoreApplication::translate("cUICommonTr", "Close", "Button label");
    mBackSwitch = MakeSwitch(mColourPanel, "mBackSwitch", "MOMENTARY_RED", close);
    mBackSwitch->setFixedSize(55, 30);
    colourRow->addWidget(mBackSwitch);
    // Acts on release, as the stepping buttons do, so the popup is not removed while the touch is
    // still down.
    connect(mBackSwitch, &cSwitchWidget::Released, this, &cNameAndColourPopup::BackSwitchPressed);

    mChannelNameWidget = new cNameEditWidget(mMainPanel);
    mChannelNameWidget->setObjectName(QStringLiteral("mChannelNameWidget"));
    mChannelNameWidget->setMinimumSize(kNameEditMinimumWidth, kNameEditMinimumHeight);
    mChannelNameWidget->SetQuickNameType(QUICK_NAME_TYPE_CHANNEL);
    inner->addWidget(mChannelNameWidget);
    connect(mChannelNameWidget, &cNameEditWidget::NameApplied, this, &cNameAndColourPopup::Apply);
    connect(mChannelNameWidget, &cNameEditWidget::Close, this, &cNameAndColourPopup::Close);
    connect(mChannelNameWidget, &cNameEditWidget::TabPressed, this, &cNameAndColourPopup::OnTabPressed);
    connect(mChannelNameWidget, &cNameEditWidget::BacktabPressed, this, &cNameAndColourPopup::OnBacktabPressed);
    // The dialog is looked up each time the signal arrives, not at build time, so a form placed
    // under a dialog later is still served.
    connect(mChannelNameWidget, &cNameEditWidget::FocusNotRequired, this, [this] {
        emit TopLevelFocusRequested();
        if (cUserInterfaceDialog* dialog = DialogOf(mForm))
            emit dialog->TopLevelFocusRequested();
    });

    // Made without a parent; addLayout below hands it to the inner layout, which then owns it.
    mPrevNextLayout = new QHBoxLayout();
    mPrevNextLayout->setObjectName(QStringLiteral("mPrevNextLayout"));
    mPrevButton = MakeSwitch(mMainPanel, "mPrevButton", "MOMENTARY_BLUE", QStringLiteral("<<"));
    mPrevButton->setMinimumSize(70, 35);
    mNextButton = MakeSwitch(mMainPanel, "mNextButton", "MOMENTARY_BLUE", QStringLiteral(">>"));
    mNextButton->setMinimumSize(70, 35);
    mPrevNextLayout->addWidget(mPrevButton);
    // The expanding spacer pushes the two buttons to opposite edges.
    mPrevNextLayout->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mPrevNextLayout->addWidget(mNextButton);
    inner->addLayout(mPrevNextLayout);
    connect(mPrevButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::PrevSwitchPressed);
    connect(mNextButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::NextSwitchPressed);

    cScreenScaling::ScaleWidget(this);
    // Must come before the height is set below: FullHeight reads the shown state of the button to
    // choose between 552 and 512.
    mPrevButton->setVisible(mPrevNextEnabled);
    mNextButton->setVisible(mPrevNextEnabled);
    cScreenScaling::ScaleWidgetUIChildren(this);

    setFixedHeight(int(FullHeight() * s));
    // The name entry's minimum width is read as it stands after the scaling calls, so only the two
    // margins of 5 are multiplied here. At scale 1 this gives 722 + 10 = 732.
    setFixedWidth(int(mChannelNameWidget->minimumWidth() + 10 * s));
    // Called directly because mUICreated is still false, so resizeEvent would not have placed the
    // popup.
    PlacePopup(height());
}

// Tests isHidden and not isVisible: a child of a closed popup is not visible, but it counts as
// hidden only when it was hidden itself. The answer is therefore right while the popup is closed
// too.
bool cNameAndColourPopup::SteppingShown() const { return mPrevButton && !mPrevButton->isHidden(); }

int cNameAndColourPopup::FullHeight() const
{
    return SteppingShown() ? kHeightWithStepping : kHeightWithoutStepping;
}

// Centres a rectangle of the current width and the given height. At scale 1, a popup of 732 by 552
// gets x = 512 - 366 = 146 and y = 384 - 276 = 108.
void cNameAndColourPopup::PlacePopup(int h)
{
    using namespace NameAndColourPopupLocal;
    const double s = cScreenScaling::GetScalingFactor();
    const int w = width();
    mPopupRect = QRect(int(kScreenCentreX * s - w / 2), int(kScreenCentreY * s - h / 2), w, h);
}

void cNameAndColourPopup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!mUICreated)
        return;
    // The rectangle keeps the full popup's height even when a wedge or IEM
    // shrinks it, so a touch just below the short popup does not close it.
    PlacePopup(int(FullHeight() * cScreenScaling::GetScalingFactor()));
}

// Has no effect before the form is given; the constructor's choice then decides what CreateUI
// shows.
void cNameAndColourPopup::EnablePrevNext(bool enabled)
{
    if (!mUICreated)
        return;
    mPrevButton->setVisible(enabled);
    mNextButton->setVisible(enabled);
    setFixedHeight(int((enabled ? kHeightWithStepping : kHeightWithoutStepping) * cScreenScaling::GetScalingFactor()));
    PlacePopup(height());
}

// Key numbers count from 0 and are shown from 1. Number 4 reads "5" after the short type name, or
// "5/6" for a stereo input, which covers two channels. The main channels get a description in
// place of type and number, and a null channel gives an empty title.
QString cNameAndColourPopup::TitleString(const cChannel* channel)
{
    if (!channel)
        return QString();
    const sChannelStripKey key = channel->GetChannelStripKey();
    const auto type = static_cast<eChannelStripType>(key.mType);
    QString title = channel->GetName() + QLatin1Char('\n');
    if (type == eMainChannelStrip)
        return title + cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber);
    const QString shortName = cProjectUIUtility::GetChannelTypeShortName(type, true);
    // The listen buses carry no number of their own.
    if (channel->GetChannelType() == cChannel::eMonitor && type != eMonoWedgeChannelStrip &&
        type != eStereoIEMChannelStrip)
        return title + shortName;
    title += QStringLiteral("%1 ").arg(shortName);
    if (type == eInputChannelStrip && channel->IsStereo())
        title += QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                             "Stereo channel separator - %1:Left channel number, %2:Right channel number")
                     .arg(key.mNumber + 1)
                     .arg(key.mNumber + 2);
    else
        title += QStringLiteral("%1").arg(key.mNumber + 1);
    return title;
}

QString cNameAndColourPopup::GetTitle() const { return mNameDisplay ? mNameDisplay->GetText() : QString(); }

void cNameAndColourPopup::UpdateTitle()
{
    if (mNameDisplay)
        mNameDisplay->SetText(TitleString(mChannel));
}

// A null channel is ignored and the current one stays, so Step can pass on whatever the channel
// manager returns. The pointer is kept without ownership, so the channel must stay alive while the
// popup refers to it.
void cNameAndColourPopup::ChangeChannel(cChannel* channel)
{
    if (!channel || !mUICreated)
        return;
    mChannel = channel;
    UpdateTitle();
    mNameAndColourPanel->SetForeground(channel->GetQColour());
    mColourSelect->SetSelectedColour(channel->GetColour());
    mChannelNameWidget->SetText(channel->GetName());
    const int type = channel->GetChannelStripKey().mType;
    const double s = cScreenScaling::GetScalingFactor();
    if (type == eMonoWedgeChannelStrip || type == eStereoIEMChannelStrip) {
        mChannelNameWidget->hide();
        // The smaller height triggers resizeEvent, which still computes mPopupRect from the full
        // height.
        setFixedHeight(int(kHeightWithoutName * s));
    } else {
        // Brings the name entry back after a wedge or IEM was loaded before this channel.
        mChannelNameWidget->show();
        setFixedHeight(int(FullHeight() * s));
    }
}

// The form test also ensures that the popup is built and mPopupRect is set. mDisplayed makes a
// second call do nothing, so each add to the global layer is matched by one removal in Close.
void cNameAndColourPopup::Display()
{
    using namespace NameAndColourPopupLocal;
    if (!mForm || mDisplayed)
        return;
    mDisplayed = true;
    mForm->AddToGlobalLayer(this, mPopupRect, static_cast<eUILayer>(kPopupLayer), true);
    activateWindow();
    show();
}

void cNameAndColourPopup::Close()
{
    if (!mForm || !mDisplayed)
        return;
    // Cleared first, so a further Close arriving while the popup is hidden or removed returns at
    // once.
    mDisplayed = false;
    hide();
    mForm->RemoveFromGlobalLayer(this);
}

void cNameAndColourPopup::BackSwitchPressed() { Close(); }

// The point has to be in the same coordinates as mPopupRect. A touch inside the rectangle is left
// alone, any other closes the popup.
void cNameAndColourPopup::ExternalCloseRequest(QPoint point)
{
    if (mPopupRect.contains(point))
        return;
    Close();
}

// The name passed in is not used; title and entry are read from the channel itself. Reports about
// other channels are ignored, and text being typed is replaced by the channel's name.
void cNameAndColourPopup::ChannelNameChanged(QString, cChannel* Channel)
{
    if (!mChannel || Channel != mChannel)
        return;
    UpdateTitle();
    if (mChannelNameWidget)
        mChannelNameWidget->SetText(mChannel->GetName());
}

// Takes both forms of the colour from the report: the QColor for the title panel, the backlight
// colour to mark the matching button.
void cNameAndColourPopup::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel)
{
    if (!mChannel || Channel != mChannel || !mUICreated)
        return;
    mNameAndColourPanel->SetForeground(Colour);
    mColourSelect->SetSelectedColour(LCDColour);
}

// Cuts the text to 8 characters, so "Lead Vocal" is stored as "Lead Voc". The title is then
// rebuilt from the channel, not from the text, and shows the name the channel really holds.
void cNameAndColourPopup::Apply(QString text)
{
    if (text.size() > kNameLength)
        text.truncate(kNameLength);
    if (mChannel)
        mChannel->SetName(text);
    UpdateTitle();
}

// Touches only the channel; title and entry are refreshed by ChannelNameChanged when the new name
// is reported.
void cNameAndColourPopup::ResetName()
{
    if (mChannel)
        mChannel->ResetName();
}

void cNameAndColourPopup::ColourSelectionChange(eLCDBacklightColours colour)
{
    if (!mChannel)
        return;
    // The channel is set first, then the button row and the title panel are updated directly,
    // without waiting for ChannelColourChanged.
    mChannel->SetColour(colour);
    mColourSelect->SetSelectedColour(colour);
    mNameAndColourPanel->SetForeground(cProjectUIUtility::GetQColour(colour));
}

void cNameAndColourPopup::PrevSwitchPressed() { Step(false); }

void cNameAndColourPopup::NextSwitchPressed() { Step(true); }

// Applying the typed name has to come before ChangeChannel, because the Apply slot writes to
// mChannel; afterwards it would rename the channel just reached. The name is applied even when
// there is no channel manager and no step follows.
void cNameAndColourPopup::Step(bool next)
{
    if (!mUICreated)
        return;
    // The name being typed belongs to the channel being left.
    mChannelNameWidget->Apply();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    if (channels && mChannel)
        ChangeChannel(next ? channels->GetNextChannel(mChannel) : channels->GetPreviousChannel(mChannel));
}

void cNameAndColourPopup::OnTabPressed() { TabOut(true); }

void cNameAndColourPopup::OnBacktabPressed() { TabOut(false); }

// With the stepping buttons shown, Tab goes to the next channel and Backtab to the previous one,
// and no signal is sent. Otherwise the key is passed on twice: as the popup's own signal, and as
// the dialog's when the form is inside one.
void cNameAndColourPopup::TabOut(bool forward)
{
    using namespace NameAndColourPopupLocal;
    if (SteppingShown()) {
        Step(forward);
        return;
    }
    cUserInterfaceDialog* dialog = DialogOf(mForm);
    if (forward) {
        emit TabPressed();
        if (dialog)
            emit dialog->TabPressed();
    } else {
        emit BacktabPressed();
        if (dialog)
            emit dialog->BacktabPressed();
    }
}
