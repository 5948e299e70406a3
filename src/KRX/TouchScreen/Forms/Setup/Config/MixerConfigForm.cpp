/*
 * Lets the user edit the mix rack's channel configuration and applies it in a sequence of steps.
 * The rack's current settings are loaded into the fields, and a change in a field rebuilds
 * mEdited, recounts what remains and decides whether Apply and Cancel are available. After
 * confirmation a state machine stores the current settings, sends mEdited, waits for the rack's
 * configuration to change and recalls the stored settings. Each step begins when the signal
 * answering the previous one arrives, and a timer ends a wait that lasts too long. The page
 * follows the system busy state too, and a confirmed apply waits until the system is free.
 */
#include "KRX/TouchScreen/Forms/Setup/Config/MixerConfigForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Config/ConfigApplyServices.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

// One row per eField: name, minimum, maximum and whether the field counts mono channels. Mono
// fields hold half the channel count, so Group Mono's maximum of 32 stands for 64 channels. The
// order must match the tables in GetFieldWidget and InitialiseComponents, because all three are
// indexed by the same field number.
const cMixerConfigForm::sFieldRow cMixerConfigForm::kFieldRows[NUMBER_OF_FIELDS] = {
    {"Group Mono", 0, 32, true},   {"Group Stereo", 0, 32, false}, {"Fx Mono", 0, 8, true},
    {"Fx Stereo", 0, 16, false},   {"Aux Mono", 0, 32, true},      {"Aux Stereo", 0, 32, false},
    {"Matrix Mono", 0, 32, true},  {"Matrix Stereo", 0, 32, false}, {"PAFL", 1, 10, false},
};

