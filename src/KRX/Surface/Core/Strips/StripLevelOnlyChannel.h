#pragma once
// The common ground of the strips whose channels send nowhere themselves (DCA
// groups, wedge and in-ear monitor mixes): whatever the current mix, the
// fader shows and sets the channel's own level, the on and pre keys and the
// gain and pan rotaries have no function, and a custom rotary on "Channel
// Level" is the only rotary display.
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"

class cStripLevelOnlyChannel : public cChannelStripControl
{
public:
    static constexpr UWORD kNumberOfParameters = 52;

    cStripLevelOnlyChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                           cStripRackContext* rack);

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;

protected:
    // Links one engine parameter to a strip parameter: "%s%s" of the rack
    // prefix and the object's name.
    void LinkFromRack(const char* object, UWORD sourceParameter, UWORD stripParameter, bool bidirectional,
                      UBYTE remove = 0);

private:
    // False (logged) for current mix types that do not exist.
    bool KnownCurrentMixType() const;
    void ShowKeysAndFader(cChannelListener* listener);
    // The custom rotary of the rotary function when it is on "Channel Level".
    bool LevelRotarySelected(eCustomRotaryId& id) const;
    void UpdateRotaryDisplayState(eCustomRotaryId id, bool level);
    // The rotary colour, function name and lower display on every listener.
    void ShowRotaryDisplay(eCustomRotaryId id, bool level);
    UBYTE LevelSegments() const;
};
