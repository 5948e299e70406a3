/*
 * Shares one rotary among several child drivers. A selection message picks the child, and
 * ReadControllerValue applies the rotary's movement to that child alone while the others return
 * their stored values. The children are owned through pointer slots that the derived class fills
 * with SetChild and switches on with SetEnabled; a slot may be null, so callers of GetChild check
 * for it.
 */
#include "QZNet/Core/MultiContinuousControllerDriverBase.h"

#include "QZNet/Core/MultiCCDriverChild.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

cMultiContinuousControllerDriverBase::cMultiContinuousControllerDriverBase(const char* name, UBYTE numberOfChildren,
                                                                           const char* sourcePath)
    : cNetObject(name, 1, false, false), mNumberOfChildren(numberOfChildren),
      mChildren(new cMultiCCDriverChild*[numberOfChildren]()), mSelectedChild(0),
      // Children start disabled: the derived class enables each one as it creates it.
      mEnabled(new UBYTE[numberOfChildren]())
{
    CreateAssignments(sourcePath);
}

cMultiContinuousControllerDriverBase::~cMultiContinuousControllerDriverBase()
{
    // Must run before this destructor ends, since the cNetObject destructor reports an object that
    // is still registered.
    Unregister();
    for (UBYTE i = 0; i < mNumberOfChildren; ++i) {
        delete mChildren[i];
        mChildren[i] = nullptr;
    }
    delete[] mChildren;
    delete[] mEnabled;
}

void cMultiContinuousControllerDriverBase::CreateAssignments(const char* sourcePath)
{
    if (!sourcePath)
        return;
    CreateAssignmentsUtility(sourcePath, M_MULTI_CONTROLLER_SELECT, mObjectName, M_MULTI_CONTROLLER_SELECT, false,
                             0, 1);
}

void cMultiContinuousControllerDriverBase::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != M_MULTI_CONTROLLER_SELECT) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    mSelectedChild = message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
}

cMultiCCDriverChild* cMultiContinuousControllerDriverBase::GetChild(UBYTE index) const
{
    return index < mNumberOfChildren ? mChildren[index] : nullptr;
}

bool cMultiContinuousControllerDriverBase::IsEnabled(UBYTE index) const
{
    return index < mNumberOfChildren && mEnabled[index] != 0;
}

void cMultiContinuousControllerDriverBase::SetChild(UBYTE index, cMultiCCDriverChild* child)
{
    // Ownership passes in even when the index is refused, so the child is deleted here instead of
    // leaking.
    if (index >= mNumberOfChildren) {
        delete child;
        return;
    }
    // Setting the same child again must not free it.
    if (mChildren[index] != child)
        delete mChildren[index];
    mChildren[index] = child;
}

void cMultiContinuousControllerDriverBase::SetRange(UBYTE index, UWORD lowerLimit, UWORD upperLimit, bool levelType)
{
    if (cMultiCCDriverChild* child = GetChild(index))
        child->SetRange(lowerLimit, upperLimit, levelType);
}

void cMultiContinuousControllerDriverBase::SetEnabled(UBYTE index, bool enabled)
{
    if (index < mNumberOfChildren)
        mEnabled[index] = enabled ? 1 : 0;
}

UWORD cMultiContinuousControllerDriverBase::ReadControllerValue(UBYTE index)
{
    cMultiCCDriverChild* child = GetChild(index);
    if (!child)
        return 0;
    if (index == mSelectedChild) {
        // Reading the delta uses up the movement, so turns made while the selected child is
        // disabled are dropped, not saved up.
        const SBYTE delta = GetRotaryDelta();
        if (delta != 0 && mEnabled[index]) {
            // With a scale factor of at most 256, the extreme step of -128 * 256 = -32768 still
            // fits an SWORD. The sum is an int so that it can pass a limit before clamping: 65500
            // + 256 = 65756 becomes 65535 if that is the upper limit.
            const SWORD step = SWORD(int(delta) * int(child->GetRotaryScaleFactor()));
            int value = int(child->mValue) + int(step);
            if (value > int(child->GetUpperLimit()))
                value = child->GetUpperLimit();
            if (value < int(child->GetLowerLimit()))
                value = child->GetLowerLimit();
            child->mValue = UWORD(value);
        }
    }
    // With a level-type range of 100 to 1000, a stored 100 reads as 0 but mValue stays 100.
    if (child->GetLevelType() && child->mValue == child->GetLowerLimit())
        return 0;
    return child->mValue;
}
