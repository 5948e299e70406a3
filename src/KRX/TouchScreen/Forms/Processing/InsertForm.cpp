/*
 * Shows and edits how insert A or B of the selected channel is patched, and swaps the patch panels
 * for effect controls when the insert runs through an FX unit. A channel change or a changed send
 * or return point reloads the page through CancelPressed, then CheckIfAssigned decides what is
 * visible and SwitchMode picks panels or effect controls. ApplyPressed and the confirmed unassign
 * write to the channel through SetInserts. While values are being loaded, mSuspendDirtyTest holds
 * back the dirty test, so that it runs once at the end. Effect screens are made on first use and
 * kept per FX unit number.
 */
#include "KRX/TouchScreen/Forms/Processing/InsertForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"
#include "KRX/TouchScreen/Forms/FXLibraryForm.h"
#include "KRX/TouchScreen/Forms/FXPEQObject.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

#include <cmath>

namespace InsertFormLocal {
const char* const kPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";

// Creates a named child at unscaled design coordinates, relative to its parent. The constructor
// scales them all later in one pass, so scaled values passed here would be scaled twice.
template <typename tWidget> tWidget* Place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// The comment argument is Qt's disambiguation: text and comment must both match the translation
// entry, otherwise the lookup may miss and give back the source text.
QString CommonText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

cExternalControllerManagerBase* Controllers()
{
    return cUIManagerHolder::Instance()->GetExternalControllerManager();
}

// The name the switch drivers link to. The host prefix goes in front when surface discovery has an
// object; otherwise the plain name is used.
QByteArray SelectorName()
{
    QByteArray name;
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = discovery->GetSurfaceDiscoveryObject())
            name = object->GetHostPrefix();
    return name + "Control Surface Channel Selector Lite";
}

// Puts the insert letter into a name: "Insert %s In Switch" with "B" gives "Insert B In Switch".
// The result is a temporary, so constData() on it is good only until the end of the calling
// expression.
QByteArray Named(const char* format, const char* letter)
{
    return QString::asprintf(format, letter).toLatin1();
}
} // namespace InsertFormLocal

// Lays the page out in design units. The three panels are children of the form and stack with gaps
// of 6: 10 + 94 = 104, then 110 + 217 = 327, then 333 + 217 = 550. Everything else is a child of a
// panel, so its coordinates count from that panel's corner.
void Ui_cInsertForm::setupUi(QWidget* form)
{
    using InsertFormLocal::Place;
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cInsertForm"));
    form->resize(cInsertForm::kDesignWidth, cInsertForm::kDesignHeight);

    mControlPanel = Place<cStyledPanel>(form, "mControlPanel", 10, 10, 770, 94);
    mInsertLabel = Place<cTextDisplay>(mControlPanel, "mInsertLabel", 10, 10, 121, 22);
    mInsertBypassedLabel = Place<cTextDisplay>(mControlPanel, "mInsertBypassedLabel", 210, 10, 160, 22);
    mOperatingLevelLabel = Place<cTextDisplay>(mControlPanel, "mOperatingLevelLabel", 435, 10, 160, 22);
    mApplyButton = Place<cSwitchWidget>(mControlPanel, "mApplyButton", 650, 10, 100, 30);
    mInSwitch = Place<cSwitchWidget>(mControlPanel, "mInSwitch", 40, 40, 65, 40);
    mUnassignSwitch = Place<cSwitchWidget>(mControlPanel, "mUnassignSwitch", 240, 40, 110, 30);
    mOperatingLevelHighButton = Place<cSwitchWidget>(mControlPanel, "mOperatingLevelHighButton", 450, 40, 65, 40);
    mOperatingLevelLowButton = Place<cSwitchWidget>(mControlPanel, "mOperatingLevelLowButton", 520, 40, 65, 40);
    mCancelButton = Place<cSwitchWidget>(mControlPanel, "mCancelButton", 650, 50, 100, 30);
    mCancelCross = Place<cImageWidget>(mControlPanel, "mCancelCross", 622, 56, 20, 20);

    mSendPanel = Place<cStyledPanel>(form, "mSendPanel", 10, 110, 770, 217);
    mSendLabel = Place<cTextDisplay>(mSendPanel, "mSendLabel", 10, 10, 60, 22);
    mCurrentSendLeftLabel = Place<cTextDisplay>(mSendPanel, "mCurrentSendLeftLabel", 20, 40, 100, 22);
    mCurrentSendLeftDescription = Place<cTextDisplay>(mSendPanel, "mCurrentSendLeftDescription", 120, 40, 240, 22);
    mCurrentSendRightLabel = Place<cTextDisplay>(mSendPanel, "mCurrentSendRightLabel", 370, 40, 100, 22);
    mCurrentSendRightDescription = Place<cTextDisplay>(mSendPanel, "mCurrentSendRightDescription", 470, 40, 240, 22);
    mSendLeftSocketLabel = Place<cTextDisplay>(mSendPanel, "mSendLeftSocketLabel", 210, 70, 121, 22);
    mSendRightSocketLabel = Place<cTextDisplay>(mSendPanel, "mSendRightSocketLabel", 560, 70, 121, 22);
    mSendLeftTargetSelect = Place<cListSelectionWidget>(mSendPanel, "mSendLeftTargetSelect", 15, 90, 200, 40);
    mSendLeftSocketValue = Place<cValueWidget>(mSendPanel, "mSendLeftSocketValue", 230, 90, 80, 40);
    mSendRightTargetSelect = Place<cListSelectionWidget>(mSendPanel, "mSendRightTargetSelect", 370, 90, 200, 40);
    mSendRightSocketValue = Place<cValueWidget>(mSendPanel, "mSendRightSocketValue", 580, 90, 80, 40);
    mSendLeftSameAsRightLabel = Place<cTextDisplay>(mSendPanel, "mSendLeftSameAsRightLabel", 680, 90, 80, 40);
    mSendLeftDescription = Place<cTextDisplay>(mSendPanel, "mSendLeftDescription", 10, 150, 351, 22);
    mSendRightDescription = Place<cTextDisplay>(mSendPanel, "mSendRightDescription", 390, 150, 240, 22);
    mSendLeftSecondDescription = Place<cTextDisplay>(mSendPanel, "mSendLeftSecondDescription", 10, 170, 351, 22);

    mReturnPanel = Place<cStyledPanel>(form, "mReturnPanel", 10, 333, 770, 217);
    mReturnLabel = Place<cTextDisplay>(mReturnPanel, "mReturnLabel", 10, 10, 60, 22);
    mCurrentReturnLabel = Place<cTextDisplay>(mReturnPanel, "mCurrentReturnLabel", 20, 40, 100, 22);
    mCurrentReturnDescription = Place<cTextDisplay>(mReturnPanel, "mCurrentReturnDescription", 120, 40, 240, 22);
    mReturnSocketLabel = Place<cTextDisplay>(mReturnPanel, "mReturnSocketLabel", 210, 70, 121, 22);
    mReturnSourceSelect = Place<cListSelectionWidget>(mReturnPanel, "mReturnSourceSelect", 15, 90, 200, 40);
    mReturnSocketValue = Place<cValueWidget>(mReturnPanel, "mReturnSocketValue", 230, 90, 80, 40);
    mReturnDescription = Place<cTextDisplay>(mReturnPanel, "mReturnDescription", 10, 150, 351, 22);
    mReturnSecondDescription = Place<cTextDisplay>(mReturnPanel, "mReturnSecondDescription", 10, 170, 351, 22);
}

