/*
 * Shows the recalls embedded in one scene and lets the user add or remove them. The constructor
 * builds the widgets, the drivers that tie them to external controls, and two helper objects for
 * the scene's data and the chosen scene's name. Scene data comes in through GotNewPatch, which
 * crosses to the form's thread by a queued signal and refills the list. Adding first runs the loop
 * search on a worker thread, and SearchFinishedSlot stores the recall if no loop was found. Once
 * the form is built, UpdateForLock decides whether Add and Remove are enabled.
 */
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/UnitFinder.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <cstring>

namespace EmbeddedRecallFormLocal {
constexpr int kWidth = 616;
constexpr int kHeight = 349;
constexpr int kLayer = 2;
constexpr const char* kRecordName = "Embedded Scene Recall";

cExternalControllerManagerBase* ExternalControllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

cSwitchWidget* Button(QWidget* parent, const char* name, const char* style, const QString& label, QRect place)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    ApplySwitchStyleByName(button, style);
    button->SetLabelText(label);
    return button;
}

cTextDisplay* Label(QWidget* parent, const QString& text, QRect place)
{
    auto* label = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, parent);
    label->setGeometry(place);
    label->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}
} // namespace EmbeddedRecallFormLocal

cEmbeddedPatchRecallForm::cEmbeddedPatchRecallForm(cFormBase* owner) : cFormBase(owner), mOwner(owner)
{
    using namespace EmbeddedRecallFormLocal;
    setObjectName(QString("cEmbeddedPatchRecallForm - %1").arg(owner ? owner->objectName() : QString("NULL")));
    SetHelpTag("EmbeddedPatchRecall");
    resize(kWidth, kHeight);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mPanel");
    mPanel->SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->SetFont(fonts->mPanelTitleStyle);
    mPanel->setGeometry(0, 0, kWidth, kHeight);
    mPanel->SetTitle(tr("Embedded Recall"), UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                     Qt::AlignHCenter);
    mCloseButton = Button(mPanel, "mCloseButton", "MOMENTARY_RED", tr("Close"), QRect(kWidth - 108, 3, 100, 30));
    auto* add = new cStyledPanel(mPanel);
    add->setObjectName("mAddPatchRecallPanel");
    add->SetStyle("INSET");
    add->setGeometry(9, 45, 270, 290);
    auto* current = new cStyledPanel(mPanel);
    current->setObjectName("mCurrentPatchRecallPanel");
    current->SetStyle("INSET");
    current->setGeometry(285, 45, 322, 290);
    Label(add, tr("Add New Embedded Recall"), QRect(10, 10, 251, 33));
    Label(add, tr("Unit Name"), QRect(10, 49, 251, 20));
    mUnitNameSelection = new cListSelectionWidget(add);
    mUnitNameSelection->setObjectName("mUnitNameSelection");
    // Its popup is placed on the owner's form area, over this popup.
    cFormBase* popupParent = mOwner ? mOwner : this;
    mUnitNameSelection->Init(popupParent, popupParent, fonts->mListStyle, fonts->mListSelectedStyle,
                             fonts->mListStyle, fonts->mListStyle);
    mUnitNameSelection->setGeometry(10, 69, 251, 35);
    // The rack stands first under this fixed name, and index 0 stays its place when
    // PopulateUnitsCombo rebuilds the list.
    mUnitNameSelection->AddItem(QStringLiteral("My Vorda"), false);
    mUnitNameSelection->SetCurrentIndex(0);
    Label(add, tr("Scene Number"), QRect(10, 134, 120, 20));
    mSceneNumberWidget = new cValueWidget(add);
    mSceneNumberWidget->setObjectName("mSceneNumberWidget");
    mSceneNumberWidget->setGeometry(30, 156, 80, 40);
    mSceneNumberWidget->Init(fonts->mValueStyle, cValueWidget::DISPLAY_STYLE_NORMAL);
    // 500 scenes over a field's usual sweep would jump two scenes a pixel;
    // this long sweep lets a drag stop on each of them.
    mSceneNumberWidget->SetLinearRange(2000);
    Label(add, tr("Delay"), QRect(160, 134, 101, 20));
    mDelayWidget = new cValueWidget(add);
    mDelayWidget->setObjectName("mDelayWidget");
    mDelayWidget->setGeometry(170, 156, 80, 40);
    mDelayWidget->Init(fonts->mValueStyle, cValueWidget::DISPLAY_STYLE_SLIDER);
    mPatchName = Label(add, tr("Scene Name"), QRect(10, 200, 251, 37));
    mPatchName->setObjectName("mAddPatcRecallPatchNameTextDisplay");
    mAddButton = Button(add, "mAddPatchRecallAddButton", "MOMENTARY_GREEN", tr("Add"), QRect(75, 245, 121, 30));
    mAddButton->setEnabled(false);
    Label(current, tr("Current Scene Recalls"), QRect(10, 10, 301, 31));
    mRecallList = new cKRXListboxWidget(current);
    mRecallList->setObjectName("mCurrentPatchRecallPatchList");
    mRecallList->setGeometry(10, 45, 301, 190);
    mRecallList->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
    mRemoveButton =
        Button(current, "mCurrentPatchRecallRemoveButton", "MOMENTARY_RED", tr("Remove"), QRect(100, 245, 121, 30));
    // The geometries above are in unscaled pixels. Scaling comes after the last child is placed,
    // so a widget added to the form below this point would keep its base size.
    cScreenScaling::ScaleWidgetUIChildren(this);
    cScreenScaling::ScaleWidget(this);
    {
        // The drivers are created under the poll lock, like the two helper objects further down
        // and each replacement of mPatchNameInt.
        cSyscallPollLocker lock;
        mUnitNameListDriver = new cListboxControlDriverWrapper(mUnitNameSelection->GetUserControl(),
                                                               "Embedded Scene Recall Unit Name List",
                                                               ExternalControllers(),
                                                               cListboxControlDriverWrapper::SWITCH_DRIVER);
        mSceneNumberDriver = new cUserControlDriverWrapper(&FORMAT_NO_UNITS, mSceneNumberWidget,
                                                           "Embedded Scene Recall Scene Number", 1, 500, false,
                                                           ExternalControllers(), cUserControl::LINEAR);
        // An external control steps through the recalls; the list box owns it.
        mSceneListDriver = new cListboxControlDriverWrapper(mRecallList, "Embeded Scenes List", ExternalControllers(),
                                                            cListboxControlDriverWrapper::CC_DELTA_DRIVER);
        // The delays come with the interface's shared value tables; without them no delay can be chosen.
        sRepresentedData* delays = cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData();
        if (delays && !delays->IsEmpty())
            mDelayDriver = new cUserControlDataRepresenter(mDelayWidget, "Embedded Scene Recall Delay Name", delays,
                                                           ExternalControllers(), cUserControl::LINEAR, false,
                                                           nullptr);
    }
    mSceneNumberWidget->ConnectToValueInterpreter(mSceneNumberDriver->GetValueInterpreter());
    if (mDelayDriver)
        mDelayWidget->ConnectToValueInterpreter(mDelayDriver->GetValueInterpreter());
    mSceneNumberDriver->PostContinuousControllerRangeAndValue(1, 500, 1);

    connect(mCloseButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::Close);
    connect(mAddButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::AddButtonPressed);
    connect(mRemoveButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::DeleteButtonPressed);
    connect(mUnitNameSelection, &cListSelectionWidget::CurrentIndexChanged, this,
            &cEmbeddedPatchRecallForm::UnitChanged);
    // Queued, so the handler looks at the popup after the call that changed its state has
    // returned.
    if (cListSelectionPopup* popup = mUnitNameSelection->GetPopup())
        connect(popup, &cListSelectionPopup::DisplayStateChanged, this,
                &cEmbeddedPatchRecallForm::UnitPopupDisplayStateChanged, Qt::QueuedConnection);
    connect(mSceneNumberDriver->GetValueInterpreter(), &cQZCCValueInterpreterQObject::ValueChanged, this,
            &cEmbeddedPatchRecallForm::SceneNumberChanged);
    if (mDelayDriver) {
        // The delay data counts in 1/256 s and is kept here in tenths: 384 becomes 15, which is
        // 1.5 s.
        connect(mDelayDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
                [this](UWORD Data) { mDelayTenths = int(std::lround(Data * 10.0 / 256)); });
        // The first delay, none, until the user dials another.
        mDelayDriver->SetSelectedDataToMin();
    }
    // Set apart from the driver, so the delay is zero also when no driver exists.
    mDelayTenths = 0;
    // These three signals may be emitted on another thread, as the search worker does with
    // SearchFinished. Queued delivery runs the slots on the form's thread, the one where widgets
    // may be touched, and lets the emitting call return at once.
    connect(this, &cEmbeddedPatchRecallForm::GotNewPatchSignal, this, &cEmbeddedPatchRecallForm::GotNewPatchSlot,
            Qt::QueuedConnection);
    connect(this, &cEmbeddedPatchRecallForm::SetAddPatchNameSignal, this,
            &cEmbeddedPatchRecallForm::SetAddPatchNameSlot, Qt::QueuedConnection);
    connect(this, &cEmbeddedPatchRecallForm::SearchFinished, this, &cEmbeddedPatchRecallForm::SearchFinishedSlot,
            Qt::QueuedConnection);
    if (cUIManagerHolder::HasInstance())
        if (cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient())
            connect(client, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                    [this](UWORD scene) {
                        // Headers of other scenes don't matter here: the form needs just the lock
                        // of the scene it edits.
                        if (scene == UWORD(mStoreSceneNumber.load()))
                            UpdateForLock();
                    },
                    Qt::QueuedConnection);
    if (gMultiUnitFinder) {
        connect(gMultiUnitFinder, &cMultiUnitFinder::UnitFound, this, &cEmbeddedPatchRecallForm::PopulateUnitsCombo);
        connect(gMultiUnitFinder, &cMultiUnitFinder::UnitLost, this, &cEmbeddedPatchRecallForm::PopulateUnitsCombo);
    }

    const auto ok = POPUP_BUTTONS_OK;
    cLayeredParent* layered = mOwner ? static_cast<cLayeredParent*>(mOwner) : static_cast<cLayeredParent*>(this);
    mLoopWarningPopup = new cPopupMessage(layered, tr("Embedded Recall Loop Warning"),
                                          tr("Not All Units Could Be Reached"), ok, MESSAGE_ICON_WARNING, true, true);
    mSearchErrorPopup = new cPopupMessage(layered, tr("Error"), tr("Error Searching for Recall Loops"), ok,
                                          MESSAGE_ICON_ERROR, true, true);
    mLoopDetectedPopup = new cPopupMessage(layered, tr("Loop Detected"), tr("Embedded Recall Loop Detected"), ok,
                                           MESSAGE_ICON_ERROR, true, true);
    mUnitNameConflictPopup = new cPopupMessage(layered, tr("Unit name conflict"),
                                               tr("Please alter Unit Name in Setup / Config / Network"), ok,
                                               MESSAGE_ICON_ERROR, true, true);
    // This note has no buttons: it stays up until SearchFinishedSlot closes it.
    mSearchingNote = new cPopupMessage(layered, tr("Embedded Recall"), tr("Searching for recall loops"),
                                       POPUP_BUTTONS_NONE, MESSAGE_ICON_INFORMATION, true, true);
    {
        cSyscallPollLocker lock;
        mEmbeddedPatchRecallInt = new cEmbeddedPatchRecallInt(this);
        // The name helper starts on the local unit, in step with the chooser's first entry;
        // UnitChanged replaces it when another unit is chosen.
        mPatchNameInt = new cEmbeddedPatchRecallPatchNameInt(this, "Local Unit", LOCAL_UNIT);
    }
    PopulateUnitsCombo();
    hide();
}

