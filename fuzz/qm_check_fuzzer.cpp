// A compiled translation (.qm): what the check lets through, Qt reads without a
// fault, every message the hash table leads to looked up as the window would.
#include "toolkit/qm_check.h"

#include "fuzz_input.h"

#include <QCoreApplication>
#include <QTranslator>

#include <string>
#include <vector>

namespace {

// Big-endian: bytes 00 00 01 02 give 258. The casts keep bytes from 0x80 up from sign-extending.
// Nothing is bounds-checked, so the caller must know that four bytes remain at `at`.
std::uint32_t read32(std::string_view s, std::size_t at)
{
    return std::uint32_t(static_cast<unsigned char>(s[at])) << 24 | std::uint32_t(static_cast<unsigned char>(s[at + 1])) << 16
           | std::uint32_t(static_cast<unsigned char>(s[at + 2])) << 8 | std::uint32_t(static_cast<unsigned char>(s[at + 3]));
}

struct Key {
    std::string context, source, comment;
};

// The context, source and comment of every message, read with the checked lengths.
std::vector<Key> keysOf(std::string_view qm)
{
    std::string_view hashes, messages;
    // Blocks follow the 16-byte magic, each a tag byte, a four-byte length and its data: a 10-byte
    // block at 16 puts the next at 31. The subtraction is unsigned and would wrap if `at` passed
    // the end, so lengths must already be checked.
    for (std::size_t at = 16; qm.size() - at > 5;) {
        const auto tag = static_cast<unsigned char>(qm[at]);
        const std::uint32_t length = read32(qm, at + 1);
        if (tag == 0 || length == 0)
            break;
        const std::string_view block = qm.substr(at + 5, length);
        if (tag == 0x42)
            hashes = block;
        else if (tag == 0x69)
            messages = block;
        at += 5 + length;
    }
    std::vector<Key> keys;
    // An entry is eight bytes, the hash and then the message's offset in the messages block; only
    // the offset is used.
    for (std::size_t h = 0; h + 8 <= hashes.size(); h += 8) {
        Key key;
        for (std::size_t at = read32(hashes, h + 4); at < messages.size();) {
            const auto tag = static_cast<unsigned char>(messages[at++]);
            if (tag == 5) {
                // This tag has no length field, just four bytes to step over.
                at += 4;
                continue;
            }
            if (tag != 3 && (tag < 6 || tag > 8))
                break;
            const std::uint32_t length = read32(messages, at);
            // Translations are UTF-16, so an odd length ends the message; the key keeps what was
            // read before it.
            if (length % 2 != 0 && tag == 3)
                break;
            const std::string text(messages.substr(at + 4, length));
            if (tag == 6)
                key.source = text;
            else if (tag == 7)
                key.context = text;
            else if (tag == 8)
                key.comment = text;
            at += 4 + length;
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // QCoreApplication keeps references to these, and one instance serves every run in the
    // process.
    static int argc = 1;
    static char name[] = "qm_check_fuzzer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const std::string_view bytes = fuzz::bytesOf(data, size);
    // Must come first, since keysOf relies on checked lengths.
    if (!qmcheck::isSound(bytes))
        return 0;
    QTranslator translator;
    if (!translator.load(data, int(size)))
        return 0;
    // -1 asks for no plural form; 1 and 5 go through the plural rules.
    for (const Key &key : keysOf(bytes))
        for (int n : {-1, 1, 5})
            (void)translator.translate(key.context.c_str(), key.source.c_str(), key.comment.c_str(), n);
    (void)translator.translate("Files", "File access denied");
    return 0;
}
