#include "gamedata/QMRCRandomPool.h"

#include <cstring>
#include <vector>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swFile.h"

namespace {

// The orders in which the four bytes of one draw are combined, one row per pass.
const uint8_t kByteOrders[QMRCRandomPool::kRows][4] = {
    {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
    {1, 0, 2, 3}, {1, 0, 3, 2}, {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 3, 2, 0},
    {2, 1, 0, 3}, {2, 1, 3, 0}, {2, 0, 1, 3}, {2, 0, 3, 1}, {2, 3, 1, 0}, {2, 3, 0, 1},
    {3, 1, 2, 0}, {3, 1, 0, 2}, {3, 2, 1, 0}, {3, 2, 0, 1}, {3, 0, 1, 2}, {3, 0, 2, 1},
};

// The next raw value (0-32767) of the thread's runtime generator.
unsigned int NextRuntimeValue() { return static_cast<unsigned int>(RandomRange(0, 32767)); }

// hi - lo + 1 taken unsigned; a range that wraps to 0 reads as 0xFFFF.
unsigned int RangeSize(int lo, int hi) {
    unsigned int n = static_cast<unsigned int>(hi) - static_cast<unsigned int>(lo) + 1u;
    return n == 0 ? 0xFFFFu : n;
}

void ReadExactly(swCFile& file, void* buffer, int count) {
    if (file.Read(buffer, count) != count) throw swCFileError(swCFileError::Read);
}

}  // namespace

QMRCRandomPool::QMRCRandomPool() { Clear(); }

void QMRCRandomPool::Clear() {
    std::memset(pool_, 0, sizeof(pool_));
    valid_ = 0;
    std::memset(&state_, 0, sizeof(state_));
}

void QMRCRandomPool::Fill() {
    valid_ = 1;
    RandomLowBytes(pool_, kPoolBytes);
    std::memset(&state_, 0, sizeof(state_));
}

int QMRCRandomPool::Draw(int /*stream*/, int lo, int hi) {
    const unsigned int n = RangeSize(lo, hi);
    if (!valid_) return lo + static_cast<int>(NextRuntimeValue() % n);

    // A loaded state could be out of range; read it back into the table first.
    if (state_.position < 0 || state_.position >= kDrawsPerRow) state_.position = 0;
    if (state_.row < 0 || state_.row >= kRows) state_.row = 0;

    const uint8_t* bytes = pool_ + 4 * state_.position;
    const uint8_t* order = kByteOrders[state_.row];
    const uint32_t v = (uint32_t(bytes[order[0]]) << 24) | (uint32_t(bytes[order[1]]) << 16) |
                       (uint32_t(bytes[order[2]]) << 8) | uint32_t(bytes[order[3]]);

    if (++state_.position >= kDrawsPerRow) {
        state_.position = 0;
        if (++state_.row >= kRows) state_.row = 0;
    }
    return lo + static_cast<int>(v % n);
}

void QMRCRandomPool::Save(swCFile& file, int /*stream*/) const {
    file.Write(&valid_, 1);
    if (valid_ != 1) return;
    file.Write(pool_, kPoolBytes);
    file.Write(&state_, sizeof(state_));
}

void QMRCRandomPool::Load(swCFile& file, int /*stream*/) {
    uint8_t valid = 0;
    ReadExactly(file, &valid, 1);
    if (valid != 1) {
        Clear();
        return;
    }
    // A short file leaves the pool as it was; the reader reports the failure.
    std::vector<uint8_t> pool(kPoolBytes);
    PoolState state;
    ReadExactly(file, pool.data(), kPoolBytes);
    ReadExactly(file, &state, sizeof(state));
    std::memcpy(pool_, pool.data(), kPoolBytes);
    state_ = state;
    valid_ = 1;
}

void QMRCRandomPool::Skip(swCFile& file, int /*stream*/) {
    uint8_t valid = 0;
    ReadExactly(file, &valid, 1);
    if (valid == 1) file.Seek(kPoolBytes + static_cast<int>(sizeof(PoolState)), 1);
}
