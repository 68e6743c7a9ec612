#include "editor/scenario_dialogs/QMRMECScenarioTexts.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "editor/document/EditorText.h"

#define FIELD(member) static_cast<int>(offsetof(ScenarioHeader, member)), \
                      static_cast<int>(sizeof(ScenarioHeader::member))

const ScenarioTextField kScenarioTextFields[kScenarioTextCount] = {
    {FIELD(briefingHeadline), 22, 22, "ブリーフィング 見出し文字数が長すぎます。(最大%dbyte、入力%dbyte)"},
    {FIELD(briefingSubheading), 40, 40, "ブリーフィング 小見出し文字数が長すぎます。(最大%dbyte、入力%dbyte)"},
    {FIELD(briefingBody), 4800, 4800, "ブリーフィング 本文文字数が長すぎます。(最大%dbyte、入力%dbyte)"},
    {FIELD(orderName), 40, 60, "作戦指令書 作戦名文字数が長すぎます。(最大%dbyte、入力%dbyte)"},
    {FIELD(orderBody), 4800, 4800, "作戦指令書 本文文字数が長すぎます。(最大%dbyte、入力%dbyte)"},
    {FIELD(conditions), 560, 560, "勝敗条件文字数が長すぎます。(最大%dbyte、入力%dbyte)"},
    {FIELD(participants), 900, 900, "参戦陣営文字数が長すぎます。(最大%dbyte、入力%dbyte)"},
    {FIELD(endingHeadline), 40, 60, "エンディング 見出し文字数が長すぎます。(最大%dbyte、入力%dbyte)"},
    {FIELD(endingBody), 4800, 4800, "エンディング 本文文字数が長すぎます。(最大%dbyte、入力%dbyte)"},
};
#undef FIELD

std::string ShownScenarioText(const ScenarioHeader& header, int field) {
    const ScenarioTextField& f = kScenarioTextFields[field];
    const char* text = reinterpret_cast<const char*>(&header) + f.offset;
    return SjisCopyToCrLf(std::string(text, strnlen(text, static_cast<size_t>(f.size))).c_str());
}

std::string StoredScenarioText(const std::string& shown) {
    std::string stored;
    stored.reserve(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(shown[i]);
        if (IsSjisLeadByte(c) && i + 1 < shown.size()) {
            stored += shown[i];
            stored += shown[++i];
        } else if (c == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') {
            stored += '\n';
            ++i;
        } else {
            stored += shown[i];
        }
    }
    return stored;
}

std::vector<std::string> CheckScenarioTexts(const std::string shown[kScenarioTextCount]) {
    std::vector<std::string> refusals;
    for (int i = 0; i < kScenarioTextCount; ++i) {
        const ScenarioTextField& f = kScenarioTextFields[i];
        const int length = static_cast<int>(StoredScenarioText(shown[i]).size());
        if (length <= f.checkLimit) continue;
        char text[256];
        std::snprintf(text, sizeof text, f.tooLong, f.checkLimit, length);
        refusals.push_back(text);
    }
    return refusals;
}

void StoreScenarioTexts(ScenarioHeader& header, const std::string shown[kScenarioTextCount]) {
    for (int i = 0; i < kScenarioTextCount; ++i) {
        const ScenarioTextField& f = kScenarioTextFields[i];
        char* field = reinterpret_cast<char*>(&header) + f.offset;
        std::memset(field, 0, static_cast<size_t>(f.size));
        CopySjisField(field, f.size, StoredScenarioText(shown[i]));
    }
}
