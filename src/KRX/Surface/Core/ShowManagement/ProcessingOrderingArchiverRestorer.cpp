/*
 * Links one flag per input channel, each to parameter 4096 of that channel's own select object.
 * Channel names count from 1 and flags from 0, so channel 01 feeds kFirstParameter.
 */
#include "KRX/Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"

cProcessingOrderingArchiverRestorer::cProcessingOrderingArchiverRestorer(const QString& rackPrefix)
    : cInputFlagArchiverRestorer(kObjectName, "ProcessingOrdering", "InputProcessingOrdering.dat",
                                 "Invalid Processing Ordering Version")
{
    for (int channel = 1; channel <= kInputs; ++channel)
        QueueLink(rackPrefix + QString::asprintf("Processing Ordering Select, Input Channel %02d", channel), 4096,
                  static_cast<UWORD>(kFirstParameter + channel - 1));
}