cEmbeddedPatchRecallForm::~cEmbeddedPatchRecallForm()
{
    // A search still running ends by its own deadline; its answer is not wanted any more.
    if (mWorker) {
        disconnect(this, &cEmbeddedPatchRecallForm::SearchFinished, nullptr, nullptr);
        // The worker emits SearchFinished through this form, so the form waits for it before
        // going. The limit of 8 x 5 s is 40 s, above the 30 s deadline a search gets by default.
        mWorker->wait(cEmbeddedPatchLoopSearcher::kHopWaitMs * 8);
    }
    cSyscallPollLocker lock;
    delete mEmbeddedPatchRecallInt;
    delete mPatchNameInt;
    delete mUnitNameListDriver.data();
}

QString cEmbeddedPatchRecallForm::GetUnitName() const
{
    // The lock lets another thread ask for the name while UnitChanged writes it. The chooser's
    // name for the rack is turned into Local Unit, which the searcher also takes for the local
    // unit.
    QMutexLocker lock(&mUnitLock);
    return mSelectedUnit == "My Vorda" ? QString("Local Unit") : mSelectedUnit;
}

void cEmbeddedPatchRecallForm::SetStoreSceneNumber(int sceneIndex)
{
    // The number is zero-based, so scene 0 is titled Scene 1. It is stored before UpdateForLock
    // runs, which looks up the lock of that scene. Add goes off and comes back when
    // GotNewPatchSlot has read the scene's data.
    mStoreSceneNumber = sceneIndex;
    mRecallList->RemoveAndDeleteAllItems();
    mRecallList->UpdateList();
    mAddEnabled = false;
    mPanel->SetTitle(tr("Scene %1 - Current Embedded Recalls").arg(sceneIndex + 1),
                     UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal, Qt::AlignHCenter);
    UpdateForLock();
}

