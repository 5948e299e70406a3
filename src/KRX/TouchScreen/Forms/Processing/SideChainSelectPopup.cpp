/*
 * Lets the user pick a key source in two steps, strip type and then channel, and keeps that
 * pending choice apart from mTarget, the source in force. SetTargetChannelStripKey is where
 * mTarget is written; network values and both configuration signals pass through it, and it then
 * calls CancelPressed to bring the lists in line and NotifySourceText to publish the text.
 * Choosing a type rebuilds the painters, which the popup owns and deletes while the list box only
 * points to them. CheckDirtyStatus compares the pending choice with mTarget after each change to
 * set the Apply and Cancel buttons, and ApplyPressed sends the choice out without touching
 * mTarget.
 */
#include "KRX/TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

namespace SideChainPopupLocal {
const char* const kSelfKeyed = "Self Keyed";

// The strip types of type list entries 1 to 8; entry 0 is "Self Keyed".
const eChannelStripType kEntryTypes[cSideChainSelectPopup::kTypeEntries] = {
    eNoChannelStrip,        eInputChannelStrip, eMonoGroupChannelStrip,  eStereoGroupChannelStrip,
    eMonoAuxChannelStrip,   eStereoAuxChannelStrip, eMainChannelStrip,   eMonoMatrixChannelStrip,
    eStereoMatrixChannelStrip,
};

// The range test counts on the enum values from eMonoGroupChannelStrip to eMainChannelStrip
// holding mix types and nothing else. A type added between them would be looked up in the mixer
// configuration by IsMissingMix.
bool IsMixStripType(int type)
{
    return (type >= eMonoGroupChannelStrip && type <= eMainChannelStrip) || type == eMonoMatrixChannelStrip ||
           type == eStereoMatrixChannelStrip;
}

// Whether a mix strip the mix rack's mixer configuration no longer has.
bool IsMissingMix(sChannelStripKey key)
{
    if (!IsMixStripType(key.mType))
        return false;
    // Without a stage box there is no configuration to ask, so a mix key then counts as missing
    // and the popup reads as self keyed. Other keys have already returned false and stay valid
    // without one.
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return !rack || !rack->GetMixerConfiguration().DoesMixChannelExist(key);
}

cChannelManager* Channels()
{
    return cUIManagerHolder::Instance()->GetChannelManager();
}

cChannel* FindChannel(sChannelStripKey key)
{
    // The manager itself can be null, which gives the same null result, so callers have one test
    // to make.
    cChannelManager* channels = Channels();
    return channels ? channels->GetChannel(key) : nullptr;
}

// A right-hand channel of a stereo pair stands for the pair: its left one.
cChannel* LeftOfPair(cChannel* channel)
{
    // Null passes through, so the result of FindChannel can be handed in unchecked, and a right
    // side without a partner stands for itself. With inputs 5 and 6 paired, both 5 and 6 give 5.
    if (channel && channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        return channel->GetPairedChannel();
    return channel;
}

cTextDisplay* MakeText(QWidget* parent, QRect place, const QString& text)
{
    auto* display = new cTextDisplay(parent);
    display->setGeometry(place);
    display->SetFontStyle(cTouchScreenFontManager::Instance()->mLabelStyle);
    display->SetAlignment(Qt::AlignCenter);
    display->SetText(text);
    return display;
}

cSwitchWidget* MakeButton(QWidget* parent, QRect place, const char* style, const char* text)
{
    auto* button = new cSwitchWidget(parent);
    button->setGeometry(place);
    ApplySwitchStyleByName(button, QString::fromLatin1(style));
    // The text is looked up at run time under this context and disambiguation, so both must match
    // the catalogue entry; a text without an entry is shown as passed in.
    button->SetLabelText(QCoreApplication::translate("cUICommonTr", text, "Button label"));
    return button;
}
} // namespace SideChainPopupLocal

// ---- the painter ------------------------------------------------------------------

cSideChainSelectListWidgetPainter::cSideChainSelectListWidgetPainter(cChannel* channel,
                                                                     sChannelStripKey currentChannel)
    : mChannel(channel), mCurrentChannel(currentChannel)
{
    SetDescription();
}

QString cSideChainSelectListWidgetPainter::DescribeChannel(const cChannel* channel, bool& named)
{
    named = false;
    const sChannelStripKey key = channel->GetChannelStripKey();
    switch (key.mType) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        named = true;
        // The two-argument arg() fills both places in one pass, so a channel whose name contains
        // "%2" keeps it instead of having the type written into its name.
        return QString("%1 - %2").arg(channel->GetName(), cProjectUIUtility::GetChannelTypeShortName(key.mType, true));
    case eInputChannelStrip:
        named = true;
        if (channel->IsStereo())
            return QString("%1 - %2 %3")
                .arg(channel->GetName(), cProjectUIUtility::GetChannelTypeShortStereoPrefix(),
                     cProjectUIUtility::GetChannelTypeShortName(key.mType, true));
        return QString("%1 - %2").arg(channel->GetName(), cProjectUIUtility::GetChannelTypeShortName(key.mType, true));
    case eMainChannelStrip:
        named = true;
        // The main strips share one type, so it is the strip number that selects the description.
        return QString("%1 - %2").arg(channel->GetName(),
                                      cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber));
    default:
        // This text holds no channel name, so `named` stays false and callers make no rename
        // connection.
        return QString("Unhandled: %1, %2").arg(int(key.mType)).arg(int(key.mNumber));
    }
}

