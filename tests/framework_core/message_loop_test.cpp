// The message loop with a real modeless dialog is tested with the window classes.
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/swApplication.h"
#include "framework/swDialog.h"

TEST(ModelessChain, AddsAtTheHeadAndRemovesAnywhere) {
    swCDialog a(0, nullptr, nullptr), b(0, nullptr, nullptr), c(0, nullptr, nullptr),
        stranger(0, nullptr, nullptr);
    theApp.AddModelessDialog(&a);
    theApp.AddModelessDialog(&b);
    theApp.AddModelessDialog(&c);
    EXPECT_EQ(theApp.modelessChain, &c);
    theApp.RemoveModelessDialog(&b);
    EXPECT_EQ(c.nextModeless, &a);
    theApp.RemoveModelessDialog(&stranger);  // not in the chain: nothing happens
    EXPECT_EQ(theApp.modelessChain, &c);
    theApp.RemoveModelessDialog(&c);
    EXPECT_EQ(theApp.modelessChain, &a);
    theApp.RemoveModelessDialog(&a);
    EXPECT_EQ(theApp.modelessChain, nullptr);
}

namespace {
struct CountedDocument : swCDocument {
    explicit CountedDocument(int* deletions) : deletions(deletions) {}
    ~CountedDocument() override { ++*deletions; }
    int* deletions;
};
}  // namespace

TEST(MessageLoop, TheDocumentIsDeletedOnceWhenTheLoopEnds) {
    int deletions = 0;
    theApp.document = new CountedDocument(&deletions);
    PostQuitMessage(3);
    theApp.Run();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(theApp.document, nullptr);  // so the application's destructor cannot delete it again
    EXPECT_EQ(theApp.exitCode, 3);
}