QString cEmbeddedPatchRecallForm::GetTitle() const { return mPanel->GetTitle(); }

void cEmbeddedPatchRecallForm::Display()
{
    // A form without an owner has no layer to appear on, and a second call while shown changes
    // nothing.
    if (mDisplaying || !mOwner)
        return;
    if (cExternalControllerManagerBase* manager = EmbeddedRecallFormLocal::ExternalControllers())
        manager->DisconnectCurrentWidget();
    const double s = cScreenScaling::GetScalingFactor();
    // Centred in an area of 790 x 600 before scaling. At factor 1 the 616 x 349 form lands at 395
    // - 308 = 87 and 300 - 174 = 126. ExternalCloseRequest tests against the same rectangle later.
    mRect = QRect(int(s * 790 * 0.5 - width() / 2), int(s * 600 * 0.5 - height() / 2), width(), height());
    mOwner->AddToLocalLayer(this, mRect, eUILayer(EmbeddedRecallFormLocal::kLayer), true);
    mEmbeddedPatchRecallInt->ClearCurrentPatch();
    {
        cSyscallPollLocker lock;
        mPatchNameInt->ClearCurrentPatch();
    }
    mDisplaying = true;
    emit DisplayingState(true);
}

void cEmbeddedPatchRecallForm::Close()
{
    // DisplayingState(false) thus goes out once for each time the form was shown, however often
    // Close is called.
    if (!mDisplaying)
        return;
    if (cExternalControllerManagerBase* manager = EmbeddedRecallFormLocal::ExternalControllers())
        manager->DisconnectCurrentWidget();
    if (mOwner)
        mOwner->RemoveFromLocalLayer(this);
    hide();
    mDisplaying = false;
    emit DisplayingState(false);
}

