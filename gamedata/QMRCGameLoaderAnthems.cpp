// A country's music from the background-music list (anthem number 50 and up) is kept by its
// file name too, so that a resumed game finds the same music where the list has changed
// since, or plays the anthem of number 0 when the file is gone.
#include "gamedata/QMRCGameLoader.h"

#include <cstring>
#include <string>

#include "gamedata/QMRCGameState.h"

namespace {
// Where the names are kept: in the turn-state block, which a save stores whole, after the
// per-side counters and masks and before the next turn's order (offset 2204), each name
// kAnthemFileSize bytes and NUL-terminated.
const int kAnthemFiles = 120;
const int kAnthemFileSize = 260;
static_assert(kAnthemFiles + CountryCount * kAnthemFileSize <= 2204, "the names end before the next turn's order");

char* AnthemFileAt(QMRCLoadedGame& loaded, int country) {
    return reinterpret_cast<char*>(loaded.turnState + kAnthemFiles + country * kAnthemFileSize);
}
}  // namespace

void QMRCGameLoader::StoreAnthemFiles() {
    for (int c = 0; c < CountryCount; ++c) StoreAnthemFile(c);
}

void QMRCGameLoader::StoreAnthemFile(int c) {
    const CountryRecord& country = game_.countries[c];
    const size_t entry = static_cast<size_t>(country.anthem - kFirstMusicAnthem);
    const bool music = country.TakesPart() && country.anthem >= kFirstMusicAnthem;
    char* name = AnthemFileAt(loaded_, c);
    std::memset(name, 0, kAnthemFileSize);
    if (music && entry < game_.musicNames.size())
        std::strncpy(name, game_.musicNames[entry].c_str(), kAnthemFileSize - 1);
}

void QMRCGameLoader::FindAnthemFiles() {
    for (int c = 0; c < CountryCount; ++c) {
        CountryRecord& country = game_.countries[c];
        if (!country.TakesPart() || country.anthem < kFirstMusicAnthem) continue;
        const char* stored = AnthemFileAt(loaded_, c);
        const std::string name(stored, strnlen(stored, kAnthemFileSize - 1));
        int number = 0;
        for (size_t k = 0; k < game_.musicNames.size() && number == 0; ++k)
            if (game_.musicNames[k] == name && kFirstMusicAnthem + k <= 255)
                number = kFirstMusicAnthem + static_cast<int>(k);
        country.anthem = static_cast<uint8_t>(number);
    }
}
