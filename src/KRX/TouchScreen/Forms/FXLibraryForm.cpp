/*
 * Builds the library keys and popup for one FX unit and turns key presses into store, overwrite
 * and recall requests to the library client. The latching library switch is the single way to open
 * or close the popup: other methods set its state and LibraryButtonClicked does the work. Two
 * views share the popup, a class list with one factory list per class, and a joint user and USB
 * list; mShowingFactory picks the view and CurrentList turns it into the list whose selection
 * counts. Actions need SetFXUnit first, because an empty mFXManagerName keeps the action buttons
 * disabled.
 */
#include "KRX/TouchScreen/Forms/FXLibraryForm.h"

#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/FXClassTypeListWidgetPainter.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/LibraryFormKit.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QPolygon>

#include <algorithm>

namespace FXLibraryFormLocal {
// Unscaled layout units. The factory lists start 4 units right of the class list (137 + 200 + 4 =
// 341), and the two popup widths in SetPopupPolygon follow from these values, so they have to
// change together.
constexpr int kListHeight = 432;
constexpr int kListWidth = 200;
constexpr int kClassListX = 137;
constexpr int kFactoryListX = 341;

QString CommonButton(const char* text) { return cLibraryFormKit::ButtonLabel(text); }
cExternalControllerManagerBase* Controllers() { return cLibraryFormKit::Controllers(); }
cLibraryManagerClient* Client() { return cLibraryFormKit::Client(); }
// Takes the rectangle in unscaled units relative to the parent and scales it here, so callers must
// not scale it themselves.
cSwitchWidget* MakeKey(QWidget* parent, const char* objectName, QRect rect, const char* style, const QString& text)
{
    auto* key = new cSwitchWidget(parent);
    key->setObjectName(objectName);
    key->setGeometry(cScreenScaling::GetScaledGeometry(rect));
    ApplySwitchStyleByName(key, style);
    key->SetLabelText(text);
    return key;
}
// The icon becomes a child of the key it decorates, so its rectangle counts from the key's own
// corner and it moves and hides with the key.
void MakeIcon(QWidget* parent, const char* icon, QRect rect)
{
    auto* image = new cImageWidget(parent);
    image->setObjectName(QString("Icon ") + icon);
    image->setGeometry(cScreenScaling::GetScaledGeometry(rect));
    image->SetIcon(icon, cImageWidget::eScaleMode(1));
}
} // namespace FXLibraryFormLocal

// The order matters: Init creates the widgets that CreatePopups, ConnectSignals and the blocking
// widgets rely on. A null name is treated as an empty one.
cFXLibraryForm::cFXLibraryForm(const char* name, int width, int height, QWidget* parent) : cFormBase(parent)
{
    SetHelpTag("FXLibrary");
    setObjectName(QString("FXLibraryForm - %1").arg(QString::fromLatin1(name ? name : "")));
    Init(name ? name : "", width, height);
    CreatePopups();
    ConnectSignals();
    new cPermissionBlockingWidget(mLibraryPanel, this, eUP_Libraries);
    // The Recall key sits in the popup panel, outside mLibraryPanel, so it gets a blocker of its
    // own, tied to the FX parameter permission instead of the library one.
    new cPermissionBlockingWidget(mRecallButton, this, eUP_FXParameters);
    if (cUIManagerHolder::HasInstance())
        if (cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager())
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cFXLibraryForm::UserChanged);
}

cFXLibraryForm::~cFXLibraryForm()
{
    // The lists go as children after this: empty them before their items go.
    mClassTypeList->RemoveAllItems();
    for (cKRXListboxWidget* list : mFactoryLists)
        list->RemoveAllItems();
    mUserUSBList->RemoveAllItems();
    // The painters belong to this form and the lists only refer to them, which is why they are
    // deleted here by hand.
    qDeleteAll(mClassTypePainters);
    for (QList<cLibraryListWidgetPainter*>& painters : mFactoryPainters)
        qDeleteAll(painters);
    qDeleteAll(mUserUSBPainters);
}

