#include "game/dialogs/QMRCMapSettingListDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCGamePreviewCells.h"
#include "game/dialogs/QMRCMapSettingsDialog.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "game/dialogs/QMRCVictoryConditionDialog.h"
#include "gamedata/LevelStars.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kNoAlternation = 1000;  // a day-night period this long never turns

std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// The music a country plays: an anthem below 50, an entry of the bgm folder from 50 on.
std::string MusicName(const QMRCGameState& state, int music) {
    if (music < 50) return music < static_cast<int>(state.anthemNames.size()) ? state.anthemNames[music] : "";
    const size_t entry = static_cast<size_t>(music - 50);
    return entry < state.musicNames.size() ? state.musicNames[entry] : "";
}

HWND AddReadOnly(HWND d, int id, const std::string& text, DWORD align, int x, int y, int width) {
    return AddControl(d, "EDIT", text.c_str(), ES_READONLY | ES_AUTOHSCROLL | align, WS_EX_CLIENTEDGE, id, x, y,
                      width, 20);
}

}  // namespace

QMRCMapSettingListDialog::QMRCMapSettingListDialog(swCWindow* parent, QMRCGameState& state, bool withCancel,
                                                   bool withChange)
    : swCDialog(kTemplate, parent), state_(state), withCancel_(withCancel), withChange_(withChange) {
    state.LoadBgmList();
}

int QMRCMapSettingListDialog::OnInitDialog() {
    HWND d = hwnd;
    const bool simple = state_.IsSimpleMode();
    const int H = simple ? kSimpleClientHeight : kClientHeight;
    PlaceDialog(d, kClientWidth, H, CentreOver(parent ? parent->hwnd : nullptr, d, kClientWidth, H));
    SetWindowTextA(d, "マップ設定一覧");
    const MapHeaderRecord& map = state_.loadedGame.mapHeader;
    char text[256];

    std::snprintf(text, sizeof text, "マップ名：%s", Text(map.mapName, sizeof map.mapName).c_str());
    AddControl(d, "STATIC", text, 0, 0, MapName, 8, 4, 300, 12);
    std::snprintf(text, sizeof text, "サイズ：%dx%d", state_.mapContents.planes.Width(),
                  state_.mapContents.planes.Height());
    AddControl(d, "STATIC", text, 0, 0, MapSize, 340, 4, 96, 12);

    BuildGamePreviewCells(state_, previewHeader_, previewCells_);
    preview_.Create(d, Preview, 8, 20);
    preview_.SetMap(&previewHeader_, previewCells_.data());
    preview_.SetFromGameState(true);
    new QMRCDrawRelay(this, Preview, [this](const DRAWITEMSTRUCT& item) { preview_.Draw(item); });
    preview_.SetOn(true);
    preview_.DrawMap();

    AddControl(d, "STATIC", "表示切替：", 0, 0, ModeLabel, 160, 20, 60, 12);
    AddControl(d, "BUTTON", "イメージ", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, ShowPicture, 220, 20, 72, 12);
    AddControl(d, "BUTTON", "建物", BS_AUTORADIOBUTTON, 0, ShowBuildings, 220, 35, 72, 12);
    SetChecked(d, ShowPicture, true);
    std::snprintf(text, sizeof text, "  難易度：%s", GetLevelStars(std::min<int>(map.difficulty, 5)));
    AddControl(d, "STATIC", text, WS_GROUP, 0, Level, 160, 50, 120, 12);

    const int period = state_.dayNightPeriod;
    const bool turns = period != kNoAlternation;  // a longer period still turns, late
    AddControl(d, "STATIC", turns ? "昼夜" : state_.startsAtNight ? "夜のみ" : "昼のみ", 0, 0, DayNight, 296, 50, 36, 12);
    if (turns) {
        // As the settings dialogs' period edit: a period of 1000 or more reads 1.
        std::snprintf(text, sizeof text, " 昼夜ﾀｰﾝ：%d", period >= kNoAlternation ? 1 : period);
        AddControl(d, "STATIC", text, 0, 0, Period, 330, 50, 78, 12);
        std::snprintf(text, sizeof text, "開始時間：%s", state_.startsAtNight ? "夜" : "昼");
        AddControl(d, "STATIC", text, 0, 0, StartTime, 296, 65, 72, 12);
    }
    std::snprintf(text, sizeof text, " ﾀｰﾝ制限：%d", map.turnLimit);
    AddControl(d, "STATIC", text, 0, 0, TurnLimit, 160, 68, 90, 12);
    std::snprintf(text, sizeof text, "建物収入：%s", map.buildingIncome == 1 ? "あり" : "なし");
    AddControl(d, "STATIC", text, 0, 0, Income, 160, 86, 90, 12);
    const std::string comment = Text(map.comment, sizeof map.comment);
    AddControl(d, "EDIT", comment.c_str(), WS_TABSTOP | ES_MULTILINE | ES_READONLY | WS_VSCROLL, WS_EX_CLIENTEDGE,
               Comment, 160, 102, 256, 62);

    AddControl(d, "STATIC", "建物数：", 0, 0, FacilitiesLabel, 423, 20, 48, 12);
    facilities_.Create(d, Facilities, 423, 34);
    facilities_.SetMap(&previewHeader_, previewCells_.data());
    new QMRCDrawRelay(this, Facilities, [this](const DRAWITEMSTRUCT& item) { facilities_.Draw(item); });
    facilities_.Update();

    for (int country = 0; country < CountryCount; ++country) AddCountryBlock(country);

    AddControl(d, "BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, OkButton, withCancel_ ? 440 : 544, H - 28, 96,
               24, 14);
    if (withCancel_)
        AddControl(d, "BUTTON", "ｷｬﾝｾﾙ", WS_TABSTOP | BS_PUSHBUTTON, 0, CancelButton, 544, H - 28, 96, 24, 14);
    if (withChange_) {
        AddControl(d, "BUTTON", "設定変更", WS_TABSTOP | BS_PUSHBUTTON, 0, ChangeButton, 8, H - 28, 96, 24, 14);
    } else if (state_.loadedGame.gameHeader.campaign == 1) {
        // A campaign's maps come with their rules and victory conditions: they can be read.
        AddControl(d, "BUTTON", "ルール設定", WS_TABSTOP | BS_PUSHBUTTON, 0, RuleButton, 8, H - 28, 96, 24, 14);
        AddControl(d, "BUTTON", "勝利条件設定", WS_TABSTOP | BS_PUSHBUTTON, 0, VictoryButton, 112, H - 28, 96, 24, 14);
    }
    SetFocus(GetDlgItem(d, Comment));
    return 0;  // the focus is set here
}

