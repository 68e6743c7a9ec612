// Shift-JIS text helpers of the editor: cutting to a field without splitting a
// double-byte character, and the two line-break conversions of imported texts.
#pragma once
#include <string>

// Whether the byte begins a double-byte Shift-JIS character.
inline bool IsSjisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Cuts the text in place to at most `limit` bytes, never inside a double-byte character.
void TruncateSjis(std::string& text, int limit);
// A fixed field of `size` bytes (terminator included) gets the text cut as above.
void CopySjisField(char* field, int size, const std::string& text);
// Makes a fixed field from a file a terminated text, cut without splitting a character.
void TerminateSjisField(char* field, int size);
// Every line feed not already after a carriage return becomes CR LF.
std::string SjisCopyToCrLf(const char* source);
// Every backslash followed by "n" becomes CR LF; a trail byte is never taken for one.
std::string SjisCopyUnescapeNewlines(const char* source);
