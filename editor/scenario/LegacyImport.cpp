#include "editor/scenario/LegacyImport.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "editor/document/EditorText.h"
#include "editor/document/QMRMECDocument.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCLoadRefusal.h"

namespace {

bool Starts(const uint8_t* head, size_t size, size_t at, const char* text) {
    const size_t n = std::strlen(text);
    return at + n <= size && std::memcmp(head + at, text, n) == 0;
}

// The decimal number in the bytes [from, to), as the usual conversion reads it.
int Number(const uint8_t* head, size_t size, size_t from, size_t to) {
    char digits[8] = {};
    for (size_t i = from; i < to && i < size && i - from < sizeof digits - 1; ++i) digits[i - from] = static_cast<char>(head[i]);
    return std::atoi(digits);
}

}  // namespace

LegacyFormat DetectLegacyFormat(const uint8_t* head, size_t size) {
    LegacyFormat f;
    auto signedByte14 = [&] { return size > 14 ? static_cast<int8_t>(head[14]) : 0; };
    if (Starts(head, size, 0, "MV7MAPVER")) {
        f = {4, Number(head, size, 9, 11)};
    } else if (Starts(head, size, 0, "QUILLMOORMAP")) {
        f = {5, Number(head, size, 12, 16)};
    } else if (Starts(head, size, 0, "MWMAP")) {
        f = {signedByte14() < 102 ? 2 : 3, signedByte14()};
    } else if (Starts(head, size, 0, "TXMAP")) {
        f = {signedByte14() < 100 ? 1 : 6, signedByte14()};
    } else if (Starts(head, size, 0, "VH3SCENARIO")) {
        f = {7, Number(head, size, 12, 16)};
    } else if (Starts(head, size, 0, "KX")) {
        if (Starts(head, size, 4, "MAP")) f = {8, 0};  // "KX" without "MAP" is nothing
    } else if (size > 0 && head[0] == 0x6A) {
        f = {9, 0};
    } else if (Starts(head, size, 0, "QMRREALMAP")) {
        f = {10, Number(head, size, 12, 16)};
    } else if (Starts(head, size, 0, "QM2SCENARIO")) {
        f = {11, Number(head, size, 12, 16)};
    }
    return f;
}

bool IsKnownScenarioMagic(const uint8_t* head, size_t size, int code) {
    if (size < 16) return false;
    const std::string magic(reinterpret_cast<const char*>(head), 16);
    if (code == 10) return magic == "QMRREALMAP000001";
    const char* stem = code == 7 ? "VH3SCENARIO0000" : code == 11 ? "QM2SCENARIO0000" : nullptr;
    return stem && magic.compare(0, 15, stem) == 0 && magic[15] >= '1' && magic[15] <= '6';
}

LegacyFormat DetectLegacyFormat(const char* path) {
    std::vector<uint8_t> head;
    if (!FileExists(path) || !TryReadWholeFile(path, head)) return {};
    return DetectLegacyFormat(head.data(), std::min<size_t>(head.size(), 16));
}

std::string LegacyBytes::Text(size_t o, size_t n) const {
    std::string s;
    for (size_t i = 0; i < n && o + i < data_.size() && data_[o + i]; ++i) s += static_cast<char>(data_[o + i]);
    return s;
}

