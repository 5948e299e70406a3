#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/NetObjectNameText.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

void Ui_cChannelSelectForm::setupUi(QWidget* form)
{
    const auto& fonts = *cTouchScreenFontManager::Instance();
    form->resize(478, 85);
    mChannelTypeComponent = new cLabeledComponent(form);
    mChannelTypeComponent->setObjectName("mChannelTypeComponent");
    mChannelTypeComponent->setGeometry(0, 0, 190, 57);
    mChannelTypeLabel = new cTextDisplay(QString(), fonts.mLabelStyle, mChannelTypeComponent);
    mChannelTypeLabel->setObjectName("mChannelTypeLabel");
    mChannelTypeSelect = new cListSelectionWidget(mChannelTypeComponent);
    mChannelTypeSelect->setObjectName("mChannelTypeSelect");
    mChannelTypeSelect->setFixedSize(190, 35);
    mChannelTypeComponent->Init(mChannelTypeLabel, mChannelTypeSelect, 2, LABEL_ABOVE);

    mLCDColourPanel = new cStyledPanel(form);
    mLCDColourPanel->setObjectName("mLCDColourPanel");
    mLCDColourPanel->setGeometry(330, 25, 120, 30);
    mLCDColourPanel->SetStyle("GREY_INNER_SUB_PANEL");
    mChannelNameLabel = new cTextDisplay(QString(), fonts.mTextEntryStyle, mLCDColourPanel);
    mChannelNameLabel->setObjectName("mChannelNameLabel");
    mChannelNameLabel->setGeometry(0, 0, 120, 30);
    mChannelNameLabel->SetAlignment(Qt::AlignCenter);

    mChannelNumberCompenent = new cLabeledComponent(form);
    mChannelNumberCompenent->setObjectName("mChannelNumberCompenent");
    mChannelNumberCompenent->setGeometry(200, 0, 120, 85);
    mChannelNumberEdit = new cValueWidget(mChannelNumberCompenent);
    mChannelNumberEdit->setObjectName("mChannelNumberEdit");
    // The number box shares the list's style: light digits on its dark face.
    mChannelNumberEdit->Init(fonts.mListStyle, cValueWidget::DISPLAY_STYLE_NORMAL);
    mChannelNumberEdit->setFixedSize(80, 40);
    mChannelNumberCompenent->Init(QCoreApplication::translate("cUICommonTr", "Channel Number"), fonts.mLabelStyle,
                                  mChannelNumberEdit, 2, LABEL_ABOVE);

    mValidImage = new cImageWidget(form);
    mValidImage->setObjectName("mValidImage");
    mValidImage->setGeometry(460, 31, 18, 18);
    mValidImage->SetIcon("CROSS");
}

cChannelSelectForm::cChannelSelectForm(cFormBase* form, const QString& name, QWidget* parent)
    : QWidget(parent), mUi(new Ui_cChannelSelectForm)
{
    setObjectName(name);
    mUi->setupUi(this);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    {
        cSyscallPollLocker lock;
        mTypeDriver = new cListboxControlDriverWrapper(
            mUi->mChannelTypeSelect->GetUserControl(), NetObjectNameText(name, " Channel Select Driver").constData(),
            holder->GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_DRIVER);
        mNumberDriver = new cUserControlDataRepresenter(
            mUi->mChannelNumberEdit, NetObjectNameText(name, " Channel Number Driver").constData(),
            cProjectUIUtility::GetRepresentedData(eInputChannelStrip), holder->GetExternalControllerManager(),
            cUserControl::LINEAR_DELTA, false, mUi->mChannelNumberEdit->GetTextDisplay());
    }
    const auto& fonts = *cTouchScreenFontManager::Instance();
    mUi->mChannelTypeSelect->Init(form, form, fonts.mListStyle, fonts.mListSelectedStyle, fonts.mListStyle,
                                  fonts.mListStyle);
    connect(mUi->mChannelTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cChannelSelectForm::ChannelTypeChanged);
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cChannelSelectForm::ChannelNumberChanged);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cChannelSelectForm::MixerConfigurationChanged);
}

cChannelSelectForm::~cChannelSelectForm()
{
    StopListeningToNameAndColourChanges();
    delete mUi;
}

