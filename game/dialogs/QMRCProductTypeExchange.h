// The file operations on a user production type: reading an exchange file into a slot,
// writing a slot to one, and writing the weapons of a type as a text list. The questions
// and messages are shown over `owner`; nothing is changed unless the whole file is good.
#pragma once
#include <windows.h>

#include <string>

class QMRCGameState;

// The weapon list of production type `number`: one line per weapon, unit-class name,
// comma, weapon name, CR LF, in ascending id. A weapon is listed when its bit is set, it
// exists and is producible, and it is no variant of a weapon with a lower id.
std::string FormatWeaponList(const QMRCGameState& state, int number);
// Writes that list; false when the file cannot be written, which the caller reports.
bool WriteWeaponListFile(const QMRCGameState& state, int number, const char* path);

// NotSaved: productutype.dat could not be written; the slot is put back and the user told.
enum class ProductTypeImport { Stored, NotExchangeFile, UnknownWeapons, NotSaved };
// Reads the exchange file into user slot `slot` (0-99) and saves the user types; an
// exchange file that is not one (or is cut short) is refused with its message, and the
// slot keeps what it had.
ProductTypeImport ImportUserProductType(HWND owner, QMRCGameState& state, int slot, const char* path);

// Writes user slot `slot` (0-99) as an exchange file; false when it could not be written
// (the writer has told the user, and an older file of that name is kept).
bool ExportUserProductType(HWND owner, QMRCGameState& state, int slot, const char* path);

// The folder part of a chosen file's path, as remembered in "UserProductPath".
std::string FolderOfPath(const std::string& path);
