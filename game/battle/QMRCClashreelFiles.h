// The battle animation's data files read from memory, every size and count checked against
// the bytes there are: the engine's pictures ("MVCR": a colour plane and a mask plane of
// 15-bit pixels), the rectangle lists that shape the panes, and wave files (RIFF chunks).
// A damaged file is refused with a message saying why.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ClashreelImage {
    int width = 0;
    int height = 0;  // one plane's rows (the file holds both planes)
    std::vector<uint16_t> pixels;  // colour plane, then mask plane
    const uint16_t* Colour() const { return pixels.data(); }
    const uint16_t* Mask() const { return pixels.data() + static_cast<size_t>(width) * height; }
};

struct PaneRect {
    int32_t left, top, right, bottom;
};

struct WaveImage {
    std::vector<uint8_t> format;  // the "fmt " chunk's bytes
    const uint8_t* data = nullptr;  // within the file image
    uint32_t dataSize = 0;
};

namespace ClashreelLimits {
const int kMaxImageSide = 4096;
const uint32_t kMaxWaveBytes = 16u << 20;
}  // namespace ClashreelLimits

bool ParseClashreelImage(const uint8_t* bytes, size_t size, ClashreelImage& out, std::string& error);
// A pane's shape: every whole 16-byte record of the file, as it stands. Parts outside the pane
// are cut off by the window, an empty or inside-out rectangle adds nothing, and a list that
// makes no region leaves the pane its plain shape.
std::vector<PaneRect> ParsePaneRects(const uint8_t* bytes, size_t size);
// The position just after the first `tag` at or beyond `from`, or 0 when there is none.
size_t FindRiffChunk(const uint8_t* bytes, size_t size, const char tag[4], size_t from = 0);
bool ParseWave(const uint8_t* bytes, size_t size, WaveImage& out, std::string& error);

// Darkening at night: each 5-bit channel becomes two thirds of itself.
uint16_t DarkenPixel(uint16_t pixel);

// File names of the data folder.
std::string FigureFileName(int imageNumber, int variant, bool layoutFlag);
const char* WeaponSheetFile(int armamentCode);  // null: the code has no sheet
const char* EffectSheetFile(int sheet);         // 0-27
const char* BackgroundFile(int number);         // 0-63
// The two effect sheets of a drawing kind (null: none).
void EffectSheetsOfKind(int kind, int otherArmamentCode, const char*& sheet0, const char*& sheet1);
// The pictures a side's armament code needs beside its weapon sheet: up to four extra sheets
// (kind 2: the weapon sheet of code `key`; kind 3: effect sheet number `key`) and up to two
// extra backgrounds (-1: none). Returns the number of extra sheets.
struct ClashreelSheetRef {
    int kind, key;
};
int ExtraSheetsOfCode(int armamentCode, int otherBackground, ClashreelSheetRef (&sheets)[4], int (&backgrounds)[2]);
int EffectSheetNumber(const char* file);  // -1 for a name that is no effect sheet
// The sound numbers of a side's five slots (-1: none).
void SoundNumbers(int kind, int armamentCode, int otherArmamentCode, int otherBackground, int (&numbers)[5]);
std::string SoundFileName(int number, int side);
