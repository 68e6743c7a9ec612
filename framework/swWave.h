// One wave file in memory: its format record and its samples. The file must have the
// canonical layout (format chunk at offset 12); a file whose chunks do not fit it, or
// without samples, is refused with swCFileError.
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <vector>

class swCWave {
public:
    explicit swCWave(const char* fileName);
    ~swCWave() = default;
    swCWave(const swCWave&) = delete;
    swCWave& operator=(const swCWave&) = delete;

    // The format record, always at least a whole WAVEFORMATEX (missing bytes are 0).
    const WAVEFORMATEX* GetFormat() const;
    int GetFormatSize() const { return formatSize_; }
    const unsigned char* GetData() const { return file_.data() + dataOffset_; }
    DWORD GetDataSize() const { return dataSize_; }

private:
    std::vector<unsigned char> file_;
    std::vector<unsigned char> format_;
    int formatSize_ = 0;
    size_t dataOffset_ = 0;
    DWORD dataSize_ = 0;
};
