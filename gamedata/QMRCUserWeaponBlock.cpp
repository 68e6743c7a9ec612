#include "gamedata/QMRCUserWeaponBlock.h"

#include <cstring>

namespace UserWeaponBlock {
const char kTag[9] = "QMRWPN01";
}

using namespace UserWeaponBlock;

namespace {

// int32 size (1 to the limit) and that many bytes.
bool SkipRecord(QMRCByteReader& in) {
    int32_t size = 0;
    return in.ReadInt32(size) && size > 0 && size <= kMaxRecordSize && in.Skip(size);
}

// int32 size (0: no file) and the file's bytes.
bool SkipEmbeddedFile(QMRCByteReader& in) {
    int32_t size = 0;
    return in.ReadInt32(size) && size >= 0 && in.Skip(size);
}

bool SkipEntry(QMRCByteReader& in) {
    if (!SkipRecord(in)) return false;  // the weapon
    int32_t armamentSize = 0;
    if (!in.ReadInt32(armamentSize) || armamentSize <= 0 || armamentSize > kMaxRecordSize) return false;
    for (int slot = 0; slot < kArmamentSlots; ++slot) {
        int32_t present = 0;
        if (!in.ReadInt32(present) || (present != 0 && present != 1)) return false;
        if (present && !in.Skip(armamentSize)) return false;
    }
    if (!SkipEmbeddedFile(in)) return false;  // the unit picture
    if (!SkipRecord(in)) return false;        // the battle-animation unit record
    if (!SkipEmbeddedFile(in)) return false;  // its animation data
    int32_t marker = 0;
    if (!in.ReadInt32(marker) || marker != 1) return false;
    for (int p = 0; p < kEntryPictures; ++p)
        if (!SkipEmbeddedFile(in)) return false;
    return true;
}

}  // namespace

bool ReadUserWeaponBlock(QMRCByteReader& in, std::vector<uint8_t>& out) {
    const size_t start = in.Position();
    char tag[8];
    int32_t count = 0;
    if (!in.Read(tag, 8) || std::memcmp(tag, kTag, 8) != 0) return false;
    if (!in.ReadInt32(count) || count < 0 || count > kMaxEntries) return false;
    for (int e = 0; e < count; ++e)
        if (!SkipEntry(in)) return false;
    out.assign(in.Data() + start, in.Data() + in.Position());
    return true;
}
