#include "gamedata/QMRCCustomColorTable.h"

#include <cstring>
#include <string>

#include "framework/swFile.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"

const char* const QMRCCustomColorTable::FileName = "cstmcl.dat";

namespace {
const int16_t Defaults[QMRCCustomColorTable::DefaultCount][3] = {
    {140, 0, 0}, {105, 0, 0}, {165, 0, 0}, {175, 0, 0}, {0, 0, 0},  {130, 0, 0},
    {255, 0, 0}, {200, 0, 0}, {60, 0, 0},  {330, 0, 0}, {170, 0, 0}, {80, 0, 0},
};
}  // namespace

QMRCCustomColorTable::QMRCCustomColorTable() { std::memset(entries_, 0, sizeof entries_); }

void QMRCCustomColorTable::Load(const char* folder) {
    std::string path = std::string(folder) + FileName;
    if (!FileExists(path.c_str())) {
        std::memcpy(entries_, Defaults, sizeof Defaults);
        return;
    }
    swCFile file(path.c_str(), swCFile::ModeRead);
    unsigned int size = file.GetSize();
    int wanted = size < sizeof entries_ ? static_cast<int>(size) : static_cast<int>(sizeof entries_);
    if (wanted > 0) file.Read(entries_, wanted);
}

void QMRCCustomColorTable::Save() {
    // Written beside the old file first, so a failed write keeps the colours saved before.
    const std::string path = GetDataFolder() + FileName;
    WriteWholeFile(path.c_str(), entries_, sizeof entries_);
}

void QMRCCustomColorTable::SetEntry(int n, const int16_t* entry) {
    if (n < 0 || n >= EntryCount) return;
    std::memcpy(entries_[n], entry, sizeof entries_[n]);
}

const int16_t* QMRCCustomColorTable::GetDefault(int n) {
    return n >= 0 && n < DefaultCount ? Defaults[n] : Defaults[0];
}
