// Writes campaign files: the header, the campaign record and every map of the campaign
// as a complete file of its own, back to back in slot order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/CampaignFileFormat.h"

struct CampaignFileDescriptor {
    struct Slot {
        bool inUse = false;
        std::string sourcePath;  // the map file to embed; empty: the stored map
        int storedIndex = -1;    // which stored map (from an opened campaign or built in memory)
    };
    CampaignRecord record = {};
    Slot slots[CampaignFile::kMaps];
    std::vector<std::vector<uint8_t>> storedMaps;
};

class CampaignFileWriter {
public:
    explicit CampaignFileWriter(const CampaignFileDescriptor& campaign) : campaign_(campaign) {}

    // Takes every slot's map (a source file is read now, so header and data agree);
    // throws swCFileError when a source file cannot be read.
    void CollectMaps(std::vector<std::vector<uint8_t>>& maps) const;
    void FillHeader(CampaignFileHeader& header,
                    const std::vector<std::vector<uint8_t>>& maps) const;
    std::vector<uint8_t> BuildImage() const;  // throws swCFileError
    // Writes the file in place of any old one; a failure is shown over the main window,
    // leaves the old file as it was and returns false.
    bool Write(const char* path) const;

private:
    const CampaignFileDescriptor& campaign_;
};
