// Times the game's own loading and saving of its largest bundled map and of a generated
// 256 x 256 scenario, beside a plain read (and write) of the same bytes in the same run:
// the scenario load, the save write and the save read. Reads the game folder next to the
// bench folder (or the folder given); writes its files to the temporary folder. With
// --sample FILE the game's loads and saves are sampled as the harness samples a game
// (tools/cvc_profile.sh names the places).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CvcSampler.h"
#include "bench/bench_game_folder.h"
#include "bench/bench_times.h"
#include "editor/document/ScenarioFileWriter.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCScenarioStaging.h"

namespace {

const int kSide = 256;
const int kRepetitions = 9;

// The plain floor: the file's bytes read whole into memory, and written whole to a file.
bool RawRead(const std::string& path, std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const DWORD size = GetFileSize(file, nullptr);
    bytes.resize(size);
    DWORD read = 0;
    const bool ok = size == 0 || (ReadFile(file, bytes.data(), size, &read, nullptr) && read == size);
    CloseHandle(file);
    return ok;
}

bool RawWrite(const std::string& path, const std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                                nullptr) &&
                                      written == bytes.size());
    CloseHandle(file);
    return ok;
}

// What any load that moves the file's bytes once costs at least: the plain read, then one copy
// of the bytes (the copy runs as the game's own code does, through the emulator where there
// is one, while the read is the system's).
bool ReadAndCopy(const std::string& path, std::vector<uint8_t>& bytes, std::vector<uint8_t>& copy) {
    if (!RawRead(path, bytes)) return false;
    copy.resize(bytes.size());
    if (!bytes.empty()) std::memcpy(copy.data(), bytes.data(), bytes.size());
    return true;
}

