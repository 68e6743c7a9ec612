#include "framework/swImageArchive.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/swError.h"

namespace {
const char kVersion2Magic[] = "FLINK2 ver.00";
const char kVersion1Magic[] = "FLINK Ver1.00";
const int kHeaderBytes = 16;
const int kVersion1Directory = 20;
const int kVersion1EntryBytes = 16;
const int kChunkHeaderBytes = 3;

unsigned int Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned int>(p[3]) << 24);
}

[[noreturn]] void Damaged() { throw swCFileError(swCFileError::Read); }

// Writes what fits into the destination, counting everything.
class Output {
public:
    Output(unsigned char* destination, size_t capacity, size_t unit)
        : destination_(destination), capacity_(capacity), unit_(unit) {}
    void Emit(const unsigned char* unit, unsigned int copies) {
        for (unsigned int i = 0; i < copies; ++i) {
            if (destination_ && written_ + unit_ <= capacity_)
                std::memcpy(destination_ + written_, unit, unit_);
            written_ += unit_;
        }
    }
    size_t Written() const { return written_; }

private:
    unsigned char* destination_;
    size_t capacity_;
    size_t unit_;
    size_t written_ = 0;
};

unsigned int UnitValue(const unsigned char* p, size_t unit) {
    return unit == 1 ? p[0] : p[0] | (p[1] << 8);
}
}  // namespace

swCFlinkArchive::swCFlinkArchive(const char* fileName) : swCFile(fileName, ModeRead) {
    format_ = DetectFormat();
}

swCFlinkArchive::~swCFlinkArchive() { delete[] entry_; }

int swCFlinkArchive::DetectFormat() {
    char header[kHeaderBytes];
    if (Read(header, kHeaderBytes) < kHeaderBytes) return Unrecognised;
    if (!std::memchr(header, 0, kHeaderBytes)) return Unrecognised;
    if (std::strcmp(header, kVersion2Magic) == 0) return Version2;
    if (std::strcmp(header, kVersion1Magic) == 0) return Version1;
    return Unrecognised;
}

int swCFlinkArchive::Unpack(unsigned char* destination, size_t capacity,
                            const unsigned char* source, int method, int length) {
    if (length <= 0) return 0;
    if (method != RunBytes && method != RunUnits) {
        if (destination)
            std::memcpy(destination, source, std::min(static_cast<size_t>(length), capacity));
        return length;
    }
    const size_t unit = method == RunUnits ? 2 : 1;
    const size_t units = static_cast<size_t>(length) / unit;  // an odd last byte is dropped
    Output out(destination, capacity, unit);
    size_t i = 0;
    const unsigned char* literal = source;
    out.Emit(literal, 1);
    ++i;
    while (i < units) {
        const unsigned char* next = source + i * unit;
        if (UnitValue(next, unit) == UnitValue(literal, unit)) {
            // A run marker; a length lying past the end counts as no further copies.
            unsigned int n = i + 1 < units ? UnitValue(source + (i + 1) * unit, unit) : 0;
            i += 2;
            if (n >= 2) out.Emit(literal, n - 1);
            if (i >= units) break;
            next = source + i * unit;
        }
        literal = next;
        out.Emit(literal, 1);
        ++i;
    }
    return static_cast<int>(out.Written());
}

void swCFlinkArchive::ReadExactly(void* buffer, int count) {
    if (Read(buffer, count) != count) Damaged();
}

int swCFlinkArchive::ReadEntry(int index, unsigned char** entry) {
    if (index < 0) return 0;
    switch (format_) {
    case Version1: return ReadVersion1(index, entry);
    case Version2: return ReadVersion2(index, entry);
    default: return 0;
    }
}

int swCFlinkArchive::ReadVersion1(int index, unsigned char** entry) {
    const long long fileSize = GetSize();
    const long long at = kVersion1Directory + static_cast<long long>(kVersion1EntryBytes) * index;
    if (at + kVersion1EntryBytes > fileSize) return 0;  // no such entry
    Seek(static_cast<int>(at), 0);
    unsigned char directory[kVersion1EntryBytes];
    ReadExactly(directory, sizeof directory);
    const int method = directory[0];  // only the low byte counts
    const unsigned int unpackedSize = Le32(directory + 4);
    const unsigned int packedSize = Le32(directory + 8);
    const unsigned int offset = Le32(directory + 12);
    if (offset > fileSize || packedSize > fileSize - offset) Damaged();
    // Run-length data unpacks to at most 255 units per packed unit; a larger claim lies.
    if (unpackedSize > 255ull * (packedSize + 2) || unpackedSize > 0x7FFFFFFF) Damaged();

    std::vector<unsigned char> packed(packedSize);
    Seek(static_cast<int>(offset), 0);
    ReadExactly(packed.data(), static_cast<int>(packedSize));
    unsigned char* unpacked = new unsigned char[unpackedSize ? unpackedSize : 1]();
    // Stored data shorter than the stated size is padded with zeros, so the whole
    // stated size can be read.
    Unpack(unpacked, unpackedSize, packed.data(), method, static_cast<int>(packedSize));
    delete[] entry_;
    entry_ = unpacked;
    *entry = entry_;
    return static_cast<int>(unpackedSize);
}

int swCFlinkArchive::ReadVersion2(int index, unsigned char** entry) {
    const long long fileSize = GetSize();
    const long long at = kHeaderBytes + 4ll * index;
    if (at + 8 > fileSize) return 0;  // no such entry
    Seek(static_cast<int>(at), 0);
    unsigned char offsets[8];
    ReadExactly(offsets, sizeof offsets);
    const long long start = Le32(offsets), end = Le32(offsets + 4);

    // Counting pass, then the writing pass over the same chunks.
    struct Chunk {
        long long at;
        int length;
        int method;
    };
    std::vector<Chunk> chunks;
    long long total = 0;
    long long position = start;
    std::vector<unsigned char> data;
    do {
        if (position + kChunkHeaderBytes > fileSize) Damaged();
        Seek(static_cast<int>(position), 0);
        unsigned char head[kChunkHeaderBytes];
        ReadExactly(head, sizeof head);
        const int length = head[0] | (head[1] << 8);
        const int method = head[2];
        data.resize(length);
        ReadExactly(data.data(), length);
        total += Unpack(nullptr, 0, data.data(), method, length);
        if (total > 0x7FFFFFFF) Damaged();
        chunks.push_back({position + kChunkHeaderBytes, length, method});
        position += kChunkHeaderBytes + length;
    } while (position < end);

    std::unique_ptr<unsigned char[]> unpacked(new unsigned char[total ? total : 1]());
    size_t written = 0;
    for (const Chunk& chunk : chunks) {
        data.resize(chunk.length);
        Seek(static_cast<int>(chunk.at), 0);
        ReadExactly(data.data(), chunk.length);
        written += Unpack(unpacked.get() + written, static_cast<size_t>(total) - written,
                          data.data(), chunk.method, chunk.length);
    }
    delete[] entry_;
    entry_ = unpacked.release();
    *entry = entry_;
    return static_cast<int>(total);
}