void cEmbeddedPatchRecallForm::ExternalCloseRequest(QPoint Pos)
{
    // Pos has to be in the owner's coordinates, like mRect; a point inside the form leaves it
    // open.
    if (!mRect.contains(Pos))
        Close();
}

QByteArray cEmbeddedPatchRecallForm::LocalUnitName() const
{
    // Cut to 16 bytes because the searcher keeps unit names at that length. The result is empty
    // when the rack isn't known.
    if (cDiscovery* discovery = cDiscovery::Instance())
        if (cStageBoxDiscoveryObjectBase* rack = discovery->GetStageBoxDiscoveryObject())
            return QByteArray(rack->GetUnitName()).left(cEmbeddedPatchLoopSearcher::kUnitNameLength);
    return QByteArray();
}

// ---- units -------------------------------------------------------------------------

bool cEmbeddedPatchRecallForm::IsThisUnit(const sUnit& unit) const
{
    cDiscovery* discovery = cDiscovery::Instance();
    cStageBoxDiscoveryObjectBase* rack = discovery ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    if (!rack)
        return false;
    // The prefix less its slashes can match the unit's address or its name, so both are tried. An
    // empty prefix matches no unit.
    const QString own = QString::fromLocal8Bit(rack->GetHostPrefix()).remove('/');
    return !own.isEmpty() && (own == unit.mHostAddress.toString() || own == unit.mUnitName);
}

bool cEmbeddedPatchRecallForm::IsRemoteConnectedUnit(const sUnit& unit)
{
    cTouchScreenApplicationServices* application = cTouchScreenApplicationServices::Instance();
    if (!application)
        return false;
    for (const QString& host : application->GetTouchScreenRemoteConnectedHostAddresses())
        if (QHostAddress(host) == unit.mHostAddress)
            return true;
    return false;
}

