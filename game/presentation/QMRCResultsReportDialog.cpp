#include "game/presentation/QMRCResultsReportDialog.h"
#include "game/info/QMRCCountryTable.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/presentation/QMRCDataPicture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swStripButtonFamily.h"
#include "game/presentation/QMRCCrossFade.h"
#include "game/rules/history/QMRCResultQueries.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/CountryTroopCounters.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"

namespace {

const int kWidth = 640, kHeight = 520;
const COLORREF kWhite = 0x2FFFFFF;
const int kFont12 = 6, kFont14 = 4, kFont16 = 2;

struct GraphPage {
    const char* caption;
    int counter;  // field of the statistics record
};
const GraphPage kGraphs[7] = {
    {"領土数：数", 0},     {"収入：資金", 1},       {"戦力数：部隊数", 4}, {"戦力価値：価格", 5},
    {"撃破数：機数", 2},   {"損害数：機数", 3},     {"被害額：価格", 6},
};

uint32_t Counter(const TurnStatsCountry& c, int counter) {
    const int32_t values[7] = {c.buildings,  c.buildingIncome, c.enemyMembersDestroyed, c.membersLost,
                               c.troops,     c.troopValue,     c.valueLost};
    return static_cast<uint32_t>(values[counter]);
}

const char* BackgroundOf(int resultKind, int set) {
    static const char* const names[2][3] = {{"end1_bg1.bmp", "end3_bg1.bmp", "end2_bg1.bmp"},
                                            {"end1_bg2.bmp", "end3_bg2.bmp", "end2_bg2.bmp"}};
    return names[set][std::min(2, std::max(0, resultKind))];
}


const int kStaffRows = 3160, kRollWidth = 480;

}  // namespace

QMRCEvaluationInput QMRCResultsReportDialog::EvaluationInputOf(const QMRCGameState& state, const QMRCTurnState& turn,
                                                               int country) {
    QMRCEvaluationInput in;
    in.turnLimit = turn.turnLimit;
    in.currentTurn = turn.turn;
    if (country < 0 || country >= CountryCount) return in;
    const CountryRecord& c = state.GetCountry(country);
    in.fundsReceived = c.incomeTotal;
    in.fundsSpent = c.spendingTotal;
    in.membersFielded = c.membersFielded;
    in.membersAtStart = GetMembersAtStart(c);
    // Members delivered to their goals left the map alive: they count with those still on it.
    in.membersDelivered = c.removedMembers;
    in.membersOnMap = state.mapContents.troops.CountSideMembers(country);
    for (const BuildingRecord& b : state.mapContents.buildings) {
        ++in.buildings;
        const int owner = b.owner - 1;
        if (owner < 0 || owner >= CountryCount || !(c.allianceMask & (1u << owner))) ++in.buildingsNotHeld;
    }
    return in;
}

QMRCResultsReportDialog::QMRCResultsReportDialog(swCWindow* parent, QMRCGameState& state, const QMRCTurnState& turn,
                                                 const QMRCResultsMusic& music)
    : swCDialog(kResultsReportTemplate, parent, nullptr), state_(state), turn_(turn), music_(music),
      pages_(0, false, false, false) {
    QMRCResultQueries queries(state.countries, turn);
    resultKind_ = queries.GetResultKind();
    resultCountry_ = queries.GetResultCountry();
    const bool endsHere = DoesCampaignEndHere(state, turn, resultKind_);
    // A campaign that ends here lists its surviving troops, when it has any.
    if (turn.campaign && endsHere) campaignRows_ = BuildCampaignResultRows(state, turn.campaignCountry);
    pages_ = QMRCResultsPages(resultKind_, turn.campaign, endsHere, !campaignRows_.empty());
    evaluation_ = ComputeEvaluation(EvaluationInputOf(state, turn, resultCountry_), resultKind_ == 0);
}

QMRCResultsReportDialog::~QMRCResultsReportDialog() {
    if (screenDC_) {
        SelectObject(screenDC_, screenOld_);
        DeleteDC(screenDC_);
    }
}

HDC QMRCResultsReportDialog::ScreenDC() { return screenDC_; }

