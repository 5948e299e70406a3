#include "KRX/TouchScreen/Forms/KeyboardForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/CharSet/CharSetValidator.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "KRX/TouchScreen/Forms/KeyboardParts.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const int kTextKeysPerRow[4] = {13, 13, 11, 10};
// The keyboard's layer on its owner: above the form, below popups.
const eUILayer kKeyboardLayer = eUILayer(6);

const char* const kMultiLineEditStyleSheet =
    " QPlainTextEdit {\n     border: 2px solid black;\n     border-radius: 10px;\n     padding: 0 8px;\n"
    "     background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "                                       stop: 0 #f6f7fa, stop: 1 #dadbde);\n     color: black;\n"
    "     selection-color: white;\n     selection-background-color: rgb(169,169,169); }";

cSwitchWidget* MakeSpecialKey(QWidget* parent, const char* name, int width, bool grows)
{
    auto* key = new cSwitchWidget(parent);
    key->setObjectName(QString::fromLatin1(name));
    key->setMinimumSize(width, 44);
    key->setSizePolicy(grows ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    return key;
}

cImageWidget* MakeKeyIcon(cSwitchWidget* key, const char* name, QRect geometry)
{
    auto* icon = new cImageWidget(key);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setGeometry(geometry);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

// Keys that show both legends whatever their set holds (row and key from 0).
bool TextKeyAlwaysDual(eCharSet set, int row, int key)
{
    switch (row) {
    case 0:
        if (key == 0 || key >= 11)
            return true;
        return set != CHARSET_DEVICE_NAME && set != CHARSET_ALPHANUMERIC;
    case 1:
        return key >= 10;
    case 2:
        return key >= 9;
    case 3:
        return key >= 7;
    default:
        return false;
    }
}
} // namespace

void Ui_cKeyboardForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cKeyboardForm"));
    form->resize(728, 350);
    form->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The form keeps the size it is given; only multi-line mode raises its minimum.
    verticalLayout->setSizeConstraint(QLayout::SetNoConstraint);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    verticalLayout->addWidget(mMainPanel);
    verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));

    verticalLayout_2 = new QVBoxLayout(mMainPanel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(10);
    verticalLayout_2->setContentsMargins(10, 10, 10, 10);

    mTitleLayout = new QHBoxLayout();
    mTitleLayout->setObjectName(QStringLiteral("mTitleLayout"));
    mTitleLayout->setContentsMargins(0, 0, 0, 0);
    mTitleTextDisplay = new cTextDisplay(mMainPanel);
    mTitleTextDisplay->setObjectName(QStringLiteral("mTitleTextDisplay"));
    mTitleTextDisplay->setMinimumHeight(20);
    mTitleLayout->addWidget(mTitleTextDisplay);
    verticalLayout_2->addLayout(mTitleLayout, 0);

    mHeaderLayout = new QHBoxLayout();
    mHeaderLayout->setObjectName(QStringLiteral("mHeaderLayout"));
    mHeaderLayout->setSpacing(0);
    mHeaderLayout->setContentsMargins(0, 0, 0, 0);
    mTextEditLayout = new QHBoxLayout();
    mTextEditLayout->setObjectName(QStringLiteral("mTextEditLayout"));
    mTextEditLayout->setSpacing(0);
    mTextEdit = new QLineEdit(mMainPanel);
    mTextEdit->setObjectName(QStringLiteral("mTextEdit"));
    mTextEdit->setMinimumSize(400, 40);
    mTextEditLayout->addWidget(mTextEdit);
    mMultiLineTextEdit = new QPlainTextEdit(mMainPanel);
    mMultiLineTextEdit->setObjectName(QStringLiteral("mMultiLineTextEdit"));
    mMultiLineTextEdit->setFixedSize(520, 127);
    mMultiLineTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEditLayout->addWidget(mMultiLineTextEdit);
    mHeaderLayout->addLayout(mTextEditLayout);
    mHeaderLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mActionButtonLayout = new QHBoxLayout();
    mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
    mActionButtonLayout->setSpacing(10);
    mActionButtonLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout_4->addLayout(mActionButtonLayout);
    mHeaderLayout->addLayout(verticalLayout_4);
    verticalLayout_2->addLayout(mHeaderLayout, 1);

    mKeyboardLayout = new QGridLayout();
    mKeyboardLayout->setObjectName(QStringLiteral("mKeyboardLayout"));
    mKeyboardLayout->setSpacing(3);
    mKeyboardLayout->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 5; ++row) {
        mRowLayout[row] = new QHBoxLayout();
        mRowLayout[row]->setObjectName(QStringLiteral("mRow%1Layout").arg(row + 1));
        mRowLayout[row]->setSpacing(0);
        mKeyboardLayout->addLayout(mRowLayout[row], row, 0);
    }
    verticalLayout_2->addLayout(mKeyboardLayout, 1);

    // Made row by row, left to right, so child order is key order.
    btnTab = MakeSpecialKey(mMainPanel, "btnTab", 48, true);
    btnCaps = MakeSpecialKey(mMainPanel, "btnCaps", 98, true);
    btnShiftLeft = MakeSpecialKey(mMainPanel, "btnShiftLeft", 48, true);
    const int leadingKeyRow[4] = {-1, 1, 2, 3};
    cSwitchWidget* leading[4] = {nullptr, btnTab, btnCaps, btnShiftLeft};
    for (int row = 0; row < 4; ++row) {
        if (leadingKeyRow[row] >= 0)
            mRowLayout[row]->addWidget(leading[row]);
        for (int key = 0; key < kTextKeysPerRow[row]; ++key) {
            auto* button = new cKeyboardKey(mMainPanel);
            button->setObjectName(QStringLiteral("mRow%1Button%2").arg(row + 1).arg(key + 1));
            button->setMinimumSize(48, 44);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            mRowButton[row][key] = button;
            mRowLayout[row]->addWidget(button);
        }
    }
    btnBackSpace = MakeSpecialKey(mMainPanel, "btnBackSpace", 76, true);
    mBackspaceIcon = MakeKeyIcon(btnBackSpace, "mBackspaceIcon", QRect(14, 15, 51, 15));
    mRowLayout[0]->addWidget(btnBackSpace);
    btnReturn = MakeSpecialKey(mMainPanel, "btnReturn", 48, true);
    mReturnIcon = MakeKeyIcon(btnReturn, "mReturnIcon", QRect(9, 15, 66, 20));
    mRowLayout[2]->addWidget(btnReturn);
    btnShiftRight = MakeSpecialKey(mMainPanel, "btnShiftRight", 48, true);
    mRowLayout[3]->addWidget(btnShiftRight);

    btnCtrlLeft = MakeSpecialKey(mMainPanel, "btnCtrlLeft", 80, false);
    btnAltLeft = MakeSpecialKey(mMainPanel, "btnAltLeft", 70, false);
    btnSpace = MakeSpecialKey(mMainPanel, "btnSpace", 48, true);
    btnAltRight = MakeSpecialKey(mMainPanel, "btnAltRight", 70, false);
    btnCtrlRight = MakeSpecialKey(mMainPanel, "btnCtrlRight", 80, false);
    mRowLayout[4]->addWidget(btnCtrlLeft);
    mRowLayout[4]->addWidget(btnAltLeft);
    mRowLayout[4]->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    mRowLayout[4]->addWidget(btnSpace);
    mRowLayout[4]->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    mRowLayout[4]->addWidget(btnAltRight);
    mRowLayout[4]->addWidget(btnCtrlRight);
}