namespace {

// The position of an entry is its main mix mode number, so reordering the texts would change what
// a selection means. The macro just marks the texts for translation; tr() looks them up when
// CreateUI fills the list.
const char* const kMixerConfigMainsEntries[] = {
    QT_TRANSLATE_NOOP("cMixerConfigForm", "None"),  QT_TRANSLATE_NOOP("cMixerConfigForm", "LR"),
    QT_TRANSLATE_NOOP("cMixerConfigForm", "LR+Msum"), QT_TRANSLATE_NOOP("cMixerConfigForm", "LR+M"),
    QT_TRANSLATE_NOOP("cMixerConfigForm", "L C R"), QT_TRANSLATE_NOOP("cMixerConfigForm", "5.1 Surround"),
};
// Upper bound for each check of a mode number. A new mode needs an entry text and a channel cost
// as well, at the same index in both tables.
constexpr int kMixerConfigModes = 6;
// The mix channels each main mix mode occupies, whatever of them is active.
constexpr int kMixerConfigMainCost[kMixerConfigModes] = {0, 2, 4, 4, 4, 6};

QString MixerConfigChannelType(const char* text) { return QCoreApplication::translate("Channel Types", text); }

cTextDisplay* MixerConfigLabel(QWidget* parent, const char* name, QRect geometry)
{
    auto* label = new cTextDisplay(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

cValueWidget* MixerConfigField(QWidget* parent, const char* name, int x, int y)
{
    auto* field = new cValueWidget(parent);
    field->setObjectName(name);
    field->setGeometry(x, y, 70, 40);
    field->setMaximumWidth(70);
    return field;
}

// Milliseconds since the first call, which starts the timer. Just the difference between two
// readings is meaningful, and that is all the task timeout uses. An elapsed timer is used rather
// than the time of day, so setting the system clock does not disturb the timeout.
qint64 MixerConfigSteadyClock()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

} // namespace

// Creates the widgets at their unscaled design positions and names them. Texts, styles, value
// ranges and connections come later in CreateUI, so this has to run first. The widgets are
// children of the form or of its panels, so Qt deletes them together with the form.
void Ui_cMixerConfigForm::setupUi(QWidget* form)
{
    // A name that was set on the form beforehand is kept.
    if (form->objectName().isEmpty())
        form->setObjectName("cMixerConfigForm");
    form->resize(788, 510);
    mSetConfigPanel = new cStyledPanel(form);
    mSetConfigPanel->setObjectName("mSetConfigPanel");
    mSetConfigPanel->setGeometry(7, 7, 561, 488);
    mMonoLabel = MixerConfigLabel(mSetConfigPanel, "mMonoLabel", QRect(112, 40, 70, 30));
    mStereoLabel = MixerConfigLabel(mSetConfigPanel, "mStereoLabel", QRect(192, 40, 70, 30));
    mGroupLabel = MixerConfigLabel(mSetConfigPanel, "mGroupLabel", QRect(-8, 80, 100, 40));
    mFXLabel = MixerConfigLabel(mSetConfigPanel, "mFXLabel", QRect(-8, 135, 100, 40));
    mAuxLabel = MixerConfigLabel(mSetConfigPanel, "mAuxLabel", QRect(-8, 190, 100, 40));
    mMatrixLabel = MixerConfigLabel(mSetConfigPanel, "mMatrixLabel", QRect(-8, 245, 100, 40));
    mPAFLLabel = MixerConfigLabel(mSetConfigPanel, "mPAFLLabel", QRect(-8, 300, 100, 40));
    mMainLabel = MixerConfigLabel(mSetConfigPanel, "mMainLabel", QRect(-8, 355, 100, 40));
    mGroupMonoValue = MixerConfigField(mSetConfigPanel, "mGroupMonoValue", 112, 80);
    mGroupStereoValue = MixerConfigField(mSetConfigPanel, "mGroupStereoValue", 192, 80);
    mFXMonoValue = MixerConfigField(mSetConfigPanel, "mFXMonoValue", 112, 135);
    mFXStereoValue = MixerConfigField(mSetConfigPanel, "mFXStereoValue", 192, 135);
    mAuxMonoValue = MixerConfigField(mSetConfigPanel, "mAuxMonoValue", 112, 190);
    mAuxStereoValue = MixerConfigField(mSetConfigPanel, "mAuxStereoValue", 192, 190);
    mMatrixMonoValue = MixerConfigField(mSetConfigPanel, "mMatrixMonoValue", 112, 245);
    mMatrixStereoValue = MixerConfigField(mSetConfigPanel, "mMatrixStereoValue", 192, 245);
    mPAFLStereoValue = MixerConfigField(mSetConfigPanel, "mPAFLStereoValue", 192, 300);
    mMainsSelect = new cListSelectionWidget(mSetConfigPanel);
    mMainsSelect->setObjectName("mMainsSelect");
    mMainsSelect->setGeometry(112, 355, 150, 40);

    // The panel places its children by fixed coordinates, so this plain container is what gives
    // the channel strip part a layout of its own.
    widget = new QWidget(mSetConfigPanel);
    widget->setObjectName("widget");
    widget->setGeometry(280, 40, 262, 392);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mMainChannelStripsLabel = new cTextDisplay(widget);
    mMainChannelStripsLabel->setObjectName("mMainChannelStripsLabel");
    mMainChannelStripsLabel->setMinimumSize(120, 30);
    verticalLayout->addWidget(mMainChannelStripsLabel);
    // Created without a parent: addLayout() below hands it to verticalLayout, which then owns it.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(30);
    // This expanding spacer and its twin after the second button share the spare width, which
    // keeps the two buttons centred.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mLRChannelsGanged = new cSwitchWidget(widget);
    mLRChannelsGanged->setObjectName("mLRChannelsGanged");
    mLRChannelsGanged->setMinimumSize(98, 202);
    horizontalLayout->addWidget(mLRChannelsGanged);
    mLRChannelsIndividual = new cSwitchWidget(widget);
    mLRChannelsIndividual->setObjectName("mLRChannelsIndividual");
    mLRChannelsIndividual->setMinimumSize(98, 202);
    horizontalLayout->addWidget(mLRChannelsIndividual);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);
    // Takes up the spare height, so the label and the buttons stay at the top of the container.
    verticalLayout->addItem(new QSpacerItem(20, 98, QSizePolicy::Minimum, QSizePolicy::Expanding));

    mApplyButton = new cSwitchWidget(mSetConfigPanel);
    mApplyButton->setObjectName("mApplyButton");
    mApplyButton->setGeometry(172, 426, 100, 30);
    mApplyButton->setFixedHeight(30);
    mResetButton = new cSwitchWidget(mSetConfigPanel);
    mResetButton->setObjectName("mResetButton");
    mResetButton->setGeometry(288, 426, 100, 30);
    mResetButton->setFixedHeight(30);

    mDisplayConfigPanel = new cStyledPanel(form);
    mDisplayConfigPanel->setObjectName("mDisplayConfigPanel");
    mDisplayConfigPanel->setGeometry(574, 7, 189, 488);
    verticalLayout_2 = new QVBoxLayout(mDisplayConfigPanel);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(10);
    verticalLayout_2->setContentsMargins(10, 20, 10, 20);
    // Builds one block of the right-hand panel: a caption above a row holding the number and its
    // warning image. The new widgets are handed back through the pointer arguments, so the same
    // code can fill both the mixes and the FX members of the Ui class.
    auto remainingBlock = [&](const char* label, const char* field, const char* image, cTextDisplay** labelOut,
                              cTextDisplay** fieldOut, cImageWidget** imageOut) {
        auto* block = new QVBoxLayout();
        block->setContentsMargins(6, 6, 6, 6);
        *labelOut = new cTextDisplay(mDisplayConfigPanel);
        (*labelOut)->setObjectName(label);
        block->addWidget(*labelOut);
        auto* row = new QHBoxLayout();
        row->setSpacing(15);
        *fieldOut = new cTextDisplay(mDisplayConfigPanel);
        (*fieldOut)->setObjectName(field);
        (*fieldOut)->setMinimumHeight(30);
        row->addWidget(*fieldOut);
        *imageOut = new cImageWidget(mDisplayConfigPanel);
        (*imageOut)->setObjectName(image);
        (*imageOut)->setMinimumSize(30, 30);
        row->addWidget(*imageOut);
        block->addLayout(row);
        verticalLayout_2->addLayout(block);
    };
    // Equal stretches before, between and after the two blocks spread them evenly over the panel's
    // height.
    verticalLayout_2->addStretch();
    remainingBlock("mMixesRemainingLabel", "mMixesRemainingField", "mMixesRemainingImage", &mMixesRemainingLabel,
                   &mMixesRemainingField, &mMixesRemainingImage);
    verticalLayout_2->addStretch();
    remainingBlock("mFXRemainingLabel", "mFXRemainingField", "mFXRemainingImage", &mFXRemainingLabel,
                   &mFXRemainingField, &mFXRemainingImage);
    verticalLayout_2->addStretch();
}

// The services object is made in the body because it is given this form, whose base must be
// constructed first. It has to exist before Build(), which connects to its signal and, through
// validation, asks it for the busy state. Without a UI manager the scene client passed on is null.
cMixerConfigForm::cMixerConfigForm(QWidget* parent, cSystemBusyStatusClient* busy)
    : cFormBase(parent), mUi(new Ui_cMixerConfigForm), mServices(nullptr)
{
    cSceneManagerIntermediateClient* scenes =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient() : nullptr;
    mServices = new cConfigApplySystemServices(busy, scenes, this);
    Build();
}

// Runs the form on services supplied by the caller. The pointer must not be null, since Build()
// and the validation use it unchecked, and the destructor does not delete it.
cMixerConfigForm::cMixerConfigForm(QWidget* parent, cConfigApplyServices* services)
    : cFormBase(parent), mUi(new Ui_cMixerConfigForm), mServices(services)
{
    Build();
}

// Deletes just the struct of pointers; the widgets it points to are children of the form and go
// with the QWidget base afterwards.
cMixerConfigForm::~cMixerConfigForm() { delete mUi; }

// Shared by both constructors, and the order matters: setupUi() creates the widgets, CreateUI()
// gives them their drivers and connections, and InitialiseComponents() comes last because it posts
// values into those drivers and ends in a validation that reads the controls.
void cMixerConfigForm::Build()
{
    SetHelpTag("MixerConfig");
    mClock = MixerConfigSteadyClock;
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    CreateUI();
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
                &cMixerConfigForm::MixerConfigurationChanged);
    connect(mServices, &cConfigApplyServices::SystemBusyChanged, this, &cMixerConfigForm::SystemBusyNotification);
    InitialiseComponents();
}

