#pragma once
// The mix rack's word clock output: "WordClockOut/WordClockOut.dat", the
// "Word Clock Out" record byte for byte.
#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

class cWordClockOutArchiverRestorer : public cStatusRecordArchiverRestorer
{
public:
    explicit cWordClockOutArchiverRestorer(const char* rackPrefix);
};
