// A fresh folder for one test's files, removed with its contents afterwards.
#pragma once
#include <windows.h>

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    std::string Path(const char* name) const { return path_ + "\\" + name; }
    const std::string& Path() const { return path_; }
    void WriteFile(const char* name, const std::string& bytes) const;
    std::string ReadFile(const char* name) const;

private:
    std::string path_;
};
