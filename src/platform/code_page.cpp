#include "platform/code_page.h"

#include "platform/utf8.h"

namespace kip::platform {

std::string AnsiFittingPrefix(CodePage& codePage, std::string_view utf8, std::size_t maxBytes) {
  // Titles are short: trying ever shorter prefixes costs nothing worth a cleverer way.
  for (std::size_t characters = Utf8Length(utf8);; --characters) {
    const std::string_view prefix = Utf8Prefix(utf8, characters);
    const auto ansi = codePage.fromUtf8(prefix);
    const std::size_t bytes = ansi ? ansi->size() : Utf8Length(prefix);
    if (bytes <= maxBytes || characters == 0) return std::string(prefix);
  }
}

}  // namespace kip::platform
