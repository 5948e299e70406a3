#pragma once
// Makes soft settings: blank ones by function, and settings read back from a
// message or from a record of the non-volatile image. Derived factories add the
// functions of their own keys and pass every other code on.
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"

#include <memory>
#include <vector>

class cQZNetMessage;

class cSoftSettingFactoryBase
{
public:
    virtual ~cSoftSettingFactoryBase();

    // A new setting of the function's class with its defaults; a code no class
    // serves is logged and gives an unassigned setting.
    virtual cSoftSetting* CreateBlankSoftSetting(eSoftFunction function);

    // The setting whose message form starts at data byte 0 (or at `position`,
    // which is left after it). Null, logged, when the data ends inside the
    // setting: a setting is never made from half a message. `readWhole`, when
    // given, tells whether every field was read under a function this factory
    // serves; a setting that stopped early is still returned.
    cSoftSetting* FromQZNetMessage(cQZNetMessage& message);
    cSoftSetting* FromQZNetMessage(cQZNetMessage& message, UWORD& position, bool* readWhole = nullptr);

    // `count` settings packed one after another from `position`: all or none.
    // Refused (false, logged, `settings` and `position` untouched) when the data
    // cannot hold `count` settings, before any is read, or when any of them
    // cannot be read whole (a version it does not know, an unknown function, a
    // length beyond its layout): reading on after such a setting would misread
    // every one that follows.
    bool FromQZNetMessageBlock(cQZNetMessage& message, UWORD& position, UWORD count,
                               std::vector<std::unique_ptr<cSoftSetting>>& settings);

    // The setting of a 35-byte record.
    cSoftSetting* FromBBSRAM(UBYTE* record);
    // The same for an owner that sends what it loads in status blocks: a
    // record naming a function this factory has no class for (a damaged
    // image) gives an unassigned, dark setting, logged with the owner's name
    // and the slot, not an unassigned one that keeps the code, which would
    // make every reader refuse the owner's whole block.
    cSoftSetting* FromStoredRecord(UBYTE* record, const char* owner, int slot);
};
