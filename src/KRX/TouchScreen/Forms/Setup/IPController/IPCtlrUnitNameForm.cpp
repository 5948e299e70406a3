/*
 * Shows a panel in which a unit name is edited on a keyboard and sent to a net object. The label
 * of mUnitNameEdit holds the edited text and the net object holds the stored name; the form counts
 * as dirty while the two differ. A press on the name opens the keyboard, an accepted text goes
 * into the label through SetUnitName, and ApplyPressed then checks it for duplicates and passes it
 * on. Closing with a difference pending goes through the unsaved changes popup, whose answer comes
 * back to PopupResult. The net object may be null, in which case the stored name is an empty
 * string.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUnitNameNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrPopupPanel.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

// Lays the widgets out in unscaled pixels, and the constructor scales them afterwards. Child
// positions are relative to the panel, so they must fit its width of 286: the close button ends at
// 225 + 60 = 285.
void Ui_cIPCtlrUnitNameForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cIPCtlrUnitNameForm"));
    form->resize(300, 201);
    form->setWindowTitle(QCoreApplication::translate("cIPCtlrUnitNameForm", "Form"));
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(7, 7, 286, 191);
    mUnitNameEdit = new cSwitchWidget(mMainPanel);
    mUnitNameEdit->setObjectName(QStringLiteral("mUnitNameEdit"));
    mUnitNameEdit->setGeometry(40, 60, 200, 30);
    mApplySwitch = new cSwitchWidget(mMainPanel);
    mApplySwitch->setObjectName(QStringLiteral("mApplySwitch"));
    mApplySwitch->setGeometry(20, 140, 100, 30);
    mCancelSwitch = new cSwitchWidget(mMainPanel);
    mCancelSwitch->setObjectName(QStringLiteral("mCancelSwitch"));
    mCancelSwitch->setGeometry(160, 140, 100, 30);
    mCloseButton = new cSwitchWidget(mMainPanel);
    mCloseButton->setObjectName(QStringLiteral("mCloseButton"));
    mCloseButton->setGeometry(225, 1, 60, 30);
}

// The order matters: the widgets must exist before they are scaled and connected, and the keyboard
// is made after the scaling so that it is not scaled as a child. mKeyboardRect is scaled
// separately in the initialiser list.
cIPCtlrUnitNameForm::cIPCtlrUnitNameForm(cFormBase* owner, cIPCtlrUnitNameNetObject* netObject, QWidget* parent)
    : QWidget(parent), mUi(new Ui_cIPCtlrUnitNameForm), mOwner(owner), mNetObject(netObject),
      mKeyboardRect(cScreenScaling::GetScaledGeometry(28, 155, 734, 327))
{
    CreateUI();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    // The keyboard keeps the size it was made with: it is placed at its own rectangle.
    mKeyboard = new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_AlphaNumericBrackets,
                                  kMaxNameLength, this);
    mKeyboard->hide();
    CreatePopups();
    ConnectSignals();
    // The label was filled from StoredName(), so this first call normally leaves Apply and Cancel
    // disabled.
    UpdateFormDirtyState();
}

// The Ui object is a plain class without a Qt parent and has to be deleted by hand; the widgets it
// points to are children of the form and go with it.
cIPCtlrUnitNameForm::~cIPCtlrUnitNameForm() { delete mUi; }

void cIPCtlrUnitNameForm::CreateUI()
{
    mUi->setupUi(this);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mMainPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mMainPanel->SetFont(fonts->mPanelTitleStyle);
    // The title size is cast to UBYTE, which drops fractions: a factor of 1.5 gives 48. The
    // product has to stay below 256 to fit.
    mUi->mMainPanel->SetTitle(tr("Unit Name"), UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                              Qt::AlignHCenter);
    mUi->mUnitNameEdit->SetStyle("TEXT_EDIT_BUTTON");
    mUi->mUnitNameEdit->SetNumberOfStates(1);
    mUi->mUnitNameEdit->SetFonts(fonts->mTextEntryStyle, fonts->mTextEntryStyle, fonts->mTextEntryStyle);
    mUi->mUnitNameEdit->SetLabelText(StoredName());
    IPCtlrPopupPanel::StyleApplyCancelClose(mUi->mApplySwitch, mUi->mCancelSwitch, mUi->mCloseButton);
}

// The popup for a duplicate name is not made here, because its text contains the refused name;
// DisplayNameNotUniqueMessage builds it on demand.
void cIPCtlrUnitNameForm::CreatePopups()
{
    mBlankNamePopup = new cPopupMessage(mOwner, tr("Unit Name"), tr("Unit Name cannot be blank."), POPUP_BUTTONS_OK,
                                        MESSAGE_ICON_WARNING, true, true, this);
    mUnsavedChangesPopup =
        new cPopupMessage(mOwner, tr("Unsaved Changes"), tr("Apply/Discard alterations or press Cancel to return."),
                          POPUP_BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, this);
}

void cIPCtlrUnitNameForm::ConnectSignals()
{
    // Without a net object there is no source of name changes, and connecting to null would just
    // produce a Qt warning.
    if (mNetObject)
        connect(mNetObject, &cIPCtlrUnitNameNetObject::UnitNameChanged, this,
                &cIPCtlrUnitNameForm::UpdateUnitNameSlot);
    connect(mUi->mUnitNameEdit, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::UnitNamePressed);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cIPCtlrUnitNameForm::UnitNameKeyboardResult);
    connect(mUi->mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::ApplyPressed);
    connect(mUi->mCancelSwitch, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::CancelPressed);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::ClosePressed);
}

QString cIPCtlrUnitNameForm::StoredName() const { return mNetObject ? mNetObject->GetUnitName() : QString(); }

// Compares against the net object at the moment of the call, so the answer can change when the
// stored name does, without an edit in the form.
bool cIPCtlrUnitNameForm::IsFormDirty() const { return mUi->mUnitNameEdit->GetLabelText() != StoredName(); }

void cIPCtlrUnitNameForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mUi->mApplySwitch->setEnabled(dirty);
    mUi->mCancelSwitch->setEnabled(dirty);
}

// Moves the rectangle and keeps its size. The point is used as given, without scaling, and takes
// effect the next time UnitNamePressed opens the keyboard.
void cIPCtlrUnitNameForm::SetUnitNameKeyboardLocation(QPoint point) { mKeyboardRect.moveTopLeft(point); }

// Passes the new slot on without touching the label; a name for that slot reaches the form through
// the UnitNameChanged signal.
void cIPCtlrUnitNameForm::SelectedManagerSlotChanged(eIPControllerManagerType Type, UBYTE Index)
{
    if (mNetObject)
        mNetObject->SetSelectedDevice(Type, Index);
}

// A name arriving from the net object replaces the label even if it holds an edit that was not
// applied yet.
void cIPCtlrUnitNameForm::UpdateUnitNameSlot(QString UnitName) { SetUnitName(UnitName); }

// The common way to change the label once the form is built. It refreshes the dirty state as well,
// so that Apply and Cancel keep matching the text.
void cIPCtlrUnitNameForm::SetUnitName(QString name)
{
    mUi->mUnitNameEdit->SetLabelText(name);
    UpdateFormDirtyState();
}

void cIPCtlrUnitNameForm::UnitNamePressed()
{
    // The text is loaded at each opening, so leftovers from an abandoned entry do not reappear.
    mKeyboard->SetText(mUi->mUnitNameEdit->GetLabelText());
    mKeyboard->Open(mKeyboardRect, mOwner, false);
}

void cIPCtlrUnitNameForm::UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard || Result == MESSAGE_RESULT_CUSTOM_ACTION)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION) {
        const QString text = mKeyboard->GetText();
        // Returning before Close() keeps the keyboard open behind the warning, so the user can go
        // on typing. The label keeps its former text.
        if (text.isEmpty()) {
            mBlankNamePopup->Display();
            return;
        }
        SetUnitName(text);
    }
    // Reached after an accepted text and also after a result that is neither positive nor custom,
    // where the label stays as it was.
    mKeyboard->Close();
}

void cIPCtlrUnitNameForm::DisplayNameNotUniqueMessage(const QString& name)
{
    // The message is fixed when the popup is built, so each refusal needs a new one. On the first
    // refusal the pointer is null and the delete does nothing.
    delete mNotUniquePopup;
    mNotUniquePopup = new cPopupMessage(mOwner, "Unit Name not unique",
                                        QString("Unit Name\n%1\n is already in use").arg(name), POPUP_BUTTONS_OK,
                                        MESSAGE_ICON_ERROR, true, true, this);
    mNotUniquePopup->Display();
}

// Sends the label text to the net object and closes, unless the name is in use. It serves both the
// Apply button and the Apply answer of the unsaved changes popup.
void cIPCtlrUnitNameForm::ApplyPressed()
{
    const QString text = mUi->mUnitNameEdit->GetLabelText();
    bool inUse = false;
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        // Both sides are asked, since a name used on either one is refused. A side without a
        // status manager is skipped.
        for (bool mixRack : {true, false})
            if (cIPCtlrStatusManager* status = holder->GetIPCtlrStatusManager(mixRack))
                inUse = inUse || status->IsIPControllerNameCurrentlyInUse(text);
    }
    if (inUse) {
        DisplayNameNotUniqueMessage(text);
        // Going back to the stored name makes the form clean again, so a following Close does not
        // ask about unsaved changes. The form stays open for another try.
        SetUnitName(StoredName());
        mKeyboard->SetText(StoredName());
        return;
    }
    if (mNetObject)
        mNetObject->SetUnitName(text);
    Close();
}

// Drops the edit but leaves the form open; PopupResult adds the Close() when the user chose to
// discard.
void cIPCtlrUnitNameForm::Cancel() { SetUnitName(StoredName()); }

void cIPCtlrUnitNameForm::CancelPressed()
{
    Cancel();
    UpdateFormDirtyState();
}

void cIPCtlrUnitNameForm::ClosePressed()
{
    if (IsFormDirty())
        mUnsavedChangesPopup->Display();
    else
        Close();
}

// A point outside the rectangle recorded by Display() counts as a press on Close, so a pending
// edit still brings up the question first.
void cIPCtlrUnitNameForm::ExternalCloseRequest(QPoint Pos)
{
    if (!mDisplayedRect.contains(Pos))
        ClosePressed();
}

void cIPCtlrUnitNameForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    // Results of the other popups need no action here, as those just inform the user.
    if (Source != mUnsavedChangesPopup)
        return;
    // Apply may still end in a refusal for a duplicate name, and then the form remains open. An
    // answer that is neither positive nor negative returns to the edit unchanged.
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        ApplyPressed();
    else if (Result == MESSAGE_RESULT_NEGATIVE_ACTION) {
        Cancel();
        Close();
    }
}

// The rectangle returned by Show is kept because ExternalCloseRequest needs it to tell inside from
// outside.
void cIPCtlrUnitNameForm::Display() { mDisplayedRect = IPCtlrPopupPanel::Show(mOwner, this); }

void cIPCtlrUnitNameForm::Close() { IPCtlrPopupPanel::Remove(mOwner, this); }
