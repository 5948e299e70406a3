#pragma once
// "Talkback Archiver Restorer": "Talkback/Talkback.dat", text, one value per
// line: the version (0 and 1 read), the talkback assignment of mix buses 1
// to 64 (held by the mix-rack discovery object), the latching of the
// talkback key ("Talkback Settings"), the PAFL dim on talkback (the rack's
// "Monitor Mixer") and the talkback trim (its "Talkback Digital Attenuator").
// The archiver also relays a change of any of the three to the others.
#include "KRX/Surface/Core/ShowManagement/LinkedParameterArchiverRestorer.h"

class cTalkbackArchiverRestorer : public cLinkedParameterArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Talkback Archiver Restorer";
    static constexpr UBYTE kFileVersion = 1;
    static constexpr int kMixBuses = 64;
    enum eParameter : UWORD { P_LATCHING = 4096, P_DIM_PAFL = 4097, P_TRIM = 4098 };

    explicit cTalkbackArchiverRestorer(const QString& rackPrefix);

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cQZNetMessage& message) override;

    bool GetLatching() const { return mLatching; }
    bool GetDimPAFL() const { return mDimPAFL; }
    UWORD GetTrim() const { return mTrim; }

private:
    bool mLatching;
    bool mDimPAFL;
    UWORD mTrim;
};
