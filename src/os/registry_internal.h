#pragma once
// What the registry of each system shares: how data reaches a caller's buffers.

#include "os/registry.h"

#include <string>
#include <vector>

namespace reg::detail {

// Copies text and its NUL into a caller's buffer measured in bytes of UTF-8.
win::LONG copyName(const std::string &name, char *buffer, win::DWORD *bufferLen);
// Fills a caller's class buffer with the empty class that every key has.
void clearKeyClass(char *keyClass, win::DWORD *keyClassLen);
// Copies value data into a caller's buffer measured in bytes. With no buffer, only
// the size is reported; with no length, nothing is.
win::LONG copyData(const std::vector<win::BYTE> &bytes, win::BYTE *data, win::DWORD *dataLen);

} // namespace reg::detail
