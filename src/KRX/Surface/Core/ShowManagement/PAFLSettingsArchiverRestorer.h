#pragma once
// "PAFL Settings Archiver Restorer": the PAFL settings spread over the mix
// rack's DCA, main-to-PAFL gain, monitor mixer, PFL delay and talk-to-PAFL
// attenuator objects and the surface's bank switcher manager, mirrored
// through 162 linked parameters.
//
// "PAFLSettings/PAFLSettings.dat", text: line 1 the version (4 written,
// 0 to 4 read), line 2 every value followed by a comma, booleans "true" or
// "false", codes in decimal, in the order of the version's field table.
#include "KRX/Surface/Core/ShowManagement/LinkedParameterArchiverRestorer.h"

#include <vector>

class cPAFLSettingsArchiverRestorer : public cLinkedParameterArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "PAFL Settings Archiver Restorer";
    static constexpr UWORD kFirstParameter = 0x1000;
    static constexpr UWORD kNumberOfParameters = 162;
    static constexpr UBYTE kFileVersion = 4;
    static constexpr int kPAFLs = 10;
    static constexpr int kMains = 6;

    // Parameters of the mirror; n a PAFL 0 to 9, m a main mix 0 to 5.
    enum eParameter : UWORD {
        P_TALK_MUTE = 4096,       // + PAFL 0 or 1
        P_TALK_TRIM = 4098,       // + PAFL 0 or 1
        P_ADDITIVE = 4100,        // + n
        P_INPUT_AFL = 4110,       // + n
        P_OUTPUT_AFL = 4120,      // + n
        P_MIX_FOLLOWS_INPUT = 4130,
        P_SELECTION_FOLLOWS = 4131,
        P_MIX_FOLLOWS_MIX = 4132,
        P_PFL_TRIM = 4133,        // + PFL 0 or 1
        P_PFL_DELAY = 4135,       // + PFL 0 or 1
        P_MAIN_LEFT = 4137,       // + 10m + n
        P_MAIN_RIGHT = 4197,      // + 10m + n
        P_SELECTED_PAFL = 4257,
    };

    explicit cPAFLSettingsArchiverRestorer(const QString& rackPrefix);

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cQZNetMessage& message) override;

    UWORD GetValue(UWORD parameter) const { return mMirror[parameter - kFirstParameter]; }
    // The line-2 fields of a file version (0 for a field read and skipped);
    // empty for a version this archiver cannot read.
    static std::vector<UWORD> FieldLayout(UBYTE version);

private:
    enum eKind { eBool, eWord, eByte };
    static eKind KindOf(UWORD parameter);
    void CreateAssignments(const QString& rackPrefix);
    void Inform(UWORD parameter);

    UWORD mMirror[kNumberOfParameters];
};