// The order matters: widgets exist before they are styled and scaled, drivers exist before they
// are connected and linked, and ChangeChannel comes last because it touches nearly all of them.
cInsertForm::cInsertForm(QWidget* parent, cChannel::eInsertPoint InsertPoint)
    : cFormBase(parent), mInsertPoint(InsertPoint), mInsertLetter(InsertLetter(InsertPoint)), mUi(new Ui_cInsertForm)
{
    SetHelpTag("Insert");
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mSendReceivePointManager = holder->GetAudioSendReceivePointManager();
    // The parent's name is part of the object name, so pages for the same insert under differently
    // named parents can be told apart.
    setObjectName(QString("cInsertForm - %1 - %2")
                      .arg(QString::fromLatin1(mInsertLetter))
                      .arg(parent ? parent->objectName() : QString("NULL")));

    mUi->setupUi(this);
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(kDesignWidth * factor), int(kDesignHeight * factor));
    CreateWidgetSettings();
    CreateSelectionLists();
    // Covers the children made so far. Forms created later, such as the library form below, have
    // to scale their own geometry.
    cScreenScaling::ScaleWidgetUIChildren(this);
    // The In switch keeps its own size, scaled and rounded.
    mUi->mInSwitch->setFixedSize(int(std::lround(55 * factor)), int(std::lround(30 * factor)));
    CreateDrivers();
    // Created once and reused; UnassignPressed displays it and the answer comes back through
    // ActionPopupResult.
    mUnassignPopup = new cPopupMessage(this, tr("Unassign?"), tr("Unassign insert.\nContinue?"), POPUP_BUTTONS_YES_NO,
                                       MESSAGE_ICON_QUESTION, true, true);
    mUnassignPopup->SetSelfClosing(true);
    mPermissionBlock = new cPermissionBlockingWidget(this, this, eUP_OutputAndFXPatchbay);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cInsertForm::ApplyPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cInsertForm::CancelPressed);
    connect(mUi->mUnassignSwitch, &cSwitchWidget::Released, this, &cInsertForm::UnassignPressed);
    connect(mUi->mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cInsertForm::InsertInStateChanged);

    mLibraryForm = new cFXLibraryForm(InsertFormLocal::Named("Insert %s", mInsertLetter).constData(), 130, 162, this);
    mLibraryForm->setGeometry(cScreenScaling::GetScaledGeometry(10, 388, 130, 162));
    AddChildForm(mLibraryForm);
    mLibraryForm->show();
    // Must agree with the AddChildForm above: HideFXUnitControls and ShowFXUnitControls use this
    // flag to decide whether the library form has to be removed or added.
    mLibraryFormShown = true;

    connect(mUi->mSendLeftTargetSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::SendLeftTargetSelectChanged);
    connect(mUi->mSendRightTargetSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::SendRightTargetSelectChanged);
    connect(mUi->mReturnSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::ReturnSourceSelectChanged);
    connect(mSendLeftSocketRepresenter, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::SendLeftSocketViewChanged);
    connect(mSendRightSocketRepresenter, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::SendRightSocketViewChanged);
    connect(mReturnSocketRepresenter, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::ReturnSocketViewChanged);

    const QByteArray selector = InsertFormLocal::SelectorName();
    mInSwitchDriver->Link(selector.constData(), InSwitchParameter(mInsertPoint), 0, 1);
    // Both level buttons link to the same parameter. The low button is set inverted in
    // CreateWidgetSettings, so the pair shows the two values of one setting as opposites.
    mHighLevelDriver->Link(selector.constData(), OperatingLevelParameter(mInsertPoint), 0, 1);
    mLowLevelDriver->Link(selector.constData(), OperatingLevelParameter(mInsertPoint), 0, 1);

    // The signal brings later selections; the direct call after it loads the channel selected now,
    // which may be null, as ChangeChannel accepts that.
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cInsertForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