void cSideChainSelectListWidgetPainter::SetDescription()
{
    // This slot runs again on each rename, so the old connection has to go first; otherwise every
    // rename would add another and the slot would run several times per change.
    disconnect(mNameConnection);
    bool named = false;
    mDescription = mChannel ? DescribeChannel(mChannel, named) : QString();
    if (named)
        mNameConnection = connect(mChannel, qOverload<QString>(&cChannel::NameChanged), this,
                                  &cSideChainSelectListWidgetPainter::SetDescription);
    emit DescriptionChanged();
    emit NeedsRepaint();
}

bool cSideChainSelectListWidgetPainter::ShowsSelfKeyed() const
{
    return mChannel && mChannel->GetChannelStripKey() == mCurrentChannel;
}

QString cSideChainSelectListWidgetPainter::GetDescription()
{
    // The choice is made on each read and not stored in mDescription, so a new current channel
    // needs no new description, and the real name is ready when the line stops being the current
    // one.
    return ShowsSelfKeyed() ? QString::fromLatin1(SideChainPopupLocal::kSelfKeyed) : mDescription;
}

void cSideChainSelectListWidgetPainter::SetCurrentChannel(sChannelStripKey key)
{
    const bool before = ShowsSelfKeyed();
    mCurrentChannel = key;
    if (before || ShowsSelfKeyed()) {
        emit DescriptionChanged();
        emit NeedsRepaint();
    }
}

// ---- the popup ------------------------------------------------------------------

