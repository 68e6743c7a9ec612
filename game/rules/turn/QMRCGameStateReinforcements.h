// The arrival of scheduled reinforcements on the real game: where they may appear, their
// place on the hex or in a building, who sees them arrive, the history and the search areas.
#pragma once
#include <functional>

#include "game/rules/turn/QMRCReinforcements.h"

class QMRCGameState;
class QMRCUserAsk;
struct QMRCRulesContext;
struct QMRCTurnState;

class QMRCGameStateReinforcements : public QMRCReinforcementHooks {
public:
    QMRCGameStateReinforcements(QMRCGameState& state, QMRCRulesContext& context, QMRCUserAsk& ask,
                                const QMRCTurnState& turn)
        : state_(state), context_(context), ask_(ask), turn_(turn) {}

    // The arrival popup (event message kind 1) and the refreshes after arrivals go to the
    // window services.
    int PlaceReinforcements(int country);

    bool FindAppearHex(int side, int troop, bool stored, int& column, int& row, int& building) override;
    void PlaceOnHex(int side, int troop) override;
    void StoreInBuilding(int building, int side, int troop) override;
    void AddMembersFielded(int side, int members) override;
    bool IsShown(int side, int troop) override;
    void Show(int side, int troop) override;
    void Arrived(int side, int troop) override;
    void AfterArrivals() override;

private:
    bool HasLayers() const;

    QMRCGameState& state_;
    QMRCRulesContext& context_;
    QMRCUserAsk& ask_;
    const QMRCTurnState& turn_;
};
