#pragma once
// Polls the mix FPGA's temperature and supply sensors, one at a time: set the
// sensor's address, then read its value.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

enum eSensorType {
    eSensorVoltage = 0,
    eSensorTemperature = 1,
};

class cMixFPGASensorsDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kKickPeriod = 250;
    static constexpr UBYTE kSensorCount = 9;

    struct sSensor {
        UBYTE mAddress;
        eSensorType mType;
        const char* mName;
    };
    static const sSensor kSensors[kSensorCount];

    explicit cMixFPGASensorsDriver(cUSBManager* manager);
    ~cMixFPGASensorsDriver() override;

    bool USBSetup() override { return false; }
    void USBReturn() override;

    bool SetSensorAddress();
    bool ReadSensorValue();
    static float ConvertRawSensorValue(float raw, eSensorType type);

    UBYTE GetSensorIndex() const { return mSensorIndex; }
    UBYTE GetStep() const { return mStep; }

private:
    UBYTE mSensorIndex;
    UBYTE mSensorCount;
    UBYTE mStep;
};
