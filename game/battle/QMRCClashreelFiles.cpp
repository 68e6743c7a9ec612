#include "game/battle/QMRCClashreelFiles.h"

#include "game/battle/BattleAnimationSideRecord.h"

#include <cstdio>
#include <cstring>

namespace {

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool ParseClashreelImage(const uint8_t* bytes, size_t size, ClashreelImage& out, std::string& error) {
    if (!bytes || size < 8 || std::memcmp(bytes, "MVCR", 4) != 0) {
        error = "絵のファイルではありません";
        return false;
    }
    const bool longHeader = bytes[4] == '1';
    const size_t header = longHeader ? 16 : 8;
    if (size < header) {
        error = "ヘッダが途中で切れています";
        return false;
    }
    const int width = Read16(bytes + (longHeader ? 12 : 4));
    const int rows = Read16(bytes + (longHeader ? 14 : 6));
    if (width <= 0 || rows <= 0 || rows % 2 != 0 || width > ClashreelLimits::kMaxImageSide ||
        rows > 2 * ClashreelLimits::kMaxImageSide) {
        error = "絵の大きさが正しくありません";
        return false;
    }
    const size_t pixels = static_cast<size_t>(width) * rows;
    if (size - header < pixels * 2) {
        error = "絵のデータが足りません";
        return false;
    }
    out.width = width;
    out.height = rows / 2;
    out.pixels.resize(pixels);
    for (size_t i = 0; i < pixels; ++i) out.pixels[i] = Read16(bytes + header + 2 * i);
    return true;
}

std::vector<PaneRect> ParsePaneRects(const uint8_t* bytes, size_t size) {
    std::vector<PaneRect> out;
    if (!bytes) return out;
    const size_t count = size / 16;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = bytes + 16 * i;
        out.push_back(PaneRect{static_cast<int32_t>(Read32(p)), static_cast<int32_t>(Read32(p + 4)),
                               static_cast<int32_t>(Read32(p + 8)), static_cast<int32_t>(Read32(p + 12))});
    }
    return out;
}

size_t FindRiffChunk(const uint8_t* bytes, size_t size, const char tag[4], size_t from) {
    if (!bytes || size < 4) return 0;
    for (size_t i = from; i + 4 <= size; ++i)
        if (std::memcmp(bytes + i, tag, 4) == 0) return i + 4;
    return 0;
}

bool ParseWave(const uint8_t* bytes, size_t size, WaveImage& out, std::string& error) {
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        error = "WAVE ファイルではありません";
        return false;
    }
    const size_t fmt = FindRiffChunk(bytes, size, "fmt ", 12);
    if (!fmt || fmt + 4 > size) {
        error = "fmt チャンクがありません";
        return false;
    }
    const uint32_t fmtSize = Read32(bytes + fmt);
    if (fmtSize < 16 || fmtSize > 64 || fmt + 4 + fmtSize > size) {
        error = "fmt チャンクが壊れています";
        return false;
    }
    const size_t data = FindRiffChunk(bytes, size, "data", fmt + 4 + fmtSize);
    if (!data || data + 4 > size) {
        error = "data チャンクがありません";
        return false;
    }
    const uint32_t dataSize = Read32(bytes + data);
    if (dataSize == 0 || dataSize > ClashreelLimits::kMaxWaveBytes || dataSize > size - (data + 4)) {
        error = "data チャンクの大きさが正しくありません";
        return false;
    }
    out.format.assign(bytes + fmt + 4, bytes + fmt + 4 + fmtSize);
    out.data = bytes + data + 4;
    out.dataSize = dataSize;
    return true;
}

uint16_t DarkenPixel(uint16_t p) {
    const int r = ((p >> 10) & 31) * 2 / 3, g = ((p >> 5) & 31) * 2 / 3, b = (p & 31) * 2 / 3;
    return static_cast<uint16_t>((r << 10) | (g << 5) | b);
}

std::string FigureFileName(int imageNumber, int variant, bool layoutFlag) {
    char name[32];
    if (variant != 0 && !layoutFlag)
        std::snprintf(name, sizeof name, "%04d%c.dat", imageNumber, 'a' + variant - 1);
    else if (imageNumber < 20000)
        std::snprintf(name, sizeof name, "%04d.dat", imageNumber);
    else
        std::snprintf(name, sizeof name, "g%05d.dat", imageNumber);
    return name;
}

