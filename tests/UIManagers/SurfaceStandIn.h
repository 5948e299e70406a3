#pragma once
// Probes under the names of the surface objects that the touch screen's
// managers link to: the three bank switchers, the "Bank Switcher Manager"
// and the home switch. Each answers current-value requests with what the
// test sets.
#include "support/ProbeNetObject.h"

#include <memory>
#include <string>
#include <vector>

struct sSurfaceStandIn {
    explicit sSurfaceStandIn(const std::string& prefix = "")
        : mLeft(std::make_unique<cProbeNetObject>((prefix + "Channel Left Bank Switcher").c_str(), kSwitcherParameters)),
          mMiddle(
              std::make_unique<cProbeNetObject>((prefix + "Channel Middle Bank Switcher").c_str(), kSwitcherParameters)),
          mRight(
              std::make_unique<cProbeNetObject>((prefix + "Channel Right Bank Switcher").c_str(), kSwitcherParameters)),
          mManager(std::make_unique<cProbeNetObject>((prefix + "Bank Switcher Manager").c_str(), 24)),
          mHome(std::make_unique<cProbeNetObject>((prefix + "Control Surface Home Switch").c_str(), 1))
    {
    }
    // The values a surface of these bank sizes (0: no such bank) holds at
    // start: empty strip tables, layer 0, nothing deselected or linked.
    void Preset(const std::vector<int>& strips)
    {
        for (int bank = 0; bank < 3; ++bank) {
            const std::vector<UBYTE> table(size_t(strips[size_t(bank)] * 12), 0);
            Switcher(bank)->SetParameter(0x1001, table, false);
            Switcher(bank)->SetParameter(0x15B0, table, false);
            Switcher(bank)->SetParameter(0x1004, {0}, false);
            Switcher(bank)->SetParameter(0x1005, {0}, false);
        }
        mManager->SetParameter(0x1005, {0, 0, 0}, false);
        mManager->SetParameter(0x1006, {0, 0, 0}, false);
        mManager->SetParameter(0x1012, {0, 0, 0}, false);
        mManager->SetParameter(0x1013, {0}, false);
        mManager->SetParameter(0x1014, {0, 3, 0}, false);
        mManager->SetParameter(0x1015, {0}, false);
    }
    cProbeNetObject* Switcher(int bank) const { return bank == 0 ? mLeft.get() : bank == 1 ? mMiddle.get() : mRight.get(); }

    // Up to the notification pair on 0x15B1 and 0x15B2, past the visible table.
    static constexpr UWORD kSwitcherParameters = 0x5B3;
    std::unique_ptr<cProbeNetObject> mLeft, mMiddle, mRight, mManager, mHome;
};