cKeyboardForm::cKeyboardForm(const QString& text, const sButtonDetail* buttons, eCharSet charSet, int maxLength,
                             QWidget* parent)
    : QWidget(parent), mUI(new Ui_cKeyboardForm), mText(text), mCharSet(charSet)
{
    CreateUI();
    // Keyboards are made when first needed, some after the pass that scales
    // their form: the keyboard scales itself, once, before its action buttons,
    // which are made at the screen's size.
    cScreenScaling::ScaleOnce(this);
    mUI->mTextEdit->setText(mText);

    mMultiLineEdit = mUI->mMultiLineTextEdit;
    mMultiLineEdit->hide();
    mLastMultiLineText = mText;
    SetTextEditFonts();

    mKeySignalMapper = new QSignalMapper(this);
    for (int index = 0; index < mKeys.size(); ++index)
        mKeySignalMapper->setMapping(mKeys[index], index);
    for (const auto& made : CreateKeyboardActionButtons(buttons, mUI->mMainPanel, mUI->mActionButtonLayout))
        ConnectActionSwitch(made.first, made.second);
    ConnectSignals();
    AdjustVisibleChars();

    mValidator = new cCharSetValidator(mCharSet, maxLength, this);
    mUI->mTextEdit->setValidator(mValidator);
    mUI->mTextEdit->setMaxLength(maxLength);
    mUI->mTextEdit->setEchoMode(QLineEdit::Normal);
    mUI->mTextEdit->installEventFilter(this);
    mMultiLineEdit->installEventFilter(this);
}