// Maps a field number to its widget, in the same order as kFieldRows. A number outside the range
// gives null.
cValueWidget* cMixerConfigForm::GetFieldWidget(eField field) const
{
    cValueWidget* const widgets[NUMBER_OF_FIELDS] = {
        mUi->mGroupMonoValue, mUi->mGroupStereoValue, mUi->mFXMonoValue,       mUi->mFXStereoValue,
        mUi->mAuxMonoValue,   mUi->mAuxStereoValue,   mUi->mMatrixMonoValue,   mUi->mMatrixStereoValue,
        mUi->mPAFLStereoValue};
    return field >= 0 && field < NUMBER_OF_FIELDS ? widgets[field] : nullptr;
}

// Gives the widgets from setupUi() their styles, texts, value drivers and connections, then makes
// the popups and the timeout timer. Without a UI manager there is no external controller manager,
// and the drivers receive null for it.
void cMixerConfigForm::CreateUI()
{
    const cTouchScreenFontManager& fonts = *cTouchScreenFontManager::Instance();
    cExternalControllerManagerBase* controllers =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    setStyleSheet("color: white; font: 13pt \"Swis721 BlkCn BT\";");
    mUi->mSetConfigPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mDisplayConfigPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");

    struct sLabel {
        cTextDisplay* mDisplay;
        QString mText;
        Qt::Alignment mAlignment;
    };
    const Qt::Alignment rowLabel = Qt::AlignRight | Qt::AlignVCenter;
    // The last two displays start empty; SetNumberOfRemainingMixes() writes their numbers at the
    // first validation.
    const sLabel labels[] = {
        {mUi->mMonoLabel, MixerConfigChannelType("Mono"), Qt::AlignCenter},
        {mUi->mStereoLabel, MixerConfigChannelType("Stereo"), Qt::AlignCenter},
        {mUi->mGroupLabel, MixerConfigChannelType("Group"), rowLabel},
        {mUi->mFXLabel, QCoreApplication::translate("cUICommonTr", "FX"), rowLabel},
        {mUi->mAuxLabel, MixerConfigChannelType("Aux"), rowLabel},
        {mUi->mMatrixLabel, MixerConfigChannelType("Matrix"), rowLabel},
        {mUi->mPAFLLabel, tr("PAFL"), rowLabel},
        {mUi->mMainLabel, MixerConfigChannelType("Main"), rowLabel},
        {mUi->mMainChannelStripsLabel, QCoreApplication::translate("cUICommonTr", "Main Channel Strips"),
         Qt::AlignCenter},
        {mUi->mMixesRemainingLabel, tr("Mixes Remaining"), Qt::AlignCenter},
        {mUi->mFXRemainingLabel, tr("FX Remaining"), Qt::AlignCenter},
        {mUi->mMixesRemainingField, QString(), Qt::AlignCenter},
        {mUi->mFXRemainingField, QString(), Qt::AlignCenter},
    };
    for (const sLabel& label : labels) {
        label.mDisplay->SetFontStyle(fonts.mLabelStyle);
        label.mDisplay->SetAlignment(label.mAlignment);
        label.mDisplay->SetText(label.mText);
    }

    // Each field gets a driver limited to its row's range, with a name such as "Mixer Config Form
    // Group Mono Field". Mono rows use the doubled format because their value is half the channel
    // count: 12 in the field means 24 channels.
    for (int i = 0; i < NUMBER_OF_FIELDS; ++i) {
        const sFieldRow& row = kFieldRows[i];
        cValueWidget* field = GetFieldWidget(eField(i));
        field->Init(fonts.mListStyle, cValueWidget::DISPLAY_STYLE_NORMAL);
        field->setMaximumWidth(70);
        const QByteArray name = QString("Mixer Config Form %1 Field").arg(row.mName).toLatin1();
        mFieldDrivers[i] = new cUserControlDriverWrapper(row.mMono ? &FORMAT_DOUBLED_VALUE : &FORMAT_NO_UNITS, field,
                                                         name.constData(), row.mMinimum, row.mMaximum, false,
                                                         controllers, cUserControl::eContinuousControllerType(0));
        field->ConnectToValueInterpreter(mFieldDrivers[i]->GetValueInterpreter());
        // Leads to a full validation whenever a value changes, whether the user stepped it or
        // InitialiseComponents() posted it.
        connect(mFieldDrivers[i]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cMixerConfigForm::FieldChanged);
    }

    cListSelectionWidget* mains = mUi->mMainsSelect;
    mains->Init(this, this, fonts.mListStyle, fonts.mListSelectedStyle, fonts.mListStyle,
                fonts.mListPopupStyle);
    AddListSelectionWidget(mains);
    mains->setFixedHeight(35);
    if (mains->GetPopup())
        mains->GetPopup()->SetHelpTag("MainModeSelect");
    // Added in table order, so the list index can be used directly as the mode number.
    for (const char* entry : kMixerConfigMainsEntries)
        mains->AddItem(tr(entry), true);
    mMainsDriver = new cListboxControlDriverWrapper(mains->GetUserControl(), "MixerConfig Mains Combo", controllers,
                                                    cListboxControlDriverWrapper::SWITCH_DRIVER);
    // Connected after the list is filled, so that an index change while filling cannot start a
    // validation before mStripsContainer, which the validation reads, has been created.
    connect(mains, &cListSelectionWidget::CurrentIndexChanged, this, &cMixerConfigForm::FieldChanged);

    mUi->mLRChannelsGanged->SetStyle("MAIN_LR_GANGED_BUTTON");
    mUi->mLRChannelsIndividual->SetStyle("MAIN_LR_INDIVIDUAL_BUTTON");
    mStripsContainer = new cRadioButtonContainer(this);
    // The order of adding sets the indices: ganged is 0 and individual is 1.
    // InitialiseComponents() and ValidateConfiguration() both rely on this when they convert to
    // and from mMainLRStereo.
    mStripsContainer->AddButton(mUi->mLRChannelsGanged);
    mStripsContainer->AddButton(mUi->mLRChannelsIndividual);
    connect(mStripsContainer, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cMixerConfigForm::FieldChanged);

    ApplySwitchStyleByName(mUi->mApplyButton, "MOMENTARY_GREEN");
    ApplySwitchStyleByName(mUi->mResetButton, "MOMENTARY_RED");
    mUi->mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    mUi->mResetButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cMixerConfigForm::ApplyButtonClicked);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cMixerConfigForm::CancelButtonClicked);
    // The crosses are warnings: they are shown just while the number beside them is negative.
    mUi->mMixesRemainingImage->SetIcon("CROSS");
    mUi->mFXRemainingImage->SetIcon("CROSS");

    cScreenScaling::ScaleWidgetUIChildren(this);

    // The answer to this question arrives in ActionPopupResult(), which compares the source with
    // this pointer.
    mConfirmationPopup = new cPopupMessage(this, tr("Mixer Reconfiguration"),
                                           tr("Apply selected mix configuration.\nContinue?"), POPUP_BUTTONS_YES_NO,
                                           MESSAGE_ICON_QUESTION, true, true);
    mConfirmationPopup->SetSelfClosing(true);
    // Has no buttons, so the user cannot dismiss it. It is closed by the finishing step of
    // DoMixerConfigTask() or by CheckTaskTimeout(), and any new way of ending the task must close
    // it too.
    mWaitPopup = new cPopupMessage(this, tr("Applying Config"),
                                   QCoreApplication::translate("Common Popup Messages", "Please wait..."),
                                   POPUP_BUTTONS_NONE, MESSAGE_ICON_INFORMATION, true, true);
    mPermissionBlocking = new cPermissionBlockingWidget(this, eUP_Configuration);

    // Started by EnterTaskState() rather than here. It looks once a second, so a wait can run
    // about a second past the limit before it is given up.
    mTaskTimer = new QTimer(this);
    mTaskTimer->setInterval(1000);
    connect(mTaskTimer, &QTimer::timeout, this, &cMixerConfigForm::CheckTaskTimeout);
}

