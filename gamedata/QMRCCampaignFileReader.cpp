#include "gamedata/QMRCCampaignFileReader.h"

#include <cstring>
#include <vector>

#include "framework/swError.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCScenarioReader.h"

using namespace CampaignFile;

namespace CampaignFile {

bool ReadHeader(const uint8_t* image, size_t size, CampaignFileHeader& header) {
    std::memset(&header, 0, sizeof header);
    QMRCByteReader reader(image, size);
    int32_t length = 0;
    if (!reader.Skip(16) || !reader.ReadInt32(length)) return false;
    if (length < 20 || length > kHeaderLength) return false;
    if (!reader.Seek(0) || !reader.Read(&header, length)) return false;
    return std::memcmp(header.magic, kMagic, 16) == 0;
}

}  // namespace CampaignFile

namespace {

// A raw block whose byte length stands in the element-size field.
bool BlockInside(const ScenarioDirectoryRecord& e, size_t size) {
    ScenarioDirectoryRecord block = {e.offset, e.elementSize, 1};
    return ScenarioFile::SectionInside(block, size);
}


}  // namespace

bool QMRCCampaignFileReader::Read(const char* path) {
    std::vector<uint8_t> image;
    return TryReadWholeFile(path, image) && ReadMemory(image.data(), image.size());
}

bool QMRCCampaignFileReader::ReadMemory(const void* image, size_t size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(image);
    CampaignFileHeader header;
    if (!bytes || !ReadHeader(bytes, size, header)) return false;

    const ScenarioDirectoryRecord& record = header.entries[0];
    if (table_->record &&
        (record.elementSize > kRecordSize || !BlockInside(record, size)))
        return false;
    for (int i = 0; i < kMaps; ++i) {
        if (!table_->maps[i]) continue;
        const ScenarioDirectoryRecord& map = header.entries[1 + i];
        if (!BlockInside(map, size) || map.elementSize > table_->mapLengths[i]) return false;
    }

    if (table_->record) {
        std::memset(table_->record, 0, kRecordSize);
        if (record.elementSize > 0)
            std::memcpy(table_->record, bytes + record.offset, record.elementSize);
    }
    for (int i = 0; i < kMaps; ++i) {
        const ScenarioDirectoryRecord& map = header.entries[1 + i];
        if (table_->maps[i] && map.elementSize > 0)
            std::memcpy(table_->maps[i], bytes + map.offset, map.elementSize);
    }
    return true;
}

int QMRCCampaignFileReader::GetMapLengthFromMemory(const void* image, size_t size, int map) {
    const uint8_t* bytes = static_cast<const uint8_t*>(image);
    if (!bytes || map < 0 || map >= kMaps) return 0;
    CampaignFileHeader header;
    if (!ReadHeader(bytes, size, header)) return 0;
    const ScenarioDirectoryRecord& e = header.entries[1 + map];
    return BlockInside(e, size) ? e.elementSize : 0;
}

std::vector<int> QMRCCampaignFileReader::FindDamagedMaps(const void* image, size_t size) {
    std::vector<int> damaged;
    CampaignFileHeader header;
    if (!image || !ReadHeader(static_cast<const uint8_t*>(image), size, header)) return damaged;
    for (int i = 0; i < kMaps; ++i) {
        const ScenarioDirectoryRecord& e = header.entries[1 + i];
        if (e.elementSize != 0 && !BlockInside(e, size)) damaged.push_back(i);
    }
    return damaged;
}

const char* QMRCCampaignFileReader::FileFault(const void* image, size_t size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(image);
    if (!bytes || size == 0) return "ファイルが空です（0バイト）。";
    if (size < 16 || std::memcmp(bytes, kMagic, 16) != 0) return "キャンペーンファイルではありません（識別子が違います）。";
    CampaignFileHeader header;
    if (!ReadHeader(bytes, size, header)) return "ファイルの先頭（見出し）が壊れているか、途中で切れています。";
    const ScenarioDirectoryRecord& record = header.entries[0];
    if (record.elementSize > kRecordSize || !BlockInside(record, size))
        return "データの位置や大きさがファイルの終わりを越えています（途中で切れています）。";
    return nullptr;
}

int QMRCCampaignFileReader::GetMapLength(const char* path, int map) {
    std::vector<uint8_t> image;
    if (!TryReadWholeFile(path, image)) return 0;
    return GetMapLengthFromMemory(image.data(), image.size(), map);
}
