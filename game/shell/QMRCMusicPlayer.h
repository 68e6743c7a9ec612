// Background music, jingles and effects through DirectMusic: sound files loaded into
// numbered slots, each played on one of a few audio paths with its own volume. Slot numbers
// and path ids are the caller's; the player gives them no meaning.
#pragma once
#include <windows.h>

#include <vector>

struct IDirectMusicPerformance8;
struct IDirectMusicLoader8;
struct IDirectMusicSegment8;
struct IDirectMusicAudioPath;

class QMRCMusicPlayer {
public:
    QMRCMusicPlayer();   // initialises COM for this thread
    ~QMRCMusicPlayer();  // closes when the owner did not
    QMRCMusicPlayer(const QMRCMusicPlayer&) = delete;
    QMRCMusicPlayer& operator=(const QMRCMusicPlayer&) = delete;

    // False when no performance could be made (no DirectMusic).
    bool CreatePerformance(HWND window);
    void AddAudioPath(int id);
    void SetVolume(int pathId, int volume);  // hundredths of a decibel, 0 full
    // A failed download is shown (the file name as the caption) and keeps nothing.
    bool LoadSegment(int slot, const char* fileName);
    void PlaySegment(int pathId, int slot);
    void PlaySegmentLooped(int pathId, int slot);
    void StopSegment(int slot);
    void UnloadSegment(int slot);
    bool IsSegmentPlaying(int slot);
    void Close();

private:
    struct Segment {
        IDirectMusicSegment8* segment;
        int slot;
    };
    struct AudioPath {
        IDirectMusicAudioPath* path;
        int id;
    };
    Segment* FindSegment(int slot);
    AudioPath* FindAudioPath(int id);
    void Play(int pathId, int slot, DWORD repeats);

    IDirectMusicPerformance8* performance_ = nullptr;
    IDirectMusicLoader8* loader_ = nullptr;
    std::vector<Segment> segments_;
    std::vector<AudioPath> paths_;
    bool comReady_ = false;
};
