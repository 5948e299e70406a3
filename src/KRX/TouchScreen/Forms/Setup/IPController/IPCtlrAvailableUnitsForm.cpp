/*
 * Lets the user pick a found unit or type an IP address and assigns it to one slot of a remote
 * controller type. SetTargetSlotAndDisplay opens the form for a slot, and both the list and the
 * keyboard write their choice into the name edit, whose label is what Apply reads. Apply checks
 * the name and searches both sides for it: a free unit is assigned at once, while one already in
 * use raises a popup whose OK moves it. The chosen name and the place where it was found are kept
 * in members until that popup answers.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrPopupPanel.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

namespace IPCtlrAvailableUnitsFormLocal {
// Every available-units form of either side shares the keyboard's place,
// worked out on its first showing.
QRect gKeyboardRect;
} // namespace IPCtlrAvailableUnitsFormLocal

void Ui_cIPCtlrAvailableUnitsForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cIPCtlrAvailableUnitsForm"));
    form->resize(303, 350);
    form->setWindowTitle(QCoreApplication::translate("cIPCtlrAvailableUnitsForm", "Form"));
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(7, 7, 291, 336);
    mTargetNameEdit = new cSwitchWidget(mMainPanel);
    mTargetNameEdit->setObjectName(QStringLiteral("mTargetNameEdit"));
    mTargetNameEdit->setGeometry(45, 50, 200, 30);
    mUnitsListbox = new cKRXListboxWidget(mMainPanel);
    mUnitsListbox->setObjectName(QStringLiteral("mUnitsListbox"));
    mUnitsListbox->setGeometry(20, 100, 250, 171);
    mApplySwitch = new cSwitchWidget(mMainPanel);
    mApplySwitch->setObjectName(QStringLiteral("mApplySwitch"));
    mApplySwitch->setGeometry(30, 290, 100, 30);
    mCloseSwitch = new cSwitchWidget(mMainPanel);
    mCloseSwitch->setObjectName(QStringLiteral("mCloseSwitch"));
    mCloseSwitch->setGeometry(160, 290, 100, 30);
}

// A type other than the two Lumos leaves the constructor early, with the panel styled but without
// a title, list driver, keyboard or connected switches.
cIPCtlrAvailableUnitsForm::cIPCtlrAvailableUnitsForm(const char* name, eIPControllerManagerType type,
                                                     cIPCtlrStatusManager* statusManager,
                                                     cLayeredParent* layeredParent, QWidget* parent)
    : QWidget(parent), mUi(new Ui_cIPCtlrAvailableUnitsForm), mTargetType(type), mStatusManager(statusManager),
      mLayeredParent(layeredParent)
{
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mMainPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mMainPanel->SetFont(fonts->mPanelTitleStyle);
    QString title;
    if (type == eIPControllerLumo6)
        title = tr("Lumo 6 Units");
    else if (type == eIPControllerLumo8)
        title = tr("Lumo 8 Units");
    else {
        QZ_ERROR("Unhandled mTargetIPControllerManagerType: %d", int(type));
        return;
    }
    mUi->mMainPanel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                              Qt::AlignHCenter);

    mUi->mUnitsListbox->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
    cExternalControllerManagerBase* controllers =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    mListDriver = new cListboxControlDriverWrapper(mUi->mUnitsListbox, name, controllers,
                                                   cListboxControlDriverWrapper::CC_DELTA_DRIVER);
    connect(mUi->mUnitsListbox, &cListboxWidget::SelectedItemChanged, this,
            &cIPCtlrAvailableUnitsForm::SelectedItemChanged);

    mUi->mTargetNameEdit->SetStyle("TEXT_EDIT_BUTTON");
    mUi->mTargetNameEdit->SetNumberOfStates(1);
    mUi->mTargetNameEdit->SetFonts(fonts->mTextEntryStyle, fonts->mTextEntryStyle, fonts->mTextEntryStyle);
    connect(mUi->mTargetNameEdit, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::ShowIPAddressKeyboard);

    mKeyboard = new cIPKeyboardForm(KEYBOARD_BUTTONS_APPLY_CANCEL.data(), this);
    mKeyboard->hide();
    connect(mKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cIPCtlrAvailableUnitsForm::KeyboardResult);

    ApplySwitchStyleByName(mUi->mApplySwitch, "MOMENTARY_GREEN");
    mUi->mApplySwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    // Apply stays off until a list selection or a confirmed keyboard entry supplies a name.
    mUi->mApplySwitch->setEnabled(false);
    ApplySwitchStyleByName(mUi->mCloseSwitch, "MOMENTARY_RED");
    mUi->mCloseSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    connect(mUi->mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::ApplySwitchPressed);
    connect(mUi->mCloseSwitch, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::CloseSwitchPressed);
}

// Only the struct of pointers is deleted here; the widgets belong to the form through their Qt
// parents.
cIPCtlrAvailableUnitsForm::~cIPCtlrAvailableUnitsForm() { delete mUi; }

cIPCtlrStatusManager* cIPCtlrAvailableUnitsForm::StatusManager(bool mixRack)
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetIPCtlrStatusManager(mixRack) : nullptr;
}

QString cIPCtlrAvailableUnitsForm::GetNameEditText() const { return mUi->mTargetNameEdit->GetLabelText(); }

// The old items are deleted and the list is built anew, so a selected unit does not stay selected
// even if it is found again.
void cIPCtlrAvailableUnitsForm::UpdateItems(QList<sUnit> units)
{
    QList<cAbstractListItem*> items;
    for (const sUnit& unit : units)
        items.append(new cUnitListItem(unit, mUi->mUnitsListbox));
    mUi->mUnitsListbox->RemoveAndDeleteAllItems();
    mUi->mUnitsListbox->AddItems(items);
    // The selection is clear now: a typed address goes too.
    SelectedItemChanged();
}

void cIPCtlrAvailableUnitsForm::SelectedItemChanged()
{
    cAbstractListItem* item = mUi->mUnitsListbox->GetSelectedItem();
    mUi->mTargetNameEdit->SetLabelText(item ? item->GetDescription() : QString());
    mUi->mApplySwitch->setEnabled(item != nullptr);
}

void cIPCtlrAvailableUnitsForm::SetNameEditText(QString text) { mUi->mTargetNameEdit->SetLabelText(text); }

// Selection and Apply are reset before showing, so that a choice made for an earlier slot cannot
// be applied to this one without being made again.
void cIPCtlrAvailableUnitsForm::SetTargetSlotAndDisplay(UBYTE slot)
{
    mUi->mUnitsListbox->SetNoSelectedItem();
    mUi->mApplySwitch->setEnabled(false);
    mTargetSlot = slot;
    Display();
}

// The rectangle is kept for ExternalCloseRequest, which tests touches against it.
void cIPCtlrAvailableUnitsForm::Display() { mDisplayedRect = IPCtlrPopupPanel::Show(mLayeredParent, this); }

void cIPCtlrAvailableUnitsForm::Close() { IPCtlrPopupPanel::Remove(mLayeredParent, this); }

void cIPCtlrAvailableUnitsForm::ShowIPAddressKeyboard()
{
    using namespace IPCtlrAvailableUnitsFormLocal;
    // Centres the keyboard on the form: with the form at x 100 and 303 wide, a keyboard 203 wide
    // goes to 100 + 100 / 2 = 150. One wider than the form gets a negative offset and sticks out
    // evenly on both sides.
    if (gKeyboardRect.isNull()) {
        const QSize size = mKeyboard->size();
        gKeyboardRect = QRect(x() + (width() - size.width()) / 2, y() + (height() - size.height()) / 2, size.width(),
                              size.height());
    }
    IPCtlrPopupPanel::ShowKeyboard(mLayeredParent, mKeyboard, gKeyboardRect);
    mKeyboard->PrepareForEditing();
}

// A custom action leaves the keyboard open. Any other result closes it, but only the positive one
// takes the address over. Apply is enabled here by hand because typing an address does not select
// a list item.
void cIPCtlrAvailableUnitsForm::KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard || Result == MESSAGE_RESULT_CUSTOM_ACTION)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION) {
        SetHostAddress(mKeyboard->GetAddress());
        mUi->mApplySwitch->setEnabled(true);
    }
    IPCtlrPopupPanel::Remove(mLayeredParent, mKeyboard);
}

void cIPCtlrAvailableUnitsForm::SetHostAddress(QHostAddress address)
{
    mUi->mTargetNameEdit->SetLabelText(address.toString());
}

// The limit counts UTF-8 bytes and not characters, so an accented letter can use two. A slash or a
// control character such as a tab is refused, while a space is allowed.
bool cIPCtlrAvailableUnitsForm::IsAcceptableTarget(const QString& name)
{
    if (name.toUtf8().size() > kMaxTargetLength || name.contains('/'))
        return false;
    for (const QChar c : name)
        if (!c.isPrint())
            return false;
    return true;
}

void cIPCtlrAvailableUnitsForm::ApplySwitchPressed()
{
    const QString name = mUi->mTargetNameEdit->GetLabelText();
    // The holder would cut or misread such a name and connect elsewhere.
    if (!IsAcceptableTarget(name)) {
        QZ_ERROR("Remote controller target %s refused", name.toUtf8().constData());
        return;
    }
    // Must be stored before the search, which looks for mChosenName and puts it in the popup's
    // text. If the unit is found, the form stays open and PopupResult finishes the assignment.
    mChosenName = name;
    if (IsUnitAlreadyAssigned())
        return;
    if (mStatusManager)
        mStatusManager->AssignUnitToSlot(mTargetType, mTargetSlot, mChosenName);
    Close();
}

void cIPCtlrAvailableUnitsForm::CloseSwitchPressed() { Close(); }

// More than a query: the first match also raises the popup. The MixRack is searched before the
// surface and both types on each side, so a name held as a Lumo 8 is found even when the target is
// a Lumo 6. A side without a status manager is skipped.
bool cIPCtlrAvailableUnitsForm::IsUnitAlreadyAssigned()
{
    for (bool mixRack : {true, false}) {
        cIPCtlrStatusManager* status = StatusManager(mixRack);
        if (!status)
            continue;
        for (eIPControllerManagerType type : {eIPControllerLumo6, eIPControllerLumo8}) {
            const int slot = status->GetIndexOfIPControllerName(type, mChosenName);
            if (slot >= 0) {
                CreateAndDisplayAlreadyAssignedMessage(mixRack, UBYTE(slot), type);
                return true;
            }
        }
    }
    return false;
}

void cIPCtlrAvailableUnitsForm::CreateAndDisplayAlreadyAssignedMessage(bool onMixRack, UBYTE slot,
                                                                       eIPControllerManagerType type)
{
    // The answer comes later through PopupResult, so the slot to be emptied has to be remembered
    // here.
    mFoundOnMixRack = onMixRack;
    mFoundSlot = slot;
    mFoundType = type;
    QString text;
    if (mTargetType == eIPControllerLumo6)
        text = tr("Lumo 6 \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device.");
    else if (mTargetType == eIPControllerLumo8)
        text = tr("Lumo 8 \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device.");
    else {
        QZ_ERROR("Unhandled mTargetIPControllerManagerType: %d", int(mTargetType));
        return;
    }
    // Both markers are filled in one call, so a unit name that itself contains %2 is left as it
    // is.
    text = text.arg(mChosenName, onMixRack ? tr("MixRack") : tr("Surface"));
    delete mPopup;
    mPopup = new cPopupMessage(mLayeredParent, tr("Device already assigned"), text, POPUP_BUTTONS_OK_CANCEL,
                               MESSAGE_ICON_WARNING, true, true, this);
    mPopup->Display();
}

// The old slot is emptied before the new one is filled. If the unit was found in the target slot
// itself, say slot 1, it is cleared and then assigned again; the other way round, slot 1 would end
// up empty. Any answer but OK changes nothing and leaves the form open.
void cIPCtlrAvailableUnitsForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mPopup || Result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (mFoundType == eIPControllerLumo6 || mFoundType == eIPControllerLumo8)
        if (cIPCtlrStatusManager* old = StatusManager(mFoundOnMixRack))
            old->AssignUnitToSlot(eIPControllerManagerType(mFoundType), mFoundSlot, QString());
    if (mStatusManager)
        mStatusManager->AssignUnitToSlot(mTargetType, mTargetSlot, mChosenName);
    Close();
}

// A touch outside the shown rectangle counts as Cancel, and one inside is ignored. The position
// must use the same coordinates as the rectangle Display stored.
void cIPCtlrAvailableUnitsForm::ExternalCloseRequest(QPoint Pos)
{
    if (!mDisplayedRect.contains(Pos))
        CloseSwitchPressed();
}
