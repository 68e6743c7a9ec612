#include "game/dialogs/QMRCMapSettingsDialog.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCGamePreviewCells.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "game/dialogs/QMRCSetupSounds.h"
#include "game/dialogs/QMRCVictoryConditionDialog.h"
#include "gamedata/LevelStars.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kClientWidth = 648;
const int kItemNotTakingPart = 0, kItemUser = 0x100, kItemComputer = 0x200;
const int kOwnProductionType = 0xFFFF;
const int kNoAlternation = 1000;

int Column0(int column) { return 8 + 158 * column; }

std::string NameOf(const CountryRecord& c) { return std::string(c.name, strnlen(c.name, sizeof c.name)); }

int ComboData(HWND dialog, int id) {
    const LRESULT index = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return -1;
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETITEMDATA, index, 0));
}

int AddItem(HWND dialog, int id, const char* text, int data) {
    const LRESULT index = SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendDlgItemMessageA(dialog, id, CB_SETITEMDATA, index, data);
    return static_cast<int>(index);
}

void SelectData(HWND dialog, int id, int data, int fallbackIndex) {
    const int count = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETITEMDATA, i, 0)) == data) {
            SendDlgItemMessageA(dialog, id, CB_SETCURSEL, i, 0);
            return;
        }
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, fallbackIndex, 0);
}

}  // namespace

int QMRCMapSettingsDialog::FieldId(MapSettingsField field, int column) {
    switch (field) {
    case MapSettingsField::TroopLimit: return FirstTroopLimit + column;
    case MapSettingsField::ProductionLimit: return FirstProductionLimit + column;
    case MapSettingsField::FundsCap: return FirstFundsCap + column;
    case MapSettingsField::Alliance: return FirstParticipation + column;
    case MapSettingsField::TurnLimit: return TurnLimit;
    case MapSettingsField::DayNightPeriod: return Period;
    default: return 0;
    }
}

QMRCMapSettingsDialog::QMRCMapSettingsDialog(swCWindow* parent, QMRCGameState& state)
    : swCDialog(kTemplate, parent), state_(state) {
    std::copy(state.countries, state.countries + CountryCount, saved_);
    std::memcpy(savedCivilian_, state.neutralSide, sizeof savedCivilian_);
    std::fill(listed_, listed_ + CountryCount, -1);
    for (int c = 0; c < CountryCount; ++c)
        if (state.GetCountry(c).player != PlayerNone) listed_[listedCount_++] = c;
    civilianTroops_ = state.mapContents.troops.CountTroops(CivilianSide);
    relations_.Load(state, listedCount_, civilianTroops_ > 0);
    state.LoadBgmList();
    if (state.IsSimpleMode()) {
        clientHeight_ = 442;
        columnHeight_ = 212;
    }
}

bool QMRCMapSettingsDialog::IsEditable(int country) const {
    // A country set to "不参戦" shows as such once its page is loaded again; cancel brings
    // it back.
    if (country < 0) return false;
    const CountryRecord& record = state_.GetCountry(country);
    return record.player != PlayerNone && record.inGame == 1;
}

int QMRCMapSettingsDialog::GetShownPage() const {
    const LRESULT page = hwnd ? SendDlgItemMessageA(hwnd, Tabs, TCM_GETCURSEL, 0, 0) : 0;
    return page > 0 ? 1 : 0;
}

int QMRCMapSettingsDialog::GetColumnCountry(int column, bool otherPage) const {
    int page = GetShownPage();
    if (otherPage) page = 1 - page;
    const int index = page * 4 + column;
    return index >= 0 && index < CountryCount ? listed_[index] : -1;
}

