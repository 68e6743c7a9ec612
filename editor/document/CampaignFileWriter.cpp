#include "editor/document/CampaignFileWriter.h"

#include <cstring>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "gamedata/QMRCByteStream.h"

using namespace CampaignFile;

void CampaignFileWriter::CollectMaps(std::vector<std::vector<uint8_t>>& maps) const {
    maps.assign(kMaps, {});
    for (int i = 0; i < kMaps; ++i) {
        const CampaignFileDescriptor::Slot& slot = campaign_.slots[i];
        if (!slot.inUse) continue;
        if (!slot.sourcePath.empty()) {
            // A source file that has gone leaves the slot empty.
            if (FileExists(slot.sourcePath.c_str())) ReadWholeFile(slot.sourcePath.c_str(), maps[i]);
        } else if (slot.storedIndex >= 0 &&
                   slot.storedIndex < static_cast<int>(campaign_.storedMaps.size())) {
            maps[i] = campaign_.storedMaps[slot.storedIndex];
        }
    }
}

void CampaignFileWriter::FillHeader(CampaignFileHeader& header,
                                    const std::vector<std::vector<uint8_t>>& maps) const {
    std::memset(&header, 0, sizeof header);
    std::memcpy(header.magic, kMagic, 16);
    header.headerLength = kHeaderLength;
    int32_t position = kHeaderLength;
    for (int n = 0; n <= kMaps; ++n) {
        int32_t size = n == 0 ? kRecordSize : static_cast<int32_t>(maps[n - 1].size());
        header.entries[n] = {position, size, 1};
        position += size;
    }
}

std::vector<uint8_t> CampaignFileWriter::BuildImage() const {
    std::vector<std::vector<uint8_t>> maps;
    CollectMaps(maps);
    CampaignFileHeader header;
    FillHeader(header, maps);
    QMRCByteWriter out;
    out.Write(&header, sizeof header);
    out.Write(&campaign_.record, kRecordSize);
    for (const std::vector<uint8_t>& map : maps) out.Write(map.data(), map.size());
    return std::move(out.Bytes());
}

bool CampaignFileWriter::Write(const char* path) const {
    return WriteWholeFileOrReport(path, BuildImage());
}
