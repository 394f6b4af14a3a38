// On Windows a folder cannot be locked as a file is; the lock is a named mutex of
// the user's session, named from the folder's identity (its volume and its index on
// it), so that every spelling of one folder (case, short names, links, another
// drive letter for it) meets the same lock. The system closes it with the process.
#include "os/folder_lock.h"

#include "os/win32_api.h"

#include <cstdio>

FolderLock::FolderLock(const std::string &folder)
{
    const HANDLE opened = ::CreateFileW(win32::wide(folder).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(opened, &info) &&
                       (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    ::CloseHandle(opened);
    if (!known)
        return;
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\Horizel-folder-%08lx-%08lx%08lx", info.dwVolumeSerialNumber,
                  info.nFileIndexHigh, info.nFileIndexLow);
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name);
    if (mutex == nullptr)
        return;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        m_state = State::HeldElsewhere;
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(mutex);
    m_state = State::Held;
}

FolderLock::~FolderLock()
{
    if (m_state == State::Held)
        ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}
