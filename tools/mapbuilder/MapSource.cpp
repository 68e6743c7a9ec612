#include "tools/mapbuilder/MapSource.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "editor/document/QMRMECRiverJoins.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"
#include "gamedata/WeaponRecord.h"
#include "tools/mapbuilder/BriefingPictures.h"
#include "tools/mapbuilder/MasterTables.h"

namespace {

// The terrain row of a laid temporary bridge, and its shapes (the editor's bridge pieces).
const int kTemporaryBridgeLand = 53;
const int kBridgeShapes = 9;

const char* const kSideNames[9] = {"BLUE", "RED", "GREEN", "YELLOW", "PURPLE",
                                   "CYAN", "ORANGE", "MAGENTA", "CIVILIAN"};

int SideByName(const std::string& name) {
    for (int s = 0; s < 9; ++s)
        if (name == kSideNames[s]) return s;
    return -1;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end) return false;
    out = static_cast<int>(v);
    return true;
}

// "\n" in a value is a line break (CR LF, as the game's text boxes expect).
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Copies code-page text into a fixed field, refusing text that does not fit.
bool PutText(char* field, size_t size, const std::string& utf8, std::string& why) {
    std::string text = ToCodePage(Unescape(utf8));
    if (text.size() + 1 > size) {
        why = "text longer than " + std::to_string(size - 1) + " bytes";
        return false;
    }
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), text.size());
    return true;
}

class SourceParser {
public:
    SourceParser(const std::string& path, const MasterTables& master, BuiltScenario& out)
        : path_(path), master_(master), out_(out) {}

    bool Run(std::string& error);

private:
    bool Fail(const std::string& message) {
        error_ = path_ + ":" + std::to_string(line_) + ": " + message;
        return false;
    }
    bool Line(const std::string& section, const std::string& argument, const std::string& text);
    bool MapKey(const std::string& key, const std::string& value);
    bool CountryKey(int side, const std::string& key, const std::string& value);
    bool BriefingKey(const std::string& key, const std::string& value);
    bool Legend(const std::string& text);
    bool TerrainRow(const std::string& text);
    bool Building(const std::string& text);
    bool MissileStock(int land, const std::vector<std::string>& w, ScenarioCellRecord& cell);
    bool Road(const std::string& text);
    bool Troop(int side, const std::string& text);
    bool Label(const std::string& text);
    bool Placement(const std::string& text);
    bool Mine(const std::string& text);
    bool Bridge(const std::string& text);
    bool CheckBridges();
    bool Evacuation(const std::string& value);
    bool CheckMines();
    bool Finish();
    bool SideMask(const std::string& value, uint8_t& mask);
    bool Cell(int column, int row, ScenarioCellRecord*& cell);

    std::string path_;
    const MasterTables& master_;
    BuiltScenario& out_;
    std::string error_;
    int line_ = 0;
    std::map<char, int> legend_;
    int terrainRows_ = 0;
    bool sized_ = false;
    // Mines are checked once the rivers are joined: a land mine may not lie on a river hex.
    struct PendingMine { int line, column, row, kind; };
    std::vector<PendingMine> mines_;
    // Temporary bridges likewise: they span a river hex.
    struct PendingBridge { int line, column, row; };
    std::vector<PendingBridge> bridges_;
};

