// A second copy of the game plays ahead of the player in a worker (rehearser.js), from the logo into a first race.
// Chromium compiles each function of the program only as it is first called, a tenth of a second of a slow phone's
// frame for the race's build alone; but it compiles once for every copy of the module, so the copy that calls first
// pays. The worker gets the deliveries as the page does, from one download: each packed body is split in two. Firefox
// compiles the whole program as it loads it, and WebKit starts it in an interpreter and compiles on threads of its
// own: neither would gain anything.

import { mark } from './loading.js';

const compilesAsCalled = navigator.userAgentData?.brands.some(({ brand }) => brand === 'Chromium') ?? false;

let worker = null;

/** Starts the worker at once, so that its own scripts do not wait behind the deliveries on a slow line. */
export function prepareRehearsal() {
  if (!compilesAsCalled) return;
  worker = new Worker('rehearser.js', { type: 'module' });
  // Its scenes are marked for whoever measures the page, as the game's are.
  worker.onmessage = ({ data: { scene, failed } }) => {
    if (scene) return mark(`rehearsed ${scene}`);
    if (failed) console.debug(`The rehearsal stopped: ${failed}`);
    mark('rehearsed');
    stopRehearsing();
  };
  worker.onerror = stopRehearsing;
}

/** Starts the rehearsal with the program's `module` and `script`, once the page's game has started. */
export function rehearse(module, script, deliveries) {
  worker?.postMessage({ module, script, deliveries });
}

/**
 * The packed body of delivery `index`, of which the rehearsal, while it runs, is sent a copy piece by piece as it
 * comes. A stream handed over whole would wait for the worker's answer between pieces, and so for the frames of the
 * thread that draws.
 */
export function share(index, packed) {
  if (!worker) return packed;
  const [kept, copy] = packed.tee();
  (async () => {
    const reader = copy.getReader();
    try {
      for (let read = await reader.read(); !read.done; read = await reader.read()) {
        if (!worker) return reader.cancel();
        const piece = read.value.slice();
        worker.postMessage({ index, piece }, [piece.buffer]);
      }
      worker?.postMessage({ index, done: true });
    } catch {
      worker?.postMessage({ index, failed: true });
    }
  })();
  return kept;
}

/** Once the player has got as far, a rehearsal is of no more use, and gives back its memory. */
export function stopRehearsing() {
  worker?.terminate();
  worker = null;
}
