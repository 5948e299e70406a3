#pragma once
// One physical rotary serving several virtual controllers. Each child is a
// continuous-controller driver with its own net object and range; the child
// selected by another object (through parameter 0x1000) takes the rotary's
// movement, the others keep their values.
#include "QZNet/Core/NetObject.h"

class cMultiCCDriverChild;

enum eMultiControllerMethod : UWORD {
    M_MULTI_CONTROLLER_SELECT = 0x1000,
};

class cMultiContinuousControllerDriverBase : public cNetObject
{
public:
    // Queues the one-way link (sourcePath, 0x1000) -> (this, 0x1000) with sync,
    // so the selection follows the source's parameter.
    cMultiContinuousControllerDriverBase(const char* name, UBYTE numberOfChildren, const char* sourcePath);
    ~cMultiContinuousControllerDriverBase() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    // The rotary's movement since the last call.
    virtual SBYTE GetRotaryDelta() = 0;

    void CreateAssignments(const char* sourcePath);
    void SetRange(UBYTE index, UWORD lowerLimit, UWORD upperLimit, bool levelType);
    void SetEnabled(UBYTE index, bool enabled);
    // Called by child `index`'s controller on every tick: applies the rotary's
    // movement when that child is selected and returns the child's value.
    UWORD ReadControllerValue(UBYTE index);

    UBYTE GetNumberOfChildren() const { return mNumberOfChildren; }
    UBYTE GetSelectedChild() const { return mSelectedChild; }
    cMultiCCDriverChild* GetChild(UBYTE index) const;
    bool IsEnabled(UBYTE index) const;

protected:
    // Takes ownership of the child at that index (deleting any child there before).
    void SetChild(UBYTE index, cMultiCCDriverChild* child);

    UBYTE mNumberOfChildren;
    cMultiCCDriverChild** mChildren;
    UBYTE mSelectedChild;
    UBYTE* mEnabled;
};