// Deletes just the struct of pointers. The widgets it points to have Qt parents and are destroyed
// with the form's child tree.
cInsertForm::~cInsertForm()
{
    delete mUi;
    mUi = nullptr;
}

// Sets the styles, texts and alignments that don't depend on a channel. It runs before the scaling
// pass and needs mInsertLetter, which the initializer list has set.
void cInsertForm::CreateWidgetSettings()
{
    using InsertFormLocal::CommonText;
    Ui_cInsertForm& ui = *mUi;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    for (cStyledPanel* panel : {ui.mControlPanel, ui.mSendPanel, ui.mReturnPanel})
        panel->SetStyle(InsertFormLocal::kPanelStyle);
    ApplySwitchStyleByName(ui.mApplyButton, "MOMENTARY_GREEN");
    ui.mApplyButton->SetLabelText(CommonText("Apply", "Button label"));
    // Apply and Cancel start disabled, as nothing has been chosen yet that could be applied or
    // dropped.
    ui.mApplyButton->setEnabled(false);
    ApplySwitchStyleByName(ui.mCancelButton, "MOMENTARY_RED");
    ui.mCancelButton->SetLabelText(CommonText("Cancel", "Button label"));
    ui.mCancelButton->setEnabled(false);
    ui.mCancelCross->SetIcon("CROSS", cImageWidget::STRETCHED);

    for (cTextDisplay* label : {ui.mInsertLabel, ui.mOperatingLevelLabel, ui.mSendLabel, ui.mReturnLabel,
                                ui.mCurrentSendLeftLabel, ui.mCurrentSendRightLabel, ui.mCurrentReturnLabel,
                                ui.mCurrentSendLeftDescription, ui.mCurrentSendRightDescription,
                                ui.mCurrentReturnDescription, ui.mSendLeftSocketLabel, ui.mSendRightSocketLabel,
                                ui.mReturnSocketLabel, ui.mSendLeftSameAsRightLabel})
        label->SetFontStyle(fonts->mLabelStyle);
    ui.mInsertLabel->SetText(QStringLiteral("Insert ") + QString::fromLatin1(mInsertLetter));
    ui.mInsertLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The bypass warning stands out from the labels in a style of its own.
    ui.mInsertBypassedLabel->SetFontStyle(fonts->mProjectFontManager->mStyleArial12Bold_FF0000);
    ui.mInsertBypassedLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    ApplySwitchStyleByName(ui.mInSwitch, "LATCHING_GREY_GREEN");
    // State 0 means the insert is in and 1 means it is bypassed, as ApplyPressed and
    // InsertInStateChanged use it. The inversion turns round how the switch displays that state.
    ui.mInSwitch->SetInverted(true);
    ui.mInSwitch->SetLabelText(CommonText("Out", "Processing control"), CommonText("In", "Processing control"));
    ApplySwitchStyleByName(ui.mUnassignSwitch, "MOMENTARY_DEFAULT");
    ui.mUnassignSwitch->SetLabelText(tr("Unassign"));
    ui.mOperatingLevelLabel->SetText(tr("Operating Level"));
    ui.mOperatingLevelLabel->SetAlignment(Qt::AlignCenter);
    ApplySwitchStyleByName(ui.mOperatingLevelHighButton, "LATCHING_GREY_GREEN");
    ui.mOperatingLevelHighButton->SetLabelText(tr("+4 dBU"));
    ApplySwitchStyleByName(ui.mOperatingLevelLowButton, "LATCHING_GREY_GREEN");
    ui.mOperatingLevelLowButton->SetLabelText(tr("-10 dBV"));
    ui.mOperatingLevelLowButton->SetInverted(true);

    // The patch panels' texts.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter;
    ui.mSendLabel->SetText(tr("Send"));
    ui.mSendLabel->SetAlignment(left);
    ui.mReturnLabel->SetText(tr("Return"));
    ui.mReturnLabel->SetAlignment(left);
    ui.mCurrentSendLeftLabel->SetText(tr("Current Left:"));
    ui.mCurrentSendLeftLabel->SetAlignment(right);
    ui.mCurrentSendRightLabel->SetText(tr("Current Right:"));
    ui.mCurrentSendRightLabel->SetAlignment(right);
    ui.mCurrentReturnLabel->SetText(tr("Current:"));
    ui.mCurrentReturnLabel->SetAlignment(right);
    ui.mSendLeftSameAsRightLabel->SetText(tr("Same as Left"));
    ui.mSendLeftSameAsRightLabel->SetAlignment(left);
    // Starts hidden, and shares the right side's row: the right socket field ends at 580 + 80 =
    // 660 and this label begins at 680.
    ui.mSendLeftSameAsRightLabel->hide();
    for (cTextDisplay* description : {ui.mSendLeftDescription, ui.mSendRightDescription, ui.mSendLeftSecondDescription,
                                      ui.mReturnDescription, ui.mReturnSecondDescription})
        description->SetFontStyle(fonts->mProjectFontManager->mStyleArial10_D1D3D4);
    ui.mSendLeftSecondDescription->hide();
    for (cValueWidget* field : {ui.mSendLeftSocketValue, ui.mSendRightSocketValue, ui.mReturnSocketValue})
        field->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_NORMAL);
}

