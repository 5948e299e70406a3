#pragma once
// The panel that names a channel: the text keyboard with the channel-name
// characters and at most 8 of them, and under it the grid of quick names,
// from which a name is picked or into which the typed one is stored. It
// reports the chosen name with NameApplied and a cancel with Close.
#include "KRX/KRXCommon/Surface/QuickNameType.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QString>
#include <QWidget>

class cKeyboardForm;
class cQuickNameWidget;

class cNameEditWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 8;

    explicit cNameEditWidget(QWidget* parent = nullptr);
    cNameEditWidget(eQuickNameType type, bool showCancel, QWidget* parent = nullptr);

    void SetQuickNameType(eQuickNameType type);
    // Puts the text into the keyboard, selected, so typing replaces it.
    void SetText(const QString& text);
    // Emits NameApplied with the keyboard's text; owners call it to keep a
    // half-typed name when the user moves on.
    void Apply();

    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cQuickNameWidget* GetQuickNameGrid() const { return mQuickNameGrid; }

signals:
    void NameApplied(QString Name);
    void Close();
    void TabPressed();
    void BacktabPressed();
    void FocusNotRequired();

public slots:
    void QuickNameSelected(QString Name);
    void SetQuickName();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateUI();

    cQuickNameWidget* mQuickNameGrid = nullptr;
    eQuickNameType mQuickNameType;
    cKeyboardForm* mKeyboard = nullptr;
    bool mShowCancel;
};