cSideChainSelectPopup::cSideChainSelectPopup(cListSelectionWidgetParent* parent, bool compressor)
    : QWidget(nullptr), mCompressor(compressor), mListParent(parent)
{
    using namespace SideChainPopupLocal;
    // The same text names the net object further down, which is what keeps the gate's popup and
    // the compressor's popup apart.
    const char* objectName = compressor ? "Comp Side Chain Select" : "Gate Side Chain Select";
    // The second part of the name is left open: nothing reads it.
    setObjectName(QString("cSideChainSelectPopup - %1 - %2").arg(QString::fromLatin1(objectName)));
    setFixedSize(350, 460);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cExternalControllerManagerBase* controllers = cUIManagerHolder::Instance()->GetExternalControllerManager();

    mPanel = new cStyledPanel(this);
    mPanel->setGeometry(0, 0, 349, 459);
    mPanel->SetStyle("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->SetFont(fonts->mPanelTitleStyle);
    mPanel->SetTitle(tr("Side Chain Source Select"), 40, Qt::Horizontal, Qt::AlignHCenter);

    mCaption = MakeText(mPanel, QRect(115, 35, 120, 30), tr("Patch From"));

    mTypeList = new cListSelectionWidget(mPanel);
    mTypeList->setObjectName("Sidechain Channel Type List");
    mTypeList->setGeometry(75, 60, 200, 31);
    mTypeList->Init(parent, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                    fonts->mListPopupStyle);
    // Filled before CurrentIndexChanged is connected, because ChannelTypeChanged uses the channel
    // list, the two texts and the buttons, none of which exist yet.
    PopulateChannelTypeList();
    mTypeListDriver = new cListboxControlDriverWrapper(
        mTypeList->GetUserControl(), compressor ? "Comp Side Chain Select Type List" : "Gate Side Chain Select Type List",
        controllers, cListboxControlDriverWrapper::SWITCH_DRIVER);
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cSideChainSelectPopup::ChannelTypeChanged);

    mChannelList = new cKRXListboxWidget(mPanel);
    mChannelList->setObjectName("Available Channel List");
    mChannelList->setGeometry(75, 105, 200, 288);
    mChannelList->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListPopupStyle);
    // The list starts hidden to match "Self Keyed". Its SelectedItemChanged signal is not
    // connected here: ChannelTypeChanged does that each time it has filled the list.
    mChannelList->hide();
    mChannelListDriver = new cListboxControlDriverWrapper(
        mChannelList, compressor ? "Comp Side Chain Select Channel List" : "Gate Side Chain Select Channel List",
        controllers, cListboxControlDriverWrapper::CC_DELTA_DRIVER);

    mNoChannelsText = MakeText(mPanel, QRect(115, 105, 120, 30), tr("No Channels"));
    mNoChannelsText->hide();
    mOfThisTypeText = MakeText(mPanel, QRect(115, 135, 120, 30), tr("of this type"));
    mOfThisTypeText->hide();

    mApplyButton = MakeButton(mPanel, QRect(65, 410, 100, 40), "MOMENTARY_GREEN", "Apply");
    mApplyButton->setObjectName("Sidechain Apply Button");
    mCancelButton = MakeButton(mPanel, QRect(185, 410, 100, 40), "MOMENTARY_RED", "Cancel");
    mCancelButton->setObjectName("Sidechain Cancel Button");
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSideChainSelectPopup::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSideChainSelectPopup::CancelPressed);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cSideChainSelectPopup::InputConfigurationChanged);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cSideChainSelectPopup::MixerConfigurationChanged);

    // Nothing outside can be connected to SelectedSourceText during construction, so owners have
    // to fetch this first text with GetSourceText.
    NotifySourceText();
    if (cListSelectionPopup* dropDown = mTypeList->GetPopup())
        connect(dropDown, &cListSelectionPopup::DisplayStateChanged, this,
                &cSideChainSelectPopup::ChannelTypeListClosed);

    {
        cSyscallPollLocker lock;
        mNetObject = new cSideChainSelectQObject(this, objectName);
    }
    connect(mNetObject, &cSideChainSelectQObject::NetworkSelectedSource, this,
            &cSideChainSelectPopup::SetTargetChannelStripKey);
    // The link comes last, when the slot is connected and every widget it works on exists, since a
    // value may arrive as soon as the link is made.
    mNetObject->LinkToChannelSelector(compressor);
}

cSideChainSelectPopup::~cSideChainSelectPopup()
{
    // The owner must still be whole here (an owning page deletes its popup
    // first): it forgets the type list and takes the popup off its layer.
    if (mListParent) {
        mListParent->RemoveListSelectionWidget(mTypeList);
        if (mDisplaying)
            mListParent->RemoveFromLocalLayer(this);
    }
    disconnect(mNameConnection);
    // The list box holds pointers to the painters, so it is emptied before they are deleted.
    if (mChannelList)
        mChannelList->RemoveAllItems();
    DeletePainters();
    // The net object leaves the registry before the widgets it reports to go.
    cSyscallPollLocker lock;
    delete mNetObject;
    mNetObject = nullptr;
}