// Wraps the widgets in the objects that tie them to the control system. Each name carries the
// insert letter, which keeps the drivers of an A page and a B page distinct.
void cInsertForm::CreateDrivers()
{
    using InsertFormLocal::Named;
    Ui_cInsertForm& ui = *mUi;
    const char* letter = mInsertLetter;
    mInSwitchDriver = new cSwitchControlDriverWrapper(ui.mInSwitch, Named("Insert %s In Switch", letter).constData());
    mHighLevelDriver = new cSwitchControlDriverWrapper(ui.mOperatingLevelHighButton,
                                                       Named("Insert %s 4dBU Switch", letter).constData());
    mLowLevelDriver = new cSwitchControlDriverWrapper(ui.mOperatingLevelLowButton,
                                                      Named("Insert %s 10 dBV Switch", letter).constData());
    // Holds the address of the member that receives the driver, so the loop below can fill three
    // different members with the same code.
    struct sList {
        cListSelectionWidget* list;
        const char* format;
        cListboxControlDriverWrapper** driver;
    };
    for (const sList& entry :
         {sList{ui.mSendLeftTargetSelect, "Insert %s Send Left Target Select Driver", &mSendLeftTargetDriver},
          sList{ui.mSendRightTargetSelect, "Insert %s Send Right Target Select Driver", &mSendRightTargetDriver},
          sList{ui.mReturnSourceSelect, "Insert %s Return Source Select Driver", &mReturnSourceDriver}})
        *entry.driver = new cListboxControlDriverWrapper(entry.list->GetUserControl(),
                                                         Named(entry.format, letter).constData(),
                                                         InsertFormLocal::Controllers(),
                                                         cListboxControlDriverWrapper::SWITCH_DRIVER);
    // The same scheme for the socket numbers, with data representers in place of listbox drivers;
    // the constructor later connects to their TextChanged signals.
    struct sField {
        cValueWidget* field;
        const char* format;
        cUserControlDataRepresenter** representer;
    };
    for (const sField& entry :
         {sField{ui.mSendLeftSocketValue, "Insert %s Send Left Socket Driver", &mSendLeftSocketRepresenter},
          sField{ui.mSendRightSocketValue, "Insert %s Send Right Socket Driver", &mSendRightSocketRepresenter},
          sField{ui.mReturnSocketValue, "Insert %s Return Socket Driver", &mReturnSocketRepresenter}})
        *entry.representer = new cUserControlDataRepresenter(
            entry.field, Named(entry.format, letter).constData(), cProjectUIUtility::GetDefaultRepresentedData(),
            InsertFormLocal::Controllers(), cUserControl::LINEAR_DELTA, false, nullptr);
}

// Returns string literals, so the pointer kept in mInsertLetter stays valid for the life of the
// program. A value other than eInsertB counts as A, here and in the two parameter lookups below.
const char* cInsertForm::InsertLetter(cChannel::eInsertPoint InsertPoint)
{
    return InsertPoint == cChannel::eInsertB ? "B" : "A";
}

