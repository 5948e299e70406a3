#include "KRX/TouchScreen/Forms/NameEditWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/QuickNameWidget.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"

#include <QVBoxLayout>

cNameEditWidget::cNameEditWidget(QWidget* parent) : cNameEditWidget(QUICK_NAME_TYPE_CHANNEL, false, parent) {}

cNameEditWidget::cNameEditWidget(eQuickNameType type, bool showCancel, QWidget* parent)
    : QWidget(parent), mQuickNameType(type), mShowCancel(showCancel)
{
    CreateUI();
}

void cNameEditWidget::CreateUI()
{
    const sButtonDetail* buttons =
        mShowCancel ? KEYBOARD_BUTTONS_APPLY_CANCEL.data() : KEYBOARD_BUTTONS_APPLY.data();
    mKeyboard = new cKeyboardForm(QString(), buttons, CHARSET_CHANNEL_NAME, kMaxNameLength, this);
    mQuickNameGrid = new cQuickNameWidget(mQuickNameType, this);
    // As wide as the keyboard. The keyboard scaled itself as it was made, so
    // its size-hint width is in screen pixels already and the owner's pass
    // would scale it again: the grid is scaled now, with its height, and left
    // out of that pass. The width is an upper bound, so that where the room
    // is narrower than the keyboard asks for (below 1.0) the layout gives
    // both the same room.
    mQuickNameGrid->setFixedHeight(100);
    cScreenScaling::ScaleOnce(mQuickNameGrid);
    mQuickNameGrid->setMaximumWidth(mKeyboard->sizeHint().width());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(mKeyboard);
    layout->addWidget(mQuickNameGrid);

    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cNameEditWidget::KeyboardResult);
    connect(mKeyboard, &cKeyboardForm::TabPressed, this, &cNameEditWidget::TabPressed);
    connect(mKeyboard, &cKeyboardForm::BacktabPressed, this, &cNameEditWidget::BacktabPressed);
    connect(mQuickNameGrid, &cQuickNameWidget::QuickNameSelected, this, &cNameEditWidget::QuickNameSelected);
    connect(mQuickNameGrid, &cQuickNameWidget::RequestNewQuickName, this, &cNameEditWidget::SetQuickName);
}

void cNameEditWidget::SetQuickNameType(eQuickNameType type)
{
    mQuickNameGrid->SetQuickNameType(type);
}

void cNameEditWidget::SetText(const QString& text)
{
    mKeyboard->SetText(text);
    mKeyboard->SelectText();
}

void cNameEditWidget::Apply()
{
    emit NameApplied(mKeyboard->GetText().left(kMaxNameLength));
}

void cNameEditWidget::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    switch (Result) {
    case MESSAGE_RESULT_POSITIVE_ACTION: Apply(); break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION: emit Close(); break;
    case MESSAGE_RESULT_CUSTOM_ACTION: break;
    }
}

void cNameEditWidget::QuickNameSelected(QString Name)
{
    if (!Name.isEmpty())
        mKeyboard->SetText(Name);
}

void cNameEditWidget::SetQuickName()
{
    mQuickNameGrid->QuickNameEditSetText(mKeyboard->GetText());
}

void cNameEditWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    mKeyboard->SetTextEditFocus();
}

void cNameEditWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit FocusNotRequired();
}
