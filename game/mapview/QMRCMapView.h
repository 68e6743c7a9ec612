// A reusable hex map view: the drawing device with its back buffer and numbered picture
// surfaces at the view's cell size, the redraw of stale hexes layer by layer, the reuse of
// the still-valid picture after a scroll, and presentation. It draws under its drawing lock
// from either thread. It keeps no pointer into a game's tables: every drawing reads the
// game state afresh.
#pragma once
#include <atomic>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/mapview/QMRCHexPictureCache.h"
#include "game/mapview/QMRCMapDrawLock.h"
#include "game/mapview/QMRCMapViewGeometry.h"
#include "game/mapview/QMRCPictureRuns.h"
#include "game/mapview/QMRCSurfaceLocks.h"
#include "gamedata/HexGeometry.h"

class swCDirectDraw;
class swCScreen;
class swCSurface;
class swCWindow;
class QMRCGameState;
class QMRCMapViewBoard;
class QMRCMapView;
struct TroopRecord;
struct LandRecord;
struct MapCellRecord;
struct HexOccupancyRecord;
struct BuildingRecord;
struct ChangeMarkerRecord;
struct MapLabelRecord;

// Surface slots of the drawing device.
enum QMRCMapSlot {
    kSlotTerrain = 0,
    kSlotBuildings = 1,
    kSlotBridges = 2,
    kSlotTemporaryBridge = 3,
    kSlotTerrainDark = 4,
    kSlotBuildingsDark = 5,
    kSlotBridgesDark = 6,
    kSlotTemporaryBridgeDark = 7,
    kSlotBlend = 8,
    kSlotBlendDark = 9,
    kSlotRoads = 10,
    kSlotCoast = 11,
    kSlotCoastDark = 12,
    kSlotDigits = 13,
    kSlotEffects = 14,
    kSlotSupplyLines = 15,
    kSlotSupplyRings = 16,
    kSlotClassIcons = 17,
    kSlotClassIconsActed = 18,
    kSlotCivilians = 19,
    kSlotCiviliansActed = 20,
    kSlotExplosion = 21,
    kSlotLargeExplosion = 22,
    kSlotWorkCell = 23,
    kSlotWorkTwoCells = 24,
    kSlotWorkSevenCells = 25,
    kSlotBridgeMask = 26,
    kSlotComposition = 27,
    kSlotLayerDots = 28,
    kSlotProductionMark = 29,
    kSlotZoneMarks = 30,
    kSlotHexPictures = 31,  // whole hexes flattened, see QMRCHexPictureCache
    kSlotScrollCopy = 32,
    kSlotUnitPictures = 33,  // 33 + 99 * country + (picture file - 1)
    kSlotBorders = 825,
    kSlotMines = 826,
    kSlotPillbox = 827,
    kSlotLevelIcons = 828,
    kSlotProgramSheet = 829,  // a sheet the program's overlay draws from (the game's analysis map)
    kSlotCount = 830,
};

// The view's display switches (the main window's toggles and the zoom).
struct QMRCMapViewSettings {
    int zoom = 1;                  // 0: 16 pixels, 1: 32, 2: 48
    bool hexFrame = false;
    // The land as it was built, for the editor's picture of the whole map: each hex from its
    // own pictures alone (no blending with its neighbours' terrain), a road on road land too,
    // and a bridge on the building picture of its own image number, without a direction
    // taken as the first.
    bool landAsBuilt = false;
    bool borderLines = true;
    bool supplyLines = false;
    uint8_t troopLayerMask = 0x3F;  // altitude layers whose troops are shown
    uint8_t zoneDisplayMask = 0;    // bit 0 own, 1 allied, 2 enemy
    uint8_t interceptDisplayMask = 0;
    int framePause = 100;           // milliseconds between effect frames
    // The colour of the labels' shadow: dark grey on the game's map, dark purple on the editor's.
    COLORREF labelShadow = PALETTERGB(32, 32, 32);
    // One font and height for every label (the editor's, by zoom); null: the game's label
    // families, by the player's size options.
    HFONT labelFont = nullptr;
    int labelHeight = 0;
};

