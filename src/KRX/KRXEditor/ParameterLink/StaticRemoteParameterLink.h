#pragma once
// Declares an area whose links are all made once, when the connection is
// linked: it only has the static operation.
#include "KRX/KRXEditor/ParameterLink/RemoteParameterLink.h"

#define VORDA_STATIC_REMOTE_PARAMETER_LINK(ClassName)                                                                  \
    class ClassName : public cRemoteParameterLink                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        using cRemoteParameterLink::cRemoteParameterLink;                                                              \
        void CreateStaticAssignments() override;                                                                       \
    };
