// The one application object of a program: start-up arguments, the modeless dialog
// chain, the document the program runs on, and the user-interface thread's message loop.
#pragma once
#include <windows.h>

#include <cstdint>

class swCDialog;
class swCWindow;

// The program's document (the game state). Deleted through this base after the loop.
class swCDocument {
public:
    virtual ~swCDocument() = default;
};

class swCApplication {
public:
    swCApplication();
    ~swCApplication();
    swCApplication(const swCApplication&) = delete;
    swCApplication& operator=(const swCApplication&) = delete;

    void Init(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
    void Run();  // message loop until WM_QUIT; deletes the document afterwards

    void AddModelessDialog(swCDialog* dialog);
    void RemoveModelessDialog(swCDialog* dialog);
    void SetCursor(HCURSOR cursor);
    // The system's hourglass until the caller sets the cursor it had before.
    void SetWaitCursor();
    HACCEL LoadAccelerators(LPCSTR resourceName);
    int GetModulePath(char* path);    // at least MAX_PATH bytes; returns the length
    void GetModuleFolder(char* folder);  // at least MAX_PATH bytes; ends with a backslash
    // The owner of a message box whose caller names none: the main window, so that the box
    // stays in front of the program and its windows wait for the answer. None while there is
    // no main window, or for a box asked from another thread than the main window's: that
    // thread may be waiting for the asker, and could not then give up its window to the box.
    HWND MessageOwner() const;

    static int OnOutOfMemory(size_t size);

    HINSTANCE instance = nullptr;
    LPSTR commandLine = nullptr;
    HINSTANCE previousInstance = nullptr;
    int showCommand = 0;
    int exitCode = 0;
    swCDialog* modelessChain = nullptr;
    swCDocument* document = nullptr;
    HCURSOR cursor = nullptr;
    bool active = false;
    HACCEL accelerators = nullptr;
    swCWindow* mainWindow = nullptr;

private:
    static void NewHandler();
    HANDLE windowLookupMutex_ = nullptr;
};

extern swCApplication theApp;

// Name of the mutex that serialises window-object lookups by handle.
extern const char* const swWindowLookupMutexName;

// Per-thread pseudo-random numbers (a linear congruential sequence).
void SeedRandom(unsigned int seed);
void SeedRandom();  // from the tick count
int RandomRange(int a, int b);
// The low bytes of the next n values of RandomRange(0, 32767), in order: the same bytes and
// the same state after, with the thread's state looked up once rather than per value.
void RandomLowBytes(uint8_t* out, int n);

// The program entry: Init, the program's run operation, then the exit code.
int swProgramEntry(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine,
                   int showCommand, void (*run)());
