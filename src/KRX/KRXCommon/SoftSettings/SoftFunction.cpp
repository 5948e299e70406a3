/*
 * Turns a function code into its display name through a table lookup.
 */
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"

const char* GetSoftFunctionName(eSoftFunction function)
{
    // Indexed by function code, so the order must follow eSoftFunction: 13 gives "Scene Recall".
    // An entry inserted midway would shift the later names.
    static const char* const names[] = {
        "Unused", "On", "Mute", "Sel", "Mix", "PAFL", "Sel Mix PAFL Scene", "Level Up", "Level Down",
        "Send Level Up", "Send Level Down", "Talkback Assign", "Tap Tempo", "Scene Recall", "Custom MIDI",
        "PAFL Clear", "Scene Next/Prev/Go", "Scene Next/Prev/Go", "", "Layer Change", "LCD View", "Mute Group",
        "Mute Group On"};
    const int code = static_cast<int>(function);
    if (code < 0 || code >= static_cast<int>(sizeof(names) / sizeof(names[0])))
        return "";
    return names[code];
}