void QMRCMapSettingListDialog::AddCountryBlock(int n) {
    HWND d = hwnd;
    const bool simple = state_.IsSimpleMode();
    const int blockHeight = simple ? 212 : 248;
    const int x = 8 + 158 * (n % 4);
    const int t = 166 + blockHeight * (n / 4);
    const int dy = t - 166;
    const CountryRecord& record = state_.GetCountry(n);
    const bool takesPart = record.player != PlayerNone && record.inGame == 1;

    AddControl(d, "BUTTON", GetSideColorName(n), BS_GROUPBOX, 0, FirstGroupBox + n, x, t, 150, blockHeight - 3);
    std::vector<int> ids;  // everything of the block but its group box, greyed when it takes no part
    auto keep = [&ids](HWND control) { ids.push_back(GetDlgCtrlID(control)); };
    static const char* const labels[8] = {"参戦", "陣営", "ﾀｲﾌﾟ", "資金", "上限", "部隊", "BGM", "思考"};
    // Labels share one id per block so that they can be greyed with the rest.
    const int labelId = 1900 + n;
    for (int k = 0; k < 8; ++k) AddControl(d, "STATIC", labels[k], 0, 0, labelId, x + 4, dy + 183 + 20 * k, 24, 12);

    const char* participation = !takesPart ? "不参戦" : record.player == PlayerUser ? "USER" : "COMP";
    keep(AddReadOnly(d, FirstParticipation + n, participation, ES_CENTER, x + 30, dy + 179, 114));
    keep(AddReadOnly(d, FirstName + n, Text(record.name, sizeof record.name), ES_CENTER, x + 30, dy + 199, 114));
    const ProductionTypeRecord& type = state_.GetCountryProductionType(n);
    keep(AddReadOnly(d, FirstProductionType + n, Text(type.name, sizeof type.name), ES_CENTER, x + 30, dy + 219, 114));
    keep(AddReadOnly(d, FirstFunds + n, std::to_string(record.funds), ES_RIGHT, x + 30, dy + 239, 114));
    keep(AddReadOnly(d, FirstFundsLimit + n, std::to_string(record.fundsLimit), ES_RIGHT, x + 30, dy + 259, 114));
    keep(AddReadOnly(d, FirstTroopLimit + n, std::to_string(record.troopLimit), ES_RIGHT, x + 30, dy + 279,
                     simple ? 114 : 40));
    if (!simple) {
        AddControl(d, "STATIC", "生産", 0, 0, labelId, x + 78, dy + 283, 24, 12);
        keep(AddReadOnly(d, FirstProductionLimit + n, std::to_string(record.productionLimit), ES_RIGHT, x + 104,
                         dy + 279, 40));
    }
    keep(AddReadOnly(d, FirstMusic + n, MusicName(state_, record.anthem), ES_CENTER, x + 30, dy + 299, 114));
    const char* attitude = record.attitude < QMRCGameState::GetAttitudeCount()
                               ? QMRCGameState::GetAttitudeName(record.attitude) : "";
    keep(AddReadOnly(d, FirstAttitude + n, attitude, ES_CENTER, x + 30, dy + 319, 114));

    AddControl(d, "STATIC", "同盟", 0, 0, labelId, x + 4, dy + 344, 24, 12);
    for (int i = 0; i < CountryCount; ++i) {
        const char letter[2] = {GetSideColorName(i)[0], 0};
        HWND box = AddControl(d, "BUTTON", letter, BS_AUTOCHECKBOX, 0, AllianceBox(n, i), x + 30 + 29 * (i % 4),
                              dy + 341 + 12 * (i / 4), 29, 12);
        SetChecked(d, AllianceBox(n, i), i == n || (record.allianceMask & (1u << i)));
        EnableWindow(box, FALSE);
    }
    if (!simple) {
        const bool civilianTroops = state_.mapContents.troops.CountTroops(CivilianSide) > 0;
        HWND civilian = AddControl(d, "BUTTON", "民間人", BS_AUTOCHECKBOX, 0, FirstCivilian + n, x + 30, dy + 365, 54, 12);
        SetChecked(d, FirstCivilian + n, civilianTroops && (state_.neutralSide[0] & (1u << n)));
        EnableWindow(civilian, FALSE);
        AddControl(d, "STATIC", "協定", 0, 0, labelId, x + 4, dy + 382, 24, 12);
        for (int j = 0; j < CountryCount; ++j) {
            const char letter[2] = {GetSideColorName(j)[0], 0};
            HWND box = AddControl(d, "BUTTON", letter, BS_AUTOCHECKBOX, 0, PactBox(n, j), x + 30 + 29 * (j % 4),
                                  dy + 379 + 12 * (j / 4), 29, 12);
            SetChecked(d, PactBox(n, j), (record.pactMask & (1u << j)) != 0);
            EnableWindow(box, FALSE);
        }
    }
    if (!takesPart) {
        for (int id : ids) EnableItem(d, id, false);
        for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (GetDlgCtrlID(child) == labelId) EnableWindow(child, FALSE);
    }
}

