/*
 * Unpacks one RTA message into a left and a right frame and emits both. CreateAssignment makes the
 * source's RTA parameter arrive here as kRTAMethod; other methods fall through to the base class.
 */
#include "KRX/KRXQtGUIComponents/SonogramMeteringNetObject.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"

cSonogramMeteringNetObject::cSonogramMeteringNetObject(const char* name) : QObject(nullptr), cNetObject(name, 1, false, false)
{
    // A queued connection can carry the frame only if its type is registered under this name.
    qRegisterMetaType<sSonogramData>("sSonogramData");
}

cSonogramMeteringNetObject::~cSonogramMeteringNetObject() { Unregister(); }

void cSonogramMeteringNetObject::CreateAssignment(const char* source)
{
    CreateAssignmentsUtility(source, UWORD(PARAMETER_BASE + kRepeaterRTAParameter), GetObjectName(), kRTAMethod,
                             false, 0, 0);
}

void cSonogramMeteringNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == kRTAMethod)
        DecodeRTAMeteringMessage(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cSonogramMeteringNetObject::DecodeRTAMeteringMessage(const cQZNetMessage& message)
{
    if (!message.RequireLength(kRTAMessageLength, GetObjectName()))
        return;
    sSonogramData left;
    sSonogramData right;
    for (int band = 0; band < sSonogramData::kBands; ++band) {
        // The left index counts entries, the right one bytes: left band 30 sits at byte 60, right
        // band 0 at byte 62, right band 30 at byte 122.
        left.mLevels[2 * band] = message.GetDataBufferSWORD(2 * band);
        right.mLevels[2 * band] = message.GetDataBufferSWORD(2 * (band + sSonogramData::kBands));
    }
    left.FillBetweenBands();
    right.FillBetweenBands();
    emit SonogramDataLeft(left);
    emit SonogramDataRight(right);
}
