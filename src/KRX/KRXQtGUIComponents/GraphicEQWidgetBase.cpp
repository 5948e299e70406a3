/*
 * Carries graphic EQ state from net messages to a display widget. The widget makes its driver
 * through CreateDriver; the driver decodes parameters counted from PARAMETER_BASE and calls the
 * widget's virtuals, and passes what it doesn't know to cNetObject. Creation and deletion happen
 * under the poll lock, because the messages arrive on the syscall thread. A second, abstract
 * driver receives the GEQ type, and static lookups turn a type into a fader style name.
 */
#include "KRX/KRXQtGUIComponents/GraphicEQWidgetBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FaderStyleNames.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>

std::atomic<cGraphicEQWidgetDriver::tChannelReselect> cGraphicEQWidgetDriver::sChannelReselect{nullptr};

cGraphicEQWidgetBase::~cGraphicEQWidgetBase()
{
    if (mDriver) {
        cSyscallPollLocker lock;
        delete mDriver;
        mDriver = nullptr;
    }
}

// Call once per widget, from the subclass: the driver's constructor calls back the pure virtual
// SetName, so the class that overrides it must already be under construction.
void cGraphicEQWidgetBase::CreateDriver(const char* name, UBYTE bands)
{
    cSyscallPollLocker lock;
    mDriver = new cGraphicEQWidgetDriver(name, bands, this);
}

void cGraphicEQWidgetBase::SetBypassed(bool)
{
    QZ_ERROR("cGraphicEQWidgetBase::SetBypassed() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::SetGraphData(int, SLONG, SLONG, SLONG, SLONG, SLONG)
{
    QZ_ERROR("cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::RequestInvalidateGraph()
{
    QZ_ERROR("cGraphicEQWidgetBase::RequestGraphRedraw() not implemented! Override in subclass");
}

void cGraphicEQWidgetDriver::SetChannelReselect(tChannelReselect reselect)
{
    // Pairs with the acquire load in EntrypointMessage on the syscall thread; storing null turns
    // the reselect off.
    sChannelReselect.store(reselect, std::memory_order_release);
}

// Above 32 bands the parameter count grows with the bands: 40 give 40 * 4 + 7 = 167.
// mNumberOfBands keeps the number passed in, without the reserve.
cGraphicEQWidgetDriver::cGraphicEQWidgetDriver(const char* name, UBYTE bands, cGraphicEQWidgetBase* widget)
    : cNetObject(name, UWORD(std::max<int>(bands, kReservedBands) * 4 + 7), false, false), mWidget(widget),
      mNumberOfBands(bands)
{
    mWidget->SetName(name);
}

cGraphicEQWidgetDriver::~cGraphicEQWidgetDriver() { Unregister(); }

void cGraphicEQWidgetDriver::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod < PARAMETER_BASE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (message.mMethod - PARAMETER_BASE) {
    case kBypassParameter:
        if (message.RequireLength(1, GetObjectName()))
            mWidget->SetBypassed(message.GetDataBufferUBYTE(0) != 0);
        break;
    case kFlatParameter: QZ_ERROR("Graphic EQ Widget M_GEQ_FLAT_SWITCH NOT IMPLEMENTED"); break;
    case kGraphicSetParameter: QZ_ERROR("Graphic EQ Widget M_GEQ_GRAPHIC_SET NOT IMPLEMENTED"); break;
    // One band byte and five four-byte values make 1 + 5 * 4 = 21 bytes, so the reads start at 1,
    // 5, 9, 13 and 17.
    case kGraphDataParameter:
        if (message.RequireLength(kGraphDataLength, GetObjectName()))
            mWidget->SetGraphData(message.GetDataBufferUBYTE(0), message.GetDataBufferSLONG(1),
                                  message.GetDataBufferSLONG(5), message.GetDataBufferSLONG(9),
                                  message.GetDataBufferSLONG(13), message.GetDataBufferSLONG(17));
        break;
    case kInvalidateParameter:
        if (mFirstInvalidate) {
            // Cleared before the call, and even with no callback installed, so a driver asks for a
            // reselect at most once.
            mFirstInvalidate = false;
            if (tChannelReselect reselect = sChannelReselect.load(std::memory_order_acquire))
                reselect();
        }
        mWidget->RequestInvalidateGraph();
        break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

namespace {
QString GEQStyleOf(eGEQType type, const QString (&styles)[4])
{
    // The enum value is the index into styles, so a type out of range would read outside the four
    // entries; it is logged and gets the constant Q style.
    if (type < eGEQConstantQ || type > eGEQHybrid) {
        QZ_ERROR("UnhandledGEQType");
        return styles[eGEQConstantQ];
    }
    return styles[type];
}
} // namespace

QString cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType type)
{
    static const QString kStyles[4] = {BACK_IN_BLACK_FADER, BRUSHED_ALU_FADER, MINORITY_REPORT_FADER,
                                       BAD_SCIENCE_FADER};
    return GEQStyleOf(type, kStyles);
}

QString cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(eGEQType type)
{
    static const QString kStyles[4] = {BACK_IN_BLACK_EDITOR_FADER, BRUSHED_ALU_EDITOR_FADER,
                                       MINORITY_REPORT_EDITOR_FADER, BAD_SCIENCE_EDITOR_FADER};
    return GEQStyleOf(type, kStyles);
}

QString cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType type)
{
    static const QString kStyles[4] = {BACK_IN_BLACK_OVERVIEW_FADER, BRUSHED_ALU_OVERVIEW_FADER,
                                       MINORITY_REPORT_OVERVIEW_FADER, BAD_SCIENCE_OVERVIEW_FADER};
    return GEQStyleOf(type, kStyles);
}

cGraphicEQTypeDriver::cGraphicEQTypeDriver(const char* name) : cNetObject(name, 1, false, false) {}

cGraphicEQTypeDriver::~cGraphicEQTypeDriver() { Unregister(); }

void cGraphicEQTypeDriver::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kTypeMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // NewGEQType gets the byte as sent, so an override must allow for values outside the known
    // types; the style lookups do.
    if (message.RequireLength(1, GetObjectName()))
        NewGEQType(eGEQType(message.GetDataBufferUBYTE(0)));
}
