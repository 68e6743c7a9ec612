#include "editor/scenario_dialogs/QMRMECCampaign.h"

#include <cstdio>
#include <cstring>
#include <deque>

#include "editor/document/CampaignFileWriter.h"
#include "editor/document/EditorText.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCLoadRefusal.h"
#include "gamedata/QMRCScenarioReader.h"

using namespace CampaignFile;

namespace {
const char* const kNewName = "新規キャンペーン";
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
}  // namespace

const char* CampaignLinkKindText(int kind) {
    switch (kind) {
    case kEnd: return "終了";
    case kEnding: return "エンディング";
    case kRetry: return "リトライ";
    default: return "マップ追加";
    }
}

QMRMECCampaign::QMRMECCampaign() {
    std::memset(&record, 0, sizeof record);
    CopySjisField(record.name, sizeof record.name, kNewName);
    record.userSide = kNoUserSide;
}

bool QMRMECCampaign::Open(const char* path, std::string* refusal, std::string* notice) {
    // Every refusal names the file on its first line and says below what is wrong with it.
    auto refuse = [&](const char* text) {
        if (refusal) *refusal = LoadRefusalText(path, text);
        return false;
    };
    const char* const kUnreadable = "キャンペーンファイルを読み込めません。";
    if (notice) notice->clear();
    std::vector<uint8_t> file;
    if (!path) return refuse(kUnreadable);
    if (const char* fault = ReadChosenFileFault(path, file)) return refuse(fault);
    if (const char* fault = QMRCCampaignFileReader::FileFault(file.data(), file.size())) return refuse(fault);
    // A map whose bytes lie outside the file (cut short, a broken directory entry) cannot be
    // had back; every other map and the links are the author's work and are opened. The
    // author hears which maps are missing before a save writes the campaign without them.
    const std::vector<int> damaged = QMRCCampaignFileReader::FindDamagedMaps(file.data(), file.size());
    std::string told;
    if (!damaged.empty()) {
        std::string which;
        for (int slot : damaged) which += (which.empty() ? "" : "、") + std::to_string(slot + 1);
        told = "キャンペーンファイルの一部が壊れています。\n" + which +
               "番目のマップを読み込めません。\nこのマップを除いて開きます。保存すると、"
               "このマップはキャンペーンから外れます。";
    }
    QMRMECCampaign read;
    QMRCCampaignFileReader::Table table = {};
    table.record = &read.record;
    for (int i = 0; i < kMaps; ++i) {
        const int length = QMRCCampaignFileReader::GetMapLengthFromMemory(file.data(), file.size(), i);
        if (length <= 0) continue;
        read.stored[i].image.resize(static_cast<size_t>(length));
        table.maps[i] = read.stored[i].image.data();
        table.mapLengths[i] = length;
    }
    if (!QMRCCampaignFileReader(&table).ReadMemory(file.data(), file.size())) return refuse(kUnreadable);
    TerminateSjisField(read.record.name, sizeof read.record.name);
    for (int i = 0; i < kMaps; ++i) {
        if (read.stored[i].image.empty()) continue;
        TerminateSjisField(read.record.maps[i].name, sizeof read.record.maps[i].name);
        read.slots[i].inUse = true;
        read.slots[i].storedIndex = i;
        read.stored[i].name = FieldText(read.record.maps[i].name, sizeof read.record.maps[i].name);
        read.stored[i].inUse = true;
    }
    // A link of no known kind, or to a map past the table, ends the campaign when the game
    // plays it: it opens as "終了" (its follow-up byte kept), and the author hears which maps
    // had one, since a save writes it so.
    std::string broken;
    for (int i = 0; i < kMaps; ++i) {
        bool changed = false;
        for (int k = 0; k < 3; ++k) {
            CampaignMapRecord& map = read.record.maps[i];
            if (map.linkKind[k] <= kRetry || (map.linkKind[k] == kGoTo && map.linkTarget[k] < kMaps)) continue;
            map.linkKind[k] = kEnd;
            changed = true;
        }
        if (changed && read.slots[i].inUse) broken += (broken.empty() ? "" : "、") + std::to_string(i + 1);
    }
    if (!broken.empty())
        told += (told.empty() ? "" : "\n\n") + std::string("マップのつながり（勝敗ごとの次のマップ）の一部が壊れています。\n") +
                broken + "番目のマップの壊れたつながりは「終了」として開きます。";
    // A link to an empty slot leads nowhere: the campaign ends there.
    for (int i = 0; i < kMaps; ++i)
        for (int k = 0; k < 3; ++k) {
            CampaignMapRecord& map = read.record.maps[i];
            if (map.linkKind[k] == kGoTo && !read.slots[map.linkTarget[k]].inUse) map.linkKind[k] = kEnd;
        }
    record = read.record;
    for (int i = 0; i < kMaps; ++i) {
        slots[i] = read.slots[i];
        stored[i] = std::move(read.stored[i]);
    }
    sourcePath = path;
    modified = false;
    if (notice && !told.empty()) *notice = LoadRefusalText(path, told.c_str());
    return true;
}

