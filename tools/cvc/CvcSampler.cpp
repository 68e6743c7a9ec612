#include "CvcSampler.h"

#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <set>


namespace {
const int kMaxCallers = 12;
}  // namespace

CvcSampler::~CvcSampler() {
    Stop();
    if (target_) CloseHandle(target_);
}

void CvcSampler::Enter() {
    if (!target_)
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &target_,
                        THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, 0);
    active_ = target_ != nullptr;
}

void CvcSampler::Start() {
    stop_ = false;
    sampler_ = CreateThread(nullptr, 0, &CvcSampler::Run, this, 0, nullptr);
}

void CvcSampler::Stop() {
    if (!sampler_) return;
    stop_ = true;
    WaitForSingleObject(sampler_, INFINITE);
    CloseHandle(sampler_);
    sampler_ = nullptr;
}

DWORD WINAPI CvcSampler::Run(LPVOID self) {
    static_cast<CvcSampler*>(self)->Loop();
    return 0;
}

void CvcSampler::Loop() {
    while (!stop_) {
        Sleep(1);
        if (active_) TakeSample(target_);
    }
}

void CvcSampler::TakeSample(HANDLE thread) {
    // Nothing is allocated while the thread is stopped: it may hold the heap's lock.
    DWORD frames[kMaxCallers + 1];
    int count = 0;
    if (SuspendThread(thread) == static_cast<DWORD>(-1)) return;
    CONTEXT context;
    context.ContextFlags = CONTEXT_CONTROL;
    if (GetThreadContext(thread, &context)) {
        frames[count++] = context.Eip;
        // The frame chain: [ebp] holds the caller's ebp, [ebp + 4] the return address. A frame
        // read that fails or goes down the stack ends the walk.
        DWORD frame = context.Ebp;
        while (count <= kMaxCallers && frame) {
            DWORD pair[2];
            SIZE_T read = 0;
            if (!ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<LPCVOID>(frame), pair, sizeof pair, &read) ||
                read != sizeof pair || pair[0] <= frame)
                break;
            frames[count++] = pair[1];
            frame = pair[0];
        }
    }
    ResumeThread(thread);
    if (!count) return;
    ++stacks_[std::vector<DWORD>(frames, frames + count)];
    ++samples_;
}

bool CvcSampler::Write(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "base %08lx\n", static_cast<unsigned long>(reinterpret_cast<DWORD>(GetModuleHandleA(nullptr))));
    // The other modules the samples fell in (the runtime, Wine's system libraries), by address.
    std::set<HMODULE> modules;
    for (const auto& entry : stacks_)
        for (DWORD address : entry.first) {
            HMODULE module = nullptr;
            if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   reinterpret_cast<LPCSTR>(address), &module) &&
                module != GetModuleHandleA(nullptr))
                modules.insert(module);
        }
    for (HMODULE module : modules) {
        MODULEINFO info = {};
        char name[MAX_PATH] = "?";
        GetModuleInformation(GetCurrentProcess(), module, &info, sizeof info);
        GetModuleFileNameA(module, name, MAX_PATH);
        const char* base = std::strrchr(name, '\\');
        std::fprintf(file, "module %08lx %08lx %s\n", static_cast<unsigned long>(reinterpret_cast<DWORD>(info.lpBaseOfDll)),
                     static_cast<unsigned long>(info.SizeOfImage), base ? base + 1 : name);
    }
    for (const auto& entry : stacks_) {
        std::fprintf(file, "%ld", entry.second);
        for (DWORD address : entry.first) std::fprintf(file, " %08lx", static_cast<unsigned long>(address));
        std::fprintf(file, "\n");
    }
    return std::fclose(file) == 0;
}
