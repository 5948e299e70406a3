/*
 * Builds link commands between a local object and its namesake on a rack or a surface, and queues
 * them with the system builder. CreateAssignments stores the prefixes and the master flag, then
 * runs the area's virtual methods, which read that state while they build paths. A pair of paths
 * is filled in once, and the same command is then queued for one parameter after another. Without
 * a system builder a command is logged and dropped.
 */
#include "KRX/KRXEditor/ParameterLink/RemoteParameterLink.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cstdio>
#include <cstring>
#include <utility>

// The builder pointer is read from the global once, here: a builder set later is not seen by this
// object.
cRemoteParameterLink::cRemoteParameterLink(cRemoteLinkSystem& system) : mSystemBuilder(gSystemBuilder), mSystem(system)
{
}

cRemoteParameterLink::~cRemoteParameterLink() = default;

void cRemoteParameterLink::CreateAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix,
                                             bool localIsMaster)
{
    mStageBoxPrefix = stageBoxPrefix;
    mSurfacePrefix = surfacePrefix == "/" ? std::string() : surfacePrefix;
    mLocalIsMaster = localIsMaster;
    // The prefixes and the flag must be in place first: the static assignments already build their
    // paths from them.
    CreateStaticAssignments();
    CreateInitialInputAndMixerConfigAssignments();
}

std::string cRemoteParameterLink::RemotePath(const char* objectName, bool onStageBox) const
{
    if (onStageBox)
        return mStageBoxPrefix + objectName;
    // Test HasSurface before asking for a surface path: without a surface the bare name comes
    // back, which is the local object's own path.
    if (mSurfacePrefix.empty()) {
        QZ_ERROR("Remote surface not specified");
        return objectName;
    }
    return mSurfacePrefix + objectName;
}

std::string cRemoteParameterLink::FormatName(const char* format, int number)
{
    char name[kNameBufferSize];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

void cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char* objectName, sParameterLinkingCommand& command,
                                                           bool onStageBox)
{
    std::string remote = RemotePath(objectName, onStageBox);
    std::string local = objectName;
    StringToParamLinkingCommand(remote, local, command);
}

void cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char* format, sParameterLinkingCommand& command,
                                                           UBYTE index, bool onStageBox)
{
    CreateSourceAndDestForLinkParam(FormatName(format, index + 1).c_str(), command, onStageBox);
}

// With the local side master the caller's two strings are themselves exchanged, so they no longer
// hold what their names say afterwards.
void cRemoteParameterLink::StringToParamLinkingCommand(std::string& remote, std::string& local,
                                                       sParameterLinkingCommand& command)
{
    if (mLocalIsMaster)
        std::swap(remote, local);
    CopyPath(command.mSourcePath, remote, true);
    CopyPath(command.mDestinationPath, local, false);
}

void cRemoteParameterLink::MakeSlaveLinkCreateSourceAndDestForLinkParam(const char* objectName,
                                                                        sParameterLinkingCommand& command,
                                                                        bool onStageBox)
{
    CopyPath(command.mSourcePath, RemotePath(objectName, onStageBox), true);
    CopyPath(command.mDestinationPath, objectName, false);
}

void cRemoteParameterLink::CopyPath(char (&field)[sParameterLinkingCommand::kPathSize], const std::string& text,
                                    bool source)
{
    size_t length = text.size();
    if (length > kPathWarningLength) {
        if (source)
            QZ_ERROR("Source Path name truncated due to a possible buffer overflow");
        else
            QZ_ERROR("Destination Path name truncated due to a possible buffer overflow");
        // At most kPathSize - 1 characters are copied, which leaves a byte for the terminator, and
        // never more than the text holds.
        length = sParameterLinkingCommand::kPathSize - 1;
        if (text.size() < length)
            length = text.size();
    }
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

void cRemoteParameterLink::Queue(sParameterLinkingCommand& command, UWORD parameter, UBYTE sync, bool twoWay)
{
    // Only these fields change from call to call, so a caller fills in the paths once and queues
    // many parameters with one command.
    command.mSourceParameter = parameter;
    command.mDestinationParameter = parameter;
    command.mSync = sync;
    if (!mSystemBuilder) {
        QZ_ERROR("No system builder for the link of %s", command.mDestinationPath);
        return;
    }
    mSystemBuilder->AddLinkCommandToList(command, twoWay);
}

void cRemoteParameterLink::QueueRange(sParameterLinkingCommand& command, UWORD first, UWORD last, UBYTE sync,
                                      bool twoWay)
{
    // The counter is wider than UWORD: with last at 0xFFFF a UWORD would wrap to 0 and never end
    // the loop. A first above last queues nothing.
    for (ULONG parameter = first; parameter <= last; ++parameter)
        Queue(command, static_cast<UWORD>(parameter), sync, twoWay);
}

void cRemoteParameterLink::QueueRuns(sParameterLinkingCommand& command, const std::vector<sRemoteLinkRun>& runs)
{
    for (const sRemoteLinkRun& run : runs)
        QueueRange(command, run.mFirst, run.mLast, run.mSync, run.mTwoWay);
}

void cRemoteParameterLink::LinkRange(const char* objectName, bool onStageBox, UWORD first, UWORD last, UBYTE sync)
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(objectName, command, onStageBox);
    QueueRange(command, first, last, sync);
}