void QMRCResultsReportDialog::DrawPicture(const char* file, int x, int y, const RECT* part, bool keyed) {
    std::unique_ptr<swCBitmap> picture = LoadDataPicture(file);
    if (!picture) return;  // a missing picture leaves the page without it
    const SIZE size = picture->GetSize();
    const RECT whole = part ? *part : RECT{0, 0, size.cx, size.cy};
    if (keyed)
        swCDC(ScreenDC()).DrawBitmapKeyed(x, y, picture->Handle(), whole, RGB(255, 0, 255));
    else
        swCDC(ScreenDC()).DrawBitmap(x, y, picture->Handle(), whole);
}

void QMRCResultsReportDialog::WriteText(const std::string& text, RECT rect, UINT align, int fontIndex,
                                        COLORREF colour) {
    HDC dc = ScreenDC();
    HGDIOBJ old = QMRCGamePictures::Current()->SelectFont(dc, fontIndex);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), -1, &rect, align | DT_NOPREFIX | DT_SINGLELINE);
    if (old) SelectObject(dc, old);
}

int QMRCResultsReportDialog::OnInitDialog() {
    RECT frame = {0, 0, kWidth, kHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    RECT area = GetWorkArea();
    HWND owner = parent ? parent->hwnd : nullptr;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) {
        GetClientRect(owner, &area);
        MapWindowPoints(owner, nullptr, reinterpret_cast<POINT*>(&area), 2);
    }
    MoveInWorkArea(area.left + (area.right - area.left - w) / 2, area.top + (area.bottom - area.top - h) / 2, w, h,
                   FALSE, 1);

    HDC window = GetDC(hwnd);
    screen_.reset(new swCBitmap(window, kWidth, kHeight));
    screenDC_ = CreateCompatibleDC(window);
    ReleaseDC(hwnd, window);
    screenOld_ = SelectObject(screenDC_, screen_->Handle());
    PatBlt(screenDC_, 0, 0, kWidth, kHeight, BLACKNESS);

    int placed = 0;
    for (int c = 0; c < CountryCount; ++c) {
        const CountryRecord& country = state_.GetCountry(c);
        if (country.player == PlayerNone || country.inGame != 1) continue;  // out of the game, or never in it
        auto* toggle = new swCMarkButton18x14(this, c, ResultsFirstToggle + c, 71 + 18 * placed++, 480);
        toggle->alwaysPushed = true;
        selection_ |= 1u << c;
    }
    EnterPage();
    new swCEndButton88x32(this, 1, ResultsNext, 544, 480);
    ShowWindow((new swCEndButton88x32(this, 2, ResultsEnd, 544, 480))->hwnd, SW_HIDE);
    EnableWindow((new swCEndButton88x32(this, 0, ResultsBack, 440, 480))->hwnd, FALSE);
    UpdateButtons();
    if (music_.play) music_.play(resultKind_ == 0 ? 9 : 10, true);
    return 1;
}

void QMRCResultsReportDialog::UpdateButtons() {
    const bool last = pages_.ShowsEndButton();
    // 次へ and 終了 share a place; the one shown takes over the keyboard focus, since hiding
    // the focused button would hand it to 戻る and the next Space would page back.
    HWND shown = GetDlgItem(hwnd, last ? ResultsEnd : ResultsNext);
    HWND hidden = GetDlgItem(hwnd, last ? ResultsNext : ResultsEnd);
    if (shown) ShowWindow(shown, SW_SHOW);
    if (hidden) {
        if (shown && GetFocus() == hidden) SetFocus(shown);
        ShowWindow(hidden, SW_HIDE);
    }
    if (HWND back = GetDlgItem(hwnd, ResultsBack)) EnableWindow(back, pages_.Current() > 0);
    const bool graph = pages_.Current() >= 1 && pages_.Current() <= 7;
    for (int c = 0; c < CountryCount; ++c) {
        if (HWND toggle = GetDlgItem(hwnd, ResultsFirstToggle + c)) ShowWindow(toggle, graph ? SW_SHOW : SW_HIDE);
    }
}

void QMRCResultsReportDialog::StartTimer(int id, UINT ms) {
    if (timers_[id]) KillTimer(hwnd, id);
    SetTimer(hwnd, id, ms, nullptr);
    timers_[id] = true;
}

