/*
 * The switch holds the state; the form reads and sets it, and reports changes through a signal
 * without arguments.
 */
#pragma once
// Whether a mute or mute-group key shows its LED inverted.
#include <QWidget>

class cSwitchWidget;

class Ui_cInvertLEDForm
{
public:
    void setupUi(QWidget* form);

    cSwitchWidget* mInvertLEDSwitch = nullptr;
};

class cInvertLEDForm : public QWidget
{
    Q_OBJECT
public:
    explicit cInvertLEDForm(QWidget* parent);
    ~cInvertLEDForm() override;

    void Reset();
    void SetLEDInvertState(bool inverted);
    bool GetLEDInvertState() const;

    Ui_cInvertLEDForm* GetUI() const { return mUI; }

signals:
    void FormControlsChanged();

private:
    // Owned by the form: created in the constructor, deleted in the destructor.
    Ui_cInvertLEDForm* mUI;
};
