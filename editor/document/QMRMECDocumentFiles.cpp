// Opening and saving maps, scenarios and intermediate files. The game's reader reads what
// the editor opens and the one scenario writer writes what it saves, so both programs
// agree on every byte.
#include <windows.h>

#include <cstring>
#include <memory>
#include <utility>

#include "editor/document/EditorText.h"
#include "editor/document/QMRMECDocument.h"
#include "editor/document/ScenarioFileWriter.h"
#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCLoadRefusal.h"
#include "gamedata/QMRCScenarioReader.h"
#include "gamedata/QMRCScenarioStaging.h"

namespace {

using Staging = QMRCScenarioStaging;

const char kNotAMapFile[] = "%s\nマップ・シナリオファイルとして読み込めません。\nファイルの種類が違うか、ファイルが壊れています。";

void ReportUnreadable(const char* path) {
    std::string text(kNotAMapFile);
    text.replace(text.find("%s"), 2, path);
    swMessageBox(theApp.MessageOwner(), text.c_str(), "注意", MB_OK | MB_ICONWARNING);
}

}  // namespace

bool QMRMECDocument::OpenMapFile(const char* path) {
    std::vector<uint8_t> image;
    if (!ReadChosenFile(path, image)) return false;  // said why, naming the file
    if (const char* fault = QMRCScenarioReader::FileFault(image.data(), image.size())) {
        ShowLoadRefusal(path, fault);
        return false;
    }
    std::vector<ScenarioLandInfo> lands;
    for (const LandRecord& l : master_.lands) lands.push_back({l.kind, l.image});
    if (!QMRCScenarioReader::Check(image.data(), image.size(), lands.data(), static_cast<int>(lands.size()))) {
        ReportUnreadable(path);
        return false;
    }
    std::unique_ptr<Staging> s(new Staging);
    QMRCScenarioReader reader(s->Table());
    reader.SetLandTable(lands.data(), static_cast<int>(lands.size()));
    if (master_.IsSimpleMode())
        reader.SetSimpleModeRules(reinterpret_cast<const uint8_t*>(&master_.GetRuleSet(0).rules));
    if (!reader.ReadMemory(image.data(), image.size())) {
        ReportUnreadable(path);
        return false;
    }
    // Every troop of the countries must use a weapon of the weapon data.
    for (int side = 0; side < kCountries; ++side)
        for (const TroopRecord& t : s->troops[side]) {
            if (t.IsEmpty()) continue;
            const WeaponRecord* w = master_.FindWeapon(t.weaponId);
            if (!w || w->available != 1) {  // as the game refuses them
                swMessageBox(theApp.MessageOwner(), "本製品に含まれていない兵器データが使用されています。", "注意",
                             MB_OK | MB_ICONWARNING);
                return false;
            }
        }
    if (reader.Version() == 1) {
        s->map.buildingIncome = 1;
        for (auto& c : s->countries)
            if (c.player) c.fundsCap = 99999999;
    }

    NewMap();
    scenarioHeader = s->header;
    mapHeader = s->map;
    std::memcpy(sides, s->countries, sizeof sides);
    rules = s->rules;
    const int cells = mapHeader.width * mapHeader.height;
    std::copy(s->cells.begin(), s->cells.begin() + cells, planeA.begin());
    std::fill(planeA.begin() + cells, planeA.end(), ScenarioCellRecord{});
    std::copy(s->labels.begin(), s->labels.end(), labels.begin());
    for (int side = 0; side < kSides; ++side) troopTables[side] = s->troops[side];
    std::memcpy(sideProductionTypes, s->productionTypes, sizeof sideProductionTypes);
    civilians = s->civilians;
    for (int p = 0; p < 2; ++p) {
        int length = 0;
        uint8_t* bytes = QMRCScenarioReader::ReadRawSectionFromMemory(image.data(), image.size(),
                                                                      ScenarioFile::kPicture1 + p, length);
        pictures[p].assign(bytes, bytes + (bytes ? length : 0));
        delete[] bytes;
    }
    // Texts of fixed fields end inside their field, whatever the file held.
    for (auto field : {std::make_pair(scenarioHeader.briefingHeadline, sizeof scenarioHeader.briefingHeadline),
                       std::make_pair(scenarioHeader.briefingSubheading, sizeof scenarioHeader.briefingSubheading),
                       std::make_pair(scenarioHeader.briefingBody, sizeof scenarioHeader.briefingBody),
                       std::make_pair(scenarioHeader.orderName, sizeof scenarioHeader.orderName),
                       std::make_pair(scenarioHeader.orderBody, sizeof scenarioHeader.orderBody),
                       std::make_pair(scenarioHeader.conditions, sizeof scenarioHeader.conditions),
                       std::make_pair(scenarioHeader.participants, sizeof scenarioHeader.participants),
                       std::make_pair(scenarioHeader.endingHeadline, sizeof scenarioHeader.endingHeadline),
                       std::make_pair(scenarioHeader.endingBody, sizeof scenarioHeader.endingBody),
                       std::make_pair(mapHeader.comment, sizeof mapHeader.comment),
                       std::make_pair(mapHeader.mapName, sizeof mapHeader.mapName)})
        TerminateSjisField(field.first, static_cast<int>(field.second));
    for (auto& side : sides) TerminateSjisField(side.name, sizeof side.name);
    for (auto& label : labels) TerminateSjisField(label.text, sizeof label.text);
    for (auto& table : troopTables)
        for (auto& troop : table) TerminateSjisField(troop.name, sizeof troop.name);
    ClearDerivedPlanes();
    std::fill(planeR.begin(), planeR.end(), ReinforcementCellRecord{});
    RebuildLabelIndex();
    RebuildTroopIndex();
    RefillTroopSupplies();
    UpdateTransportTargetMarks();
    UpdateAllBorderLinks();
    CreateRedrawGrid();
    ClearUndoLists();
    fileName = path;
    changesSaved = 1;
    return true;
}