bool SourceParser::Run(std::string& error) {
    std::ifstream in(NativePath(path_), std::ios::binary);
    if (!in) {
        error = "cannot read " + path_;
        return false;
    }
    // Defaults of a new map.
    std::memcpy(out_.map.magic, ScenarioFile::kMagics[3], 16);
    out_.map.buildingIncome = 1;
    out_.map.dayNightPeriodLow = 1000 & 0xFF;
    out_.map.dayNightPeriodHigh = 1000 >> 8;
    out_.map.turnLimit = 99;
    for (int c = 0; c < 8; ++c) {
        std::strcpy(out_.countries[c].name, kSideNames[c]);
        out_.countries[c].troopLimit = 99;
        out_.countries[c].productionLimit = 99;
        out_.countries[c].funds = 999999;
        out_.countries[c].fundsCap = 999999;
    }
    master_.GetRules(0, out_.rules);

    std::string section, argument, text;
    while (std::getline(in, text)) {
        ++line_;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (line_ == 1 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        std::string trimmed = Trim(text);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        if (trimmed[0] == '[') {
            size_t close = trimmed.find(']');
            if (close == std::string::npos) {
                Fail("unclosed section name");
                error = error_;
                return false;
            }
            std::vector<std::string> w = Words(trimmed.substr(1, close - 1));
            section = w.empty() ? "" : w[0];
            argument = w.size() > 1 ? w[1] : "";
            continue;
        }
        if (!Line(section, argument, trimmed)) {
            error = error_;
            return false;
        }
    }
    if (!Finish()) {
        error = error_;
        return false;
    }
    return true;
}

bool SourceParser::Line(const std::string& section, const std::string& argument,
                        const std::string& text) {
    size_t equals = text.find('=');
    std::string key = equals == std::string::npos ? "" : Trim(text.substr(0, equals));
    std::string value = equals == std::string::npos ? "" : Trim(text.substr(equals + 1));
    if (section == "map") return MapKey(key, value);
    if (section == "legend") return Legend(text);
    if (section == "terrain") return TerrainRow(text);
    if (section == "buildings") return Building(text);
    if (section == "roads") return Road(text);
    if (section == "labels") return Label(text);
    if (section == "placement") return Placement(text);
    if (section == "mines") return Mine(text);
    if (section == "bridges") return Bridge(text);
    if (section == "briefing") return BriefingKey(key, value);
    if (section == "country") {
        int side = SideByName(argument);
        if (side < 0 || side > 7) return Fail("unknown country " + argument);
        return CountryKey(side, key, value);
    }
    if (section == "civilians") {
        if (key == "allies") return SideMask(value, out_.civilians.allianceMask);
        if (key == "evacuation") return Evacuation(value);
        return Fail("unknown civilian key " + key);
    }
    if (section == "troops") {
        int side = SideByName(argument);
        if (side < 0) return Fail("unknown side " + argument);
        return Troop(side, text);
    }
    return Fail("line outside a known section");
}

bool SourceParser::MapKey(const std::string& key, const std::string& value) {
    int n = 0;
    std::string why;
    if (key == "file") {
        out_.outputName = value;
        return true;
    }
    if (key == "kind") {
        if (value != "map" && value != "scenario") return Fail("kind is map or scenario");
        out_.isScenario = value == "scenario";
        return true;
    }
    if (key == "name") return PutText(out_.map.mapName, 42, value, why) || Fail(why);
    if (key == "comment") return PutText(out_.map.comment, 512, value, why) || Fail(why);
    if (key == "size") {
        std::vector<std::string> w = Words(value);
        int width = 0, height = 0;
        if (w.size() != 3 || w[1] != "x" || !ParseInt(w[0], width) || !ParseInt(w[2], height) ||
            width < 1 || height < 1 || width > 256 || height > 256)
            return Fail("size is WIDTH x HEIGHT, each 1 to 256");
        out_.map.width = static_cast<uint16_t>(width);
        out_.map.height = static_cast<uint16_t>(height);
        out_.cells.assign(width * height, ScenarioCellRecord{});
        sized_ = true;
        return true;
    }
    if (!ParseInt(value, n)) return Fail("a number is wanted for " + key);
    if (key == "turn_limit") out_.map.turnLimit = static_cast<uint16_t>(n);
    else if (key == "difficulty") out_.map.difficulty = static_cast<uint8_t>(n);
    else if (key == "building_income") out_.map.buildingIncome = static_cast<uint8_t>(n != 0);
    else if (key == "day_night_period") {
        out_.map.dayNightPeriodLow = static_cast<uint8_t>(n & 0xFF);
        out_.map.dayNightPeriodHigh = static_cast<uint8_t>(n >> 8);
    } else if (key == "starts_at_night") out_.map.startTime = static_cast<uint8_t>(n != 0);
    else if (key == "headline_text_colour") out_.map.headlineTextColour = static_cast<uint8_t>(n);
    else if (key == "headline_back_colour") out_.map.headlineBackColour = static_cast<uint8_t>(n);
    else if (key == "rules") {
        if (!master_.GetRules(n, out_.rules)) return Fail("no rule preset " + value);
    } else return Fail("unknown map key " + key);
    return true;
}

bool SourceParser::SideMask(const std::string& value, uint8_t& mask) {
    mask = 0;
    for (const std::string& w : Words(value)) {
        int side = SideByName(w);
        if (side < 0 || side > 7) return Fail("unknown country " + w);
        mask |= static_cast<uint8_t>(1 << side);
    }
    return true;
}

bool SourceParser::CountryKey(int side, const std::string& key, const std::string& value) {
    ScenarioCountryRecord& c = out_.countries[side];
    std::string why;
    if (key == "name") return PutText(c.name, 42, value, why) || Fail(why);
    if (key == "player") {
        if (value == "none") c.player = 0;
        else if (value == "user") c.player = 1;
        else if (value == "computer") c.player = 2;
        else return Fail("player is none, user or computer");
        return true;
    }
    if (key == "allies") return SideMask(value, c.allianceMask);
    if (key == "pacts") return SideMask(value, c.pactMask);
    if (key == "victory") {
        for (const std::string& w : Words(value)) {
            if (w == "buildings") c.buildingVictory = 1;
            else if (w == "troops") c.troopVictory = 1;
            else if (w == "transport") c.transportVictory = 100;  // every transport troop delivered
            else if (w.compare(0, 10, "transport:") == 0) {
                // the share of transport members to deliver, in percent
                int percent = 0;
                if (!ParseInt(w.substr(10), percent) || percent < 1 || percent > 100)
                    return Fail("transport:N takes a percentage from 1 to 100");
                c.transportVictory = static_cast<uint8_t>(percent);
            } else return Fail("victory takes buildings, troops, transport and transport:N");
        }
        return true;
    }
    if (key == "victory_all") {
        // Every condition set under victory must be met, not just one of them.
        if (value == "yes") c.transportIncludesCivilians |= VictoryNeedsAll;
        else if (value == "no") c.transportIncludesCivilians &= static_cast<uint8_t>(~VictoryNeedsAll);
        else return Fail("victory_all is yes or no");
        return true;
    }
    if (key == "at_turn_limit") {
        // What the country's result is when the last turn ends undecided.
        if (value == "draw") c.victorySetting58 = 0;
        else if (value == "win") c.victorySetting58 = 1;
        else if (value == "loss") c.victorySetting58 = 2;
        else return Fail("at_turn_limit is draw, win or loss");
        return true;
    }
    int n = 0;
    if (!ParseInt(value, n)) return Fail("a number is wanted for " + key);
    if (key == "production_type") {
        if (n < 0 || n >= static_cast<int>(master_.ProductionTypes().size()))
            return Fail("no production type " + value);
        c.productionType = static_cast<uint8_t>(n);
    } else if (key == "anthem") c.anthem = static_cast<uint8_t>(n);
    else if (key == "attitude") c.attitude = static_cast<uint8_t>(n);
    else if (key == "funds") c.funds = n;
    else if (key == "funds_cap") c.fundsCap = n;
    else if (key == "troop_limit") c.troopLimit = static_cast<uint16_t>(n);
    else if (key == "production_limit") c.productionLimit = static_cast<uint16_t>(n);
    else return Fail("unknown country key " + key);
    return true;
}

bool SourceParser::BriefingKey(const std::string& key, const std::string& value) {
    ScenarioHeader& h = out_.header;
    std::string why;
    struct Field { const char* key; char* field; size_t size; } texts[] = {
        {"headline", h.briefingHeadline, sizeof h.briefingHeadline},
        {"subheading", h.briefingSubheading, sizeof h.briefingSubheading},
        {"body", h.briefingBody, sizeof h.briefingBody},
        {"order_name", h.orderName, sizeof h.orderName},
        {"order_body", h.orderBody, sizeof h.orderBody},
        {"conditions", h.conditions, sizeof h.conditions},
        {"participants", h.participants, sizeof h.participants},
        {"ending_headline", h.endingHeadline, sizeof h.endingHeadline},
        {"ending_body", h.endingBody, sizeof h.endingBody},
    };
    for (const Field& f : texts)
        if (key == f.key) {
            // A key given again adds a line, so long texts stay readable in the source.
            std::string previous = f.field;
            std::string joined = previous.empty() ? ToCodePage(Unescape(value))
                                                  : previous + "\r\n" + ToCodePage(Unescape(value));
            if (joined.size() + 1 > f.size) return Fail(key + ": text too long");
            std::memset(f.field, 0, f.size);
            std::memcpy(f.field, joined.data(), joined.size());
            return true;
        }
    int n = 0;
    if (!ParseInt(value, n)) return Fail("unknown briefing key " + key);
    if (key == "ending_shown") h.endingShown = static_cast<uint8_t>(n);
    else if (key == "briefing_display") h.briefingDisplay = static_cast<uint8_t>(n);
    else if (key == "order_display") h.orderDisplay = static_cast<uint8_t>(n);
    else return Fail("unknown briefing key " + key);
    return true;
}

bool SourceParser::Legend(const std::string& text) {
    size_t equals = text.find('=');
    std::string key = equals == std::string::npos ? "" : Trim(text.substr(0, equals));
    if (key.size() != 1 || key[0] <= ' ' || static_cast<unsigned char>(key[0]) >= 0x80)
        return Fail("a legend line is CHARACTER = terrain name");
    int land = master_.FindLand(ToCodePage(Trim(text.substr(equals + 1))));
    if (land < 0) return Fail("no terrain named " + Trim(text.substr(equals + 1)));
    if (master_.Land(land).kind >= 12) return Fail("buildings go into [buildings]");
    legend_[key[0]] = land;
    return true;
}

bool SourceParser::TerrainRow(const std::string& text) {
    if (!sized_) return Fail("the map size comes before the terrain");
    std::string row;
    for (char c : text)
        if (c != ' ') row += c;
    if (terrainRows_ >= out_.map.height) return Fail("more terrain rows than the map height");
    if (static_cast<int>(row.size()) != out_.map.width)
        return Fail("terrain row of " + std::to_string(row.size()) + " hexes, the map is " +
                    std::to_string(out_.map.width) + " wide");
    for (int col = 0; col < out_.map.width; ++col) {
        auto found = legend_.find(row[col]);
        if (found == legend_.end()) return Fail(std::string("no legend for '") + row[col] + "'");
        ScenarioCellRecord& cell = out_.cells[terrainRows_ * out_.map.width + col];
        cell.land = static_cast<uint8_t>(found->second);
        cell.image = static_cast<uint16_t>(master_.Land(found->second).image);
    }
    ++terrainRows_;
    return true;
}

bool SourceParser::Cell(int column, int row, ScenarioCellRecord*& cell) {
    if (!sized_) return Fail("the map size comes first");
    if (column < 0 || row < 0 || column >= out_.map.width || row >= out_.map.height)
        return Fail("hex " + std::to_string(column) + "," + std::to_string(row) + " is off the map");
    cell = &out_.cells[row * out_.map.width + column];
    return true;
}

bool SourceParser::Building(const std::string& text) {
    std::vector<std::string> w = Words(text);
    int column, row;
    if ((w.size() != 4 && w.size() != 6 && w.size() != 7) || !ParseInt(w[2], column) || !ParseInt(w[3], row))
        return Fail("a building line is TERRAIN OWNER COLUMN ROW [MISSILE COUNT [INTERVAL]]");
    int land = master_.FindLand(ToCodePage(w[0]));
    if (land < 0 || master_.Land(land).kind < 12) return Fail("no building named " + w[0]);
    int owner = w[1] == "-" ? -1 : SideByName(w[1]);
    if (w[1] != "-" && (owner < 0 || owner > 7)) return Fail("owner is a country or -");
    ScenarioCellRecord* cell;
    if (!Cell(column, row, cell)) return false;
    cell->land = static_cast<uint8_t>(land);
    cell->image = static_cast<uint16_t>(master_.Land(land).image);
    cell->owner = static_cast<uint8_t>(owner + 1);
    return w.size() == 4 || MissileStock(land, w, *cell);
}

// A missile base's missile, its number and the turns between launches, as the editor's
// missile settings give them (the same limits).
bool SourceParser::MissileStock(int land, const std::vector<std::string>& w, ScenarioCellRecord& cell) {
    if (master_.Land(land).kind != LandKindMissileBase) return Fail("only a missile base holds missiles");
    int missile, count, interval = 0;
    if (!ParseInt(w[4], missile) || !ParseInt(w[5], count) || (w.size() > 6 && !ParseInt(w[6], interval)))
        return Fail("MISSILE, COUNT and INTERVAL are numbers");
    const BuilderWeapon* weapon = master_.FindWeapon(missile);
    if (!weapon || weapon->unitClass != UnitClassWarhead) return Fail("weapon " + w[4] + " is no missile");
    if (count < 1 || count > 10) return Fail("a missile base holds 1 to 10 missiles");
    if (interval < 0 || interval > 255) return Fail("the launch interval is 0 to 255 turns");
    cell.product = static_cast<uint16_t>(missile + 1);
    cell.attribute1 = static_cast<uint8_t>(interval);
    cell.attribute2 = static_cast<uint8_t>(count);
    return true;
}

bool SourceParser::Road(const std::string& text) {
    std::vector<std::string> w = Words(text);
    if (w.size() < 4 || w.size() % 2) return Fail("a road is two or more COLUMN ROW pairs");
    std::vector<HexPos> hexes;
    for (size_t i = 0; i < w.size(); i += 2) {
        int column, row;
        ScenarioCellRecord* cell;
        if (!ParseInt(w[i], column) || !ParseInt(w[i + 1], row)) return Fail("bad road hex");
        if (!Cell(column, row, cell)) return false;
        hexes.push_back({column, row});
    }
    for (size_t i = 1; i < hexes.size(); ++i) {
        int direction = -1;
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            GetHexNeighbor(n, hexes[i - 1].column, hexes[i - 1].row, d, out_.map.width,
                           out_.map.height);
            if (n.column == hexes[i].column && n.row == hexes[i].row) direction = d;
        }
        if (direction < 0) return Fail("road hexes must be neighbours");
        out_.cells[hexes[i - 1].row * out_.map.width + hexes[i - 1].column].roadLinks |=
            static_cast<uint8_t>(1 << direction);
        out_.cells[hexes[i].row * out_.map.width + hexes[i].column].roadLinks |=
            static_cast<uint8_t>(1 << ((direction + 3) % 6));
    }
    return true;
}