void QMRCResultsReportDialog::StopTimers() {
    evaluationStep_ = 0;  // an animation stops with its page
    for (int id = 0; id < 5; ++id) {
        if (timers_[id]) KillTimer(hwnd, id);
        timers_[id] = false;
    }
}

void QMRCResultsReportDialog::Present() {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

void QMRCResultsReportDialog::EnterPage() {
    const int page = pages_.Current();
    if (page == 0) DrawTable();
    if (page >= 1 && page <= 7) {
        DrawGraph(true);
        StartTimer(1, 50);
    }
    if (page == 8) DrawEvaluation();
    if (page == 9) StartCampaignList();
    if (page == 10) StartCredits();
}

// ---- Page 0: the results table --------------------------------------------------------------

void QMRCResultsReportDialog::DrawTable() {
    // The country table in its compact layout, drawn onto its frame, ejinei.bmp.
    // Without its frame the page draws nothing at all: the previous picture stays.
    std::unique_ptr<swCBitmap> table = LoadDataPicture("ejinei.bmp");
    if (!table || !table->Handle()) return;
    HDC dc = CreateCompatibleDC(ScreenDC());
    HGDIOBJ old = SelectObject(dc, table->Handle());
    DrawCountryTableCaptions(dc, state_, true);
    // Every country's figures are shown: the game is over.
    DrawCountryTableValues(dc, state_, resultCountry_, nullptr, false, true, turn_.buildingIncome);
    SelectObject(dc, old);
    DeleteDC(dc);
    PatBlt(ScreenDC(), 0, 0, kWidth, kHeight, BLACKNESS);
    const SIZE size = table->GetSize();
    swCDC(ScreenDC()).DrawBitmap(kTableAt.x, kTableAt.y, table->Handle(), RECT{0, 0, size.cx, size.cy});
    const MapHeaderRecord& header = state_.loadedGame.mapHeader;
    const std::string name(header.mapName, strnlen(header.mapName, sizeof header.mapName));
    WriteText("マップ名： " + name, RECT{10, 10, 381, 24}, DT_LEFT, kFont14);
    char text[64];
    std::snprintf(text, sizeof text, "終了ターン数： %d", ShownTurn(turn_.turn, turn_.turnLimit));
    WriteText(text, RECT{380, 10, 506, 24}, DT_LEFT, kFont14);
}

// ---- Pages 1-7: statistics graphs -----------------------------------------------------------

void QMRCResultsReportDialog::DrawGraph(bool fromStart) {
    const GraphPage& page = kGraphs[pages_.Current() - 1];
    const std::vector<TurnStatsRecord> records = turn_.stats.Records();
    uint32_t largest = 0;
    for (const TurnStatsRecord& r : records)
        for (int c = 0; c < CountryCount; ++c) largest = std::max(largest, Counter(r.country[c], page.counter));

    HDC dc = ScreenDC();
    PatBlt(dc, 0, 0, kWidth, kHeight, BLACKNESS);
    DrawPicture(BackgroundOf(resultKind_, 0), 0, 0, nullptr, false);
    HPEN pen = CreatePen(PS_SOLID, 1, kWhite);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    char text[32];

    // The turn axis.
    const int turnScale = ChooseTurnScale(turn_.turn);
    const QMRCTurnTicks turnTicks = TurnTicksOf(turnScale);
    MoveToEx(dc, 71, 436, nullptr);
    LineTo(dc, 570, 436);
    const int turnStep = turnTicks.step * 500 / turnScale;
    for (int n = 0; n * turnTicks.step <= turnScale; ++n) {
        const int value = n * turnTicks.step, x = 70 + n * turnStep;
        const bool labelled = value % turnTicks.labelStep == 0;
        MoveToEx(dc, x, 436, nullptr);
        LineTo(dc, x, labelled ? 440 : 438);
        if (labelled) {
            std::snprintf(text, sizeof text, "%d", value);
            WriteText(text, RECT{x - 12, 442, x + 12, 454}, DT_CENTER, kFont12);
        }
    }
    // The value axis.
    const QMRCValueScale scale = ChooseValueScale(largest);
    MoveToEx(dc, 70, 36, nullptr);
    LineTo(dc, 70, 436);
    const int valueStep = static_cast<int>(uint64_t(scale.tickStep) * 400 / scale.limit);
    for (uint32_t n = 0; n * scale.tickStep <= scale.limit; ++n) {
        const uint32_t value = n * scale.tickStep;
        const int y = 436 - static_cast<int>(n) * valueStep;
        const bool labelled = value % scale.labelStep == 0;
        MoveToEx(dc, labelled ? 66 : 68, y, nullptr);
        LineTo(dc, 70, y);
        if (labelled) {
            std::snprintf(text, sizeof text, "%u", value);
            WriteText(text, RECT{10, y - 6, 64, y + 6}, DT_RIGHT, kFont12);
        }
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    WriteText(page.caption, RECT{100, 10, 240, 24}, DT_LEFT, kFont14);

    // The lines, on a copy of the graph area: the reveal lays them over the background.
    graph_.reset(new swCBitmap(dc, 500, 400));
    HDC graphDC = CreateCompatibleDC(dc);
    HGDIOBJ oldGraph = SelectObject(graphDC, graph_->Handle());
    BitBlt(graphDC, 0, 0, 500, 400, dc, 71, 36, SRCCOPY);
    if (!records.empty()) {
        int height[CountryCount] = {};
        uint64_t sum[CountryCount] = {};
        for (int c = 0; c < CountryCount; ++c)
            height[c] = static_cast<int>(std::min<uint64_t>(400, uint64_t(Counter(records[0].country[c], page.counter)) *
                                                                     400 / scale.limit));
        int previousX = 0, n = 0;
        for (size_t r = 1; r < records.size(); ++r) {
            const int x = static_cast<int>(r * 500 / turnScale);
            ++n;
            for (int c = 0; c < CountryCount; ++c) {
                if (!(selection_ & (1u << c))) continue;
                sum[c] += Counter(records[r].country[c], page.counter);
                if (x == previousX) continue;
                const int next = static_cast<int>(std::min<uint64_t>(400, sum[c] / n * 400 / scale.limit));
                if (height[c] > 0 || next > 0) {
                    HPEN line = CreatePen(PS_SOLID, 1, GetSideColor(c + 1));
                    HGDIOBJ old = SelectObject(graphDC, line);
                    MoveToEx(graphDC, previousX, 400 - height[c], nullptr);
                    LineTo(graphDC, x, 400 - next);
                    SelectObject(graphDC, old);
                    DeleteObject(line);
                }
                height[c] = next;
                sum[c] = 0;
            }
            if (x != previousX) {
                previousX = x;
                n = 0;
            }
        }
    }
    SelectObject(graphDC, oldGraph);
    DeleteDC(graphDC);
    if (fromStart) reveal_ = 0;
    // What was revealed already shows again at once (after a country toggle).
    if (reveal_ > 0) swCDC(dc).DrawBitmap(71, 36, graph_->Handle(), RECT{0, 0, reveal_, 400});
}

void QMRCResultsReportDialog::RevealStep() {
    reveal_ = std::min(500, reveal_ + 5);
    if (graph_) swCDC(ScreenDC()).DrawBitmap(71, 36, graph_->Handle(), RECT{0, 0, reveal_, 400});
    RECT area = {71, 36, 571, 436};
    InvalidateRect(hwnd, &area, FALSE);
    UpdateWindow(hwnd);
    if (reveal_ >= 500 && timers_[1]) {
        KillTimer(hwnd, 1);
        timers_[1] = false;
    }
}

// ---- Page 8: the evaluation -----------------------------------------------------------------

void QMRCResultsReportDialog::DrawEvaluationBackground() {
    PatBlt(ScreenDC(), 0, 0, kWidth, kHeight, BLACKNESS);
    DrawPicture(BackgroundOf(resultKind_, 1), 0, 0, nullptr, false);
}

void QMRCResultsReportDialog::DrawEvaluationItem(int category, int item) {
    const QMRCEvaluation& e = evaluation_;
    const QMRCEvaluationFigures figures = EvaluationPageFigures(e);
    const int64_t shares[4] = {e.turnsShare, e.fundsShare, e.troopsShare, e.territoryShare};
    if (item < 3) {
        const int y = 126 + 100 * category + 20 * item;
        WriteText(FormatEvaluationFigure(figures.figure[category][item]), RECT{152, y, 232, y + 16}, DT_LEFT,
                  kFont16);
    } else if (item == 3 && EvaluationIconLevel(shares[category]) >= 0) {
        const int level = EvaluationIconLevel(shares[category]);
        const RECT cell = {0, 64 * level, 64, 64 * level + 64};
        DrawPicture("rank.bmp", 232, 112 + 100 * category, &cell, true);
    }
}

void QMRCResultsReportDialog::DrawEvaluationRank() {
    if (evaluation_.score < 0) return;
    const RECT title = {0, 0, 320, 64};
    DrawPicture("evaluation.bmp", 320, 136, &title, true);
    const int level = LevelOfShare(evaluation_.score);
    const RECT emblem = {0, 240 * level, 320, 240 * level + 240};
    DrawPicture("emblem.bmp", 320, 200, &emblem, true);
}

void QMRCResultsReportDialog::DrawEvaluation() {
    evaluationStep_ = 0;
    fade_.Forget();
    if (!animateEvaluation_) {
        DrawEvaluationBackground();
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 4; ++i) DrawEvaluationItem(k, i);
        DrawEvaluationRank();
        return;
    }
    // Built up from the page before: the background fades in, then each category's figures
    // and icon one by one, then the overall rank fades in.
    HDC dc = ScreenDC();
    swCBitmap previous(dc, kWidth, kHeight);
    {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, previous.Handle());
        BitBlt(memory, 0, 0, kWidth, kHeight, dc, 0, 0, SRCCOPY);
        DrawEvaluationBackground();
        fade_.Take(memory, POINT{0, 0}, dc, POINT{0, 0}, kWidth, kHeight);
        BitBlt(dc, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);  // the page before stays shown
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    evaluationStep_ = 1;
    evaluationCounter_ = 0;
    StartTimer(EvaluationTimer, 50);
}

void QMRCResultsReportDialog::EvaluationStep() {
    if (pages_.Current() != 8 || evaluationStep_ == 0) return;
    int next = evaluationStep_;
    const int counter = evaluationCounter_;
    if (evaluationStep_ == 1) {
        if (counter <= QMRCCrossFade::kLevels) {
            fade_.Draw(ScreenDC(), 0, 0, counter);
            Present();
        } else {
            next = 2;
        }
    } else if (evaluationStep_ <= 5) {
        if (counter < 10) {
            if (counter % 2 == 0) DrawEvaluationItem(evaluationStep_ - 2, counter / 2);
            Present();
        } else {
            next = evaluationStep_ + 1;
        }
    } else if (evaluationStep_ == 6) {
        const RECT area = {320, 136, 640, 440};
        const int w = area.right - area.left, h = area.bottom - area.top;
        if (evaluation_.score < 0) {
            next = 7;
        } else if (counter == 0) {
            HDC dc = ScreenDC();
            swCBitmap plain(dc, w, h);
            HDC memory = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(memory, plain.Handle());
            BitBlt(memory, 0, 0, w, h, dc, area.left, area.top, SRCCOPY);
            DrawEvaluationRank();
            fade_.Take(memory, POINT{0, 0}, dc, POINT{area.left, area.top}, w, h);
            BitBlt(dc, area.left, area.top, w, h, memory, 0, 0, SRCCOPY);  // shown as it was
            SelectObject(memory, old);
            DeleteDC(memory);
        } else if (counter <= QMRCCrossFade::kLevels + 1) {
            fade_.Draw(ScreenDC(), area.left, area.top, counter - 1);
            Present();
        } else {
            next = 7;
        }
    } else {
        // The page is whole: what it drew stays on the screen.
        evaluationStep_ = 0;
        fade_.Forget();
        KillTimer(hwnd, EvaluationTimer);
        timers_[EvaluationTimer] = false;
        return;
    }
    evaluationCounter_ = next == evaluationStep_ ? counter + 1 : 0;
    evaluationStep_ = next;
}

// ---- Page 10: the staff roll ----------------------------------------------------------------

// ---- Page 9: the campaign's surviving troops, scrolling upward in an endless loop -----------

void QMRCResultsReportDialog::StartCampaignList() {
    PatBlt(ScreenDC(), 0, 0, kWidth, kHeight, BLACKNESS);
    if (!listTitle_) listTitle_ = LoadDataPicture("end_camptitle.bmp");
    if (!listHeaders_) listHeaders_ = LoadDataPicture("end_campt.bmp");
    if (listTitle_ && listTitle_->Handle())
        swCDC(ScreenDC()).DrawBitmap(80, 16, listTitle_->Handle(), RECT{0, 0, 480, 56});
    else  // without its picture the title is written
        WriteText("作戦参加部隊", RECT{80, 16, 560, 56}, DT_CENTER | DT_VCENTER, 0, 0x2000000 | RGB(250, 214, 120));
    listFirst_ = -1;
    listCounter_ = 0;
    DrawCampaignListPage(true);
    StartTimer(3, 50);
}

void QMRCResultsReportDialog::DrawCampaignListPage(bool first) {
    const int kSurfaceWidth = 592, kPage = 400;
    if (!listSurface_) {
        HDC window = GetDC(hwnd);
        listSurface_.reset(new swCBitmap(window, kSurfaceWidth, 2 * kPage));
        ReleaseDC(hwnd, window);
    }
    HDC dc = CreateCompatibleDC(ScreenDC());
    HGDIOBJ old = SelectObject(dc, listSurface_->Handle());
    if (first) {
        PatBlt(dc, 0, 0, kSurfaceWidth, 2 * kPage, BLACKNESS);
    } else {
        BitBlt(dc, 0, 0, kSurfaceWidth, kPage, dc, 0, kPage, SRCCOPY);
        PatBlt(dc, 0, kPage, kSurfaceWidth, kPage, BLACKNESS);
    }
    listFirst_ = listFirst_ < 0 ? 0 : listFirst_ + 20;
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, 2);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x2FFFFFF);
    swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
    auto text = [&](const std::string& t, RECT r, UINT align) {
        DrawTextA(dc, t.c_str(), -1, &r, align | DT_NOPREFIX | DT_SINGLELINE);
    };
    for (int i = 0; i < 20 && listFirst_ + i < static_cast<int>(campaignRows_.size()); ++i) {
        const QMRCCampaignRow& row = campaignRows_[listFirst_ + i];
        const int y = kPage + kCampaignListRowHeight * i;
        if (row.code == kCampaignListHeaderCode) {
            // A layer's header from end_campt.bmp (150 x 43 a layer): its first and second
            // 20 rows over the list's rows 1 and 2, its last 3 rows as row 3; row 0 is a gap.
            const int part = row.index % 10, top = 43 * row.Layer();
            if (listHeaders_ && listHeaders_->Handle()) {
                if (part >= 1)
                    swCDC(dc).DrawBitmap(221, y, listHeaders_->Handle(),
                                         part == 3 ? RECT{0, top + 40, 150, top + 43}
                                                   : RECT{0, top + 20 * (part - 1), 150, top + 20 * part});
                continue;
            }
            // Without the picture: the layer's name between two rules.
            if (part == 1) text(kCampaignListLayerNames[row.Layer()], RECT{221, y + 10, 371, y + 30}, DT_CENTER);
            if (part == 1 || part == 3) PatBlt(dc, 221, y + (part == 1 ? 4 : 1), 150, 1, WHITENESS);
            continue;
        }
        const TroopRecord* troop = row.code == kCampaignListPoolCode
                                       ? reinterpret_cast<const TroopRecord*>(state_.campaignPool) + row.index
                                       : state_.GetTroop(row.code, row.index);
        if (!troop) continue;
        const WeaponRecord* weapon = state_.FindWeapon(troop->weaponId);
        if (weapon && icons && icons->Handle()) {
            const int icon = weapon->GetClassIconIndex(state_), side = turn_.campaignCountry + 1;
            swCDC(dc).DrawBitmapKeyed(0, y, icons->Handle(), RECT{icon * 16, side * 16, icon * 16 + 16, side * 16 + 16},
                                      RGB(255, 0, 255));
        }
        if (weapon) text(std::string(weapon->name, strnlen(weapon->name, sizeof weapon->name)), RECT{18, y, 274, y + 16},
                         DT_LEFT);
        text(std::string(troop->name, strnlen(troop->name, sizeof troop->name)), RECT{282, y, 538, y + 16}, DT_LEFT);
        text(std::string("Lv.") + GetExperienceMark(row.rank), RECT{546, y, 586, y + 16}, DT_LEFT);
    }
    if (oldFont) SelectObject(dc, oldFont);
    SelectObject(dc, old);
    DeleteDC(dc);
}

