/*
 * Lets the user set each pair of inputs to mono or stereo and sends the result to the mix rack
 * after a confirmation. Switches write into mEdited, and UpdateButtons compares it with the rack's
 * current settings to decide whether changes are pending. A confirmed apply is sent at once, or
 * held in mDeferredApply until the system is no longer busy. When the rack's configuration changes
 * meanwhile, the form reloads, or asks first if edits are pending.
 */
#include "KRX/TouchScreen/Forms/Setup/Config/StereoConfigForm.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Config/ConfigApplyServices.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Qt's default maximum for a widget's width and height, meaning that no limit is set.
constexpr int kStereoConfigLargestSize = 16777215;

// Scales a size but keeps "no limit" as it is and never exceeds it. At a factor of 1.5, 411
// becomes 616 (616.5 cut off), while 16777215 stays unchanged.
int StereoConfigScaledCapped(int value)
{
    if (value >= kStereoConfigLargestSize)
        return kStereoConfigLargestSize;
    return int(std::min<double>(kStereoConfigLargestSize, value * cScreenScaling::GetScalingFactor()));
}

// Looks the rack up afresh on each call and returns null when there is none. The result points
// into the rack's object, so use it at once and do not store it.
const sInputConfigurationSettings* StereoConfigCurrent()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? &rack->GetInputConfiguration() : nullptr;
}

} // namespace

