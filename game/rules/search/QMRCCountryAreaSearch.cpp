#include "game/rules/search/QMRCCountryAreaSearch.h"

#include "game/rules/gamestate/QMRCRulesAccess.h"

QMRCCountryAreaSearch::QMRCCountryAreaSearch(const QMRCRulesContext& game, int country)
    : QMRCHexAreaSearch(rules::MapWidth(game), rules::MapHeight(game)), game_(game), country_(country) {}