// Layers a program draws on a hex between and above the shared ones (the editor's label
// frames, territory tints and area marks); the game adds none, so what it draws does not change.
class QMRCMapViewOverlay {
public:
    virtual ~QMRCMapViewOverlay() = default;
    // Under the troop, above the mines.
    virtual void DrawBelowTroops(QMRCMapView&, int, int, int, int) {}
    // Under the border lines, above the hex marks.
    virtual void DrawBelowBorders(QMRCMapView&, int, int, int, int) {}
    virtual void DrawAbove(QMRCMapView& view, int column, int row, int x, int y) = 0;
    // A hex beyond the map's edge at (x, y): true when the overlay drew it, the view's own
    // off-map cell being left out.
    virtual bool DrawOffMap(QMRCMapView&, int, int) { return false; }
    // A plain text of its own written on a hex with the labels; null for none.
    virtual const char* LabelTextAt(int, int) const { return nullptr; }
};

class QMRCMapView {
public:
    QMRCMapView(QMRCGameState& state, const QMRCMapViewBoard& board);
    ~QMRCMapView();
    QMRCMapView(const QMRCMapView&) = delete;
    QMRCMapView& operator=(const QMRCMapView&) = delete;

    // The device for the window with a back buffer of the given size, and every picture.
    // Bitmap failures throw the framework's error.
    // The device runs DirectDraw in emulation only as the game's display option says, or as
    // the program asks.
    void CreateDevice(swCWindow* window, int width, int height);
    void CreateDevice(swCWindow* window, int width, int height, bool emulation);
    bool EmulatesDirectDraw() const { return emulation_; }
    bool HasDevice() const { return device_ != nullptr; }
    bool UsesDirectDraw() const;
    swCDirectDraw* Device() { return device_.get(); }

    // Pictures at the current zoom: tile sets by day or night, effect sheets, troop pictures.
    void LoadTileSets(bool night, bool force);
    void LoadEffectSets();
    void LoadUnitImages();
    void LoadZoneMarks();
    void ReloadForZoom(int zoom);  // stores the zoom and reloads everything that depends on it
    bool NightTiles() const { return nightTiles_; }

    QMRCMapViewSettings& Settings() { return settings_; }
    QMRCMapViewGeometry& Geometry() { return geometry_; }
    const QMRCMapViewGeometry& Geometry() const { return geometry_; }
    int Cell() const { return geometry_.cell; }
    QMRCMapDrawLock& Lock() { return lock_; }
    void SetClientSize(int width, int height);
    // The back buffer's size: the screen's when the device was made.
    SIZE BackBufferSize() const { return SIZE{backWidth_, backHeight_}; }
    // The origin, clamped (or centred when the map is smaller than the view).
    void SetOrigin(int column, int row);
    void ClampOrigin();

    // Drawing (each takes the lock).
    void DrawAll();
    void DrawHexAt(int column, int row);
    void MarkAllStale();
    void MarkStale(int column, int row);
    void Present();
    bool PresentAllowed() const { return paintMayPresent_; }
    void SetPresentAllowed(bool allowed) { paintMayPresent_ = allowed; }
    void PaintBackground();
    // Where the device shows the back buffer: the client area's top-left on the screen.
    void SetScreenPosition(int x, int y);
    POINT ScreenPosition() const;

    // Copies (opaque for the work surfaces, else keyed) clipped to the client area.
    void BlitClipped(int x, int y, int slot, RECT source) {
        if (gathering_ && GatherCopy(x, y, slot, source)) return;
        BlitNow(x, y, slot, source);
    }
    void SaveBackBuffer(int x, int y, int slot, RECT area);
    // Copies a rectangle of the drawn picture to a device context at (x, y).
    void CopyPictureTo(HDC target, int x, int y, const RECT& area);
    // A troop's picture at a pixel (acted marks with flag 1, its altitude dot with 0).
    void DrawTroop(int x, int y, int code, int index, bool actedMarks);

    // The program's own layers over every drawn hex (null: none); not owned.
    void SetOverlay(QMRCMapViewOverlay* overlay) { overlay_ = overlay; }
    // One cell of a picture sheet at a client pixel, cut to the view (for overlays).
    void DrawSheetCell(int x, int y, int slot, int cellColumn, int cellRow) { Cell(x, y, slot, cellColumn, cellRow); }
    // The program's own sheet (kSlotProgramSheet), keyed on magenta; copied from the picture.
    // A new device or zoom forgets it.
    void SetProgramSheet(HBITMAP picture, int width, int height);

    // Hidden troop of an explosion: not drawn on its hex until another one replaces it.
    void SetHiddenTroop(int code, int index) { hiddenCode_ = code, hiddenIndex_ = index; }

