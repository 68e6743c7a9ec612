// The recolouring parameters of the side colours and range overlays (cstmcl.dat).
#pragma once
#include <cstdint>

class QMRCCustomColorTable {
public:
    static const int EntryCount = 20;
    static const int DefaultCount = 12;
    static const char* const FileName;

    QMRCCustomColorTable();

    // Reads up to the table's size from folder + cstmcl.dat; without the file, entries 0
    // to 11 take their defaults. The folder ends with a backslash.
    void Load(const char* folder);
    void Save();  // into the data folder; throws swCFileError and then keeps the old file

    int16_t* GetEntry(int n) { return entries_[n]; }
    const int16_t* GetEntry(int n) const { return entries_[n]; }
    void SetEntry(int n, const int16_t* entry);
    static const int16_t* GetDefault(int n);

private:
    int16_t entries_[EntryCount][3];
};
static_assert(sizeof(int16_t[QMRCCustomColorTable::EntryCount][3]) == 120, "cstmcl.dat is 120 bytes");
