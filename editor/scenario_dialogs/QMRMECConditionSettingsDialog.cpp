#include "editor/scenario_dialogs/QMRMECConditionSettingsDialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/EditorText.h"
#include "editor/document/QMRMECDocument.h"
#include "editor/scenario_dialogs/QMRMECEditorRuleOwner.h"
#include "editor/scenario_dialogs/QMRMECScenarioSmallDialogs.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "framework/swSoundList.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "game/dialogs/QMRCVictoryConditionDialog.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
using D = QMRMECConditionSettingsDialog;
const int kWidth = 648, kHeight = 666, kSimpleHeight = 618;
const int kDayNightOff = 1000;  // a period that never changes: day only or night only
const DWORD kChild = WS_CHILD | WS_VISIBLE;
const int kTypedTextFont = 14;  // the names the author types: 12 pixels draw no underscore
const char* const kDifficulties[] = {"☆☆☆☆☆", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
const char* const kPlayers[] = {"不参戦", "USER", "COMP"};
const char* const kRowLabels[] = {"参戦", "陣営", "ﾀｲﾌﾟ", "資金", "上限", "部隊", "", "思考"};
const int kNoListedType = 0xFFFF;

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
std::string Initial(int side) { return std::string(GetSideColorName(side), 1); }

HWND AddList(HWND dialog, int id, int x, int y, int w, int h) {
    return AddControl(dialog, "COMBOBOX", "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, id, x, y, w, h);
}
int AddItem(HWND dialog, int id, const char* text, int data) {
    const int at = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    SendDlgItemMessageA(dialog, id, CB_SETITEMDATA, at, data);
    return at;
}
int Selected(HWND dialog, int id) { return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0)); }
int SelectedData(HWND dialog, int id) {
    const int at = Selected(dialog, id);
    return at < 0 ? -1 : static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETITEMDATA, at, 0));
}
void Select(HWND dialog, int id, int at) { SendDlgItemMessageA(dialog, id, CB_SETCURSEL, at, 0); }
HWND AddBox(HWND dialog, int id, const char* text, DWORD style, int x, int y, int w, int h) {
    return AddControl(dialog, "BUTTON", text, kChild | WS_TABSTOP | style, 0, id, x, y, w, h);
}
void ShowItem(HWND dialog, int id, bool shown) { ShowWindow(GetDlgItem(dialog, id), shown ? SW_SHOW : SW_HIDE); }
}  // namespace

QMRMECConditionSettingsDialog::QMRMECConditionSettingsDialog(swCWindow* owner, QMRMECDocument& doc)
    : swCDialog(kTemplate, owner), doc_(doc) {
    for (int i = 0; i < kConditionCountries; ++i) players_[i] = doc_.sides[i].player;
}

QMRMECConditionSettingsDialog::~QMRMECConditionSettingsDialog() = default;

int QMRMECConditionSettingsDialog::OnInitDialog() {
    simple_ = doc_.Master().IsSimpleMode();
    SetWindowTextA(hwnd, "マップ設定");
    const int height = simple_ ? kSimpleHeight : kHeight;
    PlaceDialog(hwnd, kWidth, height, CentreOver(parent ? parent->hwnd : nullptr, hwnd, kWidth, height));
    const int bottom = height - 28;
    AddControl(hwnd, "BUTTON", "ｷｬﾝｾﾙ", kChild | WS_TABSTOP, 0, CancelButton, 550, bottom, 90, 24, 14);
    AddTopBlock();
    for (int i = 0; i < kConditionCountries; ++i) AddCountry(i);
    EnableRelations();
    SyncCivilianBoxes();
    EnableDayNight();
    AddBox(hwnd, RulesButton, "ルール設定", 0, 8, bottom, 90, 24);
    if (!simple_) AddBox(hwnd, VictoryButton, "勝利条件設定", 0, 106, bottom, 90, 24);
    AddBox(hwnd, CommentButton, "マップコメント", 0, simple_ ? 106 : 204, bottom, 90, 24);
    AddBox(hwnd, HeadlineButton, "見出し設定", 0, simple_ ? 204 : 302, bottom, 90, 24);
    AddControl(hwnd, "BUTTON", "OK", kChild | WS_TABSTOP, 0, OkButton, 452, bottom, 90, 24, 14);
    return 1;
}

