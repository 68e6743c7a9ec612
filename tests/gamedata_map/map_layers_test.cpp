#include <gtest/gtest.h>

#include <functional>

#include "gamedata/QMRCMapLayers.h"

namespace {

TEST(HexBitGrid, OffMapHexesReadSetAndIgnoreWrites) {
    QMRCHexBitGrid grid(5, 3);  // 15 bits in 2 bytes
    EXPECT_EQ(2, grid.SetAll());
    for (int k = 0; k < 15; ++k) grid.Clear(k % 5, k / 5);
    grid.Set(4, 2);
    grid.Set(5, 0);   // off the map: no wrap into the next row
    grid.Set(-1, 1);
    EXPECT_TRUE(grid.Test(4, 2));
    EXPECT_FALSE(grid.Test(0, 1));
    EXPECT_FALSE(grid.Test(4, 0));
    EXPECT_TRUE(grid.Test(5, 0));
    EXPECT_TRUE(grid.Test(0, 3));
    grid.Clear(4, 2);
    EXPECT_FALSE(grid.Test(4, 2));
}

TEST(CountryMaskLayers, UnlayeredRuleWritesLayerZeroButTestsExactly) {
    QMRCCountryMaskLayers layers(4, 4);
    layers.SetBit(2, 1, 1, 3);
    EXPECT_TRUE(layers.TestBit(2, 1, 1, 0));
    EXPECT_FALSE(layers.TestBit(2, 1, 1, 3));
    layers.SetLayered(true);
    layers.SetBit(5, 1, 1, 3);
    EXPECT_TRUE(layers.TestBit(5, 1, 1, 3));
    EXPECT_FALSE(layers.TestBit(5, 1, 1, 0));
    // Layers outside the six and hexes off the map are left alone.
    layers.SetBit(1, 1, 1, 6);
    layers.SetBit(1, 4, 0, 0);
    EXPECT_FALSE(layers.TestBit(1, 1, 1, 6));
    EXPECT_FALSE(layers.TestBit(1, 0, 1, 0));
}

TEST(CountryMaskLayers, ClearingSetsEveryBitAndFilteringKeepsTheRightSides) {
    QMRCCountryMaskLayers layers(3, 2);
    layers.SetLayered(true);
    layers.ClearLayer(2);
    EXPECT_EQ(0xFFFF, layers.LayerData(2)[5]);
    layers.RemoveNonAllies(0x0105);  // countries 0 and 2 and the civilians stay
    EXPECT_EQ(0xFF05, layers.LayerData(2)[5]);  // bits 9-15 are no sides
    layers.KeepOnlyCountry(2);
    EXPECT_EQ(0x0004, layers.LayerData(2)[0]);
    layers.KeepOnlyCountry(8);
    EXPECT_EQ(0, layers.LayerData(2)[0]);
    layers.ClearLayer(1);
    layers.ZeroLayer(1);
    EXPECT_EQ(0, layers.LayerData(1)[3]);
}

// Every entry of every layer, read without counting as a write.
bool AllZero(const QMRCCountryMaskLayers& layers) {
    for (int l = 0; l < QMRCCountryMaskLayers::kLayers; ++l)
        for (int k = 0; k < layers.EntryCount(); ++k)
            if (layers.LayerData(l)[k]) return false;
    return true;
}

TEST(CountryMaskLayers, RenewingEmptiesWhatEveryKindOfWriteLeft) {
    const struct {
        const char* write;
        std::function<void(QMRCCountryMaskLayers&)> apply;
    } kWrites[] = {
        {"a bit, layered", [](QMRCCountryMaskLayers& l) { l.SetLayered(true); l.SetBit(3, 2, 1, 4); }},
        {"a bit, unlayered", [](QMRCCountryMaskLayers& l) { l.SetBit(3, 2, 1, 4); }},
        {"a cleared layer", [](QMRCCountryMaskLayers& l) { l.ClearLayer(5); }},
        {"through the layer's data", [](QMRCCountryMaskLayers& l) { l.LayerData(1)[7] = 0x40; }},
        {"a bit after zeroing",
         [](QMRCCountryMaskLayers& l) {
             l.SetLayered(true);
             l.ClearLayer(2);
             l.ZeroLayer(2);
             l.SetBit(0, 0, 0, 2);
         }},
    };
    for (const auto& w : kWrites) {
        QMRCCountryMaskLayers layers(4, 3);
        w.apply(layers);
        EXPECT_FALSE(AllZero(layers)) << w.write;
        QMRCCountryMaskLayers copy(layers);
        QMRCCountryMaskLayers assigned(4, 3);
        assigned = layers;
        layers.Renew();
        EXPECT_TRUE(AllZero(layers)) << w.write;
        // Copies hold the same entries and are renewed as whole.
        EXPECT_FALSE(AllZero(copy)) << w.write;
        copy.Renew();
        assigned.Renew();
        EXPECT_TRUE(AllZero(copy)) << w.write;
        EXPECT_TRUE(AllZero(assigned)) << w.write;
        // Renewed layers written again are emptied again.
        w.apply(layers);
        layers.Renew();
        EXPECT_TRUE(AllZero(layers)) << w.write;
    }
}

TEST(CountryMaskLayers, AlliedTestsFollowTheLayerRule) {
    QMRCCountryMaskLayers layers(3, 3);
    layers.SetLayered(true);
    layers.SetBit(4, 2, 2, 5);
    const uint16_t alliesOf4 = 0x0010 | 0x0001;
    EXPECT_TRUE(layers.TestAllied(alliesOf4, 2, 2, 5));
    EXPECT_FALSE(layers.TestAllied(0x0002, 2, 2, 5));
    EXPECT_TRUE(layers.TestAlliedInLayers(alliesOf4, 2, 2, 1 << 5));
    EXPECT_FALSE(layers.TestAlliedInLayers(alliesOf4, 2, 2, 0x1F));
    layers.SetLayered(false);
    EXPECT_FALSE(layers.TestAlliedInLayers(alliesOf4, 2, 2, 1 << 5));  // layer 0 only
}

TEST(DetectionLayers, MarkingFillsTheSecondSetOnlyWhenAsked) {
    QMRCDetectionLayers layers(4, 4);
    layers.Mark(3, 1, 2, 4, 0, 0x10, 1);
    layers.Mark(6, 1, 2, 4, 1, 0x22, 1);
    layers.Mark(1, 1, 2, 8, 1, 0x40, 1);  // layer 8 is outside the set
    EXPECT_EQ(0x48, layers.GetLayerByte(1, 2, 4));
    EXPECT_EQ(0x40, layers.GetCombinedMask(1, 2));
    EXPECT_EQ(0x22, layers.GetIntValue(1, 2, 1));
    EXPECT_EQ(0, layers.GetIntValue(1, 2, 0));
    EXPECT_TRUE(layers.TestEnemy(0x08, 1, 2, 4));   // country 6 is no ally of 3
    EXPECT_FALSE(layers.TestEnemy(0x48, 1, 2, 4));
    layers.ClearAll();
    EXPECT_EQ(0, layers.GetLayerByte(1, 2, 4));
    EXPECT_EQ(0, layers.GetIntValue(1, 2, 1));

    // Each layer marked is cleared, the second time as the first.
    for (int round = 0; round < 2; ++round) {
        layers.Mark(2, 3, 3, 7, 0, 0, 0);
        layers.Mark(5, 0, 1, round, 1, 0x30, 2);
        layers.Mark(6, 0, 1, 3, 1, 0x01, 0);
        if (round == 0)
            layers.ClearAll();
        else
            layers.Renew();
        for (int layer = 0; layer < 8; ++layer) {
            EXPECT_EQ(0, layers.GetLayerByte(3, 3, layer)) << layer;
            EXPECT_EQ(0, layers.GetLayerByte(0, 1, layer)) << layer;
            EXPECT_EQ(0, layers.GetSecondByte(0, 1, layer)) << layer;
        }
        for (int ints = 0; ints < 3; ++ints) EXPECT_EQ(0, layers.GetIntValue(0, 1, ints)) << ints;
    }

    QMRCDetectionGrid grid(2, 2);
    grid.Mark(5, 1, 1, 1, 7, 2);
    EXPECT_TRUE(grid.TestBit(5, 1, 1));
    EXPECT_FALSE(grid.TestBit(4, 1, 1));
    EXPECT_EQ(0x20, grid.GetSecondByte(1, 1));
    EXPECT_EQ(7, grid.GetIntValue(1, 1, 2));
    EXPECT_FALSE(grid.TestBit(5, 2, 1));
}

}  // namespace
