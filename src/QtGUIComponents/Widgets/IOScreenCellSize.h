#pragma once
// The side of one patching-grid cell in pixels: 50 until start-up sets it to
// the screen scaling factor times 50, before any interface is built.
class cIOScreenCellSize
{
public:
    static inline int mIOScreenCellSize = 50;
};
