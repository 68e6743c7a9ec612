// The block of user weapons that may follow a map's or scenario's sections, named by the
// offset in the file's last four bytes: the tag "QMRWPN01", a count and one entry per weapon
// (its record, its armaments, its pictures and battle animation data as embedded files). The
// game takes nothing from it; a file whose extra bytes are no whole block is refused.
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/QMRCByteStream.h"

namespace UserWeaponBlock {
const int kMaxEntries = 15000;            // one per weapon id
const int kMaxRecordSize = 65536;         // a weapon, armament or unit record
const int kArmamentSlots = 5;
const int kEntryPictures = 6;             // three "wt" and three "mi" pictures
extern const char kTag[9];                // "QMRWPN01"
}  // namespace UserWeaponBlock

// Reads a whole block from the reader's position into out (the block's bytes as they
// stand). False, with the position undefined, for a block that is cut short or holds an
// impossible size, count or flag.
bool ReadUserWeaponBlock(QMRCByteReader& in, std::vector<uint8_t>& out);
