// The little UTF-8 handling text boxes and captions need.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace frame::utf8 {

std::string encode(char32_t codepoint);
std::size_t previous(std::string_view text, std::size_t offset);  // start of the character before offset
std::size_t next(std::string_view text, std::size_t offset);      // start of the character after offset
std::size_t length(std::string_view text);                        // in characters
// The character starting at offset; a malformed byte stands for itself.
char32_t decode(std::string_view text, std::size_t offset);

}  // namespace frame::utf8