    // For tests and the benchmark: hexes drawn since the last reset of the count, and the
    // client area of the back buffer as 0xRRGGBB pixels, row by row.
    int DrawnHexCount() const { return drawnHexCount_; }
    void ResetDrawnHexCount() { drawnHexCount_ = 0, copyCount_ = 0; }
    // Copies to the picture since the last reset (the benchmark's measure of the work).
    int CopyCount() const { return copyCount_; }
    // Whether hexes are drawn from their flattened pictures (on unless a test compares
    // against the layer-by-layer drawing); the picture is the same either way.
    void SetHexPicturesEnabled(bool enabled);
    // Whether a redraw copies pixels itself, on surfaces it holds locked on DirectDraw and
    // on DIB sections without it (on unless a test or the benchmark compares against the
    // device's own copies); the picture is the same either way.
    void SetOwnPixelCopies(bool enabled);
    // For tests: a smaller sheet of hex pictures, so that it fills up and starts over.
    void SetHexPictureSheetSide(int side);
    std::vector<uint32_t> ReadPixels();

private:
    // Pictures.
    std::string BitmapPath(const char* fileName) const;
    swCSurface* Slot(int slot) const { return slot >= 0 && slot < kSlotCount ? slots_[slot] : nullptr; }
    void Forget(int slot);
    void LoadPlain(int slot, const char* fileName, COLORREF key);
    void LoadBuildingSheet(int slot, const char* fileName);
    void LoadBridgeSheet(int slot, int temporarySlot, const char* fileName);
    void LoadBorders();
    void LoadMines();
    void CreateBlank(int slot, int width, int height, bool keyed);
    int CountryHue(int country) const;