void cEmbeddedPatchRecallForm::PopulateUnitsCombo()
{
    // mUnits keeps the found units other than surfaces, even those the chooser leaves out, because
    // UpdateSceneNumberRange looks up the type there. The names drop this rack, remotely connected
    // units and duplicates; index 0 is always My Vorda.
    mUnits.clear();
    if (gMultiUnitFinder)
        for (const sUnit& unit : gMultiUnitFinder->GetFoundUnits())
            if (unit.mFindString != "KRX Surface Find")
                mUnits << unit;
    QStringList names{"My Vorda"};
    for (const sUnit& unit : mUnits)
        if (!IsThisUnit(unit) && !IsRemoteConnectedUnit(unit) && !names.contains(unit.mUnitName))
            names << unit.mUnitName;
    mUnitNameSelection->RemoveAndDeleteAllItems();
    for (const QString& name : names)
        mUnitNameSelection->AddItemLater(name, false);
    mUnitNameSelection->UpdateList();
    // A chosen unit that went away falls back to this rack, and the chooser's change says so.
    mUnitNameSelection->SetCurrentIndex(std::max(0, int(names.indexOf(mUnitName))));
}

void cEmbeddedPatchRecallForm::UnitPopupDisplayStateChanged()
{
    cListSelectionPopup* popup = mUnitNameSelection->GetPopup();
    // Acts once per deferred choice: the flag is cleared before UnitChanged runs, and the popup is
    // closed by then, so UnitChanged doesn't defer again.
    if (!mUnitChangePending || (popup && popup->IsDisplayed()))
        return;
    mUnitChangePending = false;
    UnitChanged(mUnitNameSelection->CurrentIndex());
}

void cEmbeddedPatchRecallForm::UnitChanged(int Index)
{
    cListSelectionPopup* popup = mUnitNameSelection->GetPopup();
    // While the popup is open the choice may still change. Just the fact is noted, and the index
    // current at closing is used, so stepping through units doesn't rebuild the name helper each
    // time.
    if (popup && popup->IsDisplayed()) {
        mUnitChangePending = true;
        return;
    }
    if (Index < 0 || Index >= mUnitNameSelection->Count())
        return;
    const QString name = mUnitNameSelection->GetUserControl()->GetItemDescriptionAtIndex(Index);
    // A rebuild of the chooser that keeps the same unit stops here, so the scene number isn't
    // thrown back to 1.
    if (name.isEmpty() || name == mUnitName)
        return;
    // mUnitName serves the form's own thread and must be set before UpdateSceneNumberRange reads
    // it; mSelectedUnit is the guarded copy for GetUnitName.
    mUnitName = name;
    {
        QMutexLocker lock(&mUnitLock);
        mSelectedUnit = name;
    }
    UpdateSceneNumberRange();
    const QByteArray unit = name.toLocal8Bit().left(cEmbeddedPatchLoopSearcher::kUnitNameLength);
    const eBoxType box = cEmbeddedPatchLoopSearcher::GetBoxType(unit.constData());
    // The name helper is bound to one unit, so a change of unit replaces it. Old and new are
    // exchanged under one hold of the poll lock.
    cSyscallPollLocker lock;
    delete mPatchNameInt;
    mPatchNameInt = new cEmbeddedPatchRecallPatchNameInt(this, name == "My Vorda" ? "Local Unit" : unit.constData(),
                                                         box == UNKNOWN_UNIT ? LOCAL_UNIT : box);
}

void cEmbeddedPatchRecallForm::UpdateSceneNumberRange()
{
    if (mUnitName == "My Vorda") {
        mSceneNumberDriver->PostContinuousControllerRangeAndValue(1, 500, 1);
        return;
    }
    // The range follows the type found for the unit: 250 or 500 scenes, with the value back at 1.
    // A unit with another find string leaves the range as it was.
    for (const sUnit& unit : mUnits) {
        if (unit.mUnitName != mUnitName)
            continue;
        if (unit.mFindString == "Ulvane Stagebox Find" || unit.mFindString == "Zembla Find")
            mSceneNumberDriver->PostContinuousControllerRangeAndValue(1, 250, 1);
        else if (unit.mFindString == "Wexo Find" || unit.mFindString == "KRX Find")
            mSceneNumberDriver->PostContinuousControllerRangeAndValue(1, 500, 1);
    }
}

