#pragma once
// The graphic EQ types, shared by the engine's designer and the screens that
// pick a fader skin for each.
#include "Common/Qt/QZTypes.h"

enum eGEQType : SLONG { eGEQConstantQ = 0, eGEQProportionalQ = 1, eGEQDigi = 2, eGEQHybrid = 3 };
