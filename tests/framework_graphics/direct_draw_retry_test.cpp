// What a blit or DC request does with each DirectDraw answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/swDirectDrawRetry.h"

namespace {
struct Outcome {
    bool done;
    int errorCode;  // -1: nothing thrown
    int calls, restores;
};

Outcome Answer(swDirectDrawCall kind, std::vector<HRESULT> answers) {
    Outcome outcome = {false, -1, 0, 0};
    try {
        outcome.done = swRetryDirectDraw(
            kind,
            [&] {
                HRESULT answer = answers[std::min<size_t>(outcome.calls, answers.size() - 1)];
                ++outcome.calls;
                return answer;
            },
            [&] { ++outcome.restores; });
    } catch (const swCError& error) {
        outcome.errorCode = error.Code();
    }
    return outcome;
}
}  // namespace

TEST(DirectDrawRetry, EachAnswerHasItsAction) {
    struct Case {
        const char* name;
        swDirectDrawCall kind;
        std::vector<HRESULT> answers;
        bool done;
        int errorCode, calls, restores;
    } cases[] = {
        {"done", swBlitCall, {DD_OK}, true, -1, 1, 0},
        {"busy skips", swBlitCall, {DDERR_SURFACEBUSY}, false, -1, 1, 0},
        {"still drawing retries", swBlitCall, {DDERR_WASSTILLDRAWING, DDERR_WASSTILLDRAWING, DD_OK}, true, -1, 3, 0},
        {"lost restores and repeats", swBlitCall, {DDERR_SURFACELOST, DD_OK}, true, -1, 2, 1},
        {"no DC gives up a DC request", swDCCall, {DDERR_CANTCREATEDC}, false, -1, 1, 0},
        {"no DC fails a blit", swBlitCall, {DDERR_CANTCREATEDC}, false, 7, 1, 0},
        {"other failure", swBlitCall, {DDERR_INVALIDRECT}, false, 7, 1, 0},
        {"lost for ever ends", swBlitCall, {DDERR_SURFACELOST}, false, 7, 17, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = Answer(c.kind, c.answers);
        EXPECT_EQ(o.done, c.done);
        EXPECT_EQ(o.errorCode, c.errorCode);
        EXPECT_EQ(o.calls, c.calls);
        EXPECT_EQ(o.restores, c.restores);
    }
}
