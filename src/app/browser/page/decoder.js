// Decodes the game's pictures with the browser's own decoder, away from the thread that draws. A picture that it
// cannot decode goes back, for the page to try on its own.

const options = { premultiplyAlpha: 'none', colorSpaceConversion: 'none' };

onmessage = async ({ data: { id, png } }) => {
  try {
    const bitmap = await createImageBitmap(new Blob([png], { type: 'image/png' }), options);
    postMessage({ id, bitmap }, [bitmap]);
  } catch {
    postMessage({ id, png }, [png.buffer]);
  }
};
