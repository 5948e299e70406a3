/*
 * Keeps the bytes as text in one line edit and converts them to and from a list on request. Pad,
 * Backspace and placeholder taps are sent to the edit as key presses, so they pass through the
 * same validator as typing on a real keyboard. The validator rewrites the commas, moves the cursor
 * to match and refuses what does not fit. Each change of text then sets whether the positive
 * button is enabled. Construction has a fixed order: widgets and validator, scaling, key mapping,
 * action buttons, signals, and the first bytes last.
 */
#include "KRX/TouchScreen/Forms/HexKeyboardForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "KRX/TouchScreen/Forms/KeyboardParts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegExp>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// VarValidate() spells this text out again in its patterns, so a change here must be made there
// too.
const QString kHexPlaceholder = QStringLiteral("<VAR>");
const UBYTE kHexPlaceholderByte = 0xFF;

// Knows upper case only; both validating methods convert the input before they call it.
bool IsHexDigitChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

void RemoveTrailingComma(QString& text)
{
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
}
} // namespace

QValidator::State cHexValidator::validate(QString& input, int& pos) const
{
    // An empty edit is acceptable, so the positive action is open with no bytes at all. The
    // patterns below need at least one digit or placeholder and would refuse it.
    if (input.isEmpty())
        return Acceptable;
    return mAllowVar ? VarValidate(input, pos) : NonVarValidate(input, pos);
}

// Strips the commas and puts them back after every second character, so an edit in the middle
// regroups all that follows. Deleting only a comma has no lasting effect: 'F0,43' becomes 'F043'
// and then 'F0,43' again, with the cursor now before the comma.
QValidator::State cHexValidator::NonVarValidate(QString& input, int& pos) const
{
    input = input.toUpper();
    RemoveTrailingComma(input);
    // The cursor is remembered as a number of digits, because its index shifts when commas move.
    // With 'F043' and the cursor at 3, three digits lie before it; in 'F0,43' the third digit is
    // at index 3, so the cursor goes to 4.
    int digitsBeforeCursor = 0;
    for (int i = 0; i < qMin(pos, input.size()); ++i) {
        if (IsHexDigitChar(input.at(i)))
            ++digitsBeforeCursor;
    }
    input.remove(QLatin1Char(','));
    const int length = input.size();
    // The step is 3 because each comma inserted pushes the next pair along by one: commas land at
    // 2, 5, 8 and so on.
    for (int index = 2; index < input.size(); index += 3)
        input.insert(index, QLatin1Char(','));
    if (digitsBeforeCursor > 0) {
        int seen = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (IsHexDigitChar(input.at(i)) && ++seen == digitsBeforeCursor) {
                pos = i + 1;
                break;
            }
        }
    }
    // Half a pair counts as a whole byte: five digits, 'F0,43,1', make (5 + 1) / 2 = 3 bytes.
    if (UWORD((length + 1) / 2) > mMaxNumberOfBytes)
        return Invalid;
    // Only the last byte may have a single digit. That state is acceptable rather than
    // intermediate, so the positive button stays enabled halfway through a pair.
    static const QRegExp kBytes(QStringLiteral("(?:[0-9A-F]{2},)*[0-9A-F]{1,2}"));
    return kBytes.exactMatch(input) ? Acceptable : Invalid;
}

QValidator::State cHexValidator::VarValidate(QString& input, int& pos) const
{
    input = input.toUpper();
    RemoveTrailingComma(input);
    // Turns the cursor into an index in the text without commas; this must happen before they are
    // removed.
    pos -= input.left(qMax(0, pos)).count(QLatin1Char(','));
    input.remove(QLatin1Char(','));
    // Counts hex digits in a row and closes a group after two digits or a '>'. The 'A' of the
    // placeholder counts as a digit too, but the 'R' after it resets the run. 'F0<VAR>43' becomes
    // 'F0,<VAR>,43,' and loses its last comma below.
    int run = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        run = IsHexDigitChar(c) ? run + 1 : 0;
        if (run == 2 || c == QLatin1Char('>')) {
            input.insert(i + 1, QLatin1Char(','));
            run = 0;
            // Only a comma put in before the cursor moves it: for 'F04' with the cursor at 3 it
            // goes to 4, while for 'F0' with the cursor at 2 it stays.
            if (i + 1 < pos)
                ++pos;
            // Steps over the comma just inserted.
            ++i;
        }
    }
    RemoveTrailingComma(input);
    if (UWORD(input.count(QLatin1Char(',')) + 1) > mMaxNumberOfBytes)
        return Invalid;
    static const QRegExp kBytesOrVar(QStringLiteral("(?:([0-9A-F]{2},)|<VAR>,)*(([0-9A-F]{1,2})|<VAR>)"));
    // Lets a half-typed placeholder such as 'F0,<VA' stay in the edit as intermediate. Without
    // this state the '<' would be refused and the placeholder could never be entered character by
    // character.
    static const QRegExp kPartial(QStringLiteral("(?:[0-9A-F,<VR>])*"));
    if (kBytesOrVar.exactMatch(input))
        return Acceptable;
    return kPartial.exactMatch(input) ? Intermediate : Invalid;
}

