#pragma once
// The mix rack's signal generator: "SignalGenerator/SignalGenerator.dat", the
// "Signal Generator Manager" record byte for byte, then its 64 mix-bus
// assignment flags, which the mix-rack discovery object holds.
#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

class cSignalGeneratorArchiverRestorer : public cStatusRecordArchiverRestorer
{
public:
    static constexpr int kAssignFlags = 64;

    explicit cSignalGeneratorArchiverRestorer(const char* rackPrefix);

protected:
    QByteArray ExtraLines() const override;
    void RecordRestored(QTextStream& stream) override;
};