// The parameter the In switch is linked to: 4133 for insert B, 4130 otherwise.
UWORD cInsertForm::InSwitchParameter(cChannel::eInsertPoint InsertPoint)
{
    return InsertPoint == cChannel::eInsertB ? 4133 : 4130;
}

// The operating level has one parameter per insert, shared by the high and low buttons.
UWORD cInsertForm::OperatingLevelParameter(cChannel::eInsertPoint InsertPoint)
{
    return InsertPoint == cChannel::eInsertB ? 4134 : 4131;
}

// Needs both the stereo setting and a paired channel. Code that acts on the right-hand side tests
// this before using the partner.
bool cInsertForm::IsStereo() const
{
    return mChannel && mChannel->IsStereo() && mChannel->GetPairedChannel();
}

// Can return a channel even while IsStereo is false, since it does not look at the stereo setting;
// null means no channel or no pair.
cChannel* cInsertForm::Partner() const
{
    return mChannel ? mChannel->GetPairedChannel() : nullptr;
}

// The receive point that stands for "no target"; null when there is no point manager.
cAudioReceivePoint* cInsertForm::UnassignedTarget() const
{
    return mSendReceivePointManager ? mSendReceivePointManager->GetInvalidTargetReceivePoint() : nullptr;
}

// The muted channel's send point stands for "no source". CheckIfAssigned recognises it by its
// type, SOURCE_MUTED_CHANNEL.
cAudioSendPoint* cInsertForm::UnassignedSource() const
{
    return mSendReceivePointManager ? mSendReceivePointManager->GetMutedChannelSendPoint() : nullptr;
}

// ---- following the channel -------------------------------------------------

void cInsertForm::ChangeChannel(cChannel* Channel)
{
    // A null channel, or one without inserts, leaves the page on the channel it had, with its
    // connections intact.
    if (!Channel || !Channel->HasInserts())
        return;
    // Must happen before mChannel is replaced, because Partner() works from it. The partner is
    // disconnected without asking IsStereo, as the stereo setting may have changed since
    // connecting; disconnecting what was never connected does no harm.
    if (mChannel) {
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated);
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertForm::ReceivePointUpdated);
        if (cChannel* partner = Partner())
            disconnect(partner, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated);
    }
    // Set directly, not through SuspendTestForDirtyStatus, so the early return for a mix on insert
    // B leaves the dirty test suspended. A later call that runs to the end lifts it.
    mSuspendDirtyTest = true;
    mChannel = Channel;
    // Insert B exists on inputs only: a mix keeps the page on what it showed,
    // following nothing, until an input comes again.
    if (mInsertPoint == cChannel::eInsertB && !Channel->IsInputKind())
        return;

    // Switches the effect controls over to the new channel's unit. CancelPressed below asks for
    // the same unit again and then merely resets the control form.
    FXUnitChanged(GetCurrentFXUnit());
    connect(Channel, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated, Qt::UniqueConnection);
    connect(Channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertForm::ReceivePointUpdated,
            Qt::UniqueConnection);
    // In stereo the partner's send is the right-hand side, so its changes matter too. Its return
    // signal is not connected: the page reads the return from the selected channel alone.
    if (cChannel* partner = IsStereo() ? Partner() : nullptr) {
        mPairedSendPoint = partner->GetInsertSendPoint(mInsertPoint);
        connect(partner, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated,
                Qt::UniqueConnection);
    } else {
        // Mono has no right-hand send, so the "no source" point takes its place; CheckIfAssigned
        // doesn't look at it in that case.
        mPairedSendPoint = UnassignedSource();
    }
    // CancelPressed finds the test already suspended and leaves it so. The fields are loaded and
    // the mode is chosen first, then one dirty test sees the finished page.
    CancelPressed();
    CheckIfAssigned();
    mSuspendDirtyTest = false;
    TestForDirtyStatus();
}

// Reloads the page when the patch of a send changes, whoever changed it. A partner's signal counts
// only while the pair is stereo, because the connection may outlast that setting.
void cInsertForm::SendPointUpdated(cChannel* Channel)
{
    if (!mChannel || (Channel != mChannel && !(IsStereo() && Channel == Partner())))
        return;
    // Takes the suspension for the whole reload, so the one started inside CancelPressed is nested
    // and runs no test before CheckIfAssigned is done.
    const bool own = SuspendTestForDirtyStatus();
    CancelPressed();
    CheckIfAssigned();
    PerformTestForDirtyStatus(own);
}

// The counterpart for the return, where the selected channel is the only one accepted.
void cInsertForm::ReceivePointUpdated(cChannel* Channel)
{
    if (!mChannel || Channel != mChannel)
        return;
    const bool own = SuspendTestForDirtyStatus();
    CancelPressed();
    CheckIfAssigned();
    PerformTestForDirtyStatus(own);
}

