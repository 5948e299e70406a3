#pragma once
// The value types the EQ graphs' signals carry across threads, registered
// under the names their signatures use.
#include "Common/Qt/QZTypes.h"

#include <QMetaType>

inline void RegisterPEQGraphMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<UBYTE>("UBYTE");
        qRegisterMetaType<SBYTE>("SBYTE");
        qRegisterMetaType<UWORD>("UWORD");
        qRegisterMetaType<GAIN>("GAIN");
        return true;
    }();
    (void)registered;
}
