/*
 * Splits a caption into its visible text and the byte offset of its access key, then decodes the
 * character at that offset and lowers its case for matching.
 */
#include "frame/access_key.h"

#include "frame/utf8.h"

namespace frame {

// "&&A&b" gives "&Ab" with offset 2: the offset counts bytes already written to the output, not
// bytes of the caption.
AccessKeyText stripAccessKey(std::string_view caption) {
    AccessKeyText out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            out.text += caption[i];
            continue;
        }
        if (i + 1 >= caption.size()) break;
        if (caption[i + 1] == '&') {
            out.text += '&';
            ++i;
            continue;
        }
        if (!out.underlined) out.underlined = out.text.size();
    }
    return out;
}

char32_t lowerCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // À to Þ, but not ×
    return c;
}

char32_t accessKeyOf(std::string_view caption) {
    const AccessKeyText stripped = stripAccessKey(caption);
    if (!stripped.underlined) return 0;
    return lowerCase(utf8::decode(stripped.text, *stripped.underlined));
}

}  // namespace frame