void Ui_cStereoConfigForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cStereoConfigForm");
    form->resize(788, 520);
    form->setWindowTitle(QString());
    mPanel = new cStyledPanel(form);
    mPanel->setObjectName("mPanel");
    mPanel->setGeometry(7, 7, 756, 488);
    mChannelsScrollArea = new cFlickableScrollArea(mPanel);
    mChannelsScrollArea->setObjectName("mChannelsScrollArea");
    mChannelsScrollArea->setGeometry(4, 4, 747, 411);
    layoutWidget = new QWidget(mPanel);
    layoutWidget->setObjectName("layoutWidget");
    layoutWidget->setGeometry(0, 430, 751, 51);
    horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mApplyButton = new cSwitchWidget(layoutWidget);
    mApplyButton->setObjectName("mApplyButton");
    mApplyButton->setMinimumSize(100, 30);
    horizontalLayout->addWidget(mApplyButton);
    horizontalLayout->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    mResetButton = new cSwitchWidget(layoutWidget);
    mResetButton->setObjectName("mResetButton");
    mResetButton->setMinimumSize(100, 30);
    horizontalLayout->addWidget(mResetButton);
    horizontalLayout->addItem(new QSpacerItem(48, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Uses the real system services, built around the given busy client.
cStereoConfigForm::cStereoConfigForm(QWidget* parent, cSystemBusyStatusClient* busy)
    : cFormBase(parent), mUi(new Ui_cStereoConfigForm), mServices(new cConfigApplySystemServices(busy, nullptr, this))
{
    Build();
}

// Takes the services from the caller. They must not be null and must stay alive as long as the
// form is in use; the destructor does not delete them.
cStereoConfigForm::cStereoConfigForm(QWidget* parent, cConfigApplyServices* services)
    : cFormBase(parent), mUi(new Ui_cStereoConfigForm), mServices(services)
{
    Build();
}

cStereoConfigForm::~cStereoConfigForm() { delete mUi; }

// Shared by both constructors. The generic scaling runs before CreateUI because the widgets made
// there are sized with the scaling factor already; the other way round they could be scaled twice.
void cStereoConfigForm::Build()
{
    SetHelpTag("StereoConfig");
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    // Without a UI manager the form still loads once but does not hear of later configuration
    // changes.
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
                &cStereoConfigForm::InputConfigurationChanged);
    InitialiseComponents();
    // After the first load, so that loading does not count as the user's edit.
    ConnectUISwitches();
    connect(mServices, &cConfigApplyServices::SystemBusyChanged, this, &cStereoConfigForm::SystemBusyNotification);
}

void cStereoConfigForm::CreateUI()
{
    const cTouchScreenFontManager& fonts = *cTouchScreenFontManager::Instance();
    const double factor = cScreenScaling::GetScalingFactor();
    mUi->mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    cFlickableScrollArea* area = mUi->mChannelsScrollArea;
    // The standard background rather than the area's transparent one.
    area->setStyleSheet(QString());

    mContent = new QWidget(area);
    mContent->setObjectName("mChannelsContent");
    mGrid = new QGridLayout(mContent);
    const QString mono = QCoreApplication::translate("cUICommonTr", "Mono", "Button label");
    const QString stereo = QCoreApplication::translate("cUICommonTr", "Stereo", "Button label");
    const int spacer = cScreenScaling::Scaled(20);
    const QSize switchSize(int(std::lround(55 * factor)), int(std::lround(30 * factor)));
    // One cell per pair, label above switch. The index i is both the pair's place in mStereo and
    // its position in mSwitches: i = 2 is labelled "5 / 6" and controls mStereo[2].
    for (int i = 0; i < kPairs; ++i) {
        auto* cell = new QVBoxLayout();
        cell->addItem(new QSpacerItem(20, spacer, QSizePolicy::Minimum, QSizePolicy::Fixed));
        auto* label = new cTextDisplay(QString("%1 / %2").arg(2 * i + 1).arg(2 * i + 2), fonts.mLabelStyle, this);
        label->SetAlignment(Qt::AlignCenter);
        auto* labelRow = new QHBoxLayout();
        labelRow->addStretch();
        labelRow->addWidget(label);
        labelRow->addStretch();
        cell->addLayout(labelRow);
        auto* pairSwitch = new cSwitchWidget(this);
        ApplySwitchStyleByName(pairSwitch, "LATCHING_GREY_GREEN");
        pairSwitch->setFixedSize(switchSize);
        pairSwitch->SetLabelText(mono, stereo);
        pairSwitch->SetPressActivated(true);
        pairSwitch->SetMousePressRedirect(false);
        pairSwitch->SetMouseReleaseRedirect(false);
        pairSwitch->setObjectName(QString::number(i));
        auto* switchRow = new QHBoxLayout();
        switchRow->addStretch();
        switchRow->addWidget(pairSwitch);
        switchRow->addStretch();
        cell->addLayout(switchRow);
        cell->addItem(new QSpacerItem(20, spacer, QSizePolicy::Minimum, QSizePolicy::Fixed));
        mSwitches.append(pairSwitch);
        mLabels.append(label);
        // Adding the cell to the grid makes Qt move its label and switch from this form to
        // mContent, so they scroll with the content. Cells fill the grid row by row.
        mGrid->addLayout(cell, i / kColumns, i % kColumns);
    }
    mContent->setFixedWidth(cScreenScaling::Scaled(700));
    // Read after the loop, since the height hint covers only the cells added so far.
    mContent->setFixedHeight(mGrid->sizeHint().height());
    area->setWidget(mContent);
    area->mVerticalFlick = true;
    area->mVerticalFlickThreshold = cScreenScaling::Scaled(20);

    // The generic scaling leaves the flickable area alone.
    if (factor != 1.0) {
        area->setGeometry(cScreenScaling::GetScaledGeometry(area->geometry()));
        area->setMinimumSize(StereoConfigScaledCapped(area->minimumWidth()),
                             StereoConfigScaledCapped(area->minimumHeight()));
        // The maximum may still be Qt's default, which plain multiplication would push past the
        // permitted limit.
        area->setMaximumSize(StereoConfigScaledCapped(area->maximumWidth()),
                             StereoConfigScaledCapped(area->maximumHeight()));
        area->setBaseSize(StereoConfigScaledCapped(area->baseSize().width()),
                          StereoConfigScaledCapped(area->baseSize().height()));
        if (area->layout())
            cScreenScaling::ScaleLayout(area->layout());
    }

    ApplySwitchStyleByName(mUi->mApplyButton, "MOMENTARY_GREEN");
    ApplySwitchStyleByName(mUi->mResetButton, "MOMENTARY_RED");
    mUi->mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    mUi->mResetButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    mUi->mApplyButton->setFixedHeight(cScreenScaling::Scaled(30));
    mUi->mResetButton->setFixedHeight(cScreenScaling::Scaled(30));
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cStereoConfigForm::ApplyButtonClicked);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cStereoConfigForm::CancelButtonClicked);

    mConfirmationPopup = new cPopupMessage(this, tr("Input Reconfiguration"),
                                           tr("Apply selected input configuration.\nContinue?"), POPUP_BUTTONS_YES_NO,
                                           MESSAGE_ICON_QUESTION, true, true);
    mConfirmationPopup->SetSelfClosing(true);
    mChangedPopup = new cPopupMessage(this, tr("Configuration Changed"),
                                      tr("The stereo input configuration has changed.\nKeep pending changes?"),
                                      POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true);
    mChangedPopup->SetSelfClosing(true);
    mPermissionBlocking = new cPermissionBlockingWidget(this, eUP_Configuration);
}

