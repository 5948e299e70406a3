/*
 * Turns a press of the Home switch into a single zero byte sent to a fixed list of selector
 * objects. The constructor links the switch to this object and the home command to every
 * destination; after that, EntrypointMessage receives the switch state and HomeKeyPressed sends
 * the byte out along those links.
 */
#include "KRX/Surface/SoftControls/HomeKeyManager.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

const char* const cHomeKeyManager::kDestinations[kNumberOfDestinations] = {
    "Control Surface Encoder Function Switch Manager",
    "Control Surface Settings East Page Switch Manager",
    "Control Surface Processing East Page Switch Manager",
    "Control Surface View Switch Manager",
    "Control Surface Processing Help Switch",
    "Control Surface Settings Help Switch",
};

cHomeKeyManager::cHomeKeyManager() : cNetObject("Home Key Manager", kNumberOfParameters, false, false)
{
    CreateAssignments();
}

cHomeKeyManager::~cHomeKeyManager()
{
    Unregister();
}

void cHomeKeyManager::CreateAssignments()
{
    // One way and without a send on linking: the key's state at start-up must
    // not move the selectors, and they have nothing to tell the manager.
    CreateAssignmentsUtility("Control Surface Home Switch", PARAMETER_BASE, GetObjectName(), kHomeSwitch, false, 0,
                             0);
    for (const char* destination : kDestinations)
        CreateAssignmentsUtility(GetObjectName(), kHomeCommand, destination, PARAMETER_BASE, false, 0, 0);
}

void cHomeKeyManager::EntrypointMessage(cQZNetMessage& message)
{
    // A message too short to hold the state byte is dropped. Any non-zero value counts as a press,
    // and a zero is consumed here without reaching the base class.
    if (message.mMethod == kHomeSwitch) {
        if (!message.RequireLength(1, GetObjectName()))
            return;
        if (message.GetDataBufferUBYTE(0) != 0)
            HomeKeyPressed();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cHomeKeyManager::HomeKeyPressed()
{
    // The same value suits both kinds of destination, as a first choice and as an off state.
    const UBYTE home = 0;
    InformBytes(kHomeCommand, &home, sizeof home);
}
