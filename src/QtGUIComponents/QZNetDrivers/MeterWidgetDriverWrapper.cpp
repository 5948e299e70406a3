/*
 * Carries meter values from a net object to a widget and manages the one link that feeds it. The
 * display driver passes levels on and copies changed ballistics steps to the net object under the
 * poll lock. The wrapper creates and deletes that driver, remembers the current link and removes
 * it before it makes another. After the widget announces its deletion the driver is gone and the
 * setters do nothing.
 */
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/CacheLineFetch.h"
#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// 1.5 dB per value.
constexpr GAIN kMeterWrapperDecay = -384;
} // namespace

cMeterWidgetDisplayDriver::cMeterWidgetDisplayDriver(cMeterDriverBase* target, const char* name, GAIN attack,
                                                     GAIN decay, bool peakHold, UBYTE holdTime)
    : cMeterDisplayDriverBase(name, attack, decay, peakHold, holdTime), mTarget(target)
{
    if (mTarget)
        mTarget->SetName(name);
    mMeterNet = GetMeterNet();
}

void cMeterWidgetDisplayDriver::NewMeterValueLog(GAIN level, GAIN peak)
{
    if (mTarget)
        mTarget->NewMeterValueLog(level, std::max(level, peak));
}

void cMeterWidgetDisplayDriver::FetchWhatALevelReads() const
{
    if (!mTarget)
        return;
    // The line of this driver and the one after are asked for already: a
    // target whose virtual table pointer lies in them is asked what it reads
    // without waiting for a line of its own; any other only for that line.
    const uintptr_t line = reinterpret_cast<uintptr_t>(this) & ~uintptr_t(63);
    const uintptr_t target = reinterpret_cast<uintptr_t>(mTarget);
    // The pointer must lie wholly within the 128 bytes, since a virtual call reads it first: with
    // the line at 0x1000, an 8-byte pointer passes from 0x1000 up to 0x1078.
    if (target >= line && target + sizeof(void*) <= line + 128)
        mTarget->FetchWhatALevelReads();
    else
        FetchCacheLine(mTarget);
}

void cMeterWidgetDisplayDriver::SetDisplayStateToggle(bool state)
{
    if (mTarget)
        mTarget->SetDisplayStateToggle(state);
}

void cMeterWidgetDisplayDriver::PushStepsToNetObject()
{
    if (!mMeterNet)
        return;
    // Held across all three calls, so that the poll doesn't see a new attack step beside an old
    // decay step.
    cSyscallPollLocker lock;
    mMeterNet->SetAttackStep(mAttackStep);
    mMeterNet->SetDecayStep(mDecayStep);
    mMeterNet->SetResetBallistics();
}

void cMeterWidgetDisplayDriver::SetAttackAndDecayStep(GAIN attack, GAIN decay)
{
    // A push restarts the ballistics, so unchanged steps must not cause one. Changing both steps
    // here costs one restart, not the two of separate calls.
    if (attack == mAttackStep && decay == mDecayStep)
        return;
    mAttackStep = attack;
    mDecayStep = decay;
    PushStepsToNetObject();
}

void cMeterWidgetDisplayDriver::SetAttackStep(GAIN attack)
{
    if (attack == mAttackStep)
        return;
    mAttackStep = attack;
    PushStepsToNetObject();
}

void cMeterWidgetDisplayDriver::SetDecayStep(GAIN decay)
{
    if (decay == mDecayStep)
        return;
    mDecayStep = decay;
    PushStepsToNetObject();
}

void cMeterWidgetDisplayDriver::ResetMeterBallistics()
{
    if (!mMeterNet)
        return;
    cSyscallPollLocker lock;
    mMeterNet->SetResetBallistics();
}

void sMeterLink::Store(const char* path, UWORD parameter)
{
    // strncpy fills a short path up with zeros but ends a path of 128 characters or more with
    // none, hence the terminator below. Longer paths are cut to 128.
    std::strncpy(mPath, path ? path : "", 128);
    mPath[128] = 0;
    mParameter = parameter;
    mLinked = true;
}

void sMeterLink::Clear()
{
    mPath[0] = 0;
    mParameter = 0;
    mLinked = false;
}

void LinkMeterWidget(cMeterWidgetBase* widget, cMeterWidgetDisplayDriver* driver, sMeterLink& link,
                     const char* sourcePath, UWORD sourceParameter, UBYTE remove)
{
    if (!driver || !driver->GetNetObject())
        return;
    // A removal makes this choice again, so the widget's answer must be the same as when the link
    // was made, or the removal names another parameter.
    const UWORD destination = widget->UseDisplayValueNoBallistics() ? M_METER_VALUE_NO_BALLISTICS : M_METER_VALUE;
    CreateAssignmentsUtility(sourcePath, sourceParameter, driver->GetNetObject()->GetObjectName(), destination, false,
                             remove, 0);
    if (remove) {
        link.Clear();
        driver->ResetMeterBallistics();
    } else {
        link.Store(sourcePath, sourceParameter);
    }
    // Set when the request is queued, not when the network has carried it out.
    widget->SetConnected(remove == 0);
}

cMeterWidgetDriverWrapper::cMeterWidgetDriverWrapper(cMeterWidgetBase* widget, const char* name)
    : QObject(widget), mWidget(widget)
{
    setObjectName(QString("cMeterWidgetDriverWrapper:") + QString::fromUtf8(name ? name : ""));
    {
        cSyscallPollLocker lock;
        mDriver = new cMeterWidgetDisplayDriver(widget, name, PLUS_INFINITY, kMeterWrapperDecay, false, 0);
    }
    // Runs within the widget's signal, so no level from this driver can reach the widget
    // afterwards.
    connect(widget, &cMeterWidgetBase::AboutToBeDeleted, this, &cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted,
            Qt::DirectConnection);
}

cMeterWidgetDriverWrapper::~cMeterWidgetDriverWrapper()
{
    MeterWidgetAboutToBeDeleted();
}

void cMeterWidgetDriverWrapper::Link(const char* sourcePath, UWORD sourceParameter, UBYTE remove)
{
    if (!mWidget->IsSetupDone()) {
        QZ_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    // A meter has one source at a time. The nested call passes 0xFF and so cannot come back into
    // this branch; it clears mLink, while the copy stays intact.
    if (remove == 0 && mLink.mLinked) {
        const sMeterLink old = mLink;
        Link(old.mPath, old.mParameter, 0xFF);
    }
    LinkMeterWidget(mWidget, mDriver, mLink, sourcePath, sourceParameter, remove);
}

void cMeterWidgetDriverWrapper::Unlink()
{
    if (!mLink.mLinked)
        return;
    const sMeterLink old = mLink;
    Link(old.mPath, old.mParameter, 0xFF);
}

const char* cMeterWidgetDriverWrapper::GetObjectName() const
{
    return mDriver && mDriver->GetNetObject() ? mDriver->GetNetObject()->GetObjectName() : "";
}

void cMeterWidgetDriverWrapper::SetAttackAndDecayStep(GAIN attack, GAIN decay)
{
    if (mDriver)
        mDriver->SetAttackAndDecayStep(attack, decay);
}

void cMeterWidgetDriverWrapper::SetAttackStep(GAIN attack)
{
    if (mDriver)
        mDriver->SetAttackStep(attack);
}

void cMeterWidgetDriverWrapper::SetDecayStep(GAIN decay)
{
    if (mDriver)
        mDriver->SetDecayStep(decay);
}

void cMeterWidgetDriverWrapper::ResetMeterBallistics()
{
    if (mDriver)
        mDriver->ResetMeterBallistics();
}

void cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    if (!mDriver)
        return;
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}