bool SourceParser::Troop(int side, const std::string& text) {
    std::vector<std::string> w = Words(text);
    int id, column, row, arrival = 1;
    if (w.size() < 3 || !ParseInt(w[0], id) || !ParseInt(w[1], column) || !ParseInt(w[2], row))
        return Fail("a troop line is WEAPON COLUMN ROW [ARRIVAL-TURN] [destroy] [NAME]");
    size_t next = 3;
    if (w.size() > next && ParseInt(w[next], arrival)) ++next;
    if (arrival < 1) return Fail("arrival turn is 1 or later");
    // "destroy": the troop's destruction counts for its enemies' troop-destruction victory,
    // as the editor's condition choice sets it (bits 0 and 2).
    uint8_t condition = 0;
    if (w.size() > next && w[next] == "destroy") {
        if (side > 7) return Fail("only a country's troops count for a destruction victory");
        condition = 0x05;
        ++next;
    }
    const BuilderWeapon* weapon = master_.FindWeapon(id);
    if (!weapon || !weapon->available) return Fail("no weapon " + w[0]);
    if (side < 8 && !weapon->producible) return Fail("weapon " + w[0] + " is not producible");
    ScenarioCellRecord* cell;
    if (!Cell(column, row, cell)) return false;
    const int ground = cell->temporaryBridge ? kTemporaryBridgeLand : cell->land;
    if (weapon->moveType < 0 || master_.Land(ground).moveCost[weapon->moveType] == 0)
        return Fail("weapon " + w[0] + " cannot stand on that hex");
    if (out_.troops[side].size() >= 1000) return Fail("more than 1000 troops");

    TroopRecord t = {};
    t.SetState(arrival);
    std::string name = weapon->name;
    if (w.size() > next) {
        name.clear();
        for (size_t i = next; i < w.size(); ++i) name += (i > next ? " " : "") + w[i];
        name = ToCodePage(name);
    }
    if (name.size() >= sizeof t.name) name.resize(sizeof t.name - 1);
    std::memcpy(t.name, name.data(), name.size());
    t.weaponId = static_cast<uint16_t>(id);
    t.column = static_cast<uint8_t>(column);
    t.row = static_cast<uint8_t>(row);
    t.weaponMode = static_cast<uint8_t>(weapon->defaultMode);
    t.condition = condition;
    for (int k = 0; k < 5; ++k) t.ammo[k] = static_cast<uint8_t>(weapon->ammo[k]);
    t.fuel = static_cast<uint16_t>(weapon->fuel);
    for (int m = 0; m < weapon->members && m < TroopRecord::kMaxMembers; ++m)
        t.members[m] = static_cast<uint8_t>(weapon->memberStrength);
    t.serial = static_cast<uint16_t>(out_.troops[side].size() + 1);
    out_.troops[side].push_back(t);
    return true;
}

