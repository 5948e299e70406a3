/*
 * Joins one key to the PAFL state and clear parameters of "DCA Levels and Mutes" for a single PAFL
 * number. The constructor makes two one-way links, the state coming in on 0x1001 and the clear
 * going out on 0x1000. SwitchStateChangedAction sends only if both links were made, and the LED
 * follows the state reports that reach EntrypointMessage, not the press.
 */
#include "KRX/KRXCommon/SoftControls/PAFLClearSoftControl.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cstdio>

namespace PAFLClearSoftControl {
// First of a run indexed by PAFL number: number 1 reads 0x118B and clears through 0x1195.
constexpr UWORD kDCAPAFLActive = 0x118A;
constexpr UWORD kDCAClearPAFLs = 0x1194;
} // namespace PAFLClearSoftControl

cPAFLClearSoftControl::cPAFLClearSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                             bool ledSlot, cSoftLEDCallback* callback,
                                             cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 2, setting, index, ledSlot, callback), mHelpers(helpers), mPAFLNumber(0),
      mFollowSurface(false), mLinked(false)
{
    const auto* clear = SettingAs<cPAFLClearSoftSetting>();
    if (!clear)
        return;
    mPAFLNumber = clear->GetPAFLNumber();
    mFollowSurface = clear->GetFollowSurface();
    if (mFollowSurface)
        QZ_ERROR("mFollowSurface NYI!");
    if (!helpers || !SoftControlLinks::IsPAFLNumberValid(mPAFLNumber))
        return;
    char dca[SoftControlLinks::kNameSize];
    std::snprintf(dca, sizeof(dca), "%sDCA Levels and Mutes", helpers->GetUnitPrefix());
    // The && stops at the first failure: without the state link no clear link is tried, and
    // mLinked stays false.
    mLinked = SoftControlLinks::LinkOneWay(dca, static_cast<UWORD>(PAFLClearSoftControl::kDCAPAFLActive + mPAFLNumber),
                                           GetObjectName(), kPAFLActiveParameter, true) &&
              SoftControlLinks::LinkOneWay(GetObjectName(), kFirstParameter, dca,
                                           static_cast<UWORD>(PAFLClearSoftControl::kDCAClearPAFLs + mPAFLNumber),
                                           false);
}

void cPAFLClearSoftControl::SwitchStateChangedAction(bool pressed)
{
    // The message carries no data, as the linked parameter alone says which PAFL number to clear.
    // SendBytes skips its copy at length 0, so null is allowed here.
    if (pressed && mLinked)
        SendBytes(kFirstParameter, nullptr, 0);
}

void cPAFLClearSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kPAFLActiveParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (message.RequireLength(1, GetObjectName()))
        SetLEDState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}
