#include "gamedata/QMRCMemoryFile.h"

#include <cstring>

#include "framework/swError.h"

QMRCMemoryFile::QMRCMemoryFile(const void* data, size_t size)
    : swCFile(Closed{}),
      bytes_(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size) {}

int QMRCMemoryFile::Read(void* buffer, int count) {
    if (count < 0) throw swCFileError(swCFileError::Read);
    size_t n = std::min(static_cast<size_t>(count), bytes_.size() - position_);
    if (n) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return static_cast<int>(n);
}

int QMRCMemoryFile::Write(const void* buffer, int count) {
    if (count < 0) throw swCFileError(swCFileError::Write);
    if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
    if (count) std::memcpy(bytes_.data() + position_, buffer, count);
    position_ += count;
    return count;
}

int QMRCMemoryFile::Seek(int offset, int origin) {
    long long base = origin == 1 ? position_ : origin == 2 ? bytes_.size() : 0;
    long long target = base + offset;
    if (target < 0 || target > static_cast<long long>(bytes_.size()))
        throw swCFileError(swCFileError::Seek);
    position_ = static_cast<size_t>(target);
    return static_cast<int>(position_);
}
