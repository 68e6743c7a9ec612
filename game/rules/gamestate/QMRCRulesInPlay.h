// The rules a play state has in play, as the windows reach them: the game's host while a
// game is set up, none before the first and between a host's end and the next. A window asks
// the rules' own classes through Ask and Do instead of keeping a pointer into rules a reset
// replaces. With no rules in play nothing crashes: a question gives its plain answer (false
// for a yes/no question, 0 for a count, cost or mask, or the answer the caller names, such as
// -1 for an index or a distance), and an action does nothing, so a list is left as it was.
#pragma once
#include <utility>

class QMRCGameStateThreadHost;

class QMRCRulesInPlay {
public:
    explicit QMRCRulesInPlay(QMRCGameStateThreadHost* host) : host_(host) {}

    QMRCGameStateThreadHost* Host() const { return host_; }

    // The question's answer from the rules in play, or its type's plain value without them.
    template <class Question>
    auto Ask(Question&& question) const -> decltype(question(std::declval<QMRCGameStateThreadHost&>())) {
        using Answer = decltype(question(*host_));
        return host_ ? question(*host_) : Answer{};
    }

    // The same with the answer the caller names for no rules (an index or distance: -1).
    template <class Question, class Answer>
    Answer Ask(Question&& question, Answer none) const {
        return host_ ? static_cast<Answer>(question(*host_)) : none;
    }

    template <class Action>
    void Do(Action&& action) const {
        if (host_) action(*host_);
    }

private:
    QMRCGameStateThreadHost* host_;
};
