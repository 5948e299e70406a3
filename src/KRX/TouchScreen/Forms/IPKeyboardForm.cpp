/*
 * Lets a user enter an IPv4 address in four separate fields with an on-screen digit pad. Pad keys
 * are turned into key events for the focussed field, so they pass the same validator and raise the
 * same edit signal as a real keyboard. Each user edit reports the whole address and moves the
 * focus on once the field can take no further digit. Closing is left to the owner, which receives
 * the result of the action buttons, Enter or Escape as a signal.
 */
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/KeyboardParts.h"
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "QtGUIComponents/Widgets/FontManager.h"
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
QLineEdit* MakeOctetEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumSize(40, 40);
    edit->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    edit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}
} // namespace

QValidator::State cHostAddressValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    // An empty field has to be Intermediate, because a line edit refuses any edit that its
    // validator calls Invalid and the last digit could then not be deleted.
    if (input.isEmpty())
        return Intermediate;
    // The alternatives cover 250 to 255, 200 to 249, and up to three digits starting with 0 or 1,
    // or any one or two digits. So 255, 30 and 007 pass, while 256, 300 and 1234 are refused.
    static const QRegExp kOctet(QStringLiteral("(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)"));
    return kOctet.exactMatch(input) ? Acceptable : Invalid;
}

void Ui_cIPKeyboardForm::setupUi(QWidget* form)
{
    form->setWindowTitle(QString());
    SetUpFrame(form, QStringLiteral("cIPKeyboardForm"), 256, 241);

    mLineEditLayout = new QHBoxLayout();
    mLineEditLayout->setObjectName(QStringLiteral("mLineEditLayout"));
    mPart1Edit = MakeOctetEdit(mMainPanel, "mPart1Edit");
    mPart2Edit = MakeOctetEdit(mMainPanel, "mPart2Edit");
    mPart3Edit = MakeOctetEdit(mMainPanel, "mPart3Edit");
    mPart4Edit = MakeOctetEdit(mMainPanel, "mPart4Edit");
    for (QLineEdit* edit : {mPart1Edit, mPart2Edit, mPart3Edit, mPart4Edit})
        mLineEditLayout->addWidget(edit);
    verticalLayout->addLayout(mLineEditLayout);

    mButtonLayout = MakeKeyboardKeyGrid();
    btnBackSpace = MakeKeyboardBackspaceKey(mMainPanel, &mBackspaceIcon);
    // Backspace takes the last two of the five columns in row 0, above the digits.
    mButtonLayout->addWidget(btnBackSpace, 0, 3, 1, 2);
    for (int digit = 0; digit < 10; ++digit) {
        mBtn[digit] = MakeKeyboardPadKey(mMainPanel, QStringLiteral("mBtn%1").arg(digit));
        // Digits fill two rows of five: 0 to 4 in row 1 and 5 to 9 in row 2, so 7 lands in row 2,
        // column 2.
        mButtonLayout->addWidget(mBtn[digit], 1 + digit / 5, digit % 5);
    }
    verticalLayout->addLayout(mButtonLayout);
}

cIPKeyboardForm::cIPKeyboardForm(const sButtonDetail* buttons, QWidget* parent)
    : QWidget(parent), mUI(new Ui_cIPKeyboardForm), mCharSet(CHARSET_DECIMAL)
{
    CreateUI();
    // Owners make their keyboards before or after their own scaling pass, or
    // when first opened: the keyboard scales itself, once, before its action
    // buttons, which are made at the screen's size.
    cScreenScaling::ScaleOnce(this);
    // The mapper needs mKeys, which CreateUI has filled by now.
    mKeySignalMapper = MapKeyboardKeys(this, mKeys);
    CreateActionButtons(buttons);
    ConnectSignals();
}

cIPKeyboardForm::~cIPKeyboardForm()
{
    delete mUI;
}

