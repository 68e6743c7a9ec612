// The game's random numbers: a block of pre-drawn bytes read in a fixed order. The pool
// and its read position travel with a saved game, so a loaded game draws the same values.
#pragma once
#include <cstdint>

class swCFile;

class QMRCRandomPool {
public:
    static const int kPoolBytes = 16384;
    static const int kDrawsPerRow = kPoolBytes / 4;  // 4096
    static const int kRows = 24;

    QMRCRandomPool();

    // Fills the pool from the calling thread's runtime generator; position and row to 0.
    void Fill();
    // An integer in [lo, hi]. Every caller passes stream 0; the pool keeps one read state.
    int Draw(int stream, int lo, int hi);

    void Save(swCFile& file, int stream) const;
    void Load(swCFile& file, int stream);
    void Skip(swCFile& file, int stream);

    bool IsValid() const { return valid_ == 1; }
    int Position() const { return state_.position; }
    int Row() const { return state_.row; }
    const uint8_t* Bytes() const { return pool_; }

private:
    void Clear();

#pragma pack(push, 1)
    struct PoolState {
        int32_t position;
        int32_t row;
        uint8_t unused[8];
    };
#pragma pack(pop)
    static_assert(sizeof(PoolState) == 16, "random pool state is 16 bytes");

    uint8_t pool_[kPoolBytes];
    uint8_t valid_;
    PoolState state_;
};
