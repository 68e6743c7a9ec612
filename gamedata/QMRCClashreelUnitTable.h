// For every weapon, the record that tells the battle animation how to stage it, read once
// from unitdata.dat. A weapon the file does not describe gets an empty record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct ClashreelUnitRecord {
    int16_t weaponId;
    uint8_t byte2;
    uint8_t byte3;
    struct Entry {
        int16_t a;
        int32_t b;
        int32_t c;
    } entries[5];
    int32_t value54;  // 0 in the file stands for the weapon id
};
#pragma pack(pop)
static_assert(sizeof(ClashreelUnitRecord) == 58, "unit record is 58 bytes");

class QMRCGameState;

class QMRCClashreelUnitTable {
public:
    static const int kIndexSize = 15000;
    static const int kOldRecordSize = 72;
    static const char kMagic[17];  // "CLASHREELDATA2  "

    QMRCClashreelUnitTable();
    void Clear();

    // Reads the file (a missing one gives nothing), then adds an empty record for every
    // listed weapon id the file did not describe. A non-zero skip flag does nothing.
    void Load(int skip, const char* path, const std::vector<int>& weaponIds);
    // The game's own: unitdata.dat of the battle-animation folder, for its weapon table.
    void Load(int skip, const QMRCGameState& game);
    static void GetFilePath(std::string& out);
    // The records of a file image; returns how many were taken.
    int LoadFileImage(const uint8_t* data, size_t size);
    void CompleteFor(const std::vector<int>& weaponIds);

    // Null for an id outside the index or without a record.
    const ClashreelUnitRecord* Find(int weaponId) const;
    bool CopyRecord(int weaponId, ClashreelUnitRecord& out) const;
    int GetIndex(int weaponId) const;

    static void ConvertOldRecord(ClashreelUnitRecord& out, const uint8_t* old72);

private:
    void Append(const ClashreelUnitRecord& record);
    std::vector<ClashreelUnitRecord>& Range(int weaponId);
    const std::vector<ClashreelUnitRecord>& Range(int weaponId) const;

    std::vector<ClashreelUnitRecord> low_, middle_, high_;  // ids < 5000, < 10000, above
    std::vector<int16_t> index_;
};
