// The bundled animation data holds a picture for every armament code the engine knows, not only
// the codes our own weapons use: a scenario author may give a weapon any of them. Each sheet
// must read and be large enough for the cells the effects cut from it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/battle/QMRCClashreelFiles.h"
#include "game/battle/QMRCBattlePlan.h"
#include "support/game_folder.h"

namespace {

struct Extent {
    int width, height;
};

bool ReadSheet(const char* name, ClashreelImage& image, std::string& why) {
    const std::string path = GameFolder() + "cr\\" + name;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        why = "missing";
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(file);
    return ParseClashreelImage(bytes.data(), bytes.size(), image, why);
}

void ExpectSheet(const char* name, Extent least) {
    ClashreelImage image;
    std::string why;
    ASSERT_TRUE(ReadSheet(name, image, why)) << name << ": " << why;
    EXPECT_GE(image.width, least.width) << name;
    EXPECT_GE(image.height, least.height) << name;
}

// The smallest weapon sheet each code's fire and incoming effects can cut from (0: no sheet).
Extent WeaponSheetNeeds(int code) {
    switch (code) {
    case 1: case 2: case 3: return {240, 96};                          // shells by figure size
    case 6: case 8: return {240, 280};                                 // howitzer firing rows
    case 7: case 31: return {240, 64};
    case 9: return {60, 48};
    case 11: case 12: return {240, 176};                               // falling bombs at row 132
    case 13: return {40, 376};                                         // torpedo at row 360
    case 16: case 17: case 18: case 24: case 25: return {12, 24};
    case 23: case 26: return {24, 24};                                 // second flash at column 12
    case 19: case 21: return {64, 400};                                // eight flashes of 50
    case 22: case 27: case 61: case 63: return {128, 400};             // and the second column
    case 32: case 51: case 52: return {80, 80};
    case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43: case 44: case 45:
    case 56: case 57: case 58: case 59: return {160, 320};
    case 53: case 54: return {160, 480};                               // rising rows 4 and 5
    case 62: return {240, 44};
    case 64: return {16, 16};
    case 66: case 67: case 68: case 69: case 70: case 71: case 72: case 73: return {300, 88};
    case 74: case 80: return {540, 44};                                // rising under water at 480
    case 75: return {240, 76};                                         // under water at row 60
    case 76: case 77: case 78: case 79: return {40, 16};
    case 82: return {480, 3};
    case 83: return {404, 149};
    default: return {0, 0};
    }
}

// The smallest effect sheet by number: trails as long as the longest shot, bursts as eight cells.
Extent EffectSheetNeeds(int sheet) {
    static const Extent kNeeds[28] = {
        {800, 26}, {14, 300}, {800, 26}, {800, 26}, {800, 26}, {800, 26}, {800, 26},  // trails
        {1, 1}, {34, 232}, {1, 1}, {70, 384}, {72, 600}, {58, 480},                   // launch bursts
        {140, 1280}, {110, 960}, {70, 560}, {156, 704}, {1, 1}, {76, 840}, {136, 880}, // hit bursts
        {200, 960}, {152, 760}, {138, 384}, {1, 1}, {100, 376}, {28, 224}, {40, 376}, {4, 4}};
    return kNeeds[sheet];
}

TEST(BundledSheets, EveryArmamentCodeHasItsPictures) {
    for (int code = 0; code <= 85; ++code) {
        SCOPED_TRACE("armament code " + std::to_string(code));
        const char* file = WeaponSheetFile(code);
        const Extent needs = WeaponSheetNeeds(code);
        EXPECT_EQ(file != nullptr, needs.width > 0) << "the sheet table and this test disagree";
        if (file) ExpectSheet(file, needs);
        for (int background : {3, static_cast<int>(BattleCodes::kUnderwater)}) {
            ClashreelSheetRef extra[4];
            int backgrounds[2];
            const int count = ExtraSheetsOfCode(code, background, extra, backgrounds);
            for (int i = 0; i < count; ++i) {
                if (extra[i].kind == 2)
                    ExpectSheet(WeaponSheetFile(extra[i].key), WeaponSheetNeeds(extra[i].key));
                else
                    ExpectSheet(EffectSheetFile(extra[i].key), EffectSheetNeeds(extra[i].key));
            }
        }
    }
}

TEST(BundledSheets, EveryEffectSheetReads) {
    for (int sheet = 0; sheet < 28; ++sheet) ExpectSheet(EffectSheetFile(sheet), EffectSheetNeeds(sheet));
}

}  // namespace
