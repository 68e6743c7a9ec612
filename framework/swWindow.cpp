#include "framework/swWindow.h"

#include "framework/swApplication.h"

const char* const swWindowPropertyName = "w+";

namespace {
// Address of the last allocation made by swCWindow::operator new, so that the constructor
// can tell a self-owned object from a member or a local. Per thread, so that two threads
// making windows cannot take each other's mark.
thread_local void* lastWindowAllocation = nullptr;

bool ClassExists(const char* name) {
    WNDCLASSA found;
    return GetClassInfoA(theApp.instance, name, &found) || GetClassInfoA(nullptr, name, &found);
}
}  // namespace

void* swCWindow::operator new(size_t size) {
    void* p = ::operator new(size);
    lastWindowAllocation = p;
    return p;
}

void swCWindow::operator delete(void* p) { ::operator delete(p); }

swCWindow::swCWindow(const char* name, swCWindow* parentWindow, int childId)
    : className(name ? name : ""), parent(parentWindow) {
    // The first window constructed after the allocation takes the mark, whatever it is, so
    // a stale mark can never make a later object at a reused address self-owned.
    selfOwned = (lastWindowAllocation == this);
    lastWindowAllocation = nullptr;
    InitDefaults(childId);
}

void swCWindow::InitDefaults(int childId) {
    windowClass = WNDCLASSA{};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_CLASSDC;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = theApp.instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = className.c_str();
    style = parent ? (WS_CHILD | WS_VISIBLE) : 0;
    menuOrId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(childId));
}

swCWindow::~swCWindow() { Detach(); }

void swCWindow::Destroy() {
    if (hwnd) DestroyWindow(hwnd);
}

bool swCWindow::Create() {
    if (className.empty()) return false;
    if (!ClassExists(className.c_str())) {
        windowClass.lpszClassName = className.c_str();
        RegisterClassA(&windowClass);  // the first object of a class name decides its class
    }
    HWND created = CreateWindowExA(exStyle, className.c_str(), text, style, x, y, width, height,
                                   parent ? parent->hwnd : nullptr, menuOrId, theApp.instance,
                                   createParam);
    if (!created) return false;
    Attach(created);
    return hwnd != nullptr;
}

int swCWindow::OnMessage(swCMessage&) { return 0; }

int swCWindow::OnCommand(swCMessage&, int, int) { return 0; }

int swCWindow::OnNotify(swCMessage&, int, NMHDR*) { return 0; }

void swCWindow::Attach(HWND window, bool noSubclass) {
    hwnd = window;
    SetPropA(window, swWindowPropertyName, this);
    if (!noSubclass) {
        previousProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&swCWindow::WindowProc));
    }
}

void swCWindow::Detach(bool keepProcedure) {
    if (!hwnd) return;
    // Put the procedure back only while ours is installed: a later subclass of someone else
    // must not be cut out of the chain.
    if (!keepProcedure && previousProc &&
        GetWindowLongPtrA(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&swCWindow::WindowProc))
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
    if (GetPropA(hwnd, swWindowPropertyName) == this) RemovePropA(hwnd, swWindowPropertyName);
    previousProc = nullptr;
    hwnd = nullptr;
}

swCWindow* swCWindow::FromHandle(HWND window) {
    if (!window) return nullptr;
    // Lookups are serialised across threads (and programs) on the named mutex.
    HANDLE mutex = OpenMutexA(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, swWindowLookupMutexName);
    if (mutex) WaitForSingleObject(mutex, INFINITE);
    auto* object = static_cast<swCWindow*>(GetPropA(window, swWindowPropertyName));
    if (mutex) {
        ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
    return object;
}

int swCWindow::Dispatch(swCMessage& m) {
    switch (m.msg) {
    case WM_NOTIFY:
        return OnNotify(m, static_cast<int>(m.wParam), reinterpret_cast<NMHDR*>(m.lParam));
    case WM_COMMAND:
        return OnCommand(m, LOWORD(m.wParam), HIWORD(m.wParam));
    default:
        return OnMessage(m);
    }
}

LRESULT swCWindow::CallHandler(swCMessage& m) {
    // A handler may destroy the window and with it a self-owned object: keep what is
    // needed afterwards.
    WNDPROC previous = previousProc;
    HWND window = hwnd;
    if (Dispatch(m)) return m.result;
    if (!previous) return DefWindowProcA(window, m.msg, m.wParam, m.lParam);
    return CallWindowProcA(previous, window, m.msg, m.wParam, m.lParam);
}
