#pragma once
// Receives the raw RTA metering message that the metering repeater forwards
// once per metering tick and splits it into a left and a right sonogram frame
// for the widgets, which get them through queued signals.
#include "KRX/KRXQtGUIComponents/SonogramData.h"
#include "QZNet/Core/NetObject.h"

#include <QObject>

class cSonogramMeteringNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kRTAMethod = 4096;
    static constexpr UWORD kRepeaterRTAParameter = 19;
    // 31 left levels, then 31 right levels, two bytes each.
    static constexpr UWORD kRTAMessageLength = 124;

    explicit cSonogramMeteringNetObject(const char* name);
    ~cSonogramMeteringNetObject() override;

    void CreateAssignment(const char* source);
    void EntrypointMessage(cQZNetMessage& message) override;
    void DecodeRTAMeteringMessage(const cQZNetMessage& message);

signals:
    void SonogramDataLeft(sSonogramData LeftData);
    void SonogramDataRight(sSonogramData RightData);
};
