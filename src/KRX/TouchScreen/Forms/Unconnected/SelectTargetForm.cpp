/*
 * Lets the user choose a connection target from a list of discovered units or by typing an
 * address. Both routes set the address button's label and the chosen address, then compare them
 * with the stored target to enable Apply and Cancel. Apply only displays a confirmation popup; the
 * CallSetHostName signal later leads to SetHostName, which stores the label's text through the
 * derived form. Derived constructors create the controls, create the popup, fill the list, connect
 * the signals and finally load the stored target.
 */
#include "KRX/TouchScreen/Forms/Unconnected/SelectTargetForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

// The control pointers stay null until the derived constructor calls CreateControls and creates
// its popup. The finder pointer is read once, so a finder created after the form is not picked up.
cSelectTargetForm::cSelectTargetForm(cFormBase* parentForm, cUnitFinder* finder, QWidget* parent)
    : QWidget(parent), mParentForm(parentForm), mFinder(finder)
{
}

bool cSelectTargetForm::IsUnusableAddress(const QHostAddress& address)
{
    bool ipv4 = false;
    const quint32 value = address.toIPv4Address(&ipv4);
    // Multicast covers first octets 224 to 239, which share the top four bits 0xE: 239 is 0xEF,
    // and the shift leaves 0xE. An IPv4 address mapped into IPv6 converts and is judged by its
    // value, while other IPv6 addresses fail the conversion and count as unusable.
    return !ipv4 || value == 0 || value == 0xFFFFFFFFu || (value >> 28) == 0xE;
}

bool cSelectTargetForm::SameAddress(const QHostAddress& a, const QHostAddress& b)
{
    // Answers arrive as IPv4 addresses mapped into IPv6; a typed or stored
    // address is plain IPv4. Both nulls are the same "no address".
    return a.isNull() ? b.isNull() : a.isEqual(b, QHostAddress::TolerantConversion);
}

void cSelectTargetForm::CreateControls(QWidget* controlsParent, const QString& title)
{
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mTitle = new cTextDisplay(title, fonts->mPanelTitleStyle, controlsParent);
    mTitle->SetAlignment(Qt::AlignCenter);
    mAddressButton = new cSwitchWidget(controlsParent);
    mAddressButton->SetStyle("TEXT_EDIT_BUTTON");
    mAddressButton->SetFonts(fonts->mTextEntryStyle, fonts->mTextEntryStyle, fonts->mTextEntryStyle);
    mUnitList = new cKRXListboxWidget(controlsParent);
    mUnitList->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
    mUnitList->SetDisableOverlay(false);
    mApplyButton = new cSwitchWidget(controlsParent);
    ApplySwitchStyleByName(mApplyButton, "MOMENTARY_GREEN");
    mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    // Apply and Cancel start disabled and are switched on only when CheckForDirtyState finds a
    // difference from the stored target.
    mApplyButton->setEnabled(false);
    mCancelButton = new cSwitchWidget(controlsParent);
    ApplySwitchStyleByName(mCancelButton, "MOMENTARY_RED");
    mCancelButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    mCancelButton->setEnabled(false);
    mKeyboard = new cIPKeyboardForm(KEYBOARD_BUTTONS_APPLY_CANCEL.data(), this);
    mKeyboard->hide();
}

// Both derived constructors fill the list before calling this, so nothing the list emits during
// that first fill reaches the form. CreateControls must have run, as the controls are used here
// without a check.
void cSelectTargetForm::ConnectControls()
{
    // Without a finder the list stays empty, but an address can still be typed.
    if (mFinder) {
        connect(mFinder, &cUnitFinder::UnitFound, this, &cSelectTargetForm::PopulateUnitsList);
        connect(mFinder, &cUnitFinder::UnitLost, this, &cSelectTargetForm::PopulateUnitsList);
    }
    connect(mKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cSelectTargetForm::KeyboardResult);
    connect(mAddressButton, &cSwitchWidget::Released, this, &cSelectTargetForm::ShowIPAddressKeyboard);
    connect(mUnitList, &cListboxWidget::ItemClicked, this, &cSelectTargetForm::ListItemClicked);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSelectTargetForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSelectTargetForm::CancelPressed);
    // Queued, so SetHostName runs from the event loop and not inside the code that emits the
    // signal.
    connect(this, &cSelectTargetForm::CallSetHostName, this, &cSelectTargetForm::SetHostName, Qt::QueuedConnection);
}

