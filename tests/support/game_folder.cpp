#include "support/game_folder.h"

#include <cstdlib>

std::string GameFolder() {
    const char* dir = std::getenv("HEXFRONT_GAME_DIR");
    std::string path = dir ? dir : "";
    if (!path.empty() && path[0] == '/') path = "Z:" + path;  // Wine's view of the host
    for (char& c : path)
        if (c == '/') c = '\\';
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}