void Ui_cHexKeyboardForm::setupUi(QWidget* form)
{
    SetUpFrame(form, QStringLiteral("cHexKeyboardForm"), 211, 341);

    mTextEdit = new QLineEdit(mMainPanel);
    mTextEdit->setObjectName(QStringLiteral("mTextEdit"));
    mTextEdit->setMinimumSize(100, 40);
    mTextEdit->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    mTextEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    verticalLayout->addWidget(mTextEdit);

    mButtonLayout = MakeKeyboardKeyGrid();
    mBtnVar = new cSwitchWidget(mMainPanel);
    mBtnVar->setObjectName(QStringLiteral("mBtnVar"));
    mBtnVar->setMinimumSize(48, 44);
    mBtnVar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mButtonLayout->addWidget(mBtnVar, 0, 0);
    btnBackSpace = MakeKeyboardBackspaceKey(mMainPanel, &mBackspaceIcon);
    mButtonLayout->addWidget(btnBackSpace, 0, 2, 1, 2);
    static const char kHexNames[] = "0123456789ABCDEF";
    for (int digit = 0; digit < 16; ++digit) {
        mBtn[digit] = MakeKeyboardPadKey(mMainPanel, QStringLiteral("mBtn%1").arg(QLatin1Char(kHexNames[digit])));
        // Row 0 holds the placeholder key and Backspace, so the digits start in row 1, four to a
        // row: digit 13, 'D', lands in row 4, column 1.
        mButtonLayout->addWidget(mBtn[digit], 1 + digit / 4, digit % 4);
    }
    verticalLayout->addLayout(mButtonLayout);
}

cHexKeyboardForm::cHexKeyboardForm(const QList<UBYTE>& bytes, const sButtonDetail* buttons, QWidget* parent)
    : QWidget(parent), mUI(new Ui_cHexKeyboardForm), mCharSet(CHARSET_HEX)
{
    CreateUI();
    // Owners make their keyboards before or after their own scaling pass, or
    // when first opened: the keyboard scales itself, once, before its action
    // buttons, which are made at the screen's size.
    cScreenScaling::ScaleOnce(this);
    mKeySignalMapper = MapKeyboardKeys(this, mKeys);
    CreateActionButtons(buttons);
    ConnectSignalSlots();
    SetByteList(bytes);
}

cHexKeyboardForm::~cHexKeyboardForm()
{
    // Frees only the holder of the widget pointers; the edit and the keys belong to their Qt
    // parent.
    delete mUI;
}

void cHexKeyboardForm::CreateUI()
{
    mUI->setupUi(this);
    mUI->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    for (cSwitchWidget* key : {mUI->btnBackSpace, mUI->mBtnVar})
        StyleKeyboardControlKey(key);
    mUI->mBackspaceIcon->SetIcon(QStringLiteral("BACKSPACE"));
    mUI->mBtnVar->SetFonts(fonts->mKeyboardSmallKeyStyle, fonts->mKeyboardSmallKeyStyle,
                           fonts->mKeyboardSmallKeyStyle);
    mUI->mBtnVar->SetLabelText(kHexPlaceholder);
    mUI->mBtnVar->hide();
    for (int digit = 0; digit < 16; ++digit) {
        mUI->mBtn[digit]->Init(mCharSet, UBYTE(digit / 4), UBYTE(digit % 4), false, 3, fonts->mKeyboardKeyStyle,
                               fonts->mKeyboardSmallKeyStyle, QStringLiteral("TEXT_ENTRY_BUTTON"));
    }
    // Must follow setupUi(), which makes the keys. KeyboardKeyClicked() uses its argument as an
    // index into this list.
    mKeys = CollectKeyboardKeys(mUI->mMainPanel);
    mValidator = new cHexValidator(this);
    mUI->mTextEdit->setValidator(mValidator);
    // Escape in the edit reports the negative action and a tap brings the
    // keyboard forward, as on the address keyboard.
    mUI->mTextEdit->installEventFilter(this);
    SetTextEditFont();
}

void cHexKeyboardForm::CreateActionButtons(const sButtonDetail* buttons)
{
    for (const auto& made : CreateKeyboardActionButtons(buttons, mUI->mMainPanel, mUI->mActionButtonLayout)) {
        ConnectActionSwitch(made.first, made.second);
        // With several positive buttons the last one is kept; with none the pointer stays null,
        // which ValidationChanged() allows for.
        if (made.second == MESSAGE_RESULT_POSITIVE_ACTION)
            mPositiveActionButton = made.first;
    }
}

void cHexKeyboardForm::ConnectActionSwitch(cSwitchWidget* button, eMessageResult result)
{
    ConnectKeyboardActionSwitch(this, button, result);
}

