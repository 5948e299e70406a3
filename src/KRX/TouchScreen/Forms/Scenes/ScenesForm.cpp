/*
 * Builds and runs the scene page of a touch screen: a list on the left showing the whole set of
 * scenes or the current cue list, and controls on the right that act on the selected row. A
 * selection is sent to the scene client as a row position, and the client's queued signals bring
 * the new indexes back, which then set the list, the name and description fields and the lock
 * state. Rows, scene numbers counted from 0 and the numbers counted from 1 that GetSelectedScene
 * returns are three different things here, so handlers subtract one before they call the client.
 * Operations that need a confirmation go through DisplayConfirmation, and the answer returns in
 * ActionPopupResult.
 */
#include "KRX/TouchScreen/Forms/Scenes/ScenesForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/ScenesListboxWidget.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/UpdateSceneSafesFormPopup.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace ScenesFormLocal {
// In unscaled page coordinates; both keyboard openers pass it through GetScaledGeometry just
// before use, so it must not be scaled here as well.
constexpr QRect kKeyboardRect(28, 155, 734, 327);
// The list's index of no row.
constexpr int kInvalidListIndex = -1;

// Looks the text up at run time in the shared "cUICommonTr" context, not in this form's own, with
// "Button label" as the disambiguation. A text without a translation comes back unchanged, so the
// English literal is also the fallback.
QString CommonButton(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// The manager of the rotary beside the screen; none before the holder has one.
cExternalControllerManagerBase* ExternalControllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

// The rotary lets go of `widget`, or of whatever it drives when none is named.
void ReleaseExternalControl(QObject* widget = nullptr)
{
    // With no manager there is nothing to let go of and the call does nothing, so callers need no
    // check of their own. Naming a widget leaves the rotary alone when it drives something else;
    // the call without an argument drops whatever it drives.
    if (cExternalControllerManagerBase* manager = ExternalControllers()) {
        if (widget)
            manager->DisconnectThisWidget(widget);
        else
            manager->DisconnectCurrentWidget();
    }
}

// Sizes are given unscaled. The constructor scales the finished tree after CreateUI, so a button
// made with this helper later than that would keep its small size.
cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* style, const QString& label, QSize size)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    button->setMinimumSize(size);
    button->resize(size);
    ApplySwitchStyleByName(button, style);
    button->SetLabelText(label);
    return button;
}

// The icon lies over the widget that has to receive the touch, such as the edit icon inside
// mNameEdit. Without the transparent attribute a touch on the picture would end at the icon and
// the form's event filter would not see it for the field.
cImageWidget* MakeIcon(QWidget* parent, const char* name, QRect place)
{
    auto* icon = new cImageWidget(parent);
    icon->setObjectName(name);
    icon->setGeometry(place);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

cStyledPanel* MakePanel(QWidget* parent, const char* name, const char* style)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle(style);
    return panel;
}

cTextDisplay* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* label = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Each piece fills its own placeholders before the pieces are joined, so the numbers may start
// again at %1, and arg() takes the lowest number left, which is why %2 to %4 work too. `padding`
// goes in as it stands and must end with a semicolon. At a scale of 1.5 the border is 1.5px and
// the radius 9px.
QString FieldStyleSheet(const char* widget, const QString& padding)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QColor border(185, 223, 249);
    // darker(300) divides the brightness by three, which turns (185, 223, 249) into about (62, 74,
    // 83). The selection uses the same fill, so selected text looks no different from the rest.
    const QColor fill = border.darker(300);
    return QString("%1 {").arg(widget) + QString("border: %1px solid;").arg(scale) +
           QString("border-color: rgb(%2,%3,%4);").arg(border.red()).arg(border.green()).arg(border.blue()) +
           QString("border-radius: %1px;").arg(6 * scale) + padding +
           QString("background-color: rgb(%1,%2,%3);").arg(fill.red()).arg(fill.green()).arg(fill.blue()) +
           QString("selection-background-color: rgb(%1,%2,%3);").arg(fill.red()).arg(fill.green()).arg(fill.blue()) +
           "color: white;" + "selection-color: white;" + "}";
}
} // namespace ScenesFormLocal

// ---- the widget tree -------------------------------------------------------

