// Resource ids shared by the programs' resource scripts and their sources.
#pragma once

#define IDS_PROGRAM_TITLE 1
