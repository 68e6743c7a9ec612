#include "gamedata/QMRCByteStream.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "gamedata/QMRCFileRuns.h"

bool QMRCByteReader::Has(int64_t offset, int64_t n) const {
    const int64_t size = static_cast<int64_t>(size_);
    return offset >= 0 && n >= 0 && offset <= size && n <= size - offset;
}

const uint8_t* QMRCByteReader::At(int64_t offset, int64_t n) const {
    return Has(offset, n) && data_ ? data_ + offset : nullptr;
}

bool QMRCByteReader::Read(void* out, int64_t n) {
    if (!Has(position_, n)) return false;
    if (n) std::memcpy(out, data_ + position_, static_cast<size_t>(n));
    position_ += static_cast<size_t>(n);
    return true;
}

bool QMRCByteReader::ReadInt32(int32_t& value) { return Read(&value, 4); }

bool QMRCByteReader::Skip(int64_t n) {
    if (!Has(position_, n)) return false;
    position_ += static_cast<size_t>(n);
    return true;
}

bool QMRCByteReader::Seek(int64_t position) {
    if (position < 0 || position > static_cast<int64_t>(size_)) return false;
    position_ = static_cast<size_t>(position);
    return true;
}

void QMRCByteWriter::Write(const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
}

bool ReadFileBytes(const char* path, std::vector<uint8_t>& out, FileReadFailure& failure) {
    // Straight to the system: under Wine each call is a round trip to its server, so the file
    // is opened, sized and read with no other call, and a failure costs no exception.
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        failure.step = swCFileError::Open;
        failure.systemError = GetLastError();
        return false;
    }
    const DWORD size = GetFileSize(file, nullptr);
    failure.step = size == INVALID_FILE_SIZE || size > kMaxReadFileSize ? swCFileError::Size : swCFileError::Read;
    bool whole = failure.step == swCFileError::Read;
    if (whole) {
        out.resize(size);
        for (size_t done = 0; whole && done < size;) {
            DWORD n = 0;
            whole = ReadFile(file, out.data() + done, static_cast<DWORD>(size - done), &n, nullptr) && n > 0;
            done += n;
        }
    }
    CloseHandle(file);
    return whole;
}

void ReadWholeFile(const char* path, std::vector<uint8_t>& out) {
    FileReadFailure failure;
    if (!ReadFileBytes(path, out, failure)) throw swCFileError(failure.step, path);
}

bool TryReadWholeFile(const char* path, std::vector<uint8_t>& out) {
    try {
        ReadWholeFile(path, out);
        return true;
    } catch (const swCError&) {  // the caller reports the false
        return false;
    }
}

namespace {

void WriteSpans(const char* path, const QMRCFileRuns::Span* spans, size_t count) {
    std::string temporary = std::string(path) + ".tmp";
    try {
        swCFile file(temporary.c_str(), swCFile::ModeCreate);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = spans[i].data;
            size_t done = 0;
            while (done < spans[i].size) {
                int n = file.Write(p + done, static_cast<int>(spans[i].size - done));
                if (n <= 0) throw swCFileError(swCFileError::Write, path);
                done += static_cast<size_t>(n);
            }
        }
        file.Close();
    } catch (const swCError&) {
        DeleteFileA(temporary.c_str());
        throw;
    }
    if (!MoveFileExA(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temporary.c_str());
        throw swCFileError(swCFileError::Write, path);
    }
}

}  // namespace

void WriteWholeFile(const char* path, const void* data, size_t size) {
    const QMRCFileRuns::Span whole{static_cast<const uint8_t*>(data), size};
    WriteSpans(path, &whole, 1);
}

void WriteWholeFile(const char* path, const QMRCFileRuns& runs) {
    const std::vector<QMRCFileRuns::Span> spans = runs.Spans();
    WriteSpans(path, spans.data(), spans.size());
}

bool WriteWholeFileOrReport(const char* path, const std::vector<uint8_t>& bytes) {
    try {
        WriteWholeFile(path, bytes.data(), bytes.size());
        return true;
    } catch (const swCError& error) {
        error.Show(nullptr, nullptr);
        return false;
    }
}
