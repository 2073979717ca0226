// The suite's number words from 0 to 20, one table per language, shared by
// every game that writes a count in words. Each game keeps its own procedure
// that picks the language and the label; only the words live here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace frame::numberWords {

using Words = std::array<std::string_view, 21>;  // index = the count

extern const Words breton;  // hyphenated: "daou-zeg", "tri-zeg", "c'hwe-zeg"
extern const Words dutch;
extern const Words gascon;
extern const Words tahitian;
extern const Words piedmontese;
// The second language scheme's tables, where an empty word stands for a
// count that language leaves blank: English up to ten ("eigth" as the
// games write it), German for two and three only, French in full.
extern const Words english;
extern const Words german;
extern const Words french;

// The count of a text that is exactly "0" to "20"; nullopt for any other
// text ("05", " 3", "21", "").
std::optional<int> countOf(std::string_view text);

}  // namespace frame::numberWords
