// Tests that build a map source of their own against the bundled master tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gamedata/QMRCScenarioStaging.h"
#include "support/temp_folder.h"
#include "tools/mapbuilder/MapSource.h"
#include "tools/mapbuilder/MasterTables.h"

// A 4 x 3 scenario of plain land (10 lines); the tests' own sections follow it.
inline constexpr const char* kPlainScenarioHead =
    "[map]\n"
    "kind = scenario\n"
    "name = test\n"
    "size = 4 x 3\n"
    "[legend]\n"
    ". = \xE5\xB9\xB3\xE5\x9C\xB0\n"  // 平地 in UTF-8, as sources are written
    "[terrain]\n"
    "....\n"
    "....\n"
    "....\n";

class SourceBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("HEXFRONT_SOURCE_DIR");
        ASSERT_NE(root, nullptr);
        std::string error;
        ASSERT_TRUE(master_.Load(std::string(root) + "/data/master", error)) << error;
    }

    bool BuildSource(const std::string& source, BuiltScenario& out, std::string& error) {
        folder_.WriteFile("test.v2s.txt", source);
        return BuildScenarioFromSource(folder_.Path("test.v2s.txt"), master_, out, error);
    }

private:
    MasterTables master_;
    TempFolder folder_;
};
