#include "framework/swSoundDevice.h"

#include <cstring>
#include <string>

#include "framework/swError.h"
#include "framework/swWave.h"
#include "framework/swWindow.h"

namespace {
// Shared by every device of the process.
int liveDevices = 0;
HMODULE library = nullptr;
std::string libraryName = "dsound.dll";

typedef HRESULT(WINAPI* DirectSoundCreateFunction)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN);
}  // namespace

void swCDirectSound::SetLibraryName(const char* name) { libraryName = name; }

swCDirectSound::swCDirectSound() {
    if (liveDevices == 0) library = LoadLibraryA(libraryName.c_str());
    ++liveDevices;
    if (!library) {
        --liveDevices;  // the object is never made, so its destructor will not count down
        throw swCDirectSoundError(5);
    }
}

swCDirectSound::~swCDirectSound() {
    ReleaseAll();
    if (--liveDevices == 0 && library) {
        FreeLibrary(library);
        library = nullptr;
    }
}

void swCDirectSound::Init(swCWindow* window) {
    ReleaseAll();
    auto create = reinterpret_cast<DirectSoundCreateFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "DirectSoundCreate")));
    if (!create || create(nullptr, &device_, nullptr) != DS_OK || !device_) {
        device_ = nullptr;
        throw swCDirectSoundError(0);
    }
    device_->SetCooperativeLevel(window ? window->hwnd : nullptr, DSSCL_NORMAL);
    DSBUFFERDESC description;
    std::memset(&description, 0, sizeof description);
    description.dwSize = sizeof description;
    description.dwFlags = DSBCAPS_PRIMARYBUFFER;
    if (device_->CreateSoundBuffer(&description, &primary_, nullptr) != DS_OK) primary_ = nullptr;
}

void swCDirectSound::AddWave(int key, const char* fileName) {
    swCWave wave(fileName);
    CreateBuffer(wave, key);
}

void swCDirectSound::CreateBuffer(const swCWave& wave, int key) {
    if (!device_) throw swCDirectSoundError(4);
    DSBUFFERDESC description;
    std::memset(&description, 0, sizeof description);
    description.dwSize = sizeof description;
    description.dwFlags = DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
    description.dwBufferBytes = wave.GetDataSize();
    description.lpwfxFormat = const_cast<WAVEFORMATEX*>(wave.GetFormat());
    IDirectSoundBuffer* buffer = nullptr;
    if (device_->CreateSoundBuffer(&description, &buffer, nullptr) != DS_OK || !buffer)
        throw swCDirectSoundError(4);
    void *part1 = nullptr, *part2 = nullptr;
    DWORD bytes1 = 0, bytes2 = 0;
    // A buffer that cannot be locked stays silent rather than failing the registration.
    if (buffer->Lock(0, wave.GetDataSize(), &part1, &bytes1, &part2, &bytes2, 0) == DS_OK) {
        DWORD first = bytes1 < wave.GetDataSize() ? bytes1 : wave.GetDataSize();
        if (part1) std::memcpy(part1, wave.GetData(), first);
        DWORD rest = wave.GetDataSize() - first;
        if (part2 && rest) std::memcpy(part2, wave.GetData() + first, rest < bytes2 ? rest : bytes2);
        buffer->Unlock(part1, bytes1, part2, bytes2);
    }
    buffers_.push_back({buffer, key});
}

int swCDirectSound::Find(int key) const {
    for (size_t i = 0; i < buffers_.size(); ++i)
        if (buffers_[i].key == key) return static_cast<int>(i);
    return -1;
}

int swCDirectSound::Play(int key, int mode, DWORD frequency) {
    int index = Find(key);
    if (index < 0) return -1;
    IDirectSoundBuffer* buffer = buffers_[index].buffer;
    buffer->SetFrequency(frequency);
    switch (mode) {
    case Stop: buffer->Stop(); break;
    case PlayOnce:
        buffer->Stop();
        buffer->Play(0, 0, 0);
        break;
    case PlayLooping: buffer->Play(0, 0, DSBPLAY_LOOPING); break;
    case PlayFromStart:
        buffer->Stop();
        buffer->SetCurrentPosition(0);
        buffer->Play(0, 0, 0);
        break;
    default: break;
    }
    return 0;
}

int swCDirectSound::SetVolume(int key, LONG volume) {
    if (key == -1) {
        for (Buffer& entry : buffers_) entry.buffer->SetVolume(volume);
        return 0;
    }
    int index = Find(key);
    if (index < 0) return -1;
    return buffers_[index].buffer->SetVolume(volume);
}

DWORD swCDirectSound::GetStatus(int key) {
    int index = Find(key);
    DWORD status = 0;
    if (index < 0 || buffers_[index].buffer->GetStatus(&status) != DS_OK) return 0;
    return status;
}

void swCDirectSound::StopAndRelease(IDirectSoundBuffer* buffer) {
    DWORD status = 0;
    if (buffer->GetStatus(&status) == DS_OK && (status & (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING)))
        buffer->Stop();
    buffer->Release();
}

int swCDirectSound::Remove(int key) {
    int index = Find(key);
    if (index < 0) return -1;
    StopAndRelease(buffers_[index].buffer);
    buffers_.erase(buffers_.begin() + index);
    return 0;
}

void swCDirectSound::ReleaseAll() {
    for (Buffer& entry : buffers_) StopAndRelease(entry.buffer);
    buffers_.clear();
    if (primary_) primary_->Release();
    primary_ = nullptr;
    if (device_) device_->Release();
    device_ = nullptr;
}