int QMRCMapSettingsDialog::OnInitDialog() {
    HWND d = hwnd;
    const bool simple = state_.IsSimpleMode();
    const int H = clientHeight_, T = columnHeight_;
    HWND owner = parent ? parent->hwnd : nullptr;
    PlaceDialog(d, kClientWidth, H, CentreOver(owner, d, kClientWidth, H));
    SetWindowTextA(d, "マップ設定変更");
    const MapHeaderRecord& map = state_.loadedGame.mapHeader;
    char text[256];

    AddControl(d, "BUTTON", "OK", WS_TABSTOP | BS_PUSHBUTTON, 0, OkButton, 440, H - 28, 96, 24, 14);
    AddControl(d, "BUTTON", "ｷｬﾝｾﾙ", WS_TABSTOP | BS_PUSHBUTTON, 0, CancelButton, 544, H - 28, 96, 24, 14);
    std::snprintf(text, sizeof text, "マップ名：%.*s", static_cast<int>(strnlen(map.mapName, sizeof map.mapName)),
                  map.mapName);
    AddControl(d, "STATIC", text, 0, 0, MapName, 8, 4, 300, 12);
    std::snprintf(text, sizeof text, "サイズ：%dx%d", state_.mapContents.planes.Width(),
                  state_.mapContents.planes.Height());
    AddControl(d, "STATIC", text, 0, 0, MapSize, 340, 4, 96, 12);

    BuildPreviewCells();
    thumbnail_.Create(d, Thumbnail, 8, 20);
    thumbnail_.SetMap(&previewHeader_, previewCells_.data());
    thumbnail_.SetFromGameState(true);
    new QMRCDrawRelay(this, Thumbnail, [this](const DRAWITEMSTRUCT& item) { thumbnail_.Draw(item); });
    EnableWindow(thumbnail_.Handle(), FALSE);
    thumbnail_.SetOn(true);
    thumbnail_.DrawMap();

    AddControl(d, "STATIC", "表示切替：", 0, 0, ModeLabel, 160, 20, 60, 12);
    AddControl(d, "BUTTON", "イメージ", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, ModeTerrain, 220, 20, 72, 12);
    AddControl(d, "BUTTON", "建物", BS_AUTORADIOBUTTON, 0, ModeOwners, 220, 35, 72, 12);
    SetChecked(d, ModeTerrain, true);
    std::snprintf(text, sizeof text, "  難易度：%s", GetLevelStars(std::min<int>(map.difficulty, 5)));
    AddControl(d, "STATIC", text, WS_GROUP, 0, Level, 160, 50, 120, 12);
    AddControl(d, "STATIC", " ﾀｰﾝ制限：", 0, 0, TurnLimitLabel, 160, 68, 72, 12);
    AddNumberEdit(d, TurnLimit, 224, 64, 30, 20, 3);
    WriteNumberField(d, TurnLimit, map.turnLimit);
    AddControl(d, "STATIC", "建物収入：", 0, 0, IncomeLabel, 160, 86, 60, 12);
    AddControl(d, "BUTTON", "あり", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, IncomeOn, 220, 86, 48, 12);
    AddControl(d, "BUTTON", "なし", BS_AUTORADIOBUTTON, 0, IncomeOff, 268, 86, 48, 12);
    SetChecked(d, map.buildingIncome == 1 ? IncomeOn : IncomeOff, true);

    const int period = state_.dayNightPeriod;
    AddControl(d, "BUTTON", "昼のみ", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, DayOnly, 290, 20, 60, 12);
    AddControl(d, "BUTTON", "夜のみ", BS_AUTORADIOBUTTON, 0, NightOnly, 290, 35, 60, 12);
    AddControl(d, "BUTTON", "昼夜", BS_AUTORADIOBUTTON, 0, DayAndNight, 290, 50, 40, 12);
    SetChecked(d, period == kNoAlternation ? (state_.startsAtNight ? NightOnly : DayOnly) : DayAndNight, true);
    AddControl(d, "STATIC", " 昼夜ﾀｰﾝ：", WS_GROUP, 0, PeriodLabel, 330, 50, 60, 12);
    AddNumberEdit(d, Period, 390, 47, 26, 18, 3);
    WriteNumberField(d, Period, period < kNoAlternation ? period : 1);
    AddControl(d, "STATIC", "開始時間：", 0, 0, StartLabel, 296, 65, 60, 12);
    AddControl(d, "BUTTON", "昼", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, StartDay, 356, 65, 30, 12);
    AddControl(d, "BUTTON", "夜", BS_AUTORADIOBUTTON, 0, StartNight, 386, 65, 30, 12);
    SetChecked(d, state_.startsAtNight ? StartNight : StartDay, true);

    std::string comment(map.comment, strnlen(map.comment, sizeof map.comment));
    AddControl(d, "EDIT", comment.c_str(), WS_GROUP | WS_TABSTOP | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER,
               0, Comment, 160, 102, 256, 62);
    AddControl(d, "STATIC", "建物数：", 0, 0, FacilitiesLabel, 423, 20, 48, 12);
    facilities_.Create(d, Facilities, 423, 34);
    facilities_.SetMap(&previewHeader_, previewCells_.data());
    new QMRCDrawRelay(this, Facilities, [this](const DRAWITEMSTRUCT& item) { facilities_.Draw(item); });
    EnableWindow(facilities_.Handle(), FALSE);
    facilities_.Update();

    HWND tabs = AddControl(d, "SysTabControl32", "", TCS_FOCUSNEVER | WS_CLIPSIBLINGS, 0, Tabs, 4, 166, 640, T + 28, 14);
    for (int page = 0; page < (listedCount_ > 4 ? 2 : 1); ++page) {
        std::string label;
        for (int i = page * 4; i < page * 4 + 4 && i < listedCount_; ++i) label += GetSideColorName(listed_[i])[0];
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(label.c_str());
        SendMessageA(tabs, TCM_INSERTITEMA, page, reinterpret_cast<LPARAM>(&item));
    }

    static const char* const rowLabels[8] = {"参戦", "陣営", "ﾀｲﾌﾟ", "資金", "上限", "部隊", nullptr, "思考"};
    for (int c = 0; c < 4; ++c) {
        const int x0 = Column0(c);
        AddControl(d, "BUTTON", "", BS_GROUPBOX, 0, FirstGroupBox + c, x0, 190, 150, T - 3);
        for (int row = 0; row < 8; ++row)
            if (rowLabels[row])
                AddControl(d, "STATIC", rowLabels[row], 0, 0, 1019 + 11 * c + row, x0 + 4, 207 + 20 * row, 24, 12);
        AddControl(d, "STATIC", "生産", 0, 0, 1029 + 11 * c, x0 + 78, 307, 24, 12);
        AddControl(d, "STATIC", "同盟", 0, 0, 1027 + 11 * c, x0 + 4, 368, 24, 12);
        AddControl(d, "STATIC", "協定", 0, 0, 1028 + 11 * c, x0 + 4, 406, 24, 12);
        const DWORD list = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
        AddControl(d, "COMBOBOX", "", list, WS_EX_CLIENTEDGE, FirstParticipation + c, x0 + 30, 203, 114, 96);
        HWND name = AddControl(d, "EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, FirstName + c, x0 + 30,
                               223, 114, 20);
        SendMessageA(name, EM_LIMITTEXT, 16, 0);
        AddControl(d, "COMBOBOX", "", list, WS_EX_CLIENTEDGE, FirstProductionType + c, x0 + 30, 243, 114, 128);
        AddNumberEdit(d, FirstFunds + c, x0 + 30, 263, 114, 20, 8);
        AddNumberEdit(d, FirstFundsCap + c, x0 + 30, 283, 114, 20, 8);
        AddNumberEdit(d, FirstTroopLimit + c, x0 + 30, 303, simple ? 114 : 40, 20, 3);
        AddNumberEdit(d, FirstProductionLimit + c, x0 + 104, 303, 40, 20, 3);
        AddControl(d, "BUTTON", "BGM", WS_TABSTOP | BS_PUSHBUTTON, 0, FirstMusicPreview + c, x0 + 2, 323, 28, 20);
        AddControl(d, "COMBOBOX", "", list, WS_EX_CLIENTEDGE, FirstMusic + c, x0 + 30, 323, 114, 128);
        AddControl(d, "COMBOBOX", "", list, WS_EX_CLIENTEDGE, FirstAttitude + c, x0 + 30, 343, 114, 128);
        for (int i = 0; i < CountryCount; ++i) {
            const char letter[2] = {GetSideColorName(i)[0], 0};
            AddControl(d, "BUTTON", letter, WS_TABSTOP | BS_AUTOCHECKBOX, 0, AllianceBox(c, i),
                       x0 + 30 + 29 * (i % 4), 365 + 12 * (i / 4), 29, 12);
        }
        AddControl(d, "BUTTON", "民間人", WS_TABSTOP | BS_AUTOCHECKBOX, 0, FirstCivilian + c, x0 + 30, 389, 54, 12);
        for (int i = 0; i < CountryCount; ++i) {
            const char letter[2] = {GetSideColorName(i)[0], 0};
            AddControl(d, "BUTTON", letter, WS_TABSTOP | BS_AUTOCHECKBOX, 0, PactBox(c, i), x0 + 30 + 29 * (i % 4),
                       403 + 12 * (i / 4), 29, 12);
        }
    }
    // Rule setting
    AddControl(d, "BUTTON", "ルール設定", WS_TABSTOP | BS_PUSHBUTTON, 0, RuleButton, 8, H - 28, 96, 24, 14);
    if (!simple)
        AddControl(d, "BUTTON", "勝利条件設定", WS_TABSTOP | BS_PUSHBUTTON, 0, VictoryButton, 112, H - 28, 96, 24, 14);

    UpdateDayNightControls();
    LoadAllColumns();
    SetFocus(GetDlgItem(d, Comment));
    return 0;
}

