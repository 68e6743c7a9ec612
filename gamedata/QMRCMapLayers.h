// Per-hex bit and value maps over the current map, each sized when it is made. Positions
// off the map (or outside the size taken at construction) are never read or written.
#pragma once
#include <cstdint>
#include <vector>

// A hex's entry in a width x height map of entries, row by row; -1 off the map.
inline int HexGridIndex(int column, int row, int width, int height) {
    return column < 0 || row < 0 || column >= width || row >= height ? -1 : row * width + column;
}

// One bit per hex: the map view's redraw grid.
class QMRCHexBitGrid {
public:
    QMRCHexBitGrid(int width, int height);
    // Inline: a redraw tests and clears every hex in view (about 4,000 at 16 pixels).
    void Set(int column, int row) {
        const int k = Index(column, row);
        if (k >= 0) bits_[k / 8] |= static_cast<uint8_t>(1 << (k % 8));
    }
    void Clear(int column, int row) {
        const int k = Index(column, row);
        if (k >= 0) bits_[k / 8] &= static_cast<uint8_t>(~(1 << (k % 8)));
    }
    // True off the map: such hexes never need painting.
    bool Test(int column, int row) const {
        const int k = Index(column, row);
        return k < 0 || ((bits_[k / 8] >> (k % 8)) & 1);
    }
    int SetAll();  // returns the byte count

private:
    int Index(int column, int row) const { return HexGridIndex(column, row, width_, height_); }
    std::vector<uint8_t> bits_;
    int width_;
    int height_;
};

// Six altitude layers of side masks: bit s of a hex in layer l means side s sees the hex at
// altitude l. With the layered-search rule off every write and ally test uses layer 0.
class QMRCCountryMaskLayers {
public:
    static const int kLayers = 6;

    QMRCCountryMaskLayers(int width, int height);
    // A copy is other layers: it gets its own version.
    QMRCCountryMaskLayers(const QMRCCountryMaskLayers& o);
    QMRCCountryMaskLayers& operator=(const QMRCCountryMaskLayers& o);
    // As new: every entry 0, not layered, and a version no other layers had.
    void Renew();
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLayered(bool layered) { layered_ = layered; }  // rule switch 4
    bool IsLayered() const { return layered_; }

    void SetBit(int side, int column, int row, int layer);
    bool TestBit(int side, int column, int row, int layer) const;  // exactly that layer
    void ClearLayer(int layer);  // every entry 0xFFFF
    void ZeroLayer(int layer);
    void KeepOnlyCountry(int country);
    // allyMask: the sides (bits 0-8) that count as the country or its allies, as the game
    // state gives them: GetAllianceMask(c) | 1 << c.
    void RemoveNonAllies(uint16_t allyMask);
    bool TestAllied(uint16_t allyMask, int column, int row, int layer) const;
    bool TestAlliedInLayers(uint16_t allyMask, int column, int row, int layerBits) const;

    uint16_t* LayerData(int layer);  // width x height entries, for saving and loading
    const uint16_t* LayerData(int layer) const;
    int EntryCount() const { return width_ * height_; }
    // Differs after every write (LayerData counts as one) and between any two layer objects:
    // a memo of what these layers held stays good while the version is unchanged.
    uint64_t Version() const { return (static_cast<uint64_t>(id_) << 32) | writes_; }

private:
    int Index(int column, int row) const;
    int EffectiveLayer(int layer) const;
    uint32_t id_;
    uint32_t writes_ = 0;
    // Bit l: layer l may hold a set entry. Renewing clears only those: a new map's layers
    // are mostly renewed before anything was seen.
    uint8_t written_ = 0;
    std::vector<uint16_t> layers_[kLayers];
    int width_;
    int height_;
    bool layered_ = false;
};

// Eight byte layers A and B of country bits and three int layers C, painted by the search
// ranges; the detection grid has one byte layer of each kind.
class QMRCDetectionLayers {
public:
    QMRCDetectionLayers(int width, int height, int byteLayers = 8);
    // As new: every layer 0 and a serial no other layers had.
    void Renew();
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Mark(int country, int column, int row, int layer, int alsoSecond, int value, int intLayer);
    void ClearAll();
    void ClearHex(int column, int row);  // every layer of one hex
    // Tells these layers from any made before or after: a memo of what was painted on them
    // holds only for the layers it was made on.
    uint32_t Serial() const { return serial_; }
    // allyMask: the countries that count as the country or its allies (as above).
    bool TestEnemy(uint16_t allyMask, int column, int row, int layer) const;
    uint8_t GetCombinedMask(int column, int row) const;
    uint8_t GetLayerByte(int column, int row, int layer) const;
    uint8_t GetSecondByte(int column, int row, int layer) const;
    int32_t GetIntValue(int column, int row, int intLayer) const;

private:
    int Index(int column, int row) const;
    // The layers that may hold a set entry (WrittenBit): clearing leaves the others be, as
    // a new map's layers are mostly renewed before any search painted them.
    static uint32_t WrittenBit(int kind, int layer) { return layer < 8 ? 1u << (kind * 8 + layer) : ~0u; }
    enum { kFirst, kSecond, kInts };
    int byteLayers_;
    uint32_t serial_;
    uint32_t written_ = 0;
    std::vector<std::vector<uint8_t>> first_;
    std::vector<std::vector<uint8_t>> second_;
    std::vector<int32_t> ints_[3];
    int width_;
    int height_;
};

class QMRCDetectionGrid {
public:
    QMRCDetectionGrid(int width, int height) : layers_(width, height, 1) {}
    void Renew() { layers_.Renew(); }
    int Width() const { return layers_.Width(); }
    int Height() const { return layers_.Height(); }
    void Mark(int country, int column, int row, int alsoSecond, int value, int intLayer) {
        layers_.Mark(country, column, row, 0, alsoSecond, value, intLayer);
    }
    void ClearAll() { layers_.ClearAll(); }
    void ClearHex(int column, int row) { layers_.ClearHex(column, row); }
    uint32_t Serial() const { return layers_.Serial(); }
    bool TestBit(int country, int column, int row) const {
        return country >= 0 && country < 8 && (layers_.GetLayerByte(column, row, 0) >> country) & 1;
    }
    uint8_t GetSecondByte(int column, int row) const { return layers_.GetSecondByte(column, row, 0); }
    int32_t GetIntValue(int column, int row, int intLayer) const {
        return layers_.GetIntValue(column, row, intLayer);
    }

private:
    QMRCDetectionLayers layers_;
};
