// Downloads the game in stages: the program and what the logo needs first, then the rest while it plays.
//
// build.json, asked afresh each time, names every other file by its content, so that a cache never gives a file of
// another build. Each delivery is a gzipped tar of the files that it lists, in that order, and is unpacked as it streams
// in, so that the game can use each file as soon as it is whole.

const block = 512;

/** Marks a moment for whoever measures the page, such as its benchmark. */
export const mark = (name) => performance.mark(name);

export async function fetchBuild() {
  const response = await fetch('build.json', { cache: 'no-cache' });
  if (!response.ok) throw new Error(`build.json: ${response.status}`);
  return response.json();
}

/** Runs a gzipped script, and gives its text. */
export async function runScript(url, onBytes) {
  const text = await new Response(gunzip(await download(url, onBytes))).blob();
  const source = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
  await new Promise((resolve, reject) => {
    const script = Object.assign(document.createElement('script'), { src: source, onload: resolve });
    script.onerror = () => reject(new Error(`${url} did not run`));
    document.head.append(script);
  });
  URL.revokeObjectURL(source);
  return text;
}

/** The gzipped body of a file: `onBytes` hears the length of each piece that arrives. */
export async function download(url, onBytes) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return counted(response.body, onBytes);
}

export const gunzip = (packed) => packed.pipeThrough(new DecompressionStream('gzip'));

/** Runs the program of the compiled `module`, its script's `createGame` given the `settings`. */
export const runProgram = (createGame, module, settings) => new Promise((made, failed) => {
  const instantiateWasm = (imports, done) => {
    WebAssembly.instantiate(module, imports).then((instance) => done(instance, module), failed);
    return {};
  };
  createGame({ ...settings, instantiateWasm }).then(made, failed);
});

function counted(body, onBytes) {
  return body.pipeThrough(new TransformStream({
    transform(chunk, next) {
      onBytes(chunk.length);
      next.enqueue(chunk);
    },
  }));
}


/** Gives the bytes of a stream in pieces of the lengths asked for. */
class Reader {
  #reader;
  #chunks = [];
  #length = 0;

  constructor(stream) {
    this.#reader = stream.getReader();
  }

  /** Reads to the end, where the stream checks what it has unpacked. */
  async finish() {
    while (!(await this.#reader.read()).done);
  }

  /** The next `count` bytes, or null if the stream ends first. */
  async take(count) {
    while (this.#length < count) {
      const { done, value } = await this.#reader.read();
      if (done) return null;
      this.#chunks.push(value);
      this.#length += value.length;
    }
    const taken = new Uint8Array(count);
    for (let filled = 0; filled < count;) {
      const chunk = this.#chunks[0];
      const part = Math.min(chunk.length, count - filled);
      taken.set(chunk.subarray(0, part), filled);
      filled += part;
      if (part === chunk.length) this.#chunks.shift();
      else this.#chunks[0] = chunk.subarray(part);
    }
    this.#length -= count;
    return taken;
  }
}

/**
 * Writes the files of a delivery under /assets as they arrive from its `body`, and tells `onFile` of each. A delivery
 * that is cut short, or that holds other files than it should, is an error.
 */
export async function receive(FS, delivery, body, onFile) {
  const reader = new Reader(await body);
  const field = (header, start, length) =>
    String.fromCharCode(...header.subarray(start, start + length)).split('\0')[0];
  for (const expected of delivery.files) {
    const header = await reader.take(block);
    const name = header && field(header, 0, 100);
    if (name !== expected) throw new Error(`${delivery.file}: ${name ?? 'it ends'} where ${expected} should be`);
    const size = parseInt(field(header, 124, 12), 8);
    const body = await reader.take(Math.ceil(size / block) * block);
    if (!body) throw new Error(`${delivery.file}: cut short in ${name}`);
    const path = `/assets/${name}`;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, body.subarray(0, size), { canOwn: true });
    onFile(name);
  }
  await reader.finish();
  mark(`delivered ${delivery.name}`);
}

/**
 * Names the files of the deliveries to the game's `assets`, then writes them in as they come, one delivery after the
 * other: `bodyOf` gives the unpacked body of the delivery of that index, and `onFile` hears of each file.
 */
export async function deliver(program, assets, deliveries, bodyOf, onFile = () => {}) {
  for (const [index, delivery] of deliveries.entries()) {
    program.ccall('expect', null, ['number', 'number', 'string'], [assets, index, delivery.files.join('\n')]);
  }
  for (const [index, delivery] of deliveries.entries()) {
    await receive(program.FS, delivery, bodyOf(index), (path) => {
      program.ccall('arrive', null, ['number', 'string'], [assets, path]);
      onFile();
    });
  }
}
