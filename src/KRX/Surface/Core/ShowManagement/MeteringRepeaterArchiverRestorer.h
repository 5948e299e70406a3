#pragma once
// The surface's metering ballistics: "MeteringRepeater/MeteringRepeater.dat".
// Line 2 holds the record's typed fields (version, attack, release, peak
// hold) rather than its bytes; a show without the file sets the defaults.
#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

class cMeteringRepeaterArchiverRestorer : public cStatusRecordArchiverRestorer
{
public:
    static constexpr UWORD M_LOAD_DEFAULTS = 12;
    static constexpr int kRecordLength = 7;

    cMeteringRepeaterArchiverRestorer();

protected:
    QByteArray RecordLine(const UBYTE* data, UWORD length) const override;
    bool RecordFromLine(const QStringList& parts, QByteArray& record) const override;
    void FileMissing() override { SendToObject(M_LOAD_DEFAULTS); }
};
