#include "gamedata/QMRCMapLayers.h"

#include <algorithm>
#include <atomic>

namespace {

int Clamped(int v) { return v < 0 ? 0 : v; }

uint32_t NextLayersSerial() {
    static std::atomic<uint32_t> next{0};
    return ++next;
}

}  // namespace

// Redraw grid ------------------------------------------------------------------------------

QMRCHexBitGrid::QMRCHexBitGrid(int width, int height)
    : bits_((Clamped(width) * Clamped(height) + 7) / 8), width_(Clamped(width)),
      height_(Clamped(height)) {}

int QMRCHexBitGrid::SetAll() {
    std::fill(bits_.begin(), bits_.end(), 0xFF);
    return static_cast<int>(bits_.size());
}

// Sighting map -----------------------------------------------------------------------------

QMRCCountryMaskLayers::QMRCCountryMaskLayers(int width, int height)
    : id_(NextLayersSerial()), width_(Clamped(width)), height_(Clamped(height)) {
    for (auto& layer : layers_) layer.assign(width_ * height_, 0);
}

QMRCCountryMaskLayers::QMRCCountryMaskLayers(const QMRCCountryMaskLayers& o)
    : id_(NextLayersSerial()), written_(o.written_), width_(o.width_), height_(o.height_), layered_(o.layered_) {
    for (int l = 0; l < kLayers; ++l) layers_[l] = o.layers_[l];
}

QMRCCountryMaskLayers& QMRCCountryMaskLayers::operator=(const QMRCCountryMaskLayers& o) {
    if (this == &o) return *this;
    for (int l = 0; l < kLayers; ++l) layers_[l] = o.layers_[l];
    width_ = o.width_;
    height_ = o.height_;
    layered_ = o.layered_;
    written_ = o.written_;
    id_ = NextLayersSerial();
    writes_ = 0;
    return *this;
}

void QMRCCountryMaskLayers::Renew() {
    for (int l = 0; l < kLayers; ++l)
        if (written_ & (1 << l)) std::fill(layers_[l].begin(), layers_[l].end(), 0);
    written_ = 0;
    layered_ = false;
    id_ = NextLayersSerial();
    writes_ = 0;
}

int QMRCCountryMaskLayers::Index(int column, int row) const {
    return HexGridIndex(column, row, width_, height_);
}

int QMRCCountryMaskLayers::EffectiveLayer(int layer) const {
    if (layer < 0 || layer >= kLayers) return -1;
    return layered_ ? layer : 0;
}

void QMRCCountryMaskLayers::SetBit(int side, int column, int row, int layer) {
    const int l = EffectiveLayer(layer);
    const int k = Index(column, row);
    if (l < 0 || k < 0 || side < 0 || side > 15) return;
    layers_[l][k] |= static_cast<uint16_t>(1u << side);
    written_ |= static_cast<uint8_t>(1 << l);
    ++writes_;
}

bool QMRCCountryMaskLayers::TestBit(int side, int column, int row, int layer) const {
    const int k = Index(column, row);
    if (layer < 0 || layer >= kLayers || k < 0 || side < 0 || side > 15) return false;
    return (layers_[layer][k] >> side) & 1;
}

void QMRCCountryMaskLayers::ClearLayer(int layer) {
    ++writes_;
    if (layer < 0 || layer >= kLayers) return;
    std::fill(layers_[layer].begin(), layers_[layer].end(), 0xFFFF);
    written_ |= static_cast<uint8_t>(1 << layer);
}

void QMRCCountryMaskLayers::ZeroLayer(int layer) {
    ++writes_;
    if (layer < 0 || layer >= kLayers) return;
    std::fill(layers_[layer].begin(), layers_[layer].end(), 0);
    written_ &= static_cast<uint8_t>(~(1 << layer));
}

void QMRCCountryMaskLayers::KeepOnlyCountry(int country) {
    ++writes_;
    const uint16_t keep = (country >= 0 && country < 8) ? static_cast<uint16_t>(1u << country) : 0;
    for (auto& layer : layers_)
        for (auto& entry : layer) entry &= keep;
}

void QMRCCountryMaskLayers::RemoveNonAllies(uint16_t allyMask) {
    ++writes_;
    const uint16_t remove = static_cast<uint16_t>(0x1FF & ~allyMask);
    for (auto& layer : layers_)
        for (auto& entry : layer) entry &= static_cast<uint16_t>(~remove);
}

bool QMRCCountryMaskLayers::TestAllied(uint16_t allyMask, int column, int row, int layer) const {
    const int l = EffectiveLayer(layer);
    const int k = Index(column, row);
    if (l < 0 || k < 0) return false;
    return (layers_[l][k] & allyMask) != 0;
}

