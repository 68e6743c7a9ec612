#include "framework/swError.h"

#include <cstdio>

#include "framework/swApplication.h"
#include "framework/swCharBuffer.h"
#include "framework/swPrompt.h"
#include "framework/swWindow.h"

swCError::swCError(int code, const swCCharBuffer* caption)
    : swCError(code, caption ? caption->Text() : nullptr) {}

swCError::swCError(int code, const char* caption) : caption_(caption ? caption : ""), code_(code) {}

void swCError::Show(HWND owner, const char* text) const { ShowText(owner, text); }

void swCError::ShowText(HWND owner, const char* text) const {
    if (!owner) owner = theApp.MessageOwner();
    swMessageBox(owner, text ? text : "", Caption(), MB_OK);
}

const char* swBitmapErrorText(int code) {
    switch (code) {
    case 0: return "ビットマップの作成に失敗しました";
    case 1: return "ビットマップの保存に失敗しました";
    default: return "swCBitmapError";
    }
}

const char* swDirectSoundErrorText(int code) {
    return code == 0 ? "DirectSoundの初期化に失敗しました\nサウンドデバイスは使用できません"
                     : "DirectSoundでエラーが発生しました";
}

const char* swFileErrorText(int code) {
    switch (code) {
    case swCFileError::Open: return "ファイルのオープンに失敗しました";
    case swCFileError::Read: return "ファイルの読み込みに失敗しました";
    case swCFileError::Write: return "ファイルの書き込みに失敗しました";
    case swCFileError::Seek: return "ファイルのシークに失敗しました";
    case swCFileError::Close: return "ファイルのクローズに失敗しました";
    default: return "ファイルエラーが発生しました";
    }
}

const char* swMCIErrorText(int code) {
    return code == 0 ? "マルチメディアデバイスをオープンできませんでした"
                     : "マルチメディアデバイスにエラーが発生しました";
}

void swCBitmapError::Show(HWND owner, const char*) const { ShowText(owner, swBitmapErrorText(Code())); }

void swCDirectDrawError::Show(HWND owner, const char*) const {
    char text[64];
    std::snprintf(text, sizeof text, "swCDirectDrawError - %d", Code());
    ShowText(owner, text);
}

void swCDirectSoundError::Show(HWND owner, const char*) const {
    ShowText(owner, swDirectSoundErrorText(Code()));
}

void swCFileError::Show(HWND owner, const char*) const { ShowText(owner, swFileErrorText(Code())); }

void swCMCIError::Show(HWND owner, const char*) const { ShowText(owner, swMCIErrorText(Code())); }
