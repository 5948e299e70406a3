#pragma once
// Whoever keeps the sockets of the I/O ports: told how many channels a port's
// card carries. Port 0-2: the mix rack's I/O ports; 3-4: the surface's.
#include "Common/Qt/QZTypes.h"

class cIOPortSizeSink
{
public:
    virtual ~cIOPortSizeSink() = default;
    virtual void SetIOPortSize(UBYTE port, int size) = 0;
};
