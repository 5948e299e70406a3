#pragma once
// Scene texts are kept as UTF-8 bytes and cut to the byte budget of their
// field without splitting a character.
#include <cstddef>
#include <string>

namespace SceneText {
// The text cut to at most maxBytes bytes, ending on a whole character.
std::string Cut(const std::string& text, size_t maxBytes);
// The text of at most maxBytes bytes at bytes, ending at the first zero byte
// or after `available` bytes, whichever comes first.
std::string Read(const char* bytes, size_t available, size_t maxBytes);
} // namespace SceneText
