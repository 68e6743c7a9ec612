// The framework's error exceptions. They are thrown by value and caught by reference
// (catch (const swCError& error)), so the exception machinery owns and frees them on every
// path; the catcher shows the error (Show) or says why it carries on without a word.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

class swCCharBuffer;

class swCError {
public:
    swCError(int code, const swCCharBuffer* caption);
    swCError(int code, const char* caption = nullptr);
    virtual ~swCError() = default;
    swCError(const swCError&) = default;
    swCError& operator=(const swCError&) = default;
    // Never made on the heap: a thrown pointer would have to be freed by hand at each catch.
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

    // Shows a message box owned by the owner (or the main window), captioned with the
    // error's caption. Subclasses ignore the text and show their own for the code.
    virtual void Show(HWND owner, const char* text) const;

    int Code() const { return code_; }
    const char* Caption() const { return caption_.c_str(); }

protected:
    void ShowText(HWND owner, const char* text) const;

private:
    std::string caption_;
    int code_;
};

class swCBitmapError : public swCError {
public:
    using swCError::swCError;
    void Show(HWND owner, const char* text) const override;
};

class swCDirectDrawError : public swCError {
public:
    using swCError::swCError;
    void Show(HWND owner, const char* text) const override;
};

class swCDirectSoundError : public swCError {
public:
    using swCError::swCError;
    void Show(HWND owner, const char* text) const override;
};

class swCFileError : public swCError {
public:
    enum { Open = 0, Read = 1, Write = 2, Seek = 3, Close = 4, Size = 5 };
    using swCError::swCError;
    void Show(HWND owner, const char* text) const override;
};

class swCMCIError : public swCError {
public:
    using swCError::swCError;
    void Show(HWND owner, const char* text) const override;
};

// The text a subclass shows for a code (for the message box and for tests).
const char* swBitmapErrorText(int code);
const char* swDirectSoundErrorText(int code);
const char* swFileErrorText(int code);
const char* swMCIErrorText(int code);