void Ui_cScenesForm::setupUi(QWidget* form)
{
    using namespace ScenesFormLocal;
    // A name given by the owner is kept. The geometry in this method is laid out for an unscaled
    // page of 788 by 550 and is scaled afterwards by the constructor.
    if (form->objectName().isEmpty())
        form->setObjectName("cScenesForm");
    form->resize(788, 550);
    auto* column = new QVBoxLayout(form);
    column->setObjectName("verticalLayout_2");
    column->setSpacing(0);
    column->setContentsMargins(0, 3, 0, 0);
    mBasePlatePanel = MakePanel(form, "mBasePlatePanel", "TRANSPARENT");
    column->addWidget(mBasePlatePanel);
    auto* row = new QHBoxLayout(mBasePlatePanel);
    row->setObjectName("horizontalLayout");
    row->setContentsMargins(10, 10, 10, 10);

    mListPanel = MakePanel(mBasePlatePanel, "mListPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mListPanel->setMinimumWidth(340);
    mListPanel->setMaximumWidth(340);
    row->addWidget(mListPanel);
    mAllScenesButton = MakeButton(mListPanel, "mAllScenesButton", "LATCHING_GREY_GREEN",
                                  cScenesForm::tr("All Scenes"), QSize(150, 30));
    mAllScenesButton->move(15, 8);
    mCurrentPlaylistButton = MakeButton(mListPanel, "mCurrentPlaylistButton", "LATCHING_GREY_GREEN",
                                        cScenesForm::tr("Current Cue List"), QSize(150, 30));
    mCurrentPlaylistButton->move(175, 8);
    mSceneList = new cScenesListboxWidget(mListPanel);
    mSceneList->setObjectName("mSceneList");
    mSceneList->setGeometry(10, 44, 320, 481);
    // Placed within the list's rectangle and created after it, so as a later sibling it is stacked
    // above the list and covers its middle when shown. CreateUI hides it, and from then on
    // CueListSelected and AllScenesListSelected decide whether it is seen.
    mEmptySceneListInfo = new cLabeledComponent(mListPanel);
    mEmptySceneListInfo->setObjectName("mEmptySceneListInfo");
    mEmptySceneListInfo->setGeometry(45, 235, 250, 70);

    mControlsPanel = MakePanel(mBasePlatePanel, "mControlsPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    row->addWidget(mControlsPanel, 1);
    mNameLabel = MakeLabel(mControlsPanel, "mNameLabel", cScenesForm::tr("Name"), QRect(16, 6, 200, 22));
    mNameEdit = new QLineEdit(mControlsPanel);
    mNameEdit->setObjectName("mNameEdit");
    mNameEdit->setGeometry(16, 28, 390, 30);
    mNameEdit->setMinimumSize(230, 30);
    // The field is a display that reacts to touch, not a place to type: it takes no focus and no
    // input, and text arrives through the on-screen keyboard that NameButtonPressed opens. The
    // description field below is kept from direct editing in the same way.
    mNameEdit->setReadOnly(true);
    mNameEdit->setFocusPolicy(Qt::NoFocus);
    mNameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mNameEditIcon = MakeIcon(mNameEdit, "mNameEditIcon", QRect(362, 3, 24, 24));
    mDescriptionLabel =
        MakeLabel(mControlsPanel, "mDescriptionLabel", cScenesForm::tr("Description"), QRect(16, 62, 200, 22));
    mDescriptionEdit = new QPlainTextEdit(mControlsPanel);
    mDescriptionEdit->setObjectName("mDescriptionEdit");
    mDescriptionEdit->setGeometry(16, 84, 390, 100);
    mDescriptionEdit->setFocusPolicy(Qt::NoFocus);
    mDescriptionEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mDescriptionEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mDescriptionEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    mDescriptionEditIcon = MakeIcon(mDescriptionEdit, "mDescriptionEditIcon", QRect(362, 3, 24, 24));
    mCrossFade = new cLabeledComponent(mControlsPanel);
    mCrossFade->setObjectName("mCrossFade");
    mCrossFade->setGeometry(16, 190, 140, 66);
    mLockButton = MakeButton(mControlsPanel, "mLockButton", "MOMENTARY_DEFAULT_ICON_LOCK_BUTTON",
                             cScenesForm::tr("Lock", "Button label"), QSize(150, 30));
    mLockButton->move(256, 216);
    mLockIcon = MakeIcon(mControlsPanel, "mLockIcon", QRect(232, 219, 22, 24));

    mRecallControlsPanel =
        MakePanel(mControlsPanel, "mRecallControlsPanel", "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mRecallControlsPanel->setGeometry(12, 262, 404, 70);
    mRecallControlsPanel->setMinimumSize(390, 70);
    auto* recallRow = new QHBoxLayout(mRecallControlsPanel);
    recallRow->setObjectName("mRecallPanelLayout");
    // The left margin of 36 keeps the buttons clear of the vertical title bar, which CreateUI
    // makes 32 wide before scaling. The copy and paste row uses the same margin, so its buttons
    // line up with the ones above although it has no title.
    recallRow->setContentsMargins(36, 0, 1, 0);
    recallRow->setSpacing(0);
    mRecallButton = MakeButton(mRecallControlsPanel, "mRecallButton", "MOMENTARY_GREEN_ICON_RECALL_BUTTON",
                               CommonButton("Go"), QSize(150, 30));
    mUndoRecallButton =
        MakeButton(mRecallControlsPanel, "mUndoRecallButton", "MOMENTARY_GREEN", CommonButton("Undo Go"), QSize(150, 30));
    for (cSwitchWidget* button : {mRecallButton, mUndoRecallButton}) {
        // With the maximum equal to the minimum size the layout cannot stretch the buttons; spare
        // width in the row becomes space around them.
        button->setMaximumSize(150, 30);
        recallRow->addWidget(button);
    }
    mRecallIcon = MakeIcon(mRecallControlsPanel, "mRecallIcon", QRect(38, 8, 0, 0));

    mModifyControlPanel =
        MakePanel(mControlsPanel, "mModifyControlPanel", "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mModifyControlPanel->setGeometry(12, 338, 404, 125);
    gridWidget = new QWidget(mModifyControlPanel);
    gridWidget->setObjectName("gridWidget");
    gridWidget->setGeometry(36, 4, 367, 75);
    gridWidget->setMinimumSize(367, 75);
    auto* grid = new QGridLayout(gridWidget);
    grid->setObjectName("gridLayout");
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(0, 0, 0, 0);
    mStoreButton = MakeButton(gridWidget, "mStoreButton", "MOMENTARY_YELLOW_ICON_STORE_BUTTON", CommonButton("Store"),
                              QSize(150, 30));
    mDeleteButton = MakeButton(gridWidget, "mDeleteButton", "MOMENTARY_RED_ICON_DELETE_BUTTON",
                               CommonButton("Delete"), QSize(150, 30));
    mRecallSafesButton = MakeButton(gridWidget, "mRecallSafesButton", "MOMENTARY_BLUE_ICON_FILTER_BUTTON",
                                    cScenesForm::tr("Recall Filter"), QSize(150, 30));
    mUpdateScenesButton = MakeButton(gridWidget, "mUpdateScenesButton", "MOMENTARY_YELLOW",
                                     cScenesForm::tr("Update", "Button label"), QSize(150, 30));
    grid->addWidget(mStoreButton, 0, 0);
    grid->addWidget(mDeleteButton, 0, 2);
    grid->addWidget(mRecallSafesButton, 1, 0);
    grid->addWidget(mUpdateScenesButton, 1, 2);
    mStoreIcon = MakeIcon(gridWidget, "mStoreIcon", QRect(0, 0, 0, 0));
    mDeleteIcon = MakeIcon(gridWidget, "mDeleteIcon", QRect(0, 0, 0, 0));
    mFilterIcon = MakeIcon(gridWidget, "mFilterIcon", QRect(0, 0, 0, 0));
    mUpdateIcon = MakeIcon(gridWidget, "mUpdateIcon", QRect(0, 0, 0, 0));
    mEmbeddedPatchRecallButton =
        MakeButton(mModifyControlPanel, "mEmbeddedPatchRecallButton", "MOMENTARY_GREEN_ICON_EMBEDDED_RECALL_BUTTON",
                   cScenesForm::tr("Embedded Recall", "Button label"), QSize(200, 30));
    mEmbeddedPatchRecallButton->move(36, 88);
    mEmbeddedPatchRecallIcon = MakeIcon(mModifyControlPanel, "mEmbeddedPatchRecallIcon", QRect(0, 0, 0, 0));

    mCopyPasteFrame = new QWidget(mControlsPanel);
    mCopyPasteFrame->setObjectName("mCopyPasteFrame");
    mCopyPasteFrame->setGeometry(12, 467, 404, 60);
    mCopyPasteFrame->setMinimumSize(356, 60);
    auto* copyRow = new QHBoxLayout(mCopyPasteFrame);
    copyRow->setObjectName("mCopyPasteLayout");
    copyRow->setContentsMargins(36, 0, 1, 0);
    copyRow->setSpacing(0);
    mCopyButton = MakeButton(mCopyPasteFrame, "mCopyButton", "MOMENTARY_DEFAULT", CommonButton("Copy"), QSize(150, 30));
    mPasteButton =
        MakeButton(mCopyPasteFrame, "mPasteButton", "MOMENTARY_DEFAULT", CommonButton("Paste"), QSize(150, 30));
    for (cSwitchWidget* button : {mCopyButton, mPasteButton}) {
        button->setMaximumSize(150, 30);
        copyRow->addWidget(button);
    }
}

// ---- construction ----------------------------------------------------------

cScenesForm::cScenesForm(eTouchScreenType type, cSceneManagerIntermediateClient* client, QWidget* parent,
                         cPreferencesManagerClient* preferences)
    : cFormBaseTouchScreenTypeAware(type, parent), mUi(new Ui_cScenesForm), mClient(client),
      mPreferences(preferences ? preferences
                               : (cUIManagerHolder::HasInstance()
                                      ? cUIManagerHolder::Instance()->GetPreferencesManagerClient()
                                      : nullptr))
{
    // The order below matters. The list entries and the widget tree must exist before
    // AllScenesListSelected fills the list, the crossfade field before its overlay is made, and
    // the options menu before the permissions are applied to it. The signals are connected near
    // the end, so filling the page does not run the handlers.
    SetHelpTag("SceneManager");
    SetHelpSubTag("SceneManagerOnly");
    InitSceneListWidgets();
    CreateUI();
    cScreenScaling::ScaleWidgetUIChildren(this);
    // Made after the scaling: they place and scale themselves.
    mKeyboard = new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_FullKeyboard, 0, this);
    mKeyboard->hide();
    mRecallSafesForm = new cRecallSceneSafesForm(this, mClient);
    mRecallSafesForm->move(cScreenScaling::Scaled(10), cScreenScaling::Scaled(13));
    AddChildForm(mRecallSafesForm);
    mRecallSafesForm->hide();
    mEmbeddedPatchRecallForm = new cEmbeddedPatchRecallForm(this);
    // Both flags are set before the first calls of PermissionChanged and SceneIndexesChanged
    // below, which read mRecallFilterShowing to decide whether an open filter editor has to be
    // closed.
    mRecallFilterShowing = false;
    mEmbeddedRecallShowing = false;
    CreateSetupMenuPopup();
    AllScenesListSelected();
    CreatePermissionOverlays();
    if (cUserPermissionSource* permissions = cUserPermissionSource::Get())
        connect(permissions, &cUserPermissionSource::PermissionChanged, this,
                [this](bool has, eUserPermissions permission) { PermissionChanged(has, permission); });
    // Brings the page in line with the permissions held now, as the signal reports just later
    // changes. PermissionChanged acts on eUP_SceneEdit and ignores the other values of the loop;
    // the last argument marks the run as the initial one.
    for (int permission = 0; permission < 40; ++permission)
        PermissionChanged(UserHolds(eUserPermissions(permission)), eUserPermissions(permission), true);
    // Fills the list markers, name, description and lock state from the client's present indexes
    // by calling the signal's handler directly, since the signal itself is not connected yet.
    if (mClient) {
        const UWORD current = mClient->GetCurrentSceneIndex();
        SceneIndexesChanged(current, mClient->SceneIndexToNumber(current), mClient->GetGoSceneIndex(), 0);
    }
    ConnectSignalSlots();
    mUnifiedScreen = type == eTouchScreenUnified;
}

cScenesForm::~cScenesForm()
{
    // The list only refers to the entries; the page owns them.
    mUi->mSceneList->RemoveAllItems();
    for (cSceneListWidgetPainter*& entry : mAllScenesWidgets) {
        delete entry;
        entry = nullptr;
    }
    for (cSceneListWidgetPainter*& entry : mCueListWidgets) {
        delete entry;
        entry = nullptr;
    }
    {
        // The drivers are destroyed under the poll lock, as they were created under it. This comes
        // while the list and the crossfade field they were built on still exist, because child
        // widgets go later, in the base class destructor. The inner block releases the lock before
        // the rest of the clean-up.
        cSyscallPollLocker lock;
        delete mCrossFadeDriver;
        mCrossFadeDriver = nullptr;
        delete mListDriver;
        mListDriver = nullptr;
    }
    // Frees the holder of the widget pointers. The widgets themselves have parents in the form's
    // tree and are destroyed with it.
    delete mUi;
}

// The entries for the full list are made once, with the array position equal to the scene number,
// and are reused whenever that list is shown. The cue list entries are rebuilt each time the cue
// list changes.
void cScenesForm::InitSceneListWidgets()
{
    for (UWORD scene = 0; scene < kNumberOfScenes; ++scene)
        mAllScenesWidgets[scene] = new cSceneListWidgetPainter(scene, this);
    UpdateCueListWidgetsToPlaylist();
}

// setupUi comes first because everything after it works on the widgets it creates. This method
// adds what depends on fonts, scaling and drivers: panel titles, the empty list notice, the
// crossfade field, style sheets, event filters, the list selector and the list driver.
void cScenesForm::CreateUI()
{
    using namespace ScenesFormLocal;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    for (cStyledPanel* panel : {mUi->mRecallControlsPanel, mUi->mModifyControlPanel}) {
        panel->SetFont(fonts->mPanelTitleStyle);
    }
    mUi->mRecallControlsPanel->SetTitle(tr("Recall"), UBYTE(std::lround(32 * cScreenScaling::GetScalingFactor())),
                                        Qt::Vertical, Qt::AlignHCenter);
    mUi->mModifyControlPanel->SetTitle(tr("Modify"), UBYTE(std::lround(32 * cScreenScaling::GetScalingFactor())),
                                       Qt::Vertical, Qt::AlignHCenter);

    // The button belongs to the empty list notice, so it appears and disappears with it. Its
    // release leads to SwitchToCueListEditor, where cues can be added.
    mEditSwitch = new cSwitchWidget(mUi->mEmptySceneListInfo);
    mEditSwitch->setObjectName("mEditSwitch");
    mEditSwitch->setFixedSize(150, 30);
    ApplySwitchStyleByName(mEditSwitch, "MOMENTARY_BLUE");
    mEditSwitch->SetMomentary(true);
    mEditSwitch->SetLabelText(tr("Edit..."));
    mUi->mEmptySceneListInfo->Init(
        QCoreApplication::translate("cUICommonTr", "Current Cue List Is Empty", "Processing control"),
        fonts->mLabelStyle, mEditSwitch, 2, LABEL_ABOVE);
    mUi->mEmptySceneListInfo->hide();

    CreateCrossFadeField();
    SetFonts();
    mUi->mNameEdit->setStyleSheet(FieldStyleSheet("QLineEdit", "padding: 0 4px;"));
    mUi->mDescriptionEdit->setStyleSheet(
        FieldStyleSheet("QPlainTextEdit", "padding-top: 0px;padding-left: 0px;padding-right: 0px;"));
    mUi->mNameEdit->installEventFilter(this);
    mUi->mDescriptionEdit->installEventFilter(this);
    // A QPlainTextEdit receives its mouse events on the viewport, a separate child widget.
    // Watching just the edit would miss touches on the text area, so eventFilter accepts both.
    mUi->mDescriptionEdit->viewport()->installEventFilter(this);
    mCrossFadeField->installEventFilter(this);
    mUi->mNameEditIcon->SetIcon("EDIT");
    mUi->mDescriptionEditIcon->SetIcon("EDIT");

    // The container turns the two latching buttons into one choice and reports the newly selected
    // one to SelectedListChanged.
    mViewSelector = new cRadioButtonContainer(this);
    mViewSelector->AddButton(mUi->mAllScenesButton);
    mViewSelector->AddButton(mUi->mCurrentPlaylistButton);
    // The current scene's row is yellow (green or orange for the go scene):
    // its text is the dark list style.
    mUi->mSceneList->SetFontStyles(fonts->mListPopupStyle, fonts->mListStyle, fonts->mListStyle);
    // Held until the method returns, so the list driver is constructed with polling locked out.
    // The manager passed to it may be null when no holder exists.
    cSyscallPollLocker lock;
    mListDriver = new cListboxControlDriverWrapper(
        mUi->mSceneList, kListDriverName,
        ExternalControllers(), cListboxControlDriverWrapper::CC_DELTA_DRIVER);
}

// Builds the chain for the crossfade time: the widget shows and changes the value, the driver's
// interpreter formats it as seconds, and Link ties the driver to a parameter of a named object.
// The widget must be initialised before the driver is built on it, and the driver must exist
// before its interpreter can be connected.
void cScenesForm::CreateCrossFadeField()
{
    mCrossFadeField = new cValueWidget(mUi->mCrossFade);
    mCrossFadeField->setObjectName("mCrossFadeField");
    // The value font, light on the field's dark face.
    mCrossFadeField->Init(cTouchScreenFontManager::Instance()->mValueStyle, cValueWidget::DISPLAY_STYLE_SLIDER);
    mCrossFadeField->setFixedSize(100, 40);
    {
        cSyscallPollLocker lock;
        mCrossFadeDriver = new cUserControlDriverWrapper(
            &FORMAT_TIME_8_DOT_8_SECONDS, mCrossFadeField, kCrossFadeName, 0, kCrossFadeMaximum, false,
            ScenesFormLocal::ExternalControllers(), cUserControl::LINEAR);
    }
    mCrossFadeField->ConnectToValueInterpreter(mCrossFadeDriver->GetValueInterpreter());
    const char* prefix = "";
    // The host prefix is taken when there is both a discovery instance and a surface object;
    // either may be absent. It goes in front of the object name to form the path the driver links
    // to.
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* surface = discovery->GetSurfaceDiscoveryObject())
            prefix = surface->GetHostPrefix();
    const QByteArray path = QByteArray(prefix) + kCrossFadeObject;
    mCrossFadeDriver->Link(path.constData(), kCrossFadeParameter, 0, true);
    // Init hands back the label it made. The cast gives null if that is not a cTextDisplay, and
    // the alignment is then left as it is.
    if (auto* label = qobject_cast<cTextDisplay*>(
            mUi->mCrossFade->Init(tr("Crossfade Time"), cTouchScreenFontManager::Instance()->mLabelStyle,
                                  mCrossFadeField, 2, LABEL_ABOVE)))
        label->SetAlignment(Qt::AlignCenter);
}

// Must run before a scene name is shown, because SetSceneNameLabelText measures the text with the
// font set on the name field.
void cScenesForm::SetFonts()
{
    mUi->mNameEdit->setFont(cFontManager::Instance()->mFont15.mQFont);
    mUi->mDescriptionEdit->setFont(cFontManager::Instance()->mFont9.mQFont);
}

// Pairs each control with the permission that covers it and lays a blocking widget over it. Undo
// shares the recall permission, and the lock, copy and paste buttons go with scene editing. The
// crossfade field is made in code and not by setupUi, so this has to follow CreateUI.
void cScenesForm::CreatePermissionOverlays()
{
    const struct {
        QWidget* widget;
        eUserPermissions permission;
    } overlays[] = {
        {mUi->mRecallButton, eUP_SceneRecall},
        {mUi->mUndoRecallButton, eUP_SceneRecall},
        {mUi->mStoreButton, eUP_SceneStore},
        {mUi->mDeleteButton, eUP_SceneEdit},
        {mUi->mRecallSafesButton, eUP_SceneEdit},
        {mUi->mUpdateScenesButton, eUP_SceneStore},
        {mUi->mEmbeddedPatchRecallButton, eUP_SceneEdit},
        {mUi->mLockButton, eUP_SceneEdit},
        {mUi->mCopyButton, eUP_SceneEdit},
        {mUi->mPasteButton, eUP_SceneEdit},
        {mUi->mNameEdit, eUP_SceneEdit},
        {mUi->mDescriptionEdit, eUP_SceneEdit},
        {mCrossFadeField, eUP_SceneEdit},
    };
    for (const auto& overlay : overlays)
        mOverlays << new cPermissionBlockingWidget(overlay.widget, this, overlay.permission);
}

// Called once, at the end of the page's setup. Button signals are mostly handled at once, while
// signals from the scene client are queued.
void cScenesForm::ConnectSignalSlots()
{
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cScenesForm::KeyboardResult);
    connect(mUi->mRecallButton, &cSwitchWidget::Released, this, &cScenesForm::RecallButtonPressed);
    connect(mUi->mUndoRecallButton, &cSwitchWidget::Released, this, &cScenesForm::UndoRecallButtonPressed);
    connect(mUi->mDeleteButton, &cSwitchWidget::Released, this, &cScenesForm::DeleteButtonPressed);
    connect(mUi->mStoreButton, &cSwitchWidget::Released, this, &cScenesForm::StoreButtonPressed);
    // Queued, so the button finishes handling its own release before the handler replaces or
    // covers parts of the page.
    connect(mUi->mRecallSafesButton, &cSwitchWidget::Released, this, &cScenesForm::RecallSafesPressed,
            Qt::QueuedConnection);
    connect(mUi->mUpdateScenesButton, &cSwitchWidget::Released, this, &cScenesForm::UpdateScenesPressed,
            Qt::QueuedConnection);
    connect(mUi->mCopyButton, &cSwitchWidget::Released, this, &cScenesForm::CopyButtonPressed);
    connect(mUi->mPasteButton, &cSwitchWidget::Released, this, &cScenesForm::PasteButtonPressed);
    connect(mUi->mEmbeddedPatchRecallButton, &cSwitchWidget::Released, this,
            &cScenesForm::EmbeddedPatchRecallButtonPressed);
    connect(mUi->mLockButton, &cSwitchWidget::Released, this, &cScenesForm::LockButtonPressed);
    connect(mEmbeddedPatchRecallForm, &cEmbeddedPatchRecallForm::DisplayingState, this,
            &cScenesForm::EmbeddedPatchRecallFormState);
    connect(mViewSelector, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cScenesForm::SelectedListChanged);
    connect(mUi->mSceneList, &cListboxWidget::SelectedItemChanged, this, &cScenesForm::SelectedSceneChanged);
    // Queued, while SelectedItemChanged above is handled directly. When one touch causes both, the
    // new row has already been sent to the client as the go scene before SceneListItemClicked asks
    // for a go.
    connect(mUi->mSceneList, &cListboxWidget::ItemClicked, this, &cScenesForm::SceneListItemClicked,
            Qt::QueuedConnection);
    connect(mRecallSafesForm, &cRecallSceneSafesForm::RequestToClose, this, [this] { RecallSafesClosing(true); });
    connect(mEditSwitch, &cSwitchWidget::Released, this, &cScenesForm::SwitchToCueListEditor);
    // These handlers run from the event loop and not inside the client call that emitted the
    // signal. A selection can therefore finish its call to SetCurrentAndGoSceneIndex before
    // SceneIndexesChanged alters the list, and CuelistChanged does not delete entries while the
    // list is still working with them.
    if (mClient) {
        connect(mClient, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this, &cScenesForm::SceneHeaderChanged,
                Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::CuelistChanged, this, &cScenesForm::CuelistChanged,
                Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::StageBoxSceneRecallFilterReceived, this,
                &cScenesForm::StageBoxSceneRecallFilterReceived, Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                &cScenesForm::SceneIndexesChanged, Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::SceneRecalledSignal, this, &cScenesForm::SceneRecalled,
                Qt::QueuedConnection);
        connect(mClient, qOverload<UWORD>(&cSceneManagerIntermediateClient::LastRecalledSceneNumberChanged), this,
                &cScenesForm::LastSceneRecalledChanged, Qt::QueuedConnection);
    }
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cScenesForm::InputOrMixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cScenesForm::InputOrMixerConfigurationChanged);
    }
}

