/*
 * Gives each meter of a stereo container its own display driver and keeps the network link of each
 * side. Links are made per side or for both at once, and the stored path and parameter later serve
 * to remove them. A change between mono and stereo drops them unless the last Link call asked to
 * keep them. The drivers go when the container announces its deletion or with the wrapper,
 * whichever comes first.
 */
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"

#include <cstdio>

namespace {
// 1.5 dB per value.
constexpr GAIN kStereoMeterDecay = -384;
} // namespace

cStereoReadyMeterDriverWrapper::cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* container,
                                                               const char* name)
    : QObject(container), mContainer(container), mStereo(container->IsStereo())
{
    char left[128];
    char right[128];
    // No separator is added: the name "Main " gives "Main L-M Ch" and "Main R Ch". A null name
    // leaves just the suffix, and snprintf cuts the result to 127 characters.
    std::snprintf(left, sizeof left, "%s%s", name ? name : "", "L-M Ch");
    std::snprintf(right, sizeof right, "%s%s", name ? name : "", "R Ch");
    {
        cSyscallPollLocker lock;
        mLeftDriver =
            new cMeterWidgetDisplayDriver(container->GetFirstMeter(), left, PLUS_INFINITY, kStereoMeterDecay, false, 0);
        mRightDriver = new cMeterWidgetDisplayDriver(container->GetSecondMeter(), right, PLUS_INFINITY,
                                                     kStereoMeterDecay, false, 0);
    }
    // Direct, so the drivers are gone before the signal returns and the container goes on to
    // destroy the meters they were given.
    connect(container, &cStereoReadyMeterContainer::AboutToBeDeleted, this,
            &cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted, Qt::DirectConnection);
}

cStereoReadyMeterDriverWrapper::~cStereoReadyMeterDriverWrapper()
{
    DeleteDrivers();
}

void cStereoReadyMeterDriverWrapper::LinkLeft(const char* path, UWORD parameter, UBYTE remove)
{
    cMeterWidget* meter = mContainer->GetFirstMeter();
    if (!meter->IsSetupDone()) {
        QZ_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    LinkMeterWidget(meter, mLeftDriver, mLeftLink, path, parameter, remove);
}

void cStereoReadyMeterDriverWrapper::LinkRight(const char* path, UWORD parameter, UBYTE remove)
{
    cMeterWidget* meter = mContainer->GetSecondMeter();
    if (!meter->IsSetupDone()) {
        QZ_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    LinkMeterWidget(meter, mRightDriver, mRightLink, path, parameter, remove);
}

void cStereoReadyMeterDriverWrapper::Link(const char* path, UWORD leftParameter, UWORD rightParameter, UBYTE remove,
                                          bool keepOnStereoChange)
{
    // With remove 0 the old links of both sides go first, even when rightParameter is 0 and the
    // right meter gets no new one. Other values of remove leave the side they don't name alone.
    if (remove == 0)
        UnlinkMeters();
    mKeepLinksOnStereoChange = keepOnStereoChange;
    LinkLeft(path, leftParameter, remove);
    if (rightParameter != 0)
        LinkRight(path, rightParameter, remove);
}

void cStereoReadyMeterDriverWrapper::UnlinkMeters()
{
    if (mLeftLink.mLinked) {
        // A copy, because LinkLeft hands mLeftLink itself to LinkMeterWidget together with this
        // path and parameter.
        const sMeterLink old = mLeftLink;
        LinkLeft(old.mPath, old.mParameter, 0xFF);
    }
    if (mRightLink.mLinked) {
        const sMeterLink old = mRightLink;
        LinkRight(old.mPath, old.mParameter, 0xFF);
    }
}

void cStereoReadyMeterDriverWrapper::SetStereo(bool stereo)
{
    if (mStereo == stereo)
        return;
    mStereo = stereo;
    if (!mKeepLinksOnStereoChange)
        UnlinkMeters();
    mContainer->SetStereo(stereo);
}

const char* cStereoReadyMeterDriverWrapper::GetLeftAudioObjectName() const
{
    return mLeftDriver && mLeftDriver->GetNetObject() ? mLeftDriver->GetNetObject()->GetObjectName() : "";
}

void cStereoReadyMeterDriverWrapper::DeleteDrivers()
{
    // The pointers are nulled below, so the destructor's call after the container's signal returns
    // here without taking the lock.
    if (!mLeftDriver && !mRightDriver)
        return;
    cSyscallPollLocker lock;
    delete mLeftDriver;
    delete mRightDriver;
    mLeftDriver = nullptr;
    mRightDriver = nullptr;
}

void cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    DeleteDrivers();
}
