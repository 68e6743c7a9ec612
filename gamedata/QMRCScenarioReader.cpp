#include "gamedata/QMRCScenarioReader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/swError.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCRefusedBytes.h"
#include "gamedata/QMRCUserWeaponBlock.h"

using namespace ScenarioFile;

namespace {

const int kTroopSerialOffset = 152;
const int kFundsCapOffset = 64;
const int kVersion1FundsCap = 99999999;
const int kChangeMarkerLand = 53;  // versions 1 and 2 used it for ordinary ground
const int kCustomPreset = 24;
const int kKeptSimpleSwitches[] = {3, 12, 20, 22, 31, 35};

int64_t Extent(const ScenarioDirectoryRecord& e) {
    return static_cast<int64_t>(e.elementSize) * e.count;
}

// Copies element j of a section into a cleared record slot, keeping at most recordSize.
void TakeElement(const uint8_t* image, const ScenarioDirectoryRecord& e, int j, uint8_t* slot,
                 int recordSize) {
    std::memset(slot, 0, recordSize);
    int n = std::min(e.elementSize, recordSize);
    if (n > 0) std::memcpy(slot, image + e.offset + static_cast<int64_t>(j) * e.elementSize, n);
}

}  // namespace

namespace ScenarioFile {

bool ReadHeader(const uint8_t* image, size_t size, ScenarioFileHeader& header, int& version) {
    std::memset(&header, 0, sizeof header);
    QMRCByteReader reader(image, size);
    int32_t length = 0;
    if (!reader.Skip(kMagicLength) || !reader.ReadInt32(length)) return false;
    if (length < kMinHeaderLength || length > kHeaderLength) return false;
    if (!reader.Seek(0) || !reader.Read(&header, length)) return false;
    version = CheckMagic(header.magic);
    return version > 0;
}

bool SectionInside(const ScenarioDirectoryRecord& e, size_t imageSize) {
    if (e.offset < 0 || e.elementSize < 0 || e.count < 0) return false;
    const int64_t size = static_cast<int64_t>(imageSize);
    return e.offset <= size && Extent(e) <= size - e.offset;
}

}  // namespace ScenarioFile

QMRCScenarioReader::QMRCScenarioReader(const Table& table) : table_(table) {}

void QMRCScenarioReader::SetLandTable(const ScenarioLandInfo* lands, int count) {
    lands_ = lands;
    landCount_ = count;
    for (int t = 0; t < 256; ++t) takenImages_[t] = lands && t < count && lands[t].kind < 11 ? lands[t].image : -1;
}

void QMRCScenarioReader::SetSimpleModeRules(const uint8_t* rules) { simpleRules_ = rules; }

bool QMRCScenarioReader::ReadFile(const char* path) {
    std::vector<uint8_t> image;
    if (!TryReadWholeFile(path, image)) return false;
    return ReadImage(image.data(), image.size(), true);
}

bool QMRCScenarioReader::ReadMemory(const void* image, size_t length) {
    return ReadImage(static_cast<const uint8_t*>(image), length, false);
}

void QMRCScenarioReader::TakeChecked(const uint8_t* image, const ScenarioFileHeader& header, int version) {
    table_.version = version;
    Take(image, header, version, false);
}

bool QMRCScenarioReader::ReadImage(const uint8_t* image, size_t size, bool fromFile) {
    ScenarioFileHeader header;
    int version = 0;
    if (!image || !ReadHeader(image, size, header, version)) return false;
    if (!CheckImage(image, size, header, version)) return false;
    table_.version = version;
    Take(image, header, version, fromFile);
    return true;
}

// Everything that could make a destination overflow or take a lie is refused here, before
// any destination is touched.
bool QMRCScenarioReader::Check(const uint8_t* image, size_t size, const ScenarioLandInfo* lands,
                               int landCount) {
    Table none = {};
    QMRCScenarioReader reader(none);
    reader.SetLandTable(lands, landCount);
    ScenarioFileHeader header;
    int version = 0;
    return image && ReadHeader(image, size, header, version) &&
           reader.CheckImage(image, size, header, version);
}

