#include "gamedata/QMRCClashreelUnitTable.h"

#include <cstring>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

const char QMRCClashreelUnitTable::kMagic[17] = "CLASHREELDATA2  ";

QMRCClashreelUnitTable::QMRCClashreelUnitTable() : index_(kIndexSize, 0) {}

void QMRCClashreelUnitTable::Clear() {
    low_.clear();
    middle_.clear();
    high_.clear();
    index_.assign(kIndexSize, 0);
}

std::vector<ClashreelUnitRecord>& QMRCClashreelUnitTable::Range(int id) {
    return id < 5000 ? low_ : id < 10000 ? middle_ : high_;
}
const std::vector<ClashreelUnitRecord>& QMRCClashreelUnitTable::Range(int id) const {
    return id < 5000 ? low_ : id < 10000 ? middle_ : high_;
}

void QMRCClashreelUnitTable::Append(const ClashreelUnitRecord& record) {
    int id = record.weaponId;
    if (id < 0 || id >= kIndexSize) return;  // no index entry could find it
    std::vector<ClashreelUnitRecord>& range = Range(id);
    if (range.size() >= 32767) return;       // the index holds int16 positions
    range.push_back(record);
    index_[id] = static_cast<int16_t>(range.size());
}

void QMRCClashreelUnitTable::ConvertOldRecord(ClashreelUnitRecord& out, const uint8_t* old) {
    std::memset(&out, 0, sizeof out);
    out.byte2 = old[4];
    for (int k = 0; k < 5; ++k) {
        std::memcpy(&out.entries[k].a, old + 8 + 12 * k, 2);
        std::memcpy(&out.entries[k].b, old + 12 + 12 * k, 4);
        std::memcpy(&out.entries[k].c, old + 16 + 12 * k, 4);
    }
    std::memcpy(&out.value54, old + 68, 4);
    std::memcpy(&out.weaponId, old + 34, 2);
}

int QMRCClashreelUnitTable::LoadFileImage(const uint8_t* data, size_t size) {
    if (!data || size <= 16) return 0;
    int taken = 0;
    if (std::memcmp(data, kMagic, 16) == 0) {
        // The records follow the magic: as many whole ones as the rest of the file holds.
        size_t count = (size - 16) / sizeof(ClashreelUnitRecord);
        for (size_t i = 0; i < count; ++i) {
            ClashreelUnitRecord r;
            std::memcpy(&r, data + 16 + i * sizeof r, sizeof r);
            if (r.value54 == 0) r.value54 = r.weaponId;
            Append(r);
            ++taken;
        }
    } else {
        size_t count = size / kOldRecordSize;
        for (size_t i = 0; i < count; ++i) {
            ClashreelUnitRecord r;
            ConvertOldRecord(r, data + i * kOldRecordSize);
            Append(r);
            ++taken;
        }
    }
    return taken;
}

void QMRCClashreelUnitTable::CompleteFor(const std::vector<int>& weaponIds) {
    for (int id : weaponIds) {
        if (id < 0 || id >= kIndexSize || index_[id]) continue;
        ClashreelUnitRecord empty = {};
        empty.weaponId = static_cast<int16_t>(id);
        Append(empty);
    }
}

void QMRCClashreelUnitTable::Load(int skip, const char* path, const std::vector<int>& weaponIds) {
    if (skip) return;
    if (path && FileExists(path)) {
        try {
            std::vector<uint8_t> image;
            ReadWholeFile(path, image);
            LoadFileImage(image.data(), image.size());
        } catch (const swCError& error) {
            error.Show(nullptr, nullptr);
        }
    }
    CompleteFor(weaponIds);
}

const ClashreelUnitRecord* QMRCClashreelUnitTable::Find(int id) const {
    int position = GetIndex(id);
    if (position <= 0) return nullptr;
    const std::vector<ClashreelUnitRecord>& range = Range(id);
    return position <= static_cast<int>(range.size()) ? &range[position - 1] : nullptr;
}

bool QMRCClashreelUnitTable::CopyRecord(int id, ClashreelUnitRecord& out) const {
    const ClashreelUnitRecord* r = Find(id);
    if (!r) return false;
    out = *r;
    return true;
}

int QMRCClashreelUnitTable::GetIndex(int id) const {
    return id >= 0 && id < kIndexSize ? index_[id] : 0;
}

void QMRCClashreelUnitTable::GetFilePath(std::string& out) {
    QMRCGameState::MakeDataPath(out, "unitdata.dat", DataKindClashreel);
}

void QMRCClashreelUnitTable::Load(int skip, const QMRCGameState& game) {
    std::vector<int> ids;
    for (int i = 0; i < game.GetWeaponCount(); ++i) ids.push_back(game.GetWeaponAt(i).id);
    std::string path;
    GetFilePath(path);
    Load(skip, path.c_str(), ids);
}
