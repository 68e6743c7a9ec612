#include "save_fixture.h"

#include <fstream>
#include <iterator>

void SavedGameTest::SetUp() {
    LoadedGameTest::SetUp();
    state->options.writeHistory = false;
}

std::string SavedGameTest::Read(const std::string& path) const {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SavedGameTest::Write(const std::string& path, const std::string& bytes) const {
    std::ofstream out(path.c_str(), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Int32(int value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

std::string SampleUserWeaponBlock() {
    std::string entry = Int32(326) + std::string(326, 'W');
    entry += Int32(50);
    entry += Int32(1) + std::string(50, 'A') + Int32(0) + Int32(0) + Int32(1) + std::string(50, 'B') + Int32(0);
    entry += Int32(5) + "PICTR";                   // unit picture
    entry += Int32(58) + std::string(58, 'U');     // battle-animation unit record
    entry += Int32(0);                             // no animation data
    entry += Int32(1);
    for (int p = 0; p < 6; ++p) entry += p == 2 ? Int32(3) + "BMP" : Int32(0);
    return std::string("QMRWPN01") + Int32(2) + entry + entry;
}