void cChannelSelectForm::NameChanged(sChannelStripKey key, QString name)
{
    if (key != mListenedKey)
        QZ_ERROR("Linked to unknown Channel Strip Key");
    mUi->mChannelNameLabel->SetText(name);
}

void cChannelSelectForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (key != mListenedKey)
        QZ_ERROR("Linked to unknown Channel Strip Key");
    mUi->mLCDColourPanel->SetForeground(cProjectUIUtility::GetQColour(colour));
}

bool cChannelSelectForm::ReplaceChannelTypes(const sChannelTypes& types)
{
    QList<eChannelStripType> offered;
    for (UWORD i = 0; types.mTypes && i < types.mCount; ++i)
        offered.append(types.mTypes[i]);
    if (offered == mChannelTypes)
        return false;
    StopListeningToNameAndColourChanges();
    mChannelTypes = offered;
    // The new entries must not run the type change before the list is complete.
    const QSignalBlocker block(mUi->mChannelTypeSelect);
    mUi->mChannelTypeSelect->RemoveAndDeleteAllItems();
    for (eChannelStripType type : mChannelTypes)
        mUi->mChannelTypeSelect->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), true);
    return true;
}

void cChannelSelectForm::SetChannelTypes(const sChannelTypes& types, const QString& caption)
{
    if (!ReplaceChannelTypes(types))
        return;
    SelectTypeEntry(0);
    mUi->mChannelTypeLabel->SetText(caption);
    mUi->mChannelTypeSelect->setEnabled(true);
}

void cChannelSelectForm::SetChannelType(eChannelStripType type, const QString& caption, bool lockType)
{
    sChannelTypes types;
    types.mTypes = &type;
    types.mCount = 1;
    SetChannelTypes(types, caption);
    mUi->mChannelTypeSelect->setEnabled(!lockType);
}

void cChannelSelectForm::ChannelTypeChanged(int index)
{
    if (mChannelTypes.isEmpty() || index < 0 || index >= mChannelTypes.size())
        return;
    StopListeningToNameAndColourChanges();
    mChannelStripKey.mType = mChannelTypes.at(index);
    mNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(mChannelStripKey.mType));
    emit SelectedTypeChanged(mChannelStripKey.mType);
    emit FormControlsChanged();
}

void cChannelSelectForm::ChannelNumberChanged()
{
    const UWORD number = mNumberDriver->GetSelectedData();
    StopListeningToNameAndColourChanges();
    mChannelStripKey.mNumber = ChosenNumber(number);
    emit SelectedChannelStripKeyChanged(mChannelStripKey);
    ShowKey();
    const bool valid = IsSelectionValid();
    mUi->mValidImage->setVisible(!valid);
    emit SelectionValidityChanged(valid);
    emit FormControlsChanged();
}

void cChannelSelectForm::ShowKey()
{
    if (mChannelStripKey.mType == eDCAChannelStrip && mChannelStripKey.mNumber > 23) {
        mUi->mChannelNameLabel->SetText(tr("Mute Group %1").arg(mChannelStripKey.mNumber - 23));
        mUi->mLCDColourPanel->SetForeground(QColor(0, 0, 0, 255));
        return;
    }
    ListenToNameAndColourChanges();
    cUINameColourManager* names = cUIManagerHolder::Instance()->GetUINameColourManager();
    if (!names)
        return;
    const sChannelStripKey shown = PairEntry(mChannelStripKey);
    mUi->mChannelNameLabel->SetText(names->GetName(shown));
    mUi->mLCDColourPanel->SetForeground(cProjectUIUtility::GetQColour(names->GetLCDBacklightColour(shown)));
}

// A stereo input pair is one entry of the input numbers, under its left-hand
// side. A key may still name the right-hand side (a soft key stored before
// the two inputs were paired), which acts on the pair: the box shows it as the
// pair, with the pair's name.
sChannelStripKey cChannelSelectForm::PairEntry(sChannelStripKey key)
{
    if (key.mType != eInputChannelStrip || !cUIManagerHolder::HasInstance())
        return key;
    return cUIManagerHolder::Instance()->SelectableKey(key);
}

