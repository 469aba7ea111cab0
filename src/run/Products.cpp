/*
 * Gives each chapter its product picture by looking up a fixed table.
 */
#include "run/Products.h"

#include <array>
#include <string_view>

#include "store/Fields.h"

namespace trunvale {
namespace {

// Chapter order, starting with chapter 1. The names are also the ends of picture paths, so
// changing a spelling asks for another picture.
constexpr std::array<std::string_view, chapterCount> alimentsPremium{
    "iceCream",    "coffee",  "detergent", "chocolate",  "cereals",  "watermelon", "porridge", "apple",
    "burgerBread", "shrimps", "lasagna",   "tuna",       "yoghurts", "beans",      "tomato",   "toiletPaper",
    "rice",        "cake",    "shoe",      "croquettes", "shampoo",  "candy",      "juice",    "capuccino",
    "spaghetti",   "carrot",  "cheese",    "biscuits",   "lettuce",  "milk",       "water",    "pear",
    "orange",      "steak",   "mushrooms", "sandwitch",  "peanuts",  "anchovies",  "soap",     "energyBars",
    "avocado",     "makeup",  "olives",    "broccoli",   "pizza",    "pineapple",  "onion"};

}  // namespace

std::string productPicture(int chapter) {
    // Chapter 6 takes index 5 and gives "ui/products/watermelon".
    return "ui/products/" + std::string(alimentsPremium[isChapter(chapter) ? chapter - 1 : 0]);
}

}  // namespace trunvale
