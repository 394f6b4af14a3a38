// On Windows a folder cannot be locked as a file is; the lock is a named mutex of
// the user's session, named from the folder's full path without regard to case,
// which the system closes with the process.
#include "platform/folder_lock.h"

#include "platform/win32_api.h"

#include <cstdio>
#include <cwctype>
#include <vector>

FolderLock::FolderLock(const std::string &folder)
{
    const std::wstring given = win32::wide(folder);
    const DWORD attributes = ::GetFileAttributesW(given.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return;
    std::vector<wchar_t> full(32768);
    const DWORD n = ::GetFullPathNameW(given.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (n == 0 || n >= full.size())
        return;
    std::wstring path(full.data(), n);
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    // FNV-1a over the path, so that the name stays within what a mutex's name takes.
    std::uint64_t hash = 14695981039346656037ull;
    for (wchar_t c : path) {
        hash ^= static_cast<std::uint64_t>(std::towlower(c == L'/' ? L'\\' : c));
        hash *= 1099511628211ull;
    }
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\Horizel-folder-%016llx", static_cast<unsigned long long>(hash));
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