void cSideChainSelectPopup::DeletePainters()
{
    qDeleteAll(mPainters);
    mPainters.clear();
}

eChannelStripType cSideChainSelectPopup::StripTypeOfEntry(int index)
{
    // Entry 4 gives eMonoAuxChannelStrip, while 0, 9 and -1 all give eNoChannelStrip. The result
    // alone therefore does not tell "Self Keyed" from a bad index, and callers test the index as
    // well.
    return (index > 0 && index < kTypeEntries) ? SideChainPopupLocal::kEntryTypes[index] : eNoChannelStrip;
}

int cSideChainSelectPopup::EntryOfStripType(int type)
{
    // The search starts at 1 so that eNoChannelStrip, which fills slot 0, gives -1 and not the
    // "Self Keyed" entry. eMainChannelStrip gives 6; the FX send types are not in the table and
    // give -1.
    for (int index = 1; index < kTypeEntries; ++index)
        if (SideChainPopupLocal::kEntryTypes[index] == type)
            return index;
    return -1;
}

QRect cSideChainSelectPopup::DisplayRect()
{
    return cScreenScaling::GetScaledGeometry(220, 70, 350, 460);
}

void cSideChainSelectPopup::PopulateChannelTypeList()
{
    // Entries must be added in the order of kEntryTypes, since the list index serves directly as
    // the table index in both directions.
    mTypeList->AddItem(tr("Self Keyed"), true);
    for (int index = 1; index < kTypeEntries; ++index)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(StripTypeOfEntry(index), true), true);
    mTypeList->SetCurrentIndex(0);
}

sChannelStripKey cSideChainSelectPopup::CurrentChannelKey() const
{
    return mChannel ? mChannel->GetChannelStripKey() : sChannelStripKey(eNoChannelStrip, 0);
}

void cSideChainSelectPopup::SetChannel(cChannel* channel)
{
    // The lines on show are updated in place and not rebuilt, so the pending selection survives a
    // change of channel.
    mChannel = channel;
    if (channel)
        for (cSideChainSelectListWidgetPainter* painter : mPainters)
            painter->SetCurrentChannel(channel->GetChannelStripKey());
    NotifySourceText();
}

bool cSideChainSelectPopup::IsSelfKeyed() const
{
    if (!mChannel)
        return true;
    if (mTarget == mChannel->GetChannelStripKey())
        return true;
    // A vanished mix only reads as self keyed: mTarget keeps its key, so the source shows again
    // once the configuration has that mix back.
    return SideChainPopupLocal::IsMissingMix(mTarget);
}

void cSideChainSelectPopup::NotifySourceText()
{
    using namespace SideChainPopupLocal;
    // Dropped on every run, so that renames of a former source no longer reach this slot and those
    // of an unchanged source reach it once.
    disconnect(mNameConnection);
    QString text;
    if (IsSelfKeyed()) {
        text = QString::fromLatin1(kSelfKeyed);
    } else if (cChannel* channel = LeftOfPair(FindChannel(mTarget))) {
        bool named = false;
        text = cSideChainSelectListWidgetPainter::DescribeChannel(channel, named);
        if (named)
            mNameConnection = connect(channel, qOverload<QString>(&cChannel::NameChanged), this, &cSideChainSelectPopup::NotifySourceText);
    } else {
        // Reached when the key is neither self keyed nor known to the channel manager, so the bare
        // numbers are all there is to show.
        text = QString("Unknown: %1, %2").arg(int(mTarget.mType)).arg(int(mTarget.mNumber));
    }
    mSourceText = text;
    emit SelectedSourceText(text);
}

