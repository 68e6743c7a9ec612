// A heap text of a known length, always zero-terminated.
#pragma once

class swCCharBuffer {
public:
    explicit swCCharBuffer(const char* text);
    explicit swCCharBuffer(int length = 0);
    ~swCCharBuffer();
    swCCharBuffer(const swCCharBuffer&) = delete;
    swCCharBuffer& operator=(const swCCharBuffer&) = delete;

    void Resize(int length);  // contents undefined until written, except the terminator
    const char* Text() const;  // never null
    char* Data() { return data_; }  // null when the length is 0
    int Length() const { return length_; }

private:
    int length_ = 0;
    char* data_ = nullptr;
};
