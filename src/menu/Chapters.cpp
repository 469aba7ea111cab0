/*
 * Holds a colour for each chapter and tells which numbers are chapters. The table is in degrees
 * and percents, and colourOf scales an entry to the 0 to 1 range that its callers receive.
 */
#include "menu/Chapters.h"

#include "store/Fields.h"

namespace trunvale {
namespace {

/// In degrees and percents.
constexpr std::array<ChapterColour, chapterCount> colours{{
    {255, 16, 74}, {34, 22, 70},  {222, 20, 71}, {231, 23, 58}, {331, 22, 73},  // 1
    {195, 19, 74}, {346, 31, 76}, {31, 27, 70},  {10, 39, 74},  {30, 8, 68},    // 6
    {260, 3, 44},  {1, 32, 60},   {54, 17, 65},  {14, 20, 68},  {24, 40, 87},   // 11
    {139, 21, 53}, {135, 2, 82},  {199, 16, 75}, {249, 26, 64}, {203, 19, 60},  // 16
    {166, 20, 76}, {264, 14, 78}, {359, 32, 58}, {32, 20, 74},  {248, 28, 64},  // 21
    {234, 21, 59}, {178, 23, 67}, {340, 20, 78}, {73, 22, 68},  {347, 30, 77},  // 26
    {202, 21, 51}, {32, 28, 75},  {144, 16, 66}, {8, 39, 72},   {339, 17, 75},  // 31
    {225, 4, 44},  {21, 28, 80},  {0, 32, 60},   {192, 23, 81}, {90, 2, 82},    // 36
    {181, 24, 67}, {307, 16, 61}, {33, 25, 64},  {130, 5, 50},  {123, 24, 66},  // 41
    {253, 24, 68}, {335, 17, 73},                                               // 46
}};

}  // namespace

bool isChapter(int number) {
    return number >= 1 && number <= chapterCount;
}

ChapterColour colourOf(int chapter) {
    // Chapters count from 1 and the table from 0. A number outside the table, 0 included, makes
    // at() throw, so check doubtful numbers with isChapter first.
    const ChapterColour& colour = colours.at(chapter - 1);
    // Chapter 6, stored as 195, 19, 74, comes out as about 0.54, 0.19 and 0.74.
    return {colour.hue / 360, colour.saturation / 100, colour.value / 100};
}

}  // namespace trunvale
