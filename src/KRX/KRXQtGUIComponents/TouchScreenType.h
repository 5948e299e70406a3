#pragma once
// Which touch screen a form, holder or dialog serves. Forms put the screen's
// two-letter code into the names of the net objects they create, so that each
// touch screen has objects of its own.
#include "Common/Qt/QZTypes.h"

enum eTouchScreenType : UBYTE {
    eTouchScreenProcessing = 0,
    eTouchScreenSettings = 1,
    eTouchScreenUnified = 2,
    eTouchScreenExternal = 3,
};
