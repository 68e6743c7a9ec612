#include "gamedata/QMRCDataFiles.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "framework/swApplication.h"

namespace {
std::string dataFolderOverride;
}

bool IsShiftJisLeadByte(unsigned char c) {
    // Code page 932 lead bytes; fixed, so the result does not depend on the system's code page.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

void SetDataFolderOverride(const char* folder) {
    dataFolderOverride = folder ? folder : "";
    if (!dataFolderOverride.empty() && dataFolderOverride.back() != '\\' &&
        dataFolderOverride.back() != '/')
        dataFolderOverride += '\\';
}

std::string GetDataFolder() {
    if (!dataFolderOverride.empty()) return dataFolderOverride;
    char folder[MAX_PATH];
    theApp.GetModuleFolder(folder);
    std::string text = folder;
    int last = FindLastBackslash(text.c_str());
    if (text.empty() || last != static_cast<int>(text.size()) - 1) text += '\\';
    return text;
}

// QMRCCsvTextFile ------------------------------------------------------------------------

QMRCCsvTextFile::~QMRCCsvTextFile() { delete[] data_; }

void QMRCCsvTextFile::Load(const char* path) {
    swCFile file(path, swCFile::ModeRead);
    unsigned int size = file.GetSize();
    unsigned char* data = new unsigned char[size ? size : 1];
    int got = 0;
    try {
        got = size ? file.Read(data, static_cast<int>(size)) : 0;
    } catch (...) {
        delete[] data;
        throw;
    }
    file.Close();
    delete[] data_;
    data_ = data;
    size_ = got;  // a file that shrank while read gives what was there
    position_ = 0;
}

void QMRCCsvTextFile::SetData(const char* data, int size) {
    delete[] data_;
    data_ = new unsigned char[size > 0 ? size : 1];
    if (size > 0) std::memcpy(data_, data, size);
    size_ = size > 0 ? size : 0;
    position_ = 0;
}

int QMRCCsvTextFile::ReadLine(char* destination, int size) {
    int written = 0;
    const int room = size - 1;  // bytes before the terminator
    while (position_ < size_) {
        unsigned char c = data_[position_];
        if (IsShiftJisLeadByte(c)) {
            // A lead byte at the very end of the data has no trail byte: keep it alone.
            int width = position_ + 1 < size_ ? 2 : 1;
            if (written + width <= room) {
                std::memcpy(destination + written, data_ + position_, width);
                written += width;
            }
            position_ += width;
        } else if (c == '\r' && position_ + 1 < size_ && data_[position_ + 1] == '\n') {
            position_ += 2;
            break;
        } else if (c == '\n' || c == 0) {
            position_ += 1;
            break;
        } else {
            if (written < room) destination[written++] = static_cast<char>(c);
            position_ += 1;
        }
    }
    if (size > 0) destination[written] = '\0';
    return size > 0 ? written + 1 : 0;
}

int SplitCommaList(char* line, std::vector<char*>& fields) {
    int count = 0;
    char* start = line;
    for (int i = 0; line[i];) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (IsShiftJisLeadByte(c)) {
            if (!line[i + 1]) break;  // a lone lead byte before the terminator
            i += 2;
        } else if (c == ',') {
            line[i] = '\0';
            fields.push_back(start);
            ++count;
            start = line + i + 1;
            i += 1;
        } else {
            i += 1;
        }
    }
    fields.push_back(start);
    return count + 1;
}

// QMRCMemoryReadStream -------------------------------------------------------------------

QMRCMemoryReadStream::QMRCMemoryReadStream(const void* block)
    : swCFile(Closed{}), block_(static_cast<const unsigned char*>(block)) {}

int QMRCMemoryReadStream::Read(void* buffer, int count) {
    std::memcpy(buffer, block_ + position_, count);
    position_ += count;
    return count;
}

int QMRCMemoryReadStream::Write(const void*, int) { return 0; }

int QMRCMemoryReadStream::Seek(int offset, int origin) {
    if (origin == 0)
        position_ = offset;
    else if (origin == 1)
        position_ += offset;
    return offset;
}

// Small text and file routines -----------------------------------------------------------

void CopyTextKeepCrLf(char* destination, const char* source) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(source);
    char* d = destination;
    while (*s) {
        if (IsShiftJisLeadByte(*s) && s[1]) {
            *d++ = static_cast<char>(*s++);
            *d++ = static_cast<char>(*s++);
        } else if (*s == '\r' && s[1] == '\n') {
            *d++ = '\r';
            *d++ = '\n';
            s += 2;
        } else if (*s == '\n') {
            *d++ = '\r';
            *d++ = '\n';
            s += 1;
        } else {
            *d++ = static_cast<char>(*s++);
        }
    }
    *d = '\0';
}

void EnsureFolder(const char* path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE)
        CreateDirectoryA(path, nullptr);
    else
        FindClose(search);
}

int FindLastBackslash(const char* text) {
    int last = -1;
    for (int i = 0; text[i];) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsShiftJisLeadByte(c) && text[i + 1]) {
            i += 2;
        } else {
            if (c == '\\') last = i;
            i += 1;
        }
    }
    return last;
}

void GetFileNamePart(std::string& output, const char* path) {
    int last = FindLastBackslash(path);
    output = last < 0 ? "" : path + last + 1;
}

void TrimTrailingBlanks(std::string& output, const char* text) {
    // Walk forward, remembering where the last non-blank character ended.
    int end = 0;
    for (int i = 0; text[i];) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsShiftJisLeadByte(c) && text[i + 1]) {
            bool fullWidthSpace = c == 0x81 && static_cast<unsigned char>(text[i + 1]) == 0x40;
            i += 2;
            if (!fullWidthSpace) end = i;
        } else {
            i += 1;
            if (c != ' ') end = i;
        }
    }
    output.assign(text, end);
}

void ToLowerShiftJis(char* text) {
    for (int i = 0; text[i];) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsShiftJisLeadByte(c) && text[i + 1]) {
            i += 2;
        } else {
            if (c >= 'A' && c <= 'Z') text[i] = static_cast<char>(c - 'A' + 'a');
            i += 1;
        }
    }
}

bool IsMidiFileName(const char* name) {
    size_t n = name ? std::strlen(name) : 0;
    if (n <= 4) return false;
    const char* e = name + n - 4;
    return e[0] == '.' && (e[1] == 'm' || e[1] == 'M') && (e[2] == 'i' || e[2] == 'I') &&
           (e[3] == 'd' || e[3] == 'D');
}

void CopyFixedText(char* field, int size, const char* text) {
    int n = 0;
    for (int i = 0; text[i];) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int width = IsShiftJisLeadByte(c) && text[i + 1] ? 2 : 1;
        if (n + width > size - 1) break;
        std::memcpy(field + n, text + i, width);
        n += width;
        i += width;
    }
    field[n] = '\0';
}

// Field access ---------------------------------------------------------------------------

const char* CsvField(const std::vector<char*>& fields, size_t column) {
    return column < fields.size() ? fields[column] : "";
}

int CsvInt(const std::vector<char*>& fields, size_t column) {
    return static_cast<int>(std::strtol(CsvField(fields, column), nullptr, 10));
}

bool CsvFlag(const std::vector<char*>& fields, size_t column) {
    return std::strcmp(CsvField(fields, column), "○") == 0;
}

int CsvKeyword(const std::vector<char*>& fields, size_t column, const char* const* table,
               int count, int missing) {
    const char* text = CsvField(fields, column);
    for (int i = 0; i < count; ++i)
        if (table[i] && std::strcmp(text, table[i]) == 0) return i;
    return missing;
}
