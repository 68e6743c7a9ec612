#include "gamedata/QMRCFileRuns.h"

#include <cstring>

void QMRCFileRuns::Clear() {
    own_.clear();
    runs_.clear();
    size_ = 0;
}

void QMRCFileRuns::Write(const void* data, size_t n) {
    if (n < kReferencedFrom) {
        Copy(data, n);
        return;
    }
    runs_.push_back(Run{static_cast<const uint8_t*>(data), 0, n});
    size_ += n;
}

void QMRCFileRuns::Copy(const void* data, size_t n) {
    if (!n) return;
    // Bytes copied after others join their run.
    if (runs_.empty() || runs_.back().data) runs_.push_back(Run{nullptr, own_.size(), 0});
    const uint8_t* p = static_cast<const uint8_t*>(data);
    own_.insert(own_.end(), p, p + n);
    runs_.back().size += n;
    size_ += n;
}

void QMRCFileRuns::WriteZeros(size_t n) { WriteZerosToFill(n); }

uint8_t* QMRCFileRuns::WriteZerosToFill(size_t n) {
    if (!n) return own_.data() + own_.size();
    if (runs_.empty() || runs_.back().data) runs_.push_back(Run{nullptr, own_.size(), 0});
    own_.insert(own_.end(), n, 0);
    runs_.back().size += n;
    size_ += n;
    return own_.data() + own_.size() - n;
}

std::vector<QMRCFileRuns::Span> QMRCFileRuns::Spans() const {
    std::vector<Span> spans;
    spans.reserve(runs_.size());
    for (const Run& run : runs_) spans.push_back(Span{run.data ? run.data : own_.data() + run.offset, run.size});
    return spans;
}
