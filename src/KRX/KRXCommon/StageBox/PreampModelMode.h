#pragma once
// The preamp model modes of an input channel, shared by the engine's preamp
// model and the screens that follow it.
#include "Common/Qt/QZTypes.h"

enum ePreampModelMode : SLONG { ePreampModelOff = 0, ePreampModelDualStageValve = 1 };
