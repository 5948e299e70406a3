#pragma once
// The four patching options inside the I/O screen's setup menu: confirm
// before reassigning, patch only while "Patch" is held, full screen, and
// several tabs at once (the radio mode's switch, shown inverted). They are
// surface preferences: a switch press goes to the preferences client, and the
// client's answer, also for changes from elsewhere, sets the switch and is
// passed on.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cSwitchWidget;
class cTextDisplay;
class QHBoxLayout;
class QVBoxLayout;

// The widget tree of the options form.
struct Ui_cIOOptionsForm {
    QVBoxLayout* verticalLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    cTextDisplay* mWarnReassigningLabel = nullptr;
    cTextDisplay* mAssignModeButtonLabel = nullptr;
    cTextDisplay* mFullScreenLabel = nullptr;
    cTextDisplay* mRadioModeLabel = nullptr;
    cSwitchWidget* mWarnReassigningSwitch = nullptr;
    cSwitchWidget* mAssignModeButtonSwitch = nullptr;
    cSwitchWidget* mFullScreenSwitch = nullptr;
    cSwitchWidget* mRadioModeSwitch = nullptr;

    void setupUi(QWidget* form);
};

class cIOOptionsForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cIOOptionsForm(QWidget* parent);
    ~cIOOptionsForm() override;

    bool GetWarnReassign() const;
    bool GetAssignMode() const;
    bool GetFullScreen() const;
    bool GetRadioMode() const;
    Ui_cIOOptionsForm* GetUi() const { return mUi; }

signals:
    void WarnReassignChanged(bool);
    void AssignModeChanged(bool);
    void FullScreenChanged(bool);
    void RadioModeChanged(bool);

public slots:
    void WarnReassignChangedSlot(bool value);
    void AssignModeChangedSlot(bool value);
    void FullScreenChangedSlot(bool value);
    void RadioModeChangedSlot(bool value);

private:
    void CreateUI();

    Ui_cIOOptionsForm* mUi;
};