// The raw value of the field, which for mono fields is half the channel count. A field without a
// driver reads as 0.
UWORD cMixerConfigForm::FieldValue(eField field) const
{
    return mFieldDrivers[field] ? mFieldDrivers[field]->GetValueInterpreter()->GetCurrentValue() : 0;
}

// Loads the rack's active configuration into the controls and so discards any edits. Without a
// rack it returns at once, leaving the controls and buttons as they are.
void cMixerConfigForm::InitialiseComponents()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (!rack)
        return;
    const sMixerConfigurationSettings& current = rack->GetMixerConfiguration();
    // Listed in eField order, matching kFieldRows, because the loop below uses one index for both.
    const UBYTE stored[NUMBER_OF_FIELDS] = {
        current.mNumberOfMonoGroups,   current.mNumberOfStereoGroups, current.mNumberOfMonoFXSends,
        current.mNumberOfStereoFXSends, current.mNumberOfMonoAuxes,   current.mNumberOfStereoAuxes,
        current.mNumberOfMonoMatrices, current.mNumberOfStereoMatrices, current.mNumberOfPAFLs};
    // Mono counts are halved on the way in and doubled again by ValidateConfiguration(): 24 stored
    // mono groups are posted as 12 and read back as 24.
    for (int i = 0; i < NUMBER_OF_FIELDS; ++i)
        mFieldDrivers[i]->PostContinuousControllerValue(kFieldRows[i].mMono ? stored[i] / 2 : stored[i]);
    SetMainsSelectSelectedItem(eMainMixMode(current.mMainMixMode));
    // Just the lowest bit is tested: set selects the ganged button, index 0, and clear selects the
    // individual one, index 1.
    mStripsContainer->SetSelectedButtonIndex((UBYTE(current.mMainLRStereo) & 1) ? 0 : 1);
    // Earlier validations may have seen a mixture of old and new values while the controls were
    // being loaded. This one sees them all, and it also runs when no control changed and no signal
    // was sent.
    ValidateConfiguration();
}

