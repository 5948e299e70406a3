#pragma once
// The on-screen keyboard for a string of bytes in hexadecimal: one edit that
// always shows upper-case pairs separated by commas ('F0,43,10'), a pad of
// sixteen hex keys, Backspace and an optional "<VAR>" key whose placeholder
// stands for the byte 0xFF. The keyboard never shows, hides or closes itself:
// it reports KeyboardResult and its owner reads the bytes.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/TouchScreen/Forms/KeyboardParts.h"

#include <QList>
#include <QValidator>
#include <QWidget>

class QLineEdit;
class QSignalMapper;

// Puts the commas in and takes them out while typing, forces upper case and
// keeps to the maximum number of bytes; with the placeholder allowed, an
// unfinished "<VAR>" is intermediate.
class cHexValidator : public QValidator
{
    Q_OBJECT
public:
    explicit cHexValidator(QObject* parent = nullptr) : QValidator(parent) {}

    State validate(QString& input, int& pos) const override;
    void SetMaxNumberOfBytes(UWORD maximum) { mMaxNumberOfBytes = maximum; }
    UWORD GetMaxNumberOfBytes() const { return mMaxNumberOfBytes; }
    void SetAllowVar() { mAllowVar = true; }
    bool GetAllowVar() const { return mAllowVar; }

private:
    State NonVarValidate(QString& input, int& pos) const;
    State VarValidate(QString& input, int& pos) const;

    UWORD mMaxNumberOfBytes = 0xFFFF;
    bool mAllowVar = false;
};

class Ui_cHexKeyboardForm : public cKeyboardUiParts
{
public:
    void setupUi(QWidget* form);

    QLineEdit* mTextEdit = nullptr;
    cSwitchWidget* mBtnVar = nullptr;
    cKeyboardKey* mBtn[16] = {};
};

class cHexKeyboardForm : public QWidget
{
    Q_OBJECT
public:
    cHexKeyboardForm(const QList<UBYTE>& bytes, const sButtonDetail* buttons, QWidget* parent = nullptr);
    ~cHexKeyboardForm() override;

    // Shows at most the maximum number of bytes; 0xFF as "<VAR>" once the key is shown.
    void SetByteList(const QList<UBYTE>& bytes);
    // Stops at the first part that is no byte, with a logged error.
    QList<UBYTE> GetByteList() const;
    void SetMaximumByteListLength(UWORD maximum);
    void SetText(const QString& text);
    QString GetText() const;
    void ShowVarKey();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    const Ui_cHexKeyboardForm* GetUI() const { return mUI; }
    const QList<cKeyboardKey*>& GetKeys() const { return mKeys; }
    cSwitchWidget* GetPositiveActionButton() const { return mPositiveActionButton; }
    const cHexValidator* GetValidator() const { return mValidator; }

signals:
    void KeyboardResult(cHexKeyboardForm* Source, eMessageResult Result);
    void TextChanged(QString NewText);
    void CloseRequest(QPoint Pos);

public slots:
    void KeyboardKeyClicked(int KeyboardKey);
    void BackspaceClicked();
    void VarClicked();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void ValidationChanged();
    void SetTextEditFont();
    void ExternalCloseRequest(QPoint Pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Return and Enter on the computer's keyboard confirm, as on the text
    // keyboard, but only input the positive action would take.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateUI();
    void CreateActionButtons(const sButtonDetail* buttons);
    void ConnectActionSwitch(cSwitchWidget* button, eMessageResult result);
    void ConnectSignalSlots();
    void SendKey(int key, const QString& text);

    Ui_cHexKeyboardForm* mUI;
    eCharSet mCharSet;
    QSignalMapper* mKeySignalMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    cHexValidator* mValidator = nullptr;
    UWORD mMaxByteListLength = 0xFFFF;
    cSwitchWidget* mPositiveActionButton = nullptr;
};