// ---- the options popup -----------------------------------------------------

void cScenesForm::CreateSetupMenuPopup()
{
    // The menu is made after the constructor has scaled the page, so its sizes are scaled by hand.
    // At a scale of 1.5 the menu is 510 by 675, and a switch of 55 by 30 becomes 83 by 45, as
    // lround takes 82.5 up.
    const double scale = cScreenScaling::GetScalingFactor();
    auto* menu = new cFormContextMenu(QSize(int(std::lround(340 * scale)), int(std::lround(450 * scale))), this,
                                      tr("Scene Options"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(tr("Scene Options"));
    menu->SetHelpTag("ScenesSetup");
    SetContextMenu(menu);

    using tSetter = void (cPreferencesManagerClient::*)(UBYTE);
    using tSignal = void (cPreferencesManagerClient::*)(bool);
    using tGetter = bool (cPreferencesManagerClient::*)() const;
    using tSlot = void (cScenesForm::*)(bool);
    // One row per option: how to read the preference, how to write it, the signal for a change and
    // the slot that shows it. The slots address mOptionSwitches by fixed row numbers, so moving or
    // inserting a row means changing those numbers too.
    const struct {
        const char* label;
        int x, y;
        tGetter getter;
        tSetter setter;
        tSignal signal;
        tSlot slot;
    } options[kNumberOfOptions] = {
        {QT_TR_NOOP("Scene Editing\nConfirmation"), 20, 55, &cPreferencesManagerClient::GetSceneEditingConifmration,
         &cPreferencesManagerClient::SetSceneEditingConifmration,
         &cPreferencesManagerClient::SceneEditingConifmrationChange, &cScenesForm::SceneEditingConifmrationChange},
        {QT_TR_NOOP("Display\nLast Recalled"), 180, 55, &cPreferencesManagerClient::GetSceneDisplayLastRecalled,
         &cPreferencesManagerClient::SetSceneDisplayLastRecalled,
         &cPreferencesManagerClient::SceneDisplayLastRecalledChange, &cScenesForm::SceneDisplayLastRecalledChange},
        {QT_TR_NOOP("Auto Store"), 20, 165, &cPreferencesManagerClient::GetSceneAutoUpdate,
         &cPreferencesManagerClient::SetSceneAutoUpdate, &cPreferencesManagerClient::SceneAutoUpdateChange,
         &cScenesForm::SceneAutoUpdateChange},
        {QT_TR_NOOP("Auto Increment"), 180, 165, &cPreferencesManagerClient::GetSceneAutoIncrement,
         &cPreferencesManagerClient::SetSceneAutoIncrement, &cPreferencesManagerClient::SceneAutoIncrementChange,
         &cScenesForm::SceneAutoIncrementChange},
        {QT_TR_NOOP("Track Embedded"), 20, 255, &cPreferencesManagerClient::GetSceneMoveCurrentWithEmbedded,
         &cPreferencesManagerClient::SetSceneMoveCurrentWithEmbedded,
         &cPreferencesManagerClient::SceneMoveCurrentWithEmbeddedChange, &cScenesForm::SceneMoveCurrentWithEmbedded},
        {QT_TR_NOOP("Go On Touch"), 180, 255, &cPreferencesManagerClient::GetSceneGoOnTouch,
         &cPreferencesManagerClient::SetSceneGoOnTouch, &cPreferencesManagerClient::SceneGoOnTouchChange,
         &cScenesForm::SceneGoOnTouchChange},
        {QT_TR_NOOP("Disable Surface\nControls"), 20, 345, &cPreferencesManagerClient::GetSceneDisableSurfaceControls,
         &cPreferencesManagerClient::SetSceneDisableSurfaceControls,
         &cPreferencesManagerClient::SceneDisableSurfaceControlsChange,
         &cScenesForm::SceneDisableSurfaceControlsChange},
    };
    const sFontStyle& labelFont = cTouchScreenFontManager::Instance()->mLabelStyle;
    QWidget* panel = menu->GetPanel();
    for (int option = 0; option < kNumberOfOptions; ++option) {
        auto* button = new cSwitchWidget(panel);
        button->setObjectName(QString("mOptionSwitch%1").arg(option + 1));
        button->setFixedSize(int(std::lround(55 * scale)), int(std::lround(30 * scale)));
        ApplySwitchStyleByName(button, "LATCHING_GREY_GREEN");
        mOptionSwitches[option] = button;
        // Without a preferences client the switches are still created and placed, but nothing is
        // read into them or written from them.
        if (mPreferences) {
            // The state is set before the switch is connected to the setter, so showing the stored
            // value does not write it back as if the user had changed it.
            button->SetState((mPreferences->*options[option].getter)() ? 1 : 0);
            connect(mPreferences, options[option].signal, this, options[option].slot, Qt::QueuedConnection);
            connect(button, &cSwitchWidget::StateChangedSignal, mPreferences, options[option].setter);
        }
        // The table's labels are just marked for translation by QT_TR_NOOP; the lookup happens
        // here with tr().
        auto* place = new cLabeledComponent(tr(options[option].label), labelFont, button, panel);
        place->setGeometry(cScreenScaling::GetScaledGeometry(options[option].x, options[option].y, 140, 80));
    }
}

// These seven slots carry a changed preference back to its switch, so a change made elsewhere
// shows here as well. The index is the option's row in the table of CreateSetupMenuPopup.
void cScenesForm::SceneEditingConifmrationChange(bool State) { mOptionSwitches[0]->SetState(State ? 1 : 0); }
void cScenesForm::SceneDisplayLastRecalledChange(bool State) { mOptionSwitches[1]->SetState(State ? 1 : 0); }
void cScenesForm::SceneAutoUpdateChange(bool State) { mOptionSwitches[2]->SetState(State ? 1 : 0); }
void cScenesForm::SceneAutoIncrementChange(bool State) { mOptionSwitches[3]->SetState(State ? 1 : 0); }
void cScenesForm::SceneMoveCurrentWithEmbedded(bool State) { mOptionSwitches[4]->SetState(State ? 1 : 0); }
void cScenesForm::SceneGoOnTouchChange(bool State) { mOptionSwitches[5]->SetState(State ? 1 : 0); }
void cScenesForm::SceneDisableSurfaceControlsChange(bool State) { mOptionSwitches[6]->SetState(State ? 1 : 0); }

// ---- helpers ---------------------------------------------------------------

cUserInterfaceDialog* cScenesForm::Dialog() const
{
    // Walks up the parents, starting above the form itself, to the nearest dialog. The page can
    // also live outside one, so the result may be null and callers test it.
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(p))
            return dialog;
    return nullptr;
}

// Takes a scene number counted from 0, so callers that start from GetSelectedScene subtract one
// first. Without a client or its stage box data a scene counts as unlocked.
bool cScenesForm::SceneLocked(UWORD sceneIndex) const
{
    return mClient && mClient->GetStageBoxIntermediateData() &&
           mClient->GetStageBoxIntermediateData()->GetSceneLocked(sceneIndex);
}

bool cScenesForm::ConfirmationOn() const { return mPreferences && mPreferences->GetSceneEditingConifmration(); }

// When there is no permission source at all, permissions count as held and the page is fully
// usable.
bool cScenesForm::UserHolds(eUserPermissions permission) const
{
    cUserPermissionSource* permissions = cUserPermissionSource::Get();
    return !permissions || permissions->GetCurrentUserPermission(permission);
}

// Open help belongs to the old tag, so it is hidden before the tag changes.
void cScenesForm::SetSecondHelpTag(const QString& tag)
{
    if (cUserInterfaceDialog* dialog = Dialog())
        dialog->HideHelp();
    SetHelpSubTag(tag);
}

cSceneListWidgetPainter* cScenesForm::GetAllScenesEntry(int index) const
{
    return index >= 0 && index < kNumberOfScenes ? mAllScenesWidgets[index] : nullptr;
}

// Unlike the full list, a slot within the range can also be null, namely when the cue list is
// shorter than the array.
cSceneListWidgetPainter* cScenesForm::GetCueListEntry(int index) const
{
    return index >= 0 && index < kNumberOfScenes ? mCueListWidgets[index] : nullptr;
}

bool cScenesForm::IsCueListShown() const { return mCueListShown; }

// Returns the scene of the selected row counted from 1, not the row. In the full list, row 4 gives
// 5; in a cue list whose first row holds scene number 12, row 0 gives 13. With no valid row the
// result is kNoScene and an error is logged.
UWORD cScenesForm::GetSelectedScene()
{
    const int row = mUi->mSceneList->GetSelectedIndex();
    if (row >= 0 && row < mUi->mSceneList->GetItemCount())
        if (auto* entry = qobject_cast<cSceneListWidgetPainter*>(mUi->mSceneList->GetItems().value(row)))
            return UWORD(entry->GetSceneNumber() + 1);
    QZ_ERROR("No Scene Selected");
    return kNoScene;
}

// ---- lists -----------------------------------------------------------------

void cScenesForm::UpdateCueListWidgetsToPlaylist()
{
    // Deletes the old entries and makes new ones in cue order. The list widget refers to these
    // objects, so if the cue list is on show the caller must empty the widget first, as
    // CuelistChanged does. For the cues 4 and 9, slots 0 and 1 get entries and the remaining slots
    // stay null.
    const QList<UWORD> cues = mClient ? mClient->GetCuelist() : QList<UWORD>();
    for (int slot = 0; slot < kNumberOfScenes; ++slot) {
        delete mCueListWidgets[slot];
        mCueListWidgets[slot] = nullptr;
        const UWORD scene = slot < cues.size() ? cues[slot] : kNoScene;
        if (scene < kNumberOfScenes)
            mCueListWidgets[slot] = new cSceneListWidgetPainter(scene, this);
    }
}

// Swaps the list's contents without creating entries. Rows are collected with AddItemLater and
// take effect with the single UpdateList after the loop.
void cScenesForm::AllScenesListSelected()
{
    mCueListShown = false;
    mUi->mEmptySceneListInfo->hide();
    mUi->mSceneList->RemoveAllItems();
    for (cSceneListWidgetPainter* entry : mAllScenesWidgets)
        mUi->mSceneList->AddItemLater(entry);
    mUi->mSceneList->UpdateList();
    SetButtonsEnabled(true);
    // Has to follow SetButtonsEnabled, which may switch on store, delete and paste regardless of
    // locks; this call switches them off again when the selected scene is locked.
    UpdateForLock();
    // The client is told which list is shown, because SelectedSceneChanged sends it row positions
    // and the same row stands for different scenes in the two lists.
    if (mClient)
        mClient->SetCueListSelected(false);
}

// Null slots are skipped. If no entry is left, the notice with the Edit button is shown and the
// scene controls are disabled, since there is no scene for them to act on.
void cScenesForm::CueListSelected()
{
    mCueListShown = true;
    mUi->mSceneList->RemoveAllItems();
    bool any = false;
    for (cSceneListWidgetPainter* entry : mCueListWidgets)
        if (entry) {
            mUi->mSceneList->AddItemLater(entry);
            any = true;
        }
    mUi->mEmptySceneListInfo->setVisible(!any);
    mUi->mSceneList->UpdateList();
    SetButtonsEnabled(any);
    if (mClient)
        mClient->SetCueListSelected(true);
}

void cScenesForm::SelectedListChanged(cSwitchWidget* Switch)
{
    if (Switch == mUi->mAllScenesButton)
        AllScenesListSelected();
    else if (Switch == mUi->mCurrentPlaylistButton)
        CueListSelected();
}

void cScenesForm::CuelistChanged()
{
    if (mCueListShown) {
        // The list refers to the entries about to go.
        mUi->mSceneList->RemoveAllItems();
        UpdateCueListWidgetsToPlaylist();
        CueListSelected();
    } else {
        // With the full list on show, the widget refers to the other set of entries, so the cue
        // entries can be replaced without touching it. They are picked up at the next switch to
        // the cue list.
        UpdateCueListWidgetsToPlaylist();
    }
}

void cScenesForm::SceneRecalled(QString, UWORD) { mUi->mSceneList->UpdateList(); }

void cScenesForm::LastSceneRecalledChanged(UWORD) { mUi->mSceneList->UpdateList(); }

// ---- selection -------------------------------------------------------------

void cScenesForm::SelectedSceneChanged(bool IndexChanged)
{
    // Selecting a row makes it both the current and the go scene. A touch on the row already
    // selected arrives with IndexChanged false and still matters when the go marker is elsewhere:
    // with row 3 selected and row 4 as go, touching row 3 again moves go back to 3.
    const int position = mUi->mSceneList->GetSelectedIndex();
    if (IndexChanged) {
        const UWORD selected = GetSelectedScene();
        if (selected == kNoScene) {
            QZ_ERROR("SelectedSceneChanged Invalid Index: %d", int(selected));
            return;
        }
        // The entry's scene index counted from 1: indexes of 500 and more are no scene.
        if (selected > kNumberOfScenes) {
            QZ_ERROR("SelectedSceneChanged Invalid Index: %d", int(selected - 1));
            return;
        }
        // The row is sent, not the scene: for a cue list whose first row holds scene 12, the value
        // is 0. GetSelectedScene above serves just to check that the row holds a usable scene.
        if (mClient)
            mClient->SetCurrentAndGoSceneIndex(UWORD(position), UWORD(position));
        return;
    }
    if (position >= 0 && position != mUi->mSceneList->GetGoIndex() && mClient)
        mClient->SetCurrentAndGoSceneIndex(UWORD(position), UWORD(position));
}

// With the go on touch preference on, a touch on a row recalls at once if the user holds the
// recall permission. The confirmation step belongs to RecallButtonPressed and is not part of this
// path.
void cScenesForm::SceneListItemClicked()
{
    if (mPreferences && mPreferences->GetSceneGoOnTouch() && UserHolds(eUP_SceneRecall) && mClient)
        mClient->PerformGo();
}

// Takes the scene number counted from 0. Without stage box data both fields are emptied, so they
// do not keep showing the previous scene. The name is shortened to fit the field, the description
// is not.
void cScenesForm::ShowSelectedNameAndDescription(UWORD sceneIndex)
{
    cStageBoxSceneManagerIntermediateData* data = mClient ? mClient->GetStageBoxIntermediateData() : nullptr;
    SetSceneNameLabelText(data ? data->GetSceneName(sceneIndex) : QString());
    mUi->mDescriptionEdit->setPlainText(data ? data->GetSceneDescription(sceneIndex) : QString());
}

void cScenesForm::SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex, UWORD)
{
    // The list marks rows by int and knows -1 as no row, so kNoScene has to be translated and
    // cannot be passed on as a large index.
    mUi->mSceneList->SetCurrentAndGoIndex(CurrentSceneIndex == kNoScene ? ScenesFormLocal::kInvalidListIndex
                                                                        : int(CurrentSceneIndex),
                                          GoSceneIndex == kNoScene ? ScenesFormLocal::kInvalidListIndex
                                                                   : int(GoSceneIndex));
    // Without a current scene the name, description and lock state keep what they showed before.
    if (CurrentSceneIndex == kNoScene)
        return;
    // The name is looked up by scene number, while the list above is marked by index. The two
    // differ in a cue list, where index 0 may stand for scene 12.
    ShowSelectedNameAndDescription(CurrentSceneNumber);
    // A filter editor left open is closed and its edits are stored. They go to mRecallFilterScene,
    // remembered when the editor was opened, so they reach the scene they were made for and not
    // the one that has just become current.
    if (mRecallFilterShowing)
        RecallSafesClosing(true);
    // Reads the selected row from the list, so the list must have received its new indexes first.
    UpdateForLock();
}

