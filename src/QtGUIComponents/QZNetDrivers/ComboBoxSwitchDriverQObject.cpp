/*
 * Keeps a combo box and a switch value in step. The selected row and a finer scroll position are
 * atomics: writes to the switch set them and then have the widget follow, while a change in the
 * widget comes back through ComboIndexChanged. Relative moves add up in the scroll position, so
 * that small steps are not lost between rows.
 */
#include "QtGUIComponents/QZNetDrivers/ComboBoxSwitchDriverQObject.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"

namespace {
constexpr int kComboRowSteps = 256;
constexpr int kComboMaximumMultiplier = 256;
} // namespace

cComboBoxSwitchDriverQObject::cComboBoxSwitchDriverQObject(cComboBoxWidget* combo, const char* name,
                                                           cExternalControllerManagerBase* manager)
    : QObject(combo), cSwitchBaseDriver(name), mCombo(combo), mManager(manager)
{
    combo->setObjectName(QString::fromLocal8Bit(name));
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &cComboBoxSwitchDriverQObject::ComboIndexChanged);
    if (manager)
        connect(combo, &cComboBoxWidget::UserControl, this, &cComboBoxSwitchDriverQObject::UserControl);
}

cComboBoxSwitchDriverQObject::~cComboBoxSwitchDriverQObject()
{
    if (mManager)
        mManager->WidgetDriverDeleted(mCombo);
    DestroyAudioObject();
}

void cComboBoxSwitchDriverQObject::ComboIndexChanged(int index)
{
    // An index of -1 means no selection. An equal row is usually the echo of SelectRow, and
    // skipping it keeps the scroll position within the row: 300 stays 300 instead of falling back
    // to 256.
    if (index < 0 || index == mSelectedRow.load(std::memory_order_relaxed))
        return;
    mSelectedRow.store(UBYTE(index), std::memory_order_relaxed);
    mScrollPosition.store(UWORD(index * kComboRowSteps), std::memory_order_relaxed);
}

UBYTE cComboBoxSwitchDriverQObject::ReadSwitch()
{
    return mSelectedRow.load(std::memory_order_relaxed);
}

bool cComboBoxSwitchDriverQObject::SelectRow(int row, const char* what)
{
    const int count = mCombo->count();
    if (count <= 0) {
        QZ_ERROR("%s refused: combo box %s has no rows", what, mCombo->objectName().toLocal8Bit().constData());
        return false;
    }
    if (row >= count)
        row = count - 1;
    if (row != mSelectedRow.load(std::memory_order_relaxed)) {
        // Stored before the widget changes, so ReadSwitch gives the new row even while the
        // widget's update is still queued.
        mSelectedRow.store(UBYTE(row), std::memory_order_relaxed);
        // Queued when called on the network's thread.
        QMetaObject::invokeMethod(mCombo, "setCurrentIndex", Q_ARG(int, row));
    }
    return true;
}

void cComboBoxSwitchDriverQObject::WriteSwitch(UBYTE row)
{
    if (SelectRow(row, "WriteSwitch"))
        mScrollPosition.store(UWORD(ReadSwitch() * kComboRowSteps), std::memory_order_relaxed);
}

void cComboBoxSwitchDriverQObject::SetValue(UBYTE row)
{
    SelectRow(row, "SetValue");
}

void cComboBoxSwitchDriverQObject::WriteSwitchDelta(SWORD steps)
{
    const int count = mCombo->count();
    if (count <= 0) {
        QZ_ERROR("WriteSwitchDelta refused: combo box %s has no rows", mCombo->objectName().toLocal8Bit().constData());
        return;
    }
    const int top = UWORD((count - 1) * kComboRowSteps);
    // With 5 rows the top is 1024 and a step moves 12, so from 0, 21 steps reach 252, still row 0,
    // and 22 reach 264, row 1. Up to 86 rows, 86 steps cross the whole list; beyond that the cap
    // makes a step one row.
    const int multiplier = count == 1 ? 1 : qMin(3 * (count - 1), kComboMaximumMultiplier);
    int position = mScrollPosition.load(std::memory_order_relaxed) + SWORD(steps * multiplier);
    if (position > top)
        position = top;
    if (position < 0)
        position = 0;
    mScrollPosition.store(UWORD(position), std::memory_order_relaxed);
    SelectRow(position / kComboRowSteps, "WriteSwitchDelta");
}

void cComboBoxSwitchDriverQObject::UserControl(bool Value)
{
    if (!mManager || !mAudioObject)
        return;
    // Acts only on a difference, so repeating a request neither connects nor disconnects twice.
    const bool attached = mCombo->IsConnectedToExternalControl();
    if (attached && !Value)
        mManager->DisconnectWidget(mCombo);
    else if (!attached && Value)
        mManager->ConnectWidget(mCombo, mAudioObject->GetObjectName(), M_SWITCH_DELTA, 0,
                                cExternalControllerManagerBase::DELTA_CONTROL);
}
