/*
 * Holds the path building and queuing that parameter links share. CreateAssignments stores the two
 * prefixes and the direction, then runs the two assignment steps. The helpers turn an object name
 * into a local and a remote path, order them by which side is master, and hand the finished
 * command to the system builder.
 */
#include "KRX/KRXEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteLinkPath.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cstdio>

// The builder pointer is copied once, so gSystemBuilder has to be set before this object is made;
// otherwise AddLinkCommand only logs.
cRemoteParameterLink::cRemoteParameterLink() : mSystemBuilder(gSystemBuilder) {}

cRemoteParameterLink::~cRemoteParameterLink() = default;

void cRemoteParameterLink::CreateAssignments(const std::string& StageBoxPrefix, const std::string& SurfacePrefix,
                                             bool LocalIsMaster)
{
    // All three are stored before the assignment steps because the path helpers read them.
    mStageBoxPrefix = StageBoxPrefix;
    // A lone slash counts as no surface: kept, it would pass the empty check in RemotePath and
    // yield a path of just a slash and the name.
    mSurfacePrefix = SurfacePrefix == "/" ? std::string() : SurfacePrefix;
    mLocalIsMaster = LocalIsMaster;
    CreateStaticAssignments();
    CreateInitialInputAndMixerConfigAssignments();
}

std::string cRemoteParameterLink::RemotePath(const char* ObjectName, bool OnStageBox) const
{
    if (OnStageBox)
        return mStageBoxPrefix + ObjectName;
    if (mSurfacePrefix.empty())
        QZ_ERROR("Remote surface not specified");
    return mSurfacePrefix + ObjectName;
}

void cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char* ObjectName,
                                                           sParameterLinkingCommand& Command, bool OnStageBox)
{
    std::string remote = RemotePath(ObjectName, OnStageBox);
    std::string local = ObjectName;
    StringToParamLinkingCommand(remote, local, Command);
}

void cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char* Format, sParameterLinkingCommand& Command,
                                                           UBYTE Index, bool OnStageBox)
{
    char name[64];
    // The format gets the one-based number first, then the zero-based index, then the stage box
    // flag as 0 or 1; with Index 4 a single %d prints 5. Names are cut at 63 characters.
    std::snprintf(name, sizeof name, Format, Index + 1, Index, int(OnStageBox));
    CreateSourceAndDestForLinkParam(name, Command, OnStageBox);
}

void cRemoteParameterLink::StringToParamLinkingCommand(std::string& Remote, std::string& Local,
                                                       sParameterLinkingCommand& Command)
{
    // The master's path goes in as the source, so the same pair of names links in the opposite
    // direction when the remote side is master.
    if (mLocalIsMaster)
        RemoteLinkPath::Fill(Command, Local, Remote);
    else
        RemoteLinkPath::Fill(Command, Remote, Local);
}

void cRemoteParameterLink::AddLinkCommand(const sParameterLinkingCommand& Command, bool Bidirectional)
{
    if (!mSystemBuilder) {
        QZ_ERROR("No system builder for the link %s -> %s", Command.mSourcePath, Command.mDestinationPath);
        return;
    }
    mSystemBuilder->AddLinkCommandToList(Command, Bidirectional);
}