// Finds the unit from the return side: whatever feeds the insert's return decides, and the send is
// not looked at. Gives null for no channel, no source or a source that is not an FX unit.
cFXUnit* cInsertForm::GetCurrentFXUnit() const
{
    if (!mChannel || !mChannel->HasInserts())
        return nullptr;
    cAudioSendPoint* source = mChannel->GetInsertReturnPoint(mInsertPoint)->GetSendPoint();
    if (!source || source->GetParentType() != PARENT_FX_UNIT)
        return nullptr;
    return dynamic_cast<cFXUnit*>(source->GetParent());
}

// Returns true only to the caller that started the suspension. With two nested calls the outer
// gets true and the inner false, and each hands its value to PerformTestForDirtyStatus, so the
// inner one cannot end the outer's suspension early.
bool cInsertForm::SuspendTestForDirtyStatus()
{
    const bool wasSuspended = mSuspendDirtyTest;
    mSuspendDirtyTest = true;
    return !wasSuspended;
}

void cInsertForm::PerformTestForDirtyStatus(bool ownSuspension)
{
    if (!ownSuspension)
        return;
    // Cleared before the test, so that it runs with the suspension already over.
    mSuspendDirtyTest = false;
    TestForDirtyStatus();
}

// Releases the three socket fields from whatever control holds them. Cancel does this before
// reloading the values and Apply before reading them.
void cInsertForm::DisconnectValueWidgets()
{
    for (cValueWidget* field : {mUi->mSendLeftSocketValue, mUi->mSendRightSocketValue, mUi->mReturnSocketValue})
        field->PublicRequestDisconnection();
}

// Besides serving the button, this is the page's general reload: ChangeChannel and both point
// handlers call it to bring the fields and the FX unit back to what the channel has.
void cInsertForm::CancelPressed()
{
    if (!mChannel)
        return;
    const bool own = SuspendTestForDirtyStatus();
    DisconnectValueWidgets();
    UpdateToSendPoint();
    UpdateToReceivePoint();
    FXUnitChanged(GetCurrentFXUnit());
    PerformTestForDirtyStatus(own);
}

// Works out two things: whether any part of the insert is patched, which shows the switches and
// enables Unassign, and whether all of it is, which SwitchMode needs. A stereo insert with its
// left send and return patched but no right send counts as partly patched: the switches show, and
// the patch panels stay.
void cInsertForm::CheckIfAssigned()
{
    if (!mChannel)
        return;
    // A send counts as assigned when its first receive point exists and is not the invalid target;
    // a null send counts as unassigned.
    auto assignedSend = [](cAudioSendPoint* send) {
        cAudioReceivePoint* first = send ? send->GetFirstReceivePoint() : nullptr;
        return first && first->GetAudioTarget().meType != INVALID_TARGET;
    };
    const bool own = assignedSend(mChannel->GetInsertSendPoint(mInsertPoint));
    // In mono the partner copies the own result, so "any" and "all" both come down to the one
    // send.
    const bool partner = IsStereo() ? assignedSend(mPairedSendPoint) : own;
    const bool anySend = own || partner;
    const bool allSends = own && partner;
    cAudioSendPoint* source = mChannel->GetInsertReturnPoint(mInsertPoint)->GetSendPoint();
    const bool returned = source && source->GetAudioSource().meType != SOURCE_MUTED_CHANNEL;

    const bool any = anySend || returned;
    Ui_cInsertForm& ui = *mUi;
    for (QWidget* widget : {static_cast<QWidget*>(ui.mInsertBypassedLabel), static_cast<QWidget*>(ui.mInSwitch),
                            static_cast<QWidget*>(ui.mOperatingLevelHighButton),
                            static_cast<QWidget*>(ui.mOperatingLevelLowButton)})
        widget->setVisible(any);
    // Unassign is greyed out and not hidden, unlike the switches above.
    ui.mUnassignSwitch->setEnabled(any);
    SwitchMode(allSends && returned);
}

// Being fully assigned is not enough for the effect controls: the return must also come from an FX
// unit. An insert patched to something else keeps its panels, where the user can see and change
// it.
void cInsertForm::SwitchMode(bool fullyAssigned)
{
    cAudioSendPoint* source = mChannel ? mChannel->GetInsertReturnPoint(mInsertPoint)->GetSendPoint() : nullptr;
    if (fullyAssigned && source && source->GetParentType() == PARENT_FX_UNIT) {
        // The panels go first because the effect screen takes the send panel's position.
        // FXUnitTypeChanged also reads this panel's hidden state to tell which mode the page is
        // in.
        mUi->mSendPanel->hide();
        mUi->mReturnPanel->hide();
        ShowFXUnitControls();
    } else {
        mUi->mSendPanel->show();
        mUi->mReturnPanel->show();
        HideFXUnitControls();
    }
}

// ---- the FX unit controls ----------------------------------------------------

