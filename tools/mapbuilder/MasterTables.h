// The master data the map builder needs, read from the readable tables of data/master/
// (UTF-8, turned into the programs' code page as they are read).
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct BuilderLand {
    std::string name;
    int kind = 0;
    int image = 0;
    int durability = 0;       // the destruction durability of a new building or bridge
    bool bridgeable = false;  // rivers run into it (and bridges may cross it)
    bool noRiverJoin = false;  // ... but not when this is set: it has river joins of its own
    bool landMines = false;   // land mines may be laid on it
    bool seaMines = false;    // sea mines may be laid on it
    std::array<int, 26> moveCost{};  // 0 = impassable, by move type
};

struct BuilderWeapon {
    int id = 0;
    std::string name;
    bool available = false;
    bool producible = false;
    int altitude = 0;
    int moveType = 0;
    int unitClass = 0;
    int members = 0;
    int memberStrength = 0;
    int defaultMode = 0;
    int ammo[5] = {};
    int fuel = 0;
    std::string arsenals;
};

struct BuilderProductionType {
    std::string name;
    std::string arsenals;
};

class MasterTables {
public:
    // False with a message when a table is missing or lacks a column.
    bool Load(const std::string& folder, std::string& error);

    int FindLand(const std::string& name) const;  // -1 when there is none
    const BuilderLand& Land(int index) const { return lands_[index]; }
    int LandCount() const { return static_cast<int>(lands_.size()); }
    const BuilderWeapon* FindWeapon(int id) const;
    const std::vector<BuilderWeapon>& Weapons() const { return weaponList_; }
    bool GetRules(int preset, uint8_t out[52]) const;
    const std::vector<BuilderProductionType>& ProductionTypes() const { return productionTypes_; }

private:
    std::vector<BuilderLand> lands_;
    std::vector<BuilderWeapon> weaponList_;
    std::map<int, size_t> weapons_;
    std::vector<std::array<uint8_t, 52>> rules_;
    std::vector<BuilderProductionType> productionTypes_;
};

// UTF-8 text in the programs' code page (932).
std::string ToCodePage(const std::string& utf8);
// A path as the Windows side of the build sees it (Unix paths run through drive Z:).
std::string NativePath(const std::string& path);
