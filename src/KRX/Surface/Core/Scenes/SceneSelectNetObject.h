#pragma once
// "Surface Scene Select": gathers the surface's scene keys, the scene soft keys
// and the latched Reset key under ten parameters and passes every message on
// to the other objects linked to the same parameter (the scene intermediary,
// the soft keys, the switch manager); the intermediary's auto-update state
// goes back out to the Auto LED. It keeps no state of its own.
#include "QZNet/Core/NetObject.h"

class cSceneSelectNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 10;
    enum eParameter : UWORD {
        P_GO = 0x1000,
        P_GO_AND_NEXT = 0x1001,
        P_GO_NO_NEXT = 0x1002,
        P_NEXT = 0x1003,
        P_PREVIOUS = 0x1004,
        P_RESET = 0x1005,
        P_STORE = 0x1006,
        P_AUTO_UPDATE = 0x1007,
        P_UPDATE = 0x1008,
        P_INSERT_NEW = 0x1009,
    };

    explicit cSceneSelectNetObject(const char* name = "Surface Scene Select");
    ~cSceneSelectNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void CreateAssignments();
};