bool SourceParser::Label(const std::string& text) {
    std::vector<std::string> w = Words(text);
    int column, row, objective;
    if (w.size() < 4 || !ParseInt(w[0], column) || !ParseInt(w[1], row) || !ParseInt(w[2], objective))
        return Fail("a label line is COLUMN ROW OBJECTIVE TEXT");
    ScenarioCellRecord* cell;
    if (!Cell(column, row, cell)) return false;
    if (out_.labels.size() >= 1000) return Fail("more than 1000 labels");
    MapLabelRecord label = {};
    std::string why, words;
    for (size_t i = 3; i < w.size(); ++i) words += (i > 3 ? " " : "") + w[i];
    if (!PutText(label.text, sizeof label.text, words, why)) return Fail(why);
    label.column = static_cast<uint8_t>(column);
    label.row = static_cast<uint8_t>(row);
    label.objective = static_cast<uint8_t>(objective);
    out_.labels.push_back(label);
    return true;
}

// The one or two hexes the civilians head for, goal 1 first.
bool SourceParser::Evacuation(const std::string& value) {
    std::vector<std::string> w = Words(value);
    if (w.size() != 2 && w.size() != 4) return Fail("evacuation is COLUMN ROW [COLUMN ROW]");
    CivilianRecord& civilians = out_.civilians;
    for (size_t goal = 0; goal < 2; ++goal) {
        civilians.evacuationEnabled[goal] = 0;
        civilians.evacuationCol[goal] = civilians.evacuationRow[goal] = 0;
    }
    for (size_t goal = 0; 2 * goal < w.size(); ++goal) {
        int column, row;
        if (!ParseInt(w[2 * goal], column) || !ParseInt(w[2 * goal + 1], row))
            return Fail("evacuation is COLUMN ROW [COLUMN ROW]");
        ScenarioCellRecord* cell;
        if (!Cell(column, row, cell)) return false;
        civilians.evacuationCol[goal] = static_cast<uint8_t>(column);
        civilians.evacuationRow[goal] = static_cast<uint8_t>(row);
        civilians.evacuationEnabled[goal] = 1;
    }
    return true;
}

