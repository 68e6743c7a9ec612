// Texts of a map file as a window title shows them.
#pragma once
#include <cstddef>
#include <string>

// The text of a fixed-size Shift-JIS field (it may lack its terminator) without its
// trailing half-width and full-width blanks.
std::string TrimTitleBlanks(const char* text, size_t size);