bool QMRMECCampaign::ReadSides(const char* path, MapHeaderRecord& header, ScenarioCountryRecord sides[8]) const {
    QMRCScenarioReader::Table table = {};
    table.slots[QMRCScenarioReader::kSlotMapHeader] = &header;
    table.slots[QMRCScenarioReader::kSlotCountries] = sides;
    return QMRCScenarioReader(table).ReadFile(path);
}

std::string QMRMECCampaign::CheckUserSide(const ScenarioCountryRecord sides[8]) const {
    int users = 0, user = -1;
    for (int i = 0; i < 8; ++i)
        if (sides[i].player == 1) {
            ++users;
            user = i;
        }
    if (users == 0) return "USER陣営の存在しないマップはキャンペーンに使用できません。";
    if (users > 1) return "USER陣営が２陣営以上存在するマップはキャンペーンに使用できません。";
    if (record.userSide != kNoUserSide && record.userSide != user) {
        char text[200];
        std::snprintf(text, sizeof text, "USER陣営は %s 陣営にする必要があります。\n読み込みをキャンセルします。",
                      GetSideColorName(record.userSide < 8 ? record.userSide : 0));
        return text;
    }
    return std::string();
}

std::string QMRMECCampaign::TakeFile(int slot, const char* path, bool& taken) {
    taken = false;
    MapHeaderRecord header = {};
    ScenarioCountryRecord sides[8] = {};
    if (slot < 0 || slot >= kMaps || !ReadSides(path, header, sides)) return std::string();
    const std::string refusal = CheckUserSide(sides);
    if (!refusal.empty()) return refusal;
    for (int i = 0; i < 8; ++i)
        if (sides[i].player == 1) record.userSide = static_cast<uint8_t>(i);
    TerminateSjisField(header.mapName, sizeof header.mapName);
    CopySjisField(record.maps[slot].name, sizeof record.maps[slot].name, FieldText(header.mapName, sizeof header.mapName));
    slots[slot].inUse = true;
    slots[slot].sourcePath = path;
    slots[slot].storedIndex = -1;
    modified = true;
    taken = true;
    return std::string();
}

void QMRMECCampaign::ClearLinks(int slot) {
    std::memset(record.maps[slot].linkKind, 0, 3);
    std::memset(record.maps[slot].linkTarget, 0, 3);
}

std::string QMRMECCampaign::LoadFirstMap(const char* path, bool& taken) {
    const std::string refusal = TakeFile(0, path, taken);
    if (taken) {
        ClearLinks(0);
        record.maps[0].linkSource = kNoSource;
    }
    return refusal;
}

std::string QMRMECCampaign::ReplaceMap(int slot, const char* path, bool& taken) {
    if (slot < 0 || slot >= kMaps || !slots[slot].inUse) {
        taken = false;
        return std::string();
    }
    const std::string refusal = TakeFile(slot, path, taken);
    if (taken) Prune();
    return refusal;
}

