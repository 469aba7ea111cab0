#pragma once

#include <string_view>

/// The tags by which volumes and a few scene objects are told apart.
namespace trunvale::tags {

using Tag = std::string_view;

// The player's body, and the three zones that travel along the lane with it.
inline constexpr Tag player = "Player";
inline constexpr Tag detector = "Detector";
inline constexpr Tag detectorAlarma = "DetectorAlarma";
inline constexpr Tag detectorVelles = "DetectorVelles";

// The track.
inline constexpr Tag obstacle = "Obstacle";
inline constexpr Tag moureEnemics = "MoureEnemics";
inline constexpr Tag canviSentitDretaAEsq = "CanviSentitDretaAEsq";
inline constexpr Tag canviSentitEsqADreta = "CanviSentitEsqADreta";
inline constexpr Tag colliderCartellGirDreta = "ColliderCartellGirDreta";
inline constexpr Tag colliderCartellGirEsquerra = "ColliderCartellGirEsquerra";
inline constexpr Tag faltaPoc = "FaltaPoc";
inline constexpr Tag paremCamera = "ParemCamera";
inline constexpr Tag meta = "Meta";

// Weapons and their boxes.
inline constexpr Tag caixaSindria = "CaixaSindria";
inline constexpr Tag caixaTomates = "CaixaTomates";
inline constexpr Tag caixaSabatilles = "CaixaSabatilles";
inline constexpr Tag sindria = "Sindria";
inline constexpr Tag tomates = "Tomates";
inline constexpr Tag sabatilla = "Sabatilla";

// Hazards.
inline constexpr Tag aparicioSecurity = "AparicioSecurity";
inline constexpr Tag security = "Security";
inline constexpr Tag employeeWoman = "EmployeeWoman";
inline constexpr Tag fregat = "Fregat";
inline constexpr Tag fruitesPodrides = "FruitesPodrides";
inline constexpr Tag monedesAvar = "MonedesAvar";
inline constexpr Tag desinfectant = "Desinfectant";
inline constexpr Tag desinfectantAlien = "DesinfectantAlien";

// The rivals who appear in the ranking.
inline constexpr Tag evilOldLady = "EvilOldLady";
inline constexpr Tag office = "Office";
inline constexpr Tag angry = "Angry";
inline constexpr Tag sports = "Sports";
inline constexpr Tag teen = "Teen";
inline constexpr Tag mum = "Mum";
inline constexpr Tag frightened = "Frightened";
inline constexpr Tag country = "Country";
inline constexpr Tag despistat = "Despistat";
inline constexpr Tag happy = "Happy";
inline constexpr Tag avar = "Avar";
inline constexpr Tag nerd = "Nerd";
inline constexpr Tag thief = "Thief";
inline constexpr Tag sneething = "Sneething";

// Objects that others create things under.
inline constexpr Tag mainCamera = "MainCamera";
inline constexpr Tag canvas = "Canvas";
inline constexpr Tag emoticonoPlacer = "EmoticonoPlacer";

}  // namespace trunvale::tags