// Headers change for scenes that are not on show too; the fields are refreshed just when the
// changed scene is the one in the selected row. Both numbers compared here count from 0.
void cScenesForm::SceneHeaderChanged(UWORD SceneNumber)
{
    const int row = mUi->mSceneList->GetSelectedIndex();
    if (row < 0 || row >= mUi->mSceneList->GetItemCount())
        return;
    auto* entry = qobject_cast<cSceneListWidgetPainter*>(mUi->mSceneList->GetItems().value(row));
    if (!entry || entry->GetSceneNumber() != SceneNumber)
        return;
    ShowSelectedNameAndDescription(SceneNumber);
    UpdateForLock(SceneNumber, SceneLocked(SceneNumber));
}

// value() returns a null pointer for a row outside the list, so no separate range check is needed.
// The list is refreshed in every case, because the renamed scene may have a row that is not
// selected.
void cScenesForm::SceneNameChanged(UWORD SceneNumber)
{
    const int row = mUi->mSceneList->GetSelectedIndex();
    auto* entry = qobject_cast<cSceneListWidgetPainter*>(mUi->mSceneList->GetItems().value(row));
    if (entry && entry->GetSceneNumber() == SceneNumber && mClient && mClient->GetStageBoxIntermediateData())
        SetSceneNameLabelText(mClient->GetStageBoxIntermediateData()->GetSceneName(SceneNumber));
    mUi->mSceneList->UpdateList();
}

