/*
 * Adds 64 mix-bus flags after the record that the shared record archiver stores and recalls.
 * RecordRestored has to read them in the order ExtraLines writes them, since the lines carry no
 * bus number.
 */
#include "KRX/Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"

#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

#include <QTextStream>

cSignalGeneratorArchiverRestorer::cSignalGeneratorArchiverRestorer(const char* rackPrefix)
    : cStatusRecordArchiverRestorer("Signal Generator Archiver Restorer", "cSignalGeneratorArchiverRestorer",
                                    QString::fromLocal8Bit(rackPrefix) + "Signal Generator Manager",
                                    "SignalGenerator", "SignalGenerator.dat")
{
    mOpenFailureText = "Unable to open file %s";
}

QByteArray cSignalGeneratorArchiverRestorer::ExtraLines() const
{
    const cStageBoxDiscoveryObjectBase* discovery = RackDiscovery("signal generator assignments stored as off");
    // Without a discovery object all 64 lines are still written, as "false", so the file keeps its
    // length.
    QByteArray lines;
    for (int i = 0; i < kAssignFlags; ++i)
        lines += (discovery && discovery->GetSigGenAssign(i)) ? "true\n" : "false\n";
    return lines;
}

void cSignalGeneratorArchiverRestorer::RecordRestored(QTextStream& stream)
{
    // Only a line that reads exactly "true" sets a flag.
    cStageBoxDiscoveryObjectBase* discovery = RackDiscovery("signal generator assignments not recalled");
    if (!discovery)
        return;
    // A missing line is an unassigned bus.
    for (int i = 0; i < kAssignFlags; ++i)
        discovery->SetSigGenAssign(static_cast<UBYTE>(i), stream.readLine() == QLatin1String("true"));
}