std::string QMRMECCampaign::AddMapBehind(int slot, int link, const char* path, bool& taken) {
    taken = false;
    const int free = FirstFreeSlot();
    if (slot < 0 || slot >= kMaps || !slots[slot].inUse || link < 0 || link > 2) return std::string();
    if (free < 0) return "これ以上マップを追加できません。";
    const std::string refusal = TakeFile(free, path, taken);
    if (!taken) return refusal;
    ClearLinks(free);
    record.maps[slot].linkKind[link] = kGoTo;
    record.maps[slot].linkTarget[link] = static_cast<uint8_t>(free);
    record.maps[free].linkSource = static_cast<uint8_t>(slot);
    Prune();
    return std::string();
}

bool QMRMECCampaign::TakeStoredMap(int slot, int index) {
    if (slot < 0 || slot >= kMaps || !slots[slot].inUse || index < 0 || index >= kMaps || stored[index].image.empty())
        return false;
    CopySjisField(record.maps[slot].name, sizeof record.maps[slot].name, stored[index].name);
    slots[slot].sourcePath.clear();
    slots[slot].storedIndex = index;
    modified = true;
    Prune();
    return true;
}

void QMRMECCampaign::RecountStoredUse() {
    for (StoredMap& map : stored) map.inUse = false;
    for (const Slot& slot : slots)
        if (slot.inUse && slot.sourcePath.empty() && slot.storedIndex >= 0 && slot.storedIndex < kMaps)
            stored[slot.storedIndex].inUse = true;
}

int QMRMECCampaign::FirstFreeSlot() const {
    for (int i = 0; i < kMaps; ++i)
        if (!slots[i].inUse) return i;
    return -1;
}

int QMRMECCampaign::SlotsInUse() const {
    int n = 0;
    for (const Slot& slot : slots) n += slot.inUse ? 1 : 0;
    return n;
}

std::vector<QMRMECCampaign::LinkChoice> QMRMECCampaign::LinkChoices(int slot) const {
    std::vector<LinkChoice> choices;
    if (slot < 0 || slot >= kMaps || !slots[slot].inUse) {
        choices.push_back({"--", -1});
        return choices;
    }
    const_cast<QMRMECCampaign*>(this)->RecountStoredUse();
    const bool free = FirstFreeSlot() >= 0;
    for (int kind = kEnd; kind <= kRetry; ++kind) choices.push_back({CampaignLinkKindText(kind), kind});
    if (free) choices.push_back({CampaignLinkKindText(kGoTo), kAddMap});
    for (int i = 0; i < kMaps; ++i)
        if (i != slot && slots[i].inUse)
            choices.push_back({"ﾘﾝｸ:" + FieldText(record.maps[i].name, sizeof record.maps[i].name), kLinkBase + i});
    if (free)
        for (int i = 0; i < kMaps; ++i)
            if (!stored[i].image.empty() && !stored[i].inUse)
                choices.push_back({"未ﾘﾝｸ:" + stored[i].name, kStoredBase + i});
    return choices;
}

std::string QMRMECCampaign::ChooseLink(int slot, int link, int data) {
    if (slot < 0 || slot >= kMaps || !slots[slot].inUse || link < 0 || link > 2) return std::string();
    CampaignMapRecord& map = record.maps[slot];
    if (data >= kEnd && data <= kRetry) {
        if (map.linkKind[link] == data) return std::string();
        map.linkKind[link] = static_cast<uint8_t>(data);
    } else if (data >= kLinkBase && data < kStoredBase) {
        const int target = data - kLinkBase;
        if (target >= kMaps || !slots[target].inUse) return "リンク先のマップがありません。";
        if (map.linkKind[link] == kGoTo && map.linkTarget[link] == target) return std::string();
        // A link back to an earlier map (or to this one) is a loop on purpose, a retry by
        // another way: the stage count and the link tree both walk each map once.
        map.linkKind[link] = kGoTo;
        map.linkTarget[link] = static_cast<uint8_t>(target);
    } else if (data >= kStoredBase) {
        const int index = data - kStoredBase;
        if (index >= kMaps || stored[index].image.empty()) return "リンク先のマップがありません。";
        const int free = FirstFreeSlot();
        if (free < 0) return "これ以上マップを追加できません。";
        CopySjisField(record.maps[free].name, sizeof record.maps[free].name, stored[index].name);
        slots[free].inUse = true;
        slots[free].sourcePath.clear();
        slots[free].storedIndex = index;
        ClearLinks(free);
        map.linkKind[link] = kGoTo;
        map.linkTarget[link] = static_cast<uint8_t>(free);
        record.maps[free].linkSource = static_cast<uint8_t>(slot);
    } else {
        return std::string();
    }
    Prune();
    modified = true;
    return std::string();
}

