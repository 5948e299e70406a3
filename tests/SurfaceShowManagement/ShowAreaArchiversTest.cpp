// The areas after the configurations, in the order a recall restores them.
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneSafesArchiverRestorers.h"
#include "KRX/Surface/Core/ShowManagement/ShowAreaArchivers.h"
#include "KRX/Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SurfaceFileArchiverRestorers.h"
#include "KRX/Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"

#include <typeindex>

namespace {

// The fixture holds the list under test as a member, so the test body fills it and the teardown
// hook can empty it.
class ShowAreaArchiversTest : public cQZNetTest
{
protected:
    // Empties the list when this hook runs, instead of leaving its entries until the fixture's own
    // members are destroyed.
    void DestroyObjects() override { mList.clear(); }
    tShowArchiverList mList;
};

// Checks the list in two passes: first the concrete type at each index, then the seek paths of
// chosen entries, because two types occur twice and type alone cannot tell those entries apart.
TEST_F(ShowAreaArchiversTest, TheAreasStandInRestoreOrder)
{
    // None of the areas' objects exist here: their finds and links fail.
    for (const char* text : {"Can't find =", "mSourcePath =", "SourceParam:", "M_REPLY_FAIL"})
        AllowError(text);
    // The prefix carries its own trailing space, which the expected paths below rely on: "Rack "
    // followed by "Mix Type PEQ Attributes".
    mList = ShowAreaArchivers::Create("Rack ", nullptr);
    // Position matters here: indices 6 and 7 share one type, as do 19 and 20. An area inserted
    // earlier shifts the fixed indices used in the path checks, so both must change together.
    const std::vector<std::type_index> expected = {
        typeid(cLibraryArchiverRestorer),           typeid(cCustomMeteringArchiverRestorer),
        typeid(cQuickNameArchiverRestorer),         typeid(cPreferencesArchiverRestorer),
        typeid(cSignalGeneratorArchiverRestorer),   typeid(cTalkbackArchiverRestorer),
        typeid(cPEQAttributesArchiverRestorer),     typeid(cPEQAttributesArchiverRestorer),
        typeid(cAudioClockSourceArchiverRestorer),  typeid(cWordClockOutArchiverRestorer),
        typeid(cSurfaceAESSampleRateArchiverRestorer), typeid(cMIDISettingsArchiverRestorer),
        typeid(cStageBoxSceneSafesArchiverRestorer), typeid(cSurfaceSceneSafesArchiverRestorer),
        typeid(cBankSwitcherManagerArchiverRestorer), typeid(cPAFLSettingsArchiverRestorer),
        typeid(cPreAmpOptionArchiverRestorer),      typeid(cProcessingOrderingArchiverRestorer),
        typeid(cMeteringRepeaterArchiverRestorer),  typeid(cIPCtlrArchiverRestorer),
        typeid(cIPCtlrArchiverRestorer),
    };
    // A fatal check, since the loop and the fixed indices up to 20 would read past the end of a
    // shorter list.
    ASSERT_EQ(mList.size(), expected.size());
    // Dereferencing makes typeid report the object's dynamic type, so a subclass of the expected
    // archiver would not match. The index is printed to locate a misplaced entry.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::type_index(typeid(*mList[i])), expected[i]) << i;
    // The rack's objects are sought under the rack's prefix, the surface's under their bare names.
    EXPECT_STREQ(dynamic_cast<cSeekObject&>(*mList[6]).GetSeekPath(), "Rack Input Type PEQ Attributes");
    EXPECT_STREQ(dynamic_cast<cSeekObject&>(*mList[7]).GetSeekPath(), "Rack Mix Type PEQ Attributes");
    EXPECT_STREQ(dynamic_cast<cSeekObject&>(*mList[10]).GetSeekPath(), "Surface AES Sample Rate");
    // Swapping entries 19 and 20 would pass the type loop; only these two paths catch it. The
    // reference cast throws std::bad_cast if an entry is no cSeekObject.
    EXPECT_STREQ(dynamic_cast<cSeekObject&>(*mList[19]).GetSeekPath(), "Surface IP Ctlr Manager Holder");
    EXPECT_STREQ(dynamic_cast<cSeekObject&>(*mList[20]).GetSeekPath(), "Rack StageBox IP Ctlr Manager Holder");
}

} // namespace
