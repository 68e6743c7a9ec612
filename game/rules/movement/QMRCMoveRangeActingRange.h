// The selection's view of the acting troop's movement range, answered by a QMRCMoveRange.
#pragma once
#include "game/rules/movement/QMRCActingRange.h"
#include "game/rules/movement/QMRCMoveRange.h"

class QMRCMoveRangeActingRange : public QMRCActingRange {
public:
    explicit QMRCMoveRangeActingRange(QMRCMoveRange& range) : range_(range) {}

    void InitForTroop(int country, int index, bool safePass, bool markTroops) override {
        range_.InitForTroop(country, index);
        range_.safePass = safePass ? 1 : 0;
        range_.markTroops = markTroops ? 1 : 0;
    }
    void Compute(int points) override {
        range_.movePoints = points;
        range_.Compute();
    }
    void MarkBand(int lo, int hi, uint16_t bits) override { range_.MarkBand(lo, hi, bits); }
    void MarkDangerAndBlocked() override {
        range_.MarkInterceptionDanger();
        range_.UnmarkBlockedHexes();
    }
    int GetCost(int column, int row) const override { return range_.GetCost(column, row); }
    bool TraceRoute(int column, int row, std::vector<HexPos>& route) const override {
        return range_.TraceRoute(column, row, route);
    }
    void SetStart(int column, int row) override {
        range_.startColumn = column;
        range_.startRow = row;
    }
    bool IsZoc(int column, int row) const override { return !range_.IsOutsideZoc(column, row); }

private:
    QMRCMoveRange& range_;
};