cKeyboardForm::~cKeyboardForm()
{
    delete mUI;
}

void cKeyboardForm::CreateUI()
{
    mUI->setupUi(this);
    mUI->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUI->mTitleTextDisplay->SetFontStyle(fonts->mKeyboardTitleStyle);
    mUI->mTitleTextDisplay->SetAlignment(Qt::AlignCenter);
    mUI->mTitleTextDisplay->SetText(QString());
    mUI->mTitleTextDisplay->hide();

    for (cSwitchWidget* key : {mUI->btnBackSpace, mUI->btnTab, mUI->btnCaps, mUI->btnReturn, mUI->btnShiftLeft,
                               mUI->btnShiftRight, mUI->btnCtrlLeft, mUI->btnAltLeft, mUI->btnSpace,
                               mUI->btnAltRight, mUI->btnCtrlRight}) {
        key->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"));
        key->SetNumberOfStates(1);
        key->SetMomentary(true);
    }
    const struct {
        cSwitchWidget* key;
        uint code;
    } latching[] = {{mUI->btnCaps, Qt::Key_CapsLock}, {mUI->btnShiftLeft, Qt::Key_Shift},
                    {mUI->btnShiftRight, Qt::Key_Shift}};
    for (const auto& l : latching) {
        l.key->SetNumberOfStates(2);
        l.key->SetMomentary(false);
        l.key->SetPressActivated(true);
        l.key->SetFonts(fonts->mKeyboardKeyStyle, fonts->mKeyboardKeyStyle, fonts->mKeyboardKeyStyle);
        l.key->SetLabelText(cUIUtility::GetKeyboardButtonLabel(l.code));
    }
    mUI->mBackspaceIcon->SetIcon(QStringLiteral("BACKSPACE"));
    mUI->mReturnIcon->SetIcon(QStringLiteral("RETURN"));
    mUI->mReturnIcon->hide();

    for (int row = 0; row < 4; ++row) {
        for (int key = 0; key < kTextKeysPerRow[row]; ++key) {
            mUI->mRowButton[row][key]->Init(mCharSet, UBYTE(row), UBYTE(key), TextKeyAlwaysDual(mCharSet, row, key),
                                            3, fonts->mKeyboardKeyStyle, fonts->mKeyboardSmallKeyStyle,
                                            QStringLiteral("TEXT_ENTRY_BUTTON"));
        }
    }
    for (QObject* child : mUI->mMainPanel->children()) {
        if (auto* key = qobject_cast<cKeyboardKey*>(child))
            mKeys.append(key);
    }
    StyleKeyboardLineEdit(mUI->mTextEdit);
    mUI->mMultiLineTextEdit->setStyleSheet(QString::fromLatin1(kMultiLineEditStyleSheet));
}

void cKeyboardForm::ConnectActionSwitch(cSwitchWidget* button, eMessageResult result)
{
    ConnectKeyboardActionSwitch(this, button, result);
}

void cKeyboardForm::ConnectSignals()
{
    for (cKeyboardKey* key : mKeys)
        connect(key, &cSwitchWidget::Pressed, mKeySignalMapper, QOverload<>::of(&QSignalMapper::map));
    connect(mKeySignalMapper, &QSignalMapper::mappedInt, this, &cKeyboardForm::KeyboardKeyClicked);
    connect(mUI->btnCaps, &cSwitchWidget::Pressed, this, &cKeyboardForm::CapsToggled);
    connect(mUI->btnShiftLeft, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mUI->btnShiftRight, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mUI->btnReturn, &cSwitchWidget::Pressed, this, &cKeyboardForm::ReturnClicked);
    connect(mUI->btnBackSpace, &cSwitchWidget::Pressed, this, &cKeyboardForm::BackspaceClicked);
    connect(mUI->btnSpace, &cSwitchWidget::Pressed, this, &cKeyboardForm::SpaceClicked);
    connect(mUI->mTextEdit, &QLineEdit::textChanged, this, &cKeyboardForm::TextChanged);
    connect(mMultiLineEdit, &QPlainTextEdit::textChanged, this, &cKeyboardForm::MultiLineTextChanged);
    connect(mMultiLineEdit, &QPlainTextEdit::cursorPositionChanged, this, &cKeyboardForm::MultiLineCursorChanged);
}

