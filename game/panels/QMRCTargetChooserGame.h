// The target chooser's view of a game in play: which rows may be chosen and how they look,
// read from the game state and the rules' command state.
#pragma once
#include <memory>

#include "game/panels/QMRCTargetChooser.h"

class swCBitmap;
class QMRCGameState;
class QMRCGameStateThreadHost;

class QMRCGameChooserContext : public QMRCTargetChooserContext {
public:
    QMRCGameChooserContext(QMRCGameState& state, QMRCGameStateThreadHost& host);
    ~QMRCGameChooserContext() override;

    int CurrentSide() const override;
    bool IsInMultiSelection(int side, int index) const override;
    bool IsSettingAutoMove() const override;
    bool CanActingTroopBoard(int side, int index) const override;
    bool IsMissileBuildingReady(int building) const override;
    bool CarriesTroops(int side, int index) const override;
    std::vector<uint32_t> ListCargo(int side, int index) const override;
    bool WideStatusColumn() const override;
    QMRCChooserRowLook DescribeRow(uint32_t entry) const override;
    HBITMAP CategoryPicture() const override;
    HFONT RowFont() const override;

private:
    QMRCGameState& state_;
    QMRCGameStateThreadHost& host_;
    mutable std::unique_ptr<swCBitmap> category_;
    mutable bool categoryTried_ = false;
};
