/*
 * Steps through a table of nine sensors, two USBReturn calls for each: the first moves from step 0
 * to 1, the second selects the next sensor and goes back to 0. SetSensorAddress builds its frame
 * from the sensor selected at that moment.
 */
#include "KRX/StageBox/Core/MixFPGASensorsDriver.h"

#include "Common/Qt/DebugTrace.h"

#include <cerrno>
#include <cstring>

// mSensorIndex indexes this table, so its order is the order of the round.
const cMixFPGASensorsDriver::sSensor cMixFPGASensorsDriver::kSensors[kSensorCount] = {
    {0, eSensorTemperature, "Core Temperature (C)"}, {32, eSensorTemperature, "Core Temp Max (C)"},
    {36, eSensorTemperature, "Core Temp Min (C)"},   {1, eSensorVoltage, "Core Voltage (V)"},
    {33, eSensorVoltage, "Core Voltage Max (V)"},    {37, eSensorVoltage, "Core Voltage Min (V)"},
    {2, eSensorVoltage, "VCCAux (V)"},               {34, eSensorVoltage, "VCCAux Max (V)"},
    {38, eSensorVoltage, "VCCAux Min (V)"},
};

cMixFPGASensorsDriver::cMixFPGASensorsDriver(cUSBManager* manager)
    : cUSBDriverBase(manager), mSensorIndex(0), mSensorCount(kSensorCount), mStep(0)
{
    AddDriver(kDriverId, kKickPeriod);
}

cMixFPGASensorsDriver::~cMixFPGASensorsDriver()
{
    RemoveDriver();
}

void cMixFPGASensorsDriver::USBReturn()
{
    if (mStep == 0) {
        mStep = 1;
    } else {
        // Index 8 wraps to 0, so a full round takes 18 calls.
        mSensorIndex = UBYTE((mSensorIndex + 1) % mSensorCount);
        mStep = 0;
    }
}

bool cMixFPGASensorsDriver::SetSensorAddress()
{
    const UBYTE frame[15] = {0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F,
                             0x01, 0x00, 0xC1, 0x00, 0x00, 0x02, kSensors[mSensorIndex].mAddress};
    // A failure is logged with the system's error text, but true is still returned.
    if (!WriteFrame(kDriverId, frame, sizeof(frame)))
        QZ_ERROR("Error Tx File - %s", strerror(errno));
    return true;
}

bool cMixFPGASensorsDriver::ReadSensorValue()
{
    const UBYTE frame[21] = {0x00, 0x15, 0x02, 0x00, 0x00, 0x00, 0x0B, 0x5F, 0x00, 0x00, 0xC4,
                             0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    if (!WriteFrame(kDriverId, frame, sizeof(frame)))
        QZ_ERROR("Error Tx File - %s", strerror(errno));
    return true;
}

float cMixFPGASensorsDriver::ConvertRawSensorValue(float raw, eSensorType type)
{
    switch (type) {
    case eSensorTemperature:
        // A raw 2423 gives about 298.13 before the offset, so about 25 degrees Celsius.
        return raw * 0.12304077f - 273.15f;
    case eSensorVoltage:
        // The factor is 3/4096: a raw 2048 gives 1.5 V.
        return raw * 0.000732421875f;
    }
    // Reached only by a value that is neither of the two types.
    return 0.0f;
}