void QMRCMapSettingListDialog::Close(int value) {
    result = value;
    EndModal();
}

int QMRCMapSettingListDialog::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    if (m.msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return 0;
}

int QMRCMapSettingListDialog::OnCommand(swCMessage&, int id, int code) {
    switch (id) {
    case ShowPicture:
    case ShowBuildings:
        if (code != BN_CLICKED) return 0;
        preview_.SetMode(IsChecked(hwnd, ShowPicture) ? QMRCMapPreviewPanel::ModeTerrain
                                                      : QMRCMapPreviewPanel::ModeOwners);
        preview_.DrawMap();
        return 1;
    case OkButton:
        Close(1);
        return 1;
    case CancelButton:
    case IDCANCEL:  // Escape, like the close box
        Close(0);
        return 1;
    case ChangeButton:
        changeRequested_ = true;
        Close(1);
        return 1;
    case RuleButton: {
        RuleSetRecord copy;
        copy.rules = state_.GetActiveRules();
        QMRCRuleSettingDialog rules(this, state_, copy, RuleDialogMode::Confirmation, state_.IsSimpleMode());
        rules.ShowModal();
        return 1;
    }
    case VictoryButton: {
        VictoryConditionRecord block[CountryCount];
        GetVictoryConditions(state_, block);
        QMRCVictoryConditionDialog conditions(this, state_, block, true);
        conditions.ShowModal();
        return 1;
    }
    default:
        return 0;
    }
}

bool RunMapSettingListForNewMap(HWND owner, QMRCGameState& state) {
    QMRCMapSettingListDialog list(swCWindow::FromHandle(owner), state, true, true);
    if (!list.ShowModal() || list.result != 1) return false;
    if (!list.ChangeRequested()) return true;
    return RunMapSettingsDialog(owner, state);
}
