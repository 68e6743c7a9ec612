// Answers the programs' message boxes and modal dialogs in tests, and records them.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/swPrompt.h"

struct RecordedPrompt {
    swPromptKind kind;
    std::string text;
    std::string caption;
    bool hasCaption;
    unsigned int style;
    int templateId;
    HWND owner;  // the window the box or dialog belongs to (null: none)
};

// While one exists, every prompt is recorded and answered from the queue; a prompt with
// no queued answer fails the running test and is answered with IDCANCEL.
class PromptAnswers {
public:
    PromptAnswers();
    ~PromptAnswers();

    // A fixed answer, or a handler that may drive a modal dialog before answering.
    void Push(int answer);
    void Push(std::function<int(const swCPromptRequest&)> handler);

    const std::vector<RecordedPrompt>& Prompts() const { return prompts_; }
    size_t Pending() const { return answers_.size(); }

private:
    static int Answer(const swCPromptRequest& request);
    std::deque<std::function<int(const swCPromptRequest&)>> answers_;
    std::vector<RecordedPrompt> prompts_;
    swPromptHook previous_;
};
