// The hex area searches that look at the game's map on behalf of one country: they keep
// the game and the country, and search the whole map or a movement range's map.
#pragma once

#include "game/rules/search/QMRCHexAreaSearch.h"

struct QMRCRulesContext;

class QMRCCountryAreaSearch : public QMRCHexAreaSearch {
protected:
    // Over the game's whole map.
    QMRCCountryAreaSearch(const QMRCRulesContext& game, int country);
    // Over a map of the given size (a movement range's).
    QMRCCountryAreaSearch(const QMRCRulesContext& game, int country, int width, int height)
        : QMRCHexAreaSearch(width, height), game_(game), country_(country) {}

    const QMRCRulesContext& game_;
    int country_;
};

// A probe: is there a hex that passes within the radius? found is set at the first one.
class QMRCCountryProbe : public QMRCCountryAreaSearch {
public:
    bool found = false;

protected:
    using QMRCCountryAreaSearch::QMRCCountryAreaSearch;
};
