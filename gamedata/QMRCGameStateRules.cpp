// Rule sets: the rule files of the rule folder and the active switches.
#include <cstdio>
#include <vector>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
void ReadRuleFile(const char* path, RuleSetRecord& set) {
    if (!FileExists(path)) return;
    try {
        swCFile file(path, swCFile::ModeRead);
        std::vector<char> bytes(file.GetSize());
        int got = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<int>(bytes.size()));
        ParseRuleText(bytes.data(), got, set);
    } catch (const swCError&) {  // an unreadable rule file counts as missing
    }
}
}  // namespace

void QMRCGameState::LoadRuleFiles() {
    for (int i = 0; i < RuleSetCount; ++i) {
        ruleSets[i] = RuleSetRecord();
        ruleSets[i].rules.preset = static_cast<uint8_t>(i);
    }
    std::string path;
    if (simpleMode) {
        MakeDataPath(path, "simple.rul", DataKindRule);
        ReadRuleFile(path.c_str(), ruleSets[0]);
        return;
    }
    for (int i = 0; i < RuleSetCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "class%d.rul", i);
        MakeDataPath(path, name, DataKindRule);
        ReadRuleFile(path.c_str(), ruleSets[i]);
    }
}

void QMRCGameState::SaveRuleFile(int set) {
    if (set < 0 || set >= RuleSetCount) return;
    const RuleSetRecord& rules = ruleSets[set];
    // The file is named by the set's preset number, whatever it is.
    char name[32];
    std::snprintf(name, sizeof name, "class%d.rul", rules.rules.preset);
    std::string path;
    MakeDataPath(path, name, DataKindRule);
    std::string text = FormatRuleText(rules);
    try {
        swCFile file(path.c_str(), swCFile::ModeCreate);
        file.Write(text.data(), static_cast<int>(text.size()));
        file.Close();
    } catch (const swCError&) {  // not reported
    }
}

void QMRCGameState::SetRuleSetStrings(int set, int source) {
    if (set < 0 || set >= RuleSetCount || source < 0 || source >= RuleSetCount) return;
    ruleSets[set] = ruleSets[source];
}

int QMRCGameState::GetRuleOption(RuleSwitchId sw) const { return activeRules.Get(sw); }
