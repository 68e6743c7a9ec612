// Templates and items of the test dialogs (dialogs.rc).
#pragma once

#define IDD_NUMBER 100
#define IDC_FIRST 101
#define IDC_SECOND 102
#define IDC_MISSING 199

#define IDD_CHAIN 110
#define IDC_CHAIN_FIRST 111
#define IDC_CHAIN_SECOND 112

#define IDD_MISSING_TEMPLATE 999