void cScenesForm::SceneDescriptionChanged(UWORD SceneNumber)
{
    const int row = mUi->mSceneList->GetSelectedIndex();
    auto* entry = qobject_cast<cSceneListWidgetPainter*>(mUi->mSceneList->GetItems().value(row));
    if (entry && entry->GetSceneNumber() == SceneNumber && mClient && mClient->GetStageBoxIntermediateData())
        mUi->mDescriptionEdit->setPlainText(mClient->GetStageBoxIntermediateData()->GetSceneDescription(SceneNumber));
}

// Shows the name, shortened with dots if it would run under the edit icon. The field may therefore
// hold less than the real name, which is why NameButtonPressed takes the text from the scene data
// and not from the field.
void cScenesForm::SetSceneNameLabelText(QString text)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QFontMetrics metrics(mUi->mNameEdit->font());
    // The width left of the icon, less the gaps and border. Unscaled, with the icon at 362, this
    // is 362 - 4 - 1 - 3 = 354 pixels.
    const int available = int(mUi->mNameEditIcon->x() - 4 - scale - 3 * scale);
    if (metrics.horizontalAdvance(text) <= available) {
        mUi->mNameEdit->setText(text);
        return;
    }
    QString shown = text + "...";
    // Each round drops four characters, the three dots and one letter, and puts the dots back:
    // "Overture..." becomes "Overtur...". The size check ends the loop at one letter with dots, so
    // a very narrow field cannot make it run on.
    while (metrics.horizontalAdvance(shown) > available && shown.size() >= 5)
        shown = shown.left(shown.size() - 4) + "...";
    mUi->mNameEdit->setText(shown);
}

