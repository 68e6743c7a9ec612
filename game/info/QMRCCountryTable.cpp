#include "game/info/QMRCCountryTable.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "framework/swBitmap.h"
#include "game/info/QMRCDetailPicture.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/supply/CountryFunds.h"
#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kFont14 = 4;  // the game's 14-pixel normal font
const int kLowerBlockCompact = 216, kLowerBlockSimple = 236, kLowerBlockNormal = 257;
const COLORREF kBlack = PALETTERGB(0, 0, 0), kWhite = PALETTERGB(255, 255, 255), kGrey = PALETTERGB(128, 128, 128);

template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

bool TakesPart(const QMRCGameState& state, int c) { return state.GetCountry(c).player != PlayerNone; }

void Line(HDC dc, const std::string& text, int left, int top, int right) {
    RECT r = {left, top, right, top + 14};
    DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
}

void RestoreCell(HDC dc, swCBitmap* background, int left, int top, int right, int bottom) {
    if (!background || !background->Handle()) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, background->Handle());
    BitBlt(dc, left, top, right - left, bottom - top, source, left, top, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

// The marks' normal look, the strip's lower band (the upper one is the pushed look), as the
// facility tables show them.
const int kMarkNormalBand = 14;

void DrawMarks(HDC dc, swCBitmap* marks, const std::vector<int>& countries, int x, int y) {
    if (!marks || !marks->Handle()) return;
    const int n = static_cast<int>(countries.size());
    int left = x + (122 - 18 * n) / 2;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, marks->Handle());
    for (int c : countries) {
        BitBlt(dc, left, y, 18, 14, source, 18 * c, kMarkNormalBand, SRCCOPY);
        left += 18;
    }
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace

QMRCCountryColumn MakeCountryColumn(QMRCGameState& state, int c, int viewer, bool hide, bool buildingIncome) {
    QMRCCountryColumn column;
    if (c < 0 || c >= CountryCount || !TakesPart(state, c)) return column;
    const CountryRecord& country = state.GetCountry(c);
    column.takesPart = true;
    column.name = std::string(country.name, strnlen(country.name, sizeof country.name));
    column.player = country.player == PlayerUser ? "ＵＳＥＲ" : "ＣＯＭＰ";
    const bool alive = country.inGame == 1;
    if (country.result > 100) {
        column.state = "敗　　北";
        column.grey = true;
    } else if (!alive) {
        column.state = "滅　　亡";
        column.grey = true;
    } else {
        column.state = country.result >= 1 && country.result <= 99 ? "勝　　利" : "健　　在";
    }
    const bool shown = !hide || state.GetRuleOption(RuleSwitchId::OpenCountryInfo) != 0 || c == viewer;
    if (shown) {
        QMRCGameStateServices services(state);
        column.funds = Format("%8d/%-8d", country.funds, country.fundsLimit);
        column.income = Format("%9d", CalcBuildingIncome(state.mapContents, services, c, buildingIncome));
        column.buildings = Format("%9d", CountBuildings(state.mapContents, c));
        // Against the limit as production checks it: waiting reinforcements count too.
        column.troops = Format("%4d/%-4d", state.mapContents.troops.CountTroops(c), country.troopLimit);
    } else {
        column.funds = Format("????????" "/%-8d", country.fundsLimit);
        column.income = "?????????";
        column.buildings = "?????????";
        column.troops = Format("????" "/%-4d", country.troopLimit);
    }
    const ProductionTypeRecord& type = state.GetCountryProductionType(c);
    column.productionType = std::string(type.name, strnlen(type.name, sizeof type.name));
    const std::vector<std::string>& anthems = state.GetAnthemNames();
    if (country.anthem < 50)
        column.anthem = country.anthem < anthems.size() ? anthems[country.anthem] : std::string();
    else if (country.anthem - 50u < state.musicNames.size())
        column.anthem = state.musicNames[country.anthem - 50];
    for (int o = 0; o < CountryCount; ++o) {
        if (o == c || !TakesPart(state, o)) continue;
        if (state.IsAllied(c, o)) column.allies.push_back(o);
        else if (state.HasPact(c, o)) column.pacts.push_back(o);
    }
    return column;
}

int CountryTableColumnX(int c) { return 107 + 124 * (c % 4); }

int CountryTableBlockY(int c, bool compact, bool simple) {
    if (c < 4) return 0;
    return compact ? kLowerBlockCompact : simple ? kLowerBlockSimple : kLowerBlockNormal;
}

void DrawCountryTableCountryTexts(HDC dc, QMRCGameState& state, int c, int x, int y) {
    const QMRCCountryColumn column = MakeCountryColumn(state, c, c, false);
    Line(dc, column.name, x, y + 27, x + 122);
    Line(dc, column.player, x, y + 49, x + 122);
    Line(dc, column.productionType, x, y + 175, x + 122);
}

void DrawCountryTableCaptions(HDC dc, QMRCGameState& state, bool compact) {
    const bool simple = state.IsSimpleMode();
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFont14);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, kBlack);
    static const char* const captions[12] = {"国      色", "陣  営  名", "参  戦  者", "状      態",
                                             "軍  資  金", "収      入", "保有建物数", "保有部隊数",
                                             "生産タイプ", "国　　　歌", "同      盟", "協      定"};
    const int lower = compact ? kLowerBlockCompact : simple ? kLowerBlockSimple : kLowerBlockNormal;
    for (int block : {0, lower}) {
        Line(dc, captions[0], 4, block + 6, 104);
        Line(dc, captions[1], 4, block + 29, 104);
        int y = 50;
        const int last = simple ? 10 : 11;
        for (int row = 2; row <= last; ++row) {
            if (compact && (row == 9 || row == 11)) continue;
            Line(dc, captions[row], 4, block + y, 104);
            y += 21;
        }
    }
    SetTextColor(dc, kWhite);
    for (int c = 0; c < CountryCount; ++c)
        if (TakesPart(state, c)) DrawCountryTableCountryTexts(dc, state, c, CountryTableColumnX(c),
                                                              CountryTableBlockY(c, compact, simple));
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (oldFont) SelectObject(dc, oldFont);
}

