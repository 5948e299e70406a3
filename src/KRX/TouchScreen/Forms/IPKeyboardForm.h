#pragma once
// The on-screen keyboard for an IPv4 address: four octet edits and a pad of
// ten digits with Backspace. Every octet takes 0 to 255 only, and as soon as
// an octet cannot take another digit the focus moves to the next, so an
// address is typed as a plain run of digits. The keyboard never shows, hides
// or closes itself: it reports KeyboardResult and its owner reads the address.
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/TouchScreen/Forms/KeyboardParts.h"

#include <QHostAddress>
#include <QList>
#include <QValidator>
#include <QWidget>

// The address travels in AddressChanged.
Q_DECLARE_METATYPE(QHostAddress)

class QHBoxLayout;
class QLineEdit;
class QSignalMapper;

// One octet: empty is intermediate, 0 to 255 (up to three digits) acceptable,
// anything else refused. Never changes the text or the cursor.
class cHostAddressValidator : public QValidator
{
    Q_OBJECT
public:
    explicit cHostAddressValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};

class Ui_cIPKeyboardForm : public cKeyboardUiParts
{
public:
    void setupUi(QWidget* form);

    QHBoxLayout* mLineEditLayout = nullptr;
    QLineEdit* mPart1Edit = nullptr;
    QLineEdit* mPart2Edit = nullptr;
    QLineEdit* mPart3Edit = nullptr;
    QLineEdit* mPart4Edit = nullptr;
    cKeyboardKey* mBtn[10] = {};
};

class cIPKeyboardForm : public QWidget
{
    Q_OBJECT
public:
    // Reads buttons up to the empty detail, at most three.
    cIPKeyboardForm(const sButtonDetail* buttons, QWidget* parent = nullptr);
    ~cIPKeyboardForm() override;

    void SetAddress(const QHostAddress& address);
    // Empty octets read as 0.
    QHostAddress GetAddress() const;
    void PrepareForEditing();
    void PrepareLineEditForEntry(QLineEdit* edit);
    QLineEdit* GetFocussedLineEdit() const;
    QLineEdit* GetNextLineEditFromFocussed() const;
    void PrepareNextLineEditForEntry();

    const Ui_cIPKeyboardForm* GetUI() const { return mUI; }
    const QList<cKeyboardKey*>& GetKeys() const { return mKeys; }
    const QList<QLineEdit*>& GetLineEdits() const { return mLineEdits; }

signals:
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void CloseRequest(QPoint Pos);
    // Each typed change of an octet, with the whole address.
    void AddressChanged(QHostAddress NewText);

public slots:
    void KeyboardKeyClicked(int KeyboardKey);
    void BackspaceClicked();
    void LineEditTextChanged();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void SetTextEditFonts();
    void ExternalCloseRequest(QPoint Pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Return and Enter on the computer's keyboard confirm, as on the text keyboard.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateUI();
    void CreateActionButtons(const sButtonDetail* buttons);
    void ConnectActionSwitch(cSwitchWidget* button, eMessageResult result);
    void ConnectSignals();

    Ui_cIPKeyboardForm* mUI;
    eCharSet mCharSet;
    QSignalMapper* mKeySignalMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    QList<QLineEdit*> mLineEdits;
    cHostAddressValidator* mValidator = nullptr;
};