void QMRCMapSettingsDialog::BuildPreviewCells() { BuildGamePreviewCells(state_, previewHeader_, previewCells_); }

void QMRCMapSettingsDialog::ShowColumn(int column, bool shown) {
    const bool simple = state_.IsSimpleMode();
    auto show = [&](int id, bool visible) { ShowWindow(GetDlgItem(hwnd, id), visible ? SW_SHOW : SW_HIDE); };
    show(FirstGroupBox + column, shown);
    // Rows 9 and 10 ("協定", "生産") belong to the normal mode only; row 8 ("同盟") always shows.
    for (int row = 0; row < 11; ++row) show(1019 + 11 * column + row, shown && !(simple && (row == 9 || row == 10)));
    for (int first : std::initializer_list<int>{FirstParticipation, FirstName, FirstProductionType, FirstFunds, FirstFundsCap, FirstTroopLimit,
                      FirstMusic, FirstAttitude, FirstMusicPreview})
        show(first + column, shown);
    show(FirstProductionLimit + column, shown && !simple);
    show(FirstCivilian + column, shown && !simple);
    for (int i = 0; i < CountryCount; ++i) {
        show(AllianceBox(column, i), shown);
        show(PactBox(column, i), shown && !simple);
    }
}

void QMRCMapSettingsDialog::LoadColumn(int column) {
    HWND d = hwnd;
    const int country = GetColumnCountry(column);
    if (country < 0) {
        ShowColumn(column, false);
        return;
    }
    ShowColumn(column, true);
    const CountryRecord& record = state_.GetCountry(country);
    const bool editable = IsEditable(country);
    SetDlgItemTextA(d, FirstGroupBox + column, GetSideColorName(country));

    const int participation = FirstParticipation + column;
    SendDlgItemMessageA(d, participation, CB_RESETCONTENT, 0, 0);
    if (editable) {
        if (listedCount_ != 2) AddItem(d, participation, "不参戦", kItemNotTakingPart);
        AddItem(d, participation, "USER", kItemUser);
        AddItem(d, participation, "COMP", kItemComputer);
        SelectData(d, participation,
                   record.player == PlayerNone ? kItemNotTakingPart
                   : record.player == PlayerUser ? kItemUser : kItemComputer, 0);
    } else {
        AddItem(d, participation, "不参戦", kItemNotTakingPart);
        SendDlgItemMessageA(d, participation, CB_SETCURSEL, 0, 0);
    }

    const int music = FirstMusic + column;
    SendDlgItemMessageA(d, music, CB_RESETCONTENT, 0, 0);
    for (size_t i = 0; i < state_.anthemNames.size() && i < state_.anthemFiles.size() && i < 50; ++i)
        AddItem(d, music, state_.anthemNames[i].c_str(), static_cast<int>(i));
    for (size_t i = 0; i < state_.musicNames.size() && i < 200; ++i)
        AddItem(d, music, state_.musicNames[i].c_str(), 50 + static_cast<int>(i));
    SelectData(d, music, record.anthem, 0);

    std::string name = NameOf(record);
    SetDlgItemTextA(d, FirstName + column, name.c_str());

    const int types = FirstProductionType + column;
    SendDlgItemMessageA(d, types, CB_RESETCONTENT, 0, 0);
    const ProductionTypeRecord& own = state_.GetCountryProductionType(country);
    int selected = -1;
    for (int number = 0; number < FirstUserProductionType + UserProductionTypeCount; ++number) {
        const ProductionTypeRecord* type = state_.GetProductionType(number);
        if (!type || !type->name[0]) continue;
        const std::string typeName(type->name, strnlen(type->name, sizeof type->name));
        const int index = AddItem(d, types, typeName.c_str(), number);
        if (selected < 0 && number == record.productionType &&
            (number < FirstUserProductionType || std::strncmp(type->name, own.name, sizeof own.name) == 0))
            selected = index;
    }
    if (selected < 0) {
        const std::string ownName(own.name, strnlen(own.name, sizeof own.name));
        SendDlgItemMessageA(d, types, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(ownName.c_str()));
        SendDlgItemMessageA(d, types, CB_SETITEMDATA, 0, kOwnProductionType);
        selected = 0;
    }
    SendDlgItemMessageA(d, types, CB_SETCURSEL, selected, 0);

    WriteNumberField(d, FirstFunds + column, record.funds);
    WriteNumberField(d, FirstFundsCap + column, record.fundsLimit);
    WriteNumberField(d, FirstTroopLimit + column, record.troopLimit);
    WriteNumberField(d, FirstProductionLimit + column, record.productionLimit);

    const int attitude = FirstAttitude + column;
    SendDlgItemMessageA(d, attitude, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < QMRCGameState::GetAttitudeCount(); ++i) AddItem(d, attitude, QMRCGameState::GetAttitudeName(i), i);
    SendDlgItemMessageA(d, attitude, CB_SETCURSEL, record.attitude < 3 ? record.attitude : 0, 0);

    EnableItem(d, participation, editable);
    UpdateColumnEnables(column);
}