void cSideChainSelectPopup::ChannelTypeChanged(int Index)
{
    // The previous value is restored at the end, not simply cleared, because CancelPressed changes
    // the type list with the flag already set. In such a nested run the closing CheckDirtyStatus
    // returns at once, and CancelPressed makes the check itself when both lists agree.
    const bool wasSuppressed = mSuppressDirtyCheck;
    mSuppressDirtyCheck = true;
    // CheckDirtyStatus reads the selected painter, and the painters are about to be deleted, so
    // the signal is cut during the rebuild. It is joined again below and nowhere else, which keeps
    // a single connection however often the type changes.
    disconnect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSideChainSelectPopup::CheckDirtyStatus);
    mChannelList->RemoveAllItems();
    DeletePainters();

    QList<cChannel*> channels;
    if (Index > 0 && Index < kTypeEntries) {
        if (cChannelManager* manager = SideChainPopupLocal::Channels())
            channels = manager->GetChannels(StripTypeOfEntry(Index));
    } else if (Index != 0) {
        QZ_ERROR("Unhandled ChannelType: %d", Index);
    }
    mChannelList->setVisible(!channels.isEmpty());
    // "Self Keyed" shows neither list nor text. A type without channels, or an index out of range,
    // shows the two texts in the place of the list.
    const bool empty = channels.isEmpty() && Index != 0;
    mNoChannelsText->setVisible(empty);
    mOfThisTypeText->setVisible(empty);

    const sChannelStripKey current = CurrentChannelKey();
    QList<cAbstractListItem*> items;
    for (cChannel* channel : channels) {
        auto* painter = new cSideChainSelectListWidgetPainter(channel, current);
        mPainters.append(painter);
        items.append(painter);
    }
    if (!items.isEmpty()) {
        mChannelList->AddItems(items);
        mChannelList->update();
        // Preselecting the first channel means a change of type alone already makes a choice that
        // Apply can send. On the way through CancelPressed the selection then moves on to the
        // target.
        mChannelList->SetSelectedIndex(0);
    }

    connect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSideChainSelectPopup::CheckDirtyStatus);
    mSuppressDirtyCheck = wasSuppressed;
    CheckDirtyStatus();
}

sChannelStripKey cSideChainSelectPopup::GetSelectedChannelStripKey() const
{
    // Self keying has no key of its own and is expressed as the channel's own key. On input 3,
    // "Self Keyed" and picking input 3 from the input list therefore give the same result, while
    // eNoChannelStrip means there is nothing to apply.
    if (!mChannel)
        return sChannelStripKey(eNoChannelStrip, 0);
    const int index = mTypeList->CurrentIndex();
    if (index > 0 && index < kTypeEntries) {
        auto* painter = qobject_cast<cSideChainSelectListWidgetPainter*>(mChannelList->GetSelectedItem());
        if (mPainters.isEmpty() || !painter || !painter->GetChannel())
            return sChannelStripKey(eNoChannelStrip, 0);
        return painter->GetChannel()->GetChannelStripKey();
    }
    if (index != 0)
        QZ_ERROR("Unhandled ChannelType: %d", index);
    return mChannel->GetChannelStripKey();
}

void cSideChainSelectPopup::CheckDirtyStatus()
{
    if (mSuppressDirtyCheck)
        return;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    // With target input 5 and input 7 selected, both buttons are on; back at 5 both go off. When
    // the target is a mix that has gone, the lists stand at "Self Keyed", whose key differs from
    // mTarget: Apply is on so the user can make that the real source, and Cancel is off because
    // there is nothing to return to.
    mApplyButton->setEnabled(selected != mTarget && selected.mType != eNoChannelStrip);
    if (selected == mTarget)
        mCancelButton->setEnabled(false);
    else
        mCancelButton->setEnabled(!SideChainPopupLocal::IsMissingMix(mTarget));
}