void cIPKeyboardForm::CreateUI()
{
    mUI->setupUi(this);
    mUI->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    StyleKeyboardControlKey(mUI->btnBackSpace);
    mUI->mBackspaceIcon->SetIcon(QStringLiteral("BACKSPACE"));

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    for (int digit = 0; digit < 10; ++digit) {
        // Here the row counts from 0 within the character set, without the grid's offset for the
        // backspace row: 7 is row 1, column 2.
        mUI->mBtn[digit]->Init(mCharSet, UBYTE(digit / 5), UBYTE(digit % 5), false, 3, fonts->mKeyboardKeyStyle,
                               fonts->mKeyboardSmallKeyStyle, QStringLiteral("TEXT_ENTRY_BUTTON"));
    }
    // The keys in child order, as the pad lists them.
    mKeys = CollectKeyboardKeys(mUI->mMainPanel);
    // The list must stay in address order, since GetAddress, SetAddress and the step to the next
    // field all go by position.
    mLineEdits = {mUI->mPart1Edit, mUI->mPart2Edit, mUI->mPart3Edit, mUI->mPart4Edit};
    mValidator = new cHostAddressValidator(this);
    for (QLineEdit* edit : mLineEdits) {
        // The four fields share one validator. A line edit does not take ownership of it, so the
        // form is its parent.
        edit->setValidator(mValidator);
        // The filter lets the form see touches and Escape before the field handles them.
        edit->installEventFilter(this);
    }
    SetTextEditFonts();
}

void cIPKeyboardForm::CreateActionButtons(const sButtonDetail* buttons)
{
    for (const auto& made : CreateKeyboardActionButtons(buttons, mUI->mMainPanel, mUI->mActionButtonLayout))
        ConnectActionSwitch(made.first, made.second);
}

void cIPKeyboardForm::ConnectActionSwitch(cSwitchWidget* button, eMessageResult result)
{
    ConnectKeyboardActionSwitch(this, button, result);
}

void cIPKeyboardForm::ConnectSignals()
{
    connect(mUI->btnBackSpace, &cSwitchWidget::Pressed, this, &cIPKeyboardForm::BackspaceClicked);
    // textEdited is raised by user edits but not by setText, so filling the fields in SetAddress
    // neither reports a change nor moves the focus.
    for (QLineEdit* edit : mLineEdits)
        connect(edit, &QLineEdit::textEdited, this, &cIPKeyboardForm::LineEditTextChanged);
}

void cIPKeyboardForm::SetTextEditFonts()
{
    for (QLineEdit* edit : mLineEdits)
        StyleKeyboardLineEdit(edit);
}

void cIPKeyboardForm::SetAddress(const QHostAddress& address)
{
    // An IPv4 address gives four parts. A null address gives an empty text, which splits into one
    // empty part and clears the fields silently; an IPv6 address such as ::1 also clears them but
    // is logged.
    const QStringList parts = address.toString().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() == 4) {
        for (int index = 0; index < 4; ++index)
            mLineEdits[index]->setText(parts[index]);
        return;
    }
    if (!(parts.size() == 1 && parts.first().isEmpty()))
        QZ_ERROR("IP Address has %d parts instead of 4", parts.size());
    for (QLineEdit* edit : mLineEdits)
        edit->clear();
}

QHostAddress cIPKeyboardForm::GetAddress() const
{
    // Each octet is read in decimal: the pad lets a user type 010 or 009, and
    // QHostAddress would read a dotted text with a leading zero as octal (010 as
    // 8, 009 as no address at all).
    quint32 address = 0;
    for (const QLineEdit* edit : mLineEdits) {
        bool ok = false;
        const uint octet = edit->text().toUInt(&ok, 10);
        // Each octet is shifted in from the right, first field first: 192, 168, 0 and 10 give
        // 0xC0A8000A. An empty field counts as 0, so a half-typed address still yields a value,
        // and 10 with three empty fields reads as 10.0.0.0.
        address = (address << 8) | (ok && octet <= 255 ? octet : 0u);
    }
    return QHostAddress(address);
}