const char* QMRCScenarioReader::FileFault(const uint8_t* image, size_t size) {
    if (!image || size == 0) return "ファイルが空です（0バイト）。";
    if (size < static_cast<size_t>(kMagicLength) || CheckMagic(image) < 0)
        return "マップ・シナリオファイルではありません（識別子が違います）。";
    ScenarioFileHeader header;
    int version = 0;
    if (!ReadHeader(image, size, header, version))
        return "ファイルの先頭（見出し）が壊れているか、途中で切れています。";
    int32_t headerLength = 0;
    std::memcpy(&headerLength, image + kMagicLength, 4);
    int64_t end = headerLength;
    const int entries = (headerLength - kMinHeaderLength) / static_cast<int>(sizeof(ScenarioDirectoryRecord));
    for (int n = 0; n < entries; ++n) {
        const ScenarioDirectoryRecord& e = header.entries[n];
        if (!SectionInside(e, size)) return "データの位置や大きさがファイルの終わりを越えています（途中で切れています）。";
        end = std::max(end, static_cast<int64_t>(e.offset) + Extent(e));
    }
    // The writer closes a file with the offset of its (empty) extra block, the end of the
    // sections; older files may end with their last section.
    // The offset in the last four bytes may also name a block of user weapons after the
    // sections, which goes to the user-weapon block reader: a whole block is taken.
    const int64_t total = static_cast<int64_t>(size);
    if (total == end) return nullptr;
    int32_t closing = -1;
    if (total >= end + 4) std::memcpy(&closing, image + total - 4, 4);
    if (closing == end && total == end + 4) return nullptr;
    if (closing == end && total > end + 4) {
        QMRCByteReader in(image + end, static_cast<size_t>(total - 4 - end));
        std::vector<uint8_t> block;
        if (ReadUserWeaponBlock(in, block) && in.Remaining() == 0) return nullptr;
    }
    return total < end + 4 ? "ファイルの終わりが欠けています（途中で切れています）。"
                           : "データの終わりのあとに余分なバイトがあります。";
}

bool QMRCScenarioReader::CheckImage(const uint8_t* image, size_t size,
                                    const ScenarioFileHeader& header, int version) const {
    const ScenarioDirectoryRecord* e = header.entries;
    for (int n = 0; n < kReadEntries; ++n)
        if (!SectionInside(e[n], size)) return false;

    // The map size decides how many cells there are; it is checked even when the caller
    // does not want the map header.
    const ScenarioDirectoryRecord& map = e[kMapHeader];
    if (map.count < 1 || map.elementSize < 584) return false;
    uint16_t width, height;
    std::memcpy(&width, image + map.offset + 580, 2);
    std::memcpy(&height, image + map.offset + 582, 2);
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;

    if (e[kCountryRecords].count > kCountries) return false;
    if (e[kLabels].count > kMaxLabels) return false;
    for (int side = 0; side < kSides; ++side)
        if (e[kFirstTroops + side].count > kMaxTroopsPerSide) return false;
    if (e[kProductionTypes].count > kCountries) return false;
    if (e[kCivilians].count > 1) return false;

    const ScenarioDirectoryRecord& cells = e[kCells];
    if (cells.count != width * height) return false;
    if (lands_ && cells.count > 0) {
        if (cells.elementSize < 1) return false;
        uint8_t refused[256];
        for (int land = 0; land < 256; ++land)
            refused[land] = (version <= 2 && land == kChangeMarkerLand ? 1 : land) >= landCount_;
        // The section lies inside the image (SectionInside).
        if (AnyRefusedByte(image + cells.offset, static_cast<size_t>(cells.elementSize),
                           static_cast<size_t>(cells.count), refused))
            return false;
    }
    return true;
}

