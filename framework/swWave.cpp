#include "framework/swWave.h"

#include <cstring>

#include "framework/swError.h"
#include "framework/swFile.h"

namespace {
const size_t kFormatSizeAt = 16;
const size_t kFormatAt = 20;

unsigned int Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned int>(p[3]) << 24);
}
}  // namespace

swCWave::swCWave(const char* fileName) {
    {
        swCFile file(fileName, swCFile::ModeRead);
        unsigned int size = file.GetSize();
        file_.resize(size);
        if (size && file.Read(file_.data(), static_cast<int>(size)) != static_cast<int>(size))
            throw swCFileError(swCFileError::Read, fileName);
    }
    auto refuse = [fileName] { throw swCFileError(swCFileError::Read, fileName); };
    const unsigned long long size = file_.size();
    if (size < kFormatAt) refuse();
    const unsigned long long formatSize = Le32(file_.data() + kFormatSizeAt);
    if (formatSize < sizeof(PCMWAVEFORMAT) || kFormatAt + formatSize > size) refuse();
    formatSize_ = static_cast<int>(formatSize);

    // The first "data" chunk after the format chunk; chunks are skipped by 8 + size.
    unsigned long long at = kFormatAt + formatSize;
    for (;;) {
        if (at + 8 > size) refuse();  // no samples in the file
        const unsigned long long chunkSize = Le32(file_.data() + at + 4);
        if (std::memcmp(file_.data() + at, "data", 4) == 0) {
            if (at + 8 + chunkSize > size) refuse();
            dataOffset_ = static_cast<size_t>(at + 8);
            dataSize_ = static_cast<DWORD>(chunkSize);
            break;
        }
        at += 8 + chunkSize;
    }

    // A whole WAVEFORMATEX whose extra bytes never reach past the format chunk.
    format_.assign(file_.begin() + kFormatAt, file_.begin() + kFormatAt + formatSize_);
    if (format_.size() < sizeof(WAVEFORMATEX)) format_.resize(sizeof(WAVEFORMATEX), 0);
    WAVEFORMATEX* format = reinterpret_cast<WAVEFORMATEX*>(format_.data());
    const size_t extra = format_.size() - sizeof(WAVEFORMATEX);
    if (format->cbSize > extra) format->cbSize = static_cast<WORD>(extra);
}

const WAVEFORMATEX* swCWave::GetFormat() const {
    return reinterpret_cast<const WAVEFORMATEX*>(format_.data());
}
