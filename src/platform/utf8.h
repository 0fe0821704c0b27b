#pragma once
// Counting and cutting UTF-8 text by characters (code points), never inside one.
#include <cstddef>
#include <string>
#include <string_view>

namespace kip::platform {

// The number of characters: every byte that does not continue a sequence starts one.
std::size_t Utf8Length(std::string_view text);
// The first `characters` characters of `text`.
std::string_view Utf8Prefix(std::string_view text, std::size_t characters);
// Appends one character (code point) to UTF-8 text.
void AppendUtf8(std::string& out, char32_t cp);
// UTF-16 little-endian bytes (the system's Unicode text) as UTF-8, up to the first zero
// character. A lone surrogate becomes U+FFFD; an odd last byte is left out.
std::string Utf16LeToUtf8(std::string_view bytes);
// UTF-8 as UTF-16 little-endian bytes (the system's Unicode text), with no terminator.
// A malformed sequence becomes U+FFFD.
std::string Utf8ToUtf16Le(std::string_view text);
// The UTF-16 position of byte position `bytes` of `utf8`, and back (a position inside a
// character counts as the start of the next one): a text box's caret in the system's text.
std::size_t Utf16Offset(std::string_view utf8, std::size_t bytes);
std::size_t Utf8Offset(std::string_view utf8, std::size_t units);

}  // namespace kip::platform
