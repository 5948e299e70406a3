#pragma once
// The two kinds of network remote controller; the rack's and the surface's
// scene safes keep sixteen of each.
enum eIPControllerManagerType { eLumo6 = 0, eLumo8 = 1 };
