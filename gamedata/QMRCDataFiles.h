// Finding the game's files, and reading the Shift-JIS comma-separated master-data files.
// Every routine here steps over a double-byte character whole, so a trail byte that looks
// like a comma, a backslash or a line end never ends a field, a path part or a line.
#pragma once
#include <string>
#include <vector>

#include "framework/swFile.h"

// Sub-folders of the data folder, by data kind.
enum QMRCDataKind {
    DataKindRoot = 0,
    DataKindLand = 1,
    DataKindBitmap = 2,
    DataKindUnit = 3,
    DataKindWave = 4,
    DataKindMap = 5,
    DataKindClashreel = 6,
    DataKindUserUnit = 7,
    DataKindMusic = 8,
    DataKindRule = 9,
};

// Lines of the master-data files are read into buffers of this size.
const int CsvLineBufferSize = 1024;

bool IsShiftJisLeadByte(unsigned char c);

// The data folder is the program's folder. Tests point it elsewhere (null: back to the
// program's folder); the text must end with a backslash or will get one.
void SetDataFolderOverride(const char* folder);
std::string GetDataFolder();  // ends with a backslash

// A whole file in memory, cut into lines.
class QMRCCsvTextFile {
public:
    QMRCCsvTextFile() = default;
    ~QMRCCsvTextFile();
    QMRCCsvTextFile(const QMRCCsvTextFile&) = delete;
    QMRCCsvTextFile& operator=(const QMRCCsvTextFile&) = delete;

    void Load(const char* path);  // throws swCFileError like swCFile
    void SetData(const char* data, int size);  // a copy of the bytes, read position 0
    // Copies the next line (without its end) and terminates it; returns the bytes
    // written, terminator included. Bytes of a longer line than fits are skipped.
    int ReadLine(char* destination, int size);
    bool AtEnd() const { return position_ >= size_; }

private:
    unsigned char* data_ = nullptr;
    int size_ = 0;
    int position_ = 0;
};

// Cuts the line in place at every comma that is a character of its own; returns the
// number of fields (commas + 1).
int SplitCommaList(char* line, std::vector<char*>& fields);

// A stream over a caller's memory block, for code written against swCFile. It has no
// length: the caller keeps reads inside the block.
class QMRCMemoryReadStream : public swCFile {
public:
    explicit QMRCMemoryReadStream(const void* block);
    int Read(void* buffer, int count) override;
    int Write(const void* buffer, int count) override;
    int Seek(int offset, int origin) override;
    int Position() const { return position_; }

private:
    const unsigned char* block_;
    int position_ = 0;
};

// Copies a text turning every lone LF into CR LF; the destination must have room.
void CopyTextKeepCrLf(char* destination, const char* source);
// Creates one folder level when nothing exists at the path; failures are ignored.
void EnsureFolder(const char* path);
// Index of the last backslash that is a character of its own; -1 when there is none.
int FindLastBackslash(const char* text);
// The text after the last backslash; empty when there is none.
void GetFileNamePart(std::string& output, const char* path);
// The text without its trailing ASCII and full-width spaces.
void TrimTrailingBlanks(std::string& output, const char* text);
void ToLowerShiftJis(char* text);
bool IsMidiFileName(const char* name);
// Copies text into a fixed field of `size` bytes (terminator included), cut so that no
// double-byte character is split.
void CopyFixedText(char* field, int size, const char* text);

// Reading the fields of one record line. A column beyond the line's last field reads
// as empty, so a short line never reads past its field list.
const char* CsvField(const std::vector<char*>& fields, size_t column);
int CsvInt(const std::vector<char*>& fields, size_t column);  // leading digits, as atoi
bool CsvFlag(const std::vector<char*>& fields, size_t column);  // the column holds "○"
// Index of the column's keyword in a table (exact comparison, first match), or `missing`.
int CsvKeyword(const std::vector<char*>& fields, size_t column, const char* const* table,
               int count, int missing = 0);
