#include "game/rules/search/QMRCCountryAreaSearch.h"

#include "game/rules/board/QMRCRulesAccess.h"

QMRCCountryAreaSearch::QMRCCountryAreaSearch(const QMRCRulesContext& game, int country)
    : QMRCHexAreaSearch(rules::MapWidth(game), rules::MapHeight(game)), game_(game), country_(country) {}
