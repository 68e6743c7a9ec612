// The sound effects of a window, played by key. Through DirectSound when it works; with
// PlaySoundA (one sound at a time, no volume) when the library is not installed; not at
// all when DirectSound is installed but cannot start.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class swCDirectSound;
class swCWindow;

class swCSoundList {
public:
    // Set-up failures are shown once, in a message box owned by the window.
    explicit swCSoundList(swCWindow* window);
    ~swCSoundList();
    swCSoundList(const swCSoundList&) = delete;
    swCSoundList& operator=(const swCSoundList&) = delete;

    void Add(const char* fileName, int key);  // file errors reach the caller
    void Play(int key, int mode);             // 0 stop, 1 once, 2 looping, 3 once from the start
    bool IsPlaying(int key);
    void SetVolume(int key, LONG volume);     // key -1: every effect
    void Remove(int key);
    void RemoveAll();
    int Find(int key) const;  // -1 when absent

    bool IsDisabled() const { return disabled_; }
    bool UsesDirectSound() const { return device_ != nullptr; }

private:
    struct Entry {
        std::string fileName;
        int key;
    };
    static void StopAllSound();

    swCDirectSound* device_ = nullptr;
    std::vector<Entry> entries_;
    bool disabled_ = false;
};
