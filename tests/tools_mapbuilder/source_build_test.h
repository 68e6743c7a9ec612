// Tests that build a map source of their own against the bundled master tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gamedata/QMRCScenarioStaging.h"
#include "support/temp_folder.h"
#include "tools/mapbuilder/MapSource.h"
#include "tools/mapbuilder/MasterTables.h"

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
