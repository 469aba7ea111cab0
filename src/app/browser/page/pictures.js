// The game's pictures, decoded by the browser. Handing a large one to the decoder takes several milliseconds, for the
// blob copies it, so that is done in a worker, and the picture is passed there and back without a copy. Not every
// engine can draw what a worker decoded, though (WebKitGTK's WebGL refuses such a bitmap), so the worker is taken on
// only once a picture that it decoded has gone into a texture whole; until then, and without it, the page decodes.

// As stb gives them: the baked pixels are premultiplied already, and carry no colour profile to heed.
const options = { premultiplyAlpha: 'none', colorSpaceConversion: 'none' };

// One pixel, opaque, of red 200, green 100 and blue 50.
const trial = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mM4kWL0HwAFtAJewGTp2wAAAABJRU5ErkJggg==';
const trialPixel = [200, 100, 50, 255];

const decodeHere = (png) => createImageBitmap(new Blob([png], { type: 'image/png' }), options);

let worker = null;
const waiting = new Map();
let lastId = 0;

function decodeThere(candidate, png) {
  return new Promise((decoded, failed) => {
    waiting.set(++lastId, { decoded, failed });
    candidate.postMessage({ id: lastId, png }, [png.buffer]);
  });
}

function answer({ data: { id, bitmap, png } }) {
  const { decoded, failed } = waiting.get(id);
  waiting.delete(id);
  if (bitmap) decoded(bitmap);
  else decodeHere(png).then(decoded, failed);
}

/**
 * Whether the context `gl` takes the bitmap, and reads back from it the trial's pixel. It is the game's own context,
 * as another would take a slow phone a twentieth of a second to make, and its bindings are left as they were.
 */
function drawable(gl, bitmap) {
  const [texture, framebuffer] = [gl.createTexture(), gl.createFramebuffer()];
  const bound = [gl.getParameter(gl.TEXTURE_BINDING_2D), gl.getParameter(gl.FRAMEBUFFER_BINDING)];
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
  gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
  gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
  const pixel = new Uint8Array(4);
  gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
  const whole = gl.getError() === gl.NO_ERROR && trialPixel.every((value, i) => pixel[i] === value);
  gl.bindTexture(gl.TEXTURE_2D, bound[0]);
  gl.bindFramebuffer(gl.FRAMEBUFFER, bound[1]);
  gl.deleteFramebuffer(framebuffer);
  gl.deleteTexture(texture);
  return whole;
}

/** Takes on a worker to decode, once the game's WebGL context `gl` has drawn what it decoded. */
export async function decodeInWorker(gl) {
  const candidate = new Worker('decoder.js');
  const broken = new Promise((never, failed) => (candidate.onerror = failed));
  candidate.onmessage = answer;
  const png = Uint8Array.from(atob(trial), (letter) => letter.charCodeAt(0));
  const bitmap = await Promise.race([decodeThere(candidate, png), broken]).catch(() => null);
  const works = bitmap && !gl.isContextLost() && drawable(gl, bitmap);
  bitmap?.close();
  if (!works) {
    candidate.terminate();
    return;
  }
  // One that fails later gives up what it was given, for the game to decode itself.
  candidate.onerror = () => {
    worker = null;
    for (const { failed } of waiting.values()) failed();
    waiting.clear();
  };
  worker = candidate;
}

/** The PNG `png`, a Uint8Array of its own, which the call may take. */
export function decodePicture(png) {
  return worker ? decodeThere(worker, png) : decodeHere(png);
}