void cIPKeyboardForm::PrepareForEditing()
{
    PrepareLineEditForEntry(mUI->mPart1Edit);
}

void cIPKeyboardForm::PrepareLineEditForEntry(QLineEdit* edit)
{
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    // With the old text selected, the first digit typed replaces it; otherwise a full field would
    // refuse the digit.
    edit->selectAll();
}

QLineEdit* cIPKeyboardForm::GetFocussedLineEdit() const
{
    for (QLineEdit* edit : mLineEdits) {
        if (edit->hasFocus())
            return edit;
    }
    return nullptr;
}

QLineEdit* cIPKeyboardForm::GetNextLineEditFromFocussed() const
{
    QLineEdit* focussed = GetFocussedLineEdit();
    // With no field focussed, entry starts at the first. From the last field the result is null,
    // which PrepareLineEditForEntry ignores, so the focus stays there.
    if (!focussed)
        return mUI->mPart1Edit;
    const int index = mLineEdits.indexOf(focussed);
    return index + 1 < mLineEdits.size() ? mLineEdits[index + 1] : nullptr;
}

void cIPKeyboardForm::PrepareNextLineEditForEntry()
{
    PrepareLineEditForEntry(GetNextLineEditFromFocussed());
}

void cIPKeyboardForm::KeyboardKeyClicked(int KeyboardKey)
{
    QLineEdit* edit = GetFocussedLineEdit();
    // The number is a position in mKeys, not a digit or key code.
    if (!edit || KeyboardKey < 0 || KeyboardKey >= mKeys.size())
        return;
    // The key code is 0 because a line edit inserts the event's text. sendEvent delivers before it
    // returns, so the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, mKeys[KeyboardKey]->GetString(false, false), false, 1);
    QApplication::sendEvent(edit, &press);
}

void cIPKeyboardForm::BackspaceClicked()
{
    QLineEdit* edit = GetFocussedLineEdit();
    if (!edit)
        return;
    // Backspace is the opposite case: the field acts on the key code, and there is no text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString());
    QApplication::sendEvent(edit, &press);
}

void cIPKeyboardForm::LineEditTextChanged()
{
    // The address is reported before any change of focus, and even if no field has the focus.
    emit AddressChanged(GetAddress());
    QLineEdit* edit = GetFocussedLineEdit();
    if (!edit)
        return;
    // Appending the smallest digit shows whether the field has room for another. 25 stays because
    // 250 is valid, while 26 moves on because 260 is not, and so does 100 because 1000 is too
    // long. A field emptied by backspace probes as 0 and keeps the focus.
    QString probe = edit->text() + QLatin1Char('0');
    int pos = 0;
    if (mValidator->validate(probe, pos) != QValidator::Acceptable)
        PrepareNextLineEditForEntry();
}

void cIPKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE_ACTION);
}

void cIPKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
}

void cIPKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cIPKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM_ACTION);
}

void cIPKeyboardForm::ExternalCloseRequest(QPoint Pos)
{
    emit CloseRequest(Pos);
}

bool cIPKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && mLineEdits.contains(edit)) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            // The window is activated first, since a field receives keyboard focus only in an
            // active window. The event is not consumed, so the field still places its cursor.
            activateWindow();
            edit->setFocus(Qt::OtherFocusReason);
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                ReportNegativeAction();
                // True stops Escape here, so neither the field nor a parent acts on it as well.
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void cIPKeyboardForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // An octet the owner chose keeps the focus; otherwise the first is typed into.
    if (!GetFocussedLineEdit())
        PrepareForEditing();
    TakeKeyboardFocus(this, GetFocussedLineEdit());
}

void cIPKeyboardForm::keyPressEvent(QKeyEvent* event)
{
    // A line edit passes Return on to its parent, so this works while a field has the focus.
    // Qt::Key_Enter is the one on the numeric keypad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ReportPositiveAction();
        return;
    }
    QWidget::keyPressEvent(event);
}