// The class list and the user/USB list are made at the same x, because the two views are never
// shown together. Without a font manager the list keeps its own font styles.
cKRXListboxWidget* cFXLibraryForm::MakeList(int x)
{
    using namespace FXLibraryFormLocal;
    auto* list = new cKRXListboxWidget(mPopupPanel);
    list->setGeometry(cScreenScaling::GetScaledGeometry(x, 4, kListWidth, kListHeight));
    if (const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance())
        list->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
    return list;
}

void cFXLibraryForm::Init(const char* name, int width, int height)
{
    using namespace FXLibraryFormLocal;
    // Centres the 110 unit wide keys: a form width of 130 gives x = 10. The value stays unscaled
    // because MakeKey scales the whole rectangle.
    const int x = (width - 110) / 2;
    setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, width, height).size());
    mLibraryPanel = new cStyledPanel(this);
    mLibraryPanel->setObjectName("mLibraryPanel");
    mLibraryPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mLibraryPanel->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, width, height));
    mLibrarySwitch = MakeKey(mLibraryPanel, "mLibrarySwitch", QRect(x, 30, 110, 30), "LATCHING_GREY_GREEN", QString());
    // The first label belongs to the released state and the second to the latched one, so the key
    // names what the next press will do.
    mLibrarySwitch->SetLabelText(CommonButton("Library"), CommonButton("Exit Library"));
    mStoreNewButton =
        MakeKey(mLibraryPanel, "mStoreNewButton", QRect(x, 100, 110, 30), "MOMENTARY_YELLOW", CommonButton("Store New"));

    mPopupPanel = new cPolygonPanel(this);
    mPopupPanel->setObjectName("mPopupPanel");
    mPopupPanel->hide();
    mFactoryButton =
        MakeKey(mPopupPanel, "mFactoryButton", QRect(x, 20, 110, 30), "MOMENTARY_DEFAULT", CommonButton("Factory"));
    MakeIcon(mFactoryButton, "FACTORY", QRect(6, 7, 16, 16));
    MakeIcon(mFactoryButton, "FACTORY", QRect(88, 7, 16, 16));
    mUserUSBButton = MakeKey(mPopupPanel, "mUserUSBButton", QRect(x, 70, 110, 30), "MOMENTARY_DEFAULT", tr("User/USB"));
    MakeIcon(mUserUSBButton, "USER", QRect(5, 8, 14, 14));
    MakeIcon(mUserUSBButton, "USB", QRect(92, 8, 14, 14));
    mRecallButton =
        MakeKey(mPopupPanel, "mRecallButton", QRect(x, 167, 110, 30), "MOMENTARY_GREEN", CommonButton("Recall"));
    mOverwriteButton =
        MakeKey(mPopupPanel, "mOverwriteButton", QRect(x, 227, 110, 30), "MOMENTARY_YELLOW", CommonButton("Overwrite"));

    mClassTypeList = MakeList(kClassListX);
    mClassTypeList->setObjectName("mClassTypeList");
    // All class lists lie on the same spot and start hidden; at most one is meant to be visible,
    // the one CurrentList returns in the factory view.
    for (int i = 0; i < kClassCount; ++i) {
        mFactoryLists[i] = MakeList(kFactoryListX);
        mFactoryLists[i]->setObjectName(QString("mFactoryList %1").arg(i));
        mFactoryLists[i]->hide();
    }
    mUserUSBList = MakeList(kClassListX);
    mUserUSBList->setObjectName("mUserUSBList");
    mUserUSBList->hide();
    mShowingFactory = true;

    // The row number in the class list is used directly as the index into mFactoryLists. The order
    // of FX_CLASS_LIST must therefore agree with cFXUnit::GetFXClassTypeIndex, and it must not
    // hold more than kClassCount entries.
    for (const QString& className : FX_CLASS_LIST) {
        auto* painter = new cFXClassTypeListWidgetPainter(sFXClassType{className});
        mClassTypePainters << painter;
        mClassTypeList->AddItemLater(painter);
    }
    mClassTypeList->UpdateList();

    FillFactoryLists();
    mFactoryLists[0]->show();
    mClassTypeList->SetSelectedIndex(0);
    // Also makes the first connection of the user/USB list's selection signal. The buttons it
    // updates exist by now, and as no unit is set yet they all end up disabled.
    RefreshLibraryLists();

    cExternalControllerManagerBase* controllers = Controllers();
    const QByteArray alias = sLibraryKey::GetTypeAlias(mLibraryType).toLatin1();
    // Held until the end of the method, so that all the list drivers are created under the syscall
    // poll lock.
    cSyscallPollLocker lock;
    mListDrivers << new cListboxControlDriverWrapper(
        mClassTypeList, QString::asprintf("%s Library List Box %s %s", alias.constData(), "FactoryType", name).toLatin1(),
        controllers, cListboxControlDriverWrapper::SWITCH_DRIVER);
    // Driver names count classes from 1, so list 0 becomes "Factory Type 1" and list 18 "Factory
    // Type 19". The form's name at the end keeps the drivers of several library forms apart.
    for (int i = 0; i < kClassCount; ++i)
        mListDrivers << new cListboxControlDriverWrapper(
            mFactoryLists[i],
            QString::asprintf("%s Library List Box %s %d %s", alias.constData(), "Factory Type", i + 1, name).toLatin1(),
            controllers, cListboxControlDriverWrapper::SWITCH_DRIVER);
    mListDrivers << new cListboxControlDriverWrapper(
        mUserUSBList, QString::asprintf("%s Library List Box %s %s", alias.constData(), "UserAndUSB", name).toLatin1(),
        controllers, cListboxControlDriverWrapper::CC_DELTA_DRIVER);
}

