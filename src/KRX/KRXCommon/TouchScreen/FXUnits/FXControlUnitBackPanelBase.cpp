/*
 * Runs the patching panel of one effects unit, where the user picks what feeds the unit and
 * presses Apply to carry it out. The list and number handlers change just the selection;
 * CheckDirtyStatus then compares it with the sources on the unit's two inputs and sets the
 * buttons, crosses and hint. Apply turns the selection into tasks for the point manager, and
 * SyncState reads the patch back into the controls, as it does for Cancel and for signals from the
 * unit. The flag mUpdating ties this together: while a handler holds it, the dirty check waits for
 * the outermost one to finish.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBackPanelBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/CustomScrollBar.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScrollArea.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <utility>

namespace FXBackPanelLocal {
// Names the set of channels that a number control offers. The tables below hold these names
// instead of pointers, so the data is fetched through DataSet at the moment it is needed.
enum eDataSet {
    eNoSet,
    eInputs,
    eMonoInputs,
    eMonoGroups,
    eStereoGroups,
    eMonoAuxes,
    eStereoAuxes,
    eMains,
    eMonoMains,
    eMonoMatrices,
    eStereoMatrices
};

// One entry of the patch-from list. mFactor turns the chosen channel into a source number: 2 for
// stereo groups, auxes and matrices, whose channels take up two source numbers, 1 for the other
// numbered kinds, and 0 where the unit's own number is used instead of a chosen one.
struct sSystemRow {
    int mType;
    int mFactor;
    eDataSet mSet;
};
// By system FX list index.
const sSystemRow kSystemRows[] = {{29, 0, eNoSet},      {12, 1, eMonoGroups},  {13, 2, eStereoGroups},
                                  {14, 1, eMonoAuxes},  {15, 2, eStereoAuxes}, {16, 1, eMains},
                                  {17, 1, eMonoMatrices}, {18, 2, eStereoMatrices}, {7, 1, eInputs}};
// The nine rows must stay in the order in which PopulateSystemFXChannelTypeList adds its nine
// items, since the list index is used directly as the row index.
constexpr int kSystemRowCount = int(sizeof(kSystemRows) / sizeof(kSystemRows[0]));

// One entry of the insert list: the source type, the channels offered when a single number is
// shown, and the channels offered to both sides in dual mono.
struct sInsertRow {
    int mType;
    eDataSet mSingle;
    // eNoSet: no dual mono for this kind.
    eDataSet mDual;
};
// By insert FX list index.
const sInsertRow kInsertRows[] = {{8, eInputs, eMonoInputs},           {9, eInputs, eMonoInputs},
                                  {21, eMonoGroups, eMonoGroups},      {22, eStereoGroups, eNoSet},
                                  {23, eMonoAuxes, eMonoAuxes},        {24, eStereoAuxes, eNoSet},
                                  {25, eMains, eMonoMains},            {26, eMonoMatrices, eMonoMatrices},
                                  {27, eStereoMatrices, eNoSet}};
// These nine rows follow the order in which CreateControls fills the insert list: inputs at Ins A
// and Ins B first, then groups, auxes, mains and matrices. A new item needs a row at the same
// index.
constexpr int kInsertRowCount = int(sizeof(kInsertRows) / sizeof(kInsertRows[0]));

// Gives null for eNoSet, so callers rule that out first: row 0 of the system table is excluded by
// its index, and insert rows without dual mono by a test of mDual.
sRepresentedData* DataSet(eDataSet set)
{
    switch (set) {
    case eInputs: return cProjectUIUtility::GetRepresentedData(eInputChannelStrip);
    case eMonoInputs: return cProjectUIUtility::GetMonoInputRepresentedData();
    case eMonoGroups: return cProjectUIUtility::GetRepresentedData(eMonoGroupChannelStrip);
    case eStereoGroups: return cProjectUIUtility::GetRepresentedData(eStereoGroupChannelStrip);
    case eMonoAuxes: return cProjectUIUtility::GetRepresentedData(eMonoAuxChannelStrip);
    case eStereoAuxes: return cProjectUIUtility::GetRepresentedData(eStereoAuxChannelStrip);
    case eMains: return cProjectUIUtility::GetRepresentedData(eMainChannelStrip);
    case eMonoMains: return cProjectUIUtility::GetMonoMainRepresentedData();
    case eMonoMatrices: return cProjectUIUtility::GetRepresentedData(eMonoMatrixChannelStrip);
    case eStereoMatrices: return cProjectUIUtility::GetRepresentedData(eStereoMatrixChannelStrip);
    case eNoSet: break;
    }
    return nullptr;
}

// The inverse of kInsertRows: type 24 gives 5. A type without a row gives -1, which has to be
// tested before it is used as an index.
int InsertIndexOfType(int type)
{
    for (int i = 0; i < kInsertRowCount; ++i)
        if (kInsertRows[i].mType == type)
            return i;
    return -1;
}

// Accepts exactly the types listed in kInsertRows, so a type that passes here has a row for
// InsertIndexOfType to find. Keep the two in step.
bool IsInsertSendType(int type) { return type == 8 || type == 9 || (type >= 21 && type <= 27); }

// Types whose number counts legs of stereo pairs, shown halved.
bool IsHalvedType(int type)
{
    return type == 13 || type == 15 || type == 18 || type == 22 || type == 24 || type == 27;
}

// Asks about the input itself, as type 7, so a caller that holds an insert source of type 8 or 9
// passes just its number.
bool IsInputStereo(UWORD input) { return cFXUnit::TreatSourceAsStereo(sAudioSource(eAudioSourceType(7), input)); }

// Works the same way for mains: the question is put as type 16, also when the caller's source is
// the insert type 25.
bool IsMainStereo(UWORD main) { return cFXUnit::IsAudioSourceStereoMixSend(sAudioSource(eAudioSourceType(16), main)); }

QString CommonText(const char* text, const char* comment = nullptr)
{
    // The lookup uses the shared context cUICommonTr and not this class's own, so translations for
    // these texts belong there. If none is found, Qt returns the source text.
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

cExternalControllerManagerBase* Controllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

// Every programmatic choice runs its handler once, whether or not the index
// changes: the handlers lay out the controls of the chosen kind.
void Choose(cListSelectionWidget* list, int index)
{
    // Without the block, the index change would reach the connected handler, and the direct call
    // that callers make after Choose would run it a second time. The block ends with this
    // function, so later choices by the user are signalled as usual.
    const QSignalBlocker block(list);
    list->SetCurrentIndex(index);
}
} // namespace FXBackPanelLocal

// Raises a flag for the length of a scope and lowers it only if this guard was the one that raised
// it. When SyncState calls PatchingTypeChanged, the inner guard finds the flag up and leaves it
// up; otherwise the dirty check would run while SyncState is still filling in the controls.
class cFXControlUnitBackPanelBase::cGuard
{
public:
    // The initialiser reads the flag before the body sets it, so mOwned is true just for the
    // outermost guard.
    explicit cGuard(bool& flag) : mFlag(flag), mOwned(!flag) { mFlag = true; }
    ~cGuard()
    {
        if (mOwned)
            mFlag = false;
    }
    // A copy would carry the same mOwned, and whichever of the two was destroyed first would lower
    // the flag too early.
    cGuard(const cGuard&) = delete;
    cGuard& operator=(const cGuard&) = delete;

private:
    bool& mFlag;
    const bool mOwned;
};

cFXControlUnitBackPanelBase::cFXControlUnitBackPanelBase(cFormBase* parent, cFXUnit* unit)
    : cFormBase(parent), mFXUnit(unit)
{
    setObjectName(QString("FXControlUnitBackPanelBase: %1").arg(int(unit->GetFXUnitNumber()) + 1));
    SetHelpTag("FXBackPanel");
    setStyleSheet("background-color: rgb(50, 250, 50);");
    // Qt does not erase an opaque widget before paintEvent, so the background has to cover the
    // whole rectangle, which drawing into rect() does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A panel can exist without the holder, so both managers are tested before each use further
    // down.
    if (cUIManagerHolder::HasInstance()) {
        mSendReceivePointManager = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
        mNameColourManager = cUIManagerHolder::Instance()->GetUINameColourManager();
    }
    // Creation has to precede layout, which uses the widgets without testing them. The signals of
    // the holder and the unit are connected after both steps, since their slots use the controls
    // too.
    CreateControls();
    setFixedSize(cFXGUIIdentity::GetFXSize());
    LayoutControls();
    if (cUIManagerHolder::HasInstance()) {
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
                &cFXControlUnitBackPanelBase::MixerConfigurationChanged);
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
                &cFXControlUnitBackPanelBase::InputConfigurationChanged);
    }
    // The unit reports on the message thread; the panel follows on its own.
    connect(unit, QOverload<cFXUnit*>::of(&cFXUnit::ReceivePointUpdated), this, &cFXControlUnitBackPanelBase::SyncState,
            Qt::QueuedConnection);
    connect(unit, QOverload<cFXUnit*>::of(&cFXUnit::SendPointUpdated), this, &cFXControlUnitBackPanelBase::SyncState,
            Qt::QueuedConnection);
    connect(unit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXControlUnitBackPanelBase::SyncState,
            Qt::QueuedConnection);
    connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cFXControlUnitBackPanelBase::EFXUnitTypeChanged,
            Qt::QueuedConnection);
    // Filled here and not in CreateControls, because the entries depend on the mixer configuration
    // and are rebuilt in the same way when it changes. SyncState comes after it, as it selects
    // entries by index.
    mSystemFXChannelTypeList->RemoveAndDeleteAllItems();
    PopulateSystemFXChannelTypeList();
    SyncState();
}

cFXControlUnitBackPanelBase::~cFXControlUnitBackPanelBase()
{
    // The name manager goes with the holder; a panel outliving it has nothing to stop.
    if (!cUIManagerHolder::HasInstance())
        mNameColourManager = nullptr;
    // Replacing all three keys with default ones makes UpdateChannelStripKeys stop the name
    // listening that this panel started, before the panel is gone.
    UpdateChannelStripKeys(sChannelStripKey(), sChannelStripKey(), sChannelStripKey());
    // Drivers and representers were made under this lock and are deleted under it as well; it is
    // held to the end of the body, so all seven go in one stretch. The widgets they drive are
    // still there, since Qt deletes child widgets later, in the base destructor.
    cSyscallPollLocker lock;
    delete mPatchingTypeListDriver;
    delete mSystemFXChannelTypeListDriver;
    delete mInsertFXChannelTypeListDriver;
    delete mSystemFXChannelNumberRepresenter;
    delete mInsertFXChannelNumberRepresenter;
    delete mDualMonoLeftRepresenter;
    delete mDualMonoRightRepresenter;
}

// Takes design coordinates and has GetResizedRect turn them into real ones. The result is relative
// to the widget's own parent, so the children of the outputs panel are placed within that panel.
void cFXControlUnitBackPanelBase::Place(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(cFXGUIIdentity::GetResizedRect(x, y, width, height));
}

// Makes the widgets, their drivers and their connections, once per panel. Geometry is left to
// LayoutControls so that it can be repeated on its own when the size changes.
void cFXControlUnitBackPanelBase::CreateControls()
{
    using namespace FXBackPanelLocal;
    const cFontManager* fonts = cFontManager::Instance();
    const sFontStyle& text = fonts->mStyleWhite12;
    // Names count from one, so unit 0 registers its drivers as FX Unit 1 and shows the same number
    // in the popup.
    const int unitNumber = int(mFXUnit->GetFXUnitNumber()) + 1;
    // Labels go on this panel unless another parent is given, as the outputs panel does for its
    // own. Vertical centring is added to whatever horizontal alignment the caller asks for.
    auto label = [this, &text](const QString& caption, Qt::Alignment alignment, QWidget* parent = nullptr) {
        auto* display = new cTextDisplay(caption, text, parent ? parent : this);
        display->SetAlignment(alignment | Qt::AlignVCenter);
        return display;
    };
    // Makes a list together with the driver that registers it under a name built from the unit
    // number. The driver is handed back through the pointer because the destructor has to delete
    // it; the list itself belongs to the panel.
    auto list = [this, fonts](const char* name, int unit, cListboxControlDriverWrapper** driver) {
        auto* widget = new cListSelectionWidget(this);
        widget->Init(this, this, fonts->mStyleWhite12, fonts->mStyleWhite12Bold, fonts->mStyleWhite12,
                     fonts->mStyleWhite12Bold);
        cSyscallPollLocker lock;
        *driver = new cListboxControlDriverWrapper(widget->GetUserControl(),
                                                   QString::asprintf(name, unit).toLocal8Bit().constData(),
                                                   Controllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);
        return widget;
    };
    // Does the same for a number control. The data set passed in is merely the starting one: the
    // type handlers replace it through SetDataSet when another kind of channel is chosen.
    auto number = [this, fonts](const char* name, int unit, sRepresentedData* data,
                                cUserControlDataRepresenter** representer) {
        auto* widget = new cValueWidget(this);
        widget->Init(fonts->mStyleWhite14, cValueWidget::DISPLAY_STYLE_NORMAL);
        cSyscallPollLocker lock;
        *representer = new cUserControlDataRepresenter(widget, QString::asprintf(name, unit).toLocal8Bit().constData(),
                                                       data, Controllers(), cUserControl::LINEAR_DELTA, false,
                                                       nullptr);
        return widget;
    };
    // The style name also sets how a button is handled: the momentary ones act on Released, while
    // the latching ones act on StateChangedSignal and are read through GetIsOn where their state
    // matters.
    auto button = [this](const char* style, const QString& caption) {
        auto* widget = new cSwitchWidget(this);
        ApplySwitchStyleByName(widget, style);
        widget->SetLabelText(caption);
        return widget;
    };

    mPatchingTypeList = list("FX Unit %d Patching Type List", unitNumber, &mPatchingTypeListDriver);
    // The handlers compare the list's index with the ePatch constants, so the items and those
    // constants have to keep the same order.
    for (const char* item : {"Unassigned", "Insert", "Mix->Return"})
        mPatchingTypeList->AddItem(CommonText(item, "Audio source/destination"), false);
    connect(mPatchingTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::PatchingTypeChanged);

    // The text is read once here and then follows the unit through its own queued signal, apart
    // from the syncing of the other controls.
    mReceivePointName = label(mFXUnit->GetFirstReceivePointName(), Qt::AlignHCenter);
    connect(mFXUnit, &cFXUnit::FirstReceivePointNameChanged, mReceivePointName, &cTextDisplay::SetText,
            Qt::QueuedConnection);

    mApplyButton = button("MOMENTARY_GREEN", CommonText("Apply", "Button label"));
    mApplyButton->setEnabled(false);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::ApplyPressed);
    mCancelButton = button("MOMENTARY_RED", CommonText("Cancel", "Button label"));
    mCancelButton->setEnabled(false);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::CancelPressed);
    // Cross A sits beside Apply and marks a selection that cannot be applied or a patch that is
    // only half right. Cross B sits beside Cancel and marks a present patch that is inconsistent,
    // to which Cancel could not usefully return.
    for (cImageWidget** cross : {&mCrossA, &mCrossB}) {
        *cross = new cImageWidget(this);
        (*cross)->SetIcon("CROSS", cImageWidget::STRETCHED);
        (*cross)->hide();
    }

    mPatchFromLabel = label(tr("Patch From"), Qt::AlignLeft);
    mSystemFXChannelTypeList =
        list("FX Unit %d System FX Channel Type List", unitNumber, &mSystemFXChannelTypeListDriver);
    connect(mSystemFXChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged);
    mSystemFXChannelNumberLabel = label(QString(), Qt::AlignHCenter);
    mSystemFXChannelNumber = number("FXUnit %d System FX Channel Number", unitNumber, DataSet(eMonoGroups),
                                    &mSystemFXChannelNumberRepresenter);
    connect(mSystemFXChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged);
    mSystemFXInputDescription = label(QString(), Qt::AlignHCenter);
    mUnassignButton = button("MOMENTARY_DEFAULT", tr("Unassign"));
    connect(mUnassignButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::UnassignOutputsPressed);
    mHint = label(tr("Configuration changed, please press Apply"), Qt::AlignHCenter);
    mHint->hide();

    mInsertFXChannelTypeList =
        list("FX Unit %d Insert FX Channel Type List", unitNumber, &mInsertFXChannelTypeListDriver);
    // Inputs have two insert points, so they fill the first two entries with the same channel name
    // and a different ending. The loop then adds one entry for each mix kind.
    const QString input = cProjectUIUtility::GetChannelTypeFullName(eInputChannelStrip, true);
    mInsertFXChannelTypeList->AddItem(input + " Ins A", false);
    mInsertFXChannelTypeList->AddItem(input + " Ins B", false);
    for (eChannelStripType type : {eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMonoAuxChannelStrip,
                                   eStereoAuxChannelStrip, eMainChannelStrip, eMonoMatrixChannelStrip,
                                   eStereoMatrixChannelStrip})
        mInsertFXChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    connect(mInsertFXChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged);
    mInsertFXChannelNumberLabel = label(CommonText("Channel Number"), Qt::AlignHCenter);
    mInsertFXChannelNumber = number("FXUnit %d Insert FX Channel Number", unitNumber, DataSet(eInputs),
                                    &mInsertFXChannelNumberRepresenter);
    connect(mInsertFXChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged);
    mDualMonoSwitch = button("LATCHING_GREY_GREEN", tr("Dual Mono"));
    connect(mDualMonoSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::DualMonoStateChangedSignal);
    mInsertFXDualMonoLeftChannelNumber =
        number("FXUnit %d Insert FX Dual Mono Left Channel Number", unitNumber, DataSet(eMonoInputs),
               &mDualMonoLeftRepresenter);
    connect(mDualMonoLeftRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged);
    mInsertFXDualMonoRightChannelNumber =
        number("FXUnit %d Insert FX Dual Mono Right Channel Number", unitNumber, DataSet(eMonoInputs),
               &mDualMonoRightRepresenter);
    connect(mDualMonoRightRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged);
    mInsertFXLeftDescription = label(QString(), Qt::AlignHCenter);
    mInsertFXRightDescription = label(QString(), Qt::AlignHCenter);

    mViewOutputsSwitch = new cSwitchWidget(this);
    ApplySwitchStyleByName(mViewOutputsSwitch, "LATCHING_GREY_GREEN");
    mViewOutputsSwitch->SetLabelText(tr("View Outputs"), tr("Hide Outputs"));
    connect(mViewOutputsSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal);

    mOutputsPanel = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mOutputsPanel->hide();
    mOutputsStyledPanel = new cStyledPanel(mOutputsPanel);
    mOutputsStyledPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mOutputTargetsLabel = label(tr("Output Targets"), Qt::AlignLeft, mOutputsStyledPanel);
    mOutput1Label = label(tr("OP %1 :").arg(1), Qt::AlignLeft, mOutputsStyledPanel);
    mOutput2Label = label(tr("OP %1 :").arg(2), Qt::AlignLeft, mOutputsStyledPanel);
    mOutputsScrollArea = new cScrollArea(mOutputsStyledPanel);
    mOutputsScrollArea->setFrameShape(QFrame::NoFrame);
    mOutputsScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mOutputsScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // These sizes do not pass through Place and are scaled by hand: at a factor of 1.5, 28 becomes
    // 42 and 8 becomes 12. They are narrowed to a byte, so a scaled size has to stay within 255.
    const double scale = cScreenScaling::GetScalingFactor();
    mOutputsScrollArea->setHorizontalScrollBar(new cCustomScrollBar(
        mOutputsScrollArea, true, UBYTE(std::lround(28 * scale)), UBYTE(std::lround(8 * scale)), 4));
    mOutputsScrollArea->setStyleSheet("background: transparent;");
    // Made without a parent because setWidget below hands it to the scroll area, which owns it
    // from then on.
    mOutputsContent = new QWidget();
    mOutputsContent->setStyleSheet("background: transparent;");
    mOutput1Text = label(QString(), Qt::AlignLeft, mOutputsContent);
    mOutput2Text = label(QString(), Qt::AlignLeft, mOutputsContent);
    mOutputsScrollArea->setWidget(mOutputsContent);
    cTextDisplay* outputs[] = {mOutput1Text, mOutput2Text};
    // Send points 0 and 1 belong to the lines OP 1 and OP 2. If the unit has no such point, its
    // line stays blank and is not connected.
    for (UBYTE i = 0; i < 2; ++i) {
        cAudioSendPoint* point = mFXUnit->GetAudioSendPoint(i);
        if (!point)
            continue;
        outputs[i]->SetText(point->GetConcatenatedReceivePointDescriptions());
        cTextDisplay* display = outputs[i];
        // The label is the context object, so the lambda runs in the label's thread and the
        // connection ends when the label is destroyed. The text set above covers the time before
        // the first change.
        connect(point, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged, display,
                [display](QString descriptions, cAudioSendPoint*) { display->SetText(descriptions); },
                Qt::QueuedConnection);
    }

    mUnassignPopup = new cPopupMessage(static_cast<cLayeredParent*>(this), tr("Unassign Outputs?"),
                                       tr("Unassign all outputs from FX Unit %1.\nContinue?").arg(unitNumber),
                                       POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, this);
    // No pointer is kept, as the panel is its parent. Being created after the other children, it
    // starts above them in the stacking order.
    new cPermissionBlockingWidget(this, eUP_OutputAndFXPatchbay);
}

// Some controls share a place, such as the two type lists at 221, 80 and the single and left dual
// mono numbers at 457, 64. The show and hide methods have to keep at most one of each pair
// visible.
void cFXControlUnitBackPanelBase::LayoutControls()
{
    Place(mPatchingTypeList, 26, 23, 160, 31);
    Place(mReceivePointName, 18, 82, 176, 30);
    Place(mApplyButton, 633, 23, 100, 40);
    Place(mCancelButton, 633, 70, 100, 40);
    // Just the corners come from GetResizedRect. The side is scaled by the screen factor, 30 at a
    // factor of 1.5, so the crosses stay square whatever proportions the resized rectangle has.
    const int side = int(std::lround(20 * cScreenScaling::GetScalingFactor()));
    const QRect crossA = cFXGUIIdentity::GetResizedRect(605, 34, 20, 20);
    const QRect crossB = cFXGUIIdentity::GetResizedRect(605, 81, 20, 20);
    mCrossA->setGeometry(crossA.x(), crossA.y(), side, side);
    mCrossB->setGeometry(crossB.x(), crossB.y(), side, side);
    Place(mPatchFromLabel, 221, 55, 120, 30);
    Place(mSystemFXChannelTypeList, 221, 80, 164, 31);
    Place(mSystemFXChannelNumberLabel, 221, 121, 164, 22);
    Place(mSystemFXChannelNumber, 265, 145, 76, 45);
    Place(mSystemFXInputDescription, 221, 196, 164, 22);
    Place(mUnassignButton, 441, 153, 110, 30);
    Place(mHint, 229, 234, 340, 33);
    Place(mInsertFXChannelTypeList, 221, 80, 164, 31);
    Place(mInsertFXChannelNumberLabel, 415, 40, 160, 22);
    Place(mInsertFXChannelNumber, 457, 64, 76, 45);
    Place(mDualMonoSwitch, 248, 150, 110, 30);
    Place(mInsertFXDualMonoLeftChannelNumber, 457, 64, 76, 45);
    Place(mInsertFXDualMonoRightChannelNumber, 457, 150, 76, 45);
    Place(mInsertFXLeftDescription, 415, 115, 160, 22);
    Place(mInsertFXRightDescription, 415, 201, 160, 22);
    Place(mViewOutputsSwitch, 441, 80, 110, 30);
    Place(mOutputsPanel, 100, 0, 300, 272);
    Place(mOutputsStyledPanel, 5, 5, 290, 262);
    Place(mOutputsScrollArea, 60, 5, 220, 242);
    // The content is 1200 units wide inside an area of 220, which leaves room to scroll through
    // long target lists. It gets a size but no position, because the scroll area moves it.
    mOutputsContent->setFixedSize(cFXGUIIdentity::GetResizedRect(0, 0, 1200, 222).size());
    Place(mOutputTargetsLabel, 5, 5, 200, 20);
    Place(mOutput1Label, 10, 33, 50, 20);
    Place(mOutput2Label, 10, 58, 50, 20);
    // The texts line up with their labels although their parents differ: the scroll area starts at
    // 5, so a text at 28 lands on 33, the height of the first label, and one at 53 lands on 58.
    Place(mOutput1Text, 0, 28, 1140, 20);
    Place(mOutput2Text, 0, 53, 1140, 20);
}

void cFXControlUnitBackPanelBase::Resize()
{
    setFixedSize(cFXGUIIdentity::GetFXSize());
    LayoutControls();
}

// ---- visibility ----------------------------------------------------------------------

void cFXControlUnitBackPanelBase::HideInsertFXControls()
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mInsertFXChannelTypeList, mInsertFXChannelNumberLabel, mInsertFXChannelNumber,
                                         mInsertFXLeftDescription, mDualMonoSwitch, mInsertFXDualMonoLeftChannelNumber,
                                         mInsertFXDualMonoRightChannelNumber, mInsertFXRightDescription})
        widget->hide();
}

bool cFXControlUnitBackPanelBase::InsertAllowsDualMono() const
{
    // With nothing selected, or an index outside the table, dual mono counts as allowed. Just the
    // rows whose mDual is eNoSet refuse it, which are the stereo groups, auxes and matrices.
    const int index = mInsertFXChannelTypeList->CurrentIndex();
    return index < 0 || index >= FXBackPanelLocal::kInsertRowCount ||
           FXBackPanelLocal::kInsertRows[index].mDual != FXBackPanelLocal::eNoSet;
}

void cFXControlUnitBackPanelBase::ShowInsertFXNumberControls()
{
    // The switch counts only where the kind allows dual mono. If it was left on for mono groups
    // and the user moves to stereo groups, split is false and the single number is shown.
    const bool dual = InsertAllowsDualMono();
    const bool split = dual && mDualMonoSwitch->GetIsOn();
    mDualMonoSwitch->setVisible(dual);
    mInsertFXChannelNumber->setVisible(!split);
    mInsertFXDualMonoLeftChannelNumber->setVisible(split);
    mInsertFXDualMonoRightChannelNumber->setVisible(split);
    mInsertFXRightDescription->setVisible(split);
}

void cFXControlUnitBackPanelBase::ShowInsertFXControls()
{
    mInsertFXChannelTypeList->show();
    mInsertFXChannelNumberLabel->show();
    // The left description serves both layouts: it names the single channel as well as the left
    // one of a dual mono pair. The right description depends on the split.
    mInsertFXLeftDescription->show();
    ShowInsertFXNumberControls();
}

void cFXControlUnitBackPanelBase::HideSystemFXControls()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             mPatchFromLabel, mSystemFXChannelTypeList, mSystemFXChannelNumberLabel, mSystemFXChannelNumber,
             mSystemFXInputDescription, mViewOutputsSwitch, mUnassignButton, mHint})
        widget->hide();
}

void cFXControlUnitBackPanelBase::ShowSystemFXControls()
{
    // The hint is not shown here, because whether it applies is known only after
    // CheckDirtySystemFX has compared the selection with the patch.
    for (QWidget* widget : std::initializer_list<QWidget*>{mPatchFromLabel, mSystemFXChannelTypeList,
                                                          mViewOutputsSwitch, mUnassignButton})
        widget->show();
    const int index = mSystemFXChannelTypeList->CurrentIndex();
    // Entry 0 is the unit's own bus, which has no channel to choose. The range also keeps the
    // number controls hidden while nothing is selected and the index is -1.
    const bool numbered = index >= 1 && index <= 8;
    mSystemFXChannelNumberLabel->setVisible(numbered);
    mSystemFXChannelNumber->setVisible(numbered);
    mSystemFXInputDescription->setVisible(numbered);
}

// ---- selections ----------------------------------------------------------------------

void cFXControlUnitBackPanelBase::PopulateSystemFXChannelTypeList()
{
    const cStageBoxDiscoveryObjectBase* rack =
        cDiscovery::Instance() ? cDiscovery::Instance()->GetStageBoxDiscoveryObject() : nullptr;
    // Without a discovered rack both counts are zero, so the first entry reads Bus Unavailable.
    const int mono = rack ? rack->GetMixerConfiguration().mNumberOfMonoFXSends : 0;
    const int stereo = rack ? rack->GetMixerConfiguration().mNumberOfStereoFXSends : 0;
    const int unit = mFXUnit->GetFXUnitNumber();
    //: %1:'Mono'/'Stereo', %2:FX number
    const QString bus = tr("%1 FX%2 Bus", "%1:'Mono'/'Stereo', %2:FX number");
    // Mono buses take the lower unit numbers and stereo buses follow. With 4 mono and 2 stereo
    // sends, unit 3 gets mono FX4, unit 5 gets stereo FX6 and unit 6 has none. One item is added
    // in each case, because row 0 of kSystemRows must have an entry even when there is no bus.
    if (unit < mono)
        mSystemFXChannelTypeList->AddItem(bus.arg(cProjectUIUtility::GetChannelTypeFullMonoPrefix()).arg(unit + 1),
                                          false);
    else if (unit < mono + stereo)
        mSystemFXChannelTypeList->AddItem(bus.arg(cProjectUIUtility::GetChannelTypeFullStereoPrefix()).arg(unit + 1),
                                          false);
    else
        mSystemFXChannelTypeList->AddItem(tr("Bus Unavailable"), false);
    for (eChannelStripType type : {eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMonoAuxChannelStrip,
                                   eStereoAuxChannelStrip, eMainChannelStrip, eMonoMatrixChannelStrip,
                                   eStereoMatrixChannelStrip})
        mSystemFXChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    mSystemFXChannelTypeList->AddItem(FXBackPanelLocal::CommonText("Direct Output", "Audio source/destination"), false);
}

sAudioSource cFXControlUnitBackPanelBase::GetSelectedSystemFXAudioSource() const
{
    using namespace FXBackPanelLocal;
    const int index = mSystemFXChannelTypeList->CurrentIndex();
    // An index of -1 just means that nothing is selected, so it is answered with no source and,
    // unlike other indexes outside the table, is not logged.
    if (index == -1)
        return sAudioSource(eAudioSourceNone, 0);
    if (index < 0 || index >= kSystemRowCount) {
        QZ_ERROR("Unahndled mSystemFXChannelTypeList->CurrentIndex() %d", index);
        return sAudioSource(eAudioSourceNone, 0);
    }
    const sSystemRow& row = kSystemRows[index];
    // Stereo channels are numbered by pairs: stereo aux channel 3 becomes source 6, the left leg.
    // Callers add the right leg themselves. Mains have a factor of 1 and keep their number even if
    // the main is stereo.
    const UWORD number = row.mFactor == 0 ? UWORD(mFXUnit->GetFXUnitNumber())
                                          : UWORD(row.mFactor * mSystemFXChannelNumberRepresenter->GetSelectedData());
    return sAudioSource(eAudioSourceType(row.mType), number);
}

// Returns the source for one side of the insert. The argument left matters just for dual mono on
// kinds that have it. For a stereo input the result is the channel as chosen, which may be either
// leg; CheckDirtyInsert works out the pair.
sAudioSource cFXControlUnitBackPanelBase::GetSelectedInsertFXAudioSource(bool dualMono, bool left) const
{
    using namespace FXBackPanelLocal;
    const int index = mInsertFXChannelTypeList->CurrentIndex();
    if (index == -1)
        return sAudioSource(eAudioSourceNone, 0);
    if (index < 0 || index >= kInsertRowCount) {
        QZ_ERROR("Unahndled mInsertFXChannelTypeList->CurrentIndex() %d", index);
        return sAudioSource(eAudioSourceNone, 0);
    }
    const int type = kInsertRows[index].mType;
    UWORD number = 0;
    // Stereo kinds are tested first, so they use the single number even if the caller passes
    // dualMono. Channel 3 becomes source 6.
    if (type == 22 || type == 24 || type == 27)
        number = UWORD(2 * mInsertFXChannelNumberRepresenter->GetSelectedData());
    else if (!dualMono)
        number = mInsertFXChannelNumberRepresenter->GetSelectedData();
    else
        number = left ? mDualMonoLeftRepresenter->GetSelectedData() : mDualMonoRightRepresenter->GetSelectedData();
    return sAudioSource(eAudioSourceType(type), number);
}

void cFXControlUnitBackPanelBase::PatchingTypeChanged(int Index)
{
    {
        // The inner block exists to end the guard before the dirty check below, which returns at
        // once while mUpdating is set.
        cGuard guard(mUpdating);
        switch (Index) {
        case ePatchMixReturn:
            HideInsertFXControls();
            ShowSystemFXControls();
            // A change of patching type starts over at the first entry. The show call above judged
            // visibility by the old index, and the handler called next corrects it. When SyncState
            // is the caller, it then replaces this entry with the source that is really patched.
            FXBackPanelLocal::Choose(mSystemFXChannelTypeList, 0);
            SystemFXChannelTypeChanged(0);
            break;
        case ePatchInsert:
            HideSystemFXControls();
            ShowInsertFXControls();
            FXBackPanelLocal::Choose(mInsertFXChannelTypeList, 0);
            InsertFXChannelTypeChanged(0);
            break;
        default:
            HideInsertFXControls();
            HideSystemFXControls();
            break;
        }
        // The background depends on the patching type, so a repaint is requested here as well; the
        // check below does not get that far under an outer guard.
        update();
    }
    // Nothing while an outer handler holds the guard: it checks once at its end.
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged(int Index)
{
        using namespace FXBackPanelLocal;
    {
        // The guard is up while the data set is swapped, so a SelectedDataChanged signal raised by
        // the swap cannot start a dirty check halfway through.
        cGuard guard(mUpdating);
        // Entry 0 keeps the previous data set, which does no harm because its number control is
        // hidden and its factor of 0 leaves the number unread.
        const bool numbered = Index >= 1 && Index < kSystemRowCount;
        if (numbered) {
            mSystemFXChannelNumberRepresenter->SetDataSet(DataSet(kSystemRows[Index].mSet), 0);
            mSystemFXChannelNumberLabel->SetText(CommonText("Channel Number"));
        }
        mSystemFXChannelNumberLabel->setVisible(numbered);
        mSystemFXChannelNumber->setVisible(numbered);
        mSystemFXInputDescription->setVisible(numbered);
    }
    // Nothing while an outer handler holds the guard: it checks once at its end.
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged(int Index)
{
        using namespace FXBackPanelLocal;
    {
        cGuard guard(mUpdating);
        if (Index >= 0 && Index < kInsertRowCount) {
            mInsertFXChannelNumberRepresenter->SetDataSet(DataSet(kInsertRows[Index].mSingle), 0);
            // Both dual mono numbers are refitted even while the switch is off, so turning it on
            // later offers channels of the current kind. For inputs the sets differ: the single
            // number offers all of eInputs and the dual ones eMonoInputs.
            if (kInsertRows[Index].mDual != eNoSet) {
                mDualMonoLeftRepresenter->SetDataSet(DataSet(kInsertRows[Index].mDual), 0);
                mDualMonoRightRepresenter->SetDataSet(DataSet(kInsertRows[Index].mDual), 0);
            }
        }
        ShowInsertFXNumberControls();
    }
    // Nothing while an outer handler holds the guard: it checks once at its end.
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::DualMonoStateChangedSignal(UBYTE NewState)
{
    {
        cGuard guard(mUpdating);
        // The choice carries over in both directions. With 7 selected, switching on gives 7 and 7;
        // if the right side is then set to 9, switching off goes back to 7 and the 9 is dropped.
        if (NewState) {
            const UWORD single = mInsertFXChannelNumberRepresenter->GetSelectedData();
            mDualMonoLeftRepresenter->SetSelectedData(single);
            mDualMonoRightRepresenter->SetSelectedData(single);
        } else {
            mInsertFXChannelNumberRepresenter->SetSelectedData(mDualMonoLeftRepresenter->GetSelectedData());
        }
        ShowInsertFXNumberControls();
    }
    // Nothing while an outer handler holds the guard: it checks once at its end.
    CheckDirtyStatus();
}

// The new number is ignored here and in the three handlers below, since the dirty check reads the
// representers itself. When code sets a number under the guard, the call has no effect, and the
// check follows once at the end.
void cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged(UWORD) { CheckDirtyStatus(); }

void cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged(UWORD) { CheckDirtyStatus(); }

void cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged(UWORD) { CheckDirtyStatus(); }

void cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged(UWORD) { CheckDirtyStatus(); }

// ---- the present patch --------------------------------------------------------------

sAudioSource cFXControlUnitBackPanelBase::ReceivedSource(int input) const
{
    // Input 0 is the left one and input 1 the right. A missing receive point and one with nothing
    // patched to it both give eAudioSourceNone, so callers need no null tests of their own.
    cAudioReceivePoint* point = mFXUnit->GetAudioReceivePoint(UBYTE(input));
    cAudioSendPoint* source = point ? point->GetSendPoint() : nullptr;
    return source ? source->GetAudioSource() : sAudioSource(eAudioSourceNone, 0);
}

// Sets the controls from the patch in force and drops any selection not yet applied, which is why
// Cancel can simply call it. The outputs view is closed along the way.
void cFXControlUnitBackPanelBase::SyncState()
{
    mViewOutputsSwitch->SetState(0);
    mOutputsPanel->hide();
    {
        cGuard guard(mUpdating);
        // The left input alone decides which kind of patch is shown. The right one is looked at
        // later, for dual mono and in the dirty check.
        const sAudioSource left = ReceivedSource(0);
        const int type = left.meType;
        if (type == eAudioSourceNone) {
            FXBackPanelLocal::Choose(mPatchingTypeList, ePatchUnassigned);
            PatchingTypeChanged(ePatchUnassigned);
        } else if (FXBackPanelLocal::IsInsertSendType(type)) {
            FXBackPanelLocal::Choose(mPatchingTypeList, ePatchInsert);
            // This has to come before UpdateInsertFXControls, because it resets the type list to
            // its first entry and would otherwise wipe out the channel just filled in. The mix
            // return case below depends on the same order.
            PatchingTypeChanged(ePatchInsert);
            UpdateInsertFXControls(left);
        } else if (type == 0 || (type >= 2 && type <= 4) || type == 7 || (type >= 12 && type <= 18) || type == 28 ||
                   type == 29) {
            FXBackPanelLocal::Choose(mPatchingTypeList, ePatchMixReturn);
            PatchingTypeChanged(ePatchMixReturn);
            UpdateSystemFXControls(left);
        } else {
            QZ_ERROR("UnKnown FX Source Patching Type. %d", type);
        }
    }
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::UpdateSystemFXControls(sAudioSource left)
{
    const int type = left.meType;
    // Reverses kSystemRows: types 12 to 18 sit in rows 1 to 7, so type 15 gives 15 - 11 = 4. Type
    // 7 is the last row and type 29 the first. A change to the table has to be repeated here.
    int index = -1;
    if (type == 7)
        index = 8;
    else if (type >= 12 && type <= 18)
        index = type - 11;
    else if (type == 29)
        index = 0;
    // A type without an entry is logged, and the list stays on the entry that PatchingTypeChanged
    // chose.
    if (index < 0) {
        QZ_ERROR("Unhandled eAudioSourceType %d", type);
        return;
    }
    FXBackPanelLocal::Choose(mSystemFXChannelTypeList, index);
    // The handler installs the data set for this kind, so it has to run before a number is
    // selected from that set.
    SystemFXChannelTypeChanged(index);
    if (index == 0)
        return;
    // Undoes the doubling made when the selection is read: source 6 of a stereo aux shows as
    // channel 3, and source 7, the right leg, also gives 3. Mains are not halved, matching their
    // factor of 1.
    const bool halved = type == 13 || type == 15 || type == 18;
    mSystemFXChannelNumberRepresenter->SetSelectedData(UWORD(halved ? left.mNumber / 2 : left.mNumber));
}

void cFXControlUnitBackPanelBase::UpdateInsertFXControls(sAudioSource left)
{
    using namespace FXBackPanelLocal;
    const int index = InsertIndexOfType(left.meType);
    if (index < 0) {
        QZ_ERROR("Unhandled eAudioSourceType %d", int(left.meType));
    } else {
        Choose(mInsertFXChannelTypeList, index);
        InsertFXChannelTypeChanged(index);
    }
    // The right input is needed to tell dual mono from a plain insert, because both look the same
    // from the left.
    const sAudioSource right = ReceivedSource(1);
    if (IsInsertSendType(right.meType)) {
        // Stereo inputs are asked about separately, through the input behind insert types 8 and 9;
        // the call below it deals with the mix kinds.
        const bool stereoInput = (left.meType == 8 || left.meType == 9) && IsInputStereo(left.mNumber);
        if (stereoInput || cFXUnit::IsAudioSourceStereoMixSend(left)) {
            mDualMonoSwitch->SetState(0);
        } else if (right != left) {
            // Two different mono sources mean dual mono: left on aux 2 and right on aux 5 turn the
            // switch on and show 2 and 5. The switch is set first because its handler copies the
            // single number to both sides, so the two selections after it must have the last word.
            mDualMonoSwitch->SetState(1);
            mDualMonoLeftRepresenter->SetSelectedData(left.mNumber);
            mDualMonoRightRepresenter->SetSelectedData(right.mNumber);
        } else {
            mDualMonoSwitch->SetState(0);
        }
    }
    // The single number follows the left source in dual mono too. Stereo kinds are halved, so
    // stereo matrix source 4 shows as channel 2.
    mInsertFXChannelNumberRepresenter->SetSelectedData(
        UWORD(IsHalvedType(left.meType) ? left.mNumber / 2 : left.mNumber));
    // InsertFXChannelTypeChanged already set the visibility, but the switch may have changed since
    // then, so it is worked out again.
    ShowInsertFXNumberControls();
}

bool cFXControlUnitBackPanelBase::IsPresentPatchInconsistent() const
{
    // Checks the patch in force, not the selection. Both inputs must agree on being stereo or
    // mono; two mono sources then pass whatever their numbers are.
    const sAudioSource a = ReceivedSource(0), b = ReceivedSource(1);
    const bool aStereo = cFXUnit::TreatSourceAsStereo(a), bStereo = cFXUnit::TreatSourceAsStereo(b);
    if (aStereo != bStereo)
        return true;
    // A stereo pair needs an even left number and the next one on the right: 4 and 5 pass, while 5
    // and 6 or 4 and 4 do not. Type 29 is exempt because its number is the unit's own and the same
    // one goes to both inputs.
    return a.meType != 29 && aStereo && ((a.mNumber & 1) != 0 || b.mNumber != a.mNumber + 1);
}

// ---- the dirty check -----------------------------------------------------------------

void cFXControlUnitBackPanelBase::CheckDirtyStatus()
{
    if (mUpdating)
        return;
    // With this IO type the patching list has no say in the check, just as GetCurrentBackground
    // ignores it when choosing the picture.
    if (mFXUnit->GetExpandedIOType() == 1) {
        CheckDirtyExpandedIO();
    } else {
        switch (mPatchingTypeList->CurrentIndex()) {
        case ePatchUnassigned: CheckDirtyUnassigned(); break;
        case ePatchInsert: CheckDirtyInsert(); break;
        case ePatchMixReturn: CheckDirtySystemFX(); break;
        default: break;
        }
    }
    update();
}

void cFXControlUnitBackPanelBase::CheckDirtyUnassigned()
{
    const bool inconsistent = IsPresentPatchInconsistent();
    mCrossB->setVisible(inconsistent);
    // With the left input free, the selection is already in force unless the right input is still
    // fed. In that case Apply is offered to free it, and Cancel stays off because the controls
    // already show Unassigned.
    if (ReceivedSource(0).meType == eAudioSourceNone) {
        const bool rightFed = ReceivedSource(1).meType != eAudioSourceNone;
        mCrossA->setVisible(rightFed);
        mApplyButton->setEnabled(rightFed);
        mCancelButton->setEnabled(false);
    } else {
        mCrossA->hide();
        mApplyButton->setEnabled(true);
        // Cancel goes back to the present patch, so it is not offered when that patch is
        // inconsistent. The insert and mix return checks follow the same rule.
        mCancelButton->setEnabled(!inconsistent);
    }
}

void cFXControlUnitBackPanelBase::CheckDirtyInsert()
{
    const bool dual = mDualMonoSwitch->GetIsOn();
    sAudioSource left = GetSelectedInsertFXAudioSource(dual, true);
    // A plain mono source feeds both inputs, so the right side starts as a copy of the left and is
    // changed just for stereo and dual mono.
    sAudioSource right = left;
    const bool stereoInput = (left.meType == 8 || left.meType == 9) && FXBackPanelLocal::IsInputStereo(left.mNumber);
    const bool stereoMain = left.meType == 25 && FXBackPanelLocal::IsMainStereo(left.mNumber);
    if (stereoMain || stereoInput) {
        // The user may have picked either leg of a stereo pair, while the left input takes the
        // even one. Channel 4 gives 4 and 5, and channel 5 gives the same pair by moving the left
        // side down.
        if ((left.mNumber & 1) == 0) {
            right.mNumber = UWORD(left.mNumber + 1);
        } else {
            right = left;
            left.mNumber = UWORD(left.mNumber - 1);
        }
    } else if (cFXUnit::IsAudioSourceStereoMixSend(left)) {
        // A stereo channel's number was doubled when it was read, so it is even already and the
        // right leg is the next one: channel 3 gives 6 and 7.
        right.mNumber = UWORD(left.mNumber + 1);
    } else if (dual) {
        right = GetSelectedInsertFXAudioSource(true, false);
    }
    // The keys must be stored before the two description calls, which read them from the members.
    // The system key is passed back unchanged.
    UpdateChannelStripKeys(mSystemFXKey, cProjectUIUtility::GetChannelStripKeyForAudioSource(left),
                           cProjectUIUtility::GetChannelStripKeyForAudioSource(right));
    const bool leftOK = SetInsertFXInputLeftDescription();
    const bool bothOK = leftOK && SetInsertFXInputRightDescription();
    const bool inconsistent = IsPresentPatchInconsistent();
    mCrossA->setVisible(!bothOK);
    mCrossB->setVisible(inconsistent);
    // Both inputs are compared, so a change on the right side alone counts as pending. When they
    // match there is nothing to apply or to cancel.
    if (left == ReceivedSource(0) && right == ReceivedSource(1)) {
        mApplyButton->setEnabled(false);
        mCancelButton->setEnabled(false);
    } else {
        mCancelButton->setEnabled(!inconsistent);
        // Apply is offered only if both channels exist in the current configuration; otherwise
        // cross A marks the selection.
        mApplyButton->setEnabled(bothOK);
    }
}

void cFXControlUnitBackPanelBase::CheckDirtySystemFX()
{
    const sAudioSource selected = GetSelectedSystemFXAudioSource();
    // The description set below reads mSystemFXKey, so the key is updated first. The two insert
    // keys are passed back as they are.
    UpdateChannelStripKeys(cProjectUIUtility::GetChannelStripKeyForAudioSource(selected), mInsertLeftKey,
                           mInsertRightKey);
    // True means unavailable here, the opposite of the insert description methods, which return
    // true when the channel is available.
    const bool unavailable = SetSystemFXInputDescription(selected);
    const bool inconsistent = IsPresentPatchInconsistent();
    mCrossB->setVisible(inconsistent);
    const sAudioSource a = ReceivedSource(0), b = ReceivedSource(1);
    // A different left source is an ordinary pending change. It can be applied if the source is
    // available, and cancelled if the present patch is consistent.
    if (a != selected) {
        mHint->hide();
        mCrossA->setVisible(inconsistent || unavailable);
        mApplyButton->setEnabled(!unavailable);
        mCancelButton->setEnabled(!inconsistent);
        return;
    }
    // The left input already matches the selection here, so whatever is still to be applied lies
    // on the right input. The hint tells the user about that, since the controls themselves look
    // unchanged.
    bool changed = b.meType != selected.meType;
    if (!changed) {
        // The right number is compared just for kinds that put one mono source on both inputs.
        // With mono aux 3 on the left and 4 on the right, changed becomes true. For stereo kinds
        // the right number is meant to differ, and the consistency check covers the pair.
        const int type = selected.meType;
        if (type == 12 || type == 14 || type == 17 || (type == 7 && !FXBackPanelLocal::IsInputStereo(a.mNumber)) ||
            (type == 16 && !cFXUnit::TreatSourceAsStereo(a) && !cFXUnit::TreatSourceAsStereo(b)))
            changed = b.mNumber != selected.mNumber;
    }
    mHint->setVisible(changed);
    mCrossA->setVisible(changed || inconsistent);
    mApplyButton->setEnabled(changed);
    mCancelButton->setEnabled(false);
}

// ---- names ---------------------------------------------------------------------------

void cFXControlUnitBackPanelBase::UpdateChannelStripKeys(sChannelStripKey systemKey, sChannelStripKey leftKey,
                                                         sChannelStripKey rightKey)
{
    // The three roles may share a key, for instance when both inputs take the same mono channel.
    // Duplicates are dropped so that listening starts and stops once per key.
    auto distinct = [](const QList<sChannelStripKey>& keys) {
        QList<sChannelStripKey> out;
        for (const sChannelStripKey& key : keys)
            if (!out.contains(key))
                out << key;
        return out;
    };
    // The old set has to be collected before the members are overwritten.
    const QList<sChannelStripKey> old = distinct({mSystemFXKey, mInsertLeftKey, mInsertRightKey});
    mSystemFXKey = systemKey;
    mInsertLeftKey = leftKey;
    mInsertRightKey = rightKey;
    const QList<sChannelStripKey> now = distinct({systemKey, leftKey, rightKey});
    // The keys are stored even without a manager, because the description methods also test them
    // against the current configuration.
    if (!mNameColourManager)
        return;
    // Only the difference between the two sets reaches the manager. A key that moves from the left
    // role to the right one is in both sets, so neither loop touches it and listening goes on
    // without a gap.
    for (const sChannelStripKey& key : old)
        if (!now.contains(key) && key.mType != eNoChannelStrip)
            mNameColourManager->StopListeningToNameChanges(this, key);
    for (const sChannelStripKey& key : now)
        if (!old.contains(key) && key.mType != eNoChannelStrip)
            mNameColourManager->ListenToNameChanges(this, key);
}

QString cFXControlUnitBackPanelBase::ChannelName(sChannelStripKey key) const
{
    // Without a name manager the result is an empty string, so the description is blank instead of
    // reading Unavailable.
    return mNameColourManager ? mNameColourManager->GetName(key) : QString();
}

bool cFXControlUnitBackPanelBase::SetInsertFXInputLeftDescription()
{
    // Reads the key stored by UpdateChannelStripKeys, not the controls, so that call has to come
    // first after a change of selection. The right side works the same way.
    const bool available = cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mInsertLeftKey);
    mInsertFXLeftDescription->SetText(available ? ChannelName(mInsertLeftKey) : tr("Unavailable"));
    return available;
}

bool cFXControlUnitBackPanelBase::SetInsertFXInputRightDescription()
{
    const bool available = cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mInsertRightKey);
    mInsertFXRightDescription->SetText(available ? ChannelName(mInsertRightKey) : tr("Unavailable"));
    return available;
}

bool cFXControlUnitBackPanelBase::SetSystemFXInputDescription(sAudioSource source)
{
    const int type = source.meType;
    // Inputs are not tested against the configuration: the name is shown as it is, and false
    // reports that nothing stands in the way of Apply.
    if (type == 7) {
        mSystemFXInputDescription->SetText(ChannelName(mSystemFXKey));
        return false;
    }
    if (type >= 12 && type <= 18) {
        const bool available = cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mSystemFXKey);
        mSystemFXInputDescription->SetText(available ? ChannelName(mSystemFXKey) : tr("Unavailable"));
        return !available;
    }
    // No text is set for an empty selection or for the unit's own bus; the description is hidden
    // for both.
    if (type != eAudioSourceNone && type != 29)
        QZ_ERROR("Unhandled eAudioSourceType %d", type);
    return false;
}

void cFXControlUnitBackPanelBase::NameChanged(sChannelStripKey key, QString)
{
    // One key can fill several roles, so the three tests are independent. The results are not
    // used: a new name changes the text and leaves buttons and crosses as they are.
    if (key == mSystemFXKey)
        SetSystemFXInputDescription(GetSelectedSystemFXAudioSource());
    if (key == mInsertLeftKey)
        SetInsertFXInputLeftDescription();
    if (key == mInsertRightKey)
        SetInsertFXInputRightDescription();
}

// ---- apply, cancel, outputs ----------------------------------------------------------

void cFXControlUnitBackPanelBase::ApplyPressed()
{
    {
        // Signals that arrive while the tasks run cannot start a dirty check against a
        // half-changed patch. The block ends before SyncState, whose own check needs the flag
        // down.
        cGuard guard(mUpdating);
        switch (mPatchingTypeList->CurrentIndex()) {
        case ePatchMixReturn: ApplyNewSystemFX(); break;
        case ePatchInsert: ApplyNewInsertFXSendAndReturn(); break;
        case ePatchUnassigned:
            if (mSendReceivePointManager)
                mSendReceivePointManager->PerformTasks(mFXUnit->CreateFullyUnassignTasks());
            break;
        default: break;
        }
    }
    // Shows what the unit now reports and not what was asked for. If its points change later, the
    // queued signals connected in the constructor call this again.
    SyncState();
}

void cFXControlUnitBackPanelBase::ApplyNewSystemFX()
{
    if (!mSendReceivePointManager)
        return;
    // The tasks that free the inputs and the insert returns are put in the list ahead of those
    // that set the new sources, and the whole list goes to the manager in one call.
    cFXUnit::tTasks tasks = mFXUnit->CreateUnassignReceivePointTasks();
    tasks += mFXUnit->CreateUnassignInsertReturnTasks();
    const sAudioSource selected = GetSelectedSystemFXAudioSource();
    const int type = selected.meType;
    const UWORD n = selected.mNumber;
    // Both inputs take the same source unless the selection is stereo, in which case the right one
    // gets the next number.
    UWORD second = n;
    bool known = true;
    switch (type) {
    case 12:
    case 14:
    case 17:
    case 29: break;
    // These kinds are stereo by type and their number is doubled already: channel 3 arrives as 6,
    // so the inputs get 6 and 7.
    case 13:
    case 15:
    case 18: second = UWORD(n + 1); break;
    // Mains and inputs may be mono or stereo one by one, so the channel itself is asked. A stereo
    // main 2 feeds 2 and 3, a mono one feeds 2 twice.
    case 16: second = FXBackPanelLocal::IsMainStereo(n) ? UWORD(n + 1) : n; break;
    case 7: second = FXBackPanelLocal::IsInputStereo(n) ? UWORD(n + 1) : n; break;
    default:
        QZ_ERROR("Unhandled eAudioSourceType %d", type);
        // For an unknown type just the assigning step is skipped; the unassign tasks collected
        // above are still performed.
        known = false;
        break;
    }
    if (known) {
        const UWORD numbers[] = {n, second};
        for (UBYTE input = 0; input < 2; ++input) {
            cAudioReceivePoint* target = mFXUnit->GetAudioReceivePoint(input);
            cAudioSendPoint* source = mSendReceivePointManager->GetSendPoint(eAudioSourceType(type), numbers[input]);
            // Each input is handled by itself: if either point is missing, that input gets no new
            // source and the other one still does.
            if (target && source)
                tasks << cAudioSendReceivePointManager::sASRPMTask::SetTargetToHaveSource(target, source);
        }
    }
    mSendReceivePointManager->PerformTasks(std::move(tasks));
}

void cFXControlUnitBackPanelBase::ApplyNewInsertFXSendAndReturn()
{
    if (!mSendReceivePointManager)
        return;
    // A switch left on from a mono kind is ruled out here, since it is hidden for stereo kinds and
    // the user cannot see its state.
    const bool dual = mDualMonoSwitch->GetIsOn() && InsertAllowsDualMono();
    const sAudioSource first = GetSelectedInsertFXAudioSource(dual, true);
    // The insert point comes from the first source alone and serves both sides, because both share
    // the one type list: type 8 or type 9, for example, but not a mix of them.
    const cChannel::eInsertPoint point = cFXUnit::GetInsertPointForAudioSourceType(first.meType);
    sAudioSource second = first;
    bool dualMono = dual;
    // A stereo channel overrides the switch, so it goes through the standard insert tasks and not
    // the dual mono ones.
    if ((first.meType == 8 || first.meType == 9) && FXBackPanelLocal::IsInputStereo(first.mNumber)) {
        second.mNumber = UWORD(first.mNumber + 1);
        dualMono = false;
    } else if (cFXUnit::IsAudioSourceStereoMixSend(first)) {
        second.mNumber = UWORD(first.mNumber + 1);
        dualMono = false;
    } else if (dual) {
        second = GetSelectedInsertFXAudioSource(true, false);
    }
    // Finds the channel that owns a source. The result is null if there is no such send point, if
    // its parent is not a channel or if the cast fails, so callers have to test it.
    auto channelOf = [this](const sAudioSource& source) -> cChannel* {
        cAudioSendPoint* sendPoint = mSendReceivePointManager->GetSendPoint(source);
        return sendPoint && sendPoint->GetParentType() == PARENT_CHANNEL
                   ? dynamic_cast<cChannel*>(sendPoint->GetParent())
                   : nullptr;
    };
    cChannel* firstChannel = channelOf(first);
    // Nothing has been performed yet at this point, so giving up leaves the present patch as it
    // was.
    if (!firstChannel) {
        QZ_ERROR("Setting FX Inserts failed");
        return;
    }
    if (dualMono) {
        cChannel* secondChannel = channelOf(second);
        // If the right channel cannot be found, the left one is used for both sides so that the
        // insert is still made.
        mSendReceivePointManager->PerformTasks(mFXUnit->CreateDualMonoChannelInsertTasks(
            firstChannel, secondChannel ? secondChannel : firstChannel, point));
    } else {
        mSendReceivePointManager->PerformTasks(mFXUnit->CreateStandardChannelInsertTasks(firstChannel, point));
    }
}

void cFXControlUnitBackPanelBase::CancelPressed() { SyncState(); }

void cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal(UBYTE NewState)
{
    if (NewState) {
        // Scrolls back to the start of the target lists whenever the view is opened, wherever it
        // was left before.
        mOutputsScrollArea->ensureVisible(0, 0, 50, 50);
        mOutputsPanel->show();
        // The panel covers design columns 100 to 400, across the type lists that start at 221, so
        // it has to be raised above them.
        mOutputsPanel->raise();
    } else {
        mOutputsPanel->hide();
    }
}

// Nothing is unassigned yet; the work is done in ActionPopupResult once the user has agreed.
void cFXControlUnitBackPanelBase::UnassignOutputsPressed() { mUnassignPopup->Display(); }

void cFXControlUnitBackPanelBase::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    // Any other answer, an answer from a different popup or a missing manager leaves the outputs
    // alone.
    if (source != mUnassignPopup || result != MESSAGE_RESULT_POSITIVE_ACTION || !mSendReceivePointManager)
        return;
    // SyncState is not called here, because it is connected to the unit's SendPointUpdated signal.
    mSendReceivePointManager->PerformTasks(mFXUnit->CreateUnassignSendPointTasks());
}

void cFXControlUnitBackPanelBase::MixerConfigurationChanged(bool)
{
    // The first entry depends on the number of mono and stereo sends, so the whole list is
    // rebuilt. SyncState follows to select the entry that matches the patch in the new list.
    mSystemFXChannelTypeList->RemoveAndDeleteAllItems();
    PopulateSystemFXChannelTypeList();
    SyncState();
}

void cFXControlUnitBackPanelBase::InputConfigurationChanged() { SyncState(); }

void cFXControlUnitBackPanelBase::EFXUnitTypeChanged()
{
    // A new effect type changes the look of the panel and leaves the patch selection alone, so a
    // restyle and a repaint are enough.
    SetFxUnitBackPaneStyle();
    update();
}

// ---- painting ------------------------------------------------------------------------

QImage cFXControlUnitBackPanelBase::GetCurrentBackground() const
{
    // The IO type is tested first, whatever the patching list shows. Below that, Unassigned shares
    // the picture of the mix return patch, as Insert is the one type with a picture of its own.
    if (mFXUnit->GetExpandedIOType() == 1)
        return mExpandedIOBackground;
    return mPatchingTypeList->CurrentIndex() == ePatchInsert ? mInsertFXBackground : mSystemFXBackground;
}

void cFXControlUnitBackPanelBase::paintEvent(QPaintEvent*)
{
    const QImage background = GetCurrentBackground();
    // A null image means there is no picture for this state, and then nothing is drawn.
    if (background.isNull())
        return;
    QPainter painter(this);
    // The image is stretched to the whole widget without smoothing, so scaled edges stay hard
    // instead of being blended.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), background);
}
