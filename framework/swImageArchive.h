// Read-only access to picture archives: numbered entries, each the complete image of a
// BMP file, packed by run length on bytes or 16-bit units, or stored. Two versions of
// the format exist, told apart by the text at the start of the file.
#pragma once
#include <cstddef>

#include "framework/swFile.h"

class swCFlinkArchive : public swCFile {
public:
    enum FlinkFormat { Version2 = 0, Version1 = 1, Unrecognised = 2 };
    enum Method { RunBytes = 0, RunUnits = 1 };  // any other method: stored

    // Opens the file (swCFileError when missing) and recognises its format.
    explicit swCFlinkArchive(const char* fileName);
    ~swCFlinkArchive() override;

    int Format() const { return format_; }

    // Unpacks entry index; the buffer stays the archive's until the next call. Returns its
    // size, 0 for an index the archive does not hold or an unrecognised archive (the out
    // pointer is then left alone). An entry that does not fit the file throws swCFileError.
    int ReadEntry(int index, unsigned char** entry);

    // Unpacks length bytes of source into at most capacity bytes of destination (only
    // counts when destination is null); returns the unpacked length in bytes. Never reads
    // beyond the source or writes beyond the capacity.
    static int Unpack(unsigned char* destination, size_t capacity, const unsigned char* source,
                      int method, int length);

private:
    int DetectFormat();
    int ReadVersion1(int index, unsigned char** entry);
    int ReadVersion2(int index, unsigned char** entry);
    void ReadExactly(void* buffer, int count);  // a short read means a damaged archive

    unsigned char* entry_ = nullptr;
    int format_;
};
