/*
 * Keeps one switch of a group on by funnelling each way of choosing a member through
 * SetSelectedButtonIndex. A signal mapper turns the members' press or release signals into one
 * call that carries the widget, and RadioButtonInteraction looks that widget up in the list. Only
 * SetSelectedButtonIndex asks the listener, moves the on state and stores the index. A refused
 * index is remembered until PerformBlockedButtonChange tries it again.
 */
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QSignalMapper>

cRadioButtonContainer::cRadioButtonContainer(QObject* parent)
    : cSwitchControlObject(parent), mMapper(new QSignalMapper(this))
{
    connect(mMapper, &QSignalMapper::mappedWidget, this, &cRadioButtonContainer::RadioButtonInteraction);
}

cRadioButtonContainer::~cRadioButtonContainer()
{
    SignalDeletion();
}

void cRadioButtonContainer::Connect(cSwitchWidget* button, bool connect)
{
    // The signal is looked up afresh on each call, so a button's press activation has to be the
    // same when it is removed as when it was added, or the disconnect misses the connection.
    auto signal = button->IsPressActivated() ? &cSwitchWidget::Pressed : &cSwitchWidget::Released;
    if (connect) {
        QObject::connect(button, signal, mMapper, qOverload<>(&QSignalMapper::map));
        mMapper->setMapping(button, static_cast<QWidget*>(button));
    } else {
        QObject::disconnect(button, signal, mMapper, qOverload<>(&QSignalMapper::map));
        mMapper->removeMappings(button);
    }
}

void cRadioButtonContainer::AddButton(cSwitchWidget* button)
{
    if (!button || button->GetNumberOfStates() != 2 || mButtons.contains(button))
        return;
    button->SetRadioSwitch(true);
    button->SetMouseControlSuspended(true);
    mButtons.append(button);
    // The state may be set before its member exists: with state 2 stored, the third button added
    // is the one switched on.
    if (mButtons.size() - 1 == GetCurrentState())
        button->SetState(1);
    Connect(button, true);
}

void cRadioButtonContainer::RemoveButton(cSwitchWidget* button)
{
    if (!mButtons.contains(button))
        return;
    Connect(button, false);
    mButtons.removeOne(button);
}

bool cRadioButtonContainer::SetSelectedButtonIndex(UBYTE Index)
{
    if (Index >= mButtons.size()) {
        QZ_ERROR("Index %d out of range. Number of buttons is %d", Index, int(mButtons.size()));
        return false;
    }
    // Choosing the selected member again succeeds without asking the listener or emitting
    // anything.
    if (Index == GetCurrentState())
        return true;
    if (mListener && !mListener->CanChangeRadioButton()) {
        mBlockedIndex = Index;
        return false;
    }
    // All go off before one goes on, and the index is stored before the signals, so a slot reads
    // the new selection.
    for (cSwitchWidget* button : mButtons)
        button->SetState(0);
    mButtons[Index]->SetState(1);
    StoreCurrentState(Index);
    emit SelectedButtonChanged(Index);
    emit SelectedButtonChanged(mButtons[Index]);
    return true;
}

void cRadioButtonContainer::SetState(UBYTE state)
{
    SetSelectedButtonIndex(state);
}

void cRadioButtonContainer::SetSelectedButton(cSwitchWidget* button)
{
    const int index = mButtons.indexOf(button);
    if (index < 0) {
        QZ_ERROR("Cannot set selected button to a button not in the radio container");
        return;
    }
    SetSelectedButtonIndex(UBYTE(index));
}

cSwitchWidget* cRadioButtonContainer::GetSelectedButton() const
{
    const int index = GetCurrentState();
    return index < mButtons.size() ? mButtons[index] : nullptr;
}

void cRadioButtonContainer::RadioButtonInteraction(QWidget* Button)
{
    auto* button = qobject_cast<cSwitchWidget*>(Button);
    const int index = button ? mButtons.indexOf(button) : -1;
    if (index < 0) {
        QZ_ERROR("Unknown button linked to radio button container");
        return;
    }
    // A press on the selected member must not leave it off; the user signals still follow, as the
    // call below returns true.
    if (button == GetSelectedButton())
        button->SetState(1);
    if (SetSelectedButtonIndex(UBYTE(index))) {
        emit UserButtonSelection(GetCurrentState());
        emit UserButtonSelection(button);
    }
}

void cRadioButtonContainer::PerformBlockedButtonChange()
{
    if (mBlockedIndex < 0) {
        QZ_ERROR("PerformBlockedButtonChange when button change was not blocked");
        return;
    }
    // The listener is asked here too, so its veto has to be lifted before this call.
    SetSelectedButtonIndex(UBYTE(mBlockedIndex));
    mBlockedIndex = -1;
}
