#pragma once
// The two models of network remote controller; the rack's and the surface's
// scene safes keep sixteen of each.
#include <QMetaType>

enum eIPControllerManagerType {
    eIPControllerLumo6 = 0, // the rotary unit
    eIPControllerLumo8 = 1, // the fader unit
};

Q_DECLARE_METATYPE(eIPControllerManagerType)
