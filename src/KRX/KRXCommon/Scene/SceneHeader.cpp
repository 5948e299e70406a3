/*
 * Converts a scene header to and from two byte layouts, one for network messages and one for scene
 * files. Both hold the same fields in the same order, but a message reserves a terminating zero
 * after the name and after the description, while a file has no room for one and adds a version
 * byte in front and a sentinel at the end. Writers start from a zeroed buffer, and readers check
 * the length before they touch the header. An offset changed in a writer must change in its reader
 * too.
 */
#include "KRX/KRXCommon/Scene/SceneHeader.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SceneText.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QByteArray>
#include <QIODevice>
#include <cstring>

namespace SceneHeaderForm {
constexpr int kNameOffset = 0;
// The name field takes 20 bytes plus a terminating zero, so the description starts at 21; with its
// own 300 bytes plus zero it ends just before 322, where the two-byte cross-fade time begins.
constexpr int kDescriptionOffset = 21;
constexpr int kCrossFadeOffset = 322;
constexpr int kFlagsOffset = 324;
} // namespace SceneHeaderForm

void cSceneHeader::Reset()
{
    *this = cSceneHeader();
}

void cSceneHeader::SetName(const std::string& name)
{
    mName = SceneText::Cut(name, kMaxNameLength);
}

void cSceneHeader::SetDescription(const std::string& description)
{
    mDescription = SceneText::Cut(description, kMaxDescriptionLength);
}

void cSceneHeader::CreateQZNetMessage(cQZNetMessage& message) const
{
    message.SetLength(kMessageLength);
    UBYTE* data = message.GetDataBuffer();
    // The copies below write just the characters, so this clearing supplies the terminators and
    // the padding.
    std::memset(data, 0, kMessageLength);
    // The members are public and may be set without the setters, so the texts are cut again to
    // keep the copies inside their fields.
    const std::string name = SceneText::Cut(mName, kMaxNameLength);
    const std::string description = SceneText::Cut(mDescription, kMaxDescriptionLength);
    std::memcpy(data + SceneHeaderForm::kNameOffset, name.data(), name.size());
    std::memcpy(data + SceneHeaderForm::kDescriptionOffset, description.data(), description.size());
    message.SetDataBufferUWORD(mCrossFadeTime, SceneHeaderForm::kCrossFadeOffset);
    message.SetDataBufferUBYTE(BoolToUBYTE(mLocked), SceneHeaderForm::kFlagsOffset);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasData), SceneHeaderForm::kFlagsOffset + 1);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasFilters), SceneHeaderForm::kFlagsOffset + 2);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasEmbeddedRecalls), SceneHeaderForm::kFlagsOffset + 3);
}

bool cSceneHeader::UnpackQZNetMessage(const cQZNetMessage& message)
{
    if (!message.RequireLength(kMessageLength, "cSceneHeader"))
        return false;
    const char* data = reinterpret_cast<const char*>(message.GetDataBuffer());
    mName = SceneText::Read(data + SceneHeaderForm::kNameOffset, kMaxNameLength + 1, kMaxNameLength);
    mDescription = SceneText::Read(data + SceneHeaderForm::kDescriptionOffset, kMaxDescriptionLength + 1,
                                   kMaxDescriptionLength);
    mCrossFadeTime = message.GetDataBufferUWORD(SceneHeaderForm::kCrossFadeOffset);
    mLocked = UBYTEToBool(message.GetDataBufferUBYTE(SceneHeaderForm::kFlagsOffset));
    mHasData = UBYTEToBool(message.GetDataBufferUBYTE(SceneHeaderForm::kFlagsOffset + 1));
    mHasFilters = UBYTEToBool(message.GetDataBufferUBYTE(SceneHeaderForm::kFlagsOffset + 2));
    mHasEmbeddedRecalls = UBYTEToBool(message.GetDataBufferUBYTE(SceneHeaderForm::kFlagsOffset + 3));
    return true;
}

QIODevice& operator<<(QIODevice& device, const cSceneHeader& header)
{
    QByteArray block(cSceneHeader::kFileBlockLength + 1, '\0');
    block[0] = static_cast<char>(cSceneHeader::kFileVersion);
    const std::string name = SceneText::Cut(header.mName, cSceneHeader::kMaxNameLength);
    const std::string description = SceneText::Cut(header.mDescription, cSceneHeader::kMaxDescriptionLength);
    // The file fields are exactly 20 and 300 bytes, so a text at its limit runs up to the next
    // field without a zero between them.
    std::memcpy(block.data() + 1, name.data(), name.size());
    std::memcpy(block.data() + 21, description.data(), description.size());
    // High byte first: 0x0180 is written as 0x01, then 0x80.
    block[321] = static_cast<char>(header.mCrossFadeTime >> 8);
    block[322] = static_cast<char>(header.mCrossFadeTime & 0xFF);
    block[323] = static_cast<char>(BoolToUBYTE(header.mLocked));
    block[324] = static_cast<char>(BoolToUBYTE(header.mHasData));
    block[325] = static_cast<char>(BoolToUBYTE(header.mHasFilters));
    block[326] = static_cast<char>(BoolToUBYTE(header.mHasEmbeddedRecalls));
    block[327] = static_cast<char>(cSceneHeader::kFileSentinel);
    device.write(block);
    return device;
}

bool ReadSceneHeader(QIODevice& device, cSceneHeader& header)
{
    const QByteArray version = device.read(1);
    if (version.size() != 1 || static_cast<UBYTE>(version[0]) != cSceneHeader::kFileVersion) {
        QZ_ERROR("Invalid Scene Header Version: %d", version.isEmpty() ? -1 : static_cast<UBYTE>(version[0]));
        return false;
    }
    const QByteArray block = device.read(cSceneHeader::kFileBlockLength);
    if (block.size() != cSceneHeader::kFileBlockLength) {
        QZ_ERROR("Truncated SceneHeader: %d bytes", static_cast<int>(block.size()));
        return false;
    }
    // The version byte is already consumed, so offsets here are one less than in operator<<: the
    // description is at 20, not 21.
    const char* bytes = block.constData();
    const auto byteAt = [bytes](int i) { return static_cast<UBYTE>(bytes[i]); };
    header.mName = SceneText::Read(bytes, cSceneHeader::kMaxNameLength, cSceneHeader::kMaxNameLength);
    header.mDescription =
        SceneText::Read(bytes + 20, cSceneHeader::kMaxDescriptionLength, cSceneHeader::kMaxDescriptionLength);
    header.mCrossFadeTime = static_cast<UWORD>((byteAt(320) << 8) | byteAt(321));
    header.mLocked = UBYTEToBool(byteAt(322));
    header.mHasData = UBYTEToBool(byteAt(323));
    header.mHasFilters = UBYTEToBool(byteAt(324));
    header.mHasEmbeddedRecalls = UBYTEToBool(byteAt(325));
    // A mismatch still returns true, so a caller learns of it from the log alone.
    if (byteAt(326) != cSceneHeader::kFileSentinel)
        QZ_ERROR("Unexpected SceneHeader Data sentinel: %d", byteAt(326));
    return true;
}

QIODevice& operator>>(QIODevice& device, cSceneHeader& header)
{
    // The result is dropped to fit the stream form; a caller that must tell a failed read from a
    // good one calls ReadSceneHeader itself.
    ReadSceneHeader(device, header);
    return device;
}
