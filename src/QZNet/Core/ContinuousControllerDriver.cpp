/*
 * Keeps a control's limits and fader-null flag in atomics and creates the network object through
 * which the control is linked and posted to. The link calls name that object as one end of an
 * assignment: second in the plain forms, first in the reverse ones. The post calls go to the
 * object, which queues a message to itself instead of changing the value on the caller's thread.
 * Links and posts need the object to exist; without one they log an error and do nothing else.
 */
#include "QZNet/Core/ContinuousControllerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ContinuousController.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

cContinuousControllerDriver::cContinuousControllerDriver(const char* name, UWORD lowerLimit, UWORD upperLimit,
                                                         bool levelType, bool createObject)
    : mFaderNull(false), mRange(Pack(sRange{0, 0, 1, false}))
{
    // The range is stored before the object is created, so a controller never finds the
    // placeholder limits. The controller gets this pointer while the derived driver is still
    // unconstructed, so it may keep it but must not call the pure virtual reads or writes yet.
    StoreRange(lowerLimit, upperLimit, levelType);
    if (name && createObject)
        mAudioObject = new cContinuousController(name, this, 4);
}

// The tick reads the range on every pass: it must not take a lock.
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

cContinuousControllerDriver::~cContinuousControllerDriver()
{
    DestroyAudioObject();
}

void cContinuousControllerDriver::StoreRange(UWORD lowerLimit, UWORD upperLimit, bool levelType)
{
    // The span is at least 1: limits 100 and 612 give 512, while equal or reversed limits such as
    // 5 and 5 give 1. The limits themselves are stored as passed.
    const UWORD span = lowerLimit < upperLimit ? UWORD(upperLimit - lowerLimit) : UWORD(1);
    mRange.store(Pack(sRange{lowerLimit, upperLimit, span, levelType}), std::memory_order_relaxed);
}

void cContinuousControllerDriver::WriteControllerRange(UWORD lowerLimit, UWORD upperLimit, bool levelType)
{
    StoreRange(lowerLimit, upperLimit, levelType);
}

void cContinuousControllerDriver::WriteControllerFaderNULL(bool faderNull)
{
    mFaderNull.store(faderNull, std::memory_order_relaxed);
}

cContinuousController* cContinuousControllerDriver::GetController() const
{
    // The cast is unchecked, so a derived driver that creates its own object must make it a
    // cContinuousController or a class derived from it.
    return static_cast<cContinuousController*>(mAudioObject);
}

const char* cContinuousControllerDriver::ObjectPath() const
{
    if (!mAudioObject) {
        QZ_ERROR("Audio object not created!");
        return nullptr;
    }
    return mAudioObject->GetObjectName();
}

void cContinuousControllerDriver::Link(const char* path, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (const char* self = ObjectPath())
        CreateAssignmentsUtility(path, parameter, self, M_CONTINUOUS_CONTROLLER_VALUE, bidirectional, remove, 1);
}

void cContinuousControllerDriver::ReverseLink(const char* path, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (const char* self = ObjectPath())
        CreateAssignmentsUtility(self, M_CONTINUOUS_CONTROLLER_VALUE, path, parameter, bidirectional, remove, 1);
}

void cContinuousControllerDriver::LinkRange(const char* path, UWORD parameter, UBYTE remove)
{
    // Range links run one way only: the bidirectional argument is fixed at false.
    if (const char* self = ObjectPath())
        CreateAssignmentsUtility(path, parameter, self, M_CONTINUOUS_CONTROLLER_RANGE, false, remove, 1);
}

void cContinuousControllerDriver::ReverseLinkRange(const char* path, UWORD parameter, UBYTE remove)
{
    if (const char* self = ObjectPath())
        CreateAssignmentsUtility(self, M_CONTINUOUS_CONTROLLER_RANGE, path, parameter, false, remove, 1);
}

void cContinuousControllerDriver::PostContinuousControllerValue(UWORD value)
{
    if (cContinuousController* controller = GetController())
        controller->PostContinuousControllerValue(value);
    else
        QZ_ERROR("Audio object not created!");
}

void cContinuousControllerDriver::PostContinuousControllerRangeAndValue(UWORD lowerLimit, UWORD upperLimit,
                                                                       UWORD value)
{
    if (cContinuousController* controller = GetController())
        controller->PostContinuousControllerRangeAndValue(lowerLimit, upperLimit, value);
    else
        QZ_ERROR("Audio object not created!");
}
