#pragma once
// A value interpreter with texts set by the test, for the widgets that show a
// value and its unit.
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

class cTestValueInterpreter : public cValueInterpreterQObject
{
public:
    void Broadcast() override
    {
        ++mBroadcasts;
        emit ValueTextChanged(mValue);
        emit UnitsTextChanged(mUnits);
    }
    void Set(const QString& value, const QString& units)
    {
        mValue = value;
        mUnits = units;
        emit ValueTextChanged(mValue);
        emit UnitsTextChanged(mUnits);
    }

    QString mValue;
    QString mUnits;
    int mBroadcasts = 0;
};
