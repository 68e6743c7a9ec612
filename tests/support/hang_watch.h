// Ends the run with a report when one step takes longer than its limit: a step caught in a
// deadlock or an endless loop never returns to fail an assertion, and CTest must not wait
// for it.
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
    // `where`, when given, adds to the report where the program stands (read on the watch's
    // thread).
    explicit HangWatch(int limitSeconds, std::function<std::string()> where = nullptr)
        : limit_(limitSeconds), where_(std::move(where)), thread_([this] { Watch(); }) {}
    ~HangWatch() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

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
            wake_.wait_for(lock, std::chrono::milliseconds(100));
            if (busy_ && std::chrono::steady_clock::now() - started_ > std::chrono::seconds(limit_)) {
                const std::string where = where_ ? "; " + where_() : std::string();
                // Both streams: GoogleTest's output goes to one, a reader's complaints to the other.
                for (FILE* out : {stdout, stderr}) {
                    std::fprintf(out, "[  FAILED  ] hang: %s took more than %d seconds%s\n", what_.c_str(), limit_,
                                 where.c_str());
                    std::fflush(out);
                }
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
