// Builds the bundled maps, scenarios and campaigns from their readable sources:
//   mapbuilder MASTER-FOLDER OUTPUT-FOLDER SOURCE...
// A source ending in ".v2c.txt" makes a campaign, any other a map or scenario.
#include <cstdio>
#include <string>

#include "framework/swError.h"
#include "gamedata/QMRCByteStream.h"
#include "tools/mapbuilder/CampaignSource.h"
#include "tools/mapbuilder/MapSource.h"
#include "tools/mapbuilder/MasterTables.h"

namespace {

bool EndsWith(const std::string& s, const char* tail) {
    std::string t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

bool Save(const std::string& folder, const std::string& name, const std::vector<uint8_t>& image) {
    std::string path = NativePath(folder + "/" + name);
    try {
        WriteWholeFile(path.c_str(), image.data(), image.size());
        return true;
    } catch (const swCError&) {
        std::fprintf(stderr, "mapbuilder: cannot write %s\n", path.c_str());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mapbuilder MASTER-FOLDER OUTPUT-FOLDER SOURCE...\n");
        return 2;
    }
    MasterTables master;
    std::string error;
    if (!master.Load(argv[1], error)) {
        std::fprintf(stderr, "mapbuilder: %s\n", error.c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        std::string source = argv[i];
        if (EndsWith(source, ".v2c.txt")) {
            BuiltCampaign built;
            if (!BuildCampaignFromSource(source, master, built, error)) {
                std::fprintf(stderr, "mapbuilder: %s\n", error.c_str());
                return 1;
            }
            std::vector<uint8_t> image;
            try {
                image = CampaignFileWriter(built.campaign).BuildImage();
            } catch (const swCError&) {
                std::fprintf(stderr, "mapbuilder: cannot read the maps of %s\n", source.c_str());
                return 1;
            }
            if (!Save(argv[2], built.outputName, image)) return 1;
        } else {
            BuiltScenario built;
            if (!BuildScenarioFromSource(source, master, built, error)) {
                std::fprintf(stderr, "mapbuilder: %s\n", error.c_str());
                return 1;
            }
            if (!Save(argv[2], built.outputName, built.Image())) return 1;
        }
    }
    return 0;
}