void QMRMECConditionSettingsDialog::AddTopBlock() {
    const MapHeaderRecord& map = doc_.mapHeader;
    AddControl(hwnd, "STATIC", " ﾏｯﾌﾟ名：", kChild, 0, NameLabel, 8, 12, 54, 12);
    HWND name = AddControl(hwnd, "EDIT", Field(map.mapName, sizeof map.mapName).c_str(),
                           kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, NameEdit, 66, 8, 248, 20,
                           kTypedTextFont);
    SendMessageA(name, EM_LIMITTEXT, 40, 0);
    AddControl(hwnd, "STATIC", "ﾀｰﾝ制限：", kChild, 0, TurnLabel, 8, 36, 54, 12);
    AddNumberEdit(hwnd, TurnEdit, 66, 32, 26, 20, 3);
    WriteNumberField(hwnd, TurnEdit, map.turnLimit);
    AddControl(hwnd, "STATIC", " 難易度：", kChild, 0, DifficultyLabel, 8, 60, 54, 12);
    AddList(hwnd, DifficultyList, 66, 56, 88, 256);
    for (int k = 0; k < 6; ++k) AddItem(hwnd, DifficultyList, kDifficulties[k], k);
    if (map.difficulty < 6) Select(hwnd, DifficultyList, map.difficulty);
    AddControl(hwnd, "STATIC", "建物収入：", kChild, 0, IncomeLabel, 2, 84, 60, 12);
    AddBox(hwnd, IncomeYes, "あり", BS_AUTORADIOBUTTON | WS_GROUP, 66, 84, 48, 12);
    AddBox(hwnd, IncomeNo, "なし", BS_AUTORADIOBUTTON, 120, 84, 48, 12);
    SetChecked(hwnd, map.buildingIncome == 1 ? IncomeYes : IncomeNo, true);

    const int period = map.dayNightPeriodLow | (map.dayNightPeriodHigh << 8);
    AddBox(hwnd, DayOnly, "昼のみ", BS_AUTORADIOBUTTON | WS_GROUP, 164, 32, 60, 12);
    AddBox(hwnd, NightOnly, "夜のみ", BS_AUTORADIOBUTTON, 164, 50, 60, 12);
    AddBox(hwnd, DayAndNight, "昼夜", BS_AUTORADIOBUTTON, 164, 68, 42, 12);
    SetChecked(hwnd, period == kDayNightOff ? (map.startTime == 0 ? DayOnly : NightOnly) : DayAndNight, true);
    AddControl(hwnd, "STATIC", " 昼夜ﾀｰﾝ：", kChild, 0, DayNightLabel, 206, 70, 72, 12);
    AddNumberEdit(hwnd, DayNightEdit, 267, 68, 26, 18, 3);
    WriteNumberField(hwnd, DayNightEdit, period >= 1 && period <= 999 ? period : 1);
    AddControl(hwnd, "STATIC", "開始時間：", kChild, 0, StartLabel, 206, 88, 72, 12);
    AddBox(hwnd, StartDay, "昼", BS_AUTORADIOBUTTON | WS_GROUP, 267, 88, 30, 12);
    AddBox(hwnd, StartNight, "夜", BS_AUTORADIOBUTTON, 300, 88, 30, 12);
    SetChecked(hwnd, map.startTime == 1 ? StartNight : StartDay, true);

    const CivilianRecord& civ = doc_.civilians;
    const bool shown = !simple_;
    const DWORD civStyle = shown ? kChild : WS_CHILD;
    AddControl(hwnd, "BUTTON", "民間人陣営", civStyle | BS_GROUPBOX, 0, CivilianGroup, 338, 8, 292, 74);
    AddControl(hwnd, "STATIC", "同盟", civStyle, 0, CivilianLabel, 342, 24, 24, 12);
    // The right column runs on to the evacuation targets' label, so that "MAGENTA" shows whole.
    for (int j = 0; j < kConditionCountries; ++j) {
        AddControl(hwnd, "BUTTON", GetSideColorName(j), civStyle | WS_TABSTOP | BS_AUTOCHECKBOX, 0, CivilianFirst + j,
                   j % 2 ? 422 : 368, 24 + 14 * (j / 2), j % 2 ? 64 : 54, 12);
        SetChecked(hwnd, CivilianFirst + j, (civ.allianceMask >> j) & 1);
    }
    AddControl(hwnd, "STATIC", "思考避難目標", civStyle, 0, EvacuationLabel, 488, 24, 72, 12);
    for (int k = 0; k < 2; ++k) {
        AddControl(hwnd, "BUTTON", "", civStyle | WS_TABSTOP | BS_AUTOCHECKBOX, 0, EvacuationCheckFirst + k, 488,
                   37 + 20 * k, 16, 16);
        SetChecked(hwnd, EvacuationCheckFirst + k, civ.evacuationEnabled[k] == 1);
        AddControl(hwnd, "STATIC", "目標(x,y)=", civStyle, 0, EvacuationTextFirst + k, 504, 39 + 20 * k, 60, 12);
        AddNumberEdit(hwnd, EvacuationColFirst + k, 564, 36 + 20 * k, 30, 18, 3);
        AddNumberEdit(hwnd, EvacuationRowFirst + k, 596, 36 + 20 * k, 30, 18, 3);
        WriteNumberField(hwnd, EvacuationColFirst + k, civ.evacuationCol[k]);
        WriteNumberField(hwnd, EvacuationRowFirst + k, civ.evacuationRow[k]);
        EnableItem(hwnd, EvacuationColFirst + k, civ.evacuationEnabled[k] == 1);
        EnableItem(hwnd, EvacuationRowFirst + k, civ.evacuationEnabled[k] == 1);
        ShowItem(hwnd, EvacuationColFirst + k, shown);
        ShowItem(hwnd, EvacuationRowFirst + k, shown);
    }
}