void QMRCMapSettingsDialog::LoadAllColumns() {
    for (int column = 0; column < 4; ++column) LoadColumn(column);
    UpdateRelationBoxes();
}

void QMRCMapSettingsDialog::UpdateColumnEnables(int column) {
    const int country = GetColumnCountry(column);
    if (country < 0) return;
    const bool on = relations_.takesPart[country] && state_.GetCountry(country).inGame == 1;
    for (int first : std::initializer_list<int>{FirstMusic, FirstMusicPreview, FirstName, FirstProductionType, FirstFunds, FirstFundsCap, FirstTroopLimit,
                      FirstAttitude})
        EnableItem(hwnd, first + column, on);
    EnableItem(hwnd, FirstProductionLimit + column, on && state_.GetRuleOption(RuleSwitchId::ProductionLimit) != 0);
}

void QMRCMapSettingsDialog::UpdateRelationBoxes() {
    HWND d = hwnd;
    for (int column = 0; column < 4; ++column) {
        const int s = GetColumnCountry(column);
        if (s < 0) continue;
        for (int j = 0; j < CountryCount; ++j) {
            SetChecked(d, AllianceBox(column, j), (relations_.alliance[s] >> j) & 1);
            EnableItem(d, AllianceBox(column, j), relations_.CanChangeAlliance(s, j));
            const bool pactPossible = relations_.CanHavePact(s, j);
            SetChecked(d, PactBox(column, j), pactPossible && ((relations_.pact[s] >> j) & 1));
            EnableItem(d, PactBox(column, j), pactPossible);
        }
        SetChecked(d, FirstCivilian + column, relations_.civilianTroops && ((relations_.civilian >> s) & 1));
        EnableItem(d, FirstCivilian + column, relations_.takesPart[s] && relations_.civilianTroops);
    }
}