void cEmbeddedPatchRecallForm::SceneNumberChanged()
{
    const UWORD value = mSceneNumberDriver->GetValueInterpreter()->GetCurrentValue();
    // The control counts from 1 and the records from 0, so 1 becomes 0 and 500 becomes 499. A
    // value of 0 stays 0, since 0 - 1 would wrap to 65535 in a UWORD.
    mAddSceneNumber = UWORD(value > 0 ? value - 1 : 0);
}

// ---- the scene's recalls -------------------------------------------------------------

QString cEmbeddedPatchRecallForm::DelayText(UWORD delay)
{
    // Delays count in 1/256 s, so 15360 is a minute. 384 gives 1.5s; 15744 gives 1m 1.5s, the
    // remainder of 384 being the seconds.
    const QString seconds = QString::number((delay % 15360) / 256.0, 'f', 1);
    const QString s = tr("s", "Units: seconds");
    if (delay < 15360)
        return seconds + s;
    return QString::number(delay / 256 / 60) + tr("m", "Units: minutes") + " " + seconds + s;
}

QString cEmbeddedPatchRecallForm::RecallText(const QString& unit, UWORD scene, UWORD delay)
{
    // For Local Unit, scene 4 and delay 384 the row reads: Local Unit - Scene 5 - Delay 1.5s.
    return unit + " - Scene " + QString::number(int(scene) + 1) + " - Delay " + DelayText(delay);
}

void cEmbeddedPatchRecallForm::GotNewPatch(const QByteArray& data, bool hasData)
{
    // Touches no widget, so it may be called off the form's thread; the slot does the work.
    emit GotNewPatchSignal(data, hasData);
}

void cEmbeddedPatchRecallForm::SetAddPatchName(QString name)
{
    emit SetAddPatchNameSignal(name);
}

void cEmbeddedPatchRecallForm::GotNewPatchSlot(QByteArray Data, bool HasData)
{
    // The list is rebuilt from the data each time and keeps no rows of the former scene. An answer
    // without data leaves it empty.
    mRecallList->RemoveAndDeleteAllItems();
    if (!HasData) {
        mRecallList->UpdateList();
        return;
    }
    const UBYTE* data = reinterpret_cast<const UBYTE*>(Data.constData());
    const int size = Data.size();
    int offset = 0;
    while (offset + 2 <= size) {
        // The layout is the one ExtractSceneKRX reads. A record that runs past the data ends the
        // walk, with the rows found so far still shown.
        const int length = data[offset] << 8 | data[offset + 1];
        const int start = offset + 2, end = start + length;
        if (end > size)
            break;
        const void* nul = std::memchr(data + start, 0, size_t(length));
        if (nul && std::strcmp(reinterpret_cast<const char*>(data + start), EmbeddedRecallFormLocal::kRecordName) == 0) {
            const int at = int(static_cast<const UBYTE*>(nul) - data) + 1;
            // The version, scene, delay and at least one byte of the unit name take 6 bytes. The
            // length is tested first so that data[at] is read inside the record.
            if (at + 6 <= end && data[at] == 1) {
                const UWORD scene = UWORD(data[at + 1] << 8 | data[at + 2]);
                const UWORD delay = UWORD(data[at + 3] << 8 | data[at + 4]);
                const char* name = reinterpret_cast<const char*>(data + at + 5);
                const QString unit = QString::fromLocal8Bit(name, int(strnlen(name, size_t(end - at - 5))));
                mRecallList->AddItemLater(RecallText(unit, scene, delay));
            } else {
                QZ_ERROR("Unknown Embedded Patch Recall Version");
            }
        }
        offset = end;
    }
    mRecallList->UpdateList();
    // This also brings Add back after a successful add, since SearchFinishedSlot leaves it off in
    // that case. During a search the button still stays disabled, as UpdateForLock tests
    // mSearching.
    EnableAddButtonSlot(true);
}

void cEmbeddedPatchRecallForm::SetAddPatchNameSlot(QString PatchName)
{
    mPatchName->SetText(PatchName.trimmed());
}

