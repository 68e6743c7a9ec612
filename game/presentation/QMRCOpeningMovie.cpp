#include "game/presentation/QMRCOpeningMovie.h"

#include <mmsystem.h>
#include <digitalv.h>

#include <cstdio>
#include <string>

#include "framework/swDialog.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const UINT kStartMovie = 3129;
const char* const kAlias = "visual";

class QMRCOpeningMovieDialog : public swCDialog {
public:
    QMRCOpeningMovieDialog(HWND owner, int x, int y, const char* path)
        : swCDialog(kOpeningMovieTemplate, nullptr, nullptr), owner_(owner), x_(x), y_(y), path_(path) {}

    int OnInitDialog() override {
        MoveWindow(hwnd, x_, y_, 0, 0, FALSE);
        PostMessageA(hwnd, kStartMovie, 0, 0);
        return 1;
    }

    int OnMessage(swCMessage& m) override {
        switch (m.msg) {
        case kStartMovie:
            if (!Start()) End();
            return 1;
        case MM_MCINOTIFY:
            if (!playing_ || static_cast<MCIDEVICEID>(m.lParam) != device_) return 1;
            if (m.wParam == MCI_NOTIFY_SUCCESSFUL || m.wParam == MCI_NOTIFY_ABORTED) {
                End();
            } else if (m.wParam != MCI_NOTIFY_SUPERSEDED) {
                char text[32];
                std::snprintf(text, sizeof text, "MCI_ERROR  %i", static_cast<int>(m.wParam));
                swMessageBox(hwnd, text, "Error", MB_OK);
                playing_ = false;  // the device failed: nothing left to stop
                End();
            }
            return 1;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            End();
            return 1;
        case WM_DESTROY:
            MoveWindow(hwnd, x_, y_, 0, 0, FALSE);
            Stop();
            return 0;
        }
        return swCDialog::OnMessage(m);
    }

    int OnCommand(swCMessage&, int id, int) override {
        if (id == IDOK) End();
        return 1;  // Escape and the rest do nothing
    }

private:
    void End() {
        result = 0;
        Destroy();
    }
    void Report(MCIERROR error) {
        char text[1024] = {};
        if (!mciGetErrorStringA(error, text, sizeof text)) std::snprintf(text, sizeof text, "MCI error %lu", error);
        swMessageBox(hwnd, text, "Error", MB_OK | MB_ICONERROR);
    }
    bool Start() {
        MCI_DGV_OPEN_PARMSA open = {};
        std::string alias = kAlias;
        open.lpstrElementName = &path_[0];
        open.lpstrAlias = &alias[0];
        open.hWndParent = hwnd;
        MCIERROR error = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_OPEN_ALIAS | MCI_DGV_OPEN_PARENT,
                                         reinterpret_cast<DWORD_PTR>(&open));
        if (error) {
            Report(error);
            mciSendCommandA(MCI_ALL_DEVICE_ID, MCI_CLOSE, MCI_WAIT, 0);
            return false;
        }
        device_ = open.wDeviceID;
        MCI_DGV_RECT_PARMS where = {};
        error = mciSendCommandA(device_, MCI_WHERE, MCI_DGV_WHERE_SOURCE, reinterpret_cast<DWORD_PTR>(&where));
        const int width = error ? 640 : where.rc.right - where.rc.left;
        const int height = error ? 480 : where.rc.bottom - where.rc.top;
        MCI_DGV_WINDOW_PARMSA window = {};
        window.hWnd = hwnd;
        if (!error) error = mciSendCommandA(device_, MCI_WINDOW, MCI_DGV_WINDOW_HWND, reinterpret_cast<DWORD_PTR>(&window));
        MCI_DGV_PUT_PARMS put = {};
        put.rc = {0, 0, width, height};
        if (!error)
            error = mciSendCommandA(device_, MCI_PUT, MCI_DGV_RECT | MCI_DGV_PUT_DESTINATION,
                                    reinterpret_cast<DWORD_PTR>(&put));
        MCI_DGV_PLAY_PARMS play = {};
        play.dwCallback = reinterpret_cast<DWORD_PTR>(hwnd);
        if (!error) error = mciSendCommandA(device_, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&play));
        if (error) {
            Report(error);
            mciSendCommandA(device_, MCI_CLOSE, MCI_WAIT, 0);
            return false;
        }
        MoveWindow(hwnd, x_, y_, width, height, FALSE);
        SetForegroundWindow(hwnd);
        ShowWindow(hwnd, SW_SHOW);
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
        SetWindowLongA(hwnd, GWL_STYLE, GetWindowLongA(hwnd, GWL_STYLE) | WS_CLIPCHILDREN);
        playing_ = true;
        return true;
    }
    void Stop() {
        if (!playing_) return;
        mciSendCommandA(device_, MCI_STOP, MCI_WAIT, 0);
        mciSendCommandA(device_, MCI_CLOSE, 0, 0);
        playing_ = false;
    }

    HWND owner_;
    int x_, y_;
    std::string path_;
    MCIDEVICEID device_ = 0;
    bool playing_ = false;
};

// The dialog's owner window as the framework sees it.
class OwnerHandle : public swCWindow {
public:
    explicit OwnerHandle(HWND window) { hwnd = window; }
    ~OwnerHandle() override { hwnd = nullptr; }
};

}  // namespace

int PlayOpeningMovie(HWND owner, int x, int y, const char* path) {
    if (!path || !*path) return -1;
    OwnerHandle parent(owner);
    QMRCOpeningMovieDialog dialog(owner, x, y, path);
    dialog.parent = owner ? &parent : nullptr;
    dialog.ShowModal();
    return 0;
}

bool PlayOpeningMovieIfPresent(HWND owner) {
    std::string path;
    QMRCGameState::MakeDataPath(path, "Opening.mpg", DataKindRoot);
    if (!FileExists(path.c_str())) return false;
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    PlayOpeningMovie(owner, (work.right - work.left - 640) / 2, (work.bottom - work.top - 480) / 2, path.c_str());
    return true;
}
