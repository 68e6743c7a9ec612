// A fixed number of bits, least significant bit of each byte first.
#pragma once

class swCBitArray {
public:
    explicit swCBitArray(int count = 0);
    ~swCBitArray();
    swCBitArray(const swCBitArray&) = delete;
    swCBitArray& operator=(const swCBitArray&) = delete;

    void Resize(int count);  // all bits cleared
    void Clear();
    // Indices outside 0..Count()-1 are ignored (Set) or read as clear (Test).
    void Set(int i);
    bool Test(int i) const;

    int Count() const { return count_; }
    bool IsValid() const { return valid_; }
    const unsigned char* Bytes() const { return bits_; }
    int ByteCount() const { return count_ > 0 ? (count_ + 7) / 8 : 0; }

private:
    unsigned char* bits_ = nullptr;
    int count_ = 0;
    bool valid_ = false;
};
