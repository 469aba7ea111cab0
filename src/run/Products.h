#pragma once

#include <string>

namespace trunvale {

/// The name of the picture of what a chapter's shoppers are after: the ice cream, for a number that is no chapter.
std::string productPicture(int chapter);

}  // namespace trunvale