void cKeyboardForm::SetTextEditFonts()
{
    const QFont font = cFontManager::Instance()->mFont12.mQFont;
    mUI->mTextEdit->setFont(font);
    mUI->mMultiLineTextEdit->setFont(font);
}

void cKeyboardForm::SetText(const QString& text)
{
    mText = text;
    if (!mMultiLine) {
        mUI->mTextEdit->setText(text);
        return;
    }
    mRestoringText = false;
    mLastMultiLineText = text.left(mMultiLineMaxLength);
    mMultiLineEdit->setPlainText(mLastMultiLineText);
    mLastCursorPosition = mMultiLineEdit->textCursor().position();
}

QString cKeyboardForm::GetText() const
{
    return mMultiLine ? mMultiLineEdit->toPlainText() : mUI->mTextEdit->text();
}

void cKeyboardForm::SetTitleText(const QString& title)
{
    mUI->mTitleTextDisplay->SetText(title);
    mUI->mTitleTextDisplay->setVisible(!title.isEmpty());
}

void cKeyboardForm::SetMultiLine(bool multiLine)
{
    if (multiLine == mMultiLine)
        return;
    mMultiLine = multiLine;
    if (multiLine) {
        mUI->mTextEdit->hide();
        mMultiLineEdit->show();
        mUI->mReturnIcon->show();
        setMinimumHeight(height() + mMultiLineEdit->minimumHeight() - mUI->mTextEdit->minimumHeight());
    } else {
        mUI->mTextEdit->show();
        mMultiLineEdit->hide();
        mUI->mReturnIcon->hide();
    }
}

void cKeyboardForm::SetMaxLength(int maxLength)
{
    if (mMultiLine) {
        mMultiLineMaxLength = maxLength;
        return;
    }
    mValidator->SetMaxLength(maxLength);
    mUI->mTextEdit->setMaxLength(maxLength);
}

void cKeyboardForm::SetPasswordEchoMode(bool password)
{
    if (mMultiLine)
        QZ_ERROR("Cannot set echo mode for multi-line edit");
    mUI->mTextEdit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void cKeyboardForm::Open(QRect rect, cLayeredParent* owner, bool global)
{
    if (mIsOpen) {
        QZ_ERROR("Open Error - Keyboard already open");
        return;
    }
    mIsOpen = true;
    mOwnerForm = owner;
    mOnGlobalLayer = global;
    if (owner) {
        if (global)
            owner->AddToGlobalLayer(this, rect, kKeyboardLayer, true);
        else
            owner->AddToLocalLayer(this, rect, kKeyboardLayer, true);
    }
    SelectText();
    activateWindow();
    ActiveEdit()->setFocus(Qt::OtherFocusReason);
}

void cKeyboardForm::Close()
{
    if (!mOwnerForm) {
        QZ_ERROR("Close Error - Keyboard not displayed");
        return;
    }
    if (mOnGlobalLayer)
        mOwnerForm->RemoveFromGlobalLayer(this);
    else
        mOwnerForm->RemoveFromLocalLayer(this);
    mOwnerForm = nullptr;
    mIsOpen = false;
}

void cKeyboardForm::SelectText()
{
    if (mMultiLine) {
        mMultiLineEdit->selectAll();
        MultiLineCursorChanged();
    } else {
        mUI->mTextEdit->selectAll();
    }
}

void cKeyboardForm::SetTextEditFocus()
{
    SelectText();
    ActiveEdit()->setFocus(Qt::OtherFocusReason);
}

void cKeyboardForm::AdjustVisibleChars()
{
    for (cKeyboardKey* key : mKeys)
        key->AssignVisibleChar(mCapsLock, mShift);
}

QWidget* cKeyboardForm::ActiveEdit() const
{
    if (mMultiLine)
        return mMultiLineEdit;
    return mUI->mTextEdit;
}

void cKeyboardForm::SendKeyToEdit(int key, const QString& text)
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int count = 1;
    if (mShift) {
        modifiers |= Qt::ShiftModifier;
        ++count;
    }
    if (mControl) {
        modifiers |= Qt::ControlModifier;
        ++count;
    }
    if (mAlt) {
        modifiers |= Qt::AltModifier;
        ++count;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, false, ushort(count));
    QApplication::sendEvent(ActiveEdit(), &press);
    ReleaseShift();
}

