/*
 * Keeps one spelling of the scene names, for opening and comparing.
 */
#pragma once

namespace trunvale {

constexpr const char* logoScene = "LogoScene";
constexpr const char* menuScene = "IniciScene";
constexpr const char* raceScene = "SampleScene";

}  // namespace trunvale
