#pragma once
// The cross-fade time of the scene being recalled, in 20 ms frames: the scene
// manager sets it before it sends a recall, an update sets it to 0, and every
// engine object that cross-fades reads it. 0 means the values jump.
#include "Common/Qt/QZTypes.h"

extern UWORD gCrossFadeTimeInFrames;
