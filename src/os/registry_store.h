#pragma once
// The in-memory registry store that stands in where the system has no registry:
// subkeys enumerate in creation order, and a key can be readable but not writable,
// so that opening it with full access fails. Store management, for start-up and
// for tests.

#include "os/registry.h"

#include <string>

namespace registry {

// Empties both roots and closes every handle.
void resetStore();
// Makes the key at `path` below `root` writable or read-only (it stays readable).
// False when there is no such key.
bool setKeyWritable(reg::HKEY root, const std::string &path, bool writable);
// Makes the key at `path` below `root` readable or not: an unreadable key refuses
// every open, as a key whose security denies the user does. False when there is
// no such key.
bool setKeyReadable(reg::HKEY root, const std::string &path, bool readable);
// Removes the key at `path` below `root` with everything under it, writable or not;
// handles still open on it see reg::kKeyDeleted. False when there is no such key.
bool deleteKeyTree(reg::HKEY root, const std::string &path);

} // namespace registry
