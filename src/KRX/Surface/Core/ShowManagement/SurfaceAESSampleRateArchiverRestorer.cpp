/*
 * Only names the object, the folder and the file; the base class finds the object and stores and
 * recalls its record.
 */
#include "KRX/Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"

cSurfaceAESSampleRateArchiverRestorer::cSurfaceAESSampleRateArchiverRestorer()
    : cStatusRecordArchiverRestorer("Surface AES Sample Rate Archiver Restorer",
                                    "cSurfaceAESSampleRateArchiverRestorer", "Surface AES Sample Rate",
                                    "SurfaceAESSampleRate", "SurfaceAESSampleRate.dat")
{
}