bool SourceParser::Placement(const std::string& text) {
    std::vector<std::string> w = Words(text);
    int c1, r1, c2, r2;
    if (w.size() != 4 || !ParseInt(w[0], c1) || !ParseInt(w[1], r1) || !ParseInt(w[2], c2) ||
        !ParseInt(w[3], r2))
        return Fail("a placement line is COLUMN ROW COLUMN ROW");
    ScenarioCellRecord* cell;
    if (!Cell(c1, r1, cell) || !Cell(c2, r2, cell)) return false;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) out_.cells[r * out_.map.width + c].placementArea = 1;
    return true;
}

bool SourceParser::Mine(const std::string& text) {
    std::vector<std::string> w = Words(text);
    int count, column, row;
    if (w.size() < 4 || (w[0] != "land" && w[0] != "sea") || !ParseInt(w[1], count) ||
        !ParseInt(w[2], column) || !ParseInt(w[3], row))
        return Fail("a mine line is land|sea COUNT COLUMN ROW [KNOWN-BY COLOURS]");
    if (count < 1 || count > 10) return Fail("a mine goes off 1 to 10 times");
    ScenarioCellRecord* cell;
    if (!Cell(column, row, cell)) return false;
    std::string known;
    for (size_t i = 4; i < w.size(); ++i) known += (i > 4 ? " " : "") + w[i];
    if (!SideMask(known, cell->mineKnownBy)) return false;
    const int kind = w[0] == "land" ? MapCellRecord::kLandMine : MapCellRecord::kSeaMine;
    cell->mineKind = static_cast<uint8_t>(kind);
    cell->mineCount = static_cast<uint8_t>(count);
    mines_.push_back({line_, column, row, kind});
    return true;
}

