/*
 * ByteWriter appends fields to a growing vector, and ByteReader walks a span with a position. Both
 * use the same byte order, so fields written with i16, i32, f32 and text read back with the
 * matching calls in the same sequence. Strings carry no length of their own: the caller writes and
 * reads the count as a separate field.
 */
#pragma once
// Little-endian fixed-width fields, encoded and decoded one by one. The reader never reads
// past its bytes: every read says whether the field was whole.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kip::store {

class ByteWriter {
 public:
  // Negative values keep their two's-complement bits: i16(-2) writes FE FF.
  void i16(std::int16_t v) { u(static_cast<std::uint16_t>(v), 2); }
  void i32(std::int32_t v) { u(static_cast<std::uint32_t>(v), 4); }
  void f32(float v) {
    std::uint32_t bits;
    // memcpy takes the float's bit pattern without breaking aliasing rules; the field is four
    // bytes wide.
    std::memcpy(&bits, &v, 4);
    u(bits, 4);
  }
  void bytes(std::span<const std::uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
  void text(std::string_view s) {
    out_.insert(out_.end(), reinterpret_cast<const std::uint8_t*>(s.data()),
                reinterpret_cast<const std::uint8_t*>(s.data()) + s.size());
  }
  const std::vector<std::uint8_t>& data() const { return out_; }
  std::vector<std::uint8_t>& data() { return out_; }

 private:
  void u(std::uint32_t v, int width) {
    // Byte i holds bits 8i to 8i+7, lowest first: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < width; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t> out_;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}
  explicit ByteReader(std::string_view in)
      : in_(reinterpret_cast<const std::uint8_t*>(in.data()), in.size()) {}

  // pos_ never passes in_.size(), because every read checks the remaining bytes before it
  // advances, so this subtraction never wraps.
  std::size_t remaining() const { return in_.size() - pos_; }
  std::size_t position() const { return pos_; }

  bool i16(std::int16_t& v) {
    std::uint32_t raw;
    if (!u(raw, 2)) return false;
    // Narrowing through uint16 turns the raw value 0xFFFE back into -2.
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(raw));
    return true;
  }
  bool i32(std::int32_t& v) {
    std::uint32_t raw;
    if (!u(raw, 4)) return false;
    v = static_cast<std::int32_t>(raw);
    return true;
  }
  bool f32(float& v) {
    std::uint32_t raw;
    if (!u(raw, 4)) return false;
    std::memcpy(&v, &raw, 4);
    return true;
  }
  // Copies `count` bytes out; false (and nothing consumed) when fewer remain.
  bool bytes(std::uint8_t* into, std::size_t count) {
    if (remaining() < count) return false;
    if (count) std::memcpy(into, in_.data() + pos_, count);
    pos_ += count;
    return true;
  }
  bool text(std::string& into, std::size_t count) {
    if (remaining() < count) return false;
    into.assign(reinterpret_cast<const char*>(in_.data() + pos_), count);
    pos_ += count;
    return true;
  }

 private:
  bool u(std::uint32_t& v, int width) {
    if (remaining() < static_cast<std::size_t>(width)) return false;
    v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<std::uint32_t>(in_[pos_ + i]) << (8 * i);
    pos_ += width;
    return true;
  }
  // A view only: the bytes must outlive the reader.
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
};

}  // namespace kip::store
