// Painting and marking searches: each visited hex gets a mark in some per-hex layer, so a
// run paints a filled hexagon of the given radius. They record no hits.
#pragma once
#include <cstdint>
#include <functional>

#include "game/rules/search/QMRCHexAreaSearch.h"

class QMRCCountryMaskLayers;
class QMRCMapPlanes;
class QMRCDetectionLayers;
class QMRCDetectionGrid;

// Sets the grid byte of every visited hex to 1.
class QMRCByteMarkSearch : public QMRCHexAreaSearch {
public:
    QMRCByteMarkSearch(int width, int height, uint8_t* grid)
        : QMRCHexAreaSearch(width, height), grid_(grid) {}

protected:
    void Visit(int column, int row) override { grid_[column + row * MapWidth()] = 1; }

private:
    uint8_t* grid_;
};

// ORs bits into a 32-bit word per hex.
class QMRCFlagPaintSearch : public QMRCHexAreaSearch {
public:
    QMRCFlagPaintSearch(int width, int height, uint32_t* grid, uint32_t bits)
        : QMRCHexAreaSearch(width, height), grid_(grid), bits_(bits) {}

protected:
    void Visit(int column, int row) override { grid_[column + row * MapWidth()] |= bits_; }

private:
    uint32_t* grid_;
    uint32_t bits_;
};

// One bit per hex in a map of 256 columns: bit column + row * 256.
class QMRCBitmapPaintSearch : public QMRCHexAreaSearch {
public:
    QMRCBitmapPaintSearch(int width, int height, uint8_t* bits)
        : QMRCHexAreaSearch(width, height), bits_(bits) {}

protected:
    void Visit(int column, int row) override {
        const int bit = column + row * 256;
        bits_[bit >> 3] |= static_cast<uint8_t>(1 << (bit & 7));
    }

private:
    uint8_t* bits_;
};

// Sets the country's bit in one altitude layer of the search map.
class QMRCSearchAreaPaint : public QMRCHexAreaSearch {
public:
    QMRCSearchAreaPaint(int width, int height, QMRCCountryMaskLayers& layers, int country, int layer)
        : QMRCHexAreaSearch(width, height), layers_(layers), country_(country), layer_(layer) {}

protected:
    void Visit(int column, int row) override;

private:
    QMRCCountryMaskLayers& layers_;
    int country_;
    int layer_;
};

// Paints a troop's reach against one layer kind (0-7), with the bits that tell the map view
// which sides of each hex form the area's outline.
class QMRCSearchRangePaint : public QMRCHexAreaSearch {
public:
    QMRCSearchRangePaint(int width, int height, QMRCDetectionLayers& layers, int country,
                         int layerKind, bool visible, bool nearFlag, int relation)
        : QMRCHexAreaSearch(width, height), layers_(layers), country_(country),
          layerKind_(layerKind), visible_(visible), near_(nearFlag), relation_(relation) {}

    // The outline bits of the hex at the current ring, side and step; -1 = not painted.
    int OutlineBits() const;

protected:
    void Visit(int column, int row) override;

private:
    QMRCDetectionLayers& layers_;
    int country_;
    int layerKind_;
    bool visible_;
    bool near_;
    int relation_;
};

// Paints a troop's support area, every ring from the centre.
class QMRCAttackAreaPaint : public QMRCHexAreaSearch {
public:
    QMRCAttackAreaPaint(int width, int height, QMRCDetectionGrid& grid, int country, bool visible,
                        int relation)
        : QMRCHexAreaSearch(width, height), grid_(grid), country_(country), visible_(visible),
          relation_(relation) {}

    int OutlineBits() const;

protected:
    void Visit(int column, int row) override;

private:
    QMRCDetectionGrid& grid_;
    int country_;
    bool visible_;
    int relation_;
};

// Marks the deployment area: bit 0 of the flag byte of every visited map cell.
class QMRCAreaMarkSearch : public QMRCHexAreaSearch {
public:
    explicit QMRCAreaMarkSearch(QMRCMapPlanes& planes);

protected:
    void Visit(int column, int row) override;

private:
    QMRCMapPlanes& planes_;
};

// Sets (set mode) or clears mark bits of the hex mark layer for the map view; each hex whose
// marks change is handed to `redraw`, as every change of a hex's marks is.
class QMRCRangeMarkSearch : public QMRCHexAreaSearch {
public:
    QMRCRangeMarkSearch(QMRCMapPlanes& planes, bool setMode, uint16_t bits,
                        std::function<void(int column, int row)> redraw);

protected:
    void Visit(int column, int row) override;

private:
    QMRCMapPlanes& planes_;
    bool setMode_;
    uint16_t bits_;
    std::function<void(int column, int row)> redraw_;
};
