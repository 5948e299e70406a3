#pragma once
// The editor of one MIDI message: a text-edit button that shows the bytes in
// hex and, when released, opens the hex keyboard on its owner's local layer.
// A confirmed entry replaces the message and is reported; anything else puts
// the shown message back. Other threads set the message through a signal.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QList>
#include <QWidget>

class cFormBase;
class cHexKeyboardForm;
class cSwitchWidget;

class cCustomMIDIForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr UBYTE kMaximumMessageBytes = 15;

    cCustomMIDIForm(cFormBase* owner, QWidget* parent);
    // Opens nothing until a page is given with SetFormBase.
    explicit cCustomMIDIForm(QWidget* parent);

    void SetFormBase(cFormBase* owner) { mOwner = owner; }
    // The empty message, shown as an empty label; not reported as a change.
    void Reset();

    // Lets the message hold the placeholder byte (255) for the control's value.
    void AllowVarKey();
    // At most `maximum` bytes of the shown message. GUI thread.
    void GetMIDIString(QList<UBYTE>& bytes, UBYTE maximum) const;
    // Any thread: shown on the GUI thread; never reported as a change.
    void SetMIDIString(const QList<UBYTE>& bytes);

    QString GetText() const;
    cSwitchWidget* GetButton() const { return mButton; }
    // Null while the keyboard is closed.
    cHexKeyboardForm* GetKeyboard() const { return mKeyboard; }
    QRect GetPopupRect() const { return mPopupRect; }
    // "F0,43,10"; the placeholder as "<VAR>" when allowed.
    static QString BytesToText(const QList<UBYTE>& bytes, bool allowVar);

signals:
    void FormControlsChanged();
    void EmitSetMIDIString(QList<UBYTE> Bytes);

public slots:
    void ThreadSafeSetMIDIString(QList<UBYTE> Bytes);
    void OpenKeyboard();
    void KeyboardResult(cHexKeyboardForm* Source, eMessageResult Result);
    // A touch outside the open keyboard closes it and keeps the message.
    void ExternalCloseRequest(QPoint Point);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CloseKeyboard();

    cFormBase* mOwner;
    cSwitchWidget* mButton;
    cHexKeyboardForm* mKeyboard = nullptr;
    QRect mPopupRect;
    QList<UBYTE> mBytes;
    bool mAllowVar = false;
};
