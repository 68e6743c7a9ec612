// Bounds-checked reading of file images held in memory, and building of file images.
// Every reader of an outside file goes through QMRCByteReader, so a count or offset from
// the file can never reach past the bytes that are there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class QMRCFileRuns;

class QMRCByteReader {
public:
    QMRCByteReader(const void* data, size_t size)
        : data_(static_cast<const uint8_t*>(data)), size_(data ? size : 0) {}

    // The n bytes at offset, or null when any of them lies outside the image.
    const uint8_t* At(int64_t offset, int64_t n) const;
    bool Has(int64_t offset, int64_t n) const;

    // Sequential reading; a read that would pass the end reads nothing and returns false.
    bool Read(void* out, int64_t n);
    bool ReadInt32(int32_t& value);
    bool Skip(int64_t n);
    bool Seek(int64_t position);

    size_t Position() const { return position_; }
    size_t Size() const { return size_; }
    size_t Remaining() const { return size_ - position_; }
    const uint8_t* Data() const { return data_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

class QMRCByteWriter {
public:
    void Write(const void* data, size_t n);
    void WriteInt32(int32_t value) { Write(&value, 4); }
    void WriteZeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    // Room for this many bytes in all, so that a large image is not moved while it grows.
    void Reserve(size_t n) { bytes_.reserve(n); }
    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Largest file a reader takes into memory (a campaign of 50 of the largest maps fits).
const size_t kMaxReadFileSize = 256u * 1024u * 1024u;

// Why a file could not be read: the swCFileError code of the step that failed (Open, Size or
// Read) and the system's error code of a failed open.
struct FileReadFailure {
    int step = 0;
    unsigned long systemError = 0;
};
// The whole file read without throwing: false with the failure filled in. The bytes are
// untouched when the file could not be opened.
bool ReadFileBytes(const char* path, std::vector<uint8_t>& out, FileReadFailure& failure);
// The whole file; throws swCFileError when it cannot be read or is too large.
void ReadWholeFile(const char* path, std::vector<uint8_t>& out);
// The same for readers that fail quietly: false (and no message) when the file cannot be read.
bool TryReadWholeFile(const char* path, std::vector<uint8_t>& out);
// Writes the bytes to a temporary file beside the path and then puts it in the path's
// place, so a failed write leaves the previous file whole. Throws swCFileError.
void WriteWholeFile(const char* path, const void* data, size_t size);
// The same for bytes held as runs.
void WriteWholeFile(const char* path, const QMRCFileRuns& runs);
// The same for a command the user gave: a failure is shown to the user and gives false.
bool WriteWholeFileOrReport(const char* path, const std::vector<uint8_t>& bytes);
