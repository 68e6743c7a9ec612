#include "game/info/QMRCHistoryExport.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "game/rules/history/QMRCHistoryFormat.h"

std::string HistoryExportFileName(const char* mapName, size_t size, int turn) {
    std::string stem(mapName, strnlen(mapName, size));
    for (size_t i = 0; i < stem.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(stem[i]);
        if (IsDBCSLeadByteEx(932, c) && i + 1 < stem.size()) {
            ++i;  // the trail byte of a double-byte character may be any byte
            continue;
        }
        if (c < 32 || std::string("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string::npos) stem[i] = '_';
    }
    return stem + "_" + std::to_string(turn) + ".txt";
}

int HistoryViewerMask(int viewer) { return viewer >= 0 && viewer <= 7 ? 1 << viewer : 255; }

bool IsHistoryRecordListed(const HistoryRecord& record, int viewerMask, int optionMask) {
    return (record.sideMask & viewerMask) != 0 && IsHistoryKindShown(static_cast<unsigned>(optionMask), record.kind);
}

void CollectHistoryExportLines(const QMRCHistoryLog& log, int viewer, int viewerMask, int optionMask,
                               const QMRCGameState& game, std::vector<std::string>& lines) {
    lines.clear();
    log.Read([&](const QMRCHistoryLog& held) {
        std::string line;
        for (int i = 0; i < held.Count(); ++i) {
            const HistoryRecord* r = held.Get(i);
            if (!r || !IsHistoryRecordListed(*r, viewerMask, optionMask)) continue;
            FormatHistoryLine(*r, viewer, game, line);
            lines.push_back(line);
        }
    });
}

namespace {

// Told as every other failed write of the game's files is.
std::string FailedWriteText(const std::string& path) { return "履歴ファイル " + path + " に書き込めませんでした。"; }

}  // namespace

bool WriteHistoryTextFile(const std::string& path, const std::vector<std::string>& lines, std::string& error) {
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        error = FailedWriteText(path);
        return false;
    }
    bool ok = true;
    for (const std::string& line : lines) {
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fwrite("\r\n", 1, 2, file) != 2) {
            ok = false;
            break;
        }
    }
    if (std::fflush(file) != 0) ok = false;
    if (std::fclose(file) != 0) ok = false;
    if (ok && !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ok = false;
    if (!ok) {
        DeleteFileA(temporary.c_str());
        error = FailedWriteText(path);
    }
    return ok;
}
