// Where each supporting form type may hang: records of (child type, parent type, parent
// field), searched in this order. A type may have several records; the first whose parent
// chain reaches the return's main form gives the field a copy hangs from, the second such
// record the second field tied to it. The table ends with a child of 255.
#pragma once

#include <array>
#include <cstdint>

namespace kelvra::core {

struct AttachRecord {
  std::uint8_t child;
  std::uint8_t parent;
  std::uint8_t field;
};

inline constexpr std::uint8_t kEndOfAttachTable = 255;

inline constexpr std::array<AttachRecord, 96> AttachTable = {{
    // parent 1
    {42, 1, 30}, {68, 1, 84}, {72, 1, 85}, {15, 1, 86}, {16, 1, 87}, {25, 1, 88}, {26, 1, 89},
    {31, 1, 90}, {5, 1, 91}, {33, 1, 92}, {37, 1, 93}, {66, 1, 94}, {43, 1, 95}, {43, 1, 96},
    {4, 1, 104}, {4, 1, 108}, {69, 1, 109}, {6, 1, 111}, {7, 1, 112}, {44, 1, 116}, {44, 1, 120},
    {10, 1, 122}, {11, 1, 123}, {12, 1, 125}, {55, 1, 127}, {65, 1, 131}, {47, 1, 133},
    {62, 1, 139}, {3, 1, 159}, {56, 1, 164}, {35, 1, 168}, {36, 1, 169}, {54, 1, 175}, {18, 1, 180},
    {13, 1, 182}, {67, 1, 183}, {19, 1, 184}, {14, 1, 193}, {30, 1, 194}, {23, 1, 195},
    {22, 1, 199}, {29, 1, 200}, {58, 1, 220}, {52, 1, 221}, {21, 1, 224}, {17, 1, 233},
    // parent 2
    {42, 2, 28}, {68, 2, 82}, {72, 2, 83}, {5, 2, 84}, {37, 2, 85}, {66, 2, 86}, {43, 2, 87},
    {43, 2, 88}, {38, 2, 94}, {38, 2, 98}, {44, 2, 99}, {44, 2, 103}, {55, 2, 107}, {47, 2, 112},
    {35, 2, 128}, {39, 2, 132}, {40, 2, 133}, {58, 2, 150}, {17, 2, 157},
    // parent 3
    {53, 3, 20}, {32, 3, 25}, {20, 3, 34}, {57, 3, 56},
    // parent 4
    {70, 4, 28}, {71, 4, 88},
    // parent 5
    {75, 5, 51},
    // parent 7
    {9, 7, 21}, {8, 7, 62}, {73, 7, 86}, {73, 7, 87}, {74, 7, 88},
    // parent 11
    {46, 11, 0}, {64, 11, 64}, {28, 11, 96},
    // parent 18
    {60, 18, 0},
    // parent 26
    {27, 26, 121},
    // parent 33
    {49, 33, 0}, {50, 33, 1}, {51, 33, 2},
    // parent 38
    {70, 38, 28}, {71, 38, 77},
    // parent 39
    {60, 39, 0},
    // parent 47
    {34, 47, 40},
    // parent 58
    {63, 58, 22},
    // parent 65
    {45, 65, 0},
    // parent 76
    {68, 76, 21}, {5, 76, 22}, {43, 76, 23}, {43, 76, 24},
    {kEndOfAttachTable, 0, 0},
}};

}  // namespace kelvra::core
