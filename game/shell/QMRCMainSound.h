// The main window's sound output: one background-music track at a time (slot 0), the
// jingle (slot 1) and the numbered effects (slots 2 to 20). Through DirectMusic when it
// works, else through the framework's sound list, with MIDI music on the MCI sequencer.
// Without either player only a previewed MIDI tune is heard (on the sequencer). The game
// thread plays effects and the chime and stops the music while the window thread plays
// music: one lock orders them.
#pragma once
#include <windows.h>

#include <memory>
#include <mutex>
#include <string>

class QMRCMusicPlayer;
class swCMCIDevice;
class swCSoundList;
class swCWindow;

enum QMRCSoundSlot {
    SlotBgm = 0,
    SlotJingle = 1,
    SlotFirstEffect = 2,
    SlotChime = 16,
    SlotLastEffect = 20,
};

// Music tracks: 0 START.wav, 1-8 the anthem of country (track - 1), 9 VICTORY.wav,
// 10 DEFEAT.wav, 11 OPENING.wav, 12 ENDING.wav.
enum QMRCMusicTrack { TrackStart = 0, TrackVictory = 9, TrackDefeat = 10, TrackOpening = 11, TrackEnding = 12 };

class QMRCMainSound {
public:
    QMRCMainSound();
    ~QMRCMainSound();

    // Makes the players and loads the effects, once. Failures are shown once; the game then
    // runs silent.
    void Load(swCWindow* owner);
    void Close();  // every player closed and deleted
    bool HasPlayer();

    void PlayBgm(int track, bool loop);
    void StopBgm();
    // A file heard in the music's place (the map settings' preview), looped; StopBgm ends it.
    void PreviewMusic(const std::string& path);
    void RestartBgm();
    void FadeOutBgm();
    bool IsBgmPlaying();
    int CurrentTrack() const { return track_; }

    void PlayEffect(int slot);
    bool IsEffectPlaying(int slot);
    void PlayChime();
    // False once the chime has had a fair time to end, so that no poll waits for ever.
    bool IsChimePlaying();
    void Unload(int slot);
    void SetBgmVolume(int volume);
    void SetEffectVolume(int volume);
    void StartJingle();
    void EndJingle();

    // The file of a track ("" when none), as the game data names it.
    static std::string TrackPath(int track);
    // Whether a track is played under the music switch: the title's music always is, as
    // the title lasts as long as it plays and a silenced one would end it after a second.
    static bool IsTrackHeard(int track, bool musicOn);

private:
    void StopMidi();
    void PlayPath(const std::string& path, bool loop);

    std::recursive_mutex mutex_;
    std::unique_ptr<QMRCMusicPlayer> music_;
    std::unique_ptr<swCSoundList> list_;
    std::unique_ptr<swCMCIDevice> midi_;
    HWND notifyWindow_ = nullptr;
    std::string path_;
    bool loop_ = false;
    int track_ = -1;
    DWORD chimeStarted_ = 0;
    bool loaded_ = false;
};
