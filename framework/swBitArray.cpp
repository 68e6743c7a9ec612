#include "framework/swBitArray.h"

#include <cstring>

swCBitArray::swCBitArray(int count) { Resize(count); }

swCBitArray::~swCBitArray() { delete[] bits_; }

void swCBitArray::Resize(int count) {
    delete[] bits_;
    bits_ = nullptr;
    count_ = 0;
    valid_ = false;
    if (count > 0) bits_ = new unsigned char[(count + 7) / 8];
    count_ = count > 0 ? count : 0;
    Clear();
    valid_ = true;
}

void swCBitArray::Clear() {
    if (bits_) std::memset(bits_, 0, ByteCount());
}

void swCBitArray::Set(int i) {
    if (i >= 0 && i < count_) bits_[i >> 3] |= static_cast<unsigned char>(1u << (i & 7));
}

bool swCBitArray::Test(int i) const {
    return i >= 0 && i < count_ && (bits_[i >> 3] & (1u << (i & 7))) != 0;
}
