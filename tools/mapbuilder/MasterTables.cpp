#include "tools/mapbuilder/MasterTables.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gamedata/LandRecord.h"
#include "gamedata/WeaponRecord.h"

std::string ToCodePage(const std::string& utf8) {
    if (utf8.empty()) return utf8;
    int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring w(wide, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &w[0], wide);
    int narrow = WideCharToMultiByte(932, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(narrow, '\0');
    WideCharToMultiByte(932, 0, w.data(), wide, &out[0], narrow, nullptr, nullptr);
    return out;
}

std::string NativePath(const std::string& path) {
    std::string out = path;
    if (!out.empty() && out[0] == '/') out = "Z:" + out;
    for (char& c : out)
        if (c == '/') c = '\\';
    return out;
}

namespace {

// One table: its header names and its rows, every field in the programs' code page.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    int Column(const char* name) const {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i);
        return -1;
    }
};

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.push_back("");
    return fields;
}

bool ReadTable(const std::string& folder, const char* name, Table& table, std::string& error) {
    std::ifstream in(NativePath(folder + "/" + name), std::ios::binary);
    if (!in) {
        error = std::string("cannot read ") + folder + "/" + name;
        return false;
    }
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first && line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        std::vector<std::string> fields = SplitCsv(ToCodePage(line));
        if (first) {
            table.header = fields;
            first = false;
        } else if (!line.empty()) {
            table.rows.push_back(fields);
        }
    }
    return true;
}

bool Columns(const Table& table, const char* file, std::initializer_list<const char*> names,
             std::vector<int>& out, std::string& error) {
    out.clear();
    for (const char* n : names) {
        int c = table.Column(n);
        if (c < 0) {
            error = std::string(file) + " has no column " + n;
            return false;
        }
        out.push_back(c);
    }
    return true;
}

const std::string& Field(const std::vector<std::string>& row, int column) {
    static const std::string empty;
    return column >= 0 && column < int(row.size()) ? row[column] : empty;
}

int Int(const std::vector<std::string>& row, int column) {
    return std::atoi(Field(row, column).c_str());
}

int Keyword(const std::string& text, const char* const* table, int count) {
    for (int i = 0; i < count; ++i)
        if (text == table[i]) return i;
    return -1;
}

}  // namespace

bool MasterTables::Load(const std::string& folder, std::string& error) {
    Table land, move, weapon, mode, rules, types;
    if (!ReadTable(folder, "land.csv", land, error) || !ReadTable(folder, "land_move.csv", move, error) ||
        !ReadTable(folder, "weapon.csv", weapon, error) ||
        !ReadTable(folder, "weapon_mode.csv", mode, error) ||
        !ReadTable(folder, "rules.csv", rules, error) ||
        !ReadTable(folder, "producttype.csv", types, error))
        return false;

    std::vector<int> c;
    if (!Columns(land, "land.csv", {"name", "kind", "image", "bridge_allowed", "land_mine", "sea_mine", "no_river_join", "durability"},
                 c,
                 error))
        return false;
    for (const auto& row : land.rows) {
        BuilderLand l;
        l.name = Field(row, c[0]);
        l.kind = Keyword(Field(row, c[1]), LandKindKeywords, LandKindCount);
        l.image = Int(row, c[2]);
        l.bridgeable = Int(row, c[3]) != 0;
        l.landMines = Int(row, c[4]) != 0;
        l.seaMines = Int(row, c[5]) != 0;
        l.noRiverJoin = Int(row, c[6]) != 0;
        l.durability = Int(row, c[7]);
        if (l.kind < 0) {
            error = "land.csv: unknown kind of " + l.name;
            return false;
        }
        lands_.push_back(l);
    }
    for (size_t i = 0; i < move.rows.size() && i < lands_.size(); ++i)
        for (int t = 0; t < 26; ++t) lands_[i].moveCost[t] = Int(move.rows[i], 1 + t);

    if (!Columns(weapon, "weapon.csv",
                 {"id", "name", "available", "altitude", "move_type", "members",
                  "member_strength", "producible", "default_mode", "arsenals", "unit_class"},
                 c, error))
        return false;
    for (const auto& row : weapon.rows) {
        BuilderWeapon w;
        w.id = Int(row, c[0]);
        w.name = Field(row, c[1]);
        w.available = Field(row, c[2]) == "1";
        w.altitude = Keyword(Field(row, c[3]), AltitudeKeywords, AltitudeLayerCount);
        w.moveType = Keyword(Field(row, c[4]), MoveTypeKeywords, MoveTypeCount);
        w.members = Int(row, c[5]);
        w.memberStrength = Int(row, c[6]);
        w.producible = Field(row, c[7]) == "1";
        w.defaultMode = Int(row, c[8]);
        w.arsenals = Field(row, c[9]);
        w.unitClass = Keyword(Field(row, c[10]), UnitClassKeywords, UnitClassCount);
        weapons_[w.id] = weaponList_.size();
        weaponList_.push_back(w);
    }
    if (!Columns(mode, "weapon_mode.csv",
                 {"weapon_id", "mode", "ammo_1", "ammo_2", "ammo_3", "ammo_4", "ammo_5", "fuel"}, c,
                 error))
        return false;
    for (const auto& row : mode.rows) {
        auto found = weapons_.find(Int(row, c[0]));
        if (found == weapons_.end()) continue;
        BuilderWeapon& w = weaponList_[found->second];
        if (Int(row, c[1]) != w.defaultMode) continue;
        for (int k = 0; k < 5; ++k) w.ammo[k] = Int(row, c[2 + k]);
        w.fuel = Int(row, c[7]);
    }

    if (!Columns(rules, "rules.csv", {"file"}, c, error)) return false;
    for (int preset = 0; preset < 24; ++preset) {
        std::array<uint8_t, 52> r{};
        r[0] = static_cast<uint8_t>(preset);
        std::string file = "class" + std::to_string(preset) + ".rul";
        for (const auto& row : rules.rows)
            if (Field(row, c[0]) == file)
                for (int s = 0; s < 51; ++s) r[1 + s] = static_cast<uint8_t>(Int(row, 4 + s));
        rules_.push_back(r);
    }

    if (!Columns(types, "producttype.csv", {"name", "arsenals"}, c, error)) return false;
    for (const auto& row : types.rows)
        productionTypes_.push_back({Field(row, c[0]), Field(row, c[1])});
    return true;
}

int MasterTables::FindLand(const std::string& name) const {
    for (size_t i = 0; i < lands_.size(); ++i)
        if (lands_[i].name == name) return static_cast<int>(i);
    return -1;
}

const BuilderWeapon* MasterTables::FindWeapon(int id) const {
    auto found = weapons_.find(id);
    return found == weapons_.end() ? nullptr : &weaponList_[found->second];
}

bool MasterTables::GetRules(int preset, uint8_t out[52]) const {
    if (preset < 0 || preset >= static_cast<int>(rules_.size())) return false;
    std::copy(rules_[preset].begin(), rules_[preset].end(), out);
    return true;
}
