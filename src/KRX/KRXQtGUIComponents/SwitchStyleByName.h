#pragma once
// Gives a switch a style key with the behaviour and fonts that go with it:
// "MOMENTARY_" keys make it momentary, "LATCHING_GREY_" keys latching.
#include <QString>

class cSwitchWidget;

void ApplySwitchStyleByName(cSwitchWidget* switchWidget, QString style);
