// What the mutation tests share: their settings from the environment, the watch that ends a
// run caught in a reader's loop, and the damage done to a good file.
//   HEXFRONT_MUTATIONS      damaged copies of each file (default: each test's own count)
//   HEXFRONT_MUTATION_SEED  seed of the damage (default 20261212)
//   HEXFRONT_MUTATION_HANG  seconds a reader may spend on one copy (default 10)
#pragma once
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace mutation {

// A whole number from the environment, or the fallback when unset; a bad setting fails the run.
inline long long Setting(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (*end != '\0' || value < 0) {
        std::fprintf(stderr, "%s must be a whole number, not \"%s\"\n", name, text);
        std::exit(2);
    }
    return value;
}

inline long long Count(long long fallback) { return Setting("HEXFRONT_MUTATIONS", fallback); }

// A least share of the copies: the fixed figure for the default count; for other counts and
// seeds the same share with a fifth of slack, as a share wanders a little from run to run.
inline long long AtLeast(long long count, long long defaultCount, long long figure) {
    return count == defaultCount ? figure : figure * count / defaultCount * 4 / 5;
}

// Ends the run with a report when one damaged copy takes longer than the limit: a reader caught
// in a loop never returns to fail an assertion.
class HangWatch {
public:
    HangWatch() : thread_([this] { Watch(); }) {}
    ~HangWatch() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Begin(const char* what, long long variant) {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        variant_ = variant;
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
                std::fprintf(stderr, "hang: %s variant %lld (seed %lld) took more than %lld seconds\n", what_.c_str(),
                             variant_, Setting("HEXFRONT_MUTATION_SEED", 20261212), limit_);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool busy_ = false;
    std::string what_;
    long long variant_ = 0;
    const long long limit_ = Setting("HEXFRONT_MUTATION_HANG", 10);
    std::chrono::steady_clock::time_point started_;
    std::thread thread_;
};

// One damaged copy: flipped bytes anywhere or in the header, a cut, or a number of the
// header or directory set to an extreme.
inline std::vector<uint8_t> Damage(const std::vector<uint8_t>& good, std::mt19937& rng, int headerBytes) {
    std::vector<uint8_t> bad = good;
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % (n ? n : 1)); };
    switch (rng() % 4) {
    case 0:
        for (int i = 0, n = 1 + rng() % 4; i < n && !bad.empty(); ++i) bad[pick(bad.size())] ^= 1 << (rng() % 8);
        break;
    case 1:
        for (int i = 0, n = 1 + rng() % 3; i < n && !bad.empty(); ++i)
            bad[pick(std::min<size_t>(headerBytes, bad.size()))] = static_cast<uint8_t>(rng());
        break;
    case 2:
        bad.resize(pick(bad.size()));
        break;
    default: {
        static const int32_t extremes[] = {-1, 0, 1, 257, 1001, 0x10000, 0x7FFFFFFF, INT32_MIN};
        size_t at = 16 + 4 * pick((std::min<size_t>(headerBytes, bad.size()) - 16) / 4);
        if (at + 4 <= bad.size()) std::memcpy(bad.data() + at, &extremes[rng() % 8], 4);
    }
    }
    return bad;
}

}  // namespace mutation
