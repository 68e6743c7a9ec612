// Production types: the record files, the tables and the producible-weapon list.
#include <algorithm>
#include <cstring>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

void QMRCGameState::ReadProductionTypeFile(const char* path,
                                           std::vector<ProductionTypeRecord>& table) {
    if (!FileExists(path)) return;
    try {
        ReadProductionTypeRecords(path, table);
    } catch (const swCError&) {  // an unreadable file counts as missing; what was read stays
    }
}

void QMRCGameState::ReadProductionTypeRecords(const char* path,
                                              std::vector<ProductionTypeRecord>& table) {
    swCFile file(path, swCFile::ModeRead);
    unsigned int size = file.GetSize();
    int32_t recordSize = 0;
    if (size < sizeof recordSize || file.Read(&recordSize, sizeof recordSize) != sizeof recordSize)
        return;
    // A size that is not positive names no records; the count is what the file holds.
    if (recordSize <= 0) return;
    unsigned int count = size / static_cast<unsigned int>(recordSize);
    std::vector<unsigned char> skip;
    for (unsigned int i = 0; i < count; ++i) {
        ProductionTypeRecord record;
        std::memset(&record, 0, sizeof record);
        int wanted = std::min<int>(recordSize, sizeof record);
        if (file.Read(&record, wanted) != wanted) break;
        if (recordSize > static_cast<int>(sizeof record)) {
            skip.resize(recordSize - sizeof record);
            if (file.Read(skip.data(), static_cast<int>(skip.size())) != static_cast<int>(skip.size()))
                break;
        }
        record.name[sizeof record.name - 1] = '\0';
        table.push_back(record);
    }
}

void QMRCGameState::LoadProductionTypes() {
    productionTypes.clear();
    std::string path;
    MakeDataPath(path, simpleMode ? "sproducttype.dat" : "producttype.dat", DataKindRoot);
    ReadProductionTypeFile(path.c_str(), productionTypes);
}

void QMRCGameState::LoadUserProductionTypes() {
    userProductionTypes.clear();
    if (!simpleMode) {
        std::string path;
        MakeDataPath(path, "productutype.dat", DataKindRoot);
        ReadProductionTypeFile(path.c_str(), userProductionTypes);
    }
    ProductionTypeRecord empty;
    std::memset(&empty, 0, sizeof empty);
    while (userProductionTypes.size() < UserProductionTypeCount) userProductionTypes.push_back(empty);
}

void QMRCGameState::WriteProductionTypeFile(const char* fileName,
                                            const std::vector<ProductionTypeRecord>& table,
                                            size_t count) {
    std::string path;
    MakeDataPath(path, fileName, DataKindRoot);
    // Written whole or not at all, so a failed write keeps the old file.
    std::vector<uint8_t> bytes;
    const int32_t recordSize = sizeof(ProductionTypeRecord);
    const uint8_t* size = reinterpret_cast<const uint8_t*>(&recordSize);
    bytes.insert(bytes.end(), size, size + sizeof recordSize);
    for (size_t i = 0; i < count && i < table.size(); ++i) {
        const uint8_t* record = reinterpret_cast<const uint8_t*>(&table[i]);
        bytes.insert(bytes.end(), record, record + sizeof(ProductionTypeRecord));
    }
    WriteWholeFile(path.c_str(), bytes.data(), bytes.size());
}

void QMRCGameState::SaveProductionTypes() {
    WriteProductionTypeFile("producttype.dat", productionTypes, productionTypes.size());
}

void QMRCGameState::SaveUserProductionTypes() {
    WriteProductionTypeFile("productutype.dat", userProductionTypes, UserProductionTypeCount);
}

ProductionTypeRecord* QMRCGameState::GetProductionType(int number) {
    if (number >= 0 && number < FirstUserProductionType)
        return number < static_cast<int>(productionTypes.size()) ? &productionTypes[number] : nullptr;
    int position = number - FirstUserProductionType;
    return position >= 0 && position < static_cast<int>(userProductionTypes.size())
               ? &userProductionTypes[position]
               : nullptr;
}

void QMRCGameState::SetProductionType(int position, const ProductionTypeRecord& record) {
    if (position < 0 || position >= FirstUserProductionType) return;
    ProductionTypeRecord empty;
    std::memset(&empty, 0, sizeof empty);
    while (static_cast<int>(productionTypes.size()) <= position) productionTypes.push_back(empty);
    productionTypes[position] = record;
}

void QMRCGameState::SetUserProductionType(int position, const ProductionTypeRecord& record) {
    if (position < 0 || position >= static_cast<int>(userProductionTypes.size())) return;
    userProductionTypes[position] = record;
}

void QMRCGameState::ClearProductionType(int number) {
    ProductionTypeRecord* record = GetProductionType(number);
    if (!record) return;
    std::memset(record, 0, sizeof *record);
    if (number < FirstUserProductionType)
        SaveProductionTypes();
    else
        SaveUserProductionTypes();
}

void QMRCGameState::CopyProductionType(int destination, int source) {
    ProductionTypeRecord* to = GetProductionType(destination);
    ProductionTypeRecord* from = GetProductionType(source);
    if (!to || !from) return;
    *to = *from;
    if (destination < FirstUserProductionType)
        SaveProductionTypes();
    else
        SaveUserProductionTypes();
}

void QMRCGameState::SetCountryProductionType(int country, const ProductionTypeRecord& record) {
    if (country >= 0 && country < CountryCount) countryProductionTypes[country] = record;
}

void QMRCGameState::BuildProducibleWeaponList(int number) {
    producibleWeapons.clear();
    producibleType = number;
    const ProductionTypeRecord* type = nullptr;
    if (number != 0) {
        type = GetProductionType(number < FirstUserProductionType ? number - 1 : number);
        if (!type) return;
    }
    int limit = number == 0 && gameRunning ? 10000 : WeaponIdCount;
    for (int id = 0; id < limit; ++id) {
        const WeaponRecord* w = FindWeapon(id);
        if (!w || w->available != 1 || w->unitClass == UnitClassWarhead) continue;
        if (type && !type->Has(id)) continue;
        // A weapon that another one turns into is produced as that other weapon.
        if (w->transformTarget && w->transformTarget - 1 < id) continue;
        producibleWeapons.push_back(id);
    }
}

void QMRCGameState::SortProducibleWeaponList(int key, bool reverse) {
    producibleSortKey = key;
    if (reverse) {
        std::reverse(producibleWeapons.begin(), producibleWeapons.end());
        return;
    }
    auto weapon = [this](int id) { return FindWeapon(id); };
    auto byPosition = [&](int a, int b) { return weapon(a)->position < weapon(b)->position; };
    std::stable_sort(producibleWeapons.begin(), producibleWeapons.end(), [&](int a, int b) {
        const WeaponRecord* wa = weapon(a);
        const WeaponRecord* wb = weapon(b);
        switch (key) {
        case 0:
            if (wa->unitClass != wb->unitClass) return wa->unitClass < wb->unitClass;
            return byPosition(a, b);
        case 1:
            return std::strcmp(wa->name, wb->name) < 0;
        case 2:
            if (wa->members != wb->members) return wa->members < wb->members;
            return byPosition(a, b);
        case 3: {
            long long pa = static_cast<long long>(wa->members) * wa->price;
            long long pb = static_cast<long long>(wb->members) * wb->price;
            if (pa != pb) return pa < pb;
            return byPosition(a, b);
        }
        default:  // the id order
            return a < b;
        }
    });
}