namespace LegacyImport {

int ConvertLinks(int oldMask) {
    static const uint8_t kNewBits[6] = {16, 8, 4, 32, 1, 2};
    int links = 0;
    for (int i = 0; i < 6; ++i)
        if (oldMask & (1 << i)) links |= kNewBits[i];
    return links;
}

void SetLand(const QMRMECDocument& doc, ScenarioCellRecord& cell, int land) {
    const LandRecord* record = doc.Land(land);
    if (!record) {
        land = 0;
        record = doc.Land(0);
    }
    cell.land = static_cast<uint8_t>(land);
    cell.image = record ? record->image : 0;
}

void MakeBridge(const QMRMECDocument& doc, ScenarioCellRecord& cell) {
    SetLand(doc, cell, doc.Master().GetSpecialLands().bridge);
    cell.owner = 0;
    cell.roadLinks = 0;
}

void SetMapSize(QMRMECDocument& doc, int width, int height) {
    doc.mapHeader.width = static_cast<uint16_t>(width);
    doc.mapHeader.height = static_cast<uint16_t>(height);
    std::fill(doc.planeA.begin(), doc.planeA.begin() + width * height, ScenarioCellRecord{});
    std::fill(doc.planeB.begin(), doc.planeB.end(), ExtendedCellRecord{});
    doc.mapHeader.buildingIncome = 1;
}

bool AddLabel(QMRMECDocument& doc, const std::string& text, int col, int row, bool objective) {
    if (text.empty() || !doc.IsInside(col, row)) return false;
    for (MapLabelRecord& label : doc.labels) {
        if (label.text[0]) continue;
        CopySjisField(label.text, sizeof label.text, text);
        if (!label.text[0]) return false;
        label.column = static_cast<uint8_t>(col);
        label.row = static_cast<uint8_t>(row);
        label.objective = objective ? 1 : 0;
        return true;
    }
    return false;
}

void SetPlayer(QMRMECDocument& doc, int side, int oldKind) {
    if (oldKind == 2)
        doc.sides[side].player = 1;
    else if (oldKind > 2)
        doc.sides[side].player = 2;
}

int CheckedProductionType(const QMRMECDocument& doc, int type) {
    if (type < 0 || type >= QMRMECDocument::kUserTypeBase ||
        type >= static_cast<int>(doc.Master().productionTypes.size()))
        return 0;
    return doc.Master().productionTypes[type].name[0] ? type : 0;
}

}  // namespace LegacyImport

bool QMRMECDocument::ImportLegacyMap(const char* path) {
    std::vector<uint8_t> file;
    if (!FileExists(path) || !TryReadWholeFile(path, file) || file.size() > kMaxLegacyFileSize) return false;
    return ImportLegacyImage(file, path);
}

bool QMRMECDocument::ImportLegacyImage(const std::vector<uint8_t>& file, const char* path, bool mapAndCellsOnly) {
    using namespace LegacyImport;
    const LegacyFormat format = DetectLegacyFormat(file.data(), std::min<size_t>(file.size(), 16));
    switch (format.code) {
    case 1: case 2: case 3: case 4: case 6: return ImportGridMap(*this, file, format, path);
    case 5: return ImportTextMap(*this, file, format.version);
    case 7: case 10: case 11: return ImportScenario(*this, file, format, mapAndCellsOnly);
    case 8: return ImportPackedMap(*this, file);
    case 9: return ImportBuildingListMap(*this, file);
    default: return false;
    }
}

bool QMRMECDocument::ImportLegacyFile(const char* path) {
    std::unique_ptr<QMRMECDocument> fresh(new QMRMECDocument(master_));
    // What the import reset leaves in place comes from this document.
    fresh->civilians = civilians;
    std::memcpy(fresh->sideProductionTypes, sideProductionTypes, sizeof sideProductionTypes);
    fresh->tool = tool;
    fresh->BeginImport();
    std::vector<uint8_t> file;
    const char* fault = ReadChosenFileFault(path, file);
    if (!fault && file.empty()) fault = "ファイルが空です（0バイト）。";
    if (!fault && file.size() > kMaxLegacyFileSize) fault = "旧形式のマップとしては大きすぎます。";
    const int code = fault ? 0 : DetectLegacyFormat(file.data(), std::min<size_t>(file.size(), 16)).code;
    if (!fault && !code) fault = "旧形式のマップ・シナリオファイルではありません（識別子が違います）。";
    if (!fault && IsLegacyScenarioCode(code) && !IsKnownScenarioMagic(file.data(), file.size(), code))
        fault = "この版の旧形式シナリオは読み込めません（識別子が違います）。";
    bool partial = false;
    if (!fault && !fresh->ImportLegacyImage(file, path)) {
        // A scenario read up to a damaged section keeps what came before it, once its map
        // is known; any other failure leaves the document as it was.
        partial = IsLegacyScenarioCode(code) && fresh->Width() > 0;
        if (!partial) fault = "旧形式のマップとして読み込めません。\nファイルが壊れているか、途中で切れています。";
    }
    if (fault) {
        ShowLoadRefusal(path, fault);
        return false;
    }
    if (partial)
        ShowLoadRefusal(path, "ファイルの途中が壊れているか、途中で切れています。\n読み込めたところまでを開きます。");
    fresh->EndImport();
    scenarioHeader = fresh->scenarioHeader;
    mapHeader = fresh->mapHeader;
    std::memcpy(sides, fresh->sides, sizeof sides);
    rules = fresh->rules;
    for (int p = 0; p < 2; ++p) pictures[p].swap(fresh->pictures[p]);
    planeA.swap(fresh->planeA);
    planeB.swap(fresh->planeB);
    std::fill(cellMarks.begin(), cellMarks.end(), 0);
    labels.swap(fresh->labels);
    for (int s = 0; s < kSides; ++s) {
        troopTables[s].swap(fresh->troopTables[s]);
        troopCounts[s] = fresh->troopCounts[s];
    }
    std::memset(productionTypeChanged, 0, sizeof productionTypeChanged);
    importDroppedTroops = fresh->importDroppedTroops;
    if (tool.placementMode == kPlaceReinforcement) RebuildReinforcementPlane();
    UpdateTransportTargetMarks();
    CreateRedrawGrid();
    ClearUndoLists();
    fileName.clear();
    changesSaved = 0;
    mapLoaded = 1;
    return true;
}

