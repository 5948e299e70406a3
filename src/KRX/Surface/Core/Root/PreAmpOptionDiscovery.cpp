/*
 * Keeps one flag per input in step with the rack's option manager: the constructor links one
 * parameter per input, and each message that arrives updates its flag, tells the surface and is
 * then passed on to other objects.
 */
#include "KRX/Surface/Core/Root/PreAmpOptionDiscovery.h"

#include "KRX/Surface/Core/Root/SurfaceRootServices.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

cPreAmpOptionDiscovery::cPreAmpOptionDiscovery(const char* rackPrefix, cSurfaceRootServices* surface)
    : cNetObject(kObjectName, kNumberOfInputs, false, false), mSurface(surface)
{
    // Until the rack reports otherwise, every input counts as trim on the surface.
    for (bool& flag : mTrimOnSurface)
        flag = true;
    CreateAssignments(rackPrefix);
}

cPreAmpOptionDiscovery::~cPreAmpOptionDiscovery() { Unregister(); }

void cPreAmpOptionDiscovery::CreateAssignments(const char* rackPrefix)
{
    char source[sParameterLinkingCommand::kPathSize];
    snprintf(source, sizeof(source), "%s%s", rackPrefix ? rackPrefix : "", kRackManagerName);
    for (int i = 0; i < kNumberOfInputs; ++i) {
        // Both ends use the same number, so input 5 travels as PARAMETER_BASE + 5.
        const UWORD parameter = static_cast<UWORD>(PARAMETER_BASE + i);
        CreateAssignmentsUtility(source, parameter, kObjectName, parameter, false, 0, 1);
    }
}

bool cPreAmpOptionDiscovery::GetInputPreAmpTrimOnSurface(UBYTE input) const
{
    // The range test comes first, so input 128 reads false without touching the array.
    return input < kNumberOfInputs && mTrimOnSurface[input];
}

void cPreAmpOptionDiscovery::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + kNumberOfInputs) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE input = static_cast<UBYTE>(method - PARAMETER_BASE);
    // Stored before the surface is told, so a listener that asks back reads the new value.
    mTrimOnSurface[input] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (mSurface)
        mSurface->NewInputPreAmpOption(input);
    InformOtherObjects(message);
}
