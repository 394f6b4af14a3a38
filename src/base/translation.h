#pragma once
// The one door through which the engine's sentences reach the user's language. The
// engine links no Qt: the window points the door at Qt's translations at start, and
// until then (and in horizel-zones) every sentence stays in English.
//
// Messages follow Qt's conventions, so that lupdate finds them as it finds tr():
// %1..%9 are filled in by arg(), %n by the count given to translate(). An English
// source with a count is written "%n hour(s)": English keeps "(s)" for the count's
// plural and drops it for one.

#include <string>
#include <string_view>
#include <vector>

// Marks a message that is translated where it is used, for lupdate to find; spelt as
// Qt spells it, so that the two definitions agree where both are seen.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace i18n {

// The window's translation: the text for `sourceText` in `context`, with %n already
// replaced by n when n >= 0.
using Translator = std::string (*)(const char *context, const char *sourceText,
                                   const char *disambiguation, int n);

// The message in the user's language, or in English when there is no translation.
std::string translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1);

// nullptr goes back to English.
void setTranslator(Translator translator);

// The English text of a message: %n replaced by n, and "(s)" kept as "s" or dropped
// by whether n is 1 ("(es)" alike; n < 0: no count, the text as it is).
std::string english(const char *sourceText, int n = -1);

// `text` with its lowest-numbered %1..%9 replaced by `value` wherever it stands, in
// one pass, as QString::arg does: a % in `value` is never read as a marker.
std::string arg(const std::string &text, const std::string &value);

// The one rule for the names a language's files are looked for under, best first:
// "de_DE.UTF-8" and "de-DE" give "de_DE" then "de", "zh-Hans" "zh_CN", "zh-Hant"
// "zh_TW"; empty when the text is no plausible language name (it becomes part of a
// path, so nothing but letters, digits and one separator passes).
std::vector<std::string> languageFallbacks(std::string_view language);

} // namespace i18n
