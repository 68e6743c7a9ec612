#include "tools/mapbuilder/CampaignSource.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/mapbuilder/MapSource.h"
#include "tools/mapbuilder/MasterTables.h"

namespace {

const char* const kSideNames[8] = {"BLUE", "RED", "GREEN", "YELLOW",
                                   "PURPLE", "CYAN", "ORANGE", "MAGENTA"};

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::string Folder(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// "goto N", "retry", "end" or "ending".
bool ParseLink(const std::string& value, uint8_t& kind, uint8_t& target) {
    std::istringstream in(value);
    std::string word;
    in >> word;
    target = 0;
    if (word == "end") kind = CampaignFile::kEnd;
    else if (word == "ending") kind = CampaignFile::kEnding;
    else if (word == "retry") kind = CampaignFile::kRetry;
    else if (word == "goto") {
        int n = -1;
        if (!(in >> n) || n < 0 || n >= CampaignFile::kMaps) return false;
        kind = CampaignFile::kGoTo;
        target = static_cast<uint8_t>(n);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool BuildCampaignFromSource(const std::string& path, const MasterTables& master,
                             BuiltCampaign& out, std::string& error) {
    std::ifstream in(NativePath(path), std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    CampaignRecord& record = out.campaign.record;
    record = {};
    record.userSide = 255;
    std::string text, section;
    int slot = -1, line = 0;
    auto fail = [&](const std::string& message) {
        error = path + ":" + std::to_string(line) + ": " + message;
        return false;
    };
    while (std::getline(in, text)) {
        ++line;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (line == 1 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        text = Trim(text);
        if (text.empty() || text[0] == '#') continue;
        if (text[0] == '[') {
            std::istringstream words(text.substr(1, text.find(']') - 1));
            words >> section;
            slot = -1;
            if (section == "map" && (!(words >> slot) || slot < 0 || slot >= CampaignFile::kMaps))
                return fail("a map section is [map SLOT], slot 0 to 49");
            continue;
        }
        size_t equals = text.find('=');
        if (equals == std::string::npos) return fail("a line is KEY = VALUE");
        std::string key = Trim(text.substr(0, equals)), value = Trim(text.substr(equals + 1));
        if (section == "campaign") {
            if (key == "file") out.outputName = value;
            else if (key == "name") {
                std::string name = ToCodePage(value);
                if (name.size() > 32) return fail("the name is at most 32 bytes");
                std::memcpy(record.name, name.data(), name.size());
            } else if (key == "user") {
                for (int s = 0; s < 8; ++s)
                    if (value == kSideNames[s]) record.userSide = static_cast<uint8_t>(s);
                if (record.userSide == 255) return fail("user is a country colour");
            } else if (key == "headline_text_colour") record.headlineTextColour = uint8_t(std::atoi(value.c_str()));
            else if (key == "headline_back_colour") record.headlineBackColour = uint8_t(std::atoi(value.c_str()));
            else return fail("unknown campaign key " + key);
        } else if (section == "map" && slot >= 0) {
            CampaignMapRecord& map = record.maps[slot];
            static const char* const outcomes[3] = {"win", "draw", "loss"};
            bool link = false;
            for (int o = 0; o < 3; ++o)
                if (key == outcomes[o]) {
                    if (!ParseLink(value, map.linkKind[o], map.linkTarget[o]))
                        return fail("a link is goto SLOT, retry, end or ending");
                    link = true;
                }
            if (link) continue;
            if (key != "source") return fail("unknown map key " + key);
            BuiltScenario built;
            if (!BuildScenarioFromSource(Folder(path) + value, master, built, error)) return false;
            std::memcpy(map.name, built.map.mapName, sizeof map.name);
            map.linkSource = 255;
            CampaignFileDescriptor::Slot& s = out.campaign.slots[slot];
            s.inUse = true;
            s.storedIndex = static_cast<int>(out.campaign.storedMaps.size());
            out.campaign.storedMaps.push_back(built.Image());
            ++record.mapCount;
        } else {
            return fail("line outside a known section");
        }
    }
    if (out.outputName.empty()) {
        size_t slash = path.find_last_of("/\\");
        out.outputName = path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (out.outputName.size() > 4) out.outputName.resize(out.outputName.size() - 4);
    }
    if (!out.campaign.slots[0].inUse) return fail("a campaign starts with map 0");
    // Each map remembers the slot through whose link it was first reached.
    for (int i = 0; i < CampaignFile::kMaps; ++i)
        for (int o = 0; o < 3; ++o) {
            const CampaignMapRecord& m = record.maps[i];
            if (!out.campaign.slots[i].inUse || m.linkKind[o] != CampaignFile::kGoTo) continue;
            int target = m.linkTarget[o];
            if (!out.campaign.slots[target].inUse) return fail("a link leads to an empty slot");
            if (target != 0 && record.maps[target].linkSource == 255)
                record.maps[target].linkSource = static_cast<uint8_t>(i);
        }
    bool used[CampaignFile::kMaps];
    for (int i = 0; i < CampaignFile::kMaps; ++i) used[i] = out.campaign.slots[i].inUse;
    record.stageCount = static_cast<int8_t>(CampaignFile::CountStages(record, used));
    return true;
}
