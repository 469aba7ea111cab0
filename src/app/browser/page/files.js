// Fills the program's file system with the assets from the server.

/** Fetches gzipped files and gives their unpacked bytes. `onProgress` hears the fraction that has arrived. */
export async function download(urls, onProgress) {
  // Always revalidated, so that the program and its assets are never of different versions.
  const responses = await Promise.all(urls.map((url) => fetch(url, { cache: 'no-cache' })));
  const refused = responses.find((response) => !response.ok);
  if (refused) throw new Error(`${refused.url}: ${refused.status}`);

  const total = responses.reduce((sum, response) => sum + Number(response.headers.get('Content-Length')), 0);
  let arrived = 0;
  const count = (chunk, next) => {
    arrived += chunk.length;
    // A server need not tell the length: the bar then slows down as it goes.
    onProgress(arrived / (arrived <= total ? total : arrived + 3e6));
    next.enqueue(chunk);
  };
  return Promise.all(responses.map(({ body }) => {
    const counted = body.pipeThrough(new TransformStream({ transform: count }));
    return new Response(counted.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  }));
}

/** The archive is a tar of plain files: for each a header block with its name and octal size, then its own blocks. */
export function unpackAssets(FS, archive) {
  const block = 512;
  const bytes = new Uint8Array(archive);
  const field = (start, length) => String.fromCharCode(...bytes.subarray(start, start + length)).split('\0')[0];
  for (let header = 0; bytes[header];) {
    const path = `/assets/${field(header, 100)}`;
    const size = parseInt(field(header + 124, 12), 8);
    const start = header + block;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes.subarray(start, start + size), { canOwn: true });
    header = start + Math.ceil(size / block) * block;
  }
}
