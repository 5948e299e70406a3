/*
 * Offers four sample rates in a list box and ties the choice to one socket's digital output at a
 * time. Construction names the back end from a shared counter. After that, link and unlink move
 * the connection, and mLinked records whether there is one to undo.
 */
#include "KRX/TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <cstdio>
#include <memory>

int cDigitalOutputSRCListBoxBackend::mUId = 0;

namespace DigitalOutputSRCListBoxBackendLocal {

std::unique_ptr<char[]> OwnedName()
{
    // The caller's temporary keeps the buffer alive through the base constructor call, then frees
    // it.
    return std::unique_ptr<char[]>(cDigitalOutputSRCListBoxBackend::GetUniqueName("Digital Out SRC Rate Select %d"));
}

} // namespace DigitalOutputSRCListBoxBackendLocal

char* cDigitalOutputSRCListBoxBackend::GetUniqueName(const char* format)
{
    char* name = new char[64];
    std::snprintf(name, 64, format, mUId);
    ++mUId;
    return name;
}

QStringList cDigitalOutputSRCListBoxBackend::RateDescriptions()
{
    return {tr("96kHz"), tr("88.2kHz"), tr("48kHz"), tr("44.1kHz")};
}

// Paired by position with RateDescriptions, so both lists must change together: "48kHz" is third
// and stands for 1.
QList<UBYTE> cDigitalOutputSRCListBoxBackend::RateValues() { return {3, 2, 1, 0}; }

cDigitalOutputSRCListBoxBackend::cDigitalOutputSRCListBoxBackend(QObject* parent)
    : cQMLListBoxBackend(DigitalOutputSRCListBoxBackendLocal::OwnedName().get(), RateDescriptions(), RateValues(),
                         cUIManagerHolder::Instance()->GetExternalControllerManager(), parent)
{
}

cDigitalOutputSRCListBoxBackend::~cDigitalOutputSRCListBoxBackend() = default;

void cDigitalOutputSRCListBoxBackend::link(cSocket* socket)
{
    // The old link is undone through mSocket, so this must come before mSocket is overwritten.
    if (mLinked) {
        Link(mSocket->GetDigitalOutputName(), kRateParameter, 255, 1);
        mLinked = false;
    }
    mSocket = socket;
    if (!socket)
        return;
    Link(socket->GetDigitalOutputName(), kRateParameter, 0, 1);
    mLinked = true;
}

void cDigitalOutputSRCListBoxBackend::unlink()
{
    if (!mLinked)
        return;
    Link(mSocket->GetDigitalOutputName(), kRateParameter, 255, 1);
    mLinked = false;
}