bool QMRMECDocument::PreviewLegacyMap(QMRCGameState& master, const char* path, MapHeaderRecord& header,
                                      std::vector<ScenarioCellRecord>& cells) {
    std::unique_ptr<QMRMECDocument> scratch(new QMRMECDocument(master));
    scratch->BeginImport();
    std::vector<uint8_t> file;
    if (!FileExists(path) || !TryReadWholeFile(path, file) || file.size() > kMaxLegacyFileSize) return false;
    if (!scratch->ImportLegacyImage(file, path, true)) return false;
    scratch->EndImport();
    header = scratch->mapHeader;
    cells.assign(scratch->planeA.begin(), scratch->planeA.begin() + scratch->Width() * scratch->Height());
    return true;
}

void RebuildCellConnections(QMRMECDocument& doc, bool bridges) {
    const SpecialLandTypes& special = doc.Master().GetSpecialLands();
    for (int row = 0; row < doc.Height(); ++row)
        for (int col = 0; col < doc.Width(); ++col) {
            ScenarioCellRecord& cell = *doc.CellA(col, row);
            const int kind = doc.LandKind(cell.land);
            if (kind != LandKindPort && !(bridges && kind == LandKindBridge)) continue;
            int capped[6], linear[6];
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                if (!doc.Neighbor(col, row, d, n)) {
                    capped[d] = linear[d] = -1;
                    continue;
                }
                const ScenarioCellRecord& other = *doc.CellA(n.column, n.row);
                const int k = doc.LandKind(other.land);
                capped[d] = std::min(k, static_cast<int>(LandKindStructure));
                linear[d] = k != LandKindBridge && other.roadLinks ? 28 : k;
            }
            const LandRecord* land = doc.Land(cell.land);
            if (kind == LandKindPort) {
                int runs[6];
                auto water = [&](int d) { return linear[d] == LandKindSea || linear[d] == LandKindShallows; };
                for (int j = 0; j < 6; ++j) {
                    runs[j] = 0;
                    if (!water(j)) continue;
                    while (runs[j] < 6 && water((j + runs[j]) % 6)) ++runs[j];
                }
                int best = -1;
                for (int j = 0; j < 6; ++j)
                    if (runs[j] && (best < 0 || runs[j] > runs[best])) best = j;
                const int e = best < 0 ? 0 : (best + runs[best] / 2) % 6;
                const int* r = runs;
                int h;
                if (r[4] == 0 && r[5] == 3) h = 1;
                else if (r[2] == 0 && r[3] == 4) h = 4;
                else if (r[5] == 0 && r[0] == 4) h = 1;
                else if (r[0] == 0 && r[1] == 2) h = 1;
                else if (r[3] == 0 && r[4] == 2) h = 4;
                else if (e != 0) h = e == 3 ? ((r[3] == 1 && r[2] == 0) ? 4 : r[2] < r[4] ? 4 : 2) : e;
                else if (r[0] == 1) h = r[5] == 0 ? 5 : r[1] < r[5] ? 5 : 1;
                else if (r[0] == 3 && r[3] == 0) h = 1;
                else h = r[1] < r[5] ? 5 : 1;
                static const int kPortOffsets[6] = {0, 0, 1, 3, 3, 2};
                cell.image = static_cast<uint16_t>((land ? land->image : 0) + kPortOffsets[h]);
            } else {
                static const int kPairs[10][2] = {{20, 20}, {20, 28}, {20, 11}, {20, 0}, {28, 28},
                                                  {28, 11}, {28, 0}, {11, 11}, {11, 0}, {0, 0}};
                static const int kBridgeOffsets[6] = {2, 0, 1, 2, 0, 1};
                bool matched = false;
                for (const auto& pair : kPairs) {
                    for (int j = 0; j < 6 && !matched; ++j) {
                        const int back = (j + 3) % 6;
                        const int a = pair[0] == 11 ? capped[j] : linear[j];
                        const int b = pair[1] == 11 ? capped[back] : linear[back];
                        if (a == pair[0] && b == pair[1]) {
                            cell.image = static_cast<uint16_t>(special.bridgeImage + kBridgeOffsets[j]);
                            matched = true;
                        }
                    }
                    if (matched) break;
                }
            }
        }
}