const char* WeaponSheetFile(int code) {
    switch (code) {
    case 1: return "wp01.dat";
    case 2: return "wp02.dat";
    case 3: return "wp03.dat";
    case 6: return "wp07.dat";
    case 7: case 31: return "wp12.dat";
    case 8: return "wp25.dat";
    case 9: return "wp04.dat";
    case 11: return "wp05.dat";
    case 12: return "wp06.dat";
    case 13: return "wp16.dat";
    case 16: case 17: case 23: case 24: case 25: case 26: return "wp22.dat";
    case 18: return "wp28.dat";
    case 19: return "wp29.dat";
    case 21: return "wp23.dat";
    case 22: case 27: case 61: case 63: return "wp24.dat";
    case 32: return "wp27.dat";
    case 36: case 37: return "wp08.dat";
    case 38: case 39: return "wp09.dat";
    case 40: case 41: return "wp10.dat";
    case 42: case 43: return "wp11.dat";
    case 44: case 45: return "wp33.dat";
    case 51: return "wp13.dat";
    case 52: return "wp14.dat";
    case 53: case 54: return "wp32.dat";
    case 56: case 57: return "wp30.dat";
    case 58: case 59: return "wp31.dat";
    case 62: return "wp26.dat";
    case 64: return "wp40.dat";
    case 66: case 67: return "wp18.dat";
    case 68: case 69: return "wp19.dat";
    case 70: case 71: return "wp20.dat";
    case 72: case 73: return "wp21.dat";
    case 74: return "wp37.dat";
    case 75: return "wp38.dat";
    case 76: return "wp15.dat";
    case 77: case 78: case 79: return "wp17.dat";
    case 80: return "wp35.dat";
    case 82: return "wp36.dat";
    case 83: return "wp39.dat";
    default: return nullptr;
    }
}

const char* EffectSheetFile(int sheet) {
    static const char* const kFiles[] = {"ef02a.dat", "ef02b.dat", "ef02c.dat", "ef02d.dat", "ef02g.dat", "ef02e.dat",
                                         "ef02f.dat", "ef03a.dat", "ef03b.dat", "ef03c.dat", "ef03d.dat", "ef03e.dat",
                                         "ef03g.dat", "ef04a.dat", "ef04b.dat", "ef04c.dat", "ef05a.dat", "ef05b.dat",
                                         "ef06.dat",  "ef07.dat",  "ef08a.dat", "ef08b.dat", "ef09a.dat", "ef09b.dat",
                                         "ef10b.dat", "ef11.dat",  "wp16.dat",  "wp34.dat"};
    return sheet >= 0 && sheet < 28 ? kFiles[sheet] : nullptr;
}

const char* BackgroundFile(int number) {
    static const int kFiles[64] = {0,  3,  1,  2,  59, 5,  58, 4,  6,  39, 7,  8,  9,  10, 41, 11,
                                   12, 15, 13, 14, 16, 17, 18, 19, 40, 20, 21, 22, 61, 23, 24, 25,
                                   26, 27, 29, 30, 33, 34, 31, 32, 35, 44, 48, 47, 43, 42, 45, 46,
                                   36, 38, 28, 37, 36, 49, 50, 51, 52, 53, 54, 55, 56, 57, 60, 62};
    static char names[64][12];
    if (number < 0 || number >= 64) return nullptr;
    if (!names[number][0]) std::snprintf(names[number], sizeof names[number], "bg%02d.dat", kFiles[number]);
    return names[number];
}

int EffectSheetNumber(const char* file) {
    if (!file) return -1;
    for (int i = 0; i < 28; ++i)
        if (std::strcmp(EffectSheetFile(i), file) == 0) return i;
    return -1;
}

