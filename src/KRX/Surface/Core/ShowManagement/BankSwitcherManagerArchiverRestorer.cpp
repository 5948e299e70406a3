/*
 * Only hands fixed names to the status record base; the object name takes no prefix, unlike that
 * of a rack's record.
 */
#include "KRX/Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"

cBankSwitcherManagerArchiverRestorer::cBankSwitcherManagerArchiverRestorer()
    : cStatusRecordArchiverRestorer("Bank Switcher Manager Archiver Restorer",
                                    "cBankSwitcherManagerArchiverRestorer", "Bank Switcher Manager", "BankSwitcher",
                                    "BankSwitcher.dat")
{
}
