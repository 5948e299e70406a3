#pragma once
// "PreAmp Option Archiver Restorer": whether each input's preamp trim is
// controlled from the surface, "PreAmpOption/PreAmpOption.dat".
#include "KRX/Surface/Core/ShowManagement/InputFlagArchiverRestorer.h"

#include <QString>

class cPreAmpOptionArchiverRestorer : public cInputFlagArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "PreAmp Option Archiver Restorer";

    explicit cPreAmpOptionArchiverRestorer(const QString& rackPrefix);
};
