#pragma once
// The cue-list file: the byte 1, then every non-empty entry of the list, in
// list order, as a 16-bit number with its low byte first. Also the rules a
// cue-list name must meet before it becomes a file name.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/ShowFileNames.h"

#include <QByteArray>
#include <QString>

namespace CueListFile {
constexpr int kEntries = 500;
constexpr UWORD kEmpty = 0xFFFF;
// Entries above this are not scenes and are dropped when a file is read.
constexpr UWORD kHighestEntry = 500;
constexpr int kNameField = 21;
constexpr int kMaxNameLength = 20;
// The name that stands for the current cue list is its file name,
// CUE_LIST_FILE_NAME.
constexpr const char* kExtension = ".cue";

QByteArray Encode(const UWORD* list);
// Clears the list, then fills it from the file's bytes: packed from position
// 0, values above 500 dropped, a lone last byte taken as one more value, and
// no more than 500 values taken.
void Decode(const QByteArray& bytes, UWORD* list);
// False for a name that could leave the scenes folder or name a hidden or
// odd file: empty, holding "/", "\", "..", a control character, or starting
// with a dot.
bool IsSafeName(const QString& name);
// The file name of a list: "Cuelist.dat" itself, else the name and ".cue".
QString FileNameOf(const QString& name);
// Writes the bytes through a temporary file renamed over the target, so the
// old file stays whole until the new one exists; logs what fails.
bool WriteAtomically(const QString& path, const QByteArray& bytes);
} // namespace CueListFile
