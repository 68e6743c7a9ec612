// The DirectSound device: one secondary buffer per registered effect, so effects
// overlap, loop and change volume. dsound.dll is loaded at run time.
#pragma once
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <vector>

class swCWave;
class swCWindow;

class swCDirectSound {
public:
    enum PlayMode { Stop = 0, PlayOnce = 1, PlayLooping = 2, PlayFromStart = 3 };

    // swCDirectSoundError code 5 when the library cannot be loaded.
    swCDirectSound();
    ~swCDirectSound();
    swCDirectSound(const swCDirectSound&) = delete;
    swCDirectSound& operator=(const swCDirectSound&) = delete;

    // Tests name a library that is not there to take the path without DirectSound.
    static void SetLibraryName(const char* name);

    void Init(swCWindow* window);  // code 0 when DirectSound cannot start
    void AddWave(int key, const char* fileName);
    void CreateBuffer(const swCWave& wave, int key);  // code 4 when no buffer can be made
    int Play(int key, int mode, DWORD frequency);      // -1 for an absent key
    int SetVolume(int key, LONG volume);               // key -1: every buffer
    int Remove(int key);
    DWORD GetStatus(int key);  // 0 for an absent key
    int Find(int key) const;
    void ReleaseAll();

private:
    struct Buffer {
        IDirectSoundBuffer* buffer;
        int key;
    };
    static void StopAndRelease(IDirectSoundBuffer* buffer);

    IDirectSound* device_ = nullptr;
    IDirectSoundBuffer* primary_ = nullptr;
    std::vector<Buffer> buffers_;
};