void QMRCScenarioReader::Take(const uint8_t* image, const ScenarioFileHeader& header,
                              int version, bool fromFile) {
    const ScenarioDirectoryRecord* e = header.entries;
    void* const* slot = table_.slots;

    if (uint8_t* dest = static_cast<uint8_t*>(slot[kSlotScenarioHeader])) {
        const ScenarioDirectoryRecord& s = e[kScenarioHeader];
        std::memset(dest, 0, kScenarioHeaderSize);
        if (version == kCurrentVersion) {
            int n = std::min(s.elementSize, kScenarioHeaderSize);
            if (n > 0) std::memcpy(dest, image + s.offset, n);
        } else {
            uint8_t old[kOldScenarioHeaderSize] = {};
            int n = std::min(s.elementSize, kOldScenarioHeaderSize);
            if (n > 0) std::memcpy(old, image + s.offset, n);
            UpgradeScenarioHeader(old, dest);
        }
    }
    if (uint8_t* dest = static_cast<uint8_t*>(slot[kSlotMapHeader])) {
        TakeElement(image, e[kMapHeader], 0, dest, kMapHeaderSize);
        if (version == 1 && fromFile) reinterpret_cast<MapHeaderRecord*>(dest)->buildingIncome = 1;
    }
    if (uint8_t* dest = static_cast<uint8_t*>(slot[kSlotCountries])) {
        for (int j = 0; j < e[kCountryRecords].count; ++j) {
            uint8_t* record = dest + j * kCountrySize;
            TakeElement(image, e[kCountryRecords], j, record, kCountrySize);
            if (version == 1 && fromFile && record[43] != 0) {
                int32_t cap = kVersion1FundsCap;
                std::memcpy(record + kFundsCapOffset, &cap, 4);
            }
        }
    }
    if (uint8_t* dest = static_cast<uint8_t*>(slot[kSlotRules])) {
        TakeElement(image, e[kRules], 0, dest, kRuleSize);
        if (version <= 2 && dest[0] >= 3) ++dest[0];  // version 3 inserted preset 3
        if (simpleRules_) ApplySimpleModeRules(dest, simpleRules_);
    }
    if (void* dest = slot[kSlotCells]) TakeCells(image, header, version, 0, e[kCells].count, static_cast<ScenarioCellRecord*>(dest));
    if (uint8_t* dest = static_cast<uint8_t*>(slot[kSlotLabels])) {
        for (int j = 0; j < e[kLabels].count; ++j)
            TakeElement(image, e[kLabels], j, dest + j * kLabelSize, kLabelSize);
    }
    for (int side = 0; side < kSides; ++side) {
        uint8_t* dest = static_cast<uint8_t*>(slot[kSlotFirstTroops + side]);
        if (!dest) continue;
        const ScenarioDirectoryRecord& s = e[kFirstTroops + side];
        for (int j = 0; j < s.count; ++j) {
            uint8_t* troop = dest + j * kTroopSize;
            TakeElement(image, s, j, troop, kTroopSize);
            uint16_t serial = static_cast<uint16_t>(j + 1);
            std::memcpy(troop + kTroopSerialOffset, &serial, 2);
        }
    }
    if (uint8_t* dest = static_cast<uint8_t*>(slot[kSlotProductionTypes])) {
        std::memset(dest, 0, kCountries * kProductionTypeSize);
        for (int j = 0; j < e[kProductionTypes].count; ++j)
            TakeElement(image, e[kProductionTypes], j, dest + j * kProductionTypeSize,
                        kProductionTypeSize);
    }
    if (uint8_t* dest = static_cast<uint8_t*>(slot[kSlotCivilians])) {
        std::memset(dest, 0, kCivilianSize);
        if (e[kCivilians].count > 0) TakeElement(image, e[kCivilians], 0, dest, kCivilianSize);
    }
}

