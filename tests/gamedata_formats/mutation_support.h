// What the mutation tests share: their settings from the environment, the watch that ends a
// run caught in a reader's loop, and the damage done to a good file.
//   HEXFRONT_MUTATIONS      damaged copies of each file (default: each test's own count)
//   HEXFRONT_MUTATION_SEED  seed of the damage (default 20261212)
//   HEXFRONT_MUTATION_HANG  seconds a reader may spend on one copy (default 10)
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/hang_watch.h"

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
// in a loop never returns to fail an assertion. The report names the copy and the seed.
class CopyWatch {
public:
    void Begin(const char* what, long long variant) {
        watch_.Begin(std::string(what) + " variant " + std::to_string(variant));
    }
    void End() { watch_.End(); }

private:
    HangWatch watch_{static_cast<int>(Setting("HEXFRONT_MUTATION_HANG", 10)),
                     [] { return "seed " + std::to_string(Setting("HEXFRONT_MUTATION_SEED", 20261212)); }};
};

// How many damaged copies a reader refused and how many it took.
struct Tally {
    long long refused = 0, taken = 0;
};

// Hands copies 0 to count - 1 to `one(i, tally)`, each under the watch as `what` and its
// number. The first failure ends the run of copies, as an assertion in a plain loop would.
template <typename One>
void EachCopy(CopyWatch& watch, const char* what, long long count, Tally& tally, One one) {
    for (long long i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
        watch.Begin(what, i);
        one(i, tally);
        watch.End();
    }
}

// The tally in a long run's report, and at least `least` refused and as many taken copies
// (the figure for the default count); after a failure there is nothing to weigh.
inline void ExpectBothOutcomes(const char* what, long long copies, const Tally& tally, long long count,
                               long long defaultCount, long long least) {
    if (::testing::Test::HasFailure()) return;
    std::printf("[ counts   ] %s: %lld copies, %lld refused, %lld taken\n", what, copies, tally.refused, tally.taken);
    EXPECT_GT(tally.refused, AtLeast(count, defaultCount, least));
    EXPECT_GT(tally.taken, AtLeast(count, defaultCount, least));
}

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

// One copy with one bit flipped in a byte that is not zero: in a file that is mostly zero
// padding, the damage lands on a header, count, position or text that matters.
inline std::vector<uint8_t> DamageSetByte(const std::vector<uint8_t>& good, std::mt19937& rng) {
    std::vector<size_t> set;
    for (size_t i = 0; i < good.size(); ++i)
        if (good[i]) set.push_back(i);
    std::vector<uint8_t> bad = good;
    if (!set.empty()) bad[set[rng() % set.size()]] ^= 1 << (rng() % 8);
    return bad;
}

// The lines of a text, each with its line end.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

// One damaged copy of a text file of key=value lines: values swapped for hostile ones, a line
// lost or doubled, a section header broken, an overlong value, or the byte damage above.
inline std::string DamageText(const std::string& good, std::mt19937& rng) {
    static const char* const hostile[] = {"-1",          "0",     "2",   "-2147483648", "2147483647", "4294967295",
                                          "99999999999", "-99999", "32768", "1e9",      "0x7FFFFFFF", "",
                                          "abc",         " 5",    "--3", "=",           "+12",        "\x82\x50",
                                          "256",         "257",    "511"};
    std::vector<std::string> lines = Lines(good);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % (n ? n : 1)); };
    auto withValue = [&](const std::string& line, const std::string& value) {
        const size_t equals = line.find('=');
        return equals == std::string::npos ? line : line.substr(0, equals + 1) + value + "\r\n";
    };
    switch (rng() % 6) {
    case 0:
    case 1:
    case 2:
        for (int n = 1 + rng() % 3; n > 0 && !lines.empty(); --n) {
            std::string& line = lines[pick(lines.size())];
            line = withValue(line, hostile[pick(sizeof hostile / sizeof *hostile)]);
        }
        break;
    case 3:
        if (lines.empty()) break;
        if (rng() % 2) {
            lines.erase(lines.begin() + pick(lines.size()));
        } else {
            const size_t at = pick(lines.size());
            lines.insert(lines.begin() + at, withValue(lines[at], hostile[pick(sizeof hostile / sizeof *hostile)]));
        }
        break;
    case 4:
        if (rng() % 2) {
            for (std::string& line : lines)
                if (!line.empty() && line[0] == '[' && rng() % 2) line.erase(0, 1);
        } else if (!lines.empty()) {
            std::string& line = lines[pick(lines.size())];
            line = withValue(line, std::string(1500 + pick(3000), '7'));
        }
        break;
    default: {
        const std::vector<uint8_t> bytes(good.begin(), good.end());
        const std::vector<uint8_t> bad = Damage(bytes, rng, static_cast<int>(bytes.size()));
        return std::string(bad.begin(), bad.end());
    }
    }
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

}  // namespace mutation
