// Builders of master-data lines for small test files: every column empty unless set.
#pragma once
#include <string>
#include <vector>

class CsvLine {
public:
    explicit CsvLine(int columns) : columns_(columns) {}
    CsvLine& Set(int column, const std::string& text) {
        if (column >= static_cast<int>(columns_.size())) columns_.resize(column + 1);
        columns_[column] = text;
        return *this;
    }
    CsvLine& Set(int column, int value) { return Set(column, std::to_string(value)); }
    CsvLine& Cut(int columns) {
        columns_.resize(columns);
        return *this;
    }
    std::string Text() const {
        std::string text;
        for (size_t i = 0; i < columns_.size(); ++i) text += (i ? "," : "") + columns_[i];
        return text + "\r\n";
    }

private:
    std::vector<std::string> columns_;
};

// warm.dat: name, short name, range, hit damage, kind; attack values by target class.
inline CsvLine ArmamentLine(const std::string& name, const std::string& shortName, int range,
                            int hit, const std::string& kind) {
    CsvLine line(25);
    line.Set(0, name).Set(1, shortName).Set(2, range).Set(3, hit).Set(14, kind).Set(23, 1);
    return line;
}
// Column of the attack value against a target class (file order 0, 1, 2, 3, 6, 4, 5, 7, 8).
inline int AttackColumn(int targetClass) {
    static const int columns[] = {4, 5, 6, 7, 9, 10, 8, 11, 12};
    return columns[targetClass];
}

// weapon.dat: id, name, altitude, movement type, class; available, mode 0 with move 4.
inline CsvLine WeaponLine(int id, const std::string& name, const std::string& altitude,
                          const std::string& moveType, const std::string& unitClass) {
    CsvLine line(138);
    line.Set(0, id).Set(1, name).Set(2, "○").Set(3, altitude).Set(4, moveType).Set(5, unitClass);
    line.Set(7, 10).Set(72, 0).Set(73, 0).Set(94 + 5, 4);
    return line;
}
// Armament slot k (0-4): name, short name, shots; mode m's ammunition for slot k.
inline int SlotColumn(int k) { return 74 + 4 * k; }
inline int ModeColumn(int m) { return 94 + 9 * m; }
