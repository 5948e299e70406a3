#pragma once
// The clocks the mix rack's audio can run on, and the sync source (the
// board's clock input) each one uses.
#include "Common/Qt/QZTypes.h"

enum eClockSource : ULONG {
    eClockInternal = 0,
    eClockMixRackIOPort1 = 1,
    eClockMixRackIOPort2 = 2,
    eClockMixRackIOPort3 = 3,
    eClockZv1 = 4,
    eClockZv2 = 5,
    eClockZv3 = 6,
    eClockZv4 = 7,
    eClockMixRackExtBNC = 8,
    eClockSurfaceIOPort4 = 9,
    eClockSurfaceIOPort5 = 10,
    eClockSurfaceExtBNC = 11,
    eClockZv5 = 12,
    eClockZv6 = 13,
    eClockSourceCount = 14,
};

enum eStageBoxSyncSource : ULONG {
    eSyncInternal = 0,
    eSyncIOPort1 = 1,
    eSyncIOPort2 = 2,
    eSyncIOPort3 = 3,
    eSyncSurface = 4,
    eSyncZv1 = 5,
    eSyncZv2 = 6,
    eSyncZv3 = 7,
    eSyncZv4 = 8,
    eSyncExtBNC = 9,
};