// An unknown mode is logged and the present selection stays.
void cMixerConfigForm::SetMainsSelectSelectedItem(eMainMixMode mode)
{
    if (int(mode) < 0 || int(mode) >= kMixerConfigModes) {
        QZ_ERROR("MainsCombo attempt to set item out of range");
        return;
    }
    mUi->mMainsSelect->SetCurrentIndex(int(mode));
}

// The selected index as a mode. Having no selection is a normal state and counts as None without
// an error; another index outside the table is logged and also gives None.
eMainMixMode cMixerConfigForm::GetMainsSelectSelectedItem()
{
    const int index = mUi->mMainsSelect->CurrentIndex();
    // Nothing is selected until the mix rack's configuration first arrives.
    if (index == -1)
        return eMainMixNone;
    if (index < 0 || index >= kMixerConfigModes) {
        QZ_ERROR("MainsCombo does not exist or selected item is not a valid mix mode");
        return eMainMixNone;
    }
    return eMainMixMode(index);
}

// Counts the mix channels a configuration needs. Mono members already hold channel counts, while
// each stereo mix and each PAFL takes two. With 24 mono groups, 8 stereo auxes, one PAFL and LR
// mains the sum is 24 + 2 + 2 * (8 + 1) = 44. A mode outside the cost table adds nothing.
int cMixerConfigForm::MixChannelsUsed(const sMixerConfigurationSettings& s)
{
    const int mode = s.mMainMixMode < kMixerConfigModes ? kMixerConfigMainCost[s.mMainMixMode] : 0;
    return s.mNumberOfMonoGroups + s.mNumberOfMonoFXSends + s.mNumberOfMonoAuxes + s.mNumberOfMonoMatrices + mode +
           2 * (s.mNumberOfStereoGroups + s.mNumberOfStereoFXSends + s.mNumberOfStereoAuxes +
                s.mNumberOfStereoMatrices + s.mNumberOfPAFLs);
}

