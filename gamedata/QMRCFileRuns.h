// The bytes of a file to be written whole, as runs in their order: short runs copied into the
// writer's own buffer, large blocks referenced where they lie. Under the emulator copying a
// block costs about twice writing it to the file, so a large save reaches the file without
// its large blocks being copied. A referenced block must stay as it is until the file is written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class QMRCFileRuns {
public:
    // Blocks of this many bytes or more are referenced rather than copied.
    static const size_t kReferencedFrom = 16 * 1024;

    struct Span {
        const uint8_t* data;
        size_t size;
    };

    void Clear();
    // Room in the own buffer for this many bytes in all, so that it is not moved while it grows.
    void Reserve(size_t n) { own_.reserve(n); }
    void Write(const void* data, size_t n);
    void WriteInt32(int32_t value) { Copy(&value, 4); }
    void WriteZeros(size_t n);
    // n zero bytes, and where they lie for the caller to fill before the next write.
    uint8_t* WriteZerosToFill(size_t n);
    size_t Size() const { return size_; }
    // The runs in order, where they lie now.
    std::vector<Span> Spans() const;

private:
    void Copy(const void* data, size_t n);
    // A run's bytes: at `data` where they lie, or (data null) at `offset` in the own buffer,
    // which may move while it grows.
    struct Run {
        const uint8_t* data;
        size_t offset;
        size_t size;
    };
    std::vector<uint8_t> own_;
    std::vector<Run> runs_;
    size_t size_ = 0;
};
