// Reads map and scenario files (versions 1 to 4) into destinations the caller supplies,
// upgrading older versions on the way. The whole file is checked before any destination
// changes: a wrong magic, a lying header or directory, a count beyond its table, a map
// above 256 x 256 or a land type beyond the terrain table refuse the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gamedata/ScenarioFileFormat.h"

class QMRCByteReader;

// What the reader needs of a terrain type: its kind and its default image.
struct ScenarioLandInfo {
    uint8_t kind;
    uint16_t image;
};

class QMRCScenarioReader {
public:
    enum { kSlotCount = 31 };
    enum Slot {
        kSlotScenarioHeader = 0,  // 16063 bytes
        kSlotMapHeader = 1,       // 586
        kSlotCountries = 2,       // 8 x 328
        kSlotRules = 3,           // 52
        kSlotCells = 4,           // up to 65536 x 22
        kSlotLabels = 5,          // 1000 x 37
        kSlotFirstTroops = 7,     // sides 0-8: slots 7-15, 1000 x 154 each
        kSlotProductionTypes = 25,  // 8 x 2534
        kSlotCivilians = 26,      // 10
    };
    // Null slots are skipped; version is what the last read found.
    struct Table {
        void* slots[kSlotCount];
        int32_t version;
    };

    explicit QMRCScenarioReader(const Table& table);

    // Without a terrain table the land types are neither checked nor their images set.
    void SetLandTable(const ScenarioLandInfo* lands, int count);
    // In simple mode the rule record is replaced by the simple-mode set (52 bytes).
    void SetSimpleModeRules(const uint8_t* rules);

    bool ReadFile(const char* path);
    bool ReadMemory(const void* image, size_t length);
    // ReadMemory for an image that passed Check with this terrain table, whose header the
    // caller has read: it is not checked again.
    void TakeChecked(const uint8_t* image, const ScenarioFileHeader& header, int version);
    // Cells first .. first + count - 1 of such an image as the cell slot would take them, for
    // a caller that takes the cells a row at a time instead of staging them all.
    void TakeCells(const uint8_t* image, const ScenarioFileHeader& header, int version, int first, int count,
                   ScenarioCellRecord* out) const;
    // The same cells where they lie in the image, for a caller that gives each its image
    // itself (TakenImage): null when the cell slot would take them otherwise than as stored
    // (another element size, or a version before change markers), and TakeCells is needed.
    const ScenarioCellRecord* CellsInPlace(const uint8_t* image, const ScenarioFileHeader& header, int version,
                                           int first) const;
    // The image the cell slot gives cells of this land type, -1 when they keep their own.
    int TakenImage(uint8_t land) const { return takenImages_[land]; }
    int Version() const { return table_.version; }

    static int CheckMagic(const void* magic16) { return ScenarioFile::CheckMagic(magic16); }
    // Whether ReadMemory would take the image (with this terrain table, or none).
    static bool Check(const uint8_t* image, size_t size, const ScenarioLandInfo* lands, int landCount);
    // What is wrong with the frame of a whole file (empty, short, a wrong magic, a section
    // past its end, bytes missing or left over after its last section), in words for the
    // user; null when the frame holds together. Images held inside a campaign are sized
    // by their campaign and are not asked this.
    static const char* FileFault(const uint8_t* image, size_t size);

    // The raw bytes of a section (the briefing pictures, 17 and 18): a new buffer that the
    // caller deletes with delete[], or null with length 0.
    static uint8_t* ReadRawSection(const char* path, int section, int& length);
    // The same bytes where they lie in the image, or null with length 0.
    static const uint8_t* RawSectionBytes(const uint8_t* image, size_t size, const ScenarioFileHeader& header,
                                          int section, int& length);
    static uint8_t* ReadRawSectionFromMemory(const void* image, size_t size, int section,
                                             int& length);
    static uint8_t* ReadPicture1(const char* path, int& length);
    static uint8_t* ReadPicture1FromMemory(const void* image, size_t size, int& length);
    static uint8_t* ReadPicture2FromMemory(const void* image, size_t size, int& length);

    // Keeps a custom set's (preset 24) six switches that simple mode lets a scenario keep;
    // everything else comes from the simple-mode set.
    static void ApplySimpleModeRules(uint8_t* rules, const uint8_t* simpleRules);

private:
    bool ReadImage(const uint8_t* image, size_t size, bool fromFile);
    bool CheckImage(const uint8_t* image, size_t size, const ScenarioFileHeader& header,
                    int version) const;
    void Take(const uint8_t* image, const ScenarioFileHeader& header, int version,
              bool fromFile);

    Table table_;
    const ScenarioLandInfo* lands_ = nullptr;
    int landCount_ = 0;
    // Per land type of the table, the image its cells take (-1: the cell keeps its own).
    int32_t takenImages_[256];
    const uint8_t* simpleRules_ = nullptr;
};

namespace ScenarioFile {

// Reads and checks the header of a file image: false for a short image, a header length
// outside 20..356 or an unknown magic. Entries the header does not hold read as zero.
bool ReadHeader(const uint8_t* image, size_t size, ScenarioFileHeader& header, int& version);
// The section's element count x size lies inside the image (and is not negative).
bool SectionInside(const ScenarioDirectoryRecord& entry, size_t imageSize);

}  // namespace ScenarioFile
