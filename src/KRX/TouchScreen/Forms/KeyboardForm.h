#pragma once
// The on-screen text keyboard: a title, a single-line or multi-line edit, up
// to three action buttons and 47 character keys with Backspace, Tab, Caps,
// Return, the Shift, Ctrl and Alt keys and a space bar. Keys send ordinary
// key presses to the edit, whose validator and limits treat them like a
// physical keyboard's. The owner places it with Open, acts on KeyboardResult
// and removes it with Close; the keyboard never closes itself.
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QSignalMapper;
class QVBoxLayout;
class cCharSetValidator;
class cImageWidget;
class cKeyboardKey;
class cLayeredParent;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class Ui_cKeyboardForm
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* mTitleLayout = nullptr;
    cTextDisplay* mTitleTextDisplay = nullptr;
    QHBoxLayout* mHeaderLayout = nullptr;
    QHBoxLayout* mTextEditLayout = nullptr;
    QLineEdit* mTextEdit = nullptr;
    QPlainTextEdit* mMultiLineTextEdit = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QHBoxLayout* mActionButtonLayout = nullptr;
    QGridLayout* mKeyboardLayout = nullptr;
    QHBoxLayout* mRowLayout[5] = {};
    // [row][key], rows of 13, 13, 11 and 10 keys.
    cKeyboardKey* mRowButton[4][13] = {};
    cSwitchWidget* btnBackSpace = nullptr;
    cImageWidget* mBackspaceIcon = nullptr;
    cSwitchWidget* btnTab = nullptr;
    cSwitchWidget* btnCaps = nullptr;
    cSwitchWidget* btnReturn = nullptr;
    cImageWidget* mReturnIcon = nullptr;
    cSwitchWidget* btnShiftLeft = nullptr;
    cSwitchWidget* btnShiftRight = nullptr;
    cSwitchWidget* btnCtrlLeft = nullptr;
    cSwitchWidget* btnAltLeft = nullptr;
    cSwitchWidget* btnSpace = nullptr;
    cSwitchWidget* btnAltRight = nullptr;
    cSwitchWidget* btnCtrlRight = nullptr;
};

class cKeyboardForm : public QWidget
{
    Q_OBJECT
public:
    cKeyboardForm(const QString& text, const sButtonDetail* buttons, eCharSet charSet, int maxLength,
                  QWidget* parent = nullptr);
    ~cKeyboardForm() override;

    void SetText(const QString& text);
    QString GetText() const;
    void SetTitleText(const QString& title);
    void SetMultiLine(bool multiLine);
    bool IsMultiLine() const { return mMultiLine; }
    void SetMaxLength(int maxLength);
    void SetMaxLineCount(int count) { mMaxLineCount = count; }
    void SetPasswordEchoMode(bool password);
    // Places the keyboard on the owner's layer 6 with a blocking backdrop.
    void Open(QRect rect, cLayeredParent* owner, bool global);
    void Close();
    bool IsOpen() const { return mIsOpen; }
    void SelectText();
    void SetTextEditFocus();
    void AdjustVisibleChars();

    const Ui_cKeyboardForm* GetUI() const { return mUI; }
    const QList<cKeyboardKey*>& GetKeys() const { return mKeys; }
    bool IsShiftOn() const { return mShift; }
    bool IsCapsOn() const { return mCapsLock; }

signals:
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void TextChanged(QString NewText);
    void TabPressed();
    void BacktabPressed();

public slots:
    void KeyboardKeyClicked(int KeyboardKey);
    void SpaceClicked();
    void ReturnClicked();
    void BackspaceClicked();
    void CapsToggled();
    void ShiftToggled();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void MultiLineTextChanged();
    void MultiLineCursorChanged();
    void SetTextEditFonts();
    // A touch on the backdrop outside the keyboard leaves it open.
    void ExternalCloseRequest(QPoint Pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateUI();
    void ConnectActionSwitch(cSwitchWidget* button, eMessageResult result);
    void ConnectSignals();
    QWidget* ActiveEdit() const;
    void SendKeyToEdit(int key, const QString& text);
    void ReleaseShift();

    Ui_cKeyboardForm* mUI;
    QString mText;
    bool mCapsLock = false;
    bool mShift = false;
    bool mControl = false;
    bool mAlt = false;
    bool mMultiLine = false;
    QSignalMapper* mKeySignalMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    eCharSet mCharSet;
    cCharSetValidator* mValidator = nullptr;
    bool mIsOpen = false;
    bool mOnGlobalLayer = false;
    cLayeredParent* mOwnerForm = nullptr;
    QPlainTextEdit* mMultiLineEdit = nullptr;
    int mMultiLineMaxLength = 10000;
    QString mLastMultiLineText;
    int mLastCursorPosition = 0;
    int mMaxLineCount = 10000;
    bool mRestoringText = false;
};