bool cEmbeddedPatchRecallForm::SceneLocked() const
{
    // A scene counts as unlocked while the holder, the client or its data is missing.
    if (!cUIManagerHolder::HasInstance())
        return false;
    cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    cStageBoxSceneManagerIntermediateData* data = client ? client->GetStageBoxIntermediateData() : nullptr;
    return data && data->GetSceneLocked(UWORD(mStoreSceneNumber.load()));
}

void cEmbeddedPatchRecallForm::UpdateForLock()
{
    const bool locked = SceneLocked();
    // Add needs an unlocked scene, mAddEnabled and no search running. Remove depends on the lock
    // alone.
    mAddButton->setEnabled(!locked && mAddEnabled && !mSearching);
    mRemoveButton->setEnabled(!locked);
}

void cEmbeddedPatchRecallForm::EnableAddButtonSlot(bool Enable)
{
    mAddEnabled = Enable;
    UpdateForLock();
}

// ---- adding and removing ---------------------------------------------------------------

void cEmbeddedPatchRecallForm::AddButtonPressed()
{
    if (mSearching)
        return;
    // Add goes off before the checks, and a refusal with a popup turns it on again.
    EnableAddButtonSlot(false);
    const QByteArray local = LocalUnitName();
    // A remote unit with this rack's own name can't be told apart, because GetBoxType and the loop
    // test go by name. The rack itself is chosen as My Vorda and doesn't trip this.
    if (!local.isEmpty() && mUnitName == QString::fromLocal8Bit(local)) {
        EnableAddButtonSlot(true);
        mUnitNameConflictPopup->Display();
        return;
    }
    const UWORD scene = GetAddSceneNumber();
    // A scene that recalls itself is caught here: Search compares the origin with the recalls
    // inside the target scene, not with the target itself.
    if (mUnitName == "My Vorda" && int(scene) == mStoreSceneNumber.load()) {
        EnableAddButtonSlot(true);
        mLoopDetectedPopup->Display();
        return;
    }
    const QByteArray target = mUnitName.toLocal8Bit().left(cEmbeddedPatchLoopSearcher::kUnitNameLength);
    if (cEmbeddedPatchLoopSearcher::GetBoxType(target.constData()) == UNKNOWN_UNIT) {
        QZ_ERROR("Unknown Box Type in AddButtonPressed %s", target.constData());
        return;
    }
    // The search waits on the units' answers: off this thread, with a note up meanwhile.
    mSearching = true;
    mSearchingNote->Display();
    const QByteArray root = local;
    const UWORD origin = UWORD(mStoreSceneNumber.load());
    // The lambda holds its own copies of the names. The searchers keep a bare pointer to the root
    // name, so root has to live until Search returns.
    QThread* worker = QThread::create([this, root, origin, target, scene] {
        const eEmbeddedPatchLoopSearcherStatus status =
            cEmbeddedPatchLoopSearcher::Search(root.constData(), origin, target.constData(), scene);
        emit SearchFinished(int(status));
    });
    mWorker = worker;
    // Runs on the form's thread after the worker ends. SearchFinished may arrive earlier and allow
    // a new search, so mWorker is cleared just when it still points to this worker.
    connect(worker, &QThread::finished, this, [this, worker] {
        if (mWorker == worker)
            mWorker = nullptr;
        worker->deleteLater();
    });
    worker->start();
}

void cEmbeddedPatchRecallForm::SearchFinishedSlot(int Status)
{
    // Cleared first, because UpdateForLock keeps Add disabled while it is set.
    mSearching = false;
    mSearchingNote->Close();
    switch (Status) {
    // NO_LOOP is the one result that stores the recall; with a unit out of reach nothing is stored
    // and the user is told.
    case NO_LOOP: mEmbeddedPatchRecallInt->StoreEmbeddedRecall(); return;
    case UNIT_NOT_REACHED: mLoopWarningPopup->Display(); break;
    case LOOP_DETECTED: mLoopDetectedPopup->Display(); break;
    default: mSearchErrorPopup->Display(); break;
    }
    EnableAddButtonSlot(true);
}

void cEmbeddedPatchRecallForm::DeleteButtonPressed()
{
    // A negative index means no row is selected. The row isn't taken out here; the list changes
    // when new scene data reaches GotNewPatchSlot.
    const int index = mRecallList->GetSelectedIndex();
    if (index >= 0)
        mEmbeddedPatchRecallInt->DeleteEmbeddedPatchRecall(index);
}
