// What the map window draws over a hex besides the terrain: the troops in either icon style
// and the civilians' evacuation targets.
#include <cstring>
#include <vector>

#include "editor_map_fixture.h"

namespace {
const int kCivilian = 379;

}  // namespace

// Both icon styles draw every side's troops, whichever style the pictures were loaded for.
TEST_F(EditorMapTest, TroopsAreDrawnInEitherIconStyle) {
    map->ScrollTo(0, 0);
    const std::vector<uint32_t> empty = HexPixels(map, 4, 4);
    doc->tool.weaponId = kTank;
    for (int side : {0, 3}) {
        doc->tool.side = side;
        ASSERT_GE(doc->PlaceToolTroop(4, 4, false), 0);
        for (int zoom : {0, 1, 2})
            for (int style : {1, 0, 1}) {
                doc->zoom = static_cast<uint8_t>(zoom);
                doc->showUnitIcon = static_cast<uint8_t>(style);
                map->ReloadSets();
                EXPECT_NE(HexPixels(map, 4, 4), empty) << "side " << side << " zoom " << zoom << " style " << style;
            }
        doc->zoom = 1;
        doc->showUnitIcon = 1;
        map->ReloadSets();
        doc->Undo();
    }
}

// An enabled evacuation target shows its frame and "避" while civilians are on the map and
// victory labels are shown.
TEST_F(EditorMapTest, AnEvacuationTargetIsMarkedWhileCiviliansAreOnTheMap) {
    map->ScrollTo(0, 0);
    const std::vector<uint32_t> plain = HexPixels(map, 6, 5);
    struct Case {
        const char* name;
        bool civilians, labels, enabled;
        bool marked;
    } const cases[] = {
        {"shown", true, true, true, true},
        {"no civilians", false, true, true, false},
        {"victory labels off", true, false, true, false},
        {"target not enabled", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->civilians.evacuationCol[1] = 6;
        doc->civilians.evacuationRow[1] = 5;
        doc->civilians.evacuationEnabled[1] = c.enabled ? 1 : 0;
        doc->showVictoryLabels = c.labels ? 1 : 0;
        int civilian = -1;
        if (c.civilians) {
            doc->tool.side = QMRMECDocument::kCivilians;
            doc->tool.weaponId = kCivilian;
            civilian = doc->PlaceToolTroop(10, 10, false);
            ASSERT_GE(civilian, 0);
        }
        EXPECT_EQ(map->ShowsEvacuationTarget(6, 5), c.marked);
        EXPECT_EQ(HexPixels(map, 6, 5) != plain, c.marked);
        if (civilian >= 0) doc->Undo();
    }
}

// The victory-condition labels name the troops a condition names and the transport targets,
// in a frame on the troop's hex and in text reaching over the hexes beside it; a capital
// carries no country name on the author's map. Each case compares the map with victory
// labels on and off.
TEST_F(EditorMapTest, VictoryLabelsNameConditionTroopsAndTransportTargetsButNoCapitals) {
    map->ScrollTo(0, 0);
    int capitalLand = -1;
    for (int t = 0; t < state->GetLandCount() && capitalLand < 0; ++t)
        if (const LandRecord* land = state->FindLand(t))
            if (land->kind == LandKindCapital) capitalLand = t;
    ASSERT_GE(capitalLand, 0);
    ScenarioCellRecord* capital = doc->CellA(12, 8);
    capital->land = static_cast<uint8_t>(capitalLand);
    capital->image = state->FindLand(capitalLand)->image;
    capital->owner = 1;  // country 0's
    std::strcpy(state->GetCountry(0).name, "NORTHERN-UNION");
    doc->tool.side = 0;
    doc->tool.weaponId = kTank;
    const int troop = doc->PlaceToolTroop(4, 4, false);
    ASSERT_GE(troop, 0);
    std::strcpy(doc->Troop(0, troop)->name, "TARGET-TROOP");
    doc->Troop(0, troop)->condition = 0x01;
    doc->cellMarks[doc->CellIndex(8, 6)] |= static_cast<uint16_t>(16 << 2);  // country 2's target
    struct Case {
        const char* what;
        int column, row;
        bool changed;
    } const cases[] = {
        {"the condition troop's hex: its frame and name", 4, 4, true},
        {"beside it: the name reaches over", 5, 4, true},
        {"beside the transport target: its text reaches over", 9, 6, true},
        {"the capital: no country name", 12, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->showVictoryLabels = 0;
        const std::vector<uint32_t> off = HexPixels(map, c.column, c.row);
        doc->showVictoryLabels = 1;
        EXPECT_EQ(c.changed, HexPixels(map, c.column, c.row) != off);
    }
}
