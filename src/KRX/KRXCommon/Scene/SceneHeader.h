#pragma once
// What the user edits of a scene (name, description, cross-fade time, lock)
// and the three flags that say what the scene holds.
#include "Common/Qt/QZTypes.h"

#include <string>

class cQZNetMessage;
class QIODevice;

class cSceneHeader
{
public:
    static constexpr size_t kMaxNameLength = 20;
    static constexpr size_t kMaxDescriptionLength = 300;
    static constexpr UWORD kMessageLength = 328;
    static constexpr UBYTE kFileVersion = 1;
    static constexpr UBYTE kFileSentinel = 59;
    // The header block of a scene file after its version byte, sentinel included.
    static constexpr int kFileBlockLength = 327;

    void Reset();
    // Writes the 328-byte message form and sets the message length.
    void CreateQZNetMessage(cQZNetMessage& message) const;
    // Reads the message form; a message shorter than 328 bytes is logged and
    // changes nothing.
    bool UnpackQZNetMessage(const cQZNetMessage& message);

    // Texts are cut to their limits.
    void SetName(const std::string& name);
    void SetDescription(const std::string& description);

    std::string mName;
    std::string mDescription;
    UWORD mCrossFadeTime = 0;
    bool mLocked = false;
    bool mHasData = false;
    bool mHasFilters = false;
    bool mHasEmbeddedRecalls = false;
};

// The file form: version 1, then the 327-byte block (name and description
// padded with zeros, cross-fade time, four flags, sentinel 59).
QIODevice& operator<<(QIODevice& device, const cSceneHeader& header);
// Reads the file form. False (logged) for a wrong version or a short block,
// which leave the header unchanged; a wrong sentinel is logged and the fields
// read stay.
bool ReadSceneHeader(QIODevice& device, cSceneHeader& header);
QIODevice& operator>>(QIODevice& device, cSceneHeader& header);
