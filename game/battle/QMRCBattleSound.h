// The battle animation's own sound effects through DirectSound (dsound.dll loaded by name):
// a table of 34 static buffers filled per play, several copies of the frequent sounds so that
// they overlap. Without a device everything is silent and nothing fails.
#pragma once
#include <windows.h>

#include <string>

struct QMRCGameOptions;

// The volume every battle sound plays at: the environment setting is kept in hundredths of a
// decibel already (0 the loudest, kSilentVolume silent), so the buffers take it as it is.
int BattleSoundVolume(const QMRCGameOptions& options);

class QMRCBattleSound {
public:
    static const int kBuffers = 34;
    static const int kSlots = 5;
    static int CopiesOf(int slot) { return slot == 1 || slot == 3 || slot == 4 ? 5 : 1; }

    ~QMRCBattleSound() { Shutdown(); }
    bool Init(HWND parent);
    void Shutdown();
    bool HasDevice() const { return device_ != nullptr; }

    // Loads `path` into `copies` buffers; the first buffer's index or -1 (no device, table
    // full, file missing or damaged: `error` says which).
    int LoadWaveBuffers(const std::string& path, int copies, std::string& error);
    void Play(int first, int slot, int volume);
    void ReleaseAll();

private:
    bool PlayFromStart(int index, int volume);

    HMODULE library_ = nullptr;
    struct IDirectSound* device_ = nullptr;
    struct IDirectSoundBuffer* primary_ = nullptr;
    struct IDirectSoundBuffer* buffers_[kBuffers] = {};
    int next_ = 0;
    int rotation_[kSlots] = {};
};