// ---- enabling and locks ------------------------------------------------------

void cScenesForm::SetButtonsEnabled(bool enabled)
{
    // The early return does more than save work: running the loops again would enable store,
    // delete and paste for a locked scene, undoing what UpdateForLock has set.
    if (enabled == mButtonsEnabled)
        return;
    mButtonsEnabled = enabled;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             mCrossFadeField, mUi->mRecallButton, mUi->mUndoRecallButton, mUi->mStoreButton, mUi->mRecallSafesButton,
             mUi->mDeleteButton, mUi->mCopyButton, mUi->mPasteButton, mUi->mEmbeddedPatchRecallButton,
             mUi->mLockButton, mUi->mUpdateScenesButton})
        widget->setEnabled(enabled);
    for (QWidget* icon :
         std::initializer_list<QWidget*>{mUi->mDeleteIcon, mUi->mStoreIcon, mUi->mFilterIcon, mUi->mRecallIcon,
                                         mUi->mEmbeddedPatchRecallIcon, mUi->mLockIcon})
        icon->setVisible(enabled);
    // No scene is selected in this state, so the fields are emptied. They are not disabled here;
    // eventFilter tests mButtonsEnabled before it opens the keyboard for them.
    if (!enabled) {
        mUi->mNameEdit->clear();
        mUi->mDescriptionEdit->clear();
    }
}

// Applies a lock state to the controls that would change the scene; recall, copy and the lock
// button are left alone, so a locked scene can still be used and unlocked. The first argument is
// not used. The button names what a press will do, hence "Unlock" while locked.
void cScenesForm::UpdateForLock(UWORD, bool locked)
{
    // The crossfade field is not disabled, so it is guarded in two other ways: here the rotary
    // lets go of it, and eventFilter swallows presses on it while the scene is locked.
    if (locked)
        ScenesFormLocal::ReleaseExternalControl(mCrossFadeField);
    for (QWidget* widget : std::initializer_list<QWidget*>{mUi->mStoreButton, mUi->mDeleteButton, mUi->mPasteButton,
                                                           mUi->mNameEdit, mUi->mDescriptionEdit})
        widget->setEnabled(!locked);
    mUi->mDeleteIcon->setVisible(!locked);
    mUi->mStoreIcon->setVisible(!locked);
    mUi->mLockButton->SetLabelText(locked ? tr("Unlock", "Button label") : tr("Lock", "Button label"));
}

// Takes the lock state from the scene in the selected row. With no valid row the controls stay as
// they are.
void cScenesForm::UpdateForLock()
{
    const int row = mUi->mSceneList->GetSelectedIndex();
    if (row < 0 || row >= mUi->mSceneList->GetItemCount())
        return;
    auto* entry = qobject_cast<cSceneListWidgetPainter*>(mUi->mSceneList->GetItems().value(row));
    if (!entry)
        return;
    UpdateForLock(0, SceneLocked(entry->GetSceneNumber()));
}

// ---- operations --------------------------------------------------------------

