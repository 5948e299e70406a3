// "Never lose a show" on the surface: what a user sets on it (soft keys and
// rotaries, banks and layers, quick names, preferences) must read back the
// same after the editor stops and starts the surface again on its image. A
// seeded run of changes goes to the surface's own objects; every parameter is
// read the way a peer reads it before and after the restart and compared.
#include "SurfaceCore/SurfaceRootTestSupport.h"

#include "KRX/Surface/Core/Strips/BankSwitcher.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/SoftControls/SurfaceSoftControlsCreator.h"
#include "support/RestartSnapshot.h"

namespace {

class SurfaceRestartInvarianceTest : public cSurfaceRootTest
{
protected:
    void SetUp() override
    {
        cSurfaceRootTest::SetUp();
        mFactories.mSoftControls = &mCreator;
    }
    tRestartSnapshot Snapshot()
    {
        VerifyAndClearErrors();
        AllowError("");
        tRestartSnapshot snapshot = RestartSnapshot::ReadEveryParameter([this] { Pump(); });
        VerifyAndClearErrors();
        return snapshot;
    }

    cSurfaceSoftControlsCreator mCreator;
};

// The surface's objects that keep what the user sets in the surface's image
// or settings. The panel's keys, LEDs, faders and rotaries show the rack's
// state (the fixture's rack keeps nothing it is sent) and are left out.
const char* const kSurfaceUserStateOwners[] = {
    "Bank Switcher Manager",
    "Soft Rotaries Control Manager",
    "Preferences Manager",
    "Quick Name Manager",
    "LED Brightness",
    "MIDI Strip Name Colour Manager",
    "Custom Metering Manager Name",
    "Surface Analogue Input, Number ",
    "Surace Zero dB Input",
};

bool SurfaceRestartLeftOut(const sRestartParameterKey& key)
{
    // A fader bank keeps its strips' assignments on every layer and their
    // freezes; the current layer (0 at every start), the modes and what its
    // strips show live in memory.
    if (key.mObject.size() > 14 && key.mObject.compare(key.mObject.size() - 14, 14, " Bank Switcher") == 0)
        return key.mMethod != cBankSwitcher::M_ASSIGNMENTS && key.mMethod != cBankSwitcher::M_VISIBLE_ASSIGNMENTS &&
               (key.mMethod < cBankSwitcher::S_FROZEN || key.mMethod >= cBankSwitcher::S_FROZEN + cBankSwitcher::kMaximumStrips);
    bool owner = false;
    for (const char* name : kSurfaceUserStateOwners)
        owner = owner || key.mObject.rfind(name, 0) == 0;
    if (!owner)
        return true;
    // The selected channel, the mix target and the selected strip start
    // afresh at every start.
    if (key.mObject == "Bank Switcher Manager")
        return key.mMethod == cBankSwitcherManager::M_SELECTED_CHANNEL ||
               key.mMethod == cBankSwitcherManager::M_MIX_TARGET ||
               key.mMethod == cBankSwitcherManager::M_STRIP_SELECTED;
    return false;
}

TEST_F(SurfaceRestartInvarianceTest, ARestartChangesNoParameterTheUserSet)
{
    Start();
    std::mt19937 random(20270104);
    tRestartSnapshot now = Snapshot();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        AllowError("");
        tRestartSnapshot owned;
        for (const auto& entry : now)
            if (!SurfaceRestartLeftOut(entry.first))
                owned.insert(entry);
        RestartSnapshot::SendChanges(owned, 600, random, SurfaceRestartLeftOut, [this] { Pump(); });
        Tick(40);
        LinkAll(3000);
        const tRestartSnapshot before = Snapshot();
        Stop();
        Start();
        now = Snapshot();
        EXPECT_GT(before.size(), 1000u);
        RestartSnapshot::ExpectSame(before, now, SurfaceRestartLeftOut);
    }
}

} // namespace
