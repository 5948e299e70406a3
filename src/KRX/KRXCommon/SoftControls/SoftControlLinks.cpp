/*
 * Puts a guard in front of CreateAssignmentsUtility: the three link functions pass their endpoints
 * through Linkable and request nothing when one is missing. Callers can therefore hand over
 * whatever name and parameter they looked up, without testing them first.
 */
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

namespace SoftControlLinks {
namespace {
bool Linkable(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter)
{
    return source && source[0] && destination && destination[0] && sourceParameter != 0 && destinationParameter != 0;
}
} // namespace

bool LinkBothWays(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                  bool sync)
{
    if (!Linkable(source, sourceParameter, destination, destinationParameter))
        return false;
    // The last three arguments are link back, remove and sync; the functions here differ only in
    // those.
    CreateAssignmentsUtility(source, sourceParameter, destination, destinationParameter, true, 0, sync ? 1 : 0);
    return true;
}

bool LinkOneWay(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                bool sync)
{
    if (!Linkable(source, sourceParameter, destination, destinationParameter))
        return false;
    CreateAssignmentsUtility(source, sourceParameter, destination, destinationParameter, false, 0, sync ? 1 : 0);
    return true;
}

void Unlink(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter)
{
    // Applies the same test as linking, so removing a link that was refused earlier is refused
    // too.
    if (Linkable(source, sourceParameter, destination, destinationParameter))
        CreateAssignmentsUtility(source, sourceParameter, destination, destinationParameter, false, 1, 0);
}

bool IsPAFLNumberValid(UBYTE paflNumber)
{
    // 0 to 9 pass; 10 is the first number refused.
    if (paflNumber < kNumberOfPAFLs)
        return true;
    QZ_ERROR("PAFL number %d out of range: no link", paflNumber);
    return false;
}
} // namespace SoftControlLinks