void QMRMECConditionSettingsDialog::AddCountry(int i) {
    const ScenarioCountryRecord& side = doc_.sides[i];
    const int g = simple_ ? 238 : 262;
    const int x = 8 + 158 * (i % 4), y = 108 + g * (i / 4);
    AddControl(hwnd, "BUTTON", GetSideColorName(i), kChild | BS_GROUPBOX, 0, CountryGroupFirst + i, x, y, 150, g - 8);
    for (int k = 0; k < 8; ++k) {
        if (k == 6) continue;
        AddControl(hwnd, "STATIC", kRowLabels[k], kChild, 0, 1034 + 11 * i + k, x + 4, y + 20 + 22 * k, 24, 12);
    }
    AddBox(hwnd, BgmFirst + i, "BGM", 0, x + 2, y + 148, 28, 20);
    AddList(hwnd, PlayerListFirst + i, x + 30, y + 16, 114, 96);
    for (int k = 0; k < 3; ++k) AddItem(hwnd, PlayerListFirst + i, kPlayers[k], k);
    Select(hwnd, PlayerListFirst + i, side.player == 1 || side.player == 2 ? side.player : 0);
    HWND name = AddControl(hwnd, "EDIT", Field(side.name, sizeof side.name).c_str(), kChild | WS_TABSTOP | ES_AUTOHSCROLL,
                           WS_EX_CLIENTEDGE, CountryNameFirst + i, x + 30, y + 38, 114, 20, kTypedTextFont);
    SendMessageA(name, EM_LIMITTEXT, 16, 0);
    AddList(hwnd, ProductionTypeFirst + i, x + 30, y + 60, 114, 128);
    FillProductionTypes(i);
    AddNumberEdit(hwnd, FundsFirst + i, x + 30, y + 82, 114, 20, 8);
    WriteNumberField(hwnd, FundsFirst + i, side.funds);
    AddNumberEdit(hwnd, FundsCapFirst + i, x + 30, y + 104, 114, 20, 8);
    WriteNumberField(hwnd, FundsCapFirst + i, side.fundsCap);
    AddNumberEdit(hwnd, TroopLimitFirst + i, x + 30, y + 126, simple_ ? 114 : 40, 20, 3);
    WriteNumberField(hwnd, TroopLimitFirst + i, side.troopLimit);
    AddControl(hwnd, "STATIC", "生産", simple_ ? WS_CHILD : kChild, 0, 1044 + 11 * i, x + 78, y + 130, 24, 12);
    AddNumberEdit(hwnd, ProductionLimitFirst + i, x + 104, y + 126, 40, 20, 3);
    WriteNumberField(hwnd, ProductionLimitFirst + i, side.productionLimit);
    ShowItem(hwnd, ProductionLimitFirst + i, !simple_);
    AddList(hwnd, AnthemFirst + i, x + 30, y + 148, 114, 128);
    const QMRCGameState& master = doc_.Master();
    const std::vector<std::string>& anthems = master.GetAnthemNames();
    for (size_t k = 0; k < anthems.size(); ++k) {
        std::string file;
        master.GetAnthemFileName(static_cast<int>(k), file);
        if (file.empty()) break;  // as many as both lists hold
        AddItem(hwnd, AnthemFirst + i, anthems[k].c_str(), static_cast<int>(k));
    }
    const int anthemCount = static_cast<int>(SendDlgItemMessageA(hwnd, AnthemFirst + i, CB_GETCOUNT, 0, 0));
    if (anthemCount > 0) Select(hwnd, AnthemFirst + i, side.anthem < anthemCount ? side.anthem : 0);
    AddList(hwnd, AttitudeFirst + i, x + 30, y + 170, 114, 128);
    for (int k = 0; k < QMRCGameState::GetAttitudeCount(); ++k)
        AddItem(hwnd, AttitudeFirst + i, QMRCGameState::GetAttitudeName(k), k);
    if (side.attitude < QMRCGameState::GetAttitudeCount()) Select(hwnd, AttitudeFirst + i, side.attitude);
    AddControl(hwnd, "STATIC", "同盟", kChild, 0, 1042 + 11 * i, x + 4, y + 194, 24, 12);
    for (int j = 0; j < kConditionCountries; ++j) {
        AddBox(hwnd, AllianceBox(i, j), Initial(j).c_str(), BS_AUTOCHECKBOX, x + 30 + 29 * (j % 4), y + 192 + 14 * (j / 4),
               29, 12);
        SetChecked(hwnd, AllianceBox(i, j), i == j || doc_.IsAllied(i, j));
    }
    const DWORD pactStyle = simple_ ? WS_CHILD : kChild;
    AddControl(hwnd, "STATIC", "協定", pactStyle, 0, 1043 + 11 * i, x + 4, y + 224, 24, 12);
    for (int j = 0; j < kConditionCountries; ++j) {
        AddControl(hwnd, "BUTTON", Initial(j).c_str(), pactStyle | WS_TABSTOP | BS_AUTOCHECKBOX, 0, PactBox(i, j),
                   x + 30 + 29 * (j % 4), y + 222 + 14 * (j / 4), 29, 12);
        SetChecked(hwnd, PactBox(i, j), doc_.HasPact(i, j));
    }
    EnableRow(i);
}

