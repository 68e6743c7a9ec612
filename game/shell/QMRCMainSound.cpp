#include "game/shell/QMRCMainSound.h"

#include <cstdio>
#include <cstring>

#include <mmsystem.h>

#include "framework/swError.h"
#include "framework/swMCI.h"
#include "framework/swSoundList.h"
#include "framework/swWindow.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "game/shell/QMRCMusicPlayer.h"

namespace {

const int kBgmPath = 0;
const int kEffectPath = 1;
// The chime lasts about a second; a poll gives up on it well after that.
const DWORD kChimeLimitMs = 6000;

std::string WavePath(const char* name) {
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindWave);
    return path;
}

const char* EffectFile(int slot, char* buffer, size_t size) {
    static const char* const named[] = {"exp0.wav",    "exp1.wav",    "exp2.wav",   "button.wav", "chime00.wav",
                                        "call00.wav", "alert00.wav", "Lvup.wav",   "Lvdown.wav"};
    if (slot >= 2 && slot <= 11) {
        std::snprintf(buffer, size, "mvse%02d.wav", slot - 2);
        return buffer;
    }
    if (slot >= 12 && slot <= 20) return named[slot - 12];
    return nullptr;
}

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool EndsWithMid(const std::string& path) { return IsMidiFileName(path.c_str()); }

// DirectMusic is tried only with a sound output to play on, and not under Wine, whose
// DirectMusic stops the program when the first audio path is made.
bool DirectMusicUsable() {
    if (waveOutGetNumDevs() == 0) return false;
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return !(ntdll && GetProcAddress(ntdll, "wine_get_version"));
}

const QMRCGameOptions* Options() {
    QMRCGameState* state = QMRCGameState::Current();
    return state ? &state->options : nullptr;
}

}  // namespace

QMRCMainSound::QMRCMainSound() = default;

QMRCMainSound::~QMRCMainSound() { Close(); }

std::string QMRCMainSound::TrackPath(int track) {
    std::string path;
    if (QMRCGameState* state = QMRCGameState::Current()) state->GetSoundFileName(track, path);
    return path;
}

bool QMRCMainSound::IsTrackHeard(int track, bool musicOn) { return musicOn || track == TrackOpening; }

void QMRCMainSound::Load(swCWindow* owner) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (loaded_) return;
    loaded_ = true;
    notifyWindow_ = owner ? owner->hwnd : nullptr;
    const QMRCGameOptions* options = Options();
    const int waveVolume = options ? options->waveVolume : 0;
    const int seVolume = options ? options->seVolume : 0;
    try {
        music_.reset(new QMRCMusicPlayer);
        bool musicWorks = DirectMusicUsable() && music_->CreatePerformance(notifyWindow_);
        if (musicWorks) {
            music_->AddAudioPath(kBgmPath);
            music_->AddAudioPath(kEffectPath);
            music_->SetVolume(kBgmPath, waveVolume);
            music_->SetVolume(kEffectPath, seVolume);
            // The first effect tells whether DirectMusic can play at all; a failed download
            // is told like any other before the game falls back to the wave player.
            musicWorks = music_->LoadSegment(12, WavePath("exp0.wav").c_str());
        }
        if (musicWorks) {
            char buffer[16];
            for (int slot = SlotFirstEffect; slot <= SlotLastEffect; ++slot)
                if (slot != 12) music_->LoadSegment(slot, WavePath(EffectFile(slot, buffer, sizeof buffer)).c_str());
            return;
        }
        music_->Close();
        music_.reset();
        list_.reset(new swCSoundList(owner));
        char buffer[16];
        for (int slot = SlotFirstEffect; slot <= SlotLastEffect; ++slot) {
            try {
                list_->Add(WavePath(EffectFile(slot, buffer, sizeof buffer)).c_str(), slot);
            } catch (const swCError&) {  // a missing effect stays silent
            }
        }
        list_->SetVolume(-1, seVolume);
    } catch (const swCError& error) {
        error.Show(nullptr, nullptr);
        if (music_) music_->Close();
        music_.reset();
        list_.reset();
    }
}

void QMRCMainSound::Close() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    StopMidi();
    list_.reset();
    if (music_) music_->Close();
    music_.reset();
}

bool QMRCMainSound::HasPlayer() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return music_ || list_;
}

void QMRCMainSound::StopMidi() {
    if (!midi_) return;
    midi_->SendCommand(MCI_STOP, nullptr);
    midi_->Close();
    midi_.reset();
}

