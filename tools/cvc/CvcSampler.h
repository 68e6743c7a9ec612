// A sampling profiler for the harness: while the game thread plays a computer's action phase
// (between Enter and Leave, called on that thread), a thread of its own stops it about once a
// millisecond, notes where it was (its instruction pointer and, where the code keeps frame
// pointers, the return addresses of its callers) and lets it go on. The samples are written as
// "count address caller caller..." lines for tools/cvc_profile.sh to name.
#pragma once
#include <windows.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

class CvcSampler {
public:
    CvcSampler() = default;
    CvcSampler(const CvcSampler&) = delete;
    CvcSampler& operator=(const CvcSampler&) = delete;
    ~CvcSampler();
    void Start();
    void Stop();
    // On the game thread: sampling on while it plays, off again.
    void Enter();
    void Leave() { active_ = false; }
    // Writes the samples; false when the file cannot be written.
    bool Write(const std::string& path) const;
    long Samples() const { return samples_; }

private:
    static DWORD WINAPI Run(LPVOID self);
    void Loop();
    void TakeSample(HANDLE thread);

    HANDLE sampler_ = nullptr;
    HANDLE target_ = nullptr;  // the game thread, once it entered
    std::atomic<bool> stop_{false};
    std::atomic<bool> active_{false};
    std::map<std::vector<DWORD>, long> stacks_;
    long samples_ = 0;
};
