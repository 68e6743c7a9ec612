#include "game/shell/QMRCMusicPlayer.h"

#include <dmusici.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "framework/swPrompt.h"
#include "gamedata/QMRCDataFiles.h"

QMRCMusicPlayer::QMRCMusicPlayer() { comReady_ = SUCCEEDED(CoInitialize(nullptr)); }

QMRCMusicPlayer::~QMRCMusicPlayer() { Close(); }

bool QMRCMusicPlayer::CreatePerformance(HWND window) {
    if (FAILED(CoCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IDirectMusicPerformance8,
                                reinterpret_cast<void**>(&performance_))) ||
        !performance_) {
        performance_ = nullptr;
        return false;
    }
    // Its outcome shows in the loads: without audio every download fails.
    performance_->InitAudio(nullptr, nullptr, window, 0, 64, DMUS_AUDIOF_ALL, nullptr);
    CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC_SERVER, IID_IDirectMusicLoader8,
                     reinterpret_cast<void**>(&loader_));
    return true;
}

void QMRCMusicPlayer::AddAudioPath(int id) {
    if (!performance_) return;
    IDirectMusicAudioPath* path = nullptr;
    if (FAILED(performance_->CreateStandardAudioPath(DMUS_APATH_DYNAMIC_STEREO, 64, TRUE, &path)) || !path)
        return;
    paths_.push_back({path, id});
}

void QMRCMusicPlayer::SetVolume(int pathId, int volume) {
    if (AudioPath* entry = FindAudioPath(pathId)) entry->path->SetVolume(volume, 0);
}

bool QMRCMusicPlayer::LoadSegment(int slot, const char* fileName) {
    if (!loader_ || !performance_) return false;
    WCHAR wide[MAX_PATH] = {};
    if (!MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, fileName, -1, wide, MAX_PATH)) return false;
    IDirectMusicSegment8* segment = nullptr;
    if (FAILED(loader_->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, wide,
                                           reinterpret_cast<void**>(&segment))) ||
        !segment)
        return false;
    if (IsMidiFileName(fileName)) segment->SetParam(GUID_StandardMIDIFile, 0xFFFFFFFF, 0, 0, nullptr);
    HRESULT hr = segment->Download(performance_);
    if (FAILED(hr)) {
        char text[96];
        std::snprintf(text, sizeof text, "DirectMusicのDownloadに失敗しました。\n%lx",
                      static_cast<unsigned long>(hr));
        swMessageBox(nullptr, text, fileName, MB_OK);
        segment->Release();
        return false;
    }
    segments_.push_back({segment, slot});
    return true;
}

void QMRCMusicPlayer::Play(int pathId, int slot, DWORD repeats) {
    AudioPath* path = FindAudioPath(pathId);
    Segment* entry = FindSegment(slot);
    if (!path || !entry) return;
    entry->segment->SetRepeats(repeats);
    performance_->PlaySegmentEx(entry->segment, nullptr, nullptr, DMUS_SEGF_SECONDARY, 0, nullptr,
                                nullptr, path->path);
}

void QMRCMusicPlayer::PlaySegment(int pathId, int slot) { Play(pathId, slot, 0); }

void QMRCMusicPlayer::PlaySegmentLooped(int pathId, int slot) { Play(pathId, slot, DMUS_SEG_REPEAT_INFINITE); }

void QMRCMusicPlayer::StopSegment(int slot) {
    if (Segment* entry = FindSegment(slot)) performance_->StopEx(entry->segment, 0, 0);
}

void QMRCMusicPlayer::UnloadSegment(int slot) {
    StopSegment(slot);
    for (size_t i = 0; i < segments_.size(); ++i) {
        if (segments_[i].slot != slot) continue;
        segments_[i].segment->Unload(performance_);
        segments_[i].segment->Release();
        segments_.erase(segments_.begin() + static_cast<long>(i));
        return;
    }
}

bool QMRCMusicPlayer::IsSegmentPlaying(int slot) {
    Segment* entry = FindSegment(slot);
    return entry && performance_->IsPlaying(entry->segment, nullptr) == S_OK;
}

void QMRCMusicPlayer::Close() {
    if (performance_) performance_->Stop(nullptr, nullptr, 0, 0);
    for (AudioPath& entry : paths_) entry.path->Release();
    paths_.clear();
    for (Segment& entry : segments_) {
        if (performance_) entry.segment->Unload(performance_);
        entry.segment->Release();
    }
    segments_.clear();
    if (loader_) loader_->Release();
    loader_ = nullptr;
    if (performance_) {
        performance_->CloseDown();
        performance_->Release();
    }
    performance_ = nullptr;
    if (comReady_) CoUninitialize();
    comReady_ = false;
}

QMRCMusicPlayer::Segment* QMRCMusicPlayer::FindSegment(int slot) {
    for (Segment& entry : segments_)
        if (entry.slot == slot) return &entry;
    return nullptr;
}

QMRCMusicPlayer::AudioPath* QMRCMusicPlayer::FindAudioPath(int id) {
    for (AudioPath& entry : paths_)
        if (entry.id == id) return &entry;
    return nullptr;
}
