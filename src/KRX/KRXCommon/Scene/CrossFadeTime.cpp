/*
 * Defines the shared cross-fade time, which starts at 0, no fade.
 */
#include "KRX/KRXCommon/Scene/CrossFadeTime.h"

UWORD gCrossFadeTimeInFrames = 0;
