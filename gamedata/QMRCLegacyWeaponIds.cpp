#include "gamedata/QMRCLegacyWeaponIds.h"

// Older files numbered weapons by their own lists; these tables give each old number (as
// key = number + 1) the weapon id that stands for it. The pairs the older products' own
// conversions are known by come as they are, although their ids (6, 7, 23, 24, 67, 77, 86,
// 3887, 4796) are none of ours: an old number that meets one is told to the user as having
// no weapon of ours, never swapped for a guess. The other pairs stand each old number for a
// weapon of its class in our set: table A (sibling) one per unit class, our western c*10+1;
// table B (previous) two per class, western and eastern; table C (real-time) as B, counted
// from key 2. Old numbers 10, 16, 69, 98 and 99 of B and C, and 0 of C, have no pair.
namespace {
const LegacyWeaponPair TableA[] = {
    {1, 6}, {2, 7}, {3, 23}, {4, 67}, {5, 77}, {6, 86}, {7, 61}, {8, 71}, {9, 81}, {10, 91},
    {11, 101}, {12, 111}, {13, 121}, {14, 131}, {15, 141}, {16, 151}, {17, 161}, {18, 171},
    {20, 191}, {21, 201}, {22, 211}, {23, 221}, {24, 231}, {25, 241}, {26, 251}, {27, 261},
    {28, 271}, {29, 281}, {30, 291}, {31, 301}, {32, 311}, {33, 321}, {34, 331}, {36, 351},
    {37, 361}, {38, 371}, {39, 381}, {40, 391}, {41, 401}, {42, 411}, {43, 421}, {44, 431},
    {45, 441}, {46, 451}, {47, 461}, {48, 471}, {49, 481}, {50, 491}, {51, 501}, {52, 511},
    {53, 521}, {54, 531}, {55, 541}, {56, 551}, {57, 561}, {846, 4796},
};
const LegacyWeaponPair TableB[] = {
    {1, 6}, {2, 7}, {3, 23}, {4, 24}, {5, 67}, {6, 22}, {7, 31}, {8, 32}, {9, 41}, {10, 42},
    {12, 52}, {13, 61}, {14, 62}, {15, 71}, {16, 72}, {18, 82}, {19, 91}, {20, 92}, {21, 101},
    {22, 102}, {23, 111}, {24, 112}, {25, 121}, {26, 122}, {27, 131}, {28, 132}, {29, 141},
    {30, 142}, {31, 151}, {32, 152}, {33, 161}, {34, 162}, {35, 171}, {36, 172}, {39, 191},
    {40, 192}, {41, 201}, {42, 202}, {43, 211}, {44, 212}, {45, 221}, {46, 222}, {47, 231},
    {48, 232}, {49, 241}, {50, 242}, {51, 251}, {52, 252}, {53, 261}, {54, 262}, {55, 271},
    {56, 272}, {57, 281}, {58, 282}, {59, 291}, {60, 292}, {61, 301}, {62, 302}, {63, 311},
    {64, 312}, {65, 321}, {66, 322}, {67, 331}, {68, 332}, {71, 351}, {72, 352}, {73, 361},
    {74, 362}, {75, 371}, {76, 372}, {77, 381}, {78, 382}, {79, 391}, {80, 392}, {81, 401},
    {82, 402}, {83, 411}, {84, 412}, {85, 421}, {86, 422}, {87, 431}, {88, 432}, {89, 441},
    {90, 442}, {91, 451}, {92, 452}, {93, 461}, {94, 462}, {95, 471}, {96, 472}, {97, 481},
    {98, 482}, {101, 501}, {102, 502}, {103, 511}, {104, 512}, {105, 521}, {106, 522}, {107, 531},
    {108, 532}, {109, 541}, {110, 542}, {111, 551}, {112, 552}, {113, 561}, {114, 562},
    {1007, 4796}, {1010, 3887},
};
const LegacyWeaponPair TableC[] = {
    {2, 7}, {3, 23}, {4, 24}, {5, 67}, {6, 21}, {7, 22}, {8, 31}, {9, 32}, {10, 41}, {12, 51},
    {13, 52}, {14, 61}, {15, 62}, {16, 71}, {18, 81}, {19, 82}, {20, 91}, {21, 92}, {22, 101},
    {23, 102}, {24, 111}, {25, 112}, {26, 121}, {27, 122}, {28, 131}, {29, 132}, {30, 141},
    {31, 142}, {32, 151}, {33, 152}, {34, 161}, {35, 162}, {36, 171}, {37, 172}, {40, 191},
    {41, 192}, {42, 201}, {43, 202}, {44, 211}, {45, 212}, {46, 221}, {47, 222}, {48, 231},
    {49, 232}, {50, 241}, {51, 242}, {52, 251}, {53, 252}, {54, 261}, {55, 262}, {56, 271},
    {57, 272}, {58, 281}, {59, 282}, {60, 291}, {61, 292}, {62, 301}, {63, 302}, {64, 311},
    {65, 312}, {66, 321}, {67, 322}, {68, 331}, {69, 332}, {72, 351}, {73, 352}, {74, 361},
    {75, 362}, {76, 371}, {77, 372}, {78, 381}, {79, 382}, {80, 391}, {81, 392}, {82, 401},
    {83, 402}, {84, 411}, {85, 412}, {86, 421}, {87, 422}, {88, 431}, {89, 432}, {90, 441},
    {91, 442}, {92, 451}, {93, 452}, {94, 461}, {95, 462}, {96, 471}, {97, 472}, {98, 481},
    {101, 492}, {102, 501}, {103, 502}, {104, 511}, {105, 512}, {106, 521}, {107, 522}, {108, 531},
    {109, 532}, {110, 541}, {111, 542}, {112, 551}, {113, 552}, {114, 561}, {115, 562},
    {1008, 4796},
};
}  // namespace

const LegacyWeaponPair* GetLegacyWeaponTable(int kind, int& count) {
    switch (kind) {
    case 1: count = sizeof TableA / sizeof TableA[0]; return TableA;
    case 2: count = sizeof TableB / sizeof TableB[0]; return TableB;
    case 3: count = sizeof TableC / sizeof TableC[0]; return TableC;
    default: count = 0; return nullptr;
    }
}

int ConvertLegacyWeaponNumber(int kind, int oldNumber) {
    int count = 0;
    const LegacyWeaponPair* table = GetLegacyWeaponTable(kind, count);
    for (int i = 0; i < count; ++i)
        if (table[i].key == oldNumber + 1) return table[i].value > 0 ? table[i].value : 0;
    return 0;
}

int ConvertLegacyMissileProduct(int oldProduct) {
    // Older versions numbered a missile base's missile 738-746; each number has its product id
    // (weapon id + 1) in the numbering from 4000 on.
    static const int kProducts[9] = {4754, 4757, 4758, 4759, 4761, 4762, 4763, 4764, 4765};
    if (oldProduct < 738 || oldProduct > 746) return 0;
    return kProducts[oldProduct - 738];
}
