#pragma once
// The south form's makers of the three PEQ views, by view class name.
#include "KRX/TouchScreen/Forms/SouthForm.h"

#include <QHash>
#include <QString>

class cSouthPEQViewMakers
{
public:
    cSouthPEQViewMakers() = delete;

    // Adds "cSouthPEQView", "cSouthUnifiedPEQView" and "cSouthValueView".
    static void AddTo(QHash<QString, cSouthForm::tViewMaker>& makers);
};