void QMRMECConditionSettingsDialog::FillProductionTypes(int i) {
    const int id = ProductionTypeFirst + i;
    SendDlgItemMessageA(hwnd, id, CB_RESETCONTENT, 0, 0);
    const int stored = doc_.sides[i].productionType;
    const ProductionTypeRecord& own = doc_.GetProductionTypeRecord(i);
    const std::string ownName = Field(own.name, sizeof own.name);
    QMRCGameState& master = doc_.Master();
    bool selected = false;
    for (int n = 0; n < master.GetProductionTypeCount() && n < QMRMECDocument::kUserTypeBase; ++n) {
        const ProductionTypeRecord* type = master.GetProductionType(n);
        if (!type || !type->name[0]) continue;
        const int at = AddItem(hwnd, id, Field(type->name, sizeof type->name).c_str(), n);
        if (n == stored) {
            Select(hwnd, id, at);
            selected = true;
        }
    }
    for (int n = QMRMECDocument::kUserTypeBase; n < 250; ++n) {
        const ProductionTypeRecord* type = master.GetProductionType(n);
        if (!type || !type->name[0]) continue;
        const std::string name = Field(type->name, sizeof type->name);
        const int at = AddItem(hwnd, id, name.c_str(), n);
        if (n == stored && name == ownName) {
            Select(hwnd, id, at);
            selected = true;
        }
    }
    if (!selected) {
        // The map's own type, no longer in the tables: kept as it is.
        SendDlgItemMessageA(hwnd, id, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(ownName.c_str()));
        SendDlgItemMessageA(hwnd, id, CB_SETITEMDATA, 0, kNoListedType);
        Select(hwnd, id, 0);
    }
}

AllianceRows QMRMECConditionSettingsDialog::ReadAlliances() const {
    AllianceRows rows;
    for (int i = 0; i < kConditionCountries; ++i) {
        rows.taking[i] = doc_.sides[i].player != 0;
        for (int j = 0; j < kConditionCountries; ++j)
            if (IsChecked(hwnd, AllianceBox(i, j))) rows.row[i] = static_cast<uint8_t>(rows.row[i] | (1u << j));
    }
    return rows;
}