// What any save that keeps the previous file whole until the new one is written costs at
// least: the plain write to a file beside it, then that file renamed over the old one.
bool WriteAndRename(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string beside = path + ".new";
    return RawWrite(beside, bytes) &&
           MoveFileExA(beside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

std::string TemporaryFolder() {
    char path[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, path);
    return path;
}

// A 256 x 256 scenario made from the bundled one's headers and sides: terrain of every base
// kind in patches, roads, rivers, a town every few hexes and troops of the sides spread over it.
bool WriteGeneratedScenario(const QMRCGameState& state, const std::vector<uint8_t>& bundled,
                            const std::string& path) {
    std::unique_ptr<QMRCScenarioStaging> s(new QMRCScenarioStaging);
    QMRCScenarioReader reader(s->Table());
    std::vector<ScenarioLandInfo> lands;
    for (const LandRecord& l : state.lands) lands.push_back({l.kind, l.image});
    reader.SetLandTable(lands.data(), static_cast<int>(lands.size()));
    if (!reader.ReadMemory(bundled.data(), bundled.size())) return false;
    std::vector<int> basic;
    for (int t = 0; t < state.GetLandCount(); ++t)
        if (const LandRecord* land = state.FindLand(t))
            if (land->kind == LandKindBasic || land->kind == LandKindSnowfield || land->kind == LandKindWasteland)
                basic.push_back(t);
    if (basic.empty()) return false;
    s->map.width = kSide;
    s->map.height = kSide;
    std::vector<ScenarioCellRecord> cells(static_cast<size_t>(kSide) * kSide);
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            ScenarioCellRecord& cell = cells[static_cast<size_t>(row) * kSide + column];
            cell = ScenarioCellRecord{};
            const int t = basic[((column / 7) * 31 + (row / 5) * 17) % basic.size()];
            cell.land = static_cast<uint8_t>(t);
            cell.image = static_cast<uint16_t>(state.FindLand(t)->image);
            if (row % 9 == 4) cell.roadLinks = 0x09;
            if (column % 13 == 6) cell.river = 0x12;
        }
    for (int row = 3; row < kSide; row += 11)
        for (int column = 5; column < kSide; column += 13) {
            ScenarioCellRecord& cell = cells[static_cast<size_t>(row) * kSide + column];
            cell.land = static_cast<uint8_t>(state.specialLands.largeCity);
            cell.image = static_cast<uint16_t>(state.FindLand(cell.land)->image);
            cell.owner = static_cast<uint8_t>((column + row) % 3 == 0 ? 0 : 1 + (column + row) % 2);
            cell.roadLinks = 0;
            cell.river = 0;
        }
    // The sides' own troops, spread over the map.
    std::vector<const TroopRecord*> models[2];
    for (int side = 0; side < 2; ++side)
        for (const TroopRecord& t : s->troops[side])
            if (!t.IsEmpty()) models[side].push_back(&t);
    std::vector<TroopRecord> troops[2];
    int placed = 0;
    for (int row = 1; row < kSide; row += 4)
        for (int column = 2; column < kSide; column += 6) {
            const int side = placed % 2;
            if (models[side].empty() || troops[side].size() >= ScenarioFile::kMaxTroopsPerSide) continue;
            TroopRecord t = *models[side][troops[side].size() % models[side].size()];
            t.column = static_cast<uint8_t>(column);
            t.row = static_cast<uint8_t>(row);
            troops[side].push_back(t);
            ++placed;
        }
    ScenarioFileSources sources;
    sources.scenarioHeader = &s->header;
    sources.mapHeader = &s->map;
    sources.countries = s->countries;
    sources.rules = &s->rules;
    sources.cells = cells.data();
    sources.labels = s->labels.data();
    sources.labelCount = 0;
    for (int side = 0; side < 2; ++side) {
        sources.troops[side] = troops[side].data();
        sources.troopCounts[side] = static_cast<int>(troops[side].size());
    }
    for (int side = 0; side < ScenarioFile::kCountries; ++side) sources.productionTypes[side] = &s->productionTypes[side];
    sources.civilians = &s->civilians;
    return RawWrite(path, ScenarioFileWriter(sources).BuildImage());
}

void Report(const char* what, const BenchTimes& t, const BenchTimes& floor, const char* floorName) {
    const double ratio = floor.Median() > 0 ? t.Median() / floor.Median() : 0;
    std::printf("  %-14s %9.2f %9.2f   %5.2f x %s\n", what, t.Min(), t.Median(), ratio, floorName);
}

// Loads the scenario, saves it and reads the save back, each repeated, with the plain read
// and write of the same files between them so that all see the same load of the machine.
CvcSampler* sampler = nullptr;  // the game's own steps are sampled when set

template <class Step>
bool Sampled(Step step) {
    if (sampler) sampler->Enter();
    const bool done = step();
    if (sampler) sampler->Leave();
    return done;
}

bool TimeFile(QMRCGameState& state, const std::string& scenario, const std::string& save,
              const std::string& plainCopy) {
    BenchTimes rawRead, load, rawSaveRead, saveRead, rawWrite, saveWrite, readCopy, saveReadCopy, writeRename;
    std::vector<uint8_t> bytes, saveBytes, copy, saveCopy;  // each copy keeps its size
    for (int i = 0; i < kRepetitions; ++i) {
        double start = BenchNow();
        if (!RawRead(scenario, bytes)) return false;
        rawRead.Add(BenchNow() - start);
        start = BenchNow();
        if (!Sampled([&] { return state.LoadScenarioFile(scenario.c_str()); })) return false;
        load.Add(BenchNow() - start);
        start = BenchNow();
        if (!Sampled([&] { return state.WriteSaveGame(save.c_str(), false, true); })) return false;
        saveWrite.Add(BenchNow() - start);
        start = BenchNow();
        if (!RawRead(save, saveBytes)) return false;
        rawSaveRead.Add(BenchNow() - start);
        start = BenchNow();
        if (!RawWrite(plainCopy, saveBytes)) return false;
        rawWrite.Add(BenchNow() - start);
        start = BenchNow();
        if (!Sampled([&] { return state.ReadSaveGame(save.c_str()); })) return false;
        saveRead.Add(BenchNow() - start);
        start = BenchNow();
        if (!ReadAndCopy(scenario, bytes, copy)) return false;
        readCopy.Add(BenchNow() - start);
        start = BenchNow();
        if (!ReadAndCopy(save, saveBytes, saveCopy)) return false;
        saveReadCopy.Add(BenchNow() - start);
        start = BenchNow();
        if (!WriteAndRename(plainCopy, saveBytes)) return false;
        writeRename.Add(BenchNow() - start);
    }
    std::printf("%s: %dx%d, %zu bytes; save %zu bytes\n", scenario.c_str(), state.mapContents.planes.Width(),
                state.mapContents.planes.Height(), bytes.size(), saveBytes.size());
    std::printf("  %-14s %9s %9s   %s\n", "measure", "min ms", "median", "median against the plain copy");
    Report("raw read", rawRead, rawRead, "raw read");
    Report("read + copy", readCopy, rawRead, "raw read");
    Report("scenario load", load, rawRead, "raw read");
    Report("raw save read", rawSaveRead, rawSaveRead, "raw save read");
    Report("read + copy", saveReadCopy, rawSaveRead, "raw save read");
    Report("save read", saveRead, rawSaveRead, "raw save read");
    Report("raw write", rawWrite, rawWrite, "raw write");
    Report("write + rename", writeRename, rawWrite, "raw write");
    Report("save write", saveWrite, rawWrite, "raw write");
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, samplePath;
    ReadBenchArguments(argc, argv, folder, samplePath);
    CvcSampler profile;
    if (!samplePath.empty()) {
        profile.Start();
        sampler = &profile;
    }
    swCSettings("SimpleMode").WriteInt(0);
    QMRCGameState* state = new QMRCGameState;
    theApp.document = state;
    SetDataFolderOverride(folder.c_str());
    state->Initialize();
    const std::string bundled = folder + "map\\northern_front.v2s";
    const std::string temporary = TemporaryFolder();
    const std::string generated = temporary + "hexfront_load_bench.v2s";
    std::vector<uint8_t> image;
    if (!RawRead(bundled, image) || !WriteGeneratedScenario(*state, image, generated)) {
        std::printf("cannot read %s or write %s\n", bundled.c_str(), generated.c_str());
        return 1;
    }
    std::printf("Times in ms over %d repetitions of each, taken in turn. Ratios: the median against the\n"
                "median of a plain read (or write) of the same bytes in this run.\n",
                kRepetitions);
    int failures = 0;
    for (const std::string& path : {bundled, generated})
        if (!TimeFile(*state, path, temporary + "hexfront_load_bench.sav", temporary + "hexfront_load_bench.raw")) {
            std::printf("%s: the game would not load or save it\n", path.c_str());
            ++failures;
        }
    if (sampler) {
        profile.Stop();
        if (!profile.Write(samplePath)) std::printf("cannot write %s\n", samplePath.c_str());
    }
    DeleteFileA(generated.c_str());
    DeleteFileA((temporary + "hexfront_load_bench.sav").c_str());
    DeleteFileA((temporary + "hexfront_load_bench.raw").c_str());
    theApp.document = nullptr;
    SetDataFolderOverride(nullptr);
    return failures ? 1 : 0;
}