void QMRCResultsReportDialog::CampaignListStep() {
    if (!listSurface_) return;
    ++listCounter_;
    if (listCounter_ % 400 == 0) DrawCampaignListPage(false);
    HDC dc = CreateCompatibleDC(ScreenDC());
    HGDIOBJ old = SelectObject(dc, listSurface_->Handle());
    BitBlt(ScreenDC(), 24, 76, 592, 400, dc, 0, listCounter_ % 400 + 1, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    Present();
    if (listCounter_ >= CampaignListHeight(campaignRows_)) {
        // Round again from the first entry, right below the rows scrolled so far.
        listCounter_ = -1;
        listFirst_ = -1;
    }
}

void QMRCResultsReportDialog::StartCredits() {
    creditsStep_ = 0;
    creditsState_ = 0;
    if (!staff_) staff_ = LoadDataPicture("staff.bmp");
    if (!creditsBackground_) creditsBackground_ = LoadDataPicture("end1_bg1.bmp");
    // The page before (as it is shown) fades into the background; black where there is none.
    HDC dc = ScreenDC();
    swCBitmap background(dc, kWidth, kHeight);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, background.Handle());
    PatBlt(memory, 0, 0, kWidth, kHeight, BLACKNESS);
    if (creditsBackground_) swCDC(memory).DrawBitmap(0, 0, creditsBackground_->Handle(), RECT{0, 0, kWidth, kHeight});
    fade_.Take(dc, POINT{0, 0}, memory, POINT{0, 0}, kWidth, kHeight);
    SelectObject(memory, old);
    DeleteDC(memory);
    StartTimer(CreditsTimer, 100);
}