// A send takes one unit whether mono or stereo, unlike in MixChannelsUsed(). With 4 mono and 6
// stereo sends this gives 10 units, while the same sends take 4 + 12 = 16 mix channels.
int cMixerConfigForm::FXUnitsUsed(const sMixerConfigurationSettings& s)
{
    return s.mNumberOfMonoFXSends + s.mNumberOfStereoFXSends;
}

// Takes no arguments, so signals carrying different ones can all be connected to it.
void cMixerConfigForm::FieldChanged() { ValidateConfiguration(); }

void cMixerConfigForm::SetApplyEnabled(bool enabled) { mUi->mApplyButton->setEnabled(enabled); }

// Rebuilds mEdited from the controls and derives the rest of the page from it: the remaining
// counts, the two buttons, the pending flags and the visibility of the strip buttons. mEdited is
// also what an apply sends, so a new control must be copied here to reach the rack.
void cMixerConfigForm::ValidateConfiguration()
{
    // Mono fields are doubled back into channel counts. The largest field value, 32, gives 64,
    // which fits a UBYTE.
    mEdited.mNumberOfMonoGroups = UBYTE(2 * FieldValue(GROUP_MONO));
    mEdited.mNumberOfStereoGroups = UBYTE(FieldValue(GROUP_STEREO));
    mEdited.mNumberOfMonoFXSends = UBYTE(2 * FieldValue(FX_MONO));
    mEdited.mNumberOfStereoFXSends = UBYTE(FieldValue(FX_STEREO));
    mEdited.mNumberOfMonoAuxes = UBYTE(2 * FieldValue(AUX_MONO));
    mEdited.mNumberOfStereoAuxes = UBYTE(FieldValue(AUX_STEREO));
    mEdited.mMainMixMode = UBYTE(GetMainsSelectSelectedItem());
    mEdited.mMainLRStereo = mStripsContainer->GetSelectedButtonIndex() == 0;
    mEdited.mNumberOfStereoMatrices = UBYTE(FieldValue(MATRIX_STEREO));
    mEdited.mNumberOfMonoMatrices = UBYTE(2 * FieldValue(MATRIX_MONO));
    mEdited.mNumberOfPAFLs = UBYTE(FieldValue(PAFL));

    // Both sums may exceed their limits. The remaining count then goes negative, which is how the
    // display shows by how much the configuration is over.
    const int mixes = MixChannelsUsed(mEdited);
    const int fx = FXUnitsUsed(mEdited);
    SetNumberOfRemainingMixes(mUi->mMixesRemainingField, sMixerConfigurationSettings::kMaxMixes - mixes,
                              mUi->mMixesRemainingImage);
    SetNumberOfRemainingMixes(mUi->mFXRemainingField, sMixerConfigurationSettings::kMaxFXSends - fx,
                              mUi->mFXRemainingImage);

    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const bool busy = mServices->IsSystemBusy();
    // Over a limit: the edits can be cancelled but not applied. With mApplyPossible false, the end
    // of a busy period does not enable Apply either.
    if (mixes > sMixerConfigurationSettings::kMaxMixes || fx > sMixerConfigurationSettings::kMaxFXSends) {
        SetApplyEnabled(false);
        mUi->mResetButton->setEnabled(true);
        mApplyPossible = false;
        mChangesPending = true;
    } else if (rack && mEdited != rack->GetMixerConfiguration()) {
        // Being busy holds back just the button. mApplyPossible still becomes true, so
        // SystemBusyNotification() can enable Apply later without validating again.
        SetApplyEnabled(!busy);
        mUi->mResetButton->setEnabled(true);
        mApplyPossible = true;
        mChangesPending = true;
    } else {
        // Without a mix rack there is nothing to apply to.
        SetApplyEnabled(false);
        // The controls match the rack, or there is no rack, so there is nothing to cancel.
        mUi->mResetButton->setEnabled(false);
        mApplyPossible = false;
        mChangesPending = false;
    }

    const int mode = mUi->mMainsSelect->CurrentIndex();
    // The choice between ganged and individual strips is offered for modes 1 to 5. It is hidden
    // for None and while nothing is selected.
    bool strips = mode >= 1 && mode < kMixerConfigModes;
    if (mode != -1 && (mode < 0 || mode >= kMixerConfigModes)) {
        QZ_ERROR("MainsCombo does not exist or selected item is not a valid mix mode");
        strips = false;
    }
    // isHidden() tells a widget's own state, not whether it is on screen, so the comparison also
    // works while the page is not showing. Widgets already in the wanted state are left alone.
    for (QWidget* widget : {static_cast<QWidget*>(mUi->mLRChannelsGanged), static_cast<QWidget*>(mUi->mLRChannelsIndividual),
                            static_cast<QWidget*>(mUi->mMainChannelStripsLabel)})
        if (widget->isHidden() == strips)
            widget->setVisible(strips);
}

