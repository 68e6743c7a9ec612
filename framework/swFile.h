// The binary file stream under every reader and writer. Failures throw a
// swCFileError whose code names the failed step.
#pragma once
#include <windows.h>

class swCFile {
public:
    enum Mode {
        ModeRead = 0,        // the file must exist; others may read it too
        ModeCreate = 1,      // created, or emptied when it exists
        ModeUpdate = 2,      // write access; created when missing, never emptied
        ModeReadWrite = 3,   // read and write; created when missing
    };

    swCFile(const char* fileName, int mode);
    virtual ~swCFile();
    swCFile(const swCFile&) = delete;
    swCFile& operator=(const swCFile&) = delete;

    void Open(const char* fileName, int mode);
    virtual int Read(void* buffer, int count);         // fewer than count at the end of the file
    virtual int Write(const void* buffer, int count);
    virtual int Seek(int offset, int origin);          // origin 0 start, 1 current, 2 end
    unsigned int GetSize();
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }

protected:
    struct Closed {};
    explicit swCFile(Closed) {}  // a stream that holds no file (base of memory streams)

private:
    HANDLE handle_ = nullptr;  // null while no file is held
};

// True when the path names a file (not a folder); wildcards: the first match.
bool FileExists(const char* path);