void QMRMECCampaign::Prune() {
    int parent[kMaps];
    bool reached[kMaps] = {};
    for (int& p : parent) p = -1;
    std::deque<int> open;
    if (slots[0].inUse) {
        reached[0] = true;
        open.push_back(0);
    }
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        for (int k = 0; k < 3; ++k) {
            if (record.maps[at].linkKind[k] != kGoTo) continue;
            const int next = record.maps[at].linkTarget[k];
            if (next >= kMaps || !slots[next].inUse || reached[next]) continue;
            reached[next] = true;
            parent[next] = at;
            open.push_back(next);
        }
    }
    for (int i = 0; i < kMaps; ++i) {
        if (!slots[i].inUse) continue;
        if (!reached[i]) {
            slots[i].inUse = false;
            ClearLinks(i);
            continue;
        }
        const int source = record.maps[i].linkSource;
        if (i != 0 && (source >= kMaps || !reached[source])) record.maps[i].linkSource = static_cast<uint8_t>(parent[i]);
    }
    RecountStoredUse();
}

std::vector<int> QMRMECCampaign::LinkSources(int slot) const {
    std::vector<int> sources;
    for (int i = 0; i < kMaps; ++i) {
        if (!slots[i].inUse) continue;
        for (int k = 0; k < 3; ++k)
            if (record.maps[i].linkKind[k] == kGoTo && record.maps[i].linkTarget[k] == slot) {
                sources.push_back(i);
                break;
            }
    }
    return sources;
}

void QMRMECCampaign::SetName(const std::string& name) {
    CopySjisField(record.name, sizeof record.name, name);
    modified = true;
}

std::vector<uint8_t> QMRMECCampaign::MapImage(int slot) const {
    std::vector<uint8_t> image;
    if (slot < 0 || slot >= kMaps || !slots[slot].inUse) return image;
    if (slots[slot].sourcePath.empty()) {
        const int index = slots[slot].storedIndex;
        if (index >= 0 && index < kMaps) image = stored[index].image;
        return image;
    }
    if (!TryReadWholeFile(slots[slot].sourcePath.c_str(), image)) image.clear();
    return image;
}

bool QMRMECCampaign::Save(const char* path, std::string& refusal) {
    refusal.clear();
    std::string name;
    TrimTrailingBlanks(name, FieldText(record.name, sizeof record.name).c_str());
    if (name.empty()) {
        refusal = "キャンペーン名を入力してください。";
        return false;
    }
    CampaignFileDescriptor campaign;
    bool used[kMaps] = {};
    for (int i = 0; i < kMaps; ++i) {
        if (!slots[i].inUse) continue;
        used[i] = true;
        std::vector<uint8_t> image = MapImage(i);
        if (image.empty()) {
            refusal = "マップファイルが読み込めません。\n" + slots[i].sourcePath;
            return false;
        }
        campaign.slots[i].inUse = true;
        campaign.slots[i].storedIndex = static_cast<int>(campaign.storedMaps.size());
        campaign.storedMaps.push_back(std::move(image));
    }
    CampaignRecord out = record;
    std::memset(out.name, 0, sizeof out.name);
    CopySjisField(out.name, sizeof out.name, name);
    out.mapCount = static_cast<uint8_t>(SlotsInUse());
    out.stageCount = static_cast<int8_t>(CountStages(out, used));
    campaign.record = out;
    if (!CampaignFileWriter(campaign).Write(path)) return false;  // reported by the writer
    record = out;
    sourcePath = path;
    modified = false;
    return true;
}
