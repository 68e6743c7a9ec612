#include "gamedata/RuleRecord.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gamedata/QMRCDataFiles.h"

const char* const RuleSwitchKeys[RuleSwitchCount] = {
    "最低燃料消費", "ZOC", "ZOC攻撃武器必要", "索敵", "索敵階層化", "占領耐久度", "収納",
    "補給フェイズ", "補給軍事費消費", "相場", "隠蔽", "疲労度", "経験値",
    "生産可能建物の首都から距離", "首都隣接ヘックスでの生産", "爆撃", "ミサイルフェイズ",
    "スタック", "合流", "高速移動", "誤射", "包囲効果", "クリティカルヒット",
    "同盟国への攻撃占領", "壊滅建物の所属", "首都占領時の建物所属", "搭載可能となる建物所属",
    "搭載機数制限", "分散", "補充", "誤射による味方ダメージ", "迎撃", "陣営情報公開", "生産",
    "首都破壊", "昼夜区別", "部隊行動設定時", "初期生産", "補給線", "同盟国での生産",
    "同盟国での補充", "同盟国での修理", "同盟国での弾薬補給", "陣営フェーズランダム",
    "先制攻撃", "生産カウント", "間接地上攻撃地点目標", "補強", "修理",
    "同一陣営フェイズの連続", "生産数制限",
};

namespace {
// The value after "key=" when the line starts with it, else null.
const char* ValueAfterKey(const char* line, const char* key) {
    size_t n = std::strlen(key);
    if (std::strncmp(line, key, n) != 0 || line[n] != '=') return nullptr;
    return line + n + 1;
}
}  // namespace

void ParseRuleText(const char* data, int size, RuleSetRecord& set) {
    QMRCCsvTextFile text;
    text.SetData(data, size);
    char line[CsvLineBufferSize];
    while (!text.AtEnd()) {
        text.ReadLine(line, sizeof line);
        if (const char* v = ValueAfterKey(line, "Name")) {
            set.name = v;
        } else if (const char* v = ValueAfterKey(line, "Date")) {
            set.date = v;
        } else if (const char* v = ValueAfterKey(line, "Time")) {
            set.time = v;
        } else {
            for (int i = 0; i < RuleSwitchCount; ++i) {
                if (const char* v = ValueAfterKey(line, RuleSwitchKeys[i])) {
                    // The decimal number the value starts with (text after it is not
                    // read); a value without one reads as 0. A number that is no byte
                    // would wrap into some other setting: it leaves the switch as it was.
                    char* end = nullptr;
                    long value = std::strtol(v, &end, 10);
                    if (end == v) value = 0;
                    if (value >= 0 && value <= 255) set.rules.switches[i] = static_cast<uint8_t>(value);
                    break;
                }
            }
        }
    }
}

std::string FormatRuleText(const RuleSetRecord& set) {
    std::string text;
    char line[CsvLineBufferSize + 64];
    const struct { const char* key; const std::string* value; } strings[] = {
        {"Name", &set.name}, {"Date", &set.date}, {"Time", &set.time}};
    for (const auto& s : strings) {
        std::snprintf(line, sizeof line, "%s=%s\r\n", s.key, s.value->c_str());
        text += line;
    }
    for (int i = 0; i < RuleSwitchCount; ++i) {
        std::snprintf(line, sizeof line, "%s=%d\r\n", RuleSwitchKeys[i], set.rules.switches[i]);
        text += line;
    }
    return text;
}
