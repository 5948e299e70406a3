#pragma once
// Which channel types take part in copy, paste and reset of mix assignments,
// and which blocks may be set on which channels.
#include "Common/Qt/QZTypes.h"

namespace MixAssignmentsChannelTypes {
bool CanCopyPasteChannelType(UBYTE type);
bool CanResetChannelType(UBYTE type);
// Symmetric; a type above 16 is compatible with nothing.
bool AreCompatibleChannelTypes(UBYTE a, UBYTE b);
} // namespace MixAssignmentsChannelTypes
