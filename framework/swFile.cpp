#include "framework/swFile.h"

#include "framework/swError.h"

swCFile::swCFile(const char* fileName, int mode) { Open(fileName, mode); }

swCFile::~swCFile() {
    if (handle_) CloseHandle(handle_);
}

void swCFile::Open(const char* fileName, int mode) {
    DWORD access = GENERIC_READ, share = 0, creation = OPEN_EXISTING;
    switch (mode) {
    case ModeRead: access = GENERIC_READ; share = FILE_SHARE_READ; creation = OPEN_EXISTING; break;
    case ModeCreate: access = GENERIC_WRITE; creation = CREATE_ALWAYS; break;
    case ModeUpdate: access = GENERIC_WRITE; creation = OPEN_ALWAYS; break;
    case ModeReadWrite: access = GENERIC_READ | GENERIC_WRITE; creation = OPEN_ALWAYS; break;
    default: throw swCFileError(swCFileError::Open, fileName);
    }
    if (handle_) Close();
    HANDLE h = CreateFileA(fileName, access, share, nullptr, creation,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) throw swCFileError(swCFileError::Open, fileName);
    handle_ = h;
}

int swCFile::Read(void* buffer, int count) {
    DWORD done = 0;
    if (count < 0 || !ReadFile(handle_, buffer, static_cast<DWORD>(count), &done, nullptr))
        throw swCFileError(swCFileError::Read);
    return static_cast<int>(done);
}

int swCFile::Write(const void* buffer, int count) {
    DWORD done = 0;
    if (count < 0 || !WriteFile(handle_, buffer, static_cast<DWORD>(count), &done, nullptr))
        throw swCFileError(swCFileError::Write);
    return static_cast<int>(done);
}

int swCFile::Seek(int offset, int origin) {
    DWORD method = origin == 1 ? FILE_CURRENT : origin == 2 ? FILE_END : FILE_BEGIN;
    DWORD position = SetFilePointer(handle_, offset, nullptr, method);
    if (position == INVALID_SET_FILE_POINTER) {
        if (handle_) CloseHandle(handle_);
        handle_ = nullptr;
        throw swCFileError(swCFileError::Seek);
    }
    return static_cast<int>(position);
}

unsigned int swCFile::GetSize() {
    DWORD size = GetFileSize(handle_, nullptr);
    if (size == INVALID_FILE_SIZE) throw swCFileError(swCFileError::Size);
    return size;
}

void swCFile::Close() {
    if (!handle_) return;
    if (!CloseHandle(handle_)) throw swCFileError(swCFileError::Close);
    handle_ = nullptr;
}

bool FileExists(const char* path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