void cSelectTargetForm::PopulateUnitsList()
{
    mFoundUnits = mFinder ? mFinder->GetFoundUnits() : QList<sUnit>();
    QList<cAbstractListItem*> items;
    int selected = 0;
    for (int i = 0; i < mFoundUnits.size(); ++i) {
        const sUnit& unit = mFoundUnits[i];
        items.append(new cUnitListItem(unit, this));
        // A unit matches by address or, in a form that keeps names, by name. The loop does not
        // stop at a match, so the last matching row is selected. With no match the index stays 0
        // and the first row is highlighted.
        const bool byAddress = !mChosenAddress.isNull() && SameAddress(mChosenAddress, unit.mHostAddress);
        const bool byName = KeepsUnitName() && !mChosenUnitName.isNull() && mChosenUnitName == unit.mUnitName;
        if (byAddress || byName) {
            // Refreshes both halves of the choice: a unit matched by name brings its present
            // address, and one matched by address brings its present name. Later rows are compared
            // with the refreshed values.
            if (KeepsUnitName()) {
                mChosenUnitName = unit.mUnitName;
                mChosenAddress = unit.mHostAddress;
            }
            selected = i;
        }
    }
    mUnitList->RemoveAndDeleteAllItems();
    mUnitList->AddItems(items);
    // An empty list has no row 0 to select.
    if (!items.isEmpty())
        mUnitList->SetIndex(selected, true);
}

void cSelectTargetForm::ListItemClicked()
{
    // The cast gives null when nothing is selected or the item is of another type; the choice then
    // stays as it was.
    auto* item = qobject_cast<cUnitListItem*>(mUnitList->GetSelectedItem());
    if (!item)
        return;
    // SetHostName stores this label, so picking a row makes the unit's name the target. The
    // address serves for matching and for the keyboard.
    mAddressButton->SetLabelText(item->mUnit.mUnitName);
    if (KeepsUnitName())
        mChosenUnitName = item->mUnit.mUnitName;
    mChosenAddress = item->mUnit.mHostAddress;
    CheckForDirtyState();
}

void cSelectTargetForm::ShowIPAddressKeyboard()
{
    // A stored unit name does not parse as an address and leaves the chosen address null, so the
    // finder is asked for it by name to give the keyboard a starting value.
    if (KeepsUnitName() && mChosenAddress.isNull() && mFinder)
        mChosenAddress = mFinder->GetHostAddressByUnitName(mChosenUnitName);
    const QRect screen = cScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
    const QSize size = mKeyboard->size();
    // Half the spare space goes on each side: a keyboard 300 wide on a screen 1024 wide starts at
    // 362.
    const QRect rect((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2, size.width(),
                     size.height());
    mKeyboard->SetAddress(mChosenAddress);
    mParentForm->AddToLocalLayer(mKeyboard, rect, eUILayer(6), true);
    mKeyboard->PrepareForEditing();
}

void cSelectTargetForm::KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    // A custom action leaves the keyboard open. Every other result from this keyboard closes it
    // below, even when the address is refused, in which case the earlier choice stands.
    if (Source != mKeyboard || Result == MESSAGE_RESULT_CUSTOM_ACTION)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION) {
        const QHostAddress address = mKeyboard->GetAddress();
        // No unit answers on these; loopback stays allowed for a local unit.
        if (IsUnusableAddress(address))
            QZ_ERROR("Target address %s refused", address.toString().toUtf8().constData());
        else
            SetHostAddress(address);
    }
    mParentForm->RemoveFromLocalLayer(mKeyboard);
}

void cSelectTargetForm::SetHostAddress(QHostAddress address)
{
    mAddressButton->SetLabelText(address.toString());
    mChosenAddress = address;
    // The old name must go, or the next PopulateUnitsList could match it and put the previous
    // unit's address back over the typed one.
    mChosenUnitName = QString();
    CheckForDirtyState();
}