void QMRCMapSettingsDialog::ReadBackPage(bool otherPage) {
    HWND d = hwnd;
    for (int column = 0; column < 4; ++column) {
        const int country = GetColumnCountry(column, otherPage);
        if (country < 0 || !relations_.takesPart[country]) continue;
        CountryRecord& record = state_.GetCountry(country);
        record.player = ComboData(d, FirstParticipation + column) == kItemUser ? PlayerUser : PlayerComputer;
        char name[64] = "";
        GetDlgItemTextA(d, FirstName + column, name, sizeof name);
        std::memset(record.name, 0, sizeof record.name);
        std::memcpy(record.name, name, std::min(std::strlen(name), sizeof record.name - 1));
        const int type = ComboData(d, FirstProductionType + column);
        if (type >= 0 && type != kOwnProductionType) {
            ApplyProductionType(country, type);
            record.productionType = static_cast<uint8_t>(type);
        }
        // The fields take at most 8 (funds) or 3 digits: every value fits its record field.
        record.funds = ReadNumberField(d, FirstFunds + column);
        record.startingFunds = record.funds;
        record.fundsLimit = ReadNumberField(d, FirstFundsCap + column);
        record.troopLimit = static_cast<uint16_t>(std::min(ReadNumberField(d, FirstTroopLimit + column), 0xFFFF));
        record.productionLimit =
            static_cast<uint16_t>(std::min(ReadNumberField(d, FirstProductionLimit + column), 0xFFFF));
        const int music = ComboData(d, FirstMusic + column);
        record.anthem = static_cast<uint8_t>(music > 0 ? music : 0);
        const LRESULT attitude = SendDlgItemMessageA(d, FirstAttitude + column, CB_GETCURSEL, 0, 0);
        record.attitude = static_cast<uint8_t>(attitude == CB_ERR ? 0 : attitude);
    }
    relations_.Store(state_);
}

