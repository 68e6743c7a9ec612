// A file stream over bytes in memory, for the records that know how to save themselves
// to a file (the random pool) when a whole file image is built or read in memory.
#pragma once
#include <cstdint>
#include <vector>

#include "framework/swFile.h"

class QMRCMemoryFile : public swCFile {
public:
    QMRCMemoryFile() : swCFile(Closed{}) {}  // for writing
    QMRCMemoryFile(const void* data, size_t size);  // for reading
    int Read(void* buffer, int count) override;  // fewer at the end, as a file
    int Write(const void* buffer, int count) override;
    int Seek(int offset, int origin) override;

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    size_t Position() const { return position_; }

private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};
