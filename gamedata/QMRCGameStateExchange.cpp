// Production-type exchange files (*.upd).
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCLegacyWeaponIds.h"

namespace {
const int MagicSize = 16;
const char CurrentMagic[] = "VH2004UPD0000001";

const struct {
    const char* magic;
    int kind;
} UpdMagics[] = {
    {"QUILLMOORUPD0000", 1}, {"VHS2003UPD000000", 2}, {"QMRREALUSEPD0000", 3},
    {"QUILLMOO2UPD0001", 4}, {"QUILLMOO2UPD0002", 5}, {"VH2004UPD0000001", 11},
};

void WriteInt(QMRCByteWriter& file, int32_t value) { file.WriteInt32(value); }

// An embedded file: its size and bytes, or 0 when it cannot be read.
void WriteEmbeddedFile(QMRCByteWriter& out, const std::string& path) {
    if (!FileExists(path.c_str())) {
        WriteInt(out, 0);
        return;
    }
    std::vector<char> bytes;
    try {
        swCFile in(path.c_str(), swCFile::ModeRead);
        bytes.resize(in.GetSize());
        if (!bytes.empty() && in.Read(bytes.data(), static_cast<int>(bytes.size())) !=
                                  static_cast<int>(bytes.size()))
            bytes.clear();
    } catch (const swCError&) {  // an unreadable file travels as none
        bytes.clear();
    }
    WriteInt(out, static_cast<int32_t>(bytes.size()));
    if (!bytes.empty()) out.Write(bytes.data(), bytes.size());
}
}  // namespace

int QMRCGameState::IdentifyUpdMagic(const char* magic16) {
    for (const auto& m : UpdMagics)
        if (std::memcmp(magic16, m.magic, MagicSize) == 0) return m.kind;
    return -1;
}

bool QMRCGameState::ExportProductionType(const char* fileName, int number) {
    // Built in memory and written whole, so a failed write leaves the old file as it was.
    QMRCByteWriter file;
    file.Write(CurrentMagic, MagicSize);
    std::vector<int> userWeapons;
    if (number < FirstUserProductionType) {
        if (number >= 0 && number < static_cast<int>(productionTypes.size())) {
            WriteInt(file, sizeof(ProductionTypeRecord));
            file.Write(&productionTypes[number], sizeof(ProductionTypeRecord));
        } else {
            WriteInt(file, 0);
        }
    } else {
        ProductionTypeRecord* record = GetProductionType(number);
        ProductionTypeRecord empty;
        std::memset(&empty, 0, sizeof empty);
        WriteInt(file, sizeof(ProductionTypeRecord));
        file.Write(record ? record : &empty, sizeof(ProductionTypeRecord));
        if (record) {
            for (int id = 10000; id < WeaponIdCount; ++id) {
                if (!record->Has(id)) continue;
                userWeapons.push_back(id);
                const WeaponRecord* w = FindWeapon(id);
                if (w && w->transformTarget) userWeapons.push_back(w->transformTarget - 1);
            }
            std::vector<int> missilesOf;
            for (int id : userWeapons) {
                const WeaponRecord* w = FindWeapon(id);
                if (!w) continue;
                for (int k = 0; k < ArmamentSlotCount; ++k) {
                    int missile = w->GetArmamentMissileWeapon(*this, k);
                    if (!w->IsMissileSlot(*this, k) || missile < 5000) continue;
                    bool known = false;
                    for (int seen : userWeapons) known |= seen == missile;
                    for (int seen : missilesOf) known |= seen == missile;
                    if (!known) missilesOf.push_back(missile);
                }
            }
            userWeapons.insert(userWeapons.end(), missilesOf.begin(), missilesOf.end());
        }
    }
    file.Write("QMRWPN01", 8);
    // The game keeps no user weapons, so an entry lists only what the game has.
    std::vector<const WeaponRecord*> entries;
    for (int id : userWeapons)
        if (const WeaponRecord* w = FindWeapon(id)) entries.push_back(w);
    WriteInt(file, static_cast<int32_t>(entries.size()));
    for (const WeaponRecord* w : entries) {
        WriteInt(file, sizeof(WeaponRecord));
        file.Write(w, sizeof(WeaponRecord));
        WriteInt(file, sizeof(ArmamentRecord));
        for (int k = 0; k < ArmamentSlotCount; ++k) {
            const ArmamentRecord* a = w->GetSlotArmament(*this, k);
            if (a && w->slots[k].armament >= 20000) {
                WriteInt(file, 1);
                file.Write(a, sizeof(ArmamentRecord));
            } else {
                WriteInt(file, 0);
            }
        }
        WriteInt(file, 0);  // unit picture: user pictures are not kept by the game
        WriteInt(file, 58);
        unsigned char unitRecord[58] = {};
        file.Write(unitRecord, sizeof unitRecord);
        WriteInt(file, 0);  // animation data
        WriteInt(file, 1);
        static const int sizes[] = {16, 32, 48};
        for (const char* prefix : {"ewt", "emi"}) {
            for (int size : sizes) {
                int picture = 0;
                if (prefix[1] == 'w')
                    picture = size == 16 ? w->wtPicture16 : size == 32 ? w->wtPicture32 : w->wtPicture48;
                else
                    picture = size == 16 ? w->miPicture16 : size == 32 ? w->miPicture32 : w->miPicture48;
                if (picture < 20000) {
                    WriteInt(file, 0);
                    continue;
                }
                char name[64];
                std::snprintf(name, sizeof name, "%s%d_%d.bmp", prefix, picture, size);
                std::string path;
                MakeDataPath(path, name, DataKindUnit);
                WriteEmbeddedFile(file, path);
            }
        }
    }
    return WriteWholeFileOrReport(fileName, file.Bytes());
}

