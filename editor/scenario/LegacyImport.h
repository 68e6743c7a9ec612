// Import of maps and scenarios of the older file formats. A file is recognised by its
// first 16 bytes; each importer checks every size, count and index it takes from the file
// and refuses a file that does not hold what its layout promises.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QMRMECDocument;
struct ScenarioCellRecord;

struct LegacyFormat {
    int code = 0;     // 0 not a legacy file, 1-11
    int version = 0;
};

// Recognition from the first bytes of a file (fewer than 16 are fine: missing bytes never match).
LegacyFormat DetectLegacyFormat(const uint8_t* head, size_t size);
// 0 when the file does not exist (a folder counts as missing) or nothing matches.
LegacyFormat DetectLegacyFormat(const char* path);
// The scenario formats (codes 7, 10 and 11), whose reading keeps what came before an error.
inline bool IsLegacyScenarioCode(int code) { return code == 7 || code == 10 || code == 11; }
// Whether the whole 16-byte magic is one the scenario readers know: versions 1 to 6 of codes 7
// and 11, version 1 of code 10 (recognition looks only at the beginning).
bool IsKnownScenarioMagic(const uint8_t* head, size_t size, int code);

// Largest legacy file the importer reads into memory.
const size_t kMaxLegacyFileSize = 8u * 1024u * 1024u;

// Bounds-checked little-endian reads of a file image; every offset has been checked
// against the image size before the reads (`Has`).
class LegacyBytes {
public:
    explicit LegacyBytes(const std::vector<uint8_t>& data) : data_(data) {}
    bool Has(size_t offset, size_t n) const { return offset <= data_.size() && n <= data_.size() - offset; }
    size_t Size() const { return data_.size(); }
    uint8_t U8(size_t o) const { return o < data_.size() ? data_[o] : 0; }
    uint16_t U16(size_t o) const { return static_cast<uint16_t>(U8(o) | (U8(o + 1) << 8)); }
    int32_t I32(size_t o) const {
        return static_cast<int32_t>(static_cast<uint32_t>(U16(o)) | (static_cast<uint32_t>(U16(o + 2)) << 16));
    }
    // The text at o, ending at its terminator or after n bytes.
    std::string Text(size_t o, size_t n) const;
    const uint8_t* At(size_t o) const { return data_.data() + o; }

private:
    const std::vector<uint8_t>& data_;
};

namespace LegacyImport {

// The old six-bit link mask in the new direction order.
int ConvertLinks(int oldMask);
// Land index and that land's image; unknown land indexes become land 0.
void SetLand(const QMRMECDocument& doc, ScenarioCellRecord& cell, int land);
void MakeBridge(const QMRMECDocument& doc, ScenarioCellRecord& cell);
void SetMapSize(QMRMECDocument& doc, int width, int height);
// Adds a label; false when the table is full or the cell is off the map.
bool AddLabel(QMRMECDocument& doc, const std::string& text, int col, int row, bool objective);
// An old player kind: 2 a user, above 2 the computer, else as the reset left it.
void SetPlayer(QMRMECDocument& doc, int side, int oldKind);
// A built-in production type with a name, else 0.
int CheckedProductionType(const QMRMECDocument& doc, int type);

// The importers, by family; each returns false for a file it refuses.
bool ImportGridMap(QMRMECDocument& doc, const std::vector<uint8_t>& file, const LegacyFormat& format,
                   const char* path);            // codes 1, 2, 3, 4, 6
bool ImportTextMap(QMRMECDocument& doc, const std::vector<uint8_t>& file, int version);  // code 5
bool ImportPackedMap(QMRMECDocument& doc, const std::vector<uint8_t>& file);             // code 8
bool ImportBuildingListMap(QMRMECDocument& doc, const std::vector<uint8_t>& file);       // code 9
// Codes 7, 10, 11; with `mapAndCellsOnly` (the preview) only the map header and the cells are
// read, and true means both were.
bool ImportScenario(QMRMECDocument& doc, const std::vector<uint8_t>& file, const LegacyFormat& format,
                    bool mapAndCellsOnly = false);

}  // namespace LegacyImport

// Recomputes the images of ports and, with `bridges`, of bridges from their neighbours.
void RebuildCellConnections(QMRMECDocument& doc, bool bridges);
// Fills the briefing texts from the text file beside a map (its extension replaced by "txt").
void ReadCompanionText(QMRMECDocument& doc, const char* mapPath);
// Unpacks a run-length packed block: the number of bytes produced, or -1 when malformed.
int DecodeRunLength(int packedSize, int capacity, const uint8_t* packed, uint8_t* output);