// Prepares the popups with fixed texts. The overwrite confirmation is not among them, since its
// text holds a library name and it is made when needed.
void cFXLibraryForm::CreatePopups()
{
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType);
    const QString select = cLibraryFormKit::Text("Select a library", "Library popups");
    auto error = [this](const QString& title, const QString& text) {
        return cLibraryFormKit::MakeErrorPopup(this, nullptr, title, text);
    };
    mRecallErrorPopup =
        error(cLibraryFormKit::Text("Recall %1 Error", "Library popups - %1:Library type").arg(alias), select);
    mOverwriteErrorPopup =
        error(cLibraryFormKit::Text("Overwrite %1 Error", "Library popups - %1:Library type").arg(alias), select);
    mEmptyNamePopup = cLibraryFormKit::MakeEmptyNamePopup(this, nullptr);
    mMemoryErrorPopup = cLibraryFormKit::MakeMemoryErrorPopup(this, nullptr);
}

void cFXLibraryForm::ConnectSignals()
{
    // Every opening and closing arrives through this signal, whether the user pressed the key or
    // code called SetState on it.
    connect(mLibrarySwitch, &cSwitchWidget::StateChangedSignal, this, &cFXLibraryForm::LibraryButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cFXLibraryForm::StoreNewButtonClicked);
    connect(mRecallButton, &cSwitchWidget::Released, this, &cFXLibraryForm::RecallButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cFXLibraryForm::OverwriteButtonClicked);
    connect(mFactoryButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::FactoryButtonClicked);
    connect(mUserUSBButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::UserUSBButtonClicked);
    // The client announces changes from the thread that delivers engine messages.
    if (cLibraryManagerClient* client = FXLibraryFormLocal::Client())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cFXLibraryForm::LibrariesChanged,
                Qt::QueuedConnection);
    // mUserUSBList is left out of these connections because RefreshLibraryLists, already run by
    // Init, connects it at its end. Connecting it here too would run the slot twice for each
    // change.
    connect(mClassTypeList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryTypeChanged);
    for (cKRXListboxWidget* list : mFactoryLists)
        connect(list, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    if (cUIManagerHolder::HasInstance())
        if (cLibraryFormIntermediate* intermediate = cUIManagerHolder::Instance()->GetLibraryFormIntermediate()) {
            // The coupling runs both ways: the intermediate moves this form's switch, and the form
            // reports back when its popup opens or closes and when its switch is disabled.
            connect(intermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                    &cFXLibraryForm::LibrarySwitchStatusChanged);
            connect(this, &cFXLibraryForm::PopupClosedHasChanged, intermediate,
                    &cLibraryFormIntermediate::SetLibrarySwitchOff);
            connect(this, &cFXLibraryForm::LibrarySwitchDisabled, intermediate,
                    &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
        }
}

// Units count from 0 but object names from 1, so unit 0 gives "FX Manager 01" behind the rack's
// host prefix. Without a rack the prefix stays empty. The prefix is read just here, so a changed
// prefix takes effect with the next call.
void cFXLibraryForm::SetFXUnit(UBYTE unit)
{
    mFXUnit = unit;
    QByteArray prefix;
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    mFXManagerName = prefix + QString::asprintf("FX Manager %02d", int(unit) + 1).toLatin1();
    ResetEnabledStatus();
}

void cFXLibraryForm::SetPopupState(bool open) { mLibrarySwitch->SetState(open ? 1 : 0); }

// Rebuilds the user/USB list while keeping the selection. The selection signal is disconnected
// meanwhile, so the half-built list does not drive the buttons; ResetEnabledStatus runs once at
// the end instead.
void cFXLibraryForm::RefreshLibraryLists()
{
    disconnect(mUserUSBList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    // Must be read before the list is emptied. It is kept by name and location rather than by row,
    // because rows shift when libraries are added or removed.
    const sLibraryKey remembered = cLibraryFormKit::SelectedKey(mUserUSBList);
    mUserUSBKeys.clear();
    if (cLibraryManagerClient* client = FXLibraryFormLocal::Client()) {
        client->GetLibraries(mUserUSBKeys, eLibraryLocationUSB, mLibraryType);
        client->GetLibraries(mUserUSBKeys, eLibraryLocationUser, mLibraryType);
    }
    // The list has to let go of its items before the painters behind them are deleted.
    mUserUSBList->RemoveAllItems();
    qDeleteAll(mUserUSBPainters);
    mUserUSBPainters.clear();
    cLibraryFormKit::FillList(mUserUSBList, mUserUSBKeys, mUserUSBPainters);
    if (remembered.IsValid())
        SelectLibraryByNameAndLocation(remembered.mName, remembered.mLocation);
    else
        mUserUSBList->SetSelectedIndex(0);
    connect(mUserUSBList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    ResetEnabledStatus();
}

// Searches the user/USB list alone; a factory library can't be selected this way.
void cFXLibraryForm::SelectLibraryByNameAndLocation(QString name, eLibraryLocation location)
{
    cLibraryFormKit::SelectByNameAndLocation(mUserUSBList, mUserUSBPainters, name, location);
}

cKRXListboxWidget* cFXLibraryForm::CurrentList() const
{
    if (!mShowingFactory)
        return mUserUSBList;
    // With no valid class row selected the first class is used, so callers get a list in every
    // case.
    const int index = mClassTypeList->GetSelectedIndex();
    return mFactoryLists[mClassTypeList->IndexIsInBounds(index) ? index : 0];
}

// Derives the buttons from the unit and the selection of the visible list. For example, a selected
// factory library allows Recall but not Overwrite, a USB library allows both, and an empty list
// leaves just Store New. Call it after anything that changes the view, the selection or the unit.
void cFXLibraryForm::ResetEnabledStatus()
{
    if (mFXManagerName.isEmpty()) {
        mStoreNewButton->setEnabled(false);
        mRecallButton->setEnabled(false);
        mOverwriteButton->setEnabled(false);
        return;
    }
    const sLibraryKey key = cLibraryFormKit::SelectedKey(CurrentList());
    mRecallButton->setEnabled(key.IsValid());
    mOverwriteButton->setEnabled(key.IsValid() && key.mLocation != eLibraryLocationFactory);
    mStoreNewButton->setEnabled(true);
}

void cFXLibraryForm::DetachFromExternalControl(QWidget* widget)
{
    if (cExternalControllerManagerBase* controllers = FXLibraryFormLocal::Controllers())
        controllers->DisconnectThisWidget(widget);
}

void cFXLibraryForm::FactoryButtonClicked()
{
    if (mShowingFactory)
        return;
    // Set before SetPopupPolygon and CurrentList are called, since both read this flag.
    mShowingFactory = true;
    DetachFromExternalControl(mUserUSBList);
    mUserUSBList->hide();
    SetPopupPolygon();
    mClassTypeList->show();
    CurrentList()->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::UserUSBButtonClicked()
{
    if (!mShowingFactory)
        return;
    // Fetched before the flag changes; afterwards CurrentList would return the user/USB list and
    // the visible factory list would stay on screen.
    cKRXListboxWidget* factory = CurrentList();
    mShowingFactory = false;
    DetachFromExternalControl(mClassTypeList);
    DetachFromExternalControl(factory);
    mClassTypeList->hide();
    factory->hide();
    SetPopupPolygon();
    mUserUSBList->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::SelectedLibraryTypeChanged()
{
    // In the user/USB view a change of class must not bring a factory list up over the visible
    // one. The new class takes effect when FactoryButtonClicked asks CurrentList again.
    if (!mShowingFactory)
        return;
    for (cKRXListboxWidget* list : mFactoryLists)
        list->hide();
    CurrentList()->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::FillFactoryLists()
{
    QList<sLibraryKey> keys;
    cLibraryManagerClient* client = FXLibraryFormLocal::Client();
    if (client)
        client->GetLibraries(keys, eLibraryLocationFactory, mLibraryType);
    // Counts all keys received, including those that find no class below. LibrariesChanged
    // compares it with an equally unfiltered list, so counting just the filed keys could cause a
    // refill on every change.
    mFactoryLibraryCount = keys.size();
    for (int i = 0; i < kClassCount; ++i) {
        mFactoryLists[i]->RemoveAllItems();
        qDeleteAll(mFactoryPainters[i]);
        mFactoryPainters[i].clear();
        mFactoryKeys[i].clear();
    }
    for (const sLibraryKey& key : keys) {
        // The client is not checked again here: without one, keys is empty and the loop body never
        // runs.
        const int index = cFXUnit::GetFXClassTypeIndex(key, client->GetCopyOfLibraryDataList(key));
        // A library whose class index is 19 or more gets no row in any list.
        if (index < kClassCount)
            mFactoryKeys[index] << key;
    }
    for (int i = 0; i < kClassCount; ++i) {
        cLibraryFormKit::FillList(mFactoryLists[i], mFactoryKeys[i], mFactoryPainters[i]);
        // Selects the first row in each list, so that a class with libraries has something to
        // recall as soon as it is shown. After a refill, earlier choices in the factory lists are
        // gone.
        mFactoryLists[i]->SetSelectedIndex(0);
    }
}

void cFXLibraryForm::LibrariesChanged()
{
    // The factory libraries never change once read, but they reach the touch
    // screen only when its client has found the surface's manager, which may
    // be after this form was built: the lists are filled again once they come.
    QList<sLibraryKey> factory;
    if (cLibraryManagerClient* client = FXLibraryFormLocal::Client())
        client->GetLibraries(factory, eLibraryLocationFactory, mLibraryType);
    // The number of libraries stands in for a full comparison, so factory lists and their
    // selections survive ordinary user library changes.
    if (factory.size() != mFactoryLibraryCount)
        FillFactoryLists();
    RefreshLibraryLists();
}

void cFXLibraryForm::SelectedLibraryChanged() { ResetEnabledStatus(); }

void cFXLibraryForm::LibraryButtonClicked(UBYTE NewState)
{
    // Comes first because it computes mPopupRect, which AddToLocalLayer needs below. It also runs,
    // and emits its signal, when the popup state turns out to be unchanged.
    SetPopupPolygon();
    const bool open = UBYTEToBool(NewState);
    // Stops repeated states from adding the panel twice or announcing the same change again, for
    // instance when the intermediate answers PopupClosedHasChanged by setting the switch once
    // more.
    if (open == mPopupOpen)
        return;
    if (open) {
        if (cExternalControllerManagerBase* controllers = FXLibraryFormLocal::Controllers())
            controllers->DisconnectCurrentWidget();
        AddToLocalLayer(mPopupPanel, mPopupRect, eUILayer(kPopupLayer), false);
    } else {
        if (mShowingFactory) {
            DetachFromExternalControl(mClassTypeList);
            DetachFromExternalControl(CurrentList());
        } else {
            DetachFromExternalControl(mUserUSBList);
        }
        RemoveFromLocalLayer(mPopupPanel);
    }
    // Updated before the signal, so that slots asking IsPopupOpen get the new state.
    mPopupOpen = open;
    emit PopupClosedHasChanged(!open);
}

// Computes the popup's rectangle and its L-shaped outline, which leaves out the lower left corner
// for the library panel. At scale 1 with a panel of 130 by 150, the factory view is 546 by 440,
// notchX is 132 and notchY is 440 - 150 - 2 = 288: full width down to 288, and only the part right
// of 132 below that.
void cFXLibraryForm::SetPopupPolygon()
{
    const double s = cScreenScaling::GetScalingFactor();
    // Both widths end 5 units after the last list: 341 + 200 + 5 = 546 with the factory lists, 137
    // + 200 + 5 = 342 with the user/USB list.
    const int width = mShowingFactory ? 546 : 342;
    mPopupRect = QRect(int(10 * s), int(150 * s), int(width * s), int(440 * s));
    const int w = mPopupRect.width();
    const int h = mPopupRect.height();
    // The panel's size is already scaled, so below only the 2 unit gap is multiplied by s.
    const double pw = mLibraryPanel->width();
    const double ph = mLibraryPanel->height();
    const int notchX = int(pw + 2 * s);
    const int notchY = int(h - ph - 2 * s);
    QPolygon outline;
    outline << QPoint(0, 0) << QPoint(w, 0) << QPoint(w, h) << QPoint(notchX, h) << QPoint(notchX, notchY)
            << QPoint(0, notchY) << QPoint(0, 0);
    mPopupPanel->SetPolygon(outline);
    emit LibraryPopupAreaResized();
}

void cFXLibraryForm::StoreNewButtonClicked()
{
    // The helper gets mKeyboard to fill in, and the result signal is connected only when it
    // returns true.
    if (cLibraryFormKit::OpenNameKeyboard(mKeyboard, this, this))
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cFXLibraryForm::KeyboardResult);
}

// Results other than these two are ignored and leave the keyboard as it is.
void cFXLibraryForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    Q_UNUSED(Source);
    if (Result == MESSAGE_RESULT_NO_ACTION)
        KeyboardCancelButtonPressed();
    else if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        KeyboardApplyButtonPressed(mKeyboard->GetText());
}

void cFXLibraryForm::KeyboardApplyButtonPressed(QString text)
{
    // Closed first, because PerformAdd may put up a message popup. The typed text passes through
    // StoredNameRules, so the checks for empty and duplicate names see the resulting name.
    mKeyboard->Close();
    PerformAdd(StoredNameRules::TypedName(text));
}

void cFXLibraryForm::KeyboardCancelButtonPressed()
{
    if (mKeyboard)
        mKeyboard->Close();
}

// Checks run from cheap to costly, and nothing is stored until all have passed. The unit and
// button are tested again because the state may have changed while the keyboard was open.
void cFXLibraryForm::PerformAdd(QString name)
{
    if (mFXManagerName.isEmpty() || !mStoreNewButton->isEnabled())
        return;
    if (name.isEmpty()) {
        mEmptyNamePopup->Display();
        return;
    }
    cLibraryManagerClient* client = FXLibraryFormLocal::Client();
    if (!client)
        return;
    if (!client->GetLocalLibraryMemoryFree()) {
        mMemoryErrorPopup->Display();
        return;
    }
    // Shows the user/USB view before looking for duplicates, since both the overwrite question and
    // the selection of the new library concern that list.
    UserUSBButtonClicked();
    QList<sLibraryKey> userKeys;
    client->GetLibraries(userKeys, eLibraryLocationUser, mLibraryType);
    for (const sLibraryKey& key : userKeys) {
        // Only user libraries count as duplicates, so a USB library of the same name doesn't
        // prevent storing. The comparison is case-sensitive: "Hall" and "hall" are two libraries.
        if (key.mName == name) {
            // Has to happen before the question is shown, because PerformOverwrite replaces
            // whatever row is selected when the answer arrives.
            SelectLibraryByNameAndLocation(name, eLibraryLocationUser);
            CreateConfirmOverwriteMessage(key);
            mUserUSBList->PublicRequestDisconnection();
            mConfirmOverwritePopup->Display();
            return;
        }
    }
    ActionAdd(name);
}

void cFXLibraryForm::ActionAdd(QString name)
{
    // The name goes to the unit before the library is requested, so that the stored program
    // carries it.
    NameUnitsProgram(name);
    const sLibraryKey key(name, eLibraryLocationUser, mLibraryType);
    if (cLibraryManagerClient* client = FXLibraryFormLocal::Client())
        client->CreateLibrary(key, QList<QString>{QString::fromLatin1(mFXManagerName)});
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(name, eLibraryLocationUser);
}

// If the holder, rack or unit is missing, no name is sent and the caller carries on.
void cFXLibraryForm::NameUnitsProgram(const QString& name)
{
    if (cUIManagerHolder::HasInstance())
        if (cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack())
            if (cFXUnit* unit = rack->GetFXUnit(mFXUnit))
                unit->SendProgramName(name);
}

void cFXLibraryForm::OverwriteButtonClicked()
{
    if (mShowingFactory)
        return;
    const sLibraryKey key = cLibraryFormKit::SelectedKey(mUserUSBList);
    if (!key.IsValid()) {
        mOverwriteErrorPopup->Display();
        return;
    }
    CreateConfirmOverwriteMessage(key);
    mUserUSBList->PublicRequestDisconnection();
    mConfirmOverwritePopup->Display();
}

// Makes a new popup each time, as the text contains the library's name, and updates
// mConfirmOverwritePopup through the helper.
void cFXLibraryForm::CreateConfirmOverwriteMessage(sLibraryKey key)
{
    cLibraryFormKit::ReplaceConfirmOverwrite(mConfirmOverwritePopup, this, nullptr, key.mName);
}

void cFXLibraryForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    // Only a positive answer from the current confirmation counts. The null test matters because
    // mConfirmOverwritePopup is itself null until the first question.
    if (source && source == mConfirmOverwritePopup && result == MESSAGE_RESULT_POSITIVE_ACTION)
        PerformOverwrite();
}

void cFXLibraryForm::PerformOverwrite()
{
    if (mFXManagerName.isEmpty() || !mRecallButton->isEnabled())
        return;
    const sLibraryKey key = cLibraryFormKit::SelectedKey(mUserUSBList);
    if (!key.IsValid()) {
        mOverwriteErrorPopup->Display();
        return;
    }
    // Factory libraries are read-only here, whatever the state of the buttons.
    if (key.mLocation == eLibraryLocationFactory)
        return;
    NameUnitsProgram(key.mName);
    if (cLibraryManagerClient* client = FXLibraryFormLocal::Client())
        client->UpdateLibrary(key, QList<QString>{QString::fromLatin1(mFXManagerName)});
}

void cFXLibraryForm::RecallButtonClicked() { PerformRecall(); }

// Loads the selected library of the visible view into the unit's manager and then closes the
// popup. If nothing valid is selected, the error is shown and the popup stays open.
void cFXLibraryForm::PerformRecall()
{
    if (mFXManagerName.isEmpty() || !mRecallButton->isEnabled())
        return;
    const sLibraryKey key = cLibraryFormKit::SelectedKey(CurrentList());
    if (!key.IsValid()) {
        mRecallErrorPopup->Display();
        return;
    }
    if (cLibraryManagerClient* client = FXLibraryFormLocal::Client())
        client->RecallObjectFromLibrary(key, eLibraryObjectFXUnit, QString::fromLatin1(mFXManagerName));
    mLibrarySwitch->SetState(0);
}

void cFXLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    // Ignores the surface's library key while this form is hidden or disabled, so that only the
    // form on screen reacts to the shared intermediate.
    if (mLibrarySwitchDisabled || !IsShowing())
        return;
    mLibrarySwitch->SetState(LibrarySwitchPressed ? 1 : 0);
}

void cFXLibraryForm::DisableLibrarySwitchAction(bool disable)
{
    mLibrarySwitchDisabled = disable;
    emit LibrarySwitchDisabled(disable, mPopupOpen);
}

void cFXLibraryForm::AboutToShowForm()
{
    // The flag starts as true, so the library key has no effect until the form is first shown.
    mLibrarySwitchDisabled = false;
    emit LibrarySwitchDisabled(false, mPopupOpen);
    cFormBase::AboutToShowForm();
}

void cFXLibraryForm::AboutToHideForm()
{
    mLibrarySwitchDisabled = true;
    emit LibrarySwitchDisabled(true, mPopupOpen);
    cFormBase::AboutToHideForm();
}

// Closes the popup, so a new user doesn't find the previous user's popup open.
void cFXLibraryForm::UserChanged() { mLibrarySwitch->SetState(0); }
