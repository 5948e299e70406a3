#pragma once
// A row of two-state switches of which exactly one is on. The members never
// change their own state: a press or release reaches the container, which
// selects the member (asking the change listener first, if there is one).
// As a switch control itself, the whole group can follow one network value:
// the current state is the selected index.
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <QList>

class QSignalMapper;
class cSwitchWidget;

// A form's veto over a change of the selected member; a refused change can be
// carried out later with PerformBlockedButtonChange.
class cRadioButtonChangeListener
{
public:
    virtual ~cRadioButtonChangeListener() = default;
    virtual bool CanChangeRadioButton() = 0;
};

class cRadioButtonContainer : public cSwitchControlObject
{
    Q_OBJECT

public:
    explicit cRadioButtonContainer(QObject* parent = nullptr);
    ~cRadioButtonContainer() override;

    // Only two-state switches, each once; the member at the selected index is switched on.
    void AddButton(cSwitchWidget* button);
    void RemoveButton(cSwitchWidget* button);
    void SetSelectedButton(cSwitchWidget* button);
    // Null for an empty group or a selected index past the list.
    cSwitchWidget* GetSelectedButton() const;
    UBYTE GetSelectedButtonIndex() const { return GetCurrentState(); }
    int GetBlockedIndex() const { return mBlockedIndex; }
    const QList<cSwitchWidget*>& GetButtons() const { return mButtons; }
    void SetRadioButtonChangeListener(cRadioButtonChangeListener* listener) { mListener = listener; }
    void PerformBlockedButtonChange();

    void SetState(UBYTE state) override;

signals:
    void SelectedButtonChanged(UBYTE Index);
    void SelectedButtonChanged(cSwitchWidget* Button);
    void UserButtonSelection(UBYTE Index);
    void UserButtonSelection(cSwitchWidget* Button);

public slots:
    // False when out of range (logged, nothing touched) or refused by the listener.
    bool SetSelectedButtonIndex(UBYTE Index);
    void RadioButtonInteraction(QWidget* Button);

private:
    void Connect(cSwitchWidget* button, bool connect);

    QList<cSwitchWidget*> mButtons;
    QSignalMapper* mMapper;
    int mBlockedIndex = -1;
    cRadioButtonChangeListener* mListener = nullptr;
};
