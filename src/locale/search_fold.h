#pragma once
// The key the zone finder compares names by: blind to case, accents and punctuation.

#include <string>
#include <string_view>

// Lower-case words of letters and digits, one space between them: "São Paulo" ->
// "sao paulo", "Нью-Йорк" -> "нью йорк". Apostrophes join ("Xi'an" -> "xian"); any
// other punctuation, symbol or space parts words. Bytes that are not UTF-8 part words.
std::string foldForSearch(std::string_view utf8);
