/*
 * Receives RTA messages and turns them into calls that a subclass overrides to draw. The driver
 * checks and decodes a message, and the base class tracks the peak band and whether it may be
 * shown, passing on changes as a hide of the old band and a show of the new one.
 */
#include "KRX/KRXQtGUIComponents/RTAWidgetBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>
#include <cstdio>

// Covers subclasses that have not deleted the driver themselves; one that has must leave the
// pointer null.
cRTAWidgetBase::~cRTAWidgetBase()
{
    if (!mDriver)
        return;
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cRTAWidgetBase::CreateDriver(QString name, UBYTE bands)
{
    char driverName[128];
    snprintf(driverName, sizeof(driverName), "%s RTA Widget Driver", name.toLocal8Bit().constData());
    cSyscallPollLocker lock;
    mDriver = new cRTAWidgetDriver(driverName, bands, this);
}

void cRTAWidgetBase::NewMeterValue(UBYTE, GAIN)
{
    QZ_ERROR("cRTAWidgetBase::NewMeterValue() not implemented! Override in subclass");
}

void cRTAWidgetBase::ShowPeakBand(UBYTE)
{
    QZ_ERROR("cRTAWidgetBase::ShowPeakBand() not implemented! Override in subclass");
}

void cRTAWidgetBase::HidePeakBand(UBYTE)
{
    QZ_ERROR("cRTAWidgetBase::HidePeakBand() not implemented! Override in subclass");
}

void cRTAWidgetBase::SetPeakBandIsVisible(bool visible)
{
    if (visible == IsPeakBandVisible())
        return;
    mPeakBandVisible.store(visible, std::memory_order_relaxed);
    const UBYTE band = GetPeakBand();
    if (band == kNoPeakBand)
        return;
    if (visible) {
        ShowPeakBand(band);
    } else {
        // Hide comes before forgetting the band, because an override may consult GetPeakBand and
        // do nothing once it reads kNoPeakBand.
        HidePeakBand(band);
        mPeakBand.store(kNoPeakBand, std::memory_order_relaxed);
    }
}

void cRTAWidgetBase::NewPeakBand(UBYTE band)
{
    // While hidden a new peak band is not remembered: the next one after the
    // setting turns on is the first to be marked.
    const UBYTE old = GetPeakBand();
    if (band == old || !IsPeakBandVisible())
        return;
    // For the first peak, old is kNoPeakBand, so overrides must accept that value. Going from 5 to
    // 7 hides 5, stores 7 and shows 7.
    HidePeakBand(old);
    mPeakBand.store(band, std::memory_order_relaxed);
    ShowPeakBand(band);
}

// The three extra parameters are the block, the peak band and its visibility.
cRTAWidgetDriver::cRTAWidgetDriver(const char* name, UBYTE bands, cRTAWidgetBase* widget)
    : cNetObject(name, UWORD(bands + 3), false, false), mNumberOfBands(bands), mWidget(widget)
{
}

cRTAWidgetDriver::~cRTAWidgetDriver()
{
    Unregister();
}

void cRTAWidgetDriver::NewBlock(const cQZNetMessage& message)
{
    // Levels take two bytes per band and the peak sits at a fixed offset, so the larger need
    // decides: 31 bands require at least 62 bytes.
    const UWORD needed = UWORD(std::max(kBlockPeakOffset + 1, 2 * int(mNumberOfBands)));
    if (!message.RequireLength(needed, GetObjectName()))
        return;
    for (UBYTE band = 0; band < mNumberOfBands; ++band)
        mWidget->NewMeterValue(band, message.GetDataBufferSWORD(2 * band));
    mWidget->NewPeakBand(message.GetDataBufferUBYTE(kBlockPeakOffset));
}

void cRTAWidgetDriver::EntrypointMessage(cQZNetMessage& message)
{
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    // Parameters outside this driver's range are left to cNetObject.
    if (parameter < 0 || parameter >= mNumberOfBands + kFirstBandParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (parameter) {
    case kBlockParameter: NewBlock(message); break;
    case kPeakBandParameter:
        if (message.RequireLength(1, GetObjectName()))
            mWidget->NewPeakBand(message.GetDataBufferUBYTE(0));
        break;
    case kPeakBandVisibleParameter:
        if (message.RequireLength(1, GetObjectName()))
            mWidget->SetPeakBandIsVisible(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    // The range test above leaves just the band parameters here, so the subtraction yields a valid
    // band.
    default:
        if (message.RequireLength(2, GetObjectName()))
            mWidget->NewMeterValue(UBYTE(parameter - kFirstBandParameter), message.GetDataBufferSWORD(0));
        break;
    }
}
