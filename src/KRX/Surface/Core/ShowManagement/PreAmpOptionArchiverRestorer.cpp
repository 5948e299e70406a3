/*
 * Links each input's flag to the preamp option manager under the same parameter number on both
 * ends; the base class receives the folder, file and error text.
 */
#include "KRX/Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"

cPreAmpOptionArchiverRestorer::cPreAmpOptionArchiverRestorer(const QString& rackPrefix)
    : cInputFlagArchiverRestorer(kObjectName, "PreAmpOption", "PreAmpOption.dat", "Invalid PreampOption Version")
{
    const QString manager = rackPrefix + "PreAmp Option Manager";
    for (int i = 0; i < kInputs; ++i)
        QueueLink(manager, static_cast<UWORD>(kFirstParameter + i), static_cast<UWORD>(kFirstParameter + i));
}