int ExtraSheetsOfCode(int code, int otherBackground, ClashreelSheetRef (&sheets)[4], int (&backgrounds)[2]) {
    backgrounds[0] = backgrounds[1] = -1;
    int n = 0;
    auto effect = [&](std::initializer_list<int> numbers) {
        for (int k : numbers) sheets[n++] = {3, k};
    };
    enum { A = 0, B = 1, C = 2, D = 3, G = 4, E = 5, F = 6, E3b = 8, E3d = 10, E3e = 11, E3g = 12, E7 = 19,
           E9a = 22, E10b = 24, E11 = 25, Wp16 = 26, Wp34 = 27 };
    switch (code) {
    case 1: case 2: case 3: case 6: case 7: case 8: case 31: case 57: case 59: effect({A}); break;
    case 9: effect({A, E3b}); break;
    case 21: effect({Wp34}); break;
    case 32: effect({G}); break;
    case 36: effect({D}); break;
    case 37: case 39: case 41: case 43: case 45: case 54: effect({B}); break;
    case 38: case 42: effect({F}); break;
    case 40: case 53: case 58: effect({E}); break;
    case 44: case 56: effect({C}); break;
    case 51: effect({E, E9a, E3g}); break;
    case 52: effect({G, E9a, E3g}); break;
    case 62: effect({C, E3e, otherBackground == BattleCodes::kUnderwater ? E7 : E11}); break;
    case 66: case 68: case 70: effect({C, E3e}); break;
    case 67: case 69: case 71: effect({B, E3d}); break;
    case 72: effect({C, E3e, E11, Wp16}); backgrounds[0] = 61; break;
    case 73: effect({B, E3d, E11, Wp16}); backgrounds[0] = 61; break;
    case 74: case 75: case 78: case 79:
        sheets[n++] = {2, code == 78 ? 68 : code == 79 ? 70 : code};
        if (code == 75)
            effect({E10b, E11, Wp16});
        else
            effect({E10b});
        backgrounds[0] = BattleCodes::kSeaDefault;
        if (code == 75) backgrounds[1] = 61;
        break;
    case 80: effect({E10b}); backgrounds[0] = BattleCodes::kSeaDefault; break;
    default: break;
    }
    return n;
}

void EffectSheetsOfKind(int kind, int other, const char*& s0, const char*& s1) {
    s0 = s1 = nullptr;
    const bool torpedo = other == 13 || other == 72 || other == 73 || other == 76 || other == 77;
    switch (kind) {
    case 0: case 2: case 3: case 4: case 6: case 31: s0 = "ef04a.dat"; s1 = "ef04b.dat"; return;
    case 1: case 7: case 8: case 9: case 36: case 37: s0 = s1 = "ef04a.dat"; return;
    case 5: case 38: case 39: s0 = "ef04b.dat"; s1 = "ef04c.dat"; return;
    case 20: case 23: case 24: case 25: case 26: s0 = s1 = torpedo ? "ef06.dat" : "ef05a.dat"; return;
    case 21: case 27: case 28: case 29: s0 = s1 = "ef07.dat"; return;
    case 22: case 30: case 32: s0 = s1 = "ef05a.dat"; return;
    default:
        if (kind >= 10 && kind <= 19) {
            s0 = "ef08a.dat";
            s1 = "ef08b.dat";
        }
        return;
    }
}

void SoundNumbers(int kind, int code, int other, int otherBackground, int (&n)[5]) {
    for (int& v : n) v = -1;
    switch (kind) {
    case 0: case 2: case 3: case 4: case 9: n[0] = 0; n[4] = 16; break;
    case 1: case 8: case 36: case 37: n[0] = 1; n[4] = 16; break;
    case 6: case 7: n[0] = 2; n[4] = 16; break;
    case 5: case 38: case 39: n[0] = 3; n[4] = 16; break;
    case 30: case 32: n[4] = 16; break;
    case 20: case 22: case 23: case 24: case 25: case 26:
        n[4] = (other == 13 || other == 72 || other == 73 || other == 76 || other == 77) ? 14 : 16;
        break;
    case 21: case 27: case 28: case 29: n[4] = 15; break;
    default:
        if (kind >= 10 && kind <= 19) n[4] = 16;
        break;
    }
    switch (code) {
    case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 31: case 32: case 53: case 54: case 81:
        n[1] = 7;
        break;
    case 11: case 12: n[1] = 9; break;
    case 16: case 17: case 18: n[1] = 6; break;
    case 19: case 21: case 22: case 26: case 27: case 61: case 63: n[1] = 4; break;
    case 23: case 24: case 25: n[1] = 5; break;
    case 33: n[1] = 18; break;
    case 51: case 52: n[1] = 8; n[3] = 13; break;
    case 62: n[1] = 7; if (otherBackground != 58) n[3] = 13; break;
    case 72: case 73: n[1] = 7; n[2] = 12; break;
    case 74: case 78: case 79: case 80: n[1] = 10; n[2] = 11; break;
    case 75: n[1] = 10; n[2] = 11; n[3] = 12; break;
    case 76: case 77: n[1] = 10; break;
    default:
        if ((code >= 36 && code <= 45) || (code >= 56 && code <= 59) || (code >= 66 && code <= 71)) n[1] = 7;
        break;
    }
}

std::string SoundFileName(int number, int side) {
    char name[16];
    if (number == 18)
        std::snprintf(name, sizeof name, "%02d.wav", number);
    else
        std::snprintf(name, sizeof name, "%02d%c.wav", number, 'a' + side);
    return name;
}