// A temporary bridge laid on a river hex, as the editor's bridge pieces lay one. The file has
// no place for its durability: every bridge of a map starts whole.
bool SourceParser::Bridge(const std::string& text) {
    std::vector<std::string> w = Words(text);
    int column, row, shape;
    if (w.size() != 3 || !ParseInt(w[0], column) || !ParseInt(w[1], row) || !ParseInt(w[2], shape))
        return Fail("a bridge line is COLUMN ROW SHAPE (a map's bridges start whole)");
    if (shape < 0 || shape >= kBridgeShapes) return Fail("a bridge's shape is 0 to 8");
    ScenarioCellRecord* cell;
    if (!Cell(column, row, cell)) return false;
    cell->temporaryBridge = static_cast<uint8_t>(shape + 1);
    bridges_.push_back({line_, column, row});
    return true;
}

bool SourceParser::CheckBridges() {
    for (const PendingBridge& b : bridges_) {
        const ScenarioCellRecord& cell = out_.cells[b.row * out_.map.width + b.column];
        if (!(cell.river & 0x3F)) {
            line_ = b.line;
            return Fail("a temporary bridge needs a river hex at " + std::to_string(b.column) + "," +
                        std::to_string(b.row));
        }
    }
    return true;
}

bool SourceParser::CheckMines() {
    for (const PendingMine& m : mines_) {
        const ScenarioCellRecord& cell = out_.cells[m.row * out_.map.width + m.column];
        const BuilderLand& land = master_.Land(cell.land);
        const bool fits = m.kind == MapCellRecord::kLandMine
                              ? land.kind <= LandKindStructure && land.landMines && !(cell.river & 0x3F)
                              : land.seaMines && cell.river == 0;
        if (!fits) {
            line_ = m.line;
            return Fail(std::string(m.kind == MapCellRecord::kLandMine ? "a land" : "a sea") +
                        " mine cannot lie on the terrain at " + std::to_string(m.column) + "," +
                        std::to_string(m.row));
        }
    }
    return true;
}