void cInsertForm::FXUnitChanged(cFXUnit* FXUnit)
{
    // For the unit already shown, a reset with the current channel is enough; the screens stay as
    // they are. Null again after null does nothing.
    if (FXUnit == mFXUnit) {
        if (mFXUnit && mFXInsertControlForm)
            mFXInsertControlForm->Reset(mFXUnit, mChannel);
        return;
    }
    // Must come before mFXUnit changes, because the screen to hide is looked up by the old unit's
    // number.
    HideFXUnitControls();
    mFXUnit = FXUnit;
    // The bubbles shown belong to the unit's controls before (or the panels).
    if (cOverrideHelpTagHost* help = cOverrideHelpTagHost::Instance())
        help->HideHelp();
    if (mFXUnit) {
        const UBYTE number = mFXUnit->GetFXUnitNumber();
        mLibraryForm->SetFXUnit(number);
        // The control form and the PEQ panel are null until ShowFXUnitControls first makes them,
        // and it gives them the unit then.
        if (mFXInsertControlForm)
            mFXInsertControlForm->SetFXUnit(mFXUnit, mChannel);
        if (mFXPEQPanel)
            mFXPEQPanel->SetFXUnit(number);
        // The connection to earlier units is kept on purpose of use: their screens stay in
        // mFXControlUnits and must be dropped if the effect changes while another unit is shown.
        // UniqueConnection stops a returning unit from being connected twice.
        connect(mFXUnit, &cFXUnit::EFXUnitTypeChanged, this, &cInsertForm::FXUnitTypeChanged, Qt::UniqueConnection);
        SetHelpSubTag("InsertFX");
    } else {
        SetHelpSubTag(QString());
    }
    // Does nothing for a null unit. For a real one it shows the controls even if the insert is
    // only partly patched; the CheckIfAssigned that follows a channel or point change then hides
    // them again.
    ShowFXUnitControls();
}

// Makes the screen for the current unit and files it under the unit's number, without showing it.
// Needs mFXUnit to be set, and returns null with nothing stored when no screen can be made for the
// unit.
cFXControlUnitBase* cInsertForm::CreateEffectScreen()
{
    const int n = mFXUnit->GetFXUnitNumber();
    const QByteArray name = QString::asprintf("Insert %s FX %d", mInsertLetter, n).toLatin1();
    cFXControlUnitBase* screen = cFXForm::CreateFXControlUnit(name.constData(), this, mFXUnit);
    if (!screen)
        return nullptr;
    // The panel's y is already scaled, so it is used as it is.
    screen->move(0, mUi->mSendPanel->y());
    AddChildForm(screen);
    mFXControlUnits[size_t(n)] = screen;
    return screen;
}

void cInsertForm::ShowFXUnitControls()
{
    if (!mFXUnit)
        return;
    cFXControlUnitBase* screen = mFXControlUnits[size_t(mFXUnit->GetFXUnitNumber())];
    // A screen made earlier for this unit number is reused, which keeps switching between channels
    // from building it again.
    if (!screen)
        screen = CreateEffectScreen();
    if (!mFXInsertControlForm) {
        mFXInsertControlForm = new cFXInsertControlForm(this, true);
        // Made after the constructor's scaling pass, so it scales its own geometry. It sits beside
        // the library form, which ends at 10 + 130 = 140, and shares its top at 388 and height of
        // 162.
        mFXInsertControlForm->setGeometry(cScreenScaling::GetScaledGeometry(145, 388, 640, 162));
        mFXInsertControlForm->CreateComponents(InsertFormLocal::Named("Insert %s", mInsertLetter).constData());
        mFXInsertControlForm->SetFXUnit(mFXUnit, mChannel);
        AddChildForm(mFXInsertControlForm);
    }
    if (!mFXPEQPanel) {
        mFXPEQPanel = new cFXPEQObject(this, InsertFormLocal::Named("Insert %s", mInsertLetter).constData());
        mFXPEQPanel->SetFXUnit(mFXUnit->GetFXUnitNumber());
        // Connected here so that it happens once, with the panel's creation. The control form is
        // certain to exist, as the block above has just made it if needed.
        connect(mFXInsertControlForm, &cFXInsertControlForm::FXUnitPEQPressed, this,
                &cInsertForm::PEQButtonPressedRequested);
    }
    if (!mLibraryFormShown) {
        AddChildForm(mLibraryForm);
        // Told now only if the page is already on screen; otherwise the page's own AboutToShowForm
        // passes the news on when its time comes.
        if (IsShowing())
            mLibraryForm->AboutToShowForm();
        mLibraryForm->show();
        mLibraryFormShown = true;
    }
    mFXInsertControlForm->show();
    // Without a screen for the unit, the library and the control form still appear.
    if (screen)
        screen->show();
}

