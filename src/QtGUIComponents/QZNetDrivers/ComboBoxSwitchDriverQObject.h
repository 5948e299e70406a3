#pragma once
// Binds a combo box to a switch net object: the state is the selected row.
// While the combo box's list is open the external rotary is attached to it
// and scrolls it by relative steps, in 1/256 rows, so that short lists move
// finely and lists past 86 rows move a row per step. The network's thread
// reads and writes the row; the combo box itself is changed on the GUI thread.
#include "QZNet/Core/SwitchObject.h"

#include <QObject>

#include <atomic>

class cComboBoxWidget;
class cExternalControllerManagerBase;

class cComboBoxSwitchDriverQObject : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    cComboBoxSwitchDriverQObject(cComboBoxWidget* combo, const char* name, cExternalControllerManagerBase* manager);
    ~cComboBoxSwitchDriverQObject() override;

    UBYTE ReadSwitch() override;
    // Rows past the end select the last; an empty combo box is refused.
    void WriteSwitch(UBYTE row) override;
    // Rotary steps; an empty combo box is refused.
    void WriteSwitchDelta(SWORD steps) override;
    // As WriteSwitch, leaving the scroll position alone.
    void SetValue(UBYTE row);

    UWORD GetScrollPosition() const { return mScrollPosition.load(std::memory_order_relaxed); }

public slots:
    void UserControl(bool Value);
    void ComboIndexChanged(int index);

private:
    // Stores the row and hands it to the combo box when it differs; false for an empty box.
    bool SelectRow(int row, const char* what);

    std::atomic<UBYTE> mSelectedRow{0};
    std::atomic<UWORD> mScrollPosition{0};
    cComboBoxWidget* mCombo;
    cExternalControllerManagerBase* mManager;
};
