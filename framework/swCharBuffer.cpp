#include "framework/swCharBuffer.h"

#include <cstring>

swCCharBuffer::swCCharBuffer(const char* text) {
    int n = text ? static_cast<int>(std::strlen(text)) : 0;
    Resize(n);
    if (n > 0) std::memcpy(data_, text, n);
}

swCCharBuffer::swCCharBuffer(int length) { Resize(length); }

swCCharBuffer::~swCCharBuffer() { delete[] data_; }

void swCCharBuffer::Resize(int length) {
    delete[] data_;
    data_ = nullptr;
    length_ = length > 0 ? length : 0;
    if (length_ > 0) {
        data_ = new char[length_ + 1];
        data_[length_] = '\0';
    }
}

const char* swCCharBuffer::Text() const { return data_ ? data_ : ""; }