void QMRCResultsReportDialog::CreditsStep() {
    if (pages_.Current() != 10) return;
    HDC dc = ScreenDC();
    if (creditsState_ == 0) {
        // One step after 100 ms, fifteen more at 80 ms, then the roll at 50 ms a step.
        if (creditsStep_ == QMRCCrossFade::kLevels) {
            creditsState_ = 1;
            creditsStep_ = 0;
            fade_.Forget();
            StartTimer(CreditsTimer, 50);
            return;
        }
        fade_.Draw(dc, 0, 0, ++creditsStep_);
        Present();
        if (creditsStep_ == 1) {
            // The results music fades out under the first step, then the ending music starts.
            if (music_.fadeOut) music_.fadeOut();
            StartTimer(CreditsTimer, 80);
            if (music_.play) {
                music_.play(12, true);
                endingMusic_ = true;
            }
        }
        return;
    }
    if (creditsState_ == 2) {
        // The end mark fades in over the background's middle in 65 steps.
        if (creditsStep_ > 4 * QMRCCrossFade::kLevels) {
            creditsState_ = 3;
            fade_.Forget();
            return;
        }
        fade_.Draw(dc, 160, 200, creditsStep_ / 4);
        Present();
        ++creditsStep_;
        return;
    }
    if (creditsState_ != 1) return;
    ++creditsStep_;
    const int p = 2 * creditsStep_;
    const int rows = staff_ ? std::min<int>(kStaffRows, staff_->GetSize().cy) : 0;
    if (p > rows + kHeight) {
        // The roll has passed: the end mark's fade, from the background to the mark over it.
        creditsState_ = 2;
        creditsStep_ = 0;
        const RECT middle = {160, 200, 480, 320};
        const int w = middle.right - middle.left, h = middle.bottom - middle.top;
        swCBitmap plain(dc, w, h), marked(dc, w, h);
        HDC first = CreateCompatibleDC(dc), second = CreateCompatibleDC(dc);
        HGDIOBJ oldFirst = SelectObject(first, plain.Handle()), oldSecond = SelectObject(second, marked.Handle());
        PatBlt(first, 0, 0, w, h, BLACKNESS);
        if (creditsBackground_) swCDC(first).DrawBitmap(0, 0, creditsBackground_->Handle(), middle);
        BitBlt(second, 0, 0, w, h, first, 0, 0, SRCCOPY);
        if (std::unique_ptr<swCBitmap> mark = LoadDataPicture("end.bmp"))
            swCDC(second).DrawBitmapKeyed(0, 0, mark->Handle(), RECT{0, 0, w, h}, RGB(255, 0, 255));
        fade_.Take(first, POINT{0, 0}, second, POINT{0, 0}, w, h);
        SelectObject(first, oldFirst);
        SelectObject(second, oldSecond);
        DeleteDC(first);
        DeleteDC(second);
        return;
    }
    if (creditsBackground_)
        swCDC(dc).DrawBitmap(80, 0, creditsBackground_->Handle(), RECT{80, 0, 80 + kRollWidth, kHeight});
    else
        PatBlt(dc, 80, 0, kRollWidth, kHeight, BLACKNESS);
    if (staff_) {
        // The roll rises through the whole height of the page; the buttons, windows of their
        // own over the page, stay above it where it passes behind them.
        const QMRCRollSlice slice = StaffRollSlice(p, rows, kHeight);
        if (slice.bottom > slice.top)
            swCDC(dc).DrawBitmapKeyed(80, slice.y, staff_->Handle(), RECT{0, slice.top, kRollWidth, slice.bottom},
                                      RGB(255, 0, 255));
    }
    Present();
}

