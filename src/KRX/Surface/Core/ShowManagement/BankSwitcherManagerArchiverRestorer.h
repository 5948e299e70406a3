#pragma once
// The surface's fader banks: "BankSwitcher/BankSwitcher.dat", the "Bank
// Switcher Manager" record byte for byte. After every recall that opened the
// file, even one of a bad version, the banks unfreeze their strips.
#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

class cBankSwitcherManagerArchiverRestorer : public cStatusRecordArchiverRestorer
{
public:
    static constexpr UWORD M_RESET_FREEZE_IN_LAYERS = 0x1007;

    cBankSwitcherManagerArchiverRestorer();

    void ResetFreezeInLayers() { SendToObject(M_RESET_FREEZE_IN_LAYERS); }

protected:
    void FileRead() override { ResetFreezeInLayers(); }
};