    // Drawing.
    // What every hex of one redraw reads alike, asked of the board once per redraw instead
    // of once per hex and layer (a full redraw at 16 pixels draws about 4,000 hexes).
    struct RedrawRules {
        bool search = false, stacking = false, interception = false;
        bool supplyLines = false;  // the rule and the view's switch
        bool zones = false;        // a zone overlay is shown
        int viewer = -1;
        bool acting = false;
        int actingCode = -1, actingIndex = -1;
    };
    void ReadRedrawRules();
    // One hex's records, read once for all its layers.
    struct HexFacts {
        int column, row, x, y;
        const MapCellRecord& cell;
        const HexOccupancyRecord& occupancy;
        const BuildingRecord* building;  // null: none
        const LandRecord* land;          // of the cell's land type; null outside the table
        uint16_t mark;
        bool hidden;                     // outside what the viewer detects
    };
    void DrawHex(int column, int row, int x, int y);
    void DrawHexLayers(int column, int row, int x, int y);
    void DrawTerrainLayer(const HexFacts& hex);
    // The cell's own terrain picture (or the empty hex's): the terrain layer of a hex with no
    // building, bridge, blending or coast.
    void DrawPlainTerrain(const MapCellRecord& cell, int x, int y, bool hidden);
    void DrawRoadAndSupplyLayer(const HexFacts& hex);
    void DrawBuildingMarks(const HexFacts& hex);
    void DrawMineLayer(const HexFacts& hex);
    // Zones of control (sheet rows 2, 3) and interception zones (rows 0, 1), own or allied
    // then enemy, and the highlight mark the rules set with them.
    void DrawZoneLayer(const HexFacts& hex);
    void DrawZoneOverlay(int x, int y, uint8_t displayMask, int friendRow, int enemyRow, int column, int row,
                         bool interception);
    void DrawTroopLayer(const HexFacts& hex);
    // False where the troop layer draws nothing for certain (no troop, none produced, none passing).
    bool MayShowTroop(const HexOccupancyRecord& occupancy, uint16_t mark) const;
    // A ship's picture, or one of a troop being produced, seen through the bridge mask's
    // screen: made in the composition slot (false: nothing made).
    bool ComposeCutOut(int slot, const RECT& source);
    void DrawProductionTurns(int x, int y, int turns);
    // The river sheet's piece for a river word (or a change marker's river byte).
    void DrawRiverPiece(int x, int y, unsigned river, bool hidden);
    // A bridge building's tile as the terrain layer draws it.
    struct BridgeTile {
        int slot, column, row;
    };
    BridgeTile BridgeTileAt(int column, int row, bool hidden) const;
    const BuildingRecord* BridgeBuildingAt(int column, int row) const;  // null: no bridge building
    // The temporary bridge laid on a hex, with the ground it covers; null when none.
    const ChangeMarkerRecord* ChangeMarkerAt(int column, int row) const;
    void DrawMarkLayer(const HexFacts& hex);
    void DrawBorderLayer(const HexFacts& hex);
    void DrawLayerDots(int x, int y, uint8_t layers);
    void DrawAllLabels();
    // The label passes, drawn in this order over all drawn hexes.
    enum class LabelPass { Plain, Objectives, Names };
    // What one hex shows in the passes.
    struct HexLabels {
        int column, row;
        const MapLabelRecord* mapLabel;  // null: none shown
        int owner;                       // of the hex's building: side + 1, 0 none
        bool capitalName, conditions;
        const char* overlayText;         // null: none
    };
    bool LabelsAt(int column, int row, HexLabels& out) const;  // false: the hex shows no label
    void DrawLabels(HDC dc, const HexLabels& hex, int x, int y, LabelPass pass);
    void DrawMapLabel(HDC dc, const MapLabelRecord& label, int row, int x, int y, int owner, LabelPass pass);
    // The names of troops that victory conditions name and the transport goals (a game only).
    bool HasConditionLabels(const HexOccupancyRecord& occupancy) const;
    const TroopRecord* ConditionTroop(const HexOccupancyRecord& occupancy, int slot) const;  // null: none named
    void DrawConditionLabels(HDC dc, int column, int row, int x, int y);
    void DrawLabelText(HDC dc, int x, int y, int row, const char* text, int type, HFONT font, int size,
                       int colourIndex);
    // A capital's country name.
    void DrawCountryName(HDC dc, int x, int y, int row, const char* name, HFONT font, int size, int owner);
    RECT LabelBox(int x, int y, int row, int width, int size) const;
    static void DrawShadow(HDC dc, const RECT& box, const std::string& text, COLORREF shadow);
    static void DrawLabelLine(HDC dc, const RECT& box, const std::string& text, int dx, int dy, COLORREF colour);
    void Cell(int x, int y, int slot, int cellColumn, int cellRow);
    void BlitNow(int x, int y, int slot, RECT source);
    // A part of a cell (from the cell's top-left, the cell drawn at (x, y)) wholly inside the
    // clip copied with our own copy along its runs, without the clipping and cutting of
    // BlitNow (most hexes are one such copy, of their lone terrain picture or of their
    // flattened picture; a 48-pixel one drawn layer by layer makes a few);
    // false, with nothing drawn, where it is not ours to make.
    bool CopyCellStraight(int x, int y, int slot, int cellColumn, int cellRow, const RECT& part);
    // The pixels of the last sheet copied straight and of the back buffer, asked once for a
    // run of such copies from one sheet instead of at each; forgotten with the locks and at
    // a change of the fallback session.
    struct StraightPixels {
        int slot = -1;
        const QMRCSurfaceLocks::Pixels* from = nullptr;
        const QMRCSurfaceLocks::Pixels* to = nullptr;
    };
    StraightPixels straight_;
    // One copy onto the back buffer (target kBackBuffer) or a surface slot: our own on the
    // locked pixels during a redraw where it can be, else the device's (QMRCSurfaceLocks).
    static const int kBackBuffer = -1;
    void DeviceCopy(int target, int x, int y, int slot, const RECT& source, bool keyed);
    bool OwnCopy(int target, int x, int y, int slot, const RECT& source, bool keyed);
    // The pixels of a slot or the back buffer for our own copies; null when there are none.
    const QMRCSurfaceLocks::Pixels* PixelsOf(int slot);
    void ReleaseLocks() {
        straight_ = StraightPixels{};
        locks_.ReleaseAll();
    }
    // Drops the transparency mask made for a slot whose picture changed.
    void ForgetMask(int slot);
    // The keyed copies of one hex's layers are gathered and drawn as one flattened picture
    // where they can be (QMRCMapViewHexPictures.cpp).
    void BeginHexCopies(int x, int y);
    void EndHexCopies() {
        if (!gathering_) return;
        gathering_ = false;  // before the flush: an error in it must not leave the view gathering
        FlushHexCopies();
    }
    // Drops copies gathered for a hex that never finished (a drawing error thrown mid-hex),
    // so that copies drawn outside a hex, such as effects, are not held back.
    void AbandonHexCopies();
    // One redraw of the picture, however it ends: the fallback session closed, presentation
    // allowed again as before, the clip and the hex gathering reset; after an error the next
    // redraw is a full one, since the picture may be half moved by a scroll.
    class DrawingPass {
    public:
        explicit DrawingPass(QMRCMapView& view);
        ~DrawingPass();
        DrawingPass(const DrawingPass&) = delete;
        DrawingPass& operator=(const DrawingPass&) = delete;
        void Finish() { finished_ = true; }

