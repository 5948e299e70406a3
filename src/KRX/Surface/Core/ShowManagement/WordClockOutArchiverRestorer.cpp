/*
 * Supplies only names, with the rack prefix before the object path; the base class stores and
 * recalls the record.
 */
#include "KRX/Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"

cWordClockOutArchiverRestorer::cWordClockOutArchiverRestorer(const char* rackPrefix)
    : cStatusRecordArchiverRestorer("Word Clock Out Archiver Restorer", "cWordClockOutArchiverRestorer",
                                    QString::fromLocal8Bit(rackPrefix) + "Word Clock Out", "WordClockOut",
                                    "WordClockOut.dat")
{
}