void QMRMECConditionSettingsDialog::WriteAlliances(const AllianceRows& rows) {
    for (int i = 0; i < kConditionCountries; ++i)
        for (int j = 0; j < kConditionCountries; ++j) SetChecked(hwnd, AllianceBox(i, j), i == j || rows.Allied(i, j));
}

void QMRMECConditionSettingsDialog::EnableRow(int i) {
    const bool taking = doc_.sides[i].player != 0;
    const int ids[] = {CountryNameFirst, ProductionTypeFirst, FundsFirst, FundsCapFirst,
                       TroopLimitFirst,  AnthemFirst,         BgmFirst,   AttitudeFirst};
    for (int first : ids) EnableItem(hwnd, first + i, taking);
    EnableItem(hwnd, ProductionLimitFirst + i, taking && doc_.RuleOn(RuleSwitchId::ProductionLimit));
}

void QMRMECConditionSettingsDialog::EnableRelations() {
    const AllianceRows rows = ReadAlliances();
    for (int i = 0; i < kConditionCountries; ++i) {
        for (int j = 0; j < kConditionCountries; ++j) {
            if (i == j) SetChecked(hwnd, AllianceBox(i, j), true);
            EnableItem(hwnd, AllianceBox(i, j), AllianceBoxEnabled(rows, i, j));
            EnableItem(hwnd, PactBox(i, j), PactBoxEnabled(rows, i, j));
        }
        EnableItem(hwnd, CivilianFirst + i, rows.taking[i]);
    }
}

void QMRMECConditionSettingsDialog::SyncCivilianBoxes() {
    uint8_t civilians = 0;
    for (int j = 0; j < kConditionCountries; ++j)
        if (IsChecked(hwnd, CivilianFirst + j)) civilians = static_cast<uint8_t>(civilians | (1u << j));
    civilians = SyncCivilians(ReadAlliances(), civilians);
    for (int j = 0; j < kConditionCountries; ++j) SetChecked(hwnd, CivilianFirst + j, (civilians >> j) & 1);
}

void QMRMECConditionSettingsDialog::EnableDayNight() {
    if (!doc_.RuleOn(RuleSwitchId::DayNight)) {
        for (int id : {DayOnly, NightOnly, DayAndNight}) EnableItem(hwnd, id, false);
        SetChecked(hwnd, DayOnly, true);
        SetChecked(hwnd, NightOnly, false);
        SetChecked(hwnd, DayAndNight, false);
        for (int id : {DayNightEdit, StartDay, StartNight}) EnableItem(hwnd, id, false);
        return;
    }
    for (int id : {DayOnly, NightOnly, DayAndNight}) EnableItem(hwnd, id, true);
    const bool both = IsChecked(hwnd, DayAndNight);
    for (int id : {DayNightEdit, StartDay, StartNight}) EnableItem(hwnd, id, both);
}

void QMRMECConditionSettingsDialog::ChangePlayer(int i) {
    const int chosen = Selected(hwnd, PlayerListFirst + i);
    doc_.sides[i].player = static_cast<uint8_t>(chosen == 1 || chosen == 2 ? chosen : 0);
    if (doc_.sides[i].player == 0) {
        AllianceRows rows = ReadAlliances();
        TakeCountryOut(rows, i);
        WriteAlliances(rows);
        for (int j = 0; j < kConditionCountries; ++j) {
            SetChecked(hwnd, PactBox(i, j), false);
            SetChecked(hwnd, PactBox(j, i), false);
        }
        SetChecked(hwnd, CivilianFirst + i, false);
    }
    EnableRow(i);
    EnableRelations();
    SyncCivilianBoxes();
}

void QMRMECConditionSettingsDialog::ClickAlliance(int r, int c) {
    AllianceRows rows = ReadAlliances();
    ClickAllianceBox(rows, r, c, IsChecked(hwnd, AllianceBox(r, c)));
    WriteAlliances(rows);
    for (int i = 0; i < kConditionCountries; ++i)
        for (int j = 0; j < kConditionCountries; ++j) {
            const bool usable = PactBoxEnabled(rows, i, j);
            if (!usable) SetChecked(hwnd, PactBox(i, j), false);
            EnableItem(hwnd, PactBox(i, j), usable);
        }
    SyncCivilianBoxes();
}