// Undoes ShowFXUnitControls but keeps the objects for reuse. Calling it again is harmless: the
// flag guards the library form and the pointers are tested first.
void cInsertForm::HideFXUnitControls()
{
    if (mLibraryFormShown) {
        if (IsShowing()) {
            // The library's popup is closed before the form is told it will hide, so it can't stay
            // open over the patch panels.
            mLibraryForm->SetPopupState(false);
            mLibraryForm->AboutToHideForm();
        }
        mLibraryForm->hide();
        RemoveChildForm(mLibraryForm);
        mLibraryFormShown = false;
    }
    if (mFXUnit) {
        if (cFXControlUnitBase* screen = mFXControlUnits[size_t(mFXUnit->GetFXUnitNumber())]) {
            RemoveChildForm(screen);
            screen->hide();
        }
    }
    if (mFXInsertControlForm) {
        // An open PEQ popup lies in a layer of its own and would not vanish with the control form,
        // so it is closed separately.
        if (mFXInsertControlForm->GetPEQSwitchState())
            ClosePEQPopup();
        RemoveChildForm(mFXInsertControlForm);
        mFXInsertControlForm->hide();
    }
}

// Another effect loaded in a unit: the screen kept for it no longer fits.
void cInsertForm::FXUnitTypeChanged(cFXUnit* FXUnit)
{
    if (!FXUnit)
        return;
    const size_t n = FXUnit->GetFXUnitNumber();
    // Guards the array against a unit number beyond its size.
    if (n >= mFXControlUnits.size())
        return;
    if (cFXControlUnitBase* old = mFXControlUnits[n]) {
        // The screen leaves the child list and its slot before it is deleted, so neither keeps a
        // pointer to a dead object.
        old->hide();
        RemoveChildForm(old);
        mFXControlUnits[n] = nullptr;
        delete old;
    }
    // Outside FX mode the screen is made again on the next entry; showing it
    // now would cover the patch panels.
    if (FXUnit == mFXUnit && mUi->mSendPanel->isHidden())
        if (cFXControlUnitBase* screen = CreateEffectScreen())
            screen->show();
}

// Takes the panel off the layer that PEQButtonPressedRequested put it on and turns the switch off,
// so the switch and the panel agree however the popup was closed.
void cInsertForm::ClosePEQPopup()
{
    if (mFXPEQPanel) {
        mFXPEQPanel->Hide();
        RemoveFromLocalLayer(mFXPEQPanel);
    }
    if (mFXInsertControlForm)
        mFXInsertControlForm->SetPEQSwitchState(0);
}

void cInsertForm::PEQButtonPressedRequested()
{
    if (!mFXPEQPanel || !mFXInsertControlForm)
        return;
    // The switch has already changed when the signal arrives, so its state says what to do: on
    // opens the panel, off closes it.
    if (mFXInsertControlForm->GetPEQSwitchState()) {
        mFXPEQPanel->Show();
        AddToLocalLayer(mFXPEQPanel, cScreenScaling::GetScaledGeometry(45, 160, 700, 256), eUILayer(2), false);
    } else {
        ClosePEQPopup();
    }
}

// ---- the buttons ---------------------------------------------------------------

void cInsertForm::ApplyPressed()
{
    if (!mChannel)
        return;
    // Comes before the choices are read, so the fields are released before their values become the
    // new patch.
    DisconnectValueWidgets();
    mChannel->SetInserts(CreateChannelInsertTargetAndSourcePoints(), mInsertPoint);
    // Applying a patch also puts the insert in; state 0 is "in", so a fresh patch is heard without
    // a second press.
    mUi->mInSwitch->SetState(0);
}

// Changes nothing itself; the work is done in ActionPopupResult once the user agrees.
void cInsertForm::UnassignPressed()
{
    mUnassignPopup->Display();
}

void cInsertForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Acts only on a positive answer from this form's own question, and only with a channel to
    // write to.
    if (popup != mUnassignPopup || result != MESSAGE_RESULT_POSITIVE_ACTION || !mChannel)
        return;
    cChannel::sChannelInsertTargetAndSourcePoints points;
    // Both sides are filled whether the channel is mono or stereo, so no side is left without a
    // value.
    points.mInsertSendTargetLHS = points.mInsertSendTargetRHS = UnassignedTarget();
    points.mInsertReturnSourceLHS = points.mInsertReturnSourceRHS = UnassignedSource();
    mChannel->SetInserts(points, mInsertPoint);
    // The opposite of Apply: state 1 leaves the emptied insert bypassed.
    mUi->mInSwitch->SetState(1);
}

void cInsertForm::InsertInStateChanged(UBYTE State)
{
    // Clears the text but leaves the label's visibility alone, as that belongs to CheckIfAssigned.
    mUi->mInsertBypassedLabel->SetText(State ? tr("Insert Bypassed") : QString());
}

// The base tells the active child form; the library form hears it once.
void cInsertForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    // When the library form is the active child, the base call has told it already and a second
    // call would repeat it.
    if (mLibraryFormShown && GetActiveChildForm() != mLibraryForm)
        mLibraryForm->AboutToShowForm();
}

void cInsertForm::AboutToHideForm()
{
    // Mirrors AboutToShowForm, with the same test, so each showing the library form hears of is
    // matched by one hiding.
    cFormBase::AboutToHideForm();
    if (mLibraryFormShown && GetActiveChildForm() != mLibraryForm)
        mLibraryForm->AboutToHideForm();
}
