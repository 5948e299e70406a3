#pragma once
// Path copying shared by every remote link: the editor's link commands name
// objects on a unit by its address and the object's name, and each path must
// fit the command's 128-character field.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <string>

namespace RemoteLinkPath {

// Longest text copied whole; the field keeps one byte for the terminator.
constexpr size_t kMaxPathLength = sParameterLinkingCommand::kPathSize - 1;

// Copies `text` into a path field. A text of more than 126 characters is
// logged as possibly truncated (the source or destination message by
// `isSource`) and only its first 127 characters are kept; the command is still
// queued by the caller, so the builder's own search reports a name that does
// not exist.
void Copy(const std::string& text, char (&field)[sParameterLinkingCommand::kPathSize], bool isSource);

// Fills both paths of `command`, source first.
void Fill(sParameterLinkingCommand& command, const std::string& source, const std::string& destination);

// Queues a one-way link from the unit's object at `source` to the editor's
// object `destination`, the same parameter on both sides, sent at once when
// made (or removed, with a nonzero `remove`).
void QueueOneWayLink(const std::string& source, const std::string& destination, UWORD parameter, UBYTE remove);

} // namespace RemoteLinkPath