void cSideChainSelectPopup::CancelPressed()
{
    // This also serves SetTargetChannelStripKey as the way to line up the lists, so it neither
    // closes the popup nor sends anything. The flag holds back the checks on half-changed lists.
    const bool wasSuppressed = mSuppressDirtyCheck;
    mSuppressDirtyCheck = true;
    int entry = 0;
    if (!IsSelfKeyed()) {
        entry = EntryOfStripType(mTarget.mType);
        if (entry < 0) {
            QZ_ERROR("Unhandled Channel Strip Type, %d, %d", int(mTarget.mType), int(mTarget.mNumber));
            entry = 0;
        }
    }
    // The type goes first, because its change rebuilds the painters that
    // SetAvailableChannelListToTarget searches.
    mTypeList->SetCurrentIndex(entry);
    if (entry > 0)
        SetAvailableChannelListToTarget();
    mSuppressDirtyCheck = wasSuppressed;
    CheckDirtyStatus();
}

void cSideChainSelectPopup::SetAvailableChannelListToTarget()
{
    // Matches by key; when no line has the target's key, the selection is left as it is.
    for (cSideChainSelectListWidgetPainter* painter : mPainters) {
        if (painter->GetChannel() && painter->GetChannel()->GetChannelStripKey() == mTarget) {
            mChannelList->SetSelectedItem(painter);
            return;
        }
    }
}

void cSideChainSelectPopup::ApplyPressed()
{
    if (!mChannel) {
        QZ_ERROR("no cahnnel!");
        return;
    }
    // The key is not tested here: CheckDirtyStatus keeps Apply disabled while the selection yields
    // eNoChannelStrip.
    mNetObject->SetChannel(GetSelectedChannelStripKey());
    Close();
}

void cSideChainSelectPopup::Close()
{
    if (mListParent)
        mListParent->RemoveFromLocalLayer(this);
    // Cleared before the drop-down is closed: closing it can call ChannelTypeListClosed, which
    // would otherwise connect the channel list of a popup no longer on show.
    mDisplaying = false;
    mTypeList->CloseListBox();
    mChannelList->PublicRequestDisconnection();
}

void cSideChainSelectPopup::SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey)
{
    sChannelStripKey key = TargetChannelStripKey;
    // Input keys are folded to the left side of their pair so that mTarget compares equal to that
    // channel's key in the list. A key whose channel is not found is kept as it came.
    if (key.mType == eInputChannelStrip)
        if (cChannel* left = SideChainPopupLocal::LeftOfPair(SideChainPopupLocal::FindChannel(key)))
            key = left->GetChannelStripKey();
    mTarget = key;
    CancelPressed();
    NotifySourceText();
}

void cSideChainSelectPopup::InputConfigurationChanged()
{
    // Pairing may have changed under an unchanged key. If input 6 is the target and is now the
    // right side of a pair with 5, passing it through again makes 5 the target.
    SetTargetChannelStripKey(mTarget);
}

void cSideChainSelectPopup::MixerConfigurationChanged()
{
    // The key stays the same, but its mix may have gone or come back, which changes what the
    // lists, the buttons and the source text show.
    SetTargetChannelStripKey(mTarget);
}

void cSideChainSelectPopup::Display()
{
    if (mListParent)
        mListParent->AddToLocalLayer(this, DisplayRect(), eUILayer(kLayer), true);
    mDisplaying = true;
}

void cSideChainSelectPopup::ExternalCloseRequest(QPoint Pos)
{
    // Pos has to be in the same scaled coordinates as DisplayRect. A press outside closes the
    // popup and the pending choice is not sent.
    if (DisplayRect().contains(Pos))
        return;
    Close();
}

void cSideChainSelectPopup::ChannelTypeListClosed(bool Visible)
{
    if (Visible)
        return;
    // The external controls get the channel list only while the popup is up, a list is shown and
    // the pending choice differs from the target. isHidden() asks for the list's own flag, so a
    // hidden ancestor does not count.
    if (mDisplaying && mApplyButton->isEnabled() && !mChannelList->isHidden())
        mChannelList->PublicRequestConnection();
    else
        mChannelList->PublicRequestDisconnection();
}
