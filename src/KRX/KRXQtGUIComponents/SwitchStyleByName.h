#pragma once
// The one way forms give a push button its skin: the style name chooses the
// skin, and its leading part whether the switch is momentary and which label
// fonts it shows. GUI thread only.
#include <QString>

class cSwitchWidget;

void ApplySwitchStyleByName(cSwitchWidget* switchWidget, const QString& style);
