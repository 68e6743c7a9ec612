#include "game/battle/QMRCBattleSound.h"

#include <dsound.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/battle/QMRCClashreelFiles.h"
#include "gamedata/QMRCGameOptions.h"

namespace {
typedef HRESULT(WINAPI* CreateFn)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN);
}

int BattleSoundVolume(const QMRCGameOptions& options) {
    if (options.seVolume < kSilentVolume) return kSilentVolume;
    return options.seVolume > 0 ? 0 : options.seVolume;
}

bool QMRCBattleSound::Init(HWND parent) {
    if (device_) return true;
    if (!library_) library_ = LoadLibraryA("dsound.dll");
    if (!library_) return false;
    CreateFn create = reinterpret_cast<CreateFn>(reinterpret_cast<void*>(GetProcAddress(library_, "DirectSoundCreate")));
    if (!create || FAILED(create(nullptr, &device_, nullptr)) || !device_) {
        device_ = nullptr;
        return false;
    }
    if (FAILED(device_->SetCooperativeLevel(parent, DSSCL_NORMAL))) {
        device_->Release();
        device_ = nullptr;
        return false;
    }
    DSBUFFERDESC description = {};
    description.dwSize = sizeof description;
    description.dwFlags = DSBCAPS_PRIMARYBUFFER;
    if (FAILED(device_->CreateSoundBuffer(&description, &primary_, nullptr))) {
        primary_ = nullptr;
        device_->Release();
        device_ = nullptr;
        return false;
    }
    ReleaseAll();
    return true;
}

void QMRCBattleSound::Shutdown() {
    ReleaseAll();
    if (primary_) primary_->Release();
    primary_ = nullptr;
    if (device_) device_->Release();
    device_ = nullptr;
    if (library_) FreeLibrary(library_);
    library_ = nullptr;
}

void QMRCBattleSound::ReleaseAll() {
    for (IDirectSoundBuffer*& buffer : buffers_) {
        if (!buffer) continue;
        buffer->Stop();
        buffer->Release();
        buffer = nullptr;
    }
    for (int& r : rotation_) r = 0;
    next_ = 0;
}

int QMRCBattleSound::LoadWaveBuffers(const std::string& path, int copies, std::string& error) {
    if (!device_ || next_ + copies > kBuffers) return -1;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + " がありません";
        return -1;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    WaveImage wave;
    if (!ParseWave(bytes.data(), bytes.size(), wave, error)) {
        error = path + ": " + error;
        return -1;
    }
    std::vector<uint8_t> format(wave.format);
    format.resize(std::max<size_t>(format.size(), sizeof(WAVEFORMATEX)), 0);
    DSBUFFERDESC description = {};
    description.dwSize = sizeof description;
    description.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLVOLUME;
    description.dwBufferBytes = wave.dataSize;
    description.lpwfxFormat = reinterpret_cast<WAVEFORMATEX*>(format.data());
    const int first = next_;
    if (FAILED(device_->CreateSoundBuffer(&description, &buffers_[first], nullptr)) || !buffers_[first]) {
        buffers_[first] = nullptr;
        error = path + ": 音のバッファを作れません";
        return -1;
    }
    void *part1 = nullptr, *part2 = nullptr;
    DWORD size1 = 0, size2 = 0;
    if (SUCCEEDED(buffers_[first]->Lock(0, wave.dataSize, &part1, &size1, &part2, &size2, 0))) {
        if (part1) std::memcpy(part1, wave.data, std::min<DWORD>(size1, wave.dataSize));
        if (part2 && size1 < wave.dataSize) std::memcpy(part2, wave.data + size1, std::min(size2, wave.dataSize - size1));
        buffers_[first]->Unlock(part1, size1, part2, size2);
    }
    ++next_;
    for (int c = 1; c < copies; ++c) {
        if (FAILED(device_->DuplicateSoundBuffer(buffers_[first], &buffers_[next_])) || !buffers_[next_]) {
            buffers_[next_] = nullptr;
            for (int i = first; i < next_; ++i) {
                buffers_[i]->Release();
                buffers_[i] = nullptr;
            }
            next_ = first;
            error = path + ": 音のバッファを複製できません";
            return -1;
        }
        ++next_;
    }
    return first;
}

void QMRCBattleSound::Play(int first, int slot, int volume) {
    if (first < 0 || slot < 0 || slot >= kSlots) return;
    const int copies = CopiesOf(slot);
    int index = first;
    if (copies > 1) {
        rotation_[slot] = (rotation_[slot] + 1) % copies;
        index += rotation_[slot];
    }
    PlayFromStart(index, volume);
}

bool QMRCBattleSound::PlayFromStart(int index, int volume) {
    if (!device_ || index < 0 || index >= kBuffers || !buffers_[index]) return false;
    IDirectSoundBuffer* buffer = buffers_[index];
    if (FAILED(buffer->Stop())) return false;
    buffer->SetCurrentPosition(0);
    buffer->SetVolume(volume);
    return SUCCEEDED(buffer->Play(0, 0, 0));
}
