#pragma once

namespace trunvale {

class Data;
class Object;

/// Fills an object's rectangle with a page: "panel0", "panel1" and so on, and over them its "bubbles", still blank.
void buildPage(Object& page, const Data& data);

}  // namespace trunvale
