// The framework's error exceptions. They are thrown as pointers to heap objects; the
// catcher shows the error (Show) and deletes it, or deletes it and carries on.
#pragma once
#include <windows.h>

class swCCharBuffer;

class swCError {
public:
    swCError(int code, const swCCharBuffer* caption);
    swCError(int code, const char* caption = nullptr);
    // Virtual, so a subclass deleted through the base (the way catchers delete) is whole.
    virtual ~swCError();
    swCError(const swCError&) = delete;
    swCError& operator=(const swCError&) = delete;

    // Shows a message box owned by the owner (or the main window), captioned with the
    // error's caption. Subclasses ignore the text and show their own for the code.
    virtual void Show(HWND owner, const char* text);

    int Code() const { return code_; }
    const char* Caption() const { return caption_ ? caption_ : ""; }

protected:
    void ShowText(HWND owner, const char* text);

private:
    char* caption_ = nullptr;
    int code_;
};

class swCBitmapError : public swCError {
public:
    using swCError::swCError;
    void Show(HWND owner, const char* text) override;
};

class swCDirectDrawError : public swCError {
public:
    using swCError::swCError;
    void Show(HWND owner, const char* text) override;
};

class swCDirectSoundError : public swCError {
public:
    using swCError::swCError;
    void Show(HWND owner, const char* text) override;
};

class swCFileError : public swCError {
public:
    enum { Open = 0, Read = 1, Write = 2, Seek = 3, Close = 4, Size = 5 };
    using swCError::swCError;
    void Show(HWND owner, const char* text) override;
};

class swCMCIError : public swCError {
public:
    using swCError::swCError;
    void Show(HWND owner, const char* text) override;
};

// The text a subclass shows for a code (for the message box and for tests).
const char* swBitmapErrorText(int code);
const char* swDirectSoundErrorText(int code);
const char* swFileErrorText(int code);
const char* swMCIErrorText(int code);
