#pragma once
// One link (or unlink) request for the system builder, by object path.
#include "Common/Qt/QZTypes.h"

struct sParameterLinkingCommand;
typedef void (*tLinkNotFoundCallback)(sParameterLinkingCommand* command);

struct sParameterLinkingCommand
{
    static constexpr int kPathSize = 128;

    UWORD mSourceParameter = 0;
    UWORD mDestinationParameter = 0;
    char mSourcePath[kPathSize] = {};
    char mDestinationPath[kPathSize] = {};
    UBYTE mDatagram = 0;
    UBYTE mSync = 0;
    UBYTE mRemove = 0;
    UBYTE mBidirectional = 0;
    void* mUserPointer = nullptr;
    tLinkNotFoundCallback mNotFoundCallback = nullptr;
    // Its place in the builder's queue, counted from the builder's start.
    unsigned long long mSequence = 0;
    sParameterLinkingCommand* mNext = nullptr;

    sParameterLinkingCommand() = default;
    // Copies everything but the queue link.
    sParameterLinkingCommand(const sParameterLinkingCommand& other);
    sParameterLinkingCommand& operator=(const sParameterLinkingCommand& other);
};

// Free helpers that build link commands. Paths longer than 127 characters are
// refused with a logged error: a cut path would name another object.
void CreateAssignmentsUtility(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                              UWORD destinationParameter, bool bidirectional, UBYTE remove, UBYTE sync);
sParameterLinkingCommand CreateLinkingCommand(const char* sourcePath, UWORD sourceParameter,
                                              const char* destinationPath, UWORD destinationParameter,
                                              bool bidirectional, UBYTE remove, UBYTE sync);