// Shows what is left of a limit. Zero still fits: it is centred and has no cross. A negative
// count, such as -2, is shown with its sign, aligned right beside the cross.
void cMixerConfigForm::SetNumberOfRemainingMixes(cTextDisplay* display, int count, QWidget* image)
{
    // Every field step comes here: only what changed is redrawn.
    const QString text = QString::number(count);
    if (display->GetText() != text)
        display->SetText(text);
    if (image->isHidden() == (count < 0))
        image->setVisible(count < 0);
    display->SetAlignment(count < 0 ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter);
}

// Starts nothing but the question. The external controller is disconnected from its current widget
// before the popup opens, and the apply itself begins in ActionPopupResult().
void cMixerConfigForm::ApplyButtonClicked()
{
    if (cUIManagerHolder::HasInstance())
        if (cExternalControllerManagerBase* controllers = cUIManagerHolder::Instance()->GetExternalControllerManager())
            controllers->DisconnectCurrentWidget();
    mConfirmationPopup->Display();
}

// Reloads the rack's configuration over the edits.
void cMixerConfigForm::CancelButtonClicked() { InitialiseComponents(); }

// Reacts just to a positive answer from the confirmation popup. If the system is busy at that
// moment, the apply is remembered in mDeferredApply and started by SystemBusyNotification() once
// the system is free.
void cMixerConfigForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mConfirmationPopup || result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (mTaskState != TASK_IDLE) {
        QZ_ERROR("Cannot apply mix config - form is busy");
        return;
    }
    if (mServices->IsSystemBusy())
        mDeferredApply = true;
    else
        DoMixerConfigTask();
}

// Apply is disabled while the system is busy. Afterwards it is restored from the flags of the last
// validation, and an apply confirmed in the meantime is started if no task is running.
void cMixerConfigForm::SystemBusyNotification(bool SystemBusy)
{
    if (SystemBusy) {
        SetApplyEnabled(false);
        return;
    }
    SetApplyEnabled(mApplyPossible && mChangesPending);
    if (mDeferredApply && mTaskState == TASK_IDLE)
        DoMixerConfigTask();
}

// Sets the state and looks after the timeout. Each waiting state takes a new start time, so the
// limit applies to each wait and not to the whole task. The passing states leave the timer
// running, and idle stops it.
void cMixerConfigForm::EnterTaskState(eTaskState state)
{
    mTaskState = state;
    // The states that wait for an answer are bounded; the others run through.
    if (state == TASK_STORING || state == TASK_WAITING_FOR_CONFIGURATION || state == TASK_WAITING_FOR_RECALL) {
        mTaskWaitStart = mClock();
        mTaskTimer->start();
    } else if (state == TASK_IDLE) {
        mTaskTimer->stop();
    }
}