void QMRCMapSettingsDialog::ApplyProductionType(int country, int number) {
    const ProductionTypeRecord* source = state_.GetProductionType(number);
    if (!source) return;
    ProductionTypeRecord copy = *source;
    for (int id = 5000; id < 10000; ++id) copy.Set(id, false);
    for (int id = 10000; id < 15000; ++id)
        if (copy.Has(id)) {
            const int user = state_.FindMatchingUserWeapon(id);
            if (user > 0) copy.Set(user);
            copy.Set(id, false);
        }
    state_.SetCountryProductionType(country, copy);
}

void QMRCMapSettingsDialog::UpdateDayNightControls() {
    HWND d = hwnd;
    const bool switchOn = state_.GetRuleOption(RuleSwitchId::DayNight) != 0;
    if (!switchOn) {
        SetChecked(d, DayOnly, true);
        SetChecked(d, NightOnly, false);
        SetChecked(d, DayAndNight, false);
    }
    for (int id : {DayOnly, NightOnly, DayAndNight}) EnableItem(d, id, switchOn);
    const bool alternating = IsChecked(d, DayAndNight);
    for (int id : {PeriodLabel, Period, StartLabel, StartDay, StartNight}) EnableItem(d, id, alternating);
}

void QMRCMapSettingsDialog::SelectPage(int page) {
    SendDlgItemMessageA(hwnd, Tabs, TCM_SETCURSEL, page, 0);
}

void QMRCMapSettingsDialog::ShowProblem(const MapSettingsProblem& problem) {
    ShowCaution(hwnd, problem.message.c_str());
    // The page the user entered stays; the field the message names gets the focus when it
    // is on that page.
    int column = 0;
    if (problem.country >= 0) {
        int index = 0;
        while (index < listedCount_ && listed_[index] != problem.country) ++index;
        column = index % 4;
        if (index / 4 != GetShownPage()) {
            lastProblemControl_ = 0;
            return;
        }
    }
    lastProblemControl_ = FieldId(problem.field, column);
    if (HWND field = GetDlgItem(hwnd, lastProblemControl_)) {
        SetFocus(field);
        SendMessageA(field, EM_SETSEL, 0, -1);
    }
}

void QMRCMapSettingsDialog::OnParticipationChanged(int column) {
    HWND d = hwnd;
    const int country = GetColumnCountry(column);
    if (country < 0 || state_.GetCountry(country).inGame != 1) return;
    CountryRecord& record = state_.GetCountry(country);
    record.zero114 = 0;
    const int data = ComboData(d, FirstParticipation + column);
    if (data == kItemUser || data == kItemComputer) {
        record.player = data == kItemUser ? PlayerUser : PlayerComputer;
        record.inGame = 1;
        relations_.takesPart[country] = true;
        relations_.alliance[country] |= static_cast<uint8_t>(1u << country);
    } else if (data == kItemNotTakingPart) {
        if (relations_.HasAlly(country)) {
            ShowCaution(d, "同盟を結んでいる陣営は不参戦に設定できません。");
            SelectData(d, FirstParticipation + column, record.player == PlayerUser ? kItemUser : kItemComputer, 0);
        } else {
            record.player = PlayerNone;
            relations_.takesPart[country] = false;
            relations_.pact[country] = 0;
            for (int c = 0; c < CountryCount; ++c)
                relations_.pact[c] = static_cast<uint8_t>(relations_.pact[c] & ~(1u << country));
            relations_.KeepEnemyAfterDropOut();
        }
    }
    relations_.Store(state_);
    UpdateColumnEnables(column);
    UpdateRelationBoxes();
}