void QMRCMainSound::PlayPath(const std::string& path, bool loop) {
    if (music_) {
        music_->UnloadSegment(SlotBgm);
        if (!music_->LoadSegment(SlotBgm, path.c_str())) return;
        const QMRCGameOptions* options = Options();
        music_->SetVolume(kBgmPath, options ? options->waveVolume : 0);
        if (loop)
            music_->PlaySegmentLooped(kBgmPath, SlotBgm);
        else
            music_->PlaySegment(kBgmPath, SlotBgm);
    } else if (EndsWithMid(path)) {
        StopMidi();
        try {
            midi_.reset(new swCMCIDevice("sequencer", path.c_str()));
            midi_->Set(MCI_FORMAT_MILLISECONDS, nullptr);
            // The sequencer plays a tune once, looped or not; its end is told to the owner
            // window, and IsBgmPlaying turns false then.
            midi_->Play(notifyWindow_);
        } catch (const swCError&) {  // a missing or unplayable tune stays silent
            midi_.reset();
        }
    } else if (list_) {
        list_->Remove(SlotBgm);
        try {
            list_->Add(path.c_str(), SlotBgm);
        } catch (const swCError&) {  // a missing tune stays silent
            return;
        }
        const QMRCGameOptions* options = Options();
        list_->SetVolume(SlotBgm, options ? options->waveVolume : 0);
        list_->Play(SlotBgm, loop ? 2 : 1);
    }
}

void QMRCMainSound::PlayBgm(int track, bool loop) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (music_)
        music_->UnloadSegment(SlotBgm);
    else if (list_)
        list_->Remove(SlotBgm);
    else
        return;
    StopMidi();
    path_ = TrackPath(track);
    loop_ = loop;
    const QMRCGameOptions* options = Options();
    const bool heard = IsTrackHeard(track, !options || options->playBgm);
    if (path_.empty() || !FileExists(path_) || !heard) return;
    track_ = track;
    PlayPath(path_, loop);
}

void QMRCMainSound::RestartBgm() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const QMRCGameOptions* options = Options();
    if ((options && !options->playBgm) || path_.empty() || !FileExists(path_)) return;
    if (!music_ && !list_) return;
    PlayPath(path_, loop_);
}

void QMRCMainSound::PreviewMusic(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    StopMidi();
    if (path.empty() || !FileExists(path)) return;
    // Without a music player a MIDI tune is still heard, on the sequencer.
    PlayPath(path, true);  // the game's own track stays noted for RestartBgm
}

void QMRCMainSound::StopBgm() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (music_) music_->StopSegment(SlotBgm);
    if (list_) list_->Play(SlotBgm, 0);
    StopMidi();
}

bool QMRCMainSound::IsBgmPlaying() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (music_) return music_->IsSegmentPlaying(SlotBgm);
    if (midi_) return midi_->GetStatus(MCI_STATUS_MODE) == MCI_MODE_PLAY;
    return list_ && list_->IsPlaying(SlotBgm);
}

void QMRCMainSound::FadeOutBgm() {
    const QMRCGameOptions* options = Options();
    for (int volume = options ? options->waveVolume : 0; volume >= -4000; volume -= 100) {
        SetBgmVolume(volume);
        Sleep(50);
    }
}

void QMRCMainSound::PlayEffect(int slot) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (music_)
        music_->PlaySegment(kEffectPath, slot);
    else if (list_)
        list_->Play(slot, 1);
}

bool QMRCMainSound::IsEffectPlaying(int slot) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (music_) return music_->IsSegmentPlaying(slot);
    return list_ && list_->IsPlaying(slot);
}

void QMRCMainSound::PlayChime() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (music_) {
        if (music_->IsSegmentPlaying(SlotChime)) music_->StopSegment(SlotChime);
        music_->PlaySegment(kEffectPath, SlotChime);
    } else if (list_) {
        list_->Play(SlotChime, 3);
    }
    chimeStarted_ = GetTickCount();
}

bool QMRCMainSound::IsChimePlaying() {
    if (GetTickCount() - chimeStarted_ > kChimeLimitMs) return false;
    return IsEffectPlaying(SlotChime);
}

void QMRCMainSound::Unload(int slot) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (music_) music_->UnloadSegment(slot);
    if (list_) list_->Remove(slot);
    if (slot == SlotBgm) StopMidi();
}

void QMRCMainSound::SetBgmVolume(int volume) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (music_)
        music_->SetVolume(kBgmPath, volume);
    else if (list_)
        list_->SetVolume(SlotBgm, volume);
}

void QMRCMainSound::SetEffectVolume(int volume) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (music_) {
        music_->SetVolume(kEffectPath, volume);
    } else if (list_) {
        for (int slot = SlotFirstEffect; slot <= SlotLastEffect; ++slot) list_->SetVolume(slot, volume);
    }
}

void QMRCMainSound::StartJingle() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!music_ && !list_) return;
    StopBgm();
    const QMRCGameOptions* options = Options();
    if (options && !options->playSe) return;
    std::string path = WavePath("FANFARE.wav");
    if (music_) {
        music_->UnloadSegment(SlotJingle);
        if (music_->LoadSegment(SlotJingle, path.c_str())) music_->PlaySegment(kEffectPath, SlotJingle);
    } else {
        list_->Remove(SlotJingle);
        try {
            list_->Add(path.c_str(), SlotJingle);
            list_->SetVolume(SlotJingle, options ? options->seVolume : 0);
            list_->Play(SlotJingle, 1);
        } catch (const swCError&) {  // a missing fanfare stays silent
        }
    }
}

void QMRCMainSound::EndJingle() {
    Unload(SlotJingle);
    RestartBgm();
}
