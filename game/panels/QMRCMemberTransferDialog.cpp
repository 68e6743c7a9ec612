#include "game/panels/QMRCMemberTransferDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "framework/swStripButtonFamily.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/RuleSwitchId.h"
#include "gamedata/TroopExperience.h"

namespace {

const int kTextFont = 6;  // the 12-pixel normal font
const char* const kPlacement = "Merge";

std::unique_ptr<swCBitmap> LoadPicture(const char* name, bool report, HWND owner) {
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
    std::unique_ptr<swCBitmap> picture(new swCBitmap);
    try {
        picture->LoadFile(path.c_str(), 0);
    } catch (const swCError& error) {
        if (report) error.Show(owner, nullptr);
        return nullptr;
    }
    return picture;
}

std::string Text(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Draws on a bitmap through a memory DC for the life of the object.
class Canvas {
public:
    explicit Canvas(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)), old_(SelectObject(dc_, bitmap)) {}
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};

void Blit(HDC target, int x, int y, HBITMAP source, const RECT& from, bool keyed = false) {
    if (!source) return;
    Canvas canvas(source);
    const int w = from.right - from.left, h = from.bottom - from.top;
    if (keyed)  // magenta is the icon cells' see-through key
        GdiTransparentBlt(target, x, y, w, h, canvas.dc(), from.left, from.top, w, h, RGB(255, 0, 255));
    else
        BitBlt(target, x, y, w, h, canvas.dc(), from.left, from.top, SRCCOPY);
}

}  // namespace

QMRCMemberTransferDialog::QMRCMemberTransferDialog(swCWindow* parent, QMRCGameState& state, int side,
                                                   const char* title, std::unique_ptr<QMRCMemberTransferPlan> plan)
    : swCDialog(kTemplate, parent), state_(state), side_(side), title_(title), plan_(std::move(plan)) {}

QMRCMemberTransferDialog::~QMRCMemberTransferDialog() = default;

QMRCMergeDialog::QMRCMergeDialog(swCWindow* parent, QMRCGameState& state, int side, std::unique_ptr<QMRCMergePlan> plan)
    : QMRCMemberTransferDialog(parent, state, side, "合流", std::move(plan)) {}

QMRCSplitDialog::QMRCSplitDialog(swCWindow* parent, QMRCGameState& state, int side, std::unique_ptr<QMRCSplitPlan> plan)
    : QMRCMemberTransferDialog(parent, state, side, "分散", std::move(plan)) {}

void QMRCMemberTransferDialog::LoadFace() {
    picture_ = LoadPicture("merge.bmp", true, hwnd);
    clean_ = LoadPicture("merge.bmp", false, hwnd);
    HDC screen = GetDC(nullptr);
    // Without the picture the face is plain, but the dialog still works.
    if (!picture_) picture_.reset(new swCBitmap(screen, kClientWidth, kClientHeight));
    if (!clean_) clean_.reset(new swCBitmap(screen, kClientWidth, kClientHeight));
    ReleaseDC(nullptr, screen);
    icons_ = LoadPicture("category.bmp", false, hwnd);
    marks_ = LoadPicture("info_btn.bmp", false, hwnd);
}

int QMRCMemberTransferDialog::OnInitDialog() {
    SetWindowTextA(hwnd, title_);
    LoadFace();
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    int x = 0, y = 0;
    if (parent && parent->hwnd) {
        RECT client;
        GetClientRect(parent->hwnd, &client);
        POINT centre = {client.right / 2, client.bottom / 2};
        ClientToScreen(parent->hwnd, &centre);
        x = centre.x - width / 2, y = centre.y - height / 2;
    }
    DrawFace();
    new swCMergeButton(this, 2, kOk, 244, 96);
    new swCMergeButton(this, 3, kCancel, 342, 96);
    new swCMergeButton(this, 0, kToLeft, 170, 70);
    new swCMergeButton(this, 1, kToRight, 244, 70);
    UpdateButtons();
    MoveInWorkArea(x, y, width, height, TRUE, 1);
    RestorePlacement(kPlacement, false, false);
    SetTimer(hwnd, 1, 100, nullptr);
    return 1;
}

void QMRCMemberTransferDialog::UpdateButtons() {
    EnableWindow(GetDlgItem(hwnd, kOk), plan_->CanConfirm());
    EnableWindow(GetDlgItem(hwnd, kToLeft), plan_->CanMoveToLeft());
    EnableWindow(GetDlgItem(hwnd, kToRight), plan_->CanMoveToRight());
}

void QMRCMemberTransferDialog::Restore(const RECT& area) {
    Canvas target(picture_->Handle());
    Blit(target.dc(), area.left, area.top, clean_->Handle(), area);
}