bool QMRCCountryMaskLayers::TestAlliedInLayers(uint16_t allyMask, int column, int row,
                                               int layerBits) const {
    if (!layered_) return TestAllied(allyMask, column, row, 0);
    const int k = Index(column, row);
    if (k < 0) return false;
    for (int l = 0; l < kLayers; ++l)
        if (((layerBits >> l) & 1) && (layers_[l][k] & allyMask)) return true;
    return false;
}

uint16_t* QMRCCountryMaskLayers::LayerData(int layer) {
    ++writes_;  // the caller may write through it
    if (layer < 0 || layer >= kLayers) return nullptr;
    written_ |= static_cast<uint8_t>(1 << layer);
    return layers_[layer].data();
}

const uint16_t* QMRCCountryMaskLayers::LayerData(int layer) const {
    return layer >= 0 && layer < kLayers ? layers_[layer].data() : nullptr;
}

// Detection layers -------------------------------------------------------------------------

QMRCDetectionLayers::QMRCDetectionLayers(int width, int height, int byteLayers)
    : byteLayers_(byteLayers), serial_(NextLayersSerial()), first_(byteLayers), second_(byteLayers), width_(Clamped(width)),
      height_(Clamped(height)) {
    for (auto& layer : first_) layer.assign(width_ * height_, 0);
    for (auto& layer : second_) layer.assign(width_ * height_, 0);
    for (auto& layer : ints_) layer.assign(width_ * height_, 0);
}

void QMRCDetectionLayers::Renew() {
    ClearAll();
    serial_ = NextLayersSerial();
}

int QMRCDetectionLayers::Index(int column, int row) const {
    return HexGridIndex(column, row, width_, height_);
}

void QMRCDetectionLayers::Mark(int country, int column, int row, int layer, int alsoSecond,
                               int value, int intLayer) {
    const int k = Index(column, row);
    if (k < 0 || layer < 0 || layer >= byteLayers_ || country < 0 || country > 7) return;
    const uint8_t bit = static_cast<uint8_t>(1 << country);
    first_[layer][k] |= bit;
    written_ |= WrittenBit(kFirst, layer);
    if (alsoSecond != 1) return;
    second_[layer][k] |= bit;
    written_ |= WrittenBit(kSecond, layer);
    if (intLayer >= 0 && intLayer < 3) {
        ints_[intLayer][k] |= value;
        written_ |= WrittenBit(kInts, intLayer);
    }
}

void QMRCDetectionLayers::ClearAll() {
    for (int l = 0; l < byteLayers_; ++l) {
        if (written_ & WrittenBit(kFirst, l)) std::fill(first_[l].begin(), first_[l].end(), 0);
        if (written_ & WrittenBit(kSecond, l)) std::fill(second_[l].begin(), second_[l].end(), 0);
    }
    for (int l = 0; l < 3; ++l)
        if (written_ & WrittenBit(kInts, l)) std::fill(ints_[l].begin(), ints_[l].end(), 0);
    written_ = 0;
}

void QMRCDetectionLayers::ClearHex(int column, int row) {
    const int k = Index(column, row);
    if (k < 0) return;
    for (auto& layer : first_) layer[k] = 0;
    for (auto& layer : second_) layer[k] = 0;
    for (auto& layer : ints_) layer[k] = 0;
}

bool QMRCDetectionLayers::TestEnemy(uint16_t allyMask, int column, int row, int layer) const {
    return (GetLayerByte(column, row, layer) & ~allyMask & 0xFF) != 0;
}

uint8_t QMRCDetectionLayers::GetCombinedMask(int column, int row) const {
    const int k = Index(column, row);
    if (k < 0) return 0;
    uint8_t mask = 0;
    for (const auto& layer : second_) mask |= layer[k];
    return mask;
}

uint8_t QMRCDetectionLayers::GetLayerByte(int column, int row, int layer) const {
    const int k = Index(column, row);
    if (k < 0 || layer < 0 || layer >= byteLayers_) return 0;
    return first_[layer][k];
}

uint8_t QMRCDetectionLayers::GetSecondByte(int column, int row, int layer) const {
    const int k = Index(column, row);
    if (k < 0 || layer < 0 || layer >= byteLayers_) return 0;
    return second_[layer][k];
}

int32_t QMRCDetectionLayers::GetIntValue(int column, int row, int intLayer) const {
    const int k = Index(column, row);
    if (k < 0 || intLayer < 0 || intLayer >= 3) return 0;
    return ints_[intLayer][k];
}
