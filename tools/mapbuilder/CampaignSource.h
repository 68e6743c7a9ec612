// A campaign written as readable text: its record and the map sources of its slots.
#pragma once
#include <string>

#include "editor/document/CampaignFileWriter.h"

class MasterTables;

struct BuiltCampaign {
    std::string outputName;
    CampaignFileDescriptor campaign;
};

bool BuildCampaignFromSource(const std::string& path, const MasterTables& master,
                             BuiltCampaign& out, std::string& error);