void DrawCountryTableValues(HDC dc, QMRCGameState& state, int viewer, swCBitmap* background, bool hide, bool compact,
                            bool buildingIncome) {
    const bool simple = state.IsSimpleMode();
    std::unique_ptr<swCBitmap> marks = LoadBitmapFolderPicture("cmark18_14.bmp");
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFont14);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = GetTextColor(dc);
    for (int c = 0; c < CountryCount; ++c) {
        if (!TakesPart(state, c)) continue;
        const QMRCCountryColumn column = MakeCountryColumn(state, c, viewer, hide, buildingIncome);
        const int x = CountryTableColumnX(c), y = CountryTableBlockY(c, compact, simple);
        SetTextColor(dc, column.grey ? kGrey : kWhite);
        auto cell = [&](int top, const std::string& text) {
            RestoreCell(dc, background, x, y + top, x + 122, y + top + 14);
            Line(dc, text, x, y + top, x + 122);
        };
        cell(70, column.state);
        RestoreCell(dc, background, x, y + 27, x + 122, y + 63);
        Line(dc, column.name, x, y + 27, x + 122);
        Line(dc, column.player, x, y + 49, x + 122);
        RestoreCell(dc, background, x, y + 175, x + 122, y + 189);
        Line(dc, column.productionType, x, y + 175, x + 122);
        cell(91, column.funds);
        cell(112, column.income);
        cell(133, column.buildings);
        cell(154, column.troops);
        if (!compact) cell(196, column.anthem);
        const int d = compact ? 0 : 21;
        RestoreCell(dc, background, x, y + 196 + d, x + 122, y + 210 + d);
        DrawMarks(dc, marks.get(), column.allies, x, y + 196 + d);
        if (!compact && !simple) {
            RestoreCell(dc, background, x, y + 238, x + 122, y + 252);
            DrawMarks(dc, marks.get(), column.pacts, x, y + 238);
        }
    }
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (oldFont) SelectObject(dc, oldFont);
}

int CountryAtAnthemCell(int x, int y, bool simple) {
    const int dx = x - 107, dy = y - 193, h = simple ? kLowerBlockSimple : kLowerBlockNormal;
    if (dx < 0 || dy < 0) return -1;
    const int column = dx / 124, block = dy / h;
    if (column >= 4 || block >= 2 || dx % 124 >= 122 || dy % h >= 19) return -1;
    return column + 4 * block;
}
