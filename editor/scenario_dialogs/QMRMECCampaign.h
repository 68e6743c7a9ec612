// The campaign being edited, without any window: its record, which map file or stored
// map each slot holds, the links between the maps and what the campaign editor's commands
// do to them. Slots past the table are refused (a link back to an earlier map is a loop on
// purpose); a failed save keeps the old file and the campaign's changed mark.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/CampaignFileFormat.h"
#include "gamedata/ScenarioFileFormat.h"

class QMRMECCampaign {
public:
    static constexpr int kMaps = CampaignFile::kMaps;
    static constexpr int kNoUserSide = 255;
    static constexpr int kNoSource = 255;

    struct Slot {
        bool inUse = false;
        std::string sourcePath;  // empty: a stored map
        int storedIndex = -1;
    };
    struct StoredMap {
        std::vector<uint8_t> image;  // empty: that slot of the file was empty
        std::string name;
        bool inUse = false;
    };
    // What a link list offers for one link of the current map, as item data: 0-2 the plain
    // kinds, 3 a new map, 100 + slot a map of the campaign, 200 + index a stored map.
    struct LinkChoice {
        std::string text;
        int data;
    };
    enum { kAddMap = 3, kLinkBase = 100, kStoredBase = 200 };

    QMRMECCampaign();
    // Reads a campaign file; false (nothing taken, `refusal` saying why) when its header or
    // record cannot be read. A map whose bytes lie outside the file is left out: its slot
    // stays empty, links to it end, and `notice` (empty when every map was whole) tells the
    // author so before anything is saved.
    bool Open(const char* path, std::string* refusal = nullptr, std::string* notice = nullptr);

    // The sides of a map that the user plays: the campaign takes maps with exactly one, the
    // same in every map. Empty when the map may be taken, else the refusal.
    std::string CheckUserSide(const ScenarioCountryRecord sides[8]) const;
    // Takes the map file (read, checked) into slot 0 as the first map, in place of the
    // current map, or behind link k of the current map. Returns the refusal, empty on success;
    // `taken` tells whether a map went in (a file that cannot be read is silently skipped).
    std::string LoadFirstMap(const char* path, bool& taken);
    std::string ReplaceMap(int slot, const char* path, bool& taken);
    std::string AddMapBehind(int slot, int link, const char* path, bool& taken);
    // The current map takes stored map k (no user-side check: it came from this campaign).
    bool TakeStoredMap(int slot, int stored);

    std::vector<LinkChoice> LinkChoices(int slot) const;
    // Sets link k of the map in `slot` from a choice's data. Returns the refusal (a slot past
    // the table or not in use, no free slot), empty when done or nothing changed.
    std::string ChooseLink(int slot, int link, int data);
    // Maps no longer reached from slot 0 leave the campaign.
    void Prune();

    void SetName(const std::string& name);
    // Saves under `path`: false (changed mark kept, old file whole) on an empty name or a
    // failed write; the failure is reported by the writer.
    bool Save(const char* path, std::string& refusal);
    // The maps that link to `slot`, in slot order.
    std::vector<int> LinkSources(int slot) const;
    int FirstFreeSlot() const;  // -1 when all are in use
    int SlotsInUse() const;
    // The map file image of a slot (read from its file or its stored map); empty on failure.
    std::vector<uint8_t> MapImage(int slot) const;

    CampaignRecord record;
    Slot slots[kMaps];
    StoredMap stored[kMaps];
    std::string sourcePath;
    bool modified = false;

private:
    bool ReadSides(const char* path, MapHeaderRecord& header, ScenarioCountryRecord sides[8]) const;
    std::string TakeFile(int slot, const char* path, bool& taken);
    void ClearLinks(int slot);
    void RecountStoredUse();
};

// The campaign's texts for a link kind or target.
const char* CampaignLinkKindText(int kind);
