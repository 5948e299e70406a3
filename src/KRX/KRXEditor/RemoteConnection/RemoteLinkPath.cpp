/*
 * Builds one-way parameter link commands from two path strings and hands them to the global system
 * builder. QueueOneWayLink calls Fill, which calls Copy once per path, so the field size is
 * enforced in one place.
 */
#include "KRX/KRXEditor/RemoteConnection/RemoteLinkPath.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cstring>

namespace RemoteLinkPath {

void Copy(const std::string& text, char (&field)[sParameterLinkingCommand::kPathSize], bool isSource)
{
    size_t length = text.size();
    if (length > kMaxPathLength - 1) {
        if (isSource)
            QZ_ERROR("Source Path name truncated due to a possible buffer overflow");
        else
            QZ_ERROR("Destination Path name truncated due to a possible buffer overflow");
        // With a 128-byte field, a 127-character text is logged yet kept whole, while one of 200
        // is cut to 127, leaving field[127] for the terminator.
        length = std::min(length, kMaxPathLength);
    }
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

void Fill(sParameterLinkingCommand& command, const std::string& source, const std::string& destination)
{
    Copy(source, command.mSourcePath, true);
    Copy(destination, command.mDestinationPath, false);
}

void QueueOneWayLink(const std::string& source, const std::string& destination, UWORD parameter, UBYTE remove)
{
    if (!gSystemBuilder) {
        QZ_ERROR("No system builder to link %s", source.c_str());
        return;
    }
    sParameterLinkingCommand command;
    Fill(command, source, destination);
    command.mSourceParameter = parameter;
    command.mDestinationParameter = parameter;
    command.mSync = 1;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

} // namespace RemoteLinkPath
