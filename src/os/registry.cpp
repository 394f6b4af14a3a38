// How registry data reaches a caller's buffers, the same over every registry.
#include "os/registry_internal.h"

#include <cstring>

namespace reg::detail {

// Copies names and data out whole or not at all; a short buffer gives kMoreData, and only copyData
// then reports the size needed. A name's length counts the NUL going in but not coming out: "abc"
// needs 4 and yields 3.
win::LONG copyName(const std::string &name, char *buffer, win::DWORD *bufferLen)
{
    if (!bufferLen)
        return kInvalidParameter;
    if (!buffer || *bufferLen < name.size() + 1)
        return kMoreData;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *bufferLen = win::DWORD(name.size());
    return kSuccess;
}

void clearKeyClass(char *keyClass, win::DWORD *keyClassLen)
{
    if (!keyClassLen)
        return;
    if (keyClass && *keyClassLen > 0)
        keyClass[0] = '\0';
    *keyClassLen = 0;
}

win::LONG copyData(const std::vector<win::BYTE> &bytes, win::BYTE *data, win::DWORD *dataLen)
{
    if (!dataLen)
        return kSuccess;
    const win::DWORD size = win::DWORD(bytes.size());
    if (data) {
        // Offered 4 bytes for 6, the length becomes 6 and the buffer stays untouched.
        if (*dataLen < size) {
            *dataLen = size;
            return kMoreData;
        }
        // An empty vector's data() may be null, which memcpy must not get.
        if (size)
            std::memcpy(data, bytes.data(), size);
    }
    *dataLen = size;
    return kSuccess;
}

} // namespace reg::detail
