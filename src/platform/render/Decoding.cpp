#include "platform/render/Decoding.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

namespace trunvale::ahead {
namespace {

// Module.decodedAhead maps a path to its decoding: {bitmap}, which is null until it is done. The page decodes with
// Module.decodePicture, which takes a copy of the PNG's bytes of its own and gives a promise of the bitmap. Read here,
// the file is copied once, where the program's own reading would copy it twice and its memory once more.
// clang-format off
EM_JS(void, decodeInBrowser, (const char* path, const char* file), {
  if (!Module.decodedAhead) Module.decodedAhead = new Map();
  const decoded = Module.decodedAhead;
  const name = UTF8ToString(path);
  const entry = { bitmap: null };
  decoded.set(name, entry);
  Module.decodePicture(FS.readFile(UTF8ToString(file))).then(
    (bitmap) => (decoded.get(name) === entry ? (entry.bitmap = bitmap) : bitmap.close()),
    () => decoded.get(name) === entry && decoded.delete(name));
});

// 1 once decoded, 0 while it is being decoded, and -1 if it was not, or could not be.
EM_JS(int, decodedInBrowser, (const char* path), {
  const entry = Module.decodedAhead && Module.decodedAhead.get(UTF8ToString(path));
  return entry ? (entry.bitmap ? 1 : 0) : -1;
});

EM_JS(void, uploadFromBrowser, (const char* path, int singleChannel, int top, int rows), {
  const { bitmap } = Module.decodedAhead.get(UTF8ToString(path));
  const format = singleChannel ? GLctx.RED : GLctx.RGBA;
  // The rows skipped are counted in the bitmap, as they would be in an array of pixels.
  GLctx.pixelStorei(GLctx.UNPACK_SKIP_ROWS, top);
  GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, 0, top, bitmap.width, rows, format, GLctx.UNSIGNED_BYTE, bitmap);
  GLctx.pixelStorei(GLctx.UNPACK_SKIP_ROWS, 0);
});

EM_JS(void, forgetInBrowser, (const char* path), {
  const name = UTF8ToString(path);
  const entry = Module.decodedAhead && Module.decodedAhead.get(name);
  if (entry && entry.bitmap) entry.bitmap.close();
  if (Module.decodedAhead) Module.decodedAhead.delete(name);
});
// clang-format on

}  // namespace

bool decode(const std::string& path, const std::string& file) {
    decodeInBrowser(path.c_str(), file.c_str());
    return true;
}

bool isDecoded(const std::string& path) {
    return decodedInBrowser(path.c_str()) == 1;
}

bool isDecoding(const std::string& path) {
    return decodedInBrowser(path.c_str()) == 0;
}

void upload(const std::string& path, bool singleChannel, int top, int rows) {
    uploadFromBrowser(path.c_str(), singleChannel ? 1 : 0, top, rows);
}

void forget(const std::string& path) {
    forgetInBrowser(path.c_str());
}

}  // namespace trunvale::ahead

#else

namespace trunvale::ahead {

bool decode(const std::string& /*path*/, const std::string& /*file*/) {
    return false;
}

bool isDecoded(const std::string& /*path*/) {
    return false;
}

bool isDecoding(const std::string& /*path*/) {
    return false;
}

void upload(const std::string& /*path*/, bool /*singleChannel*/, int /*top*/, int /*rows*/) {}

void forget(const std::string& /*path*/) {}

}  // namespace trunvale::ahead

#endif