void QMRMECDocument::NormalizeChangedProductionTypes() {
    for (int side = 0; side < kCountries; ++side) {
        if (!productionTypeChanged[side] || !TakesPart(side)) continue;
        ProductionTypeRecord copy = sideProductionTypes[side];
        for (int id = 5000; id < 10000; ++id) copy.Set(id, false);
        for (int id = 10000; id < 15000; ++id) {
            if (!sideProductionTypes[side].Has(id)) continue;
            const int match = master_.FindMatchingUserWeapon(id);
            if (match >= 5000 && match < 10000) copy.Set(match);
            copy.Set(id, false);
        }
        sideProductionTypes[side] = copy;
    }
}

void QMRMECDocument::FillSources(ScenarioFileSources& s, bool asScenario, bool intermediate) {
    s.scenarioHeader = asScenario || intermediate ? &scenarioHeader : nullptr;
    s.mapHeader = &mapHeader;
    s.countries = sides;
    s.rules = &rules;
    s.cells = planeA.data();
    s.labels = labels.data();
    s.labelCount = LabelCount();
    for (int side = 0; side < kSides; ++side) {
        s.troops[side] = troopTables[side].data();
        s.troopCounts[side] = GetUsedTroopCount(side);
    }
    for (int side = 0; side < kCountries; ++side) s.productionTypes[side] = &sideProductionTypes[side];
    s.civilians = &civilians;
    if (asScenario || intermediate)
        for (int p = 0; p < 2; ++p) {
            s.pictures[p] = pictures[p].empty() ? nullptr : pictures[p].data();
            s.pictureLengths[p] = static_cast<int>(pictures[p].size());
        }
    s.intermediate = intermediate;
}

std::vector<uint8_t> QMRMECDocument::BuildFileImage(bool asScenario, bool intermediate) {
    ScenarioFileSources s;
    FillSources(s, asScenario, intermediate);
    return ScenarioFileWriter(s).BuildImage();
}

bool QMRMECDocument::SaveScenario(const char* path, bool asScenario) {
    NormalizeChangedProductionTypes();
    PrepareMapSave();
    // Sides with a built-in production type carry its current contents.
    for (int side = 0; side < kCountries; ++side)
        if (TakesPart(side) && sides[side].productionType < kUserTypeBase)
            sideProductionTypes[side] = GetProductionType(sides[side].productionType);
    ScenarioFileSources s;
    FillSources(s, asScenario, false);
    if (!ScenarioFileWriter(s).Write(path)) return false;  // shown; the old file is whole
    fileName = path;
    return true;
}

bool QMRMECDocument::SaveIntermediate(const char* path) {
    NormalizeChangedProductionTypes();
    ScenarioFileSources s;
    FillSources(s, true, true);
    const bool written = ScenarioFileWriter(s).Write(path);
    // The marker an opened working copy brought along is gone, so the maps and scenarios
    // saved from here on carry the current magic.
    std::memcpy(mapHeader.magic, ScenarioFile::kMagics[ScenarioFile::kCurrentVersion - 1], sizeof mapHeader.magic);
    if (!written) {
        changesSaved = 0;
        return false;
    }
    fileName = path;
    changesSaved = 1;
    return true;
}

bool QMRMECDocument::IsIntermediateFileName() const {
    return fileName.size() > 3 && fileName.compare(fileName.size() - 3, 3, "v2t") == 0;
}