// The number box reports the pair's entry while it shows a right-hand side
// asked for: that is the same channel, so the key keeps the side it was given
// (the page holding it does not read as changed, and Apply does not move it)
// until the user turns the box to another entry.
UBYTE cChannelSelectForm::ChosenNumber(UWORD reported) const
{
    const sChannelStripKey entry(mChannelStripKey.mType, UBYTE(reported));
    const bool sameChannel = mChannelStripKey.mNumber != reported && PairEntry(mChannelStripKey) == entry;
    return sameChannel ? mChannelStripKey.mNumber : UBYTE(reported);
}

void cChannelSelectForm::SelectNumber(UBYTE number)
{
    const UBYTE entry = PairEntry(sChannelStripKey(mChannelStripKey.mType, number)).mNumber;
    if (!mNumberDriver->IsDataRepresentedWithinBounds(entry)) {
        QZ_ERROR("Channel type number %d not available in current data selection", int(number));
        return;
    }
    mNumberDriver->SetSelectedData(entry);
    TakeNumberAtOnce(number);
}

void cChannelSelectForm::TakeNumberAtOnce(UBYTE number)
{
    // The number box's value comes back from its control on a later poll,
    // and only then does the box's change set the key. Until then the key
    // already holds the number asked for, as it holds a new type at once: a
    // handler reading the key in between (the soft key page keeps its send
    // picker's key across a change of the receive type, which a reset of all
    // its pickers makes) would otherwise bring the old number back. The
    // name and colour of the old key are let go first: they are listened to
    // by the key. A value the box took at once has set the key already.
    if (mChannelStripKey.mNumber == number)
        return;
    StopListeningToNameAndColourChanges();
    mChannelStripKey.mNumber = number;
}

void cChannelSelectForm::SetSelectedChannelStripKey(sChannelStripKey key)
{
    const int index = mChannelTypes.indexOf(key.mType);
    if (index < 0) {
        QZ_ERROR("Channel type %d not available in current selection", int(key.mType));
        return;
    }
    SelectTypeEntry(index);
    SelectNumber(key.mNumber);
}

void cChannelSelectForm::SelectTypeEntry(int index)
{
    {
        // The type change runs once, below, whether or not the entry moved.
        const QSignalBlocker block(mUi->mChannelTypeSelect);
        mUi->mChannelTypeSelect->SetCurrentIndex(index);
    }
    ChannelTypeChanged(index);
}

void cChannelSelectForm::Reset()
{
    SelectTypeEntry(0);
    mNumberDriver->SetSelectedData(0);
    TakeNumberAtOnce(0);
    mUi->mChannelTypeSelect->setEnabled(true);
}

bool cChannelSelectForm::IsSelectionValid() const
{
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mChannelStripKey);
}

bool cChannelSelectForm::HasChannelStripType(eChannelStripType type) const
{
    return mChannelTypes.contains(type);
}

void cChannelSelectForm::DisableChannelNumberBox(bool disable)
{
    mUi->mChannelNumberCompenent->setEnabled(!disable);
}

void cChannelSelectForm::ListenToNameAndColourChanges()
{
    cUINameColourManager* names = cUIManagerHolder::Instance()->GetUINameColourManager();
    if (!names || mListening)
        return;
    mListenedKey = PairEntry(mChannelStripKey);
    names->ListenToNameChanges(this, mListenedKey);
    names->ListenToColourChanged(this, mListenedKey);
    mListening = true;
}

void cChannelSelectForm::StopListeningToNameAndColourChanges()
{
    if (!mListening)
        return;
    if (cUINameColourManager* names = cUIManagerHolder::Instance()->GetUINameColourManager()) {
        names->StopListeningToNameChanges(this, mListenedKey);
        names->StopListeningToColourChanged(this, mListenedKey);
    }
    mListening = false;
}

void cChannelSelectForm::MixerConfigurationChanged()
{
    const UWORD number = mNumberDriver->GetSelectedData();
    const eChannelStripType type = mChannelStripKey.mType;
    ChannelTypeChanged(mUi->mChannelTypeSelect->CurrentIndex());
    // A number the type's set holds but the new configuration lacks is gone
    // too: the box stays on the set's first entry.
    if (mNumberDriver->IsDataRepresentedWithinBounds(number) &&
        cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(type, UBYTE(number))))
        mNumberDriver->SetSelectedData(number);
}