int QMRCGameState::ImportProductionType(const char* fileName, int number) {
    if (!FileExists(fileName)) return 0;
    std::vector<uint8_t> bytes;
    if (!TryReadWholeFile(fileName, bytes)) return 0;
    QMRCByteReader in(bytes.data(), bytes.size());
    char magic[MagicSize];
    if (!in.Read(magic, MagicSize)) return 0;
    int kind = IdentifyUpdMagic(magic);
    if (kind < 0) return 0;

    ProductionTypeRecord record;
    std::memset(&record, 0, sizeof record);
    int32_t recordSize = 0;
    // A file cut short, or a size that is negative, is damaged: refused whole, so that the
    // slot keeps what it had. A size of 0 is the empty type an export of nothing writes.
    if (!in.ReadInt32(recordSize) || recordSize < 0) return 0;
    const int wanted = recordSize < static_cast<int>(sizeof record) ? recordSize : static_cast<int>(sizeof record);
    if (!in.Read(&record, wanted)) return 0;
    record.name[sizeof record.name - 1] = '\0';

    if (kind >= 1 && kind <= 5) {
        ProductionTypeRecord old = record;
        std::memset(record.weapons, 0, sizeof record.weapons);
        int limit = kind == 1 ? 1000 : kind <= 3 ? 2000 : 5000;
        for (int k = 0; k < limit; ++k) {
            if (!old.Has(k)) continue;
            int id = kind >= 4 ? k : ConvertLegacyWeaponNumber(kind, k);
            if (id > 0) record.Set(id);
        }
    }
    for (int id = 0; id < ProductionWeaponIdCount; ++id) {
        if (record.Has(id) && !FindWeapon(id)) {
            // Over the main window, as the loaders' cautions; none before there is one.
            swMessageBox(theApp.MessageOwner(), "本製品に含まれていない兵器データが使用されています。", "注意", MB_OK);
            return -1;
        }
    }
    if (number < FirstUserProductionType)
        SetProductionType(number, record);
    else
        SetUserProductionType(number - FirstUserProductionType, record);
    return 1;
}
