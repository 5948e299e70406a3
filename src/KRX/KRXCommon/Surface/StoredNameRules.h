#pragma once
// Rules for names and texts that end up in files: a name must never reach
// outside its folder, and a text written one field per line must never carry
// a line break that would shift the fields after it.
#include <QByteArray>
#include <QString>

namespace StoredNameRules {
// False, with a logged error naming `what`, for a name holding a folder
// separator or "..", or beginning or ending with a space.
bool IsSafeName(const QString& name, const char* what);
// The name a typed text is stored under: the name the user sees. No stored
// name has a space at either end (the keyboard's length cut can leave one,
// unseen, after a word); spaces alone leave no name.
inline QString TypedName(const QString& typed) { return typed.trimmed(); }
// The text without line breaks and other control characters.
QString StripControlCharacters(const QString& text);
// The text without the characters that end a line of a text file ("\n",
// "\r"): what a name read from such a line can hold is written back as read.
QString StripLineBreaks(const QString& text);
// The text's bytes on the wire (UTF-8), cut to at most maxBytes without
// splitting a character.
QByteArray WireBytesCut(const QString& text, int maxBytes);
// The text of a zero-terminated field of at most fieldBytes bytes; false when
// no terminator lies within the field or the bytes do not form whole
// characters (a name cut inside a multi-byte character).
bool ReadWireText(const char* bytes, int fieldBytes, QString& text);
} // namespace StoredNameRules
