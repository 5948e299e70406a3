/*
 * Gives the two Qt switch bases their object name and their deletion signal, which is emitted on
 * request and again from the destructor.
 */
#include "QtGUIComponents/Widgets/SwitchControl.h"

namespace {
QString SwitchNameFrom(const char* name)
{
    return name ? QString::fromLocal8Bit(name) : QString();
}
} // namespace

cSwitchControlObject::cSwitchControlObject(QObject* parent) : QObject(parent) {}

cSwitchControlObject::~cSwitchControlObject()
{
    // Parts of a derived class are already destroyed by now; SignalDeletion lets it announce the
    // end earlier, while they still stand.
    emit AboutToBeDeleted();
}

void cSwitchControlObject::SetName(const char* name)
{
    setObjectName(SwitchNameFrom(name));
}

void cSwitchControlObject::SignalDeletion()
{
    emit AboutToBeDeleted();
}

cSwitchControlWidget::cSwitchControlWidget(QWidget* parent) : QWidget(parent) {}

cSwitchControlWidget::~cSwitchControlWidget()
{
    emit AboutToBeDeleted();
}

void cSwitchControlWidget::SetName(const char* name)
{
    setObjectName(SwitchNameFrom(name));
}

void cSwitchControlWidget::SignalDeletion()
{
    emit AboutToBeDeleted();
}
