// Until the hex map window exists: a plain client area that shows where the game stands
// and answers the game thread's map requests at once, so that the thread never waits for
// a map view.
#include <cstdio>
#include <string>

#include "framework/swThread.h"
#include "framework/swWindow.h"
#include "game/rules/QMRCGameStarter.h"
#include "game/rules/QMRCGameWindows.h"
#include "game/rules/QMRCTurnState.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindowFactory.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCGameState.h"

namespace {

const UINT_PTR kRepaintTimer = 1;

const char* PhaseName(int phase) {
    static const char* const names[] = {"開始", "ミサイル", "収入", "補給", "補充", "行動", "生産", "終了"};
    return phase >= 0 && phase < 8 ? names[phase] : "";
}

class MapPlaceholder : public swCWindow {
public:
    explicit MapPlaceholder(QMRCMainWindow& main) : swCWindow("QMRCMapPlaceholder", &main, 0), main_(main) {
        style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        windowClass.hbrBackground = nullptr;
    }

    int OnMessage(swCMessage& message) override {
        QMRCGameWindows& windows = main_.GameWindows();
        switch (message.msg) {
        case WM_CREATE:
            return 0;
        case WM_TIMER:
            InvalidateRect(hwnd, nullptr, FALSE);
            return 1;
        case WM_ERASEBKGND:
            message.result = 1;
            return 1;
        case WM_PAINT:
            Paint();
            return 1;
        case MapReset:
            windows.SetMapReset();  // the view is ready at once
            InvalidateRect(hwnd, nullptr, FALSE);
            return 1;
        case MapShowHex:
        case MapCentreHex:
            windows.AckMapViewRequest();
            return 1;
        case MapRefresh:
        case MapLevelChange:
            if (message.lParam) SetEvent(reinterpret_cast<swCEvent*>(message.lParam)->handle);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 1;
        default:
            return 0;
        }
    }

    bool Create() override {
        if (!swCWindow::Create()) return false;
        SetTimer(hwnd, kRepaintTimer, 500, nullptr);
        return true;
    }

private:
    void Paint() {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        RECT client;
        GetClientRect(hwnd, &client);
        HBRUSH back = CreateSolidBrush(RGB(24, 48, 32));
        FillRect(dc, &client, back);
        DeleteObject(back);
        QMRCGameState* state = QMRCGameState::Current();
        HFONT font = state && state->fonts[2] ? state->fonts[2] : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(230, 230, 210));
        std::string text;
        if (state && (state->gameRunning || state->gameThread)) {
            const MapHeaderRecord& header = state->loadedGame.mapHeader;
            text = std::string(header.mapName, strnlen(header.mapName, sizeof header.mapName));
            char line[160];
            const QMRCTurnState& turn = main_.Starter().Host().Turn();
            const int side = turn.currentCountry;
            const char* who = side >= 0 && side < CountryCount ? state->GetCountry(side).name : "";
            std::snprintf(line, sizeof line, "\n\nターン %d　%s　%sフェイズ%s", turn.turn, who, PhaseName(turn.phase),
                          state->waitingForUser ? "（プレイヤーの操作待ち）" : "");
            text += line;
            text += "\n\nマップ表示は準備中です。ターンの終了はメニュー「ｹﾞｰﾑ」または F12 で行えます。";
        } else {
            text = "メニュー「ﾌｧｲﾙ」の「新規ｹﾞｰﾑ」または「ｹﾞｰﾑ再開」でゲームを始めます。";
        }
        RECT box = client;
        InflateRect(&box, -24, -24);
        DrawTextA(dc, text.c_str(), -1, &box, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
        EndPaint(hwnd, &paint);
    }

    QMRCMainWindow& main_;
};

}  // namespace

swCWindow* CreateMapWindow(QMRCMainWindow& mainWindow) {
    MapPlaceholder* window = new MapPlaceholder(mainWindow);
    if (!window->Create()) {
        delete window;
        return nullptr;
    }
    return window;
}
