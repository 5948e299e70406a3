#pragma once
// The sixteen FX units of the mix rack, index = unit number.
#include "Common/Qt/QZTypes.h"

#include <array>

class cAudioSendReceivePointManager;
class cFXUnit;

class cFXRack
{
public:
    static constexpr int kNumberOfFXUnits = 16;

    explicit cFXRack(cAudioSendReceivePointManager* manager);
    virtual ~cFXRack();

    // Links every unit to its FX manager behind the mix-rack prefix.
    void CreateAssignments(const char* prefix);
    // The dual-mono answer depends on the mixer and input configurations.
    void ReCheckIfDualMonoInsert();
    // Unit n for n 0-15; null, logged, outside the rack.
    cFXUnit* GetFXUnit(UBYTE n) const;

private:
    std::array<cFXUnit*, kNumberOfFXUnits> mFXUnits{};
};
