#pragma once

#include <array>
#include <string_view>

// The things that a level is made of. Each list of names spells its enumeration, in order, as the level files do.
namespace trunvale {

/// The checkouts at the start: bottom, middle and top.
enum class Entrance { Baix, Mig, Dalt };
inline constexpr std::array<std::string_view, 3> entranceNames{"Baix", "Mig", "Dalt"};

// clang-format off
/// The racers, who wait in a chain along the first aisle. From the wheelchair on they are evolutions.
enum class ChainedKind {
    Evil, Evil_noAtaca, Office, Kid, Teen, Mum, Country, Angry, Thief, Frightened, Sports,
    Wheelchair, Robot, Poquemon, Goddess, OverprotectiveMumWithSon, Tractor, Cannibal, Comercial, Alien, Bodybuilder,
};
inline constexpr std::array<std::string_view, 21> chainedKindNames{
    "Evil", "Evil_noAtaca", "Office", "Kid", "Teen", "Mum", "Country", "Angry", "Thief", "Frightened", "Sports",
    "Wheelchair", "Robot", "Poquemon", "Goddess", "OverprotectiveMumWithSon", "Tractor", "Cannibal", "Comercial",
    "Alien", "Bodybuilder",
};

/// What stays where it is put: aisle figures, weapon boxes and the security guard's trigger.
enum class FixedKind {
    Despistat, Avar, Happy, EmployeeWoman, EmployeeMan, Sneezing, Sindria, Tomates, Sabatilles, Security,
};
inline constexpr std::array<std::string_view, 10> fixedKindNames{
    "Despistat", "Avar", "Happy", "EmployeeWoman", "EmployeeMan", "Sneezing", "Sindria", "Tomates", "Sabatilles",
    "Security",
};

/// The obstacles of a row: boxes, freezer, fruit stand, fridge and stacks of trays.
enum class Prop {
    CaixaX1, CaixesDaltBaix, CaixesX4, CaixesX6, Congelador, EstanteriaFruites, NeveraArrodonida,
    Safates1, Safates2, Safates3, Safates4, Safates5,
    Safates5BaixD, Safates5BaixE, Safates5BaixED, Safates5DaltD, Safates5DaltE, Safates5DaltED,
};
inline constexpr std::array<std::string_view, 18> propNames{
    "caixaX1", "caixesDaltBaix", "caixesX4", "caixesX6", "congelador", "estanteriaFruites", "neveraArrodonida",
    "safates1", "safates2", "safates3", "safates4", "safates5",
    "safates5BaixD", "safates5BaixE", "safates5BaixED", "safates5DaltD", "safates5DaltE", "safates5DaltED",
};
// clang-format on

}  // namespace trunvale
