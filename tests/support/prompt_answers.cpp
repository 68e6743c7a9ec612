#include "support/prompt_answers.h"

#include <gtest/gtest.h>

namespace {
PromptAnswers* current = nullptr;
}

PromptAnswers::PromptAnswers() : previous_(swSetPromptHook(&PromptAnswers::Answer)) {
    current = this;
}

PromptAnswers::~PromptAnswers() {
    swSetPromptHook(previous_);
    current = nullptr;
}

void PromptAnswers::Push(int answer) {
    answers_.push_back([answer](const swCPromptRequest&) { return answer; });
}

void PromptAnswers::Push(std::function<int(const swCPromptRequest&)> handler) {
    answers_.push_back(std::move(handler));
}

int PromptAnswers::Answer(const swCPromptRequest& request) {
    PromptAnswers* self = current;
    if (!self) return IDCANCEL;
    self->prompts_.push_back({request.kind, request.text ? request.text : "",
                              request.caption ? request.caption : "", request.caption != nullptr,
                              request.style, request.templateId, request.owner});
    if (self->answers_.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << (request.text ? request.text : "(dialog)");
        return IDCANCEL;
    }
    auto answer = std::move(self->answers_.front());
    self->answers_.pop_front();
    return answer(request);
}
