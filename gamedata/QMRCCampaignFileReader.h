// Takes the campaign record and the wanted embedded maps out of a campaign file. The
// header and every wanted part are checked before anything is copied.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gamedata/CampaignFileFormat.h"

class QMRCCampaignFileReader {
public:
    struct Table {
        void* record;                       // 2489 bytes, or null
        void* unused;
        void* maps[CampaignFile::kMaps];    // map buffers, or null
        int32_t mapLengths[CampaignFile::kMaps];  // their sizes; a longer map is refused
    };

    explicit QMRCCampaignFileReader(Table* table) : table_(table) {}

    bool Read(const char* path);
    bool ReadMemory(const void* image, size_t size);

    // Byte length of embedded map i (0 when the slot is empty or the file unreadable).
    static int GetMapLength(const char* path, int map);
    static int GetMapLengthFromMemory(const void* image, size_t size, int map);
    // The map slots whose directory entries name bytes outside the image (a file cut short,
    // an offset or a size past its end), in slot order; empty when every slot is whole or empty.
    static std::vector<int> FindDamagedMaps(const void* image, size_t size);
    // What is wrong with the file's header or its campaign record, in the user's words, or
    // null when both are whole (the maps are FindDamagedMaps').
    static const char* FileFault(const void* image, size_t size);

private:
    Table* table_;
};

namespace CampaignFile {
// Reads and checks the header of a campaign image: false for a short image, a header
// length outside 20..872 or a wrong magic.
bool ReadHeader(const uint8_t* image, size_t size, CampaignFileHeader& header);
}