void cSelectTargetForm::CheckForDirtyState()
{
    const QString stored = QString::fromLocal8Bit(StoredTarget());
    // The choice is unchanged only if both tests agree: the stored text, read as an address,
    // equals the chosen address, and the label is exactly the stored text. A stored unit name
    // reads as a null address, so the first test then agrees only while no address is chosen.
    const bool dirty =
        !SameAddress(QHostAddress(stored), mChosenAddress) || stored != mAddressButton->GetLabelText();
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

// Puts the stored target back into the label and the choice. The derived constructors also call it
// to load the first values. The list's selected row is not moved.
void cSelectTargetForm::CancelPressed()
{
    const QString stored = QString::fromLocal8Bit(StoredTarget());
    if (KeepsUnitName())
        mChosenUnitName = stored;
    mAddressButton->SetLabelText(stored);
    mChosenAddress = QHostAddress(stored);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

// Stores nothing itself. The popup must already have been created by the derived constructor.
void cSelectTargetForm::ApplyPressed() { mPopup->Display(); }

void cSelectTargetForm::SetHostName()
{
    const QByteArray name = mAddressButton->GetLabelText().toLocal8Bit();
    // A longer name would be cut to another unit's name: refused whole.
    if (name.size() > kTargetLength) {
        QZ_ERROR("Target name %s longer than %d bytes refused", name.constData(), kTargetLength);
        return;
    }
    // Logged before the store, because storing can lead to a restart. The format must take exactly
    // one string.
    QZ_EVENT(TargetEventFormat(), name.constData());
    StoreTarget(name);
    AfterSetHostName();
}

// --- The mix rack ------------------------------------------------------------

cSelectTargetMixRackForm::cSelectTargetMixRackForm(bool onSetupPage, cFormBase* parentForm)
    : cSelectTargetForm(parentForm, gStageboxUnitFinder, parentForm), mBackgroundPanel(nullptr)
{
    setObjectName(QString("cSelectTargetMixRackForm - %1").arg(parentForm ? parentForm->objectName() : "NULL"));
    setFixedSize(770, 500);
    mBackgroundPanel = new cStyledPanel(this);
    mBackgroundPanel->setGeometry(7, 7, 756, 488);
    mBackgroundPanel->SetStyle(onSetupPage ? "GREY_BLUE_BACKGROUND_SILVER_BORDER" : "TRANSPARENT");
    CreateControls(mBackgroundPanel, tr("MixRack Connection"));
    mTitle->setGeometry((770 - 150) / 2, 10, 150, 30);
    mAddressButton->setGeometry((770 - 170) / 2, 50, 170, 30);
    mUnitList->setGeometry((770 - 200) / 2, 110, 200, 230);
    // 385 is half the form's width: Apply spans 275 to 375 and Cancel 395 to 495, leaving 20
    // pixels between them.
    mApplyButton->setGeometry(385 - 10 - 100, 370, 100, 30);
    mCancelButton->setGeometry(385 + 10, 370, 100, 30);
    mPopup = new cPopupMessage(parentForm, tr("Set target MixRack"),
                               tr("This will restart the desk!\nIf using an IP address please ensure that\nit "
                                  "matches the IP address of your Mixrack.\nContinue?"),
                               POPUP_BUTTONS_OK_CANCEL, MESSAGE_ICON_WARNING, true, true);

    QString current;
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        current = QString::fromLocal8Bit(surface->GetStageBoxHostName());
    // The first fill matches against the current host name, so that rack's row is highlighted if
    // it was found. CancelPressed below then replaces this choice with the stored target, so the
    // order of these calls matters.
    mChosenUnitName = current;
    mChosenAddress = QHostAddress(current);
    PopulateUnitsList();
    ConnectControls();
    CancelPressed();
    CheckForDirtyState();
}

QByteArray cSelectTargetMixRackForm::StoredTarget() const
{
    // Without a discovery object the target reads as empty, which gives a blank label and a null
    // address.
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetTargetStageBoxHostName() : QByteArray();
}

void cSelectTargetMixRackForm::StoreTarget(const QByteArray& target)
{
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surface->SetTargetStageBoxHostName(target.constData(), true);
    else
        QZ_ERROR("No surface to store the target MixRack");
}

void cSelectTargetMixRackForm::AfterSetHostName()
{
    // Runs straight after StoreTarget, so these buttons cannot start another change while the
    // restart is awaited.
    mAddressButton->setEnabled(false);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

// Only the label changes here; the chosen address and name stay as they were.
void cSelectTargetMixRackForm::MixrackIPSettingsChanged(QString HostName) { mAddressButton->SetLabelText(HostName); }

// --- The surface ---------------------------------------------------------------

cSelectTargetSurfaceForm::cSelectTargetSurfaceForm(cFormBase* parentForm)
    : cSelectTargetForm(parentForm, gSurfaceUnitFinder, parentForm)
{
    setObjectName("cSelectTargetSurfaceForm");
    setFixedSize(350, 390);
    CreateControls(this, tr("Surface Connection"));
    mTitle->setGeometry(0, 0, 200, 30);
    mAddressButton->setGeometry(0, 30, 200, 30);
    mApplyButton->setGeometry(250, 30, 100, 30);
    mCancelButton->setGeometry(250, 90, 100, 30);
    mUnitList->setGeometry(0, 90, 200, 300);
    mPopup = new cPopupMessage(parentForm, tr("Set target Surface"), tr("This will restart the application. Continue?"),
                               POPUP_BUTTONS_OK_CANCEL, MESSAGE_ICON_WARNING, true, true);
    const QRect screen = cScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
    mPopup->SetScreenDimensions(screen.width(), screen.height());
    // No choice has been set before this first fill, so no unit matches and the first row is
    // selected if there is one.
    PopulateUnitsList();
    ConnectControls();
    CancelPressed();
}

QByteArray cSelectTargetSurfaceForm::StoredTarget() const
{
    cTouchScreenApplicationServices* application = cTouchScreenApplicationServices::Instance();
    // An empty result stands for "no target" when the application object does not exist.
    return application ? application->GetTouchScreenTargetSurfaceHostName() : QByteArray();
}

void cSelectTargetSurfaceForm::StoreTarget(const QByteArray& target)
{
    if (cTouchScreenApplicationServices* application = cTouchScreenApplicationServices::Instance())
        application->SetTouchScreenTargetSurfaceHostName(target.constData());
    else
        QZ_ERROR("No application to store the target Surface");
}
