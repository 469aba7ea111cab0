#pragma once

#include <string_view>

#include "menu/PreRunComic.h"

// The comics are staged from the files of assets/comics, which docs/comics.md describes.
namespace trunvale {

/// Adds a root for each story, switched off and named as its file: "comicIntro", "comicEvolucioEvil". A root gets its
/// pages when it is shown, and gives them back when it is switched off. They are its only children, 1920 apart and as
/// high as `comicGeneral`; bubble k of a page is child k of its "bubbles", and has its Label on "text".
void addStoryComics(Object& comicGeneral);

/// For a story that is sure to be shown soon, to open in a frame like any other: builds its pages up to `page` while it
/// is still switched off, and has the host make ready the pictures of the first two, which show as it opens. Gives
/// whether it has a page after that one. Called for a page a frame, no frame builds it whole; a whole story's pictures
/// would take up most of the textures' room.
bool prepareStoryPage(Object& comicGeneral, std::string_view name, int page);

/// Adds the comic that plays while a race loads, switched off. It fills its parent. The enter button is the caller's.
PreRunComic addPreRunComic(Object& canvas);

}  // namespace trunvale
