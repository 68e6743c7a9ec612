#include "game/rules/services/QMRCHeadlessWindowServices.h"

void QMRCHeadlessWindowServices::Count(const char* member) const {
    std::lock_guard<std::mutex> lock(mutex_);
    ++calls_[member];
}

int QMRCHeadlessWindowServices::CallCount(const std::string& member) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = calls_.find(member);
    return it == calls_.end() ? 0 : it->second;
}

int QMRCHeadlessWindowServices::TotalCalls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int total = 0;
    for (const auto& c : calls_) total += c.second;
    return total;
}

std::vector<std::string> QMRCHeadlessWindowServices::Errors() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return errors_;
}

void QMRCHeadlessWindowServices::KeepError(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    errors_.push_back(text);
}
