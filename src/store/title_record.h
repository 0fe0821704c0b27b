#pragma once
// One slot's title entry: 64 bytes on disk.
//   offset 0,  8 bytes  reserved (carried unchanged)
//   offset 8,  2 bytes  Connected, 16-bit signed (hotkey slots: 1 = Alt+letter connected)
//   offset 10, 4 bytes  reserved (carried unchanged)
//   offset 14, 50 bytes Title, ANSI, padded with spaces, no terminator
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/binary_io.h"

namespace kip::store {

inline constexpr std::size_t kTitleLength = 50;
inline constexpr std::size_t kTitleRecordSize = 64;

// A text as a fixed string of 50: cut to 50 characters or padded with spaces.
std::string FixedTitle(std::string_view text);
// A title or name without its trailing spaces, as buttons, lists and boxes show it (all
// spaces: empty).
std::string TrimmedTitle(std::string_view text);

struct TitleRecord {
  std::array<std::uint8_t, 8> reserved1{};
  std::int16_t Connected = 0;
  std::array<std::uint8_t, 4> reserved2{};
  std::string Title = std::string(kTitleLength, ' ');

  void setTitle(std::string_view text) { Title = FixedTitle(text); }
  bool operator==(const TitleRecord&) const = default;

  void encode(ByteWriter& out) const;
  // False when fewer than 64 bytes remain (the record is then left unchanged).
  bool decode(ByteReader& in);
};

}  // namespace kip::store
