// Pictures, sounds and archives that the tests make themselves.
#pragma once
#include <windows.h>

#include <cstdint>
#include <typeinfo>
#include <string>
#include <vector>

#include "framework/swError.h"
#include "support/temp_folder.h"

typedef std::vector<uint8_t> Bytes;

// Writes the bytes to a file of the folder; returns the file's path.
std::string Write(const TempFolder& folder, const char* name, const Bytes& bytes);

// A BMP picture. Pixels are given top row first, left to right: palette indexes up to
// 8 bits per pixel, else colours 0xRRGGBB (16 bits: 5 bits a channel).
struct BmpPicture {
    int bits = 24;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    std::vector<COLORREF> palette;
    bool coreHeader = false;    // 12-byte header with 3-byte palette entries
    bool topDown = false;       // negative height, top row stored first
    bool fileHeader = true;     // "BM" file header in front
    int declaredColours = -1;   // colour count field (-1: the palette's size)
    int declaredImageSize = -1; // image size field (-1: the true size)
};
Bytes MakeBmp(const BmpPicture& picture);

// Little-endian helpers for building files by hand.
void Put16(Bytes& bytes, size_t at, uint32_t value);
void Put32(Bytes& bytes, size_t at, uint32_t value);
void Append16(Bytes& bytes, uint32_t value);
void Append32(Bytes& bytes, uint32_t value);
void AppendText(Bytes& bytes, const char* text);  // without the terminator

// A canonical wave file: RIFF header, format chunk, the extra chunks, the data chunk.
Bytes MakeWave(const Bytes& samples, const Bytes& chunksBeforeData = {});

// Colour of a bitmap's pixel as the system reads it back.
COLORREF PixelOf(HBITMAP bitmap, int x, int y);

// Runs a statement; a framework error it throws fails the test (with its class and
// code) instead of escaping as an unknown exception.
#define EXPECT_NO_SW_ERROR(statement)                                                   \
    do {                                                                                \
        try {                                                                           \
            statement;                                                                  \
        } catch (const swCError& swError) {                                             \
            ADD_FAILURE() << "framework error " << typeid(swError).name() << " code "  \
                          << swError.Code();                                            \
        }                                                                               \
    } while (0)
