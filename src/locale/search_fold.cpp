// Folding of names and typed text into the zone finder's search key.

#include "locale/search_fold.h"

#include "base/ascii_case.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace {

// Marks that people leave out when typing a name ("Xi'an", "O‘zbekiston", "Hawaiʻi").
bool isApostrophe(UChar32 c)
{
    switch (c) {
    case 0x0027: case 0x0060: case 0x00B4: case 0x2018: case 0x2019:
    case 0x02B9: case 0x02BB: case 0x02BC: case 0x02BE: case 0x02BF:
        return true;
    default:
        return false;
    }
}

// Latin letters that carry their mark inside and so survive decomposition; typed
// without it on most keyboards ("Malmo", "Lodz", "Kobenhavn").
const char *latinBase(UChar32 c)
{
    switch (c) {
    case 0x00F8: return "o";  // ø
    case 0x00E6: return "ae"; // æ
    case 0x0153: return "oe"; // œ
    case 0x0142: return "l";  // ł
    case 0x0111: return "d";  // đ
    case 0x00F0: return "d";  // ð
    case 0x00FE: return "th"; // þ
    case 0x0131: return "i";  // dotless ı
    case 0x0127: return "h";  // ħ
    case 0x0167: return "t";  // ŧ
    default: return nullptr;
    }
}

// A mark that only accents its letter; not the breve of Cyrillic й nor the voicing
// marks of kana, which make letters of their own. Marks outside the basic plane are
// left for the word pass to drop.
bool isAccent(char16_t mark, char16_t letter)
{
    if (u_charType(mark) != U_NON_SPACING_MARK)
        return false;
    if (mark == 0x0306 && letter == 0x0438) // и + breve
        return false;
    return mark != 0x3099 && mark != 0x309A;
}

void appendWordByte(std::string &out, bool &pendingSpace, char c)
{
    if (pendingSpace && !out.empty())
        out += ' ';
    pendingSpace = false;
    out += c;
}

// Most names are plain ASCII; they need no trip through ICU.
bool foldAscii(std::string_view in, std::string &out)
{
    bool pendingSpace = false;
    for (const char ch : in) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80)
            return false;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            appendWordByte(out, pendingSpace, ascii::toLower(static_cast<char>(c)));
        else if (c == '\'' || c == '`')
            continue;
        else
            pendingSpace = true;
    }
    return true;
}

} // namespace

std::string foldForSearch(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    if (foldAscii(utf8, out))
        return out;
    out.clear();

    // Full case folding first (ß -> ss, İ -> i + dot), then decomposition so that
    // accents stand apart as marks and can be dropped.
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    text.foldCase();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        const icu::UnicodeString decomposed = nfd->normalize(text, status);
        if (U_SUCCESS(status)) {
            icu::UnicodeString bare;
            for (std::int32_t i = 0; i < decomposed.length(); ++i) {
                const char16_t c = decomposed.charAt(i);
                if (!isAccent(c, i > 0 ? decomposed.charAt(i - 1) : 0))
                    bare.append(c);
            }
            // Marks that make another letter (й, the kana's voicing) join their letter again.
            text = nfc->normalize(bare, status);
        }
    }

    bool pendingSpace = false;
    for (std::int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        i += U16_LENGTH(c);
        const std::int8_t type = u_charType(c);
        if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || isApostrophe(c))
            continue;
        if (!u_isalnum(c) && type != U_COMBINING_SPACING_MARK) {
            pendingSpace = true;
            continue;
        }
        if (pendingSpace && !out.empty())
            out += ' ';
        pendingSpace = false;
        if (const char *base = latinBase(c)) {
            out += base;
            continue;
        }
        char bytes[U8_MAX_LENGTH];
        std::int32_t length = 0;
        UBool error = false;
        U8_APPEND(reinterpret_cast<std::uint8_t *>(bytes), length, U8_MAX_LENGTH, c, error);
        if (!error)
            out.append(bytes, static_cast<std::size_t>(length));
    }
    return out;
}