// Loads the rack's stereo settings into mEdited and the switches, dropping any edits; Cancel and a
// refused "keep" both end here. With no rack it returns early and leaves everything as it was.
void cStereoConfigForm::InitialiseComponents()
{
    const sInputConfigurationSettings* current = StereoConfigCurrent();
    if (!current)
        return;
    mEdited.mIPStereoConfiguration = current->mIPStereoConfiguration;
    for (int i = 0; i < kPairs; ++i)
        mSwitches[i]->SetState(mEdited.mIPStereoConfiguration.mStereo[i] ? 1 : 0);
    mChangesPending = false;
    // Has the last word on mChangesPending, which it works out again by comparison.
    UpdateButtons();
}

void cStereoConfigForm::ConnectUISwitches()
{
    for (cSwitchWidget* pairSwitch : mSwitches)
        connect(pairSwitch, &cSwitchWidget::StateChangedSignal, this, &cStereoConfigForm::StateChanged);
}

// Pending is derived from the comparison and not from the fact that a switch was touched: setting
// switches back until mEdited equals the rack's settings disables both buttons again. Apply also
// needs an idle system, while Cancel does not, as it only reloads the form.
void cStereoConfigForm::UpdateButtons()
{
    const sInputConfigurationSettings* current = StereoConfigCurrent();
    // Without a mix rack there is nothing to apply to.
    if (current && mEdited != *current) {
        mUi->mApplyButton->setEnabled(!mServices->IsSystemBusy());
        mUi->mResetButton->setEnabled(true);
        mChangesPending = true;
    } else {
        mUi->mApplyButton->setEnabled(false);
        mUi->mResetButton->setEnabled(false);
        mChangesPending = false;
    }
}

void cStereoConfigForm::StateChanged(UBYTE NewState)
{
    // One slot serves all pairs, so the pair is found from the sender. A call that does not come
    // from one of the switches gives -1 and is ignored.
    const int index = mSwitches.indexOf(qobject_cast<cSwitchWidget*>(sender()));
    if (index < 0)
        return;
    mEdited.mIPStereoConfiguration.mStereo[index] = NewState;
    UpdateButtons();
}

void cStereoConfigForm::ApplyButtonClicked() { mConfirmationPopup->Display(); }

void cStereoConfigForm::CancelButtonClicked() { InitialiseComponents(); }

// Only a clear yes applies, and only a clear no discards. If the changed-configuration popup ends
// in any other way, the pending edits stay.
void cStereoConfigForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == mConfirmationPopup) {
        if (result != MESSAGE_RESULT_POSITIVE_ACTION)
            return;
        // The system may have become busy while the popup was open, so this is checked again here.
        // SystemBusyNotification then carries out the held apply.
        if (mServices->IsSystemBusy())
            mDeferredApply = true;
        else
            ActionConfigChange();
    } else if (source == mChangedPopup) {
        if (result == MESSAGE_RESULT_NEGATIVE_ACTION)
            InitialiseComponents();
    }
}

// Sends mEdited as it stands now. Called either straight from the confirmation or later, once the
// system is free.
void cStereoConfigForm::ActionConfigChange()
{
    // Cleared first, so that a busy notification raised from within this call cannot start a
    // second apply.
    mDeferredApply = false;
    mServices->SetSystemBusy();
    // With nothing pending, the configuration change that follows reloads the switches instead of
    // asking whether to keep edits.
    mChangesPending = false;
    mServices->SendInputConfiguration(mEdited);
    mUi->mApplyButton->setEnabled(false);
    mUi->mResetButton->setEnabled(false);
}

// Only Apply follows the busy state. A held apply runs after the button is updated, so
// ActionConfigChange has the final say and leaves both buttons disabled.
void cStereoConfigForm::SystemBusyNotification(bool SystemBusy)
{
    mUi->mApplyButton->setEnabled(!SystemBusy && mChangesPending);
    if (!SystemBusy && mDeferredApply)
        ActionConfigChange();
}

// Reloads silently when there is nothing to lose. Otherwise the switches keep the user's edits
// until the popup is answered.
void cStereoConfigForm::InputConfigurationChanged()
{
    if (!mChangesPending)
        InitialiseComponents();
    else
        mChangedPopup->Display();
}

int cStereoConfigForm::GetGlobalX() { return mapToGlobal(QPoint(0, 0)).x(); }
int cStereoConfigForm::GetGlobalY() { return mapToGlobal(QPoint(0, 0)).y(); }

// Screen position of a pair's switch, counted from 0. An index with no switch gives 0, which can
// also be a real position.
int cStereoConfigForm::GetSwitchGlobalX(int Switch)
{
    return Switch >= 0 && Switch < mSwitches.size() ? mSwitches[Switch]->mapToGlobal(QPoint(0, 0)).x() : 0;
}

int cStereoConfigForm::GetSwitchGlobalY(int Switch)
{
    return Switch >= 0 && Switch < mSwitches.size() ? mSwitches[Switch]->mapToGlobal(QPoint(0, 0)).y() : 0;
}
