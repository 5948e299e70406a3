#pragma once
// The surface's AES sample rate and input converters:
// "SurfaceAESSampleRate/SurfaceAESSampleRate.dat", the "Surface AES Sample
// Rate" record byte for byte. The object is found once it exists.
#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

class cSurfaceAESSampleRateArchiverRestorer : public cStatusRecordArchiverRestorer
{
public:
    cSurfaceAESSampleRateArchiverRestorer();
};
