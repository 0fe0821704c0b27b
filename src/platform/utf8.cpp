/*
 * Converts between UTF-8 and UTF-16LE byte strings and maps positions between them, by hand.
 * Counting relies only on which bytes are continuation bytes (10xxxxxx). Offsets count one UTF-16
 * unit per lead byte, or two for a four-byte lead, so malformed text is still walked without
 * failing.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace kip::platform {

namespace {
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
// The UTF-16 units of the UTF-8 sequence that starts with `lead`.
std::size_t UnitsOf(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }
}  // namespace

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if (!Continues(c)) ++count;
  return count;
}

// Cuts at the lead byte of the character that follows the first `characters`. For "aéb" with 2, it
// returns "aé" (three bytes). Asking for more characters than the text has returns the whole text.
std::string_view Utf8Prefix(std::string_view text, std::size_t characters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Continues(text[i])) continue;
    if (seen == characters) return text.substr(0, i);
    ++seen;
  }
  return text;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  auto put = [&](std::uint32_t cp) { AppendUtf8(out, static_cast<char32_t>(cp)); };
  const std::size_t units = bytes.size() / 2;
  auto unit = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[2 * i])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[2 * i + 1])) << 8);
  };
  for (std::size_t i = 0; i < units; ++i) {
    const std::uint32_t u = unit(i);
    if (u == 0) break;
    // A high surrogate followed by a low one becomes one code point: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      const std::uint32_t low = unit(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        put(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    put(u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
  }
  return out;
}

std::string Utf8ToUtf16Le(std::string_view text) {
  std::string out;
  auto unit = [&](std::uint32_t u) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>((u >> 8) & 0xFF));
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // extra is the number of continuation bytes, and 0x3F >> extra keeps the lead's payload bits:
    // 0x1F, 0x0F or 0x07 for two-, three- or four-byte leads.
    const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    std::uint32_t cp = lead < 0x80 ? lead : lead & (0x3Fu >> extra);
    bool ok = lead < 0x80 || lead >= 0xC0;
    std::size_t k = 1;
    for (; ok && k <= extra; ++k) {
      if (i + k >= text.size() || !Continues(text[i + k])) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    // On a break, k indexes the offending byte, so that byte is read again as a possible lead. A
    // stray continuation byte advances by one.
    i += ok ? 1 + extra : (k > 1 ? k : 1);
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

std::size_t Utf16Offset(std::string_view utf8, std::size_t bytes) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size() && i < bytes; ++i)
    if (!Continues(utf8[i])) units += UnitsOf(static_cast<unsigned char>(utf8[i]));
  return units;
}

// Returns the byte index of the first lead byte reached once `units` units have passed. A count
// that falls inside a surrogate pair lands on the next character, and a count past the end gives
// the text's size.
std::size_t Utf8Offset(std::string_view utf8, std::size_t units) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (Continues(utf8[i])) continue;
    if (seen >= units) return i;
    seen += UnitsOf(static_cast<unsigned char>(utf8[i]));
  }
  return utf8.size();
}

}  // namespace kip::platform