void QMRCScenarioReader::TakeCells(const uint8_t* image, const ScenarioFileHeader& header, int version, int first,
                                   int count, ScenarioCellRecord* out) const {
    const ScenarioDirectoryRecord& s = header.entries[kCells];
    // Cells stored at their own size are one block; the checks hold for it whole.
    if (s.elementSize == kCellSize && count > 0)
        std::memcpy(out, image + s.offset + static_cast<int64_t>(first) * kCellSize, static_cast<size_t>(count) * kCellSize);
    else
        for (int k = 0; k < count; ++k) TakeElement(image, s, first + k, reinterpret_cast<uint8_t*>(out + k), kCellSize);
    ScenarioCellRecord* const end = out + count;
    if (lands_)
        for (ScenarioCellRecord* c = out; c != end; ++c)
            if (takenImages_[c->land] >= 0) c->image = static_cast<uint16_t>(takenImages_[c->land]);
    if (version <= 2)  // the change-marker type was ordinary ground then
        for (ScenarioCellRecord* c = out; c != end; ++c)
            if (c->land == kChangeMarkerLand) {
                c->land = 1;
                if (lands_) c->image = lands_[1].image;
            }
}

const ScenarioCellRecord* QMRCScenarioReader::CellsInPlace(const uint8_t* image, const ScenarioFileHeader& header,
                                                       int version, int first) const {
    const ScenarioDirectoryRecord& s = header.entries[kCells];
    if (s.elementSize != kCellSize || version <= 2) return nullptr;
    return reinterpret_cast<const ScenarioCellRecord*>(image + s.offset + static_cast<int64_t>(first) * kCellSize);
}

void QMRCScenarioReader::ApplySimpleModeRules(uint8_t* rules, const uint8_t* simpleRules) {
    uint8_t read[kRuleSize];
    std::memcpy(read, rules, kRuleSize);
    std::memcpy(rules, simpleRules, kRuleSize);
    if (read[0] != kCustomPreset) return;
    rules[0] = kCustomPreset;
    for (int sw : kKeptSimpleSwitches) rules[1 + sw] = read[1 + sw];
}

uint8_t* QMRCScenarioReader::ReadRawSectionFromMemory(const void* image, size_t size,
                                                      int section, int& length) {
    length = 0;
    ScenarioFileHeader header;
    int version = 0;
    const uint8_t* bytes = static_cast<const uint8_t*>(image);
    if (!bytes || !ReadHeader(bytes, size, header, version)) return nullptr;
    const uint8_t* from = RawSectionBytes(bytes, size, header, section, length);
    if (!from) return nullptr;
    uint8_t* buffer = new uint8_t[length];
    std::memcpy(buffer, from, length);
    return buffer;
}

const uint8_t* QMRCScenarioReader::RawSectionBytes(const uint8_t* image, size_t size, const ScenarioFileHeader& header,
                                                   int section, int& length) {
    length = 0;
    if (!image || section < 0 || section >= kDirectoryEntries) return nullptr;
    const ScenarioDirectoryRecord& e = header.entries[section];
    // A raw section is one block whose length stands in the element-size field.
    const uint8_t* from = QMRCByteReader(image, size).At(e.offset, e.elementSize);
    if (e.elementSize <= 0 || !from) return nullptr;
    length = e.elementSize;
    return from;
}

uint8_t* QMRCScenarioReader::ReadRawSection(const char* path, int section, int& length) {
    length = 0;
    std::vector<uint8_t> image;
    try {
        ReadWholeFile(path, image);
    } catch (const swCError& error) {
        error.Show(nullptr, nullptr);
        return nullptr;
    }
    return ReadRawSectionFromMemory(image.data(), image.size(), section, length);
}

uint8_t* QMRCScenarioReader::ReadPicture1(const char* path, int& length) {
    return ReadRawSection(path, kPicture1, length);
}
uint8_t* QMRCScenarioReader::ReadPicture1FromMemory(const void* image, size_t size, int& length) {
    return ReadRawSectionFromMemory(image, size, kPicture1, length);
}
uint8_t* QMRCScenarioReader::ReadPicture2FromMemory(const void* image, size_t size, int& length) {
    return ReadRawSectionFromMemory(image, size, kPicture2, length);
}
