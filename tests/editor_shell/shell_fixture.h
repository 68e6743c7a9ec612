// The editor's main window on a document over the game folder's master data; its questions
// and dialogs are answered through the prompt seam.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_folder.h"
#include "support/prompt_answers.h"
#include "support/temp_folder.h"

class EditorShellTest : public testing::Test {
protected:
    void SetUp() override {
        swCSettings("SimpleMode").WriteInt(0);
        swCSettings("MapPath").WriteString(folder.Path().c_str());
        swCSettings("TmpPath").WriteString(folder.Path().c_str());
        theApp.document = state.get();
        SetDataFolderOverride(GameFolder().c_str());
        state->Initialize();
        pictures.reset(new QMRCGamePictures(*state));
        pictures->Load();
        doc.reset(new QMRMECDocument(*state));
        main = new QMRMECMainWindow(*doc);
        ASSERT_TRUE(main->Open());
        hwnd = main->hwnd;
    }
    void TearDown() override {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
        Pump();
        doc.reset();
        theApp.document = nullptr;
        SetDataFolderOverride(nullptr);
    }

    // Handles what the window posted to itself.
    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;  // the frame's end: the test goes on
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    void Command(int id) {
        SendMessageA(hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
        Pump();
    }

    // An unsaved edit the prompt must protect: the top-left cell becomes land type 1.
    void Edit() {
        doc->CellA(0, 0)->land = 1;
        doc->MarkChanged();
    }
    bool StillEdited() const { return doc->CellA(0, 0)->land == 1; }

    // Answers the file dialog with a name in the test's folder (IDOK), or cancels it.
    static std::function<int(const swCPromptRequest&)> FileName(const std::string& path) {
        return [path](const swCPromptRequest& request) {
            std::snprintf(const_cast<char*>(request.text), MAX_PATH, "%s", path.c_str());
            return IDOK;
        };
    }

    TempFolder folder;
    PromptAnswers prompts;
    std::unique_ptr<QMRCGameState> state{new QMRCGameState};
    std::unique_ptr<QMRCGamePictures> pictures;  // the state's, made in SetUp
    std::unique_ptr<QMRMECDocument> doc;
    QMRMECMainWindow* main = nullptr;
    HWND hwnd = nullptr;
};