void QMRCMapSettingsDialog::OnRelationBox(int id) {
    HWND d = hwnd;
    const bool checked = IsChecked(d, id);
    if (id >= FirstAlliance && id < FirstAlliance + 32) {
        const int column = (id - FirstAlliance) / 8, j = (id - FirstAlliance) % 8;
        const int s = GetColumnCountry(column);
        if (s >= 0) relations_.SetAlliance(s, j, checked);
    } else if (id >= FirstCivilian && id < FirstCivilian + 4) {
        const int s = GetColumnCountry(id - FirstCivilian);
        if (s >= 0) relations_.SetCivilian(s, checked);
    } else if (id >= FirstPact && id < FirstPact + 32) {
        const int column = (id - FirstPact) / 8, j = (id - FirstPact) % 8;
        const int s = GetColumnCountry(column);
        if (s >= 0) relations_.SetPact(s, j, checked);
    }
    relations_.Store(state_);
    UpdateRelationBoxes();
}

void QMRCMapSettingsDialog::OnTabChanged() {
    ReadBackPage(true);
    unsigned scope = 0;
    for (int column = 0; column < 4; ++column) {
        const int country = GetColumnCountry(column, true);
        if (country >= 0) scope |= 1u << country;
    }
    const MapSettingsProblem problem = CheckCountrySettings(state_, scope);
    if (problem.Refused()) {
        // Back to the page just left, as it was on screen.
        SelectPage(1 - GetShownPage());
        ShowProblem(problem);
        return;
    }
    LoadAllColumns();
}

// The conditions see the civilian alliance of the boxes; the other values of the page are
// read back only when the page is left or on OK.
void QMRCMapSettingsDialog::OpenVictoryConditions() {
    const uint8_t savedCivilian = state_.neutralSide[0];
    state_.neutralSide[0] = relations_.civilian;
    DropCivilianVictoryConditions(state_, state_.neutralSide[0]);
    VictoryConditionRecord block[CountryCount];
    GetVictoryConditions(state_, block);
    QMRCVictoryConditionDialog dialog(this, state_, block, false);
    if (dialog.ShowModal() && dialog.result == 1) SetVictoryConditions(state_, dialog.Conditions());
    state_.neutralSide[0] = savedCivilian;
}

// Rule setting: the chosen rule is in force at once, whatever the map settings' outcome.
void QMRCMapSettingsDialog::OpenRuleSetting() {
    RuleSetRecord set;
    set.rules = state_.GetActiveRules();
    const uint8_t limitBefore = set.rules.Get(RuleSwitchId::ProductionLimit);
    QMRCRuleSettingDialog dialog(this, state_, set, RuleDialogMode::Setting, state_.IsSimpleMode());
    if (!dialog.ShowModal() || dialog.result != 1) return;
    state_.GetActiveRules() = dialog.Working().rules;
    UpdateDayNightControls();
    if (state_.GetActiveRules().Get(RuleSwitchId::ProductionLimit) != limitBefore)
        for (int column = 0; column < 4; ++column) UpdateColumnEnables(column);
}

void QMRCMapSettingsDialog::Accept() {
    HWND d = hwnd;
    ReadBackPage(false);
    MapSettingsProblem problem = CheckCountrySettings(state_, 0xFF);
    if (!problem.Refused())
        problem = CheckMapFields(ReadNumberField(d, TurnLimit), IsChecked(d, DayAndNight), ReadNumberField(d, Period));
    if (problem.Refused()) {
        ShowProblem(problem);
        return;
    }
    MapHeaderRecord& map = state_.loadedGame.mapHeader;
    map.turnLimit = static_cast<uint16_t>(ReadNumberField(d, TurnLimit));
    int period = kNoAlternation, night = IsChecked(d, NightOnly) ? 1 : 0;
    if (IsChecked(d, DayAndNight)) {
        period = ReadNumberField(d, Period);
        night = IsChecked(d, StartDay) ? 0 : 1;
    }
    map.dayNightPeriodLow = static_cast<uint8_t>(period & 0xFF);
    map.dayNightPeriodHigh = static_cast<uint8_t>(period >> 8);
    map.startTime = static_cast<uint8_t>(night);
    state_.dayNightPeriod = static_cast<uint16_t>(period);
    state_.startsAtNight = static_cast<uint8_t>(night);
    map.buildingIncome = IsChecked(d, IncomeOn) ? 1 : 0;
    DropCivilianVictoryConditions(state_, state_.neutralSide[0]);
    result = 1;
    EndModal();
}

