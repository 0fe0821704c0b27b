/*
 * Converts between the simulated ANSI code page and UTF-8. toUtf8 walks the bytes one by one.
 * Double-byte pairs become a computed block of code points, Western bytes 0x80..0x9F go through
 * the kHigh table, and any other byte becomes the code point of the same value. fromUtf8 first
 * decodes the whole UTF-8 string and then maps each code point back. It gives nothing if any one
 * of them has no byte form, so a partial result never escapes.
 */
#include "platform/sim/sim_code_page.h"

#include <array>
#include <vector>

#include "platform/utf8.h"

namespace kip::platform::sim {

namespace {

// Windows-1252 at 0x80..0x9F; the five bytes it leaves undefined stand for themselves, as
// the system's conversion has them.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code points of UTF-8 text; nothing for a malformed sequence.
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // A continuation byte standing where a lead byte should be makes the text malformed.
    if (lead < 0xC0) return std::nullopt;
    const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload bits: 0x3F shifted right by the extra count leaves 5, 4 or 3 bits,
    // so lead 0xC3 gives 0x03, and with trail 0xA9 the code point becomes 0xE9.
    char32_t cp = lead & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
      // A sequence cut off by the end of the text is malformed.
      if (i + k >= text.size()) return std::nullopt;
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

}  // namespace

std::string SimCodePage::toUtf8(std::string_view ansi) {
  std::string out;
  for (std::size_t i = 0; i < ansi.size(); ++i) {
    const auto b = static_cast<unsigned char>(ansi[i]);
    if (kind_ == Kind::DoubleByte && b >= 0x81 && b <= 0xFE) {
      // At the end of the text the trail reads as 0, which fails the range test below.
      const auto trail = i + 1 < ansi.size() ? static_cast<unsigned char>(ansi[i + 1]) : 0;
      if (trail >= 0x40 && trail <= 0xFE) {
        // For example, lead 0x82 with trail 0x41 gives 0x4E00 + 1 * 0xBF + 1 = 0x4EC0.
        AppendUtf8(out, kFirstDoubleByte + (b - 0x81) * 0xBF + (trail - 0x40));
        ++i;
      } else {
        // Only the lead byte is consumed; the byte after it is read again on its own.
        AppendUtf8(out, 0x30FB);  // a lone lead byte: the system's default character
      }
      continue;
    }
    if (kind_ == Kind::Western && b >= 0x80 && b < 0xA0)
      AppendUtf8(out, kHigh[b - 0x80]);
    else
      AppendUtf8(out, b);
  }
  return out;
}

std::optional<std::string> SimCodePage::fromUtf8(std::string_view utf8) {
  const auto points = Decode(utf8);
  if (!points) return std::nullopt;
  std::string out;
  for (const char32_t cp : *points) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    if (kind_ == Kind::DoubleByte) {
      // 126 lead bytes times 0xBF trails past 0x4E00: 0x4E00 + 0x5E02 - 1 = 0xAC01 is the last
      // code point with a byte pair.
      const char32_t last = kFirstDoubleByte + (0xFE - 0x81 + 1) * 0xBF - 1;
      if (cp < kFirstDoubleByte || cp > last) return std::nullopt;
      const char32_t offset = cp - kFirstDoubleByte;
      // The inverse of toUtf8: 0x4EC0 is offset 0xC0, which gives lead 0x82 and trail 0x41.
      out.push_back(static_cast<char>(0x81 + offset / 0xBF));
      out.push_back(static_cast<char>(0x40 + offset % 0xBF));
      continue;
    }
    // In the Western page, code points 0x80..0x9F are found in the table only for the five bytes
    // it leaves standing for themselves.
    if (cp >= 0xA0 && cp <= 0xFF) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    bool found = false;
    for (std::size_t k = 0; k < kHigh.size() && !found; ++k) {
      if (kHigh[k] == cp) {
        out.push_back(static_cast<char>(0x80 + k));
        found = true;
      }
    }
    // One code point with no byte in this page fails the whole conversion.
    if (!found) return std::nullopt;
  }
  return out;
}

}  // namespace kip::platform::sim
