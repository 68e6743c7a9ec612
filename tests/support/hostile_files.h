// What the tests of damaged and misplaced files share: the file put where the program will
// look, and the check that the program refused it by name and left it as it was.
#pragma once
#include <cstdint>
#include <string>

#include "support/prompt_answers.h"
#include "support/temp_folder.h"

std::string ReadBytes(const std::string& path);
// Writes a little-endian 32-bit number over the bytes at `at`.
void PutInt32(std::string& bytes, size_t at, int32_t value);

// What stands at a case's path: its damaged bytes, the bytes grown by a 64 MiB hole the file
// system does not store, a folder of that name, or nothing.
enum class HostileMake { Bytes, SparseTail, Folder, Missing };

// Puts it there; a failure when the file system refuses.
void MakeHostileFile(const TempFolder& folder, const std::string& name, const std::string& bytes, HostileMake make);

// After the attempt: exactly one caution since `shownBefore`, a message box whose text begins
// with the path on a line of its own and says `says`; the file on disk still `onDisk` (for
// written bytes), a missing one still missing. False when the caution count is wrong.
bool ExpectRefusedByName(const PromptAnswers& prompts, size_t shownBefore, const std::string& path, const char* says,
                         HostileMake make, const std::string& onDisk);
