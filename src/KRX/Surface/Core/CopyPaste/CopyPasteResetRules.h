#pragma once
// The rules of copy, paste and reset: the data types that make up a target on
// each kind of channel, which requests are refused, what a copy can give to
// another target, and what a user without a permission may not change.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"

#include <vector>

class cCopyPasteResetHelpers;
class cSurfaceApplicationServices;

using tCopyPasteResetDataTypes = std::vector<eCopyPasteResetDataType>;

namespace CopyPasteResetRules {
tCopyPasteResetDataTypes GetDataTypesForTarget(UBYTE target, const sChannelStripKey& key);
tCopyPasteResetDataTypes GetPasteableDataTypes(const cCopyPasteResetHelpers& helpers, UBYTE pasteTarget,
                                               const sChannelStripKey& pasteKey, UBYTE copiedTarget,
                                               const sChannelStripKey& copiedKey);
bool CanPasteTo(const cCopyPasteResetHelpers& helpers, UBYTE pasteTarget, const sChannelStripKey& pasteKey,
                UBYTE copiedTarget, const sChannelStripKey& copiedKey);
// Without an application every data type is kept.
void RemoveUnpermittedDataTypesFromList(cSurfaceApplicationServices* application, tCopyPasteResetDataTypes& list,
                                        const sChannelStripKey& key);
// An odd channel of a stereo input or main pair becomes the even one.
sChannelStripKey AdjustChannel(const cCopyPasteResetHelpers& helpers, const sChannelStripKey& key);

bool IsCopyOrPasteAccepted(UBYTE target, UBYTE type);
bool IsResetAccepted(UBYTE target, UBYTE type);
} // namespace CopyPasteResetRules