void cKeyboardForm::ReleaseShift()
{
    mUI->btnShiftLeft->SetState(0);
    mUI->btnShiftRight->SetState(0);
    mShift = false;
    AdjustVisibleChars();
}

void cKeyboardForm::KeyboardKeyClicked(int KeyboardKey)
{
    if (KeyboardKey < 0 || KeyboardKey >= mKeys.size())
        return;
    SendKeyToEdit(0, mKeys[KeyboardKey]->GetString(mCapsLock, mShift));
}

void cKeyboardForm::SpaceClicked()
{
    SendKeyToEdit(Qt::Key_Space, QStringLiteral(" "));
}

void cKeyboardForm::ReturnClicked()
{
    // A single line has nothing to break; confirming is the action buttons' job.
    if (mMultiLine)
        SendKeyToEdit(Qt::Key_Return, QStringLiteral("\n"));
}

void cKeyboardForm::BackspaceClicked()
{
    SendKeyToEdit(Qt::Key_Backspace, QString());
}

void cKeyboardForm::CapsToggled()
{
    mCapsLock = mUI->btnCaps->GetCurrentState() == 1;
    AdjustVisibleChars();
}

void cKeyboardForm::ShiftToggled()
{
    mShift = mUI->btnShiftLeft->GetCurrentState() == 1 || mUI->btnShiftRight->GetCurrentState() == 1;
    AdjustVisibleChars();
}

void cKeyboardForm::MultiLineTextChanged()
{
    const QString text = mMultiLineEdit->toPlainText();
    if (!mRestoringText) {
        const int breaks = text.count(QLatin1Char('\n'));
        const bool tooLong = text.size() + breaks > mMultiLineMaxLength;
        const bool tooManyLines = mMultiLineEdit->document()->lineCount() > mMaxLineCount;
        if (tooLong || tooManyLines) {
            mRestoringText = true;
            mMultiLineEdit->setPlainText(mLastMultiLineText);
            return;
        }
    } else {
        QTextCursor cursor = mMultiLineEdit->textCursor();
        cursor.setPosition(qBound(0, mLastCursorPosition, text.size()));
        mMultiLineEdit->setTextCursor(cursor);
        mRestoringText = false;
    }
    mLastMultiLineText = text;
    mLastCursorPosition = mMultiLineEdit->textCursor().position();
    emit TextChanged(text);
}

void cKeyboardForm::MultiLineCursorChanged()
{
    // While a refused edit is undone the cursor goes back to the recorded place.
    if (!mRestoringText && mMultiLineEdit->toPlainText() == mLastMultiLineText)
        mLastCursorPosition = mMultiLineEdit->textCursor().position();
}

void cKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE_ACTION);
}

void cKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
}

void cKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM_ACTION);
}

void cKeyboardForm::ExternalCloseRequest(QPoint Pos)
{
    Q_UNUSED(Pos);
}

bool cKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool isEdit = widget && (widget == mUI->mTextEdit || widget == mMultiLineEdit);
    if (isEdit) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchEnd:
            activateWindow();
            widget->setFocus(Qt::OtherFocusReason);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                ReportNegativeAction();
                return true;
            }
            if (key == Qt::Key_Tab) {
                emit TabPressed();
                return true;
            }
            if (key == Qt::Key_Backtab) {
                emit BacktabPressed();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void cKeyboardForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    TakeKeyboardFocus(this, ActiveEdit());
}

void cKeyboardForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ReportPositiveAction();
        return;
    case Qt::Key_Escape:
        ReportNegativeAction();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
