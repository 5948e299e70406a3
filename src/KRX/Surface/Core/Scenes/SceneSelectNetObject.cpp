/*
 * Wires the surface's scene switches to this object's parameters and relays what arrives on them
 * to the objects linked there. CreateAssignments sets the links up at construction; afterwards
 * EntrypointMessage forwards the parameter messages and leaves the rest to cNetObject.
 */
#include "KRX/Surface/Core/Scenes/SceneSelectNetObject.h"

#include "QZNet/Core/ParameterLinkingCommand.h"

cSceneSelectNetObject::cSceneSelectNetObject(const char* name) : cNetObject(name, kNumberOfParameters, false, false)
{
    CreateAssignments();
}

cSceneSelectNetObject::~cSceneSelectNetObject()
{
    Unregister();
}

void cSceneSelectNetObject::CreateAssignments()
{
    struct sKeyLink {
        const char* mSource;
        UWORD mSourceParameter;
        UWORD mOwnParameter;
        bool mTwoWay;
    };
    // Reset alone is linked both ways, so a change of its parameter can also travel back to the
    // switch manager.
    const sKeyLink keys[] = {{"Control Surface Next Switch", 0x1000, P_NEXT, false},
                             {"Control Surface Previous Switch", 0x1000, P_PREVIOUS, false},
                             {"Control Surface Go Switch", 0x1000, P_GO, false},
                             {"Surface Switch Manager", 0x1004, P_RESET, true},
                             {"Control Surface Store Switch", 0x1000, P_STORE, false},
                             {"Control Surface Update Switch", 0x1000, P_UPDATE, false},
                             {"Control Surface Insert New Switch", 0x1000, P_INSERT_NEW, false}};
    for (const sKeyLink& key : keys)
        CreateAssignmentsUtility(key.mSource, key.mSourceParameter, mObjectName, key.mOwnParameter, key.mTwoWay, 0, 0);
    CreateAssignmentsUtility(mObjectName, P_AUTO_UPDATE, "Control Surface Auto LED", 0x1000, false, 0, 0);
}

void cSceneSelectNetObject::EntrypointMessage(cQZNetMessage& message)
{
    // One range test covers all ten parameters because their values run without a gap from 0x1000
    // to 0x1009.
    if (message.mMethod >= P_GO && message.mMethod <= P_INSERT_NEW) {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