void cHexKeyboardForm::ConnectSignalSlots()
{
    connect(mUI->btnBackSpace, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::BackspaceClicked);
    connect(mUI->mBtnVar, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::VarClicked);
    // Connected before the forwarded signal, so whoever receives TextChanged finds the positive
    // button already up to date.
    connect(mUI->mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::ValidationChanged);
    connect(mUI->mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::TextChanged);
}

void cHexKeyboardForm::SetTextEditFont()
{
    StyleKeyboardLineEdit(mUI->mTextEdit);
}

void cHexKeyboardForm::SetByteList(const QList<UBYTE>& bytes)
{
    const int shown = qMin<int>(UWORD(bytes.size()), mMaxByteListLength);
    QString text;
    for (int index = 0; index < shown; ++index) {
        const UBYTE byte = bytes.at(index);
        if (mValidator->GetAllowVar() && byte == kHexPlaceholderByte)
            text += kHexPlaceholder;
        else
            text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    SetText(text);
}

QList<UBYTE> cHexKeyboardForm::GetByteList() const
{
    QList<UBYTE> bytes;
    const QString text = mUI->mTextEdit->text();
    // Splitting an empty text would give one empty part, which would be logged as a conversion
    // error.
    if (text.isEmpty())
        return bytes;
    for (const QString& part : text.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        if (mValidator->GetAllowVar() && part == kHexPlaceholder) {
            bytes.append(kHexPlaceholderByte);
            continue;
        }
        bool ok = false;
        // A single last digit is read as a low value: 'F0,4' gives 0xF0 and 0x04.
        const uint value = part.trimmed().toUInt(&ok, 16);
        if (!ok) {
            QZ_ERROR("Conversion error");
            break;
        }
        bytes.append(UBYTE(value & 0xFF));
    }
    return bytes;
}

void cHexKeyboardForm::SetMaximumByteListLength(UWORD maximum)
{
    // The bytes are read before the limits change and written back after, which cuts a longer
    // list: four bytes with a new maximum of 2 leave the first two. Both limits must move
    // together, as one cuts lists being set and the other refuses typing.
    const QList<UBYTE> bytes = GetByteList();
    mMaxByteListLength = maximum;
    mValidator->SetMaxNumberOfBytes(maximum);
    SetByteList(bytes);
}

void cHexKeyboardForm::SetText(const QString& text)
{
    // The edit runs the validator on set text too and shows it corrected;
    // text it refuses stays as given and is not acceptable input.
    mUI->mTextEdit->setText(text);
    // The edit signals only a text that differs from the old one, so the button is refreshed here
    // for the case of equal text, such as an empty list at the start.
    ValidationChanged();
}

QString cHexKeyboardForm::GetText() const
{
    return mUI->mTextEdit->text();
}

void cHexKeyboardForm::ShowVarKey()
{
    mUI->mBtnVar->show();
    // Changes only what comes next: an 'FF' already in the edit stays until SetByteList() runs
    // again, and reads back as 0xFF either way.
    mValidator->SetAllowVar();
}

QSize cHexKeyboardForm::sizeHint() const
{
    return QSize(211, 330);
}

QSize cHexKeyboardForm::minimumSizeHint() const
{
    return QSize(211, 330);
}

void cHexKeyboardForm::SendKey(int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    // Delivered at once, so the event can live on the stack and the text is already updated when
    // this returns.
    QApplication::sendEvent(mUI->mTextEdit, &press);
}

void cHexKeyboardForm::KeyboardKeyClicked(int KeyboardKey)
{
    if (KeyboardKey < 0 || KeyboardKey >= mKeys.size())
        return;
    SendKey(0, mKeys[KeyboardKey]->GetString(false, false));
}

void cHexKeyboardForm::BackspaceClicked()
{
    SendKey(Qt::Key_Backspace, QString());
}

void cHexKeyboardForm::VarClicked()
{
    // Sends five separate key presses. The text is intermediate, and the positive button disabled,
    // until the closing '>' arrives.
    for (QChar c : kHexPlaceholder)
        SendKey(0, QString(c));
}

void cHexKeyboardForm::ValidationChanged()
{
    if (mPositiveActionButton)
        mPositiveActionButton->setEnabled(mUI->mTextEdit->hasAcceptableInput());
}

void cHexKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE_ACTION);
}

void cHexKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
}

void cHexKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cHexKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM_ACTION);
}

void cHexKeyboardForm::ExternalCloseRequest(QPoint Pos)
{
    emit CloseRequest(Pos);
}

bool cHexKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            activateWindow();
            widget->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::KeyPress:
        if (watched == mUI->mTextEdit && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            ReportNegativeAction();
            // Ends the event here, so the edit never sees Escape; mouse and touch events above go
            // on to it.
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void cHexKeyboardForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    TakeKeyboardFocus(this, mUI->mTextEdit);
}

void cHexKeyboardForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only what Apply would take: an unfinished placeholder converted
        // would cut the message at it.
        if (mUI->mTextEdit->hasAcceptableInput())
            ReportPositiveAction();
        // The key is used up even when the input is refused, so it does not travel on to a parent
        // widget.
        return;
    }
    QWidget::keyPressEvent(event);
}