std::string QMRCMapSettingsDialog::MusicPathOfColumn(int column) const {
    const int item = static_cast<int>(SendDlgItemMessageA(hwnd, FirstMusic + column, CB_GETCURSEL, 0, 0));
    if (item < 0) return std::string();
    const int data = static_cast<int>(SendDlgItemMessageA(hwnd, FirstMusic + column, CB_GETITEMDATA, item, 0));
    std::string name;
    if (data < 50)
        state_.GetAnthemFileName(data, name);
    else if (data - 50 < static_cast<int>(state_.musicPaths.size()))
        name = state_.musicPaths[data - 50];
    if (name.empty()) return name;
    std::string path;
    QMRCGameState::MakeDataPath(path, name.c_str(), DataKindRoot);
    return path;
}

void QMRCMapSettingsDialog::PreviewMusic(int column) {
    QMRCSetupSounds* sounds = SetupSounds();
    if (!sounds) return;
    if (!musicStopped_) {
        sounds->StopBackgroundMusic();
        musicStopped_ = true;
    }
    sounds->StopPreview();
    const std::string path = MusicPathOfColumn(column);
    if (!path.empty()) sounds->PreviewMusic(path);
}

void QMRCMapSettingsDialog::Cancel() {
    // The game's music comes back only when the settings are cancelled.
    if (musicStopped_)
        if (QMRCSetupSounds* sounds = SetupSounds()) sounds->RestartBackgroundMusic();
    std::copy(saved_, saved_ + CountryCount, state_.countries);
    std::memcpy(state_.neutralSide, savedCivilian_, sizeof savedCivilian_);
    result = 0;
    EndModal();
}

int QMRCMapSettingsDialog::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    switch (m.msg) {
    case WM_DESTROY:
        if (musicStopped_)
            if (QMRCSetupSounds* sounds = SetupSounds()) sounds->StopPreview();
        return 0;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:  // on the dialog itself: a right click into a field (to paste) keeps the settings
        Cancel();
        return 1;
    default:
        return 0;
    }
}

int QMRCMapSettingsDialog::OnNotify(swCMessage&, int id, NMHDR* header) {
    if (id == Tabs && header && header->code == TCN_SELCHANGE) {
        OnTabChanged();
        return 1;
    }
    return 0;
}

int QMRCMapSettingsDialog::OnCommand(swCMessage&, int id, int code) {
    HWND d = hwnd;
    if (id >= FirstParticipation && id < FirstParticipation + 4) {
        if (code == CBN_SELCHANGE) OnParticipationChanged(id - FirstParticipation);
        return 1;
    }
    if ((id >= FirstAlliance && id < FirstAlliance + 32) || (id >= FirstCivilian && id < FirstCivilian + 4) ||
        (id >= FirstPact && id < FirstPact + 32)) {
        if (code == BN_CLICKED) OnRelationBox(id);
        return 1;
    }
    if (id >= FirstMusicPreview && id < FirstMusicPreview + 4) {
        if (code == BN_CLICKED) PreviewMusic(id - FirstMusicPreview);
        return 1;
    }
    switch (id) {
    case ModeTerrain:
    case ModeOwners:
        thumbnail_.SetMode(IsChecked(d, ModeTerrain) ? QMRCMapPreviewPanel::ModeTerrain : QMRCMapPreviewPanel::ModeOwners);
        thumbnail_.DrawMap();
        return 1;
    case DayOnly:
    case NightOnly:
    case DayAndNight:
        UpdateDayNightControls();
        return 1;
    case OkButton:
        Accept();
        return 1;
    case CancelButton:
        Cancel();
        return 1;
    case IDOK:
    case IDCANCEL:
        return 1;  // Return and Escape neither commit nor drop the settings
    case VictoryButton:
        OpenVictoryConditions();
        return 1;
    case RuleButton:  // Rule setting
        OpenRuleSetting();
        return 1;
    default:
        return 0;
    }
}

bool RunMapSettingsDialog(HWND owner, QMRCGameState& state) {
    QMRCMapSettingsDialog dialog(swCWindow::FromHandle(owner), state);
    return dialog.ShowModal() && dialog.result == 1;
}
