/*
 * Answers, from range checks and a family lookup, which channel types may be copied, pasted or
 * reset and which two may exchange a block.
 */
#include "KRX/Surface/Core/CopyPaste/MixAssignmentsChannelTypes.h"

#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

namespace MixAssignmentsChannelTypes {

bool CanCopyPasteChannelType(UBYTE type)
{
    return (type >= eInputChannelStrip && type <= eStereoFXSendChannelStrip) ||
           (type >= eMonoMatrixChannelStrip && type <= eDCAChannelStrip);
}

bool CanResetChannelType(UBYTE type)
{
    // Also reaches mains and stereo IEMs, which can be reset although GetBlockLength has no block
    // for them.
    return (type >= eInputChannelStrip && type <= eMainChannelStrip) ||
           (type >= eMonoMatrixChannelStrip && type <= eStereoIEMChannelStrip);
}

namespace {
// The family a block belongs to; 0 for types that take no part.
int MixAssignmentsFamily(UBYTE type)
{
    switch (type) {
    case eInputChannelStrip:
    case eFXReturnChannelStrip: return 1;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: return 2;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip: return 3;
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: return 4;
    case eMainChannelStrip: return 5;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return 6;
    case eDCAChannelStrip: return 7;
    default: return 0;
    }
}
} // namespace

bool AreCompatibleChannelTypes(UBYTE a, UBYTE b)
{
    const int family = MixAssignmentsFamily(a);
    // Testing for 0 first keeps two types outside the families from matching each other. An input
    // and an FX return share family 1, so each takes the other's block.
    return family != 0 && family == MixAssignmentsFamily(b);
}

} // namespace MixAssignmentsChannelTypes
