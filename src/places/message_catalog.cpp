// gettext .mo catalogues, read as outside data.

#include "places/message_catalog.h"

#include "base/ascii_case.h"
#include "os/files.h"
#include "base/text_codec.h"
#include "base/translation.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderBytes = 28;

struct Reader {
    std::string_view bytes;
    bool bigEndian = false;

    // u32 at `at`; false past the end.
    bool u32(std::uint64_t at, std::uint32_t &value) const
    {
        if (at > bytes.size() || bytes.size() - at < 4)
            return false;
        const auto b = [&](std::size_t i) { return std::uint32_t(static_cast<std::uint8_t>(bytes[at + i])); };
        value = bigEndian ? (b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3)) : (b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0));
        return true;
    }

    // descriptor = length u32, offset u32; the string's bytes lie in the file.
    bool string(std::uint64_t descriptor, std::string_view &out) const
    {
        std::uint32_t length = 0, offset = 0;
        if (!u32(descriptor, length) || !u32(descriptor + 4, offset))
            return false;
        if (offset > bytes.size() || bytes.size() - offset < length)
            return false;
        out = bytes.substr(offset, length);
        return true;
    }
};

// Up to the first NUL: a plural entry's singular form.
std::string_view firstForm(std::string_view s)
{
    return s.substr(0, s.find('\0'));
}

} // namespace

// file    = magic u32, revision u32, count u32, originals u32, translations u32, hash...
// tables  = count descriptors of (length u32, offset u32) at originals and at translations
bool visitMessageCatalog(std::string_view bytes,
                         const std::function<void(std::string_view original, std::string_view translation)> &visit)
{
    if (bytes.size() < kHeaderBytes || bytes.size() > kMaxCatalogBytes)
        return false;
    Reader reader{bytes};
    std::uint32_t magic = 0;
    reader.u32(0, magic);
    if (magic != kMagic) {
        reader.bigEndian = true;
        reader.u32(0, magic);
        if (magic != kMagic)
            return false;
    }
    std::uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    reader.u32(4, revision);
    reader.u32(8, count);
    reader.u32(12, originals);
    reader.u32(16, translations);
    if ((revision >> 16) > 1)
        return false;
    // Each entry takes 16 bytes of tables: a count beyond that is a lie.
    if (count > bytes.size() / 16)
        return false;
    if (std::uint64_t{originals} + std::uint64_t{count} * 8 > bytes.size() ||
        std::uint64_t{translations} + std::uint64_t{count} * 8 > bytes.size())
        return false;

    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!reader.string(originals + std::uint64_t{i} * 8, original) ||
            !reader.string(translations + std::uint64_t{i} * 8, translation))
            return false;
        original = firstForm(original);
        translation = firstForm(translation);
        if (!original.empty() && !translation.empty()) // not the header entry, nor an untranslated one
            visit(original, translation);
    }
    return true;
}

std::optional<MessageCatalog> ParseMessageCatalog(std::string_view bytes)
{
    MessageCatalog catalog;
    const bool whole = visitMessageCatalog(bytes, [&](std::string_view original, std::string_view translation) {
        if (textcodec::isValidUtf8(original) && textcodec::isValidUtf8(translation)) // else text we cannot show
            catalog.emplace(original, translation);
    });
    if (!whole)
        return std::nullopt;
    return catalog;
}

std::string catalogPath(const std::string &localeDir, const std::string &name, std::string_view domain)
{
    return localeDir + "/" + name + "/LC_MESSAGES/" + std::string(domain) + ".mo";
}

std::optional<MessageCatalog> loadMessageCatalog(const std::string &localeDir, const std::string &domain,
                                                 std::string_view language)
{
    // A regional catalogue often holds only the few names its region spells its own
    // way (or none at all): it overrides the language's catalogue, never hides it.
    std::optional<MessageCatalog> merged;
    for (const std::string &name : i18n::languageFallbacks(language)) {
        const std::string path = catalogPath(localeDir, name, domain);
        const std::optional<std::string> bytes = files::readPrefix(path, kMaxCatalogBytes + 1);
        if (!bytes || bytes->size() > kMaxCatalogBytes)
            continue;
        std::optional<MessageCatalog> catalog = ParseMessageCatalog(*bytes);
        if (!catalog)
            continue;
        if (!merged)
            merged = std::move(catalog);
        else
            merged->merge(*catalog); // keeps the more specific translation of a key
    }
    return merged;
}
