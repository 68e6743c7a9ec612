// Edits of a scenario file image for tests: replacing one section (later offsets follow)
// and poking numbers at fixed places.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "gamedata/ScenarioFileFormat.h"

inline ScenarioFileHeader HeaderOf(const std::vector<uint8_t>& image) {
    ScenarioFileHeader h;
    std::memcpy(&h, image.data(), sizeof h);
    return h;
}

inline void PutHeader(std::vector<uint8_t>& image, const ScenarioFileHeader& h) {
    std::memcpy(image.data(), &h, sizeof h);
}

template <typename T>
void Poke(std::vector<uint8_t>& image, size_t offset, T value) {
    std::memcpy(image.data() + offset, &value, sizeof value);
}

// Puts new bytes in place of section n, with a new element size and count 1 (or the
// given count); every later section moves with it.
inline std::vector<uint8_t> ReplaceSection(const std::vector<uint8_t>& image, int n,
                                           const std::vector<uint8_t>& bytes, int elementSize,
                                           int count) {
    ScenarioFileHeader h = HeaderOf(image);
    ScenarioDirectoryRecord& e = h.entries[n];
    size_t start = e.offset, oldLength = size_t(e.elementSize) * e.count;
    long delta = long(bytes.size()) - long(oldLength);
    std::vector<uint8_t> out(image.begin(), image.begin() + start);
    out.insert(out.end(), bytes.begin(), bytes.end());
    out.insert(out.end(), image.begin() + start + oldLength, image.end());
    e.elementSize = elementSize;
    e.count = count;
    for (int k = 0; k < ScenarioFile::kDirectoryEntries; ++k)
        if (k != n && h.entries[k].offset > int(start)) h.entries[k].offset += delta;
    PutHeader(out, h);
    return out;
}

// The same scenario as written by an older version: its magic and, for versions 1-3, the
// older 8131-byte scenario header.
inline std::vector<uint8_t> AsOldVersion(const std::vector<uint8_t>& image, int version) {
    if (version == ScenarioFile::kCurrentVersion) return image;
    ScenarioFileHeader h = HeaderOf(image);
    std::vector<uint8_t> out = image;
    if (h.entries[0].count > 0) {
        std::vector<uint8_t> old(ScenarioFile::kOldScenarioHeaderSize, 0);
        const uint8_t* now = image.data() + h.entries[0].offset;
        for (const auto& f : ScenarioFile::kOldHeaderTexts)
            std::memcpy(old.data() + f.oldOffset, now + f.newOffset, f.oldSize - 1);
        std::memcpy(old.data() + ScenarioFile::kOldDisplayBytes,
                    now + ScenarioFile::kNewDisplayBytes, 3);
        out = ReplaceSection(image, 0, old, ScenarioFile::kOldScenarioHeaderSize, 1);
    }
    std::memcpy(out.data(), ScenarioFile::kMagics[version - 1], 16);
    return out;
}
