/*
 * Implements naming and the deletion notice, which a listener may get twice: from SignalDeletion
 * and from the destructor.
 */
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

cMeterWidgetBase::cMeterWidgetBase(QWidget* parent) : QWidget(parent) {}

cMeterWidgetBase::~cMeterWidgetBase()
{
    emit AboutToBeDeleted();
}

void cMeterWidgetBase::SetName(const char* name)
{
    setObjectName(QString::fromUtf8(name ? name : ""));
}

void cMeterWidgetBase::SignalDeletion()
{
    emit AboutToBeDeleted();
}