void QMRMECConditionSettingsDialog::ClickCivilian(int c) {
    uint8_t civilians = 0;
    for (int j = 0; j < kConditionCountries; ++j)
        if (IsChecked(hwnd, CivilianFirst + j)) civilians = static_cast<uint8_t>(civilians | (1u << j));
    civilians = ClickCivilianBox(ReadAlliances(), civilians, c, IsChecked(hwnd, CivilianFirst + c));
    for (int j = 0; j < kConditionCountries; ++j) SetChecked(hwnd, CivilianFirst + j, (civilians >> j) & 1);
}

void QMRMECConditionSettingsDialog::PlayAnthem(int i) {
    if (!sounds_) sounds_.reset(new swCSoundList(this));  // made on first use: no sound device until asked
    sounds_->Remove(1);
    const int anthem = SelectedData(hwnd, AnthemFirst + i);
    if (anthem < 0) return;
    std::string file, path;
    doc_.Master().GetAnthemFileName(anthem, file);
    QMRCGameState::MakeDataPath(path, file.c_str(), DataKindRoot);
    try {
        sounds_->Add(path.c_str(), 1);
        sounds_->Play(1, 2);
    } catch (const swCError& error) {
        error.Show(hwnd, nullptr);
    }
}

void QMRMECConditionSettingsDialog::OpenRules() {
    RuleSetRecord set;
    set.rules = doc_.rules;
    const bool productionLimit = doc_.RuleOn(RuleSwitchId::ProductionLimit);
    const bool stacking = doc_.StackingOn();
    QMRCRuleSettingDialog dialog(this, doc_.Master(), set, RuleDialogMode::Setting, simple_);
    QMRMECEditorRuleOwner troops(doc_, hwnd);
    dialog.SetTroopOwner(&troops);
    dialog.ShowModal();
    if (dialog.result != 1) return;
    doc_.rules = dialog.Working().rules;
    // A new stacking re-seats troops and may erase some, without undo images: an older image
    // would put a troop back into a slot it no longer holds. Any other switch moves nothing.
    if (doc_.StackingOn() != stacking)
        doc_.MarkChangedWithoutUndo();
    else
        doc_.MarkChanged();
    EnableDayNight();
    if (productionLimit != doc_.RuleOn(RuleSwitchId::ProductionLimit))
        for (int i = 0; i < kConditionCountries; ++i) EnableRow(i);
}

void QMRMECConditionSettingsDialog::OpenVictoryConditions() {
    uint8_t shown = 0;
    for (int j = 0; j < kConditionCountries; ++j)
        if (IsChecked(hwnd, CivilianFirst + j)) shown = static_cast<uint8_t>(shown | (1u << j));
    const uint8_t saved = doc_.civilians.allianceMask;
    doc_.civilians.allianceMask = shown;  // for the time of the dialog: who the civilians side with
    VictoryConditionRecord block[CountryCount];
    for (int i = 0; i < CountryCount; ++i) {
        const ScenarioCountryRecord& s = doc_.sides[i];
        block[i] = {s.buildingVictory, s.troopVictory, s.transportVictory, s.transportIncludesCivilians,
                    s.victorySetting58};
    }
    QMRCVictoryConditionDialog dialog(this, doc_.Master(), block, false);
    QMRMECDocument& doc = doc_;
    dialog.SetEditorView({[&doc](int c) { return doc.TakesPart(c); },
                          [&doc](int c) { return doc.IsAllied(c, QMRMECDocument::kCivilians); }});
    dialog.ShowModal();
    if (dialog.result == 1) {
        for (int i = 0; i < CountryCount; ++i) {
            ScenarioCountryRecord& s = doc_.sides[i];
            const VictoryConditionRecord& v = dialog.Conditions()[i];
            s.buildingVictory = v.building;
            s.troopVictory = v.troop;
            s.transportVictory = v.transport;
            s.transportIncludesCivilians = v.flags;
            s.victorySetting58 = v.turnOver;
        }
        doc_.MarkChanged();
    }
    doc_.civilians.allianceMask = saved;
}

void QMRMECConditionSettingsDialog::OpenHeadline() {
    char name[64] = {};
    GetDlgItemTextA(hwnd, NameEdit, name, sizeof name);
    QMRMECHeadlineSettingsDialog dialog(this, name, doc_.mapHeader.headlineTextColour, doc_.mapHeader.headlineBackColour);
    dialog.ShowModal();
    if (dialog.result != 1) return;
    doc_.mapHeader.headlineTextColour = static_cast<uint8_t>(dialog.TextColour());
    doc_.mapHeader.headlineBackColour = static_cast<uint8_t>(dialog.BackColour());
    doc_.MarkChanged();
}

int QMRMECConditionSettingsDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    case WM_CLOSE:
        Cancel();
        return 1;
    case WM_DESTROY:
        if (sounds_) sounds_->Remove(1);
        return swCDialog::OnMessage(m);
    default:
        return swCDialog::OnMessage(m);
    }
}

int QMRMECConditionSettingsDialog::OnCommand(swCMessage& m, int id, int code) {
    if (id >= PlayerListFirst && id < PlayerListFirst + 8) {
        if (code == CBN_SELCHANGE) ChangePlayer(id - PlayerListFirst);
        return 1;
    }
    if (id >= AllianceFirst && id < PactFirst) {
        if (code == BN_CLICKED) ClickAlliance((id - AllianceFirst) / 8, (id - AllianceFirst) % 8);
        return 1;
    }
    if (id >= PactFirst && id < PactFirst + 64) {
        if (code == BN_CLICKED) {
            const int i = (id - PactFirst) / 8, j = (id - PactFirst) % 8;
            SetChecked(hwnd, PactBox(j, i), IsChecked(hwnd, id));  // pacts bind both ways
        }
        return 1;
    }
    if (id >= BgmFirst && id < BgmFirst + 8) {
        PlayAnthem(id - BgmFirst);
        return 1;
    }
    if (id >= CivilianFirst && id < CivilianFirst + 8) {
        if (code == BN_CLICKED) ClickCivilian(id - CivilianFirst);
        return 1;
    }
    switch (id) {
    case EvacuationCheckFirst:
    case EvacuationCheckFirst + 1: {
        const int k = id - EvacuationCheckFirst;
        EnableItem(hwnd, EvacuationColFirst + k, IsChecked(hwnd, id));
        EnableItem(hwnd, EvacuationRowFirst + k, IsChecked(hwnd, id));
        return 1;
    }
    case DayOnly: case NightOnly: case DayAndNight: EnableDayNight(); return 1;
    case RulesButton: OpenRules(); return 1;
    case VictoryButton: if (!simple_) OpenVictoryConditions(); return 1;
    case CommentButton: {
        QMRMECMapCommentDialog dialog(this, doc_);
        dialog.ShowModal();
        if (dialog.result == 1) doc_.MarkChanged();
        return 1;
    }
    case HeadlineButton: OpenHeadline(); return 1;
    case OkButton: ExchangeData(1); return 1;
    case CancelButton: Cancel(); return 1;
    // Return does not store a half-filled form and Escape does not drop it: only the
    // buttons and the close box end the dialog.
    case IDOK: case IDCANCEL: return 1;
    default: return swCDialog::OnCommand(m, id, code);
    }
}

void QMRMECConditionSettingsDialog::Cancel() {
    for (int i = 0; i < kConditionCountries; ++i) doc_.sides[i].player = players_[i];
    result = 0;
    EndModal();
}

