#pragma once
// A lock on a folder that this process holds until it lets go or ends, however it
// ends: the system drops it with the process, so a killed run never leaves it
// behind. No file is made among the folder's own.

#include <cstdint>
#include <string>

class FolderLock {
public:
    enum class State {
        Held,          // this lock holds the folder
        HeldElsewhere, // another holder has it (another process, or another lock)
        Unavailable,   // the folder cannot be locked at all (no such folder, no locks)
    };

    explicit FolderLock(const std::string &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    State state() const { return m_state; }

private:
    std::intptr_t m_handle = -1;
    State m_state = State::Unavailable;
};
