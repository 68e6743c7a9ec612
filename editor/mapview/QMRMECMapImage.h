// The document as the shared map view reads it: the view draws a game's planes (ground
// cells, what stands on each hex, buildings, troops, labels), so the editor keeps those
// planes of its master game state as a display image of the document, brought up to date
// hex by hex from the document's redraw grid before each drawing. The editor's display
// switches decide what the image shows (troops, mines, labels, border lines).
#pragma once
#include <functional>
#include <cstdint>
#include <vector>

#include "game/mapview/QMRCMapViewBoard.h"
#include "gamedata/QMRCForwardingBoard.h"

class QMRCGameState;
class QMRMECDocument;

class QMRMECMapImage {
public:
    QMRMECMapImage(QMRMECDocument& document, QMRCGameState& master);

    // A new map (or a new size): every hex is taken afresh and drawn again.
    void Reset();
    // Takes every hex the document marked changed (and clears its marks), setting the
    // view's redraw bit of each; true when any changed. `all` takes every hex.
    // Told of each cell an Update(false) took afresh.
    std::function<void(int, int)> hexTaken;
    bool Update(bool all = false);
    // The troop tables and labels again (after a troop edit or an undo).
    void CopyTroopsAndLabels();
    // The countries whose troop pictures the view loads: those taking part or with troops on
    // the map. True when that changed (the pictures are then to be loaded again).
    bool UpdateShownCountries();

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Set while the whole map is drawn for the bitmap export, which shows the land as built: a
    // hex of a river terrain is taken on the ground rivers are drawn on, under the river of its
    // joins, not on its own picture, a destroyed building is drawn standing, and neither a
    // missile base's stock nor a road on a pillbox or a structure nor the sea's coast is drawn.
    bool drawingExport = false;

private:
    void TakeHex(int col, int row);
    int BuildingEntry(int col, int row);
    // The change marker that keeps the ground and river under a temporary bridge (none without one).
    void SetBridgeMarker(int col, int row, bool bridge, int groundImage, int river);

    QMRMECDocument& doc_;
    QMRCGameState& master_;
    int width_ = 0, height_ = 0;
    std::vector<int> buildingOfHex_;  // entry in the image's building list, -1 none yet
};

// The editor's board for the shared view: the author sees everything, by day, and the
// rule switches are the document's.
class QMRMECMapBoard : public QMRCMapViewBoard {
public:
    explicit QMRMECMapBoard(const QMRMECDocument& document) : queries_(document) {}
    const QMRCBoardQueries& Queries() const override { return queries_; }
    bool IsTroopSeen(int, int, int, int) const override { return true; }
    bool IsHexHidden(int, int) const override { return false; }
    bool GetActingUnit(int&, int&) const override { return false; }
    bool IsNight() const override { return false; }
    bool NamesCapitals() const override { return false; }

private:
    // The master state's board as the map reads it: country 0 looks, and the rule switches
    // are the document's.
    class AuthorBoard : public QMRCForwardingBoard {
    public:
        explicit AuthorBoard(const QMRMECDocument& document) : doc_(document) {}
        int GetViewingCountry() const override { return 0; }
        int GetRuleOption(RuleSwitchId id) const override;

    protected:
        const QMRCBoardQueries& Base() const override;

    private:
        const QMRMECDocument& doc_;
    };
    AuthorBoard queries_;
};
