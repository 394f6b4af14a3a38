// The check a compiled translation passes before Qt is given it.
#include "toolkit/qm_check.h"

#include <cstddef>
#include <optional>

namespace qmcheck {

namespace {

constexpr unsigned char kMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                      0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};

// The blocks, by the tag that opens each.
enum : unsigned char {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
    kLanguage = 0xa7,
};

// A message's fields, by the tag that opens each.
enum : unsigned char {
    kEnd = 1,
    kTranslation = 3,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
};

std::uint32_t read32(std::string_view s, std::size_t at)
{
    return std::uint32_t(static_cast<unsigned char>(s[at])) << 24
           | std::uint32_t(static_cast<unsigned char>(s[at + 1])) << 16
           | std::uint32_t(static_cast<unsigned char>(s[at + 2])) << 8
           | std::uint32_t(static_cast<unsigned char>(s[at + 3]));
}

std::uint16_t read16(std::string_view s, std::size_t at)
{
    return std::uint16_t(static_cast<unsigned char>(s[at]) << 8 | static_cast<unsigned char>(s[at + 1]));
}

// message = { field } ( End | the end of the messages ),
// field = Translation len32 bytes | Obsolete1 4 bytes | (SourceText | Context | Comment) len32 bytes.
// Qt stops at a field it does not know, so that ends a message too. Qt looks at the
// byte after a comment's length even when the comment is empty, so that byte must
// be there.
bool messageSound(std::string_view messages, std::size_t at)
{
    while (at < messages.size()) {
        const auto tag = static_cast<unsigned char>(messages[at++]);
        const std::size_t left = messages.size() - at;
        switch (tag) {
        case kEnd:
            return true;
        case kObsolete1:
            if (left < 4)
                return false;
            at += 4;
            break;
        case kTranslation:
        case kSourceText:
        case kContext:
        case kComment: {
            if (left < 4)
                return false;
            const std::uint32_t length = read32(messages, at);
            // An odd length, as the -1 of a translation left empty, makes Qt give up
            // the message there.
            if (tag == kTranslation && length % 2 != 0)
                return true;
            if (length > left - 4 || (tag == kComment && length == left - 4))
                return false;
            at += 4 + length;
            break;
        }
        default:
            return true;
        }
    }
    return true;
}

// hashes = { hash32 offset32 }, each offset the start of a message.
bool hashesSound(std::string_view hashes, std::string_view messages)
{
    if (hashes.size() % 8 != 0)
        return false;
    for (std::size_t at = 0; at < hashes.size(); at += 8) {
        const std::uint32_t offset = read32(hashes, at + 4);
        if (offset >= messages.size() || !messageSound(messages, offset))
            return false;
    }
    return true;
}

// contexts = size16 { offset16 }*size { len8 bytes }, each offset not 0 leading to a
// run of names that ends with a length of 0.
bool contextsSound(std::string_view contexts)
{
    if (contexts.size() < 2)
        return false;
    const std::size_t size = read16(contexts, 0);
    if (size == 0 || contexts.size() < 2 + 2 * size)
        return false;
    for (std::size_t slot = 0; slot < size; ++slot) {
        const std::size_t offset = read16(contexts, 2 + 2 * slot);
        if (offset == 0)
            continue;
        std::size_t at = 2 + 2 * size + 2 * offset;
        for (;;) {
            if (at >= contexts.size())
                return false;
            const auto length = static_cast<unsigned char>(contexts[at++]);
            if (length == 0)
                break;
            if (length > contexts.size() - at)
                return false;
            at += length;
        }
    }
    return true;
}

} // namespace

// file = magic { tag8 length32 bytes }, read as Qt reads it: a tag or length of 0,
// or fewer than 5 bytes left, ends the blocks; a later block of a tag replaces an
// earlier one.
bool isSound(std::string_view bytes)
{
    if (bytes.size() < sizeof kMagic || bytes.substr(0, sizeof kMagic) != std::string_view(reinterpret_cast<const char *>(kMagic), sizeof kMagic))
        return false;
    std::optional<std::string_view> contexts, hashes, messages;
    std::size_t at = sizeof kMagic;
    while (bytes.size() - at > 5) {
        const auto tag = static_cast<unsigned char>(bytes[at]);
        const std::uint32_t length = read32(bytes, at + 1);
        at += 5;
        if (tag == 0 || length == 0)
            break;
        if (length > bytes.size() - at)
            return false;
        const std::string_view block = bytes.substr(at, length);
        switch (tag) {
        case kContexts: contexts = block; break;
        case kHashes: hashes = block; break;
        case kMessages: messages = block; break;
        case kDependencies: return false;
        default: break; // the numerus rules Qt checks itself; the language is a name
        }
        at += length;
    }
    // No hash table, as in an English file that holds only the magic: Qt finds
    // nothing in it, and looks at nothing else.
    if (!hashes)
        return true;
    return hashesSound(*hashes, messages.value_or(std::string_view())) && (!contexts || contextsSound(*contexts));
}

} // namespace qmcheck
