#pragma once
// "Processing Ordering Archiver Restorer": each input channel's PEQ and
// compressor order, "ProcessingOrdering/InputProcessingOrdering.dat".
#include "KRX/Surface/Core/ShowManagement/InputFlagArchiverRestorer.h"

#include <QString>

class cProcessingOrderingArchiverRestorer : public cInputFlagArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Processing Ordering Archiver Restorer";

    explicit cProcessingOrderingArchiverRestorer(const QString& rackPrefix);
};
