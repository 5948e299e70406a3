#pragma once
// Asked by the system builder what a lost connection does to its queue.
#include "Common/Qt/QZTypes.h"

class cConnectionTerminatedBehaviourDelegate
{
public:
    enum eConnectionTerminatedBehaviour : int {
        eSearchAgain = 0,  // search again for the object of the current command on the lost unit
        eAbortAllLinks = 1 // drop every queued command
        // any other value: do nothing
    };

    virtual ~cConnectionTerminatedBehaviourDelegate() = default;
    virtual eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) = 0;
};