void QMRCMemberTransferDialog::DrawFace() {
    {
        Canvas canvas(picture_->Handle());
        HDC dc = canvas.dc();
        const TroopRecord& left = plan_->Left();
        const TroopRecord& right = plan_->Right();
        QMRCGamePictures::Current()->DrawUnitIcon(dc, 8, 8, side_, left.weaponId, true);
        QMRCGamePictures::Current()->DrawUnitIcon(dc, 398, 8, side_, right.weaponId, true);
        HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kTextFont);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, 0x02FFFFFF);
        const WeaponRecord* weapon = state_.GetWeapon(left.weaponId);
        const std::string weaponName = weapon ? Text(weapon->name, sizeof weapon->name) : std::string();
        const std::string leftName = Text(left.name, sizeof left.name), rightName = Text(right.name, sizeof right.name);
        RECT place = {8, 42, 200, 54};
        DrawTextA(dc, leftName.c_str(), -1, &place, DT_SINGLELINE | DT_NOPREFIX);
        place = RECT{238, 42, 430, 54};
        DrawTextA(dc, rightName.c_str(), -1, &place, DT_SINGLELINE | DT_NOPREFIX);
        place = RECT{8, 56, 200, 68};
        DrawTextA(dc, weaponName.c_str(), -1, &place, DT_SINGLELINE | DT_NOPREFIX);
        place = RECT{238, 56, 430, 68};
        DrawTextA(dc, weaponName.c_str(), -1, &place, DT_SINGLELINE | DT_NOPREFIX);
        if (oldFont) SelectObject(dc, oldFont);
    }
    DrawMembers();
    DrawStatus();
}

void QMRCMemberTransferDialog::DrawMembers() {
    const RECT leftRow = {8, 72, 168, 88}, rightRow = {270, 72, 430, 88};
    Restore(leftRow);
    Restore(rightRow);
    const WeaponRecord* weapon = state_.GetWeapon(plan_->Left().weaponId);
    if (icons_ && weapon) {
        const RECT cell = {16 * weapon->GetClassIconIndex(state_), 16 * (side_ + 1), 16 * weapon->GetClassIconIndex(state_) + 16,
                           16 * (side_ + 1) + 16};
        Canvas canvas(picture_->Handle());
        const int leftCount = plan_->Left().CountMembers(), rightCount = plan_->Right().CountMembers();
        for (int i = 0; i < leftCount; ++i) Blit(canvas.dc(), 8 + 16 * i, 72, icons_->Handle(), cell, true);
        for (int i = 0; i < rightCount; ++i) Blit(canvas.dc(), 430 - 16 * (i + 1), 72, icons_->Handle(), cell, true);
    }
    if (hwnd) {
        InvalidateRect(hwnd, &leftRow, FALSE);
        InvalidateRect(hwnd, &rightRow, FALSE);
    }
}

void QMRCMemberTransferDialog::DrawStatus() {
    const RECT area = {72, 8, 390, 39};
    Restore(area);
    {
        Canvas canvas(picture_->Handle());
        HDC dc = canvas.dc();
        HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kTextFont);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, 0x02FFFFFF);
        HBRUSH brush = CreateSolidBrush(GetSideColor(side_ + 1));
        const TroopRecord* troops[2] = {&plan_->Left(), &plan_->Right()};
        const int xs[2] = {72, 286};
        for (int t = 0; t < 2; ++t) {
            const TroopRecord& troop = *troops[t];
            const int x = xs[t];
            const int rank = GetExperienceRank(troop.experience);
            if (marks_) Blit(dc, x, 6, marks_->Handle(), RECT{(20 - rank) * 16, 54, (21 - rank) * 16, 70}, true);
            const int percent = GetExperiencePercent(troop.experience);
            int i = 0;
            for (; i < percent / 10; ++i) {
                RECT block = {x + 25 + 8 * i, 10, x + 31 + 8 * i, 20};
                FillRect(dc, &block, brush);
            }
            if (i < 10 && percent % 10) {
                RECT block = {x + 25 + 8 * i, 10, x + 25 + 8 * i + (percent % 10) * 6 / 10, 20};
                FillRect(dc, &block, brush);
            }
            char number[16];
            std::snprintf(number, sizeof number, "%3d", troop.fuel);
            RECT place = {x, 27, x + 22, 39};
            DrawTextA(dc, number, -1, &place, DT_SINGLELINE | DT_CENTER);
            std::snprintf(number, sizeof number, "%3d", troop.fatigue);
            place = RECT{x + 57, 27, x + 79, 39};
            DrawTextA(dc, number, -1, &place, DT_SINGLELINE | DT_CENTER);
        }
        DeleteObject(brush);
        if (oldFont) SelectObject(dc, oldFont);
    }
    if (hwnd) InvalidateRect(hwnd, &area, FALSE);
}

int QMRCMemberTransferDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_DESTROY:
            KillTimer(hwnd, 1);
            SavePlacement(kPlacement);
            return 0;
        case WM_TIMER:
            if (m.wParam == 1 && !state_.gameRunning) {
                result = 0;  // the game stopped under the dialog
                EndModal();
            }
            return 1;
        case WM_CLOSE:
        case WM_RBUTTONDOWN:
            result = 0;
            EndModal();
            return 1;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            Blit(dc, 0, 0, picture_ ? picture_->Handle() : nullptr, RECT{0, 0, kClientWidth, kClientHeight});
            EndPaint(hwnd, &paint);
            return 1;
        }
        case WM_ERASEBKGND: {
            RECT area;
            if (!picture_ || !GetUpdateRect(hwnd, &area, FALSE)) return 0;
            Blit(reinterpret_cast<HDC>(m.wParam), area.left, area.top, picture_->Handle(), area);
            InvalidateRect(hwnd, &area, FALSE);
            m.result = 1;
            return 1;
        }
        default:
            return 0;
    }
}

int QMRCMemberTransferDialog::OnCommand(swCMessage&, int id, int code) {
    if (code != BN_CLICKED) return 1;
    switch (id) {
        case kOk:
            if (!plan_->CanConfirm()) return 1;
            result = 1;
            EndModal();
            return 1;
        case kCancel:
        case IDCANCEL:
            result = 0;
            EndModal();
            return 1;
        case kToLeft:
        case kToRight:
            if (id == kToLeft ? plan_->MoveToLeft() : plan_->MoveToRight()) {
                DrawMembers();
                DrawStatus();
            }
            UpdateButtons();
            return 1;
        default:
            return 1;  // Return does not confirm: only the OK button does
    }
}

// ---- The plans of a game in play ---------------------------------------------------------------

namespace {

struct ActingMove {
    TroopRecord* troop = nullptr;
    TroopWeapon weapon;
    int moveValue = 0;
    bool fastMove = false;
    int toEnd = 0;  // path cost to the end hex
};

bool ReadActingMove(QMRCGameState& state, QMRCGameStateThreadHost& host, int side, int index, int column, int row,
                    ActingMove& out) {
    QMRCGameCommands& commands = host.Commands();
    if (!commands.Values().GetTroop(side, index, out.troop, out.weapon)) return false;
    const int mode = out.troop->weaponMode < kWeaponModes ? out.troop->weaponMode : 0;
    out.moveValue = out.weapon.modes[mode].move;
    out.fastMove = state.GetRuleOption(RuleSwitchId::FastMove) != 0;
    out.toEnd = std::max(0, commands.Selection().GetPathCostTo(column, row));
    return true;
}

// The path cost of the acting troop's move to a hex next to its end hex (the partner's or
// the new troop's). Where its range does not reach that hex (a stop in a zone of control),
// the step on from the end hex.
int PathCostBeside(QMRCGameStateThreadHost& host, const ActingMove& move, int column, int row) {
    QMRCGameCommands& commands = host.Commands();
    const std::vector<QMRCCommandState::Waypoint>& waypoints = commands.State().waypoints;
    const int before = waypoints.empty() ? 0 : waypoints.back().cumulativeCost;
    const int cost = commands.Selection().GetPathCostTo(column, row);
    if (cost - before >= 0) return cost;
    return move.toEnd + std::max(0, commands.Values().GetMoveCost(column, row, move.weapon.moveType));
}

}  // namespace

std::unique_ptr<QMRCMergePlan> MakeMergePlan(QMRCGameState& state, QMRCGameStateThreadHost& host, int side,
                                             int leftIndex, int rightIndex, int column, int row) {
    ActingMove move;
    const TroopRecord* partner = state.GetTroop(side, rightIndex);
    if (!partner || leftIndex == rightIndex || !ReadActingMove(state, host, side, leftIndex, column, row, move))
        return nullptr;
    const int f = move.toEnd;
    const int g = PathCostBeside(host, move, partner->column, partner->row);
    return std::unique_ptr<QMRCMergePlan>(new QMRCMergePlan(
        *move.troop, *partner, move.weapon.membersPerTroop, MemberTransferFuelCost(f, move.moveValue, move.fastMove),
        MemberTransferFuelCost(g, move.moveValue, move.fastMove)));
}

std::unique_ptr<QMRCSplitPlan> MakeSplitPlan(QMRCGameState& state, QMRCGameStateThreadHost& host, int side, int index,
                                             int column, int row, int newColumn, int newRow) {
    ActingMove move;
    if (!ReadActingMove(state, host, side, index, column, row, move)) return nullptr;
    const int d = move.toEnd;
    const int e = PathCostBeside(host, move, newColumn, newRow);
    return std::unique_ptr<QMRCSplitPlan>(new QMRCSplitPlan(*move.troop,
                                                            MemberTransferFuelCost(d, move.moveValue, move.fastMove),
                                                            MemberTransferFuelCost(e, move.moveValue, move.fastMove)));
}