    private:
        QMRCMapView& view_;
        bool allowed_;
        RECT clip_;
        bool finished_ = false;
    };
    bool GatherCopy(int x, int y, int slot, const RECT& source);
    void FlushHexCopies();
    bool PrepareHexPictures();
    void ClearHexPictureSheet();
    void DrawIntoHexPicture(const RECT& cell);
    bool IsHexHidden(int column, int row) const;
    int EffectiveLandType(int column, int row) const;
    RedrawRules rules_;
    bool TroopAt(int code, int index, const TroopRecord*& troop) const;

    QMRCGameState& state_;
    const QMRCMapViewBoard& board_;
    QMRCMapViewSettings settings_;
    QMRCMapViewGeometry geometry_;
    QMRCMapDrawLock lock_;
    std::unique_ptr<swCDirectDraw> device_;
    bool emulation_ = false;  // the device's DirectDraw runs in emulation only
    swCScreen* screen_ = nullptr;
    swCSurface* slots_[kSlotCount] = {};
    swCWindow* window_ = nullptr;
    int backWidth_ = 0, backHeight_ = 0;
    bool nightTiles_ = false;
    int drawnOriginColumn_ = -1, drawnOriginRow_ = -1, drawnCell_ = -1;
    std::atomic<bool> paintMayPresent_{true};
    int hiddenCode_ = -1, hiddenIndex_ = -1;
    QMRCMapViewOverlay* overlay_ = nullptr;
    int drawnHexCount_ = 0;
    std::vector<HexLabels> labelled_;  // of the last redraw, kept for its room
    RECT clip_ = {0, 0, 1 << 20, 1 << 20};  // drawing is cut to it as well as to the client area

    // Without DirectDraw a redraw keeps its device contexts open: the back buffer's, and
    // one for each picture and its transparency mask, each made when first drawn with.
    struct FallbackSession {
        HDC back = nullptr;
        HGDIOBJ savedBack = nullptr;
        std::vector<HDC> sources, masks;
        std::vector<HGDIOBJ> savedSources, savedMasks;
    };
    void BeginFallbackSession();
    void EndFallbackSession();
    bool FallbackBlit(int x, int y, swCSurface* surface, int slot, const RECT& source, bool keyed,
                      HDC target = nullptr);
    HDC SessionSourceDC(int slot, swCSurface* surface);
    HDC SessionBackDC();
    HDC BackDC();
    void ReleaseBackDC(HDC dc);
    FallbackSession* session_ = nullptr;  // &sessionStore_ within a redraw
    FallbackSession sessionStore_;
    bool gdiPending_ = false;  // device contexts drew since our own copies last read pixels
    std::vector<HBITMAP> masks_;  // per slot, made when first needed
    // For the mostly transparent sheets: each cell's box of opaque pixels (empty: nothing
    // to draw), so that a cell copies only what shows.
    void MeasureCells(int slot, const std::string& path);
    // Takes the device's surface of a slot; without DirectDraw its picture becomes a DIB
    // section, so that a redraw copies its pixels itself.
    void Adopt(int slot);
    std::vector<RECT> cellBoxes_[kSlotCount];
    int cellBoxColumns_[kSlotCount] = {};

    QMRCHexPictureCache hexPictures_;
    bool hexPicturesEnabled_ = true;
    int hexPictureSheetSide_ = 1536;  // 1,024 cells at 48 pixels, 9,216 at 16
    bool gathering_ = false;
    int gatherX_ = 0, gatherY_ = 0;
    std::vector<QMRCHexPictureCache::Copy> gathered_;
    int copyCount_ = 0;

    QMRCSurfaceLocks locks_{kSlotCount};
    // The keyed copies from the loaded sheets and the hex picture sheet, as runs per cell;
    // not from the slots the view draws into while drawing.
    QMRCPictureRuns pictureRuns_{kSlotCount};
    static bool CopiedByRuns(int slot);
    bool ownCopiesEnabled_ = true;
    bool ownCopies_ = false;  // within a redraw on DirectDraw, until a copy must go to the device
};