// ---- Messages -----------------------------------------------------------------------------

int QMRCResultsReportDialog::OnCommand(swCMessage&, int id, int) {
    if (id == ResultsNext || id == ResultsEnd) {
        StopTimers();
        if (!pages_.Forward()) {
            result = 1;
            EndModal();
            return 1;
        }
        EnterPage();
        UpdateButtons();
        Present();
        return 1;
    }
    if (id == ResultsBack) {
        StopTimers();
        const bool fromCredits = pages_.Current() == 10;
        // Back from the list or the credits the evaluation is shown whole; going forward
        // again from an earlier page it builds up once more.
        animateEvaluation_ = pages_.Current() != 9 && pages_.Current() != 10;
        if (pages_.Back()) {
            if (fromCredits && endingMusic_ && music_.play) {
                music_.play(resultKind_ == 0 ? 9 : 10, true);
                endingMusic_ = false;
            }
            EnterPage();
            UpdateButtons();
            Present();
        }
        return 1;
    }
    if (id >= ResultsFirstToggle && id < ResultsFirstToggle + CountryCount) {
        const int c = id - ResultsFirstToggle;
        selection_ ^= 1u << c;
        if (auto* toggle = dynamic_cast<swCBitmapButton*>(FromHandle(GetDlgItem(hwnd, id)))) {
            toggle->alwaysPushed = (selection_ >> c) & 1;
            InvalidateRect(toggle->hwnd, nullptr, FALSE);
            UpdateWindow(toggle->hwnd);
        }
        if (pages_.Current() >= 1 && pages_.Current() <= 7) {
            DrawGraph(false);
            Present();
        }
        return 1;
    }
    // Every other command, Escape's among them, is left alone: the report closes by its
    // buttons, the close box and a right click.
    return 1;
}

int QMRCResultsReportDialog::OnMessage(swCMessage& message) {
    switch (message.msg) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (screenDC_) BitBlt(dc, 0, 0, kWidth, kHeight, screenDC_, 0, 0, SRCCOPY);
        EndPaint(hwnd, &paint);
        return 1;
    }
    case WM_ERASEBKGND:
        message.result = 1;
        return 1;
    case WM_TIMER:
        if (message.wParam == 1) RevealStep();
        if (message.wParam == 2) CreditsStep();
        if (message.wParam == 3) CampaignListStep();
        if (message.wParam == EvaluationTimer) EvaluationStep();
        return 1;
    case WM_CLOSE:
    case WM_RBUTTONUP:
        result = 0;
        EndModal();
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(message.lParam));
        message.result = TRUE;
        return 1;
    case WM_DESTROY:
        StopTimers();
        if (music_.stop) music_.stop();
        return 0;
    default:
        return swCDialog::OnMessage(message);
    }
}
