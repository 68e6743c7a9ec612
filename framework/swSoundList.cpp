#include "framework/swSoundList.h"

#include <mmsystem.h>

#include "framework/swError.h"
#include "framework/swSoundDevice.h"
#include "framework/swWindow.h"

swCSoundList::swCSoundList(swCWindow* window) {
    try {
        device_ = new swCDirectSound;
        device_->Init(window);
    } catch (const swCError& error) {
        // Without the library the effects still play through PlaySoundA; a device that
        // is there but does not start switches sound off.
        if (error.Code() != 5) disabled_ = true;
        delete device_;
        device_ = nullptr;
        error.Show(window ? window->hwnd : nullptr, nullptr);
    }
}

swCSoundList::~swCSoundList() {
    RemoveAll();
    delete device_;
}

void swCSoundList::StopAllSound() { PlaySoundA(nullptr, nullptr, SND_PURGE); }

int swCSoundList::Find(int key) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].key == key) return static_cast<int>(i);
    return -1;
}

void swCSoundList::Add(const char* fileName, int key) {
    if (disabled_) return;
    if (device_) device_->AddWave(key, fileName);
    entries_.push_back({fileName, key});
}

void swCSoundList::Play(int key, int mode) {
    if (disabled_) return;
    if (device_) {
        device_->Play(key, mode, 0);
        return;
    }
    int index = Find(key);
    if (index < 0) return;
    if (mode == 0) {
        StopAllSound();
        return;
    }
    DWORD flags = SND_FILENAME | SND_ASYNC | (mode == 2 ? SND_LOOP : 0);
    PlaySoundA(entries_[index].fileName.c_str(), nullptr, flags);
}

bool swCSoundList::IsPlaying(int key) {
    if (disabled_ || !device_) return false;
    return (device_->GetStatus(key) & DSBSTATUS_PLAYING) != 0;
}

void swCSoundList::SetVolume(int key, LONG volume) {
    if (!disabled_ && device_) device_->SetVolume(key, volume);
}

void swCSoundList::Remove(int key) {
    if (disabled_) return;
    if (device_) {
        device_->Remove(key);
        return;
    }
    StopAllSound();
    int index = Find(key);
    if (index >= 0) entries_.erase(entries_.begin() + index);
}

void swCSoundList::RemoveAll() {
    if (disabled_) return;
    for (const Entry& entry : entries_) {
        if (device_)
            device_->Remove(entry.key);
        else
            StopAllSound();
    }
    entries_.clear();
}