void ReadCompanionText(QMRMECDocument& doc, const char* mapPath) {
    std::string path = mapPath;
    if (path.size() <= 3) return;
    path.replace(path.size() - 3, 3, "txt");
    std::vector<uint8_t> file;
    if (!FileExists(path.c_str()) || !TryReadWholeFile(path.c_str(), file) || file.size() > kMaxLegacyFileSize) return;
    // Lines of at most 1024 bytes (a longer line goes on in the next one).
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < file.size(); ++i) {
        const char c = static_cast<char>(file[i]);
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
            if (line.size() >= 1023) {
                if (IsSjisLeadByte(static_cast<unsigned char>(line.back())) && i + 1 < file.size())
                    line += static_cast<char>(file[++i]);
                lines.push_back(line);
                line.clear();
            }
        }
    }
    if (!line.empty()) lines.push_back(line);
    static const char* const kHeadings[9] = {"■見出し", "■小見出し", "■本文", "■作戦名", "■作戦本文",
                                            "■勝利条件", "■参戦国", "■難易度", "■"};
    std::string sections[9];
    int current = 8;
    size_t n = 0;
    while (n < lines.size()) {
        const std::string* text = &lines[n];
        bool consumed = false;
        for (int h = 0; h < 9; ++h) {
            if (text->compare(0, std::strlen(kHeadings[h]), kHeadings[h]) != 0) continue;
            current = h;
            ++n;
            consumed = true;
            if (n >= lines.size()) break;
            text = &lines[n];
        }
        if (n >= lines.size()) break;
        (void)consumed;
        if (current != 8) {
            if (!sections[current].empty()) sections[current] += '\n';
            sections[current] += *text;
        }
        ++n;
    }
    ScenarioHeader& h = doc.scenarioHeader;
    auto put = [](char* field, size_t size, const std::string& text, size_t cut) {
        std::string t = text;
        TruncateSjis(t, static_cast<int>(cut));
        CopySjisField(field, static_cast<int>(size), SjisCopyUnescapeNewlines(t.c_str()));
    };
    put(h.briefingHeadline, sizeof h.briefingHeadline, sections[0], 22);
    put(h.briefingSubheading, sizeof h.briefingSubheading, sections[1], 40);
    put(h.briefingBody, sizeof h.briefingBody, sections[2], 4800);
    put(h.orderName, sizeof h.orderName, sections[3], 60);
    put(h.orderBody, sizeof h.orderBody, sections[4], 4800);
    put(h.conditions, sizeof h.conditions, sections[5], 560);
    put(h.participants, sizeof h.participants, sections[6], 900);
    if (!sections[7].empty()) {
        int stars = 0;
        const std::string& s = sections[7];
        for (size_t i = 0; i < s.size(); ++i) {
            if (IsSjisLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
                if (s.compare(i, 2, "★") == 0) ++stars;
                ++i;
            }
        }
        doc.mapHeader.difficulty = static_cast<uint8_t>(std::min(stars, 5));
    }
    if (h.briefingHeadline[0]) h.briefingDisplay = 1;
    if (h.orderName[0]) h.orderDisplay = 1;
}
