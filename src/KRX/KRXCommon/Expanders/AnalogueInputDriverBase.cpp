/*
 * Turns a gain into an index of the preamp table and carries calls for an input number to that
 * input's net object. The MIDI setters go through the object, which stores the value, informs the
 * subscribers and calls back into this driver's own SetGain, SetPad or SetPhPwr. An input number
 * without an object is passed over.
 */
#include "KRX/KRXCommon/Expanders/AnalogueInputDriverBase.h"

#include "KRX/KRXCommon/Expanders/AnalogueInput.h"

namespace AnalogueInputDriverBaseTable {
constexpr GAIN kDB = 256;
} // namespace AnalogueInputDriverBaseTable

// Up to 8 dB the preamp stays at its 8 dB step and the trim lowers it; from
// 53 dB it stays at its top step and the trim raises it.
const cAnalogueInputDriverBase::sMicPreEntry cAnalogueInputDriverBase::MIC_PRE_LOOKUP[64] = {
    {0x48, 0, -8 * 256}, {0x48, 0, -7 * 256}, {0x48, 0, -6 * 256}, {0x48, 0, -5 * 256}, {0x48, 0, -4 * 256},
    {0x48, 0, -3 * 256}, {0x48, 0, -2 * 256}, {0x48, 0, -1 * 256}, {0x48, 0, 0},
    {0x40, 0, 0}, {0x40, 0, 0}, {0x44, 0, 0}, {0x28, 0, 0}, {0x20, 0, 0}, {0x24, 0, 0}, {0x82, 0, 0},
    {0x02, 0, 0}, {0x42, 0, 0}, {0x68, 0, 0}, {0x22, 0, 0}, {0x64, 0, 0}, {0x86, 0, 0}, {0x46, 0, 0},
    {0x26, 0, 0}, {0x83, 0, 0}, {0x23, 0, 0}, {0x18, 0, 0}, {0x14, 0, 0}, {0x12, 0, 0}, {0x12, 0, 0},
    {0x16, 0, 0}, {0x13, 0, 0}, {0x81, 0, 0}, {0x21, 0, 0}, {0x61, 0, 0}, {0x45, 0, 0}, {0x11, 0, 0},
    {0x58, 0, 0}, {0x56, 0, 0}, {0x30, 0, 0}, {0x36, 0, 0}, {0x51, 0, 0}, {0x31, 0, 0}, {0x35, 0, 0},
    {0x35, 0, 0}, {0x70, 0, 0}, {0x17, 0, 0}, {0x71, 0, 0}, {0x57, 0, 0}, {0x37, 0, 0}, {0x37, 0, 0},
    {0x77, 0, 0}, {0x77, 0, 0},
    {0x77, 0, 1 * 256}, {0x77, 0, 2 * 256}, {0x77, 0, 3 * 256}, {0x77, 0, 4 * 256}, {0x77, 0, 5 * 256},
    {0x77, 0, 6 * 256}, {0x77, 0, 7 * 256}, {0x77, 0, 8 * 256},
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
};

int cAnalogueInputDriverBase::MicPreIndex(GAIN gain)
{
    // Division by 256 rounds towards zero, so 6912 and 7167 both give 27. A gain of -512 would
    // give -2, before the table, and is therefore caught first; 15360 gives 60, the last entry in
    // use, and larger gains stay there.
    if (gain < 0)
        return 0;
    const int index = gain / AnalogueInputDriverBaseTable::kDB;
    return index >= kMicPreEntries ? kMicPreEntries - 1 : index;
}

void cAnalogueInputDriverBase::SetRecallFilter(UBYTE input, bool filtered)
{
    if (cAnalogueInput* object = GetAnalogueInput(input))
        object->SetRecallFilter(filtered);
}

bool cAnalogueInputDriverBase::GetPad(UBYTE input) const
{
    const cAnalogueInput* object = GetAnalogueInput(input);
    // An input without an object reads as pad off.
    return object && object->GetPad();
}

bool cAnalogueInputDriverBase::GetPhantomPower(UBYTE input) const
{
    const cAnalogueInput* object = GetAnalogueInput(input);
    return object && object->GetPhantomPower();
}

void cAnalogueInputDriverBase::MIDISetGain(UBYTE input, GAIN gain)
{
    if (cAnalogueInput* object = GetAnalogueInput(input))
        object->SetGain(gain);
}

void cAnalogueInputDriverBase::MIDISetPad(UBYTE input, bool on)
{
    if (cAnalogueInput* object = GetAnalogueInput(input))
        object->SetPad(on);
}

void cAnalogueInputDriverBase::MIDISetPhPwr(UBYTE input, bool on)
{
    if (cAnalogueInput* object = GetAnalogueInput(input))
        object->SetPhPwr(on);
}
