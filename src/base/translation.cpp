// The engine's door to the user's language, English unless the window sets it.
#include "base/translation.h"

#include "base/ascii_case.h"

#include <atomic>
#include <cctype>

namespace i18n {

namespace {

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiAlnum(char c) { return isAsciiAlpha(c) || (c >= '0' && c <= '9'); }

// Set once at start, before any thread of the program's reads it; atomic so that a
// late setter (a test) never tears it.
std::atomic<Translator> g_translator{nullptr};

// The length of a plural ending such as "(s)" or "(es)" at `at`, right after a
// letter; 0 when there is none.
std::size_t pluralEnding(const std::string &text, std::size_t at)
{
    if (at == 0 || text[at] != '(' || !std::isalpha(static_cast<unsigned char>(text[at - 1])))
        return 0;
    std::size_t end = at + 1;
    while (end < text.size() && end - at <= 3 && std::islower(static_cast<unsigned char>(text[end])))
        ++end;
    return end < text.size() && text[end] == ')' && end > at + 1 ? end - at + 1 : 0;
}

} // namespace

std::string translate(const char *context, const char *sourceText, const char *disambiguation, int n)
{
    if (const Translator translator = g_translator.load())
        return translator(context, sourceText, disambiguation, n);
    return english(sourceText, n);
}

void setTranslator(Translator translator) { g_translator.store(translator); }

std::string english(const char *sourceText, int n)
{
    const std::string source = sourceText ? sourceText : "";
    if (n < 0)
        return source;
    std::string text;
    text.reserve(source.size() + 8);
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source.compare(i, 2, "%n") == 0) {
            text += std::to_string(n);
            ++i;
        } else if (const std::size_t ending = pluralEnding(source, i); ending != 0) {
            // "hour(s)", "match(es)": the plural's ending, or none for one.
            if (n != 1)
                text.append(source, i + 1, ending - 2);
            i += ending - 1;
        } else {
            text += source[i];
        }
    }
    return text;
}

std::string arg(const std::string &text, const std::string &value)
{
    char lowest = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9' && (lowest == 0 || text[i + 1] < lowest))
            lowest = text[i + 1];
    if (lowest == 0)
        return text;
    std::string out;
    out.reserve(text.size() + value.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == lowest) {
            out += value;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> languageFallbacks(std::string_view language)
{
    // language = lang [ sep script ] [ sep region ] { sep variant } [ "." encoding ]
    //            [ "@" modifier ], sep = "_" | "-"
    language = language.substr(0, language.find_first_of(".@"));
    std::string lang, region;
    std::size_t i = 0;
    while (i < language.size() && isAsciiAlpha(language[i]))
        lang += ascii::toLower(language[i++]);
    if (lang.size() < 2 || lang.size() > 3)
        return {};
    while (i < language.size()) {
        if (language[i] != '_' && language[i] != '-')
            return {};
        ++i;
        std::string part;
        while (i < language.size() && isAsciiAlnum(language[i]))
            part += language[i++];
        // A variant ("ca-ES-valencia", "de-DE-1996"), as Windows may list a language:
        // no file is named for one, and its language's files serve.
        if ((part.size() >= 5 && part.size() <= 8) || (part.size() == 4 && part[0] >= '0' && part[0] <= '9'))
            continue;
        if (part.size() == 4 && region.empty()) { // a script: zh-Hans, zh-Hant
            if (lang == "zh")
                region = (part == "Hant" || part == "hant") ? "TW" : "CN";
            continue;
        }
        if (part.size() < 2 || part.size() > 3)
            return {};
        region.clear();
        for (const char c : part)
            region += ascii::toUpper(c);
    }
    std::vector<std::string> names;
    if (!region.empty())
        names.push_back(lang + "_" + region);
    names.push_back(lang);
    return names;
}

} // namespace i18n
