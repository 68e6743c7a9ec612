// Window objects of the framework: a window class description and creation parameters,
// the window tied to its object through the property "w+", and the object's handlers
// reached through subclassing.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// One message as the handlers see it; a handler that takes the message may set `result`.
struct swCMessage {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
};

// Name of the window property that holds a window's object.
extern const char* const swWindowPropertyName;

class swCWindow {
public:
    explicit swCWindow(const char* className = nullptr, swCWindow* parent = nullptr, int childId = 0);
    virtual ~swCWindow();
    swCWindow(const swCWindow&) = delete;
    swCWindow& operator=(const swCWindow&) = delete;

    // Objects made with this `new` are self-owned: the framework deletes them when their
    // window is destroyed. Members and locals are only detached then.
    static void* operator new(size_t size);
    static void operator delete(void* p);

    virtual void Destroy();  // closes: DestroyWindow (dialogs end their run instead)
    virtual bool Create();   // registers the class if needed, creates and attaches the window
    // Handlers return nonzero when they took the message (dialogs: exactly 1).
    virtual int OnMessage(swCMessage& message);
    virtual int OnCommand(swCMessage& message, int id, int code);
    virtual int OnNotify(swCMessage& message, int id, NMHDR* header);

    void Attach(HWND window, bool noSubclass = false);
    void Detach(bool keepProcedure = false);
    static swCWindow* FromHandle(HWND window);

    int Dispatch(swCMessage& message);
    LRESULT CallHandler(swCMessage& message);
    static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    // Mode 1: whole window inside the work area; 2: top-left corner inside; 3: back to the
    // work area's corner when no corner is inside; other: position kept. Returns 1 when the
    // position was changed. The window is moved and sized in every mode.
    int MoveInWorkArea(int x, int y, int width, int height, BOOL repaint, int mode);
    // Placement in the settings file, section "WindowInfo", keys beginning with `name`.
    void SavePlacement(const char* name);
    void RestorePlacement(const char* name, bool restoreSize, bool show);

    // Fixed-point numbers in the window text: factor 1000 shows 1500 as "1.500".
    int GetTextAsNumber(int factor);
    void SetTextAsNumber(int value, int factor);

    void ListChildren(std::vector<HWND>& children);  // every descendant
    HWND FindChildByClass(const char* className);    // first descendant of that class

    bool IsSelfOwned() const { return selfOwned; }

    bool selfOwned = false;
    WNDPROC previousProc = nullptr;  // null while not subclassed
    HWND hwnd = nullptr;             // null while no window is attached
    std::string className;
    WNDCLASSA windowClass;

    // Creation parameters.
    const char* text = nullptr;  // not owned
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int width = CW_USEDEFAULT;
    int height = CW_USEDEFAULT;
    swCWindow* parent = nullptr;
    HMENU menuOrId = nullptr;
    void* createParam = nullptr;

private:
    void InitDefaults(int childId);
};