// Performs the action of the current state. Idle leads to storing, sending to waiting for the
// configuration, recalling to waiting for the recall, and finishing back to idle. The slots for
// the answers move a waiting state on to the next one and call this again. A call during a waiting
// state is logged as an error.
void cMixerConfigForm::DoMixerConfigTask()
{
    switch (mTaskState) {
    case TASK_IDLE:
        // Cleared before the system is marked busy, so a busy notification arriving in the
        // meantime cannot start the same apply a second time.
        mDeferredApply = false;
        mServices->SetSystemBusy();
        mWaitPopup->Display();
        // Connected just for the duration of the wait, and made unique so that one answer cannot
        // call the slot twice.
        connect(mServices, &cConfigApplyServices::CurrentSettingsStored, this, &cMixerConfigForm::CurrentSettingsStored,
                Qt::UniqueConnection);
        // The state is entered before the request is made. An answer sent from within
        // StoreCurrentSettings() would otherwise find the wrong state and be rejected by
        // CurrentSettingsStored().
        EnterTaskState(TASK_STORING);
        mServices->StoreCurrentSettings();
        break;
    case TASK_SENDING:
        // Entered before sending for the same reason: MixerConfigurationChanged() moves the task
        // on just from this waiting state.
        EnterTaskState(TASK_WAITING_FOR_CONFIGURATION);
        mServices->SendMixerConfiguration(mEdited);
        break;
    case TASK_RECALLING:
        EnterTaskState(TASK_WAITING_FOR_RECALL);
        // State and connection are both in place before the recall is requested, so an immediate
        // answer is not missed.
        connect(mServices, &cConfigApplyServices::SceneCurrentSettingsRecalled, this,
                &cMixerConfigForm::SceneCurrentSettingsRecalled, Qt::UniqueConnection);
        mServices->RecallCurrentSettings();
        break;
    case TASK_FINISHING:
        mWaitPopup->Close();
        EnterTaskState(TASK_IDLE);
        // Compares the controls with the rack again. If it now reports what was sent, Apply and
        // Cancel are both disabled.
        ValidateConfiguration();
        break;
    default: QZ_ERROR("Unhandled mix config task state"); break;
    }
}

// Answer to the storing step. It disconnects itself, so settings stored outside a task do not
// arrive here, and then passes through sending into the next wait.
void cMixerConfigForm::CurrentSettingsStored()
{
    if (mTaskState != TASK_STORING) {
        QZ_ERROR("Unexpected mix config task state (%d)", int(mTaskState));
        return;
    }
    disconnect(mServices, &cConfigApplyServices::CurrentSettingsStored, this, &cMixerConfigForm::CurrentSettingsStored);
    EnterTaskState(TASK_SENDING);
    DoMixerConfigTask();
}

// The meaning depends on the state. While the task waits for it, this is the rack's answer and
// leads on to the recall. When idle, the configuration changed for another reason and the page is
// reloaded, replacing unapplied edits. In the remaining states it is logged and ignored.
void cMixerConfigForm::MixerConfigurationChanged()
{
    if (mTaskState == TASK_WAITING_FOR_CONFIGURATION) {
        EnterTaskState(TASK_RECALLING);
        DoMixerConfigTask();
    } else if (mTaskState == TASK_IDLE) {
        InitialiseComponents();
    } else {
        QZ_ERROR("Unexpected mix config task state (%d)", int(mTaskState));
    }
}

// Answer to the last wait. It disconnects itself and runs the finishing step, which closes the
// wait popup.
void cMixerConfigForm::SceneCurrentSettingsRecalled()
{
    if (mTaskState != TASK_WAITING_FOR_RECALL) {
        QZ_ERROR("Unexpected mix config task state (%d)", int(mTaskState));
        return;
    }
    disconnect(mServices, &cConfigApplyServices::SceneCurrentSettingsRecalled, this,
               &cMixerConfigForm::SceneCurrentSettingsRecalled);
    EnterTaskState(TASK_FINISHING);
    DoMixerConfigTask();
}

// Called by the timer during a task. It gives up once the present wait has lasted kTaskTimeoutMs
// or longer.
void cMixerConfigForm::CheckTaskTimeout()
{
    if (mTaskState == TASK_IDLE || mClock() - mTaskWaitStart < kTaskTimeoutMs)
        return;
    // The answer is lost: the page must not stay behind a popup without buttons.
    QZ_ERROR("Mixer configuration apply gave up waiting in state %d", int(mTaskState));
    // Both answers are disconnected, whichever was awaited, so a late one cannot reach an idle
    // form. MixerConfigurationChanged() stays connected, and a late configuration then simply
    // reloads the page.
    disconnect(mServices, &cConfigApplyServices::CurrentSettingsStored, this, &cMixerConfigForm::CurrentSettingsStored);
    disconnect(mServices, &cConfigApplyServices::SceneCurrentSettingsRecalled, this,
               &cMixerConfigForm::SceneCurrentSettingsRecalled);
    mWaitPopup->Close();
    EnterTaskState(TASK_IDLE);
    // The controls keep the user's values, so if they still differ from the rack and fit the
    // limits, Apply is available again as soon as the system is free.
    ValidateConfiguration();
}