void cScenesForm::RecallButtonPressed()
{
    // With confirmation on, nothing is recalled yet: the popup's answer comes to
    // ActionPopupResult, which then calls PerformRecall. Store and paste follow the same pattern.
    if (ConfirmationOn())
        DisplayConfirmRecallMessage();
    else
        PerformRecall();
}

void cScenesForm::UndoRecallButtonPressed()
{
    if (mClient)
        mClient->UndoRecall();
}

// The lock is tested here as well as by disabling the button, so a press that still gets through
// does not store over a locked scene. GetSelectedScene counts from 1, so for a result of 13 the
// lock of scene 12 is read.
void cScenesForm::StoreButtonPressed()
{
    if (SceneLocked(UWORD(GetSelectedScene() - 1)))
        return;
    if (ConfirmationOn())
        DisplayConfirmStoreMessage();
    else
        PerformStore();
}

// Deleting asks for confirmation whatever the preference says; there is no direct path as there is
// for storing.
void cScenesForm::DeleteButtonPressed()
{
    if (SceneLocked(UWORD(GetSelectedScene() - 1)))
        return;
    DisplayConfirmDeleteMessage();
}

void cScenesForm::CopyButtonPressed()
{
    const UWORD scene = UWORD(GetSelectedScene() - 1);
    if (mClient)
        mClient->Copy(scene);
}

void cScenesForm::PasteButtonPressed()
{
    if (ConfirmationOn())
        DisplayConfirmPasteMessage();
    else
        PerformPaste();
}

// Just unlocking asks for confirmation. Locking protects the scene and is done at once, even with
// the preference on.
void cScenesForm::LockButtonPressed()
{
    if (!UserHolds(eUP_SceneEdit))
        return;
    if (ConfirmationOn() && SceneLocked(UWORD(GetSelectedScene() - 1)))
        DisplayConfirmLockMessage();
    else
        PerformLock();
}

// The rotary is released first, so it does not go on driving a control beneath the popup. The
// popup is toggled, so a second press closes it.
void cScenesForm::UpdateScenesPressed()
{
    if (!UserHolds(eUP_SceneEdit))
        return;
    ScenesFormLocal::ReleaseExternalControl();
    if (cUserInterfaceDialog* dialog = Dialog())
        if (cUpdateSceneSafesFormPopup* popup = dialog->GetUpdateSceneSafesFormPopup())
            popup->ToggleDisplayState();
}

void cScenesForm::EmbeddedPatchRecallButtonPressed()
{
    mEmbeddedPatchRecallForm->SetStoreSceneNumber(int(UWORD(GetSelectedScene() - 1)));
    mEmbeddedPatchRecallForm->Display();
}

// The flag keeps AboutToShowForm from connecting the list while this form is displayed, and the
// help tag follows the form that is in front.
void cScenesForm::EmbeddedPatchRecallFormState(bool Displaying)
{
    mEmbeddedRecallShowing = Displaying;
    SetSecondHelpTag(Displaying ? "EmbeddedPatchRecall" : "SceneManagerOnly");
}

// Recalls the client's go scene, which need not be the selected row. The confirmation text uses
// the go index for the same reason.
void cScenesForm::PerformRecall()
{
    if (mClient)
        mClient->PerformGo();
}

// The scene is read from the selection when the action is carried out, not remembered from the
// moment the popup opened.
void cScenesForm::PerformStore()
{
    const UWORD scene = UWORD(GetSelectedScene() - 1);
    if (mClient)
        mClient->SceneStoreAll(scene);
}

void cScenesForm::PerformPaste()
{
    const UWORD scene = UWORD(GetSelectedScene() - 1);
    if (mClient)
        mClient->Paste(scene);
}

// The old state is read before the toggle, and the controls are switched to the opposite state at
// once without waiting for the client. A later SceneHeaderChanged for this scene sets them again
// from the stored state.
void cScenesForm::PerformLock()
{
    const UWORD scene = UWORD(GetSelectedScene() - 1);
    const bool locked = SceneLocked(scene);
    UpdateForLock(0, !locked);
    if (mClient && mClient->GetStageBoxIntermediateData())
        mClient->GetStageBoxIntermediateData()->ToggleLock(scene);
}

// ---- confirmations -------------------------------------------------------------

void cScenesForm::DisplayConfirmation(cPopupMessage*& popup, const QString& title, const QString& text)
{
    // Each kind of popup has its own member, passed by reference, so the previous one is deleted
    // and the new pointer stored there. ActionPopupResult recognises the popup by that pointer.
    delete popup;
    popup = new cPopupMessage(this, title, text, POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr,
                              false);
    // From here until the answer, the list is disconnected, the client knows that a confirmation
    // is pending and screen changes are disabled. ActionPopupResult takes back all three, so a new
    // step added here needs its counterpart there.
    mUi->mSceneList->PublicRequestDisconnection();
    popup->Display();
    if (mClient)
        mClient->InformWaitingForSceneEditConfirmation(true);
    if (cUserInterfaceDialog* dialog = Dialog())
        dialog->DisableScreenTransition(true);
}

void cScenesForm::DisplayConfirmRecallMessage()
{
    // The go index is first turned into a scene number, then raised by one for display: scene
    // number 4 reads "Recall scene 5". The other messages use GetSelectedScene, which already
    // counts from 1.
    const UWORD go = mClient ? mClient->SceneIndexToNumber(mClient->GetGoSceneIndex()) : kNoScene;
    DisplayConfirmation(mRecallPopup, tr("Recall Scene?"), tr("Recall scene %1.\nContinue?").arg(int(go) + 1));
}

void cScenesForm::DisplayConfirmStoreMessage()
{
    DisplayConfirmation(mStorePopup, tr("Store Scene?"), tr("Store scene %1.\nContinue?").arg(GetSelectedScene()));
}

void cScenesForm::DisplayConfirmDeleteMessage()
{
    DisplayConfirmation(mDeletePopup, tr("Delete Scene?"), tr("Delete scene %1.\nContinue?").arg(GetSelectedScene()));
}

void cScenesForm::DisplayConfirmPasteMessage()
{
    DisplayConfirmation(mPastePopup, tr("Paste Scene?"),
                        tr("Paste over scene %1.\nContinue?").arg(GetSelectedScene()));
}

void cScenesForm::DisplayConfirmLockMessage()
{
    DisplayConfirmation(mUnlockPopup, tr("Unlock Scene?"), tr("Unlock scene %1.\nContinue?").arg(GetSelectedScene()));
}

void cScenesForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    // A popup that has not been made yet is a null member, so a null source would match it; hence
    // the test of `source` first.
    const bool ours = source && (source == mDeletePopup || source == mRecallPopup || source == mStorePopup ||
                                 source == mPastePopup || source == mUnlockPopup);
    if (ours) {
        // A negative answer carries out nothing but still runs the steps below, which return the
        // page to normal use.
        if (result == MESSAGE_RESULT_POSITIVE_ACTION) {
            if (source == mDeletePopup) {
                const UWORD scene = UWORD(GetSelectedScene() - 1);
                if (mClient)
                    mClient->DeleteScene(scene);
            } else if (source == mRecallPopup) {
                PerformRecall();
            } else if (source == mStorePopup) {
                PerformStore();
            } else if (source == mPastePopup) {
                PerformPaste();
            } else {
                // Reached by elimination, as the unlock popup is the last of the five. A further
                // popup needs its own branch above this one as well as a place in the test for
                // `ours`.
                PerformLock();
            }
        }
        mUi->mSceneList->PublicRequestConnection();
    }
    // Done for results of other popups too, outside the test above, whereas the list is
    // reconnected just for the popups of this page.
    if (mClient)
        mClient->InformWaitingForSceneEditConfirmation(false);
    if (cUserInterfaceDialog* dialog = Dialog())
        dialog->DisableScreenTransition(false);
}

// ---- name and description ------------------------------------------------------

void cScenesForm::NameButtonPressed()
{
    using namespace ScenesFormLocal;
    // The list stays disconnected while the keyboard is open, so the selection is not moved under
    // the edit; KeyboardResult connects it again.
    mUi->mSceneList->PublicRequestDisconnection();
    // One keyboard serves both fields. KeyboardApplyPressed uses this mode to choose the target: 1
    // for the name, 2 for the description. It has to be set before the keyboard opens.
    mKeyboardMode = 1;
    mKeyboard->SetMultiLine(false);
    mKeyboard->SetMaxLength(kNameLength);
    const UWORD scene = UWORD(GetSelectedScene() - 1);
    cStageBoxSceneManagerIntermediateData* data = mClient ? mClient->GetStageBoxIntermediateData() : nullptr;
    mKeyboard->SetText(data ? data->GetSceneName(scene) : QString());
    mKeyboard->Open(cScreenScaling::GetScaledGeometry(kKeyboardRect), this, false);
}