int QMRMECConditionSettingsDialog::ExchangeData(int direction) {
    if (direction != 1) return 1;
    ConditionForm form;
    form.turnLimit = ReadNumberField(hwnd, TurnEdit);
    int last = 0;
    for (int s = 0; s < QMRMECDocument::kSides; ++s)
        if (doc_.GetLastReinforcementTurn(s) > last) last = doc_.GetLastReinforcementTurn(s);
    form.lastReinforcementTurn = last;
    form.productionLimitRule = doc_.RuleOn(RuleSwitchId::ProductionLimit);
    for (int i = 0; i < kConditionCountries; ++i) {
        form.taking[i] = doc_.sides[i].player != 0;
        form.troopLimit[i] = ReadNumberField(hwnd, TroopLimitFirst + i);
        form.productionLimit[i] = ReadNumberField(hwnd, ProductionLimitFirst + i);
        form.funds[i] = ReadNumberField(hwnd, FundsFirst + i);
        form.fundsCap[i] = ReadNumberField(hwnd, FundsCapFirst + i);
    }
    form.dayNightPeriod = ReadNumberField(hwnd, DayNightEdit);
    for (int k = 0; k < 2; ++k) {
        form.evacuationCol[k] = ReadNumberField(hwnd, EvacuationColFirst + k);
        form.evacuationRow[k] = ReadNumberField(hwnd, EvacuationRowFirst + k);
    }
    form.mapWidth = doc_.Width();
    form.mapHeight = doc_.Height();
    const std::vector<std::string> cautions = CheckConditionForm(form);
    for (const std::string& text : cautions) ShowCaution(hwnd, text.c_str());
    if (!cautions.empty()) return 0;

    MapHeaderRecord& map = doc_.mapHeader;
    char text[64] = {};
    GetDlgItemTextA(hwnd, NameEdit, text, sizeof text);
    std::memset(map.mapName, 0, sizeof map.mapName);
    CopySjisField(map.mapName, 41, text);
    const int difficulty = Selected(hwnd, DifficultyList);
    map.difficulty = static_cast<uint8_t>(difficulty < 0 ? 0 : difficulty);
    map.turnLimit = static_cast<uint16_t>(form.turnLimit);
    map.buildingIncome = IsChecked(hwnd, IncomeYes) ? 1 : 0;
    int period = kDayNightOff, start = 0;
    if (IsChecked(hwnd, NightOnly)) {
        start = 1;
    } else if (IsChecked(hwnd, DayAndNight)) {
        period = form.dayNightPeriod;
        start = IsChecked(hwnd, StartDay) ? 0 : 1;
    }
    map.dayNightPeriodLow = static_cast<uint8_t>(period & 0xFF);
    map.dayNightPeriodHigh = static_cast<uint8_t>(period >> 8);
    map.startTime = static_cast<uint8_t>(start);

    CivilianRecord& civ = doc_.civilians;
    civ.allianceMask = 0;
    for (int j = 0; j < kConditionCountries; ++j)
        if (IsChecked(hwnd, CivilianFirst + j)) civ.allianceMask = static_cast<uint8_t>(civ.allianceMask | (1u << j));
    for (int k = 0; k < 2; ++k) {
        civ.evacuationEnabled[k] = IsChecked(hwnd, EvacuationCheckFirst + k) ? 1 : 0;
        civ.evacuationCol[k] = static_cast<uint8_t>(form.evacuationCol[k]);
        civ.evacuationRow[k] = static_cast<uint8_t>(form.evacuationRow[k]);
    }
    for (int i = 0; i < kConditionCountries; ++i) {
        ScenarioCountryRecord& side = doc_.sides[i];
        GetDlgItemTextA(hwnd, CountryNameFirst + i, text, sizeof text);
        std::memset(side.name, 0, sizeof side.name);
        CopySjisField(side.name, 41, text);
        const int type = SelectedData(hwnd, ProductionTypeFirst + i);
        if (type >= 0 && type != kNoListedType && type != side.productionType) {
            doc_.productionTypeChanged[i] = 1;
            side.productionType = static_cast<uint8_t>(type);
            if (const ProductionTypeRecord* record = doc_.Master().GetProductionType(type))
                doc_.SetProductionTypeRecord(i, *record);
        }
        side.funds = form.funds[i];
        side.fundsCap = form.fundsCap[i];
        side.troopLimit = static_cast<uint16_t>(form.troopLimit[i]);
        side.productionLimit = static_cast<uint16_t>(form.productionLimit[i]);
        const int anthem = Selected(hwnd, AnthemFirst + i);
        side.anthem = static_cast<uint8_t>(anthem < 0 ? 0 : anthem);
        const int attitude = Selected(hwnd, AttitudeFirst + i);
        side.attitude = static_cast<uint8_t>(attitude < 0 ? 0 : attitude);
        const bool taking = side.player != 0;
        side.allianceMask = 0;
        side.pactMask = 0;
        for (int j = 0; j < kConditionCountries; ++j) {
            if (taking && IsChecked(hwnd, AllianceBox(i, j)))
                side.allianceMask = static_cast<uint8_t>(side.allianceMask | (1u << j));
            if (taking && IsChecked(hwnd, PactBox(i, j))) side.pactMask = static_cast<uint8_t>(side.pactMask | (1u << j));
        }
    }
    doc_.MarkChanged();
    result = 1;
    EndModal();
    return 1;
}

bool RunConditionSettingsDialog(swCWindow* owner, QMRMECDocument& doc) {
    QMRMECConditionSettingsDialog dialog(owner, doc);
    dialog.ShowModal();
    return dialog.result == 1;
}
