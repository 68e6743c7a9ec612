// Ends the run with a report when one step takes longer than its limit: a reset caught in a
// deadlock never returns to fail an assertion, and CTest must not wait for it.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class HangWatch {
public:
    // `where` says, when the limit is passed, where the program stands (read on the watch's thread).
    HangWatch(int limitSeconds, std::function<std::string()> where)
        : limit_(limitSeconds), where_(std::move(where)), thread_([this] { Watch(); }) {}
    ~HangWatch() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Begin(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        started_ = std::chrono::steady_clock::now();
        busy_ = true;
    }
    void End() {
        std::lock_guard<std::mutex> lock(mutex_);
        busy_ = false;
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            if (busy_ && std::chrono::steady_clock::now() - started_ > std::chrono::seconds(limit_)) {
                std::printf("[  FAILED  ] hang: %s took more than %d seconds; %s\n", what_.c_str(), limit_,
                            where_().c_str());
                std::fflush(stdout);
                std::_Exit(3);
            }
        }
    }

    const int limit_;
    std::function<std::string()> where_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    std::chrono::steady_clock::time_point started_;
    bool busy_ = false;
    bool done_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};