// The counterpart of NameButtonPressed for the description. Since the keyboard is shared, each
// opener sets multi-line and length again, or the limits of the previous field would still apply.
void cScenesForm::DescriptionButtonPressed()
{
    using namespace ScenesFormLocal;
    mUi->mSceneList->PublicRequestDisconnection();
    mKeyboardMode = 2;
    mKeyboard->SetMultiLine(true);
    mKeyboard->SetMaxLineCount(kDescriptionLines);
    mKeyboard->SetMaxLength(kDescriptionLength);
    const UWORD scene = UWORD(GetSelectedScene() - 1);
    cStageBoxSceneManagerIntermediateData* data = mClient ? mClient->GetStageBoxIntermediateData() : nullptr;
    mKeyboard->SetText(data ? data->GetSceneDescription(scene) : QString());
    mKeyboard->Open(cScreenScaling::GetScaledGeometry(kKeyboardRect), this, false);
}

void cScenesForm::KeyboardResult(cKeyboardForm*, eMessageResult Result)
{
    // The text is fetched before the keyboard is closed. Any other result leaves the scene and the
    // fields as they were, but the keyboard is closed and the list connected again in both cases.
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        KeyboardApplyPressed(mKeyboard->GetText());
    mKeyboard->Close();
    mUi->mSceneList->PublicRequestConnection();
}

void cScenesForm::KeyboardApplyPressed(QString text)
{
    // Through the local 8-bit encoding and back: what the scene header cannot hold is
    // replaced, as the stored header will show it.
    const QString converted = QString::fromLocal8Bit(text.toLocal8Bit());
    const UWORD scene = UWORD(GetSelectedScene() - 1);
    cStageBoxSceneManagerIntermediateData* data = mClient ? mClient->GetStageBoxIntermediateData() : nullptr;
    if (mKeyboardMode == 2) {
        if (data)
            data->SetSceneDescription(scene, converted);
        // The field shows the text as typed straight away, while the scene data receives the
        // converted one. Where they differ, the stored form appears the next time the field is
        // filled from the data.
        mUi->mDescriptionEdit->setPlainText(text);
    } else if (mKeyboardMode == 1) {
        if (data)
            data->SetSceneName(scene, converted);
        SetSceneNameLabelText(text);
    }
}

// ---- recall filter editor ------------------------------------------------------------

void cScenesForm::RecallSafesPressed()
{
    // Prepares the editor without showing it; that waits for StageBoxSceneRecallFilterReceived.
    // The editor is given the number counted from 1, while mRecallFilterScene keeps it counted
    // from 0 for the client data: 13 and 12 for the same scene.
    ScenesFormLocal::ReleaseExternalControl();
    const UWORD selected = GetSelectedScene();
    mRecallFilterScene = UWORD(selected - 1);
    mRecallSafesForm->SetScene(selected);
    mRecallSafesForm->SetLocked(SceneLocked(mRecallFilterScene));
}

// The filter has arrived, so the editor takes the place of both panels. The flag marks it as open;
// RecallSafesClosing stores edits just while it is set.
void cScenesForm::StageBoxSceneRecallFilterReceived()
{
    mUi->mListPanel->hide();
    mUi->mControlsPanel->hide();
    mRecallSafesForm->show();
    mRecallSafesForm->raise();
    SetSecondHelpTag("RecallFilter");
    mRecallFilterShowing = true;
}

// Closes the editor and brings the two panels back. It may also be called with no editor open, and
// then nothing is stored, whatever ApplyChanges says.
void cScenesForm::RecallSafesClosing(bool ApplyChanges)
{
    ScenesFormLocal::ReleaseExternalControl();
    // The flag has to be tested before it is cleared below. The filter goes in two halves, one to
    // the stage box data and one to the surface data, and each is skipped on its own if its data
    // is absent.
    if (ApplyChanges && mRecallFilterShowing && mClient) {
        if (cStageBoxSceneManagerIntermediateData* rack = mClient->GetStageBoxIntermediateData())
            rack->SetStageBoxRecallFilter(mRecallFilterScene, *mRecallSafesForm->GetStageBoxSceneSafesOrRecallFilter());
        if (cSurfaceSceneManagerIntermediateData* surface = mClient->GetSurfaceIntermediateData())
            surface->SetSurfaceRecallFilter(mRecallFilterScene, *mRecallSafesForm->GetSurfaceSceneSafesOrRecallFilter());
    }
    mRecallSafesForm->hide();
    SetSecondHelpTag("SceneManagerOnly");
    mRecallFilterShowing = false;
    mUi->mListPanel->show();
    mUi->mControlsPanel->show();
}

// Edits in an open filter editor are dropped, not stored, when the input or mixer configuration
// changes.
void cScenesForm::InputOrMixerConfigurationChanged() { RecallSafesClosing(false); }

// ---- permissions, showing ---------------------------------------------------------------

void cScenesForm::PermissionChanged(bool HasPermission, eUserPermissions Permission, bool InitialChange)
{
    // Just the scene edit permission matters here; the single buttons are covered by their
    // overlays. Losing it closes an open filter editor, and the options menu is available just
    // while it is held.
    if (Permission != eUP_SceneEdit)
        return;
    if (!HasPermission && !InitialChange && mRecallFilterShowing)
        RecallSafesClosing(true);
    EnableContextMenu(HasPermission);
}

// On the unified screen the corner form is suppressed for as long as this page is shown;
// AboutToHideForm lifts that again, so the two must stay a pair.
void cScenesForm::AboutToShowForm()
{
    if (mUnifiedScreen)
        if (cUserInterfaceDialog* dialog = Dialog())
            if (cNorthWestCornerForm* corner = dialog->GetNorthWestCornerForm())
                corner->mSuppressed = true;
    // While the filter editor or the embedded recall form is in front, the list stays
    // disconnected, so it does not take the rotary from behind them.
    if (!mRecallFilterShowing && !mEmbeddedRecallShowing)
        mUi->mSceneList->PublicRequestConnection();
    cFormBaseTouchScreenTypeAware::AboutToShowForm();
}

void cScenesForm::AboutToHideForm()
{
    if (mUnifiedScreen)
        if (cUserInterfaceDialog* dialog = Dialog())
            if (cNorthWestCornerForm* corner = dialog->GetNorthWestCornerForm())
                corner->mSuppressed = false;
    cFormBaseTouchScreenTypeAware::AboutToHideForm();
}

// Reached from the Edit button of the empty cue list notice. The dialog is preferred; without one
// the request goes to the nearest scenes tab screen among the parents, and with neither nothing
// happens.
void cScenesForm::SwitchToCueListEditor()
{
    if (cUserInterfaceDialog* dialog = Dialog()) {
        dialog->SetScreenState(SCREEN_STATE_SCENES);
        return;
    }
    // Outside a dialog the scenes screen around the page answers the state itself.
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* screen = qobject_cast<cScenesTabForm*>(p)) {
            screen->SetScreenState(SCREEN_STATE_SCENES);
            return;
        }
}

// ---- the touch filter ------------------------------------------------------------

bool cScenesForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here; everything else goes to the base class. While the
    // controls are disabled for an empty cue list, none of the special handling applies, so
    // neither field opens the keyboard.
    if (mButtonsEnabled && event) {
        const QEvent::Type type = event->type();
        // A quick second touch arrives as a double click in place of a press, so both are
        // swallowed when the scene is locked. Blocking the press alone would let the second touch
        // start changing the time.
        if (watched == mCrossFadeField && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
            const UWORD selected = GetSelectedScene();
            if (selected != kNoScene && SceneLocked(UWORD(selected - 1)))
                return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            // Event filters see mouse events before a disabled widget discards them, so the
            // enabled state has to be tested here. UpdateForLock disables both fields for a locked
            // scene, and this test is what keeps the keyboard from opening for it.
            if (watched == mUi->mNameEdit && mUi->mNameEdit->isEnabled()) {
                NameButtonPressed();
                return true;
            }
            if ((watched == mUi->mDescriptionEdit || watched == mUi->mDescriptionEdit->viewport()) &&
                mUi->mDescriptionEdit->isEnabled()) {
                DescriptionButtonPressed();
                return true;
            }
        }
    }
    return cFormBaseTouchScreenTypeAware::eventFilter(watched, event);
}
