#pragma once
// Reader of gettext's compiled message catalogues (.mo), for the translated place
// names: read from the file for the language asked, not through the process's
// locale, so that building the finder on a worker thread changes no global state.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Original -> translation. A plural entry keeps its singular as the key and its
// first translation; a context entry keeps gettext's "context\x04original" key.
// Entries whose text is not UTF-8 are left out.
using MessageCatalog = std::unordered_map<std::string, std::string>;

// Catalogues larger than this are not read.
constexpr std::size_t kMaxCatalogBytes = 32u << 20;

// The catalogue the bytes hold; empty when they are truncated or malformed.
std::optional<MessageCatalog> ParseMessageCatalog(std::string_view bytes);

// Each entry of the catalogue the bytes hold, as views into them: the original and its
// translation, first forms, neither empty, their text not yet checked for UTF-8. For a
// reader that keeps a few of many entries. False when the bytes are truncated or
// malformed: the entries seen by then count for nothing.
bool visitMessageCatalog(std::string_view bytes,
                         const std::function<void(std::string_view original, std::string_view translation)> &visit);

// <localeDir>/<name>/LC_MESSAGES/<domain>.mo, name one of i18n::languageFallbacks().
std::string catalogPath(const std::string &localeDir, const std::string &name, std::string_view domain);

// The catalogue of `domain` for `language` under localeDir ("/usr/share/locale"):
// every file of i18n::languageFallbacks() that reads and parses, a more specific one's
// translations winning ("fr_CA" over "fr"); empty when none does.
std::optional<MessageCatalog> loadMessageCatalog(const std::string &localeDir, const std::string &domain,
                                                 std::string_view language);
