#pragma once
// The quick names: lists of fifteen short names that the touch screen offers
// as one-touch buttons. The surface's "Quick Name Manager" keeps them; every
// screen mirrors them through its own client. Parameter 0x1000 + type x 15 +
// index carries one name; 0x0100 asks the manager to change one.
#include "Common/Qt/QZTypes.h"

#include <QMetaType>

enum eQuickNameType : UBYTE
{
    QUICK_NAME_TYPE_CHANNEL = 0,
    NUMBER_OF_QUICK_NAME_TYPES = 1,
};
// Types travel in queued signals.
Q_DECLARE_METATYPE(eQuickNameType)

namespace QuickNames {
constexpr int kNamesPerType = 15;
constexpr UWORD M_NAME = 0x1000;
constexpr UWORD M_SET_NAME = 0x0100;
// A name on the wire: at most 8 bytes of UTF-8, then a terminator.
constexpr int kWireNameBytes = 8;
constexpr UWORD kNameMessageLength = kWireNameBytes + 1;
// A change request: type, index, then the name's field.
constexpr UWORD kSetNameMessageLength = 2 + kNameMessageLength;
} // namespace QuickNames