bool SourceParser::Finish() {
    if (out_.outputName.empty()) {
        // The source's own name without ".txt": "bay32.v2m.txt" makes "bay32.v2m".
        size_t slash = path_.find_last_of("/\\");
        out_.outputName = path_.substr(slash == std::string::npos ? 0 : slash + 1);
        if (out_.outputName.size() > 4) out_.outputName.resize(out_.outputName.size() - 4);
    }
    if (!sized_) return Fail("[map] needs a size");
    if (terrainRows_ != out_.map.height)
        return Fail("the terrain has " + std::to_string(terrainRows_) + " rows, the map " +
                    std::to_string(out_.map.height));
    // River hexes join their river neighbours and the waters they run into, as the
    // editor lays them; without the joins the editor's save would take them for erased rivers.
    std::vector<RiverRole> roles(out_.cells.size());
    for (size_t i = 0; i < out_.cells.size(); ++i) {
        const BuilderLand& land = master_.Land(out_.cells[i].land);
        roles[i] = RiverRoleOf(land.kind, land.bridgeable, land.noRiverJoin);
    }
    const std::vector<uint8_t> rivers = ComputeRiverJoins(out_.map.width, out_.map.height, roles);
    for (size_t i = 0; i < out_.cells.size(); ++i) out_.cells[i].river = rivers[i];
    if (!CheckMines() || !CheckBridges()) return false;
    // Every country's own bit in its alliances, as the editor keeps it.
    for (int c = 0; c < 8; ++c)
        if (out_.countries[c].player) out_.countries[c].allianceMask |= static_cast<uint8_t>(1 << c);
    // Each taking-part country's production type: the producible weapons of its arsenals.
    for (int c = 0; c < 8; ++c) {
        if (!out_.countries[c].player) continue;
        const BuilderProductionType& type = master_.ProductionTypes()[out_.countries[c].productionType];
        uint8_t* record = out_.productionTypes.data() + c * 2534;
        std::memcpy(record, type.name.data(), std::min<size_t>(type.name.size(), 33));
        for (const BuilderWeapon& w : master_.Weapons()) {
            bool armed = false;
            for (char a : w.arsenals) armed = armed || type.arsenals.find(a) != std::string::npos;
            if (armed && w.producible && w.available && w.id < 20000)
                record[34 + w.id / 8] |= static_cast<uint8_t>(1 << (w.id % 8));
        }
    }
    return true;
}

}  // namespace

