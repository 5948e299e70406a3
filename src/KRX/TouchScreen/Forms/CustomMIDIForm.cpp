/*
 * Keeps one MIDI message as bytes and shows it as hex text on a button that fills the widget.
 * Releasing the button builds a keyboard loaded with the current bytes; its result either replaces
 * them and emits FormControlsChanged or leaves them alone. Setting from code goes through
 * EmitSetMIDIString to ThreadSafeSetMIDIString, the one place that writes mBytes.
 */
#include "KRX/TouchScreen/Forms/CustomMIDIForm.h"

#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/HexKeyboardForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

namespace {
constexpr UBYTE kMIDIPlaceholderByte = 0xFF;
// The hex keyboard's own layer on the owning form.
constexpr int kMIDIKeyboardLayer = 6;
// The design area the keyboard is centred on.
constexpr int kMIDIKeyboardAreaWidth = 790;
constexpr int kMIDIKeyboardAreaHeight = 640;

QString NameOrNull(const QObject* object)
{
    return object ? object->objectName() : QStringLiteral("NULL");
}
} // namespace

cCustomMIDIForm::cCustomMIDIForm(cFormBase* owner, QWidget* parent)
    : QWidget(parent), mOwner(owner), mButton(new cSwitchWidget(this))
{
    setObjectName(QString("cCustomMIDIForm - %1 - %2").arg(NameOrNull(owner), NameOrNull(parent)));
    mButton->setObjectName("mMIDIStringButton");
    ApplySwitchStyleByName(mButton, "TEXT_EDIT_BUTTON");
    mButton->SetMomentary(true);
    mButton->setGeometry(rect());
    connect(mButton, &cSwitchWidget::Released, this, &cCustomMIDIForm::OpenKeyboard);
    // A queued signal can carry a QList<UBYTE> only if the type is registered by this name.
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    // The default connection type queues the call when the emitting thread is not this object's
    // thread, so the button is touched on the GUI thread.
    connect(this, &cCustomMIDIForm::EmitSetMIDIString, this, &cCustomMIDIForm::ThreadSafeSetMIDIString);
}

cCustomMIDIForm::cCustomMIDIForm(QWidget* parent) : cCustomMIDIForm(nullptr, parent)
{
    setObjectName(QString("cCustomMIDIForm - %1").arg(NameOrNull(parent)));
}

void cCustomMIDIForm::Reset()
{
    ThreadSafeSetMIDIString({});
}

void cCustomMIDIForm::ExternalCloseRequest(QPoint Point)
{
    if (!mKeyboard || mPopupRect.contains(Point))
        return;
    CloseKeyboard();
}

void cCustomMIDIForm::AllowVarKey() { mAllowVar = true; }

void cCustomMIDIForm::GetMIDIString(QList<UBYTE>& bytes, UBYTE maximum) const
{
    bytes = mBytes.mid(0, maximum);
}

void cCustomMIDIForm::SetMIDIString(const QList<UBYTE>& bytes)
{
    emit EmitSetMIDIString(bytes);
}

void cCustomMIDIForm::ThreadSafeSetMIDIString(QList<UBYTE> Bytes)
{
    // Longer messages lose their tail: of 20 bytes the first 15 stay.
    mBytes = Bytes.mid(0, kMaximumMessageBytes);
    mButton->SetLabelText(BytesToText(mBytes, mAllowVar));
}

QString cCustomMIDIForm::GetText() const { return BytesToText(mBytes, mAllowVar); }

QString cCustomMIDIForm::BytesToText(const QList<UBYTE>& bytes, bool allowVar)
{
    QStringList parts;
    for (UBYTE byte : bytes) {
        // Without the placeholder allowed, 0xFF is printed as FF like other bytes.
        if (allowVar && byte == kMIDIPlaceholderByte)
            parts << QStringLiteral("<VAR>");
        else
            parts << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
    return parts.join(QLatin1Char(','));
}

void cCustomMIDIForm::OpenKeyboard()
{
    // A second release while the keyboard is open, or a release before an owner is set, does
    // nothing.
    if (mKeyboard || !mOwner)
        return;
    mKeyboard = new cHexKeyboardForm({}, KEYBOARD_BUTTONS_APPLY_CANCEL.data());
    mKeyboard->SetMaximumByteListLength(kMaximumMessageBytes);
    if (mAllowVar)
        mKeyboard->ShowVarKey();
    mKeyboard->SetByteList(mBytes);
    connect(mKeyboard, &cHexKeyboardForm::KeyboardResult, this, &cCustomMIDIForm::KeyboardResult);
    connect(mKeyboard, &cHexKeyboardForm::CloseRequest, this, &cCustomMIDIForm::ExternalCloseRequest);
    // The layer gives the keyboard this rectangle as its geometry, so it takes
    // the keyboard's own size, already scaled with the screen: its size hint
    // is shorter than the pad with its frame, and a popup of the hint's height
    // ends inside the last key row.
    const int width = mKeyboard->width();
    const int height = mKeyboard->height();
    const QRect area = cScreenScaling::GetScaledGeometry(0, 0, kMIDIKeyboardAreaWidth, kMIDIKeyboardAreaHeight);
    // Centred in the scaled area: at scale 1 a keyboard 400 wide starts at (790 - 400) / 2 = 195.
    mPopupRect = QRect((area.width() - width) / 2, (area.height() - height) / 2, width, height);
    mOwner->AddToLocalLayer(mKeyboard, mPopupRect, eUILayer(kMIDIKeyboardLayer), true);
}

void cCustomMIDIForm::KeyboardResult(cHexKeyboardForm* Source, eMessageResult Result)
{
    // A closed keyboard lives on until deleteLater takes effect, so a late result from it is
    // ignored.
    if (Source != mKeyboard)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION) {
        // The bytes are read before CloseKeyboard clears mKeyboard.
        ThreadSafeSetMIDIString(mKeyboard->GetByteList());
        CloseKeyboard();
        emit FormControlsChanged();
        return;
    }
    CloseKeyboard();
    mButton->SetLabelText(GetText());
}

void cCustomMIDIForm::CloseKeyboard()
{
    if (!mKeyboard)
        return;
    mOwner->RemoveFromLocalLayer(mKeyboard);
    // The close can run inside a signal of this keyboard, so deletion waits for the event loop.
    mKeyboard->deleteLater();
    mKeyboard = nullptr;
}

void cCustomMIDIForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mButton->setGeometry(rect());
}
