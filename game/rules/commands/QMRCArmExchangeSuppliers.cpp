#include "game/rules/commands/QMRCArmExchangeSuppliers.h"

#include "game/rules/commands/QMRCCommandTargets.h"

std::vector<HexStackEntry> ListArmExchangeSuppliers(QMRCCombatValues& values, int country, int index, int column,
                                                    int row, int fromColumn, int fromRow) {
    std::vector<HexStackEntry> suppliers;
    if (!values.Map().planes.IsOnMap(column, row)) return suppliers;
    const HexPos from{fromColumn, fromRow}, source{column, row};
    const int distance = GetHexDistance(source, from);
    if (distance > 1) return suppliers;
    QMRCCommandTargets(values).ListSupplySources(suppliers, country, index, from, source, distance == 1);
    return suppliers;
}