ScenarioFileSources BuiltScenario::Sources() const {
    ScenarioFileSources s;
    s.scenarioHeader = isScenario ? &header : nullptr;
    s.mapHeader = &map;
    s.countries = countries;
    s.rules = rules;
    s.cells = cells.data();
    s.labels = labels.data();
    s.labelCount = static_cast<int>(labels.size());
    for (int side = 0; side < 9; ++side) {
        s.troops[side] = troops[side].empty() ? nullptr : troops[side].data();
        s.troopCounts[side] = static_cast<int>(troops[side].size());
    }
    for (int c = 0; c < 8; ++c) s.productionTypes[c] = productionTypes.data() + c * 2534;
    s.civilians = &civilians;
    for (int p = 0; p < 2; ++p) {
        s.pictures[p] = pictures[p].empty() ? nullptr : pictures[p].data();
        s.pictureLengths[p] = static_cast<int>(pictures[p].size());
    }
    return s;
}

std::vector<uint8_t> BuiltScenario::Image() const {
    ScenarioFileSources s = Sources();
    return ScenarioFileWriter(s).BuildImage();
}

bool BuildScenarioFromSource(const std::string& path, const MasterTables& master,
                             BuiltScenario& out, std::string& error) {
    if (!SourceParser(path, master, out).Run(error)) return false;
    // A scenario's pictures are drawn from its own map.
    if (out.isScenario) {
        out.pictures[0] = DrawBriefingPicture(out, master, false);
        out.pictures[1] = DrawBriefingPicture(out, master, true);
    }
    return true;
}
