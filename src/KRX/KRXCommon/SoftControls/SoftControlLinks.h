#pragma once
// The link requests soft controls make at construction: only when the target's
// name and parameter are known, so that an invalid or hidden channel leaves the
// control without links.
#include "Common/Qt/QZTypes.h"

namespace SoftControlLinks {
// A buffer for an object path.
constexpr int kNameSize = 128;
constexpr UBYTE kNumberOfPAFLs = 10;

// Links the source parameter to the destination's, the destination also
// subscribing back; with sync the source's current value arrives at once.
// False (nothing requested) for an empty name or parameter 0.
bool LinkBothWays(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                  bool sync);
// A one-way link request with the same refusal.
bool LinkOneWay(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                bool sync);
// The same link request with the remove flag.
void Unlink(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter);

// A PAFL number beyond the ten PAFL states would reach another channel's
// parameters: logged and false.
bool IsPAFLNumberValid(UBYTE paflNumber);
} // namespace SoftControlLinks
