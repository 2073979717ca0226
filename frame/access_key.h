// The ampersand rule of captions: "&x" marks x as the access key, drawn
// underlined; "&&" stands for one "&".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace frame {

// A caption with its ampersands taken out: "&&" stands for one "&", "&x"
// draws x underlined (the first such x only), a lone trailing "&" vanishes.
struct AccessKeyText {
    std::string text;
    std::optional<std::size_t> underlined;  // byte offset into text
};
AccessKeyText stripAccessKey(std::string_view caption);

// The access key of a caption in lower case, any printable character ("&?"
// gives '?'); 0 when the caption has none.
char32_t accessKeyOf(std::string_view caption);

// A character in lower case, for matching access keys: the Latin letters
// with the accented ones of Latin-1 (ñ, ù, ê).
char32_t lowerCase(char32_t c);

}  // namespace frame
